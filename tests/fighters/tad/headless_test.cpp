// tad against ran through the headless runner on the generated data: the
// real game loop, the battle scene and both fighters' own code, side 0 driven
// by the keys of tests/tools/tad_against_ran.txt (walks, jumps, the air jump,
// both air dashes and two in one jump, the dashes, the absorb stance on the
// ground and in the air, every normal, the sliding kick and the dive, throws
// and escapes on the ground and in the air, a heal and a power cancel into
// the air jump), with screenshots of a hit, of an air dash and of the heal
// kept in the build folder.

#include <gtest/gtest.h>

#include <string>

#include "tools/tools_fixture.h"

namespace {

class TadHeadless : public Tools {};

TEST_F(TadHeadless, ScriptedMatchAgainstRanRunsEveryBasicMoveNormalAndThrow) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    const std::string script = SourceFile("tests/tools/tad_against_ran.txt");
    std::string out;
    ASSERT_EQ(
        Run(Program("headless") + " --dir game --frames 3500 --battle 20,0 --seed 3 --power 9000 --script " + script,
            &out),
        0)
        << out;
    // Still fighting: nobody was knocked out on the way.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    int tad_life = 0, tad_power = 0, ran_life = 0, ran_power = 0;
    ASSERT_TRUE(SideAtEnd(out, 0, &tad_life, &tad_power)) << out;
    ASSERT_TRUE(SideAtEnd(out, 1, &ran_life, &ran_power)) << out;
    EXPECT_EQ(tad_life, 20000) << "ran's stand C healed away";
    EXPECT_LT(tad_power, 9000 - 1000 + 100) << "the power cancel paid 1000";
    EXPECT_LT(ran_life, 9000) << "tad's strikes and its two throws landed";
    KeepShot("tad_hit.png");
    KeepShot("tad_air_dash.png");
    KeepShot("tad_heal.png");
}

}  // namespace
