// sat against ran through the headless runner on the generated data: the
// real game loop, the battle scene and both fighters' own code, side 0 driven
// by the keys of tests/tools/sat_against_ran.txt (walks, jumps, dashes, the
// ground and air dodges and a guard-cancel dodge, every normal and command
// normal with its object, throws out of 83 and 96, an escaped throw, a heal
// and the power-up), with screenshots of the shot, of a bomb in its arc and
// of the heal kept in the build folder.

#include <gtest/gtest.h>

#include <string>

#include "tools/tools_fixture.h"

namespace {

class SatHeadless : public Tools {};

TEST_F(SatHeadless, ScriptedMatchAgainstRanRunsItsMoves) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    const std::string script = SourceFile("tests/tools/sat_against_ran.txt");
    std::string out;
    ASSERT_EQ(
        Run(Program("headless") + " --dir game --frames 2850 --battle 12,0 --seed 3 --power 9000 --script " + script,
            &out),
        0)
        << out;
    // Still fighting: nobody was knocked out on the way.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    int sat_life = 0, sat_power = 0, ran_life = 0, ran_power = 0;
    ASSERT_TRUE(SideAtEnd(out, 0, &sat_life, &sat_power)) << out;
    ASSERT_TRUE(SideAtEnd(out, 1, &ran_life, &ran_power)) << out;
    // 9000, less 500 for the guard-cancel dodge, 200 back for ran's hit,
    // less 3000 for the power-up.
    EXPECT_EQ(sat_power, 9000 - 500 + 200 - 3000);
    // ran's stand C took 2637; the heal gave 2000 of it back.
    EXPECT_EQ(sat_life, 10000 - 2637 + 2000);
    EXPECT_LT(ran_life, 11000 / 2 + 500) << "sat's strikes, objects and throws landed";
    KeepShot("sat_shot.png");
    KeepShot("sat_bomb.png");
    KeepShot("sat_heal.png");
}

}  // namespace
