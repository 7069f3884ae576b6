// hat's moves as a player makes them: the real game loop on generated data,
// hat against a standing ran put on by the runner's match options, with keys
// from a script (tests/tools/hat_against_ran.txt): walks, jumps, the air
// jump, the air dash and its glide, the dashes, the dodges, the six ground
// normals, a throw and a heal. The screenshots of the glide and of a hit are
// copied to the build folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tools_fixture.h"

namespace {

class HatDemo : public Tools {};

TEST_F(HatDemo, HatAgainstRanFromAScript) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    const std::string script = SourceFile("tests/tools/hat_against_ran.txt");
    std::string out;
    ASSERT_EQ(Run(Program("headless") + " --dir game --battle 1,0 --frames 1900 --script " + script, &out), 0) << out;
    // Still fighting, hat untouched, ran hit by the normals and the throw.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    EXPECT_NE(out.find("side 0: fighter 1 life 10000 wins 0 "), std::string::npos) << out;
    const size_t at = out.find("side 1: fighter 0 life ");
    ASSERT_NE(at, std::string::npos) << out;
    int life = -1;
    ASSERT_EQ(std::sscanf(out.c_str() + at, "side 1: fighter 0 life %d", &life), 1) << out;
    EXPECT_GT(life, 0) << out;
    EXPECT_LT(life, 7000) << "the normals and the throw landed";
    KeepShot("hat_glide.png");
    KeepShot("hat_hit.png");
}

}  // namespace
