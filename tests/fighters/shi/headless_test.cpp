// shi against ran through the headless runner on the generated data: the
// real game loop, the battle scene and both fighters' own code, side 0 driven
// by the keys of tests/tools/shi_against_ran.txt (every normal with its shots,
// walks, jumps, an air dash, dashes, a push guard, a throw and an escaped
// one, a heal and the power-up), with screenshots of the three shots and of
// the heal kept in the build folder.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tools/tools_fixture.h"

namespace {

class ShiHeadless : public Tools {};

TEST_F(ShiHeadless, ScriptedMatchAgainstRanRunsItsMoves) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    const std::string script = SourceFile("tests/tools/shi_against_ran.txt");
    std::string out;
    ASSERT_EQ(
        Run(Program("headless") + " --dir game --frames 2300 --battle 7,0 --seed 3 --power 9000 --script " + script,
            &out),
        0)
        << out;
    // Still fighting: nobody was knocked out on the way.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    int shi_life = 0, shi_power = 0, ran_life = 0, ran_power = 0;
    ASSERT_TRUE(SideAtEnd(out, 0, &shi_life, &shi_power)) << out;
    ASSERT_TRUE(SideAtEnd(out, 1, &ran_life, &ran_power)) << out;
    EXPECT_EQ(shi_power, 9000 - 500) << "the power-up paid from the full gauge";
    EXPECT_LT(ran_life, 11000) << "shi's strikes, shots and throw landed";
    EXPECT_LT(shi_life, 10000) << "ran's stand C landed";
    KeepShot("shi_shot.png");
    KeepShot("shi_dive_shot.png");
    KeepShot("shi_hover_shot.png");
    KeepShot("shi_heal.png");
}

}  // namespace
