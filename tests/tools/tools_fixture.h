#pragma once
// Runs the built programs (the placeholder generator, the headless runner,
// the game itself) from a test, in the fresh working folder of ShellTest.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../shell/shell_fixture.h"

class Tools : public ShellTest {
protected:
    std::string Program(const char* name) {
        const std::filesystem::path p = StartDir() / name;
        EXPECT_TRUE(std::filesystem::exists(p)) << p << " is built with the tests";
        return p.string();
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
