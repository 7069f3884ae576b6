// zov against ran through the headless runner on the generated data: the
// real game loop, the battle scene and both fighters' own code, side 0 driven
// by the keys of tests/tools/zov_against_ran.txt (every basic move, normal,
// command normal and throw, a parry, an escaped throw, a heal and the
// power-up), with screenshots of a hit and of the heal kept in the build folder.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tools/tools_fixture.h"

namespace {

class ZovHeadless : public Tools {};

TEST_F(ZovHeadless, ScriptedMatchAgainstRanRunsItsMoves) {
    ASSERT_TRUE(PlaceholderData("game"));
    const std::string script = SourceFile("tests/tools/zov_against_ran.txt");
    std::string out;
    ASSERT_EQ(
        Run(Program("headless") + " --dir game --frames 2240 --battle 5,0 --seed 3 --power 9000 --script " + script,
            &out),
        0)
        << out;
    // Still fighting: nobody was knocked out on the way.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    int zov_life = 0, zov_power = 0, ran_life = 0, ran_power = 0;
    ASSERT_TRUE(SideAtEnd(out, 0, &zov_life, &zov_power)) << out;
    ASSERT_TRUE(SideAtEnd(out, 1, &ran_life, &ran_power)) << out;
    EXPECT_EQ(zov_power, 9000 - 2000) << "the power-up paid from the full gauge";
    EXPECT_LT(ran_life, 11000) << "zov's strikes and throw landed";
    EXPECT_LT(zov_life, 10000) << "ran's stand C landed before the heal";
    KeepShot("zov_hit.png");
    KeepShot("zov_heal.png");
}

}  // namespace
