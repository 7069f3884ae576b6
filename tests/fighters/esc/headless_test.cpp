// esc against ran through the headless runner on the generated data: the
// real game loop, the battle scene and both fighters' own code, side 0 driven
// by the keys of tests/tools/esc_against_ran.txt (walks, a push guard, normals,
// a jump, dashes, a shot, a launcher, a counter stance, the super, a command
// throw), with a screenshot of the command throw's hold kept in the build
// folder.

#include <gtest/gtest.h>

#include <string>

#include "tools/tools_fixture.h"

namespace {

class EscHeadless : public Tools {};

TEST_F(EscHeadless, ScriptedMatchAgainstRanRunsItsMoves) {
    ASSERT_TRUE(PlaceholderData("game"));
    const std::string script = SourceFile("tests/tools/esc_against_ran.txt");
    std::string out;
    ASSERT_EQ(
        Run(Program("headless") + " --dir game --frames 1800 --battle 14,0 --seed 3 --power 9000 --script " + script,
            &out),
        0)
        << out;
    // Still fighting: nobody was knocked out on the way.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    int esc_life = 0, esc_power = 0, ran_life = 0, ran_power = 0;
    ASSERT_TRUE(SideAtEnd(out, 0, &esc_life, &esc_power)) << out;
    ASSERT_TRUE(SideAtEnd(out, 1, &ran_life, &ran_power)) << out;
    // The super paid 3000 from the full gauge; strikes since won a little back.
    EXPECT_LT(esc_power, 9000 - 3000 + 500) << "the super paid";
    EXPECT_LT(ran_life, 11000 - 3000) << "esc's strikes and the super landed";
    KeepShot("esc_hold.png");
}

}  // namespace
