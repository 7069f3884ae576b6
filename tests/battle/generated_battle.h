#pragma once
// Tests on the generated placeholder data of a battle: the shared set is
// copied once per suite into a temporary folder (the cases may move files
// away and back); each test runs in that folder with a fresh game record
// and battle world and the headless kit started, and leaves no kit images,
// sounds or learning tables behind.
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
