#pragma once
// Tests on the generated placeholder data of a battle: the shared set is
// copied once per suite into a temporary folder (the cases may move files
// away and back); each test runs in that folder with a fresh game record
// and battle world, the fighters' own code (no stand-in) and the headless
// kit started afresh, and leaves no kit running and no learning tables
// behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class GeneratedBattle : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Where the tests were started (the build folder under ctest).
    const std::filesystem::path& StartDir() const { return start_dir_; }

private:
    static std::string data_dir_;
    std::filesystem::path start_dir_;
};
