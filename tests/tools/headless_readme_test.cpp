// The README's examples, run as written from a folder laid out like a clone
// (the built programs in build/, the scripts in tests/, the player's run/
// made by play.sh): each ends well, and
// together they write only into the folders the README names for them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tools_fixture.h"

namespace fs = std::filesystem;

namespace {

// The example command lines: the indented lines of the README that run a
// built program (the set-up, build and fuzz lines are left to the scripts).
std::vector<std::string> ExampleLines() {
    std::ifstream in(SourceFile("README.md"));
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("    build/", 0) == 0 || line.rfind("    (cd ", 0) == 0) lines.push_back(line.substr(4));
    }
    return lines;
}

class ReadmeExamples : public Tools {};

TEST_F(ReadmeExamples, RunAsWrittenAndWriteOnlyWhereTheReadmeSays) {
    const std::vector<std::string> examples = ExampleLines();
    ASSERT_GE(examples.size(), 6u) << "the README's examples were not found";
    fs::create_directory_symlink(StartDir(), "build");
    fs::create_directory_symlink(fs::path(QV_SOURCE_DIR) / "tests", "tests");
    fs::create_directory("run");  // as play.sh leaves it, for the settings example
    for (const std::string& example : examples) {
        std::string out;
        const int status = Run("timeout -k 5 600 sh -c '" + example + "'", &out);
        EXPECT_EQ(status, 0) << example << "\n" << out;
    }
    const std::set<std::string> named = {"build", "tests", "demo", "run"};
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
        EXPECT_TRUE(named.count(entry.path().filename().string()))
            << entry.path() << " was written outside the folders the README names";
    }
    for (const char* shot : {"demo/effects.png", "demo/sheet.png", "demo/hat_hit.png"})
        EXPECT_TRUE(fs::exists(shot)) << shot;
}

}  // namespace
