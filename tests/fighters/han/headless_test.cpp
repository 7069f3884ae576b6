// han against ran through the headless runner on the generated data: the
// real game loop, the battle scene and both fighters' own code, side 0 driven
// by the keys of tests/tools/han_against_ran.txt (walks, jumps, the air jump,
// both air dashes, the dashes, the absorb stance on the ground and in the
// air, every normal, the sliding kick and the dive, an escaped throw, a heal
// and a throw that lands), with screenshots of a hit, of an air dash and of
// the heal kept in the build folder.

#include <gtest/gtest.h>

#include <string>

#include "tools/tools_fixture.h"

namespace {

class HanHeadless : public Tools {};

TEST_F(HanHeadless, ScriptedMatchAgainstRanRunsTheBasicMovesNormalsAndThrows) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    const std::string script = SourceFile("tests/tools/han_against_ran.txt");
    std::string out;
    ASSERT_EQ(
        Run(Program("headless") + " --dir game --frames 2800 --battle 11,0 --seed 3 --power 9000 --script " + script,
            &out),
        0)
        << out;
    // Still fighting: nobody was knocked out on the way.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    int han_life = 0, han_power = 0, ran_life = 0, ran_power = 0;
    ASSERT_TRUE(SideAtEnd(out, 0, &han_life, &han_power)) << out;
    ASSERT_TRUE(SideAtEnd(out, 1, &ran_life, &ran_power)) << out;
    EXPECT_EQ(han_life, 10000) << "ran's stand C healed away";
    EXPECT_EQ(han_power, 9000) << "nothing of han's spends power";
    EXPECT_LT(ran_life, 11000) << "han's strikes and throw landed";
    KeepShot("han_hit.png");
    KeepShot("han_air_dash.png");
    KeepShot("han_heal.png");
}

}  // namespace
