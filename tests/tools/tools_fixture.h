#pragma once
// Runs the built programs (the headless runner, the game itself, the tools)
// from a test, in the fresh working folder of ShellTest, on a copy of the
// generated placeholder data.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../shell/shell_fixture.h"
#include "harness/placeholder_set.h"

class Tools : public ShellTest {
protected:
    std::string Program(const char* name) {
        const std::filesystem::path p = StartDir() / name;
        EXPECT_TRUE(std::filesystem::exists(p)) << p << " is built with the tests";
        return p.string();
    }

    // A copy of the generated placeholder data in folder (made once a run).
    bool PlaceholderData(const char* folder) { return CopyPlaceholderSet(StartDir(), folder); }

    // A screenshot the run wrote in the working folder, kept in the build
    // folder to look at.
    void KeepShot(const char* name) {
        ASSERT_TRUE(std::filesystem::exists(name)) << name;
        EXPECT_GT(std::filesystem::file_size(name), 1000u) << name;
        std::filesystem::copy_file(name, StartDir() / name, std::filesystem::copy_options::overwrite_existing);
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
