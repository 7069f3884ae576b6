// nal against ran through the headless runner on the generated data: the
// real game loop, the battle scene and both fighters' own code, side 0 driven
// by the keys of tests/tools/nal_against_ran.txt (walks with their dust,
// every normal with the standing flashes, the command normals, dashes, jumps,
// an air jump, a super jump, an air dash, a throw out of back + C and one out
// of forward + C that ran escapes, a heal and the air power-up), with
// screenshots of a flash and of the walk's dust kept in the build folder.

#include <gtest/gtest.h>

#include <string>

#include "tools/tools_fixture.h"

namespace {

class NalHeadless : public Tools {};

TEST_F(NalHeadless, ScriptedMatchAgainstRanRunsItsMoves) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    const std::string script = SourceFile("tests/tools/nal_against_ran.txt");
    std::string out;
    ASSERT_EQ(
        Run(Program("headless") + " --dir game --frames 2700 --battle 17,0 --seed 3 --power 9000 --script " + script,
            &out),
        0)
        << out;
    // Still fighting: nobody was knocked out on the way.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    int nal_life = 0, nal_power = 0, ran_life = 0, ran_power = 0;
    ASSERT_TRUE(SideAtEnd(out, 0, &nal_life, &nal_power)) << out;
    ASSERT_TRUE(SideAtEnd(out, 1, &ran_life, &ran_power)) << out;
    EXPECT_EQ(nal_power, 9000 - 500) << "the air power-up paid from the full gauge";
    EXPECT_EQ(nal_life, 10000) << "ran's stand C healed back";
    EXPECT_LT(ran_life, 11000 - 3000) << "nal's strikes and its throw landed";
    KeepShot("nal_flash.png");
    KeepShot("nal_dust.png");
}

}  // namespace
