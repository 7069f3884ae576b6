// tig against ran through the headless runner on the generated data: the
// real game loop, the battle scene and both fighters' own code, side 0 driven
// by the keys of tests/tools/tig_against_ran.txt (every basic move, normal,
// command normal and throw, forward + A chained into forward + B, a parry, an
// escaped throw, a heal and four power-ups stacked), with screenshots of a
// hit and of the power-up's sparkles kept in the build folder.

#include <gtest/gtest.h>

#include <string>

#include "tools/tools_fixture.h"

namespace {

class TigHeadless : public Tools {};

TEST_F(TigHeadless, ScriptedMatchAgainstRanRunsItsMoves) {
    ASSERT_TRUE(PlaceholderData("game"));
    const std::string script = SourceFile("tests/tools/tig_against_ran.txt");
    std::string out;
    ASSERT_EQ(
        Run(Program("headless") + " --dir game --frames 2760 --battle 13,0 --seed 3 --power 9000 --script " + script,
            &out),
        0)
        << out;
    // Still fighting: nobody was knocked out on the way.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    int tig_life = 0, tig_power = 0, ran_life = 0, ran_power = 0;
    ASSERT_TRUE(SideAtEnd(out, 0, &tig_life, &tig_power)) << out;
    ASSERT_TRUE(SideAtEnd(out, 1, &ran_life, &ran_power)) << out;
    EXPECT_EQ(tig_power, 9000) << "the power-ups cost nothing";
    EXPECT_LT(ran_life, 11000 - 4000) << "tig's strikes and throw landed";
    EXPECT_LT(tig_life, 9400) << "ran's stand C landed before the heal";
    KeepShot("tig_hit.png");
    KeepShot("tig_power_up.png");
}

}  // namespace
