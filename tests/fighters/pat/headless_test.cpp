// pat against ran through the headless runner on the generated data: the
// real game loop, the battle scene and both fighters' own code, side 0 driven
// by the keys of tests/tools/pat_against_ran.txt (walks, jumps, an air jump
// and a super jump, the dashes, every normal and both command normals, a
// throw and an escaped one, a parry, a heal and three power-ups), with
// screenshots of a hit, of the heal and of the HUD's three stock icons kept
// in the build folder; and the chain super's opening with its flash and cut-in
// (tests/tools/pat_super.txt).

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tools/tools_fixture.h"

namespace {

class PatHeadless : public Tools {};

TEST_F(PatHeadless, ScriptedMatchAgainstRanRunsItsMoves) {
    ASSERT_TRUE(PlaceholderData("game"));
    std::string out;
    Sides end;
    ASSERT_NO_FATAL_FAILURE(RunScript("pat_against_ran.txt", 2600, "2,0", &out, &end));
    // Still fighting: nobody was knocked out on the way.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    EXPECT_EQ(end.power[0], 9000) << "the power-ups are free";
    EXPECT_LT(end.life[1], 11000 / 2) << "pat's strikes and throw landed";
    EXPECT_LT(end.life[0], 15000) << "ran's stand C landed";
    EXPECT_GT(end.life[0], 15000 - 2448) << "and the heal gave back 1800";
    KeepShot("pat_hit.png");
    KeepShot("pat_heal.png");
    KeepShot("pat_stock.png");
}

TEST_F(PatHeadless, TheChainSuperOpensWithItsFlashAndPaysOnce) {
    ASSERT_TRUE(PlaceholderData("game"));
    std::string out;
    Sides end;
    ASSERT_NO_FATAL_FAILURE(RunScript("pat_super.txt", 520, "2,0", &out, &end));
    EXPECT_EQ(end.power[0], 9000 - 3000) << "the opening pays for the chain";
    EXPECT_LT(end.life[1], 11000) << "the opening struck";
    KeepShot("pat_super.png");
}

}  // namespace
