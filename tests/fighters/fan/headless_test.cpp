// fan against ran through the headless runner on the generated data: the
// real game loop, the battle scene and both fighters' own code, side 0 driven
// by the keys of tests/tools/fan_against_ran.txt (every basic move, normal,
// command normal and throw, the air dash with its sparkles, a timed guard, an
// escaped throw, a heal and the power-up), with
// screenshots of a hit, of the sparkles and of the heal kept in the build folder.

#include <gtest/gtest.h>

#include <string>

#include "tools/tools_fixture.h"

namespace {

class FanHeadless : public Tools {};

TEST_F(FanHeadless, ScriptedMatchAgainstRanRunsItsMoves) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    const std::string script = SourceFile("tests/tools/fan_against_ran.txt");
    std::string out;
    ASSERT_EQ(
        Run(Program("headless") + " --dir game --frames 3120 --battle 8,0 --seed 3 --power 9000 --script " + script,
            &out),
        0)
        << out;
    // Still fighting: nobody was knocked out on the way.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    int fan_life = 0, fan_power = 0, ran_life = 0, ran_power = 0;  // the heal gives fan's life back
    ASSERT_TRUE(SideAtEnd(out, 0, &fan_life, &fan_power)) << out;
    ASSERT_TRUE(SideAtEnd(out, 1, &ran_life, &ran_power)) << out;
    EXPECT_EQ(fan_power, 9000 - 1000) << "the power-up paid from the full gauge";
    EXPECT_LT(ran_life, 11000) << "fan's strikes and throw landed";
    KeepShot("fan_hit.png");
    KeepShot("fan_sparkles.png");
    KeepShot("fan_heal.png");
}

}  // namespace
