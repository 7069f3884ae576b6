// mik against ran through the headless runner on the generated data: the
// real game loop, the battle scene and both fighters' own code, side 0 driven
// by the keys of tests/tools/mik_against_ran.txt (every basic move, the absorb
// stance on the ground and in the air, every normal, a throw and an escaped
// one, a heal, the power-up, one move of every special family, the EX shot
// and lunge, and the super), with screenshots of the heal, a shot, the
// pillars and the super's orb; and computer mik against computer ran, played
// through to the match's end.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tools/tools_fixture.h"

namespace {

class MikHeadless : public Tools {};

TEST_F(MikHeadless, ScriptedMatchAgainstRanRunsItsMoves) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    const std::string script = SourceFile("tests/tools/mik_against_ran.txt");
    std::string out;
    ASSERT_EQ(
        Run(Program("headless") + " --dir game --frames 3350 --battle 9,0 --seed 3 --power 9000 --script " + script,
            &out),
        0)
        << out;
    // Still fighting: nobody was knocked out on the way.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    int mik_life = 0, mik_power = 0, ran_life = 0, ran_power = 0;
    ASSERT_TRUE(SideAtEnd(out, 0, &mik_life, &mik_power)) << out;
    ASSERT_TRUE(SideAtEnd(out, 1, &ran_life, &ran_power)) << out;
    // 9000, less the power-up's 2000, two EX moves' 1000 each and the super's
    // 3000, with what the moves gained on the way.
    EXPECT_GE(mik_power, 2000) << out;
    EXPECT_LT(mik_power, 3000) << "the power-up, the EX moves and the super paid";
    EXPECT_EQ(mik_life, 13000) << "ran never struck back";
    EXPECT_LT(ran_life, 6000) << "mik's strikes, objects, throw and orb landed";
    KeepShot("mik_heal.png");
    KeepShot("mik_shot.png");
    KeepShot("mik_pillars.png");
    KeepShot("mik_orb.png");
    KeepShot("mik_orb_full.png");
}

// The whole program on the generated data: the match runs from its intro to
// its end, and the scene goes on to select, so it was decided. (Two computer
// miks guard nearly everything and take far longer than this to finish an
// untimed match; the clocked mirror matches are in matches_test.cpp.)
TEST_F(MikHeadless, ComputerMatchAgainstRanIsDecided) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    for (const char* battle : {"9,0"}) {
        std::string out;
        EXPECT_EQ(
            Run(Program("headless") + " --dir game --frames 40000 --until-scene 5 --cpu 3 --seed 5 --battle " + battle,
                &out),
            0)
            << out;
        EXPECT_NE(out.find("scene: 5 phase: 0\n"), std::string::npos) << battle << "\n" << out;
    }
}

}  // namespace
