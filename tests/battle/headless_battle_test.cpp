// Whole battles through the headless runner on generated data: the real
// frame loop from the start-up scene into the battle and on to the next scene.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../shell/shell_fixture.h"

namespace {

class HeadlessBattle : public ShellTest {
protected:
    std::string Program(const char* name) const { return (StartDir() / name).string(); }

    // Runs a command; its exit status, with its output and errors in `output`.
    static int Run(const std::string& command, std::string* output) {
        FILE* pipe = popen((command + " 2>&1").c_str(), "r");
        if (!pipe) return -1;
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) output->append(buf, n);
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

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
// intro to the match end; the scene then switches to select and the run ends
// there with exit code 0.
TEST_F(HeadlessBattle, StandInsPlayAWholeMatch) {
    std::string out;
    ASSERT_EQ(Run(Program("placeholder") + " game", &out), 0) << out;
    const std::string shot = (StartDir() / "headless_battle.png").string();
    std::filesystem::remove(shot);
    out.clear();
    const int status = Run(Program("headless") + " --dir game --frames 12000 --battle 0,0 --cpu 3 --stand-in 3" +
                               " --seed 5 --shot 400:" + shot,
                           &out);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("exit code: 0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("scene: 5 phase: "), std::string::npos) << out;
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

TEST_F(HeadlessBattle, BadBattleOptionsAreUsageErrors) {
    for (const char* options : {"--battle 0", "--battle x,1", "--cpu 4", "--stand-in -1", "--seed z"}) {
        SCOPED_TRACE(options);
        std::string out;
        EXPECT_EQ(Run(Program("headless") + " " + options, &out), 64);
        EXPECT_NE(out.find("--battle ID0,ID1"), std::string::npos) << out;
    }
}

}  // namespace
