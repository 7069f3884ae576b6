// lit against ran through the headless runner on the generated data: the
// real game loop, the battle scene and both fighters' own code, side 0 driven
// by the keys of tests/tools/lit_against_ran.txt (every basic move, the absorb
// stance on the ground and in the air, every normal, a throw and an escaped
// one, a heal, the power-up, one move of every special family, the EX shot
// and rush) with screenshots of the heal, a shot and the pillars; the super
// at a full gauge (tests/tools/lit_super.txt) with screenshots of its blast;
// and computer lit against computer ran, played through to the match's end.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tools/tools_fixture.h"

namespace {

class LitHeadless : public Tools {};

TEST_F(LitHeadless, ScriptedMatchAgainstRanRunsItsMoves) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    std::string out;
    Sides end;
    ASSERT_NO_FATAL_FAILURE(RunScript("lit_against_ran.txt", 3400, "19,0", &out, &end));
    // Still fighting: nobody was knocked out on the way.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    // 9000, less the power-up's 2000 and two EX moves' 1000 each, with what
    // the moves gained on the way.
    EXPECT_GE(end.power[0], 5000) << out;
    EXPECT_LT(end.power[0], 6000) << "the power-up and the EX moves paid";
    EXPECT_EQ(end.life[0], 30000) << "ran never struck back";
    EXPECT_LT(end.life[1], 6000) << "lit's strikes, objects and throw landed";
    KeepShot("lit_heal.png");
    KeepShot("lit_shot.png");
    KeepShot("lit_pillars.png");
}

TEST_F(LitHeadless, TheSuperTakesTheWholeGaugeAndLetsGoItsBlast) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    std::string out;
    Sides end;
    ASSERT_NO_FATAL_FAILURE(RunScript("lit_super.txt", 720, "19,0", &out, &end));
    EXPECT_LT(end.power[0], 100) << "the whole gauge paid";
    EXPECT_LT(end.life[1], 13000) << "the blast struck";
    KeepShot("lit_blast.png");
    KeepShot("lit_blast_full.png");
}

// The whole program on the generated data: the match runs from its intro to
// its end, and the scene goes on to select, so it was decided.
TEST_F(LitHeadless, ComputerMatchAgainstRanIsDecided) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    std::string out;
    EXPECT_EQ(
        Run(Program("headless") + " --dir game --frames 40000 --until-scene 5 --cpu 3 --seed 5 --battle 19,0", &out), 0)
        << out;
    EXPECT_NE(out.find("scene: 5 phase: 0\n"), std::string::npos) << out;
}

}  // namespace
