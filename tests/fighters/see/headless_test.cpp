// see against ran through the headless runner on the generated data: the
// real game loop, the battle scene and both fighters' own code, side 0 driven
// by the keys of tests/tools/see_against_ran.txt (every basic move, normal,
// command normal and throw, a timed guard, an escaped throw, a heal and the
// power-up), with screenshots of the intro and of a hit kept in the build folder.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tools/tools_fixture.h"

namespace {

class SeeHeadless : public Tools {};

TEST_F(SeeHeadless, ScriptedMatchAgainstRanRunsItsMoves) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    const std::string script = SourceFile("tests/tools/see_against_ran.txt");
    std::string out;
    ASSERT_EQ(
        Run(Program("headless") + " --dir game --frames 2370 --battle 3,0 --seed 3 --power 9000 --script " + script,
            &out),
        0)
        << out;
    // Still fighting: nobody was knocked out on the way.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    int see_life = 0, see_power = 0, ran_life = 0, ran_power = 0;
    ASSERT_TRUE(SideAtEnd(out, 0, &see_life, &see_power)) << out;
    ASSERT_TRUE(SideAtEnd(out, 1, &ran_life, &ran_power)) << out;
    EXPECT_EQ(see_power, 9000 - 500) << "the power-up paid from the full gauge";
    EXPECT_LT(ran_life, 11000) << "see's strikes and throw landed";
    EXPECT_LT(see_life, 10000) << "ran's stand C landed";
    KeepShot("see_intro.png");
    KeepShot("see_hit.png");
    KeepShot("see_heal.png");
}

}  // namespace
