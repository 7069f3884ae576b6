// men against ran through the headless runner on the generated data: the
// real game loop, the battle scene and both fighters' own code, side 0 driven
// by the keys of tests/tools/men_against_ran.txt (walks, jumps, dashes, a
// push guard, every normal and command normal, a throw and an escaped one,
// an air throw high and low, a heal and the power-up), with screenshots of
// the air throw's spin and of the heal kept in the build folder.

#include <gtest/gtest.h>

#include <string>

#include "tools/tools_fixture.h"

namespace {

class MenHeadless : public Tools {};

TEST_F(MenHeadless, ScriptedMatchAgainstRanRunsItsMoves) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    const std::string script = SourceFile("tests/tools/men_against_ran.txt");
    std::string out;
    ASSERT_EQ(
        Run(Program("headless") + " --dir game --frames 2600 --battle 10,0 --seed 3 --power 9000 --script " + script,
            &out),
        0)
        << out;
    // Still fighting: nobody was knocked out on the way.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    int men_life = 0, men_power = 0, ran_life = 0, ran_power = 0;
    ASSERT_TRUE(SideAtEnd(out, 0, &men_life, &men_power)) << out;
    ASSERT_TRUE(SideAtEnd(out, 1, &ran_life, &ran_power)) << out;
    EXPECT_EQ(men_power, 9000 - 5000) << "the power-up paid from the full gauge";
    EXPECT_EQ(men_life, 9600) << "ran's stand C landed and the heal gave the life back";
    EXPECT_LT(ran_life, 11000 / 2) << "men's strikes and throws landed";
    KeepShot("men_spin.png");
    KeepShot("men_heal.png");
}

}  // namespace
