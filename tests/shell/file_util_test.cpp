#include "shell/file_util.h"

#include <gtest/gtest.h>

#include <string>

#include "shell_fixture.h"

namespace {

TEST(HostPath, BackslashesTurnIntoSlashesAndCaseIsKept) {
    char out[64];
    ASSERT_TRUE(ToHostPath("music\\WIN00.dat", out, sizeof out));
    EXPECT_STREQ(out, "music/WIN00.dat");
    ASSERT_TRUE(ToHostPath("ai\\ran_vs_hat.ai", out, sizeof out));
    EXPECT_STREQ(out, "ai/ran_vs_hat.ai");
    EXPECT_FALSE(ToHostPath("data\\a-name-longer-than-the-room.bin", out, 16));
}

using AtomicWrite = ShellTest;

TEST_F(AtomicWrite, ReplacesTheWholeFileThroughAGamePath) {
    WriteBytes("data/f.bin", std::vector<uint8_t>(100, 1));
    const uint8_t fresh[3] = {7, 8, 9};
    ASSERT_TRUE(WriteFileAtomically("data\\f.bin", fresh, sizeof fresh));
    EXPECT_EQ(ReadBytes("data/f.bin"), std::vector<uint8_t>({7, 8, 9}));
    EXPECT_FALSE(std::filesystem::exists("data/f.bin.tmp"));
    EXPECT_FALSE(WriteFileAtomically("nofolder\\f.bin", fresh, sizeof fresh));
    EXPECT_FALSE(std::filesystem::exists("nofolder"));
}

}  // namespace
