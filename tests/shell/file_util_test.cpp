#include "shell/file_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell_fixture.h"

namespace fs = std::filesystem;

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
    WriteBytes("data/f.bin.tmp", std::vector<uint8_t>(5000, 2));  // left by a run that was cut off
    const uint8_t fresh[3] = {7, 8, 9};
    ASSERT_TRUE(WriteFileAtomically("data\\f.bin", fresh, sizeof fresh));
    EXPECT_EQ(ReadBytes("data/f.bin"), std::vector<uint8_t>({7, 8, 9}));
    EXPECT_FALSE(fs::exists("data/f.bin.tmp"));
    EXPECT_FALSE(WriteFileAtomically("nofolder\\f.bin", fresh, sizeof fresh));
    EXPECT_FALSE(fs::exists("nofolder"));
}

// Whatever stops a save, the old file stays whole and nothing is left beside it.
TEST_F(AtomicWrite, FailedWriteKeepsTheOldFileAndTellsWhy) {
    const std::vector<uint8_t> old(300, 0x33);
    const std::vector<uint8_t> fresh(5000, 0x44);
    WriteBytes("f.bin", old);
    {
        FileSizeLimit limit(1000);
        errno = 0;
        EXPECT_FALSE(WriteFileAtomically("f.bin", fresh.data(), fresh.size()));
        EXPECT_EQ(errno, EFBIG);
    }
    EXPECT_EQ(ReadBytes("f.bin"), old);
    EXPECT_FALSE(fs::exists("f.bin.tmp"));

    // A folder where the temporary file would go is not removed.
    fs::create_directories("f.bin.tmp/inside");
    EXPECT_FALSE(WriteFileAtomically("f.bin", fresh.data(), fresh.size()));
    EXPECT_EQ(ReadBytes("f.bin"), old);
    EXPECT_TRUE(fs::is_directory("f.bin.tmp/inside"));
}

using PlayerFile = ShellTest;

struct ReadCase {
    const char* name;
    void (*make)();  // puts what the case needs at "saves/p.bin"
    GameFileStatus status;
    uint64_t length;
    size_t stored;     // bytes the reader put into the buffer
    const char* said;  // stderr, "" for nothing
    bool may_write;
};

void WriteCount(size_t n) {
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i + 1);
    WriteBytes("saves/p.bin", bytes);
}

// clang-format off
const ReadCase kReadCases[] = {
    {"missing",            [] {},                                                    GAME_FILE_MISSING,    0,  0, "", true},
    {"file in the folder's place", [] { std::fclose(std::fopen("saves", "wb")); }, GAME_FILE_MISSING,    0,  0, "", true},
    {"empty",              [] { WriteCount(0); },                                    GAME_FILE_OK,         0,  0, "", true},
    {"shorter",            [] { WriteCount(3); },                                    GAME_FILE_OK,         3,  3, "", true},
    {"as long as the room", [] { WriteCount(8); },                                   GAME_FILE_OK,         8,  8, "", true},
    {"longer",             [] { WriteCount(20); },                                   GAME_FILE_OK,        20,  8, "", true},
    {"folder",             [] { fs::create_directories("saves/p.bin/x"); },          GAME_FILE_UNREADABLE, 0,  0,
     "saves\\p.bin: cannot be read (a folder, not a regular file); it is left as it is and not saved over\n", false},
    {"device",             [] { fs::create_directories("saves");
                                fs::create_symlink("/dev/zero", "saves/p.bin"); },   GAME_FILE_UNREADABLE, 0,  0,
     "saves\\p.bin: cannot be read (a device, not a regular file); it is left as it is and not saved over\n", false},
};
// clang-format on

TEST_F(PlayerFile, ReadGivesTheBytesOrTheReasonAndHoldsBackWhatItCannotRead) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        fs::remove_all("saves");
        ForgetHeldPlayerFiles();
        c.make();
        uint8_t buffer[8] = {};
        uint64_t length = 99;
        testing::internal::CaptureStderr();
        EXPECT_EQ(ReadPlayerFile("saves\\p.bin", buffer, sizeof buffer, &length), c.status);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
        EXPECT_EQ(length, c.length);
        for (size_t i = 0; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], i < c.stored ? i + 1 : 0) << i;
        // Either spelling of the path names the same file.
        EXPECT_EQ(MayWritePlayerFile("saves/p.bin"), c.may_write);
    }
}

TEST_F(PlayerFile, HeldBackFileIsNotSavedOverUntilItReadsAgain) {
    const uint8_t data[4] = {9, 9, 9, 9};
    fs::create_directories("saves/p.bin");
    uint8_t buffer[8];
    uint64_t length;
    testing::internal::CaptureStderr();
    ReadPlayerFile("saves\\p.bin", buffer, sizeof buffer, &length);
    EXPECT_FALSE(SavePlayerFile("saves\\p.bin", data, sizeof data));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "said once, when read: " << said;
    EXPECT_TRUE(fs::is_directory("saves/p.bin"));
    EXPECT_TRUE(SavePlayerFile("saves\\other.bin", data, sizeof data)) << "only that file is held back";

    // The player clears the way: a later read finds it gone, and it is saved.
    fs::remove_all("saves/p.bin");
    EXPECT_EQ(ReadPlayerFile("saves\\p.bin", buffer, sizeof buffer, &length), GAME_FILE_MISSING);
    EXPECT_TRUE(SavePlayerFile("saves\\p.bin", data, sizeof data));
    EXPECT_EQ(ReadBytes("saves/p.bin"), std::vector<uint8_t>(data, data + 4));
}

TEST_F(PlayerFile, FailedSaveSaysWhereAndWhy) {
    const uint8_t data[4] = {1, 2, 3, 4};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SavePlayerFile("nofolder\\p.bin", data, sizeof data));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "nofolder\\p.bin: cannot be saved (No such file or directory); the file on disk is left as it was\n");
}

TEST_F(PlayerFile, OpeningForReadingRefusesAllButRegularFiles) {
    fs::create_directories("data/tit.bin");
    testing::internal::CaptureStderr();
    EXPECT_EQ(OpenGameFile("data\\tit.bin", "rb"), nullptr);
    EXPECT_EQ(OpenGameFile("data\\none.bin", "rb"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "data\\tit.bin: cannot be opened (a folder, not a regular file)\n")
        << "a missing file is left to the caller";
    GameFileStatus status;
    const char* reason;
    EXPECT_EQ(OpenGameFileToRead("/dev/null", &status, &reason), nullptr);
    EXPECT_EQ(status, GAME_FILE_UNREADABLE);
    EXPECT_STREQ(reason, "a device, not a regular file");
}

}  // namespace
