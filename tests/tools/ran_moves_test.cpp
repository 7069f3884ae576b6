// ran against ran through the real game loop on generated data: side 0 on
// the keyboard walks, crouches, jumps and air jumps, dashes and back dashes,
// uses each normal, throws, has a throw escaped and heals, from a script
// (tests/tools/ran_moves.txt), with a screenshot of each move kept in the
// build folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tools_fixture.h"

namespace {

class RanMoves : public Tools {};

TEST_F(RanMoves, TheScriptedMovesPlayAndTheirHitsLand) {
    ASSERT_EQ(Run(Program("placeholder") + " game"), 0);
    const std::string script = SourceFile("tests/tools/ran_moves.txt");
    std::string out;
    ASSERT_EQ(Run(Program("headless") + " --dir game --frames 2150 --battle 0,0 --seed 3 --script " + script, &out), 0)
        << out;
    // Still fighting: side 0 untouched, side 1 hit by the strikes and the throw.
    EXPECT_NE(out.find("scene: 7 phase: 4\n"), std::string::npos) << out;
    int life[2] = {}, power[2] = {};
    ASSERT_TRUE(SideAtEnd(out, 0, &life[0], &power[0])) << out;
    ASSERT_TRUE(SideAtEnd(out, 1, &life[1], &power[1])) << out;
    EXPECT_EQ(life[0], 11000);
    EXPECT_LT(life[1], 11000);
    // A picture of every move.
    std::ifstream in(script);
    std::string line;
    int shots = 0;
    while (std::getline(in, line)) {
        char name[64];
        int frame;
        if (std::sscanf(line.c_str(), "%d shot %63s", &frame, name) != 2) continue;
        ++shots;
        KeepShot(name);
    }
    EXPECT_EQ(shots, 23);
}

}  // namespace
