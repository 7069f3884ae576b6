// dem against ran through the headless runner on the generated data: the
// real game loop, the battle scene and both fighters' own code, side 0 driven
// by the keys of tests/tools/dem_against_ran.txt (every normal, the dashes,
// jumps, air jump and air dash, the throws, a parry, a heal, the power-up,
// every special and the super), with screenshots of a hit, of the EX leap's
// blast, of the giant and of the orbs kept in the build folder.

#include <gtest/gtest.h>

#include <string>

#include "tools/tools_fixture.h"

namespace {

class DemHeadless : public Tools {};

TEST_F(DemHeadless, ScriptedMatchAgainstRanRunsItsMoves) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    const std::string script = SourceFile("tests/tools/dem_against_ran.txt");
    std::string out;
    ASSERT_EQ(
        Run(Program("headless") + " --dir game --frames 4520 --battle 18,0 --seed 3 --power 9000 --script " + script,
            &out),
        0)
        << out;
    // Still fighting: nobody was knocked out on the way.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    int dem_life = 0, dem_power = 0, ran_life = 0, ran_power = 0;
    ASSERT_TRUE(SideAtEnd(out, 0, &dem_life, &dem_power)) << out;
    ASSERT_TRUE(SideAtEnd(out, 1, &ran_life, &ran_power)) << out;
    EXPECT_EQ(dem_life, 20000) << "ran's throw healed back";
    EXPECT_LT(dem_power, 1000) << "the EX phantom dash paid last";
    EXPECT_LT(ran_life, 11000 / 2) << "dem's strikes, throw and specials landed";
    KeepShot("dem_hit.png");
    KeepShot("dem_blast.png");
    KeepShot("dem_giant.png");
    KeepShot("dem_orbs.png");
}

}  // namespace
