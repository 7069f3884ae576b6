#pragma once
// Runs the built programs (the headless runner, the game itself, the tools)
// from a test, in the fresh working folder of ShellTest, on a copy of the
// generated placeholder data.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "../shell/shell_fixture.h"
#include "harness/harness.h"
#include "harness/placeholder_set.h"
#include "tools/shared/joined.h"

// A file of the source tree by its path from the top, e.g.
// "tests/tools/ran_moves.txt".
inline std::string SourceFile(std::string_view path) { return Joined(QV_SOURCE_DIR, '/', path); }

// A round of the fighter against itself, both sides played by its own code
// (no stand-ins), to be started with HarnessStartRound.
inline HarnessSetup MirrorSetup(int32_t id) {
    HarnessSetup setup;
    setup.fighter_id[0] = setup.fighter_id[1] = id;
    setup.stand_in[0] = setup.stand_in[1] = false;
    return setup;
}

class Tools : public ShellTest {
protected:
    std::string Program(const char* name) {
        const std::filesystem::path p = StartDir() / name;
        EXPECT_TRUE(std::filesystem::exists(p)) << p << " is built with the tests";
        return p.string();
    }

    // A copy of the generated placeholder data in folder (made once a run).
    bool PlaceholderData(const char* folder) { return CopyPlaceholderSet(StartDir(), folder); }

    // A screenshot the run wrote in the working folder: there, and more than
    // a header.
    static void CheckShot(const char* name) {
        ASSERT_TRUE(std::filesystem::exists(name)) << name;
        EXPECT_GT(std::filesystem::file_size(name), 1000u) << name;
    }

    // The same, kept in the build folder to look at.
    void KeepShot(const char* name) {
        ASSERT_NO_FATAL_FAILURE(CheckShot(name));
        std::filesystem::copy_file(name, StartDir() / name, std::filesystem::copy_options::overwrite_existing);
    }

    // Life and power the headless runner reported for a side at the end; false
    // when the line is missing.
    static bool SideAtEnd(const std::string& out, int side, int* life, int* power) {
        const size_t at = out.find("side " + std::to_string(side) + ": ");
        int fighter, wins;
        return at != std::string::npos && std::sscanf(out.c_str() + at + 8, "fighter %d life %d wins %d power %d",
                                                      &fighter, life, &wins, power) == 4;
    }

    // Life and power of both sides at the end of a run.
    struct Sides {
        int life[2];
        int power[2];
    };

    // The headless runner on the generated data in folder game: `battle` as
    // its option takes it, `frames` long on seed 3 with 9000 power, side 0
    // driven by the keys of tests/tools/<script>. Fails the test unless it
    // exits with 0 and reports both sides.
    void RunScript(const char* script, int frames, const char* battle, std::string* out, Sides* end) {
        const std::string keys = SourceFile(Joined("tests/tools/", script));
        ASSERT_EQ(Run(Program("headless") + " --dir game --frames " + std::to_string(frames) + " --battle " + battle +
                          " --seed 3 --power 9000 --script " + keys,
                      out),
                  0)
            << *out;
        ASSERT_TRUE(SideAtEnd(*out, 0, &end->life[0], &end->power[0])) << *out;
        ASSERT_TRUE(SideAtEnd(*out, 1, &end->life[1], &end->power[1])) << *out;
    }

    // Runs a command, returns its exit status and fills its output.
    static int Run(const std::string& command, std::string* output = nullptr) {
        FILE* pipe = popen((command + " 2>&1").c_str(), "r");
        if (!pipe) return -1;
        std::string out;
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
        const int status = pclose(pipe);
        if (output) *output = out;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};
