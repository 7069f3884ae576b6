// Whole battles through the headless runner on generated data: the real
// frame loop from the start-up scene into the battle and on to the next scene.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../tools/tools_fixture.h"

namespace {

class HeadlessBattle : public Tools {
protected:
    // The round wins the runner reported for a side, or -1.
    static int WinsOf(const std::string& out, int side) {
        const size_t at = out.find("side " + std::to_string(side) + ": ");
        int fighter, life, wins;
        if (at == std::string::npos ||
            std::sscanf(out.c_str() + at + 8, "fighter %d life %d wins %d", &fighter, &life, &wins) != 3) {
            return -1;
        }
        return wins;
    }
};

// Two stand-ins played by the computer fight a two-round match from the
// intro to the match end; the scene then switches to select, where the run
// ends on the pass of the switch with exit code 0.
TEST_F(HeadlessBattle, StandInsPlayAWholeMatch) {
    ASSERT_TRUE(PlaceholderData("game"));
    const std::string shot = (StartDir() / "headless_battle.png").string();
    std::filesystem::remove(shot);
    std::string out;
    const int status = Run(Program("headless") + " --dir game --frames 12000 --until-scene 5 --battle 0,0 --cpu 3" +
                               " --stand-in 3 --seed 5 --shot 400:" + shot,
                           &out);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("exit code: 0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("scene: 5 phase: 0\n"), std::string::npos) << out;
    int frames = 0;
    const size_t at = out.find("frames: ");
    ASSERT_NE(at, std::string::npos) << out;
    std::sscanf(out.c_str() + at, "frames: %d", &frames);
    EXPECT_LT(frames, 12000) << "the run ended as the select scene began";
    const int wins0 = WinsOf(out, 0);
    const int wins1 = WinsOf(out, 1);
    EXPECT_TRUE((wins0 == 2 && wins1 < 2) || (wins1 == 2 && wins0 < 2)) << out;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(HeadlessBattle, AnUnplayableFighterEndsTheRunWithTheLoadFailure) {
    std::string out;
    const int status = Run(Program("headless") + " --frames 50 --battle 16,0", &out);
    EXPECT_EQ(status, 4) << out;
    EXPECT_NE(out.find("battle load: fighter id 16 is not playable\n"), std::string::npos) << out;
    EXPECT_NE(out.find("scene: 7 phase: 0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("side 0: fighter 16 "), std::string::npos) << out;
}

// --mode sets the match's game mode, by name or number, as it does for a
// front-end scene.
TEST_F(HeadlessBattle, TheModeOptionSetsTheMatchMode) {
    for (const char* mode : {"training", "3"}) {
        SCOPED_TRACE(mode);
        std::string out;
        EXPECT_EQ(Run(Program("headless") + " --frames 50 --battle 16,0 --mode " + mode, &out), 4) << out;
        EXPECT_NE(out.find("front end: scene 7, mode 3,"), std::string::npos) << out;
    }
}

TEST_F(HeadlessBattle, BadBattleOptionsAreUsageErrors) {
    for (const char* options : {"--battle 0", "--battle x,1", "--cpu 4", "--stand-in -1", "--seed z", "--mode fight",
                                "--until-scene 5x", "--until-scene -1", "--until-scene 5:0", "--until-scene 5:"}) {
        SCOPED_TRACE(options);
        std::string out;
        EXPECT_EQ(Run(Program("headless") + " " + options, &out), 64);
        EXPECT_NE(out.find("--battle ID0,ID1"), std::string::npos) << out;
    }
}

}  // namespace
