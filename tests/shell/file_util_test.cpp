#include "shell/file_util.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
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

// The names in a folder, sorted: a save must leave nothing of its own
// beside the file.
std::vector<std::string> NamesIn(const char* folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

using Names = std::vector<std::string>;

TEST_F(AtomicWrite, ReplacesTheWholeFileThroughAGamePath) {
    WriteBytes("data/f.bin", std::vector<uint8_t>(100, 1));
    // Left by a run that was cut off, under the name temporary files once
    // had: neither in the way nor touched.
    WriteBytes("data/f.bin.tmp", std::vector<uint8_t>(5000, 2));
    const uint8_t fresh[3] = {7, 8, 9};
    ASSERT_TRUE(WriteFileAtomically("data\\f.bin", fresh, sizeof fresh));
    EXPECT_EQ(ReadBytes("data/f.bin"), std::vector<uint8_t>({7, 8, 9}));
    EXPECT_EQ(ReadBytes("data/f.bin.tmp"), std::vector<uint8_t>(5000, 2));
    EXPECT_EQ(NamesIn("data"), Names({"f.bin", "f.bin.tmp"}));
    EXPECT_FALSE(WriteFileAtomically("nofolder\\f.bin", fresh, sizeof fresh));
    EXPECT_FALSE(fs::exists("nofolder"));
}

// Whatever stops a save, the old file stays whole and nothing is left beside it.
TEST_F(AtomicWrite, FailedWriteKeepsTheOldFileAndTellsWhy) {
    const std::vector<uint8_t> old(300, 0x33);
    const std::vector<uint8_t> fresh(5000, 0x44);
    fs::create_directory("d");
    WriteBytes("d/f.bin", old);
    {
        FileSizeLimit limit(1000);
        errno = 0;
        EXPECT_FALSE(WriteFileAtomically("d/f.bin", fresh.data(), fresh.size()));
        EXPECT_EQ(errno, EFBIG);
    }
    EXPECT_EQ(ReadBytes("d/f.bin"), old);
    EXPECT_EQ(NamesIn("d"), Names({"f.bin"}));

    // A folder in the file's own place cannot be replaced by a file.
    fs::create_directories("d/g.bin/inside");
    EXPECT_FALSE(WriteFileAtomically("d/g.bin", fresh.data(), fresh.size()));
    EXPECT_TRUE(fs::is_directory("d/g.bin/inside"));
    EXPECT_EQ(NamesIn("d"), Names({"f.bin", "g.bin"}));

    // A folder named like the temporary file of old is no obstacle, and
    // each save makes its temporary file anew.
    fs::create_directories("d/f.bin.tmp/inside");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(WriteFileAtomically("d/f.bin", fresh.data(), fresh.size()));
        EXPECT_EQ(ReadBytes("d/f.bin"), fresh);
    }
    EXPECT_TRUE(fs::is_directory("d/f.bin.tmp/inside"));
    EXPECT_EQ(NamesIn("d"), Names({"f.bin", "f.bin.tmp", "g.bin"}));
}

// A temporary file of a save cut off in an earlier run (its process gone)
// is cleared by the next save; one of a game still running, and anything
// else beside the file, is left alone.
TEST_F(AtomicWrite, SaveClearsTemporaryFilesOfEndedRuns) {
    const std::string running = "f.bin." + std::to_string(getppid()) + "-0.tmp";
    WriteBytes("f.bin", {1});
    WriteBytes("f.bin.999999999-4.tmp", {2});  // no process has such a number
    WriteBytes(running, {3});
    fs::create_directories("f.bin.999999998-1.tmp");
    WriteBytes("f.bin.x-1.tmp", {4});
    WriteBytes("g.bin.999999999-4.tmp", {5});
    const uint8_t fresh[1] = {9};
    ASSERT_TRUE(WriteFileAtomically("f.bin", fresh, sizeof fresh));
    Names kept = {"f.bin", running, "f.bin.999999998-1.tmp", "f.bin.x-1.tmp", "g.bin.999999999-4.tmp"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(NamesIn("."), kept);
}

struct LinkCase {
    const char* name;
    const char* link;    // where the game path "saves/f.bin" points
    const char* target;  // the file that must get the bytes
    bool target_there;
    size_t names;  // names in saves/ and kept/ after the save: nothing left over
};

// clang-format off
const LinkCase kLinkCases[] = {
    {"same folder",            "real.bin",          "saves/real.bin",  true,  2},
    {"other folder",           "../kept/f.bin",     "kept/f.bin",      true,  2},
    {"absolute",               "",                  "kept/f.bin",      true,  2},  // link set to the absolute path
    {"link to a link",         "hop.bin",           "kept/f.bin",      true,  3},  // saves/hop.bin -> ../kept/f.bin
    {"target not there yet",   "../kept/new.bin",   "kept/new.bin",    false, 2},
};
// clang-format on

// A save file kept as a link stays a link, and its target gets the bytes.
TEST_F(AtomicWrite, LinkIsWrittenThrough) {
    const std::vector<uint8_t> fresh = {5, 6, 7, 8};
    for (const LinkCase& c : kLinkCases) {
        SCOPED_TRACE(c.name);
        fs::remove_all("saves");
        fs::remove_all("kept");
        fs::create_directories("saves");
        fs::create_directories("kept");
        if (c.target_there) WriteBytes(c.target, std::vector<uint8_t>(50, 1));
        std::string link = c.link;
        if (link.empty()) link = (fs::current_path() / c.target).string();
        if (link == "hop.bin") fs::create_symlink("../kept/f.bin", "saves/hop.bin");
        fs::create_symlink(link, "saves/f.bin");

        ASSERT_TRUE(WriteFileAtomically("saves\\f.bin", fresh.data(), fresh.size()));
        EXPECT_TRUE(fs::is_symlink("saves/f.bin"));
        EXPECT_EQ(fs::read_symlink("saves/f.bin").string(), link);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.target)));
        EXPECT_EQ(ReadBytes(c.target), fresh);
        EXPECT_EQ(ReadBytes("saves/f.bin"), fresh);
        EXPECT_EQ(NamesIn("kept").size() + NamesIn("saves").size(), c.names);
    }

    // A loop of links is refused and left as it is.
    fs::create_symlink("b.bin", "saves/a.bin");
    fs::create_symlink("a.bin", "saves/b.bin");
    errno = 0;
    EXPECT_FALSE(WriteFileAtomically("saves/a.bin", fresh.data(), fresh.size()));
    EXPECT_EQ(errno, ELOOP);
    EXPECT_EQ(fs::read_symlink("saves/a.bin"), "b.bin");
    EXPECT_EQ(fs::read_symlink("saves/b.bin"), "a.bin");
}

// The replaced file keeps its permission bits, through a link too; a new
// file gets the usual ones.
TEST_F(AtomicWrite, ReplacedFileKeepsItsMode) {
    const std::vector<uint8_t> fresh = {1, 2, 3};
    for (const mode_t mode : {0600, 0640, 0444, 0755}) {
        SCOPED_TRACE(mode);
        WriteBytes("f.bin", {9});
        chmod("f.bin", mode);
        ASSERT_TRUE(WriteFileAtomically("f.bin", fresh.data(), fresh.size()));
        struct stat st;
        ASSERT_EQ(stat("f.bin", &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(ReadBytes("f.bin"), fresh);
        fs::remove("f.bin");
    }

    WriteBytes("real.bin", {9});
    chmod("real.bin", 0600);
    fs::create_symlink("real.bin", "link.bin");
    ASSERT_TRUE(WriteFileAtomically("link.bin", fresh.data(), fresh.size()));
    struct stat st;
    ASSERT_EQ(stat("real.bin", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    const mode_t mask = umask(022);
    ASSERT_TRUE(WriteFileAtomically("new.bin", fresh.data(), fresh.size()));
    umask(mask);
    ASSERT_EQ(stat("new.bin", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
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
