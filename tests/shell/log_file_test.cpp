/*
 * Tests for the exit log: BuildLogLine turns an exit code and an optional date into one line in a
 * caller's buffer, and AppendLogLine adds such a line to Quorvane.log in the current folder. Codes
 * 0 to 6 each have a fixed Shift JIS message ending in a newline, and other codes give no text.
 * The file tests check the bytes exactly, that a line cut short by a size limit is removed whole,
 * and what is printed to stderr when the log cannot be written or opened.
 */
#include "shell/log_file.h"

#include <gtest/gtest.h>

#include <string>

#include "shell_fixture.h"
#include "tools/shared/joined.h"

namespace {

// Pairs an exit code with the exact bytes its message must have, including the trailing newline
// when there is one.
struct LogCase {
    int32_t code;
    const char* message;  // Shift JIS bytes
};

// 不正な終了をしました。 ゲームの初期化に失敗しました。 他のアプリケーション処理に問題が生じました。
// 予想外の処理が行われようとしました。 データのロードに失敗しました。 強制終了しました。 正常に終了しました。
const LogCase kLogCases[] = {
    {0, "\x95\x73\x90\xb3\x82\xc8\x8f\x49\x97\xb9\x82\xf0\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x42\n"},
    {1,
     "\x83\x51\x81\x5b\x83\x80\x82\xcc\x8f\x89\x8a\xfa\x89\xbb\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc"
     "\x82\xb5\x82\xbd\x81\x42\n"},
    {2,
     "\x91\xbc\x82\xcc\x83\x41\x83\x76\x83\x8a\x83\x50\x81\x5b\x83\x56\x83\x87\x83\x93\x8f\x88\x97\x9d"
     "\x82\xc9\x96\xe2\x91\xe8\x82\xaa\x90\xb6\x82\xb6\x82\xdc\x82\xb5\x82\xbd\x81\x42\n"},
    {3,
     "\x97\x5c\x91\x7a\x8a\x4f\x82\xcc\x8f\x88\x97\x9d\x82\xaa\x8d\x73\x82\xed\x82\xea\x82\xe6\x82\xa4"
     "\x82\xc6\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x42\n"},
    {4,
     "\x83\x66\x81\x5b\x83\x5e\x82\xcc\x83\x8d\x81\x5b\x83\x68\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc"
     "\x82\xb5\x82\xbd\x81\x42\n"},
    {5, "\x8b\xad\x90\xa7\x8f\x49\x97\xb9\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x42\n"},
    {6, "\x90\xb3\x8f\xed\x82\xc9\x8f\x49\x97\xb9\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x42\n"},
    {7, ""},  // no message and no line end
    {-1, ""},
};

// With a date the line is the zero-padded stamp "2026/03/04 05:06:07", then the two bytes
// \x81\x84, then the message. Without a date it is only the message. So codes 7 and -1 give just
// the stamp and separator when dated, and nothing at all when not.
TEST(LogLine, EveryExitCodeWithAndWithoutDate) {
    const LogDateTime when = {2026, 3, 4, 5, 6, 7};
    for (const LogCase& c : kLogCases) {
        SCOPED_TRACE(c.code);
        char line[256];
        size_t n = BuildLogLine(c.code, &when, line, sizeof line);
        EXPECT_EQ(std::string(line, n), std::string("2026/03/04 05:06:07\x81\x84") + c.message);
        n = BuildLogLine(c.code, nullptr, line, sizeof line);
        EXPECT_EQ(std::string(line, n), std::string(c.message));
    }
}

using LogFile = ShellTest;

TEST_F(LogFile, LinesAreAppendedByteForByte) {
    const LogDateTime when = {2001, 1, 1, 12, 0, 0};
    AppendLogLine(5, &when);
    // With no date, this line's message follows straight after the newline of the first line.
    AppendLogLine(4, nullptr);
    const std::vector<uint8_t> bytes = ReadBytes("Quorvane.log");
    const std::string expected = Joined("2001/01/01 12:00:00\x81\x84", kLogCases[5].message, kLogCases[4].message);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

// A line that does not fit is taken back whole, so the next run's line
// starts on a line of its own; and a log that cannot be opened is said.
TEST_F(LogFile, LineThatDoesNotFitIsTakenBackAndSaid) {
    const LogDateTime when = {2001, 1, 1, 12, 0, 0};
    // Long enough that the limit below does not cut the captured stderr too.
    for (int i = 0; i < 100; ++i) AppendLogLine(6, &when);
    const std::vector<uint8_t> before = ReadBytes("Quorvane.log");
    testing::internal::CaptureStderr();
    {
        // The limit leaves 10 bytes of room, but the dated code-5 line needs 40 (a 19-byte stamp,
        // 2 separator bytes and a 19-byte message). The write therefore fails with EFBIG partway
        // through.
        FileSizeLimit limit(before.size() + 10);
        AppendLogLine(5, &when);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Quorvane.log: this run's line cannot be added (File too large)\n");
    EXPECT_EQ(ReadBytes("Quorvane.log"), before);

    // Without the limit the same append works and starts exactly at the old end of the file, so no
    // partial bytes were left behind.
    AppendLogLine(5, &when);
    const std::vector<uint8_t> after = ReadBytes("Quorvane.log");
    EXPECT_EQ(std::string(after.begin(), after.end()),
              std::string(before.begin(), before.end()) + "2001/01/01 12:00:00\x81\x84" + kLogCases[5].message);

    std::filesystem::remove("Quorvane.log");
    // A folder at the log's name makes the open fail. The errno text is reported and this run
    // writes no line.
    std::filesystem::create_directory("Quorvane.log");
    testing::internal::CaptureStderr();
    AppendLogLine(5, &when);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Quorvane.log: cannot be opened (Is a directory); this run is not logged\n");
}

}  // namespace
