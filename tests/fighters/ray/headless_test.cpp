// ray against ran through the headless runner on the generated data: the
// real game loop, the battle scene and both fighters' own code, side 0 driven
// by the keys of tests/tools/ray_against_ran.txt (in the first form a walk, a
// normal, a throw and the heal; a ground toss that changes the form; in the
// second form a normal, a throw and the reach that changes it back), with a
// screenshot of each kept in the build folder.

#include <gtest/gtest.h>

#include <string>

#include "tools/tools_fixture.h"

namespace {

class RayHeadless : public Tools {};

TEST_F(RayHeadless, ScriptedMatchAgainstRanShowsBothForms) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    const std::string script = SourceFile("tests/tools/ray_against_ran.txt");
    std::string out;
    ASSERT_EQ(
        Run(Program("headless") + " --dir game --frames 1700 --battle 4,0 --seed 3 --power 9000 --script " + script,
            &out),
        0)
        << out;
    // Still fighting: nobody was knocked out on the way.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    int ray_life = 0, ray_power = 0, ran_life = 0, ran_power = 0;
    ASSERT_TRUE(SideAtEnd(out, 0, &ray_life, &ray_power)) << out;
    ASSERT_TRUE(SideAtEnd(out, 1, &ran_life, &ran_power)) << out;
    EXPECT_LT(ran_life, 11000) << "ray's strikes and throws landed";
    EXPECT_EQ(ray_power, 9000) << "nothing of this costs power";
    for (const char* shot : {"ray_first_normal.png", "ray_first_walk.png", "ray_first_throw.png", "ray_first_heal.png",
                             "ray_form_change.png", "ray_second_normal.png", "ray_second_throw.png",
                             "ray_second_heal.png"}) {
        KeepShot(shot);
    }
}

}  // namespace
