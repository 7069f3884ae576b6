// mak against ran through the headless runner on the generated data: the
// real game loop, the battle scene and both fighters' own code, side 0 driven
// by the keys of tests/tools/mak_against_ran.txt (every basic move, normal
// with the puff and the dash C shots, forward + A's thrown object, both dives,
// the absorb stance on the ground and in the air, a throw and an escaped one,
// a heal and the power-up), with screenshots of the thrown object's arc and
// of the heal kept in the build folder.

#include <gtest/gtest.h>

#include <string>

#include "tools/tools_fixture.h"

namespace {

class MakHeadless : public Tools {};

TEST_F(MakHeadless, ScriptedMatchAgainstRanRunsItsMoves) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    const std::string script = SourceFile("tests/tools/mak_against_ran.txt");
    std::string out;
    ASSERT_EQ(
        Run(Program("headless") + " --dir game --frames 2600 --battle 15,0 --seed 3 --power 9000 --script " + script,
            &out),
        0)
        << out;
    // Still fighting: nobody was knocked out on the way.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    int mak_life = 0, mak_power = 0, ran_life = 0, ran_power = 0;
    ASSERT_TRUE(SideAtEnd(out, 0, &mak_life, &mak_power)) << out;
    ASSERT_TRUE(SideAtEnd(out, 1, &ran_life, &ran_power)) << out;
    EXPECT_EQ(mak_power, 9000 - 2000) << "the power-up paid from the full gauge";
    EXPECT_EQ(mak_life, 10500) << "ran's stand C healed away";
    EXPECT_LT(ran_life, 11000 - 4000) << "mak's strikes, objects and throw landed";
    KeepShot("mak_thrown.png");
    KeepShot("mak_heal.png");
}

}  // namespace
