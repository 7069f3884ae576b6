// mar against ran through the headless runner on the generated data: the
// real game loop, the battle scene and both fighters' own code, side 0 driven
// by the keys of tests/tools/mar_against_ran.txt (every basic move with the
// air dash, the absorb stance on the ground and in the air, every normal, the
// command normal's shot, a throw and an escaped one, a heal and the
// power-up), with screenshots of a hit, the bursts, the shot and the heal;
// and computer mar against computer ran and against itself, played through
// to the match's end.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tools/tools_fixture.h"

namespace {

class MarHeadless : public Tools {};

TEST_F(MarHeadless, ScriptedMatchAgainstRanRunsItsMoves) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    const std::string script = SourceFile("tests/tools/mar_against_ran.txt");
    std::string out;
    ASSERT_EQ(
        Run(Program("headless") + " --dir game --frames 2240 --battle 6,0 --seed 3 --power 9000 --script " + script,
            &out),
        0)
        << out;
    // Still fighting: nobody was knocked out on the way.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    int mar_life = 0, mar_power = 0, ran_life = 0, ran_power = 0;
    ASSERT_TRUE(SideAtEnd(out, 0, &mar_life, &mar_power)) << out;
    ASSERT_TRUE(SideAtEnd(out, 1, &ran_life, &ran_power)) << out;
    EXPECT_EQ(mar_power, 9000 - 1000) << "the power-up paid from the full gauge";
    EXPECT_LT(ran_life, 11000) << "mar's strikes, bursts and throw landed";
    KeepShot("mar_hit.png");
    KeepShot("mar_bursts.png");
    KeepShot("mar_shot.png");
    KeepShot("mar_heal.png");
}

// The whole program on the generated data: the match runs from its intro to
// its end, and the scene goes on to select, so it was decided.
TEST_F(MarHeadless, ComputerMatchesAreDecided) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    for (const char* battle : {"6,0", "6,6"}) {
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
