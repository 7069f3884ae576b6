#include "shell/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "shell/file_util.h"
#include "shell/save_files.h"

namespace {

// The messages are kept as their Shift JIS bytes so the log reads the same
// on every system, whatever its locale.
const char* ExitMessage(int32_t exit_code) {
    switch (exit_code) {
    case 0:  // 不正な終了をしました。
        return "\x95\x73\x90\xb3\x82\xc8\x8f\x49\x97\xb9\x82\xf0\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x42\n";
    case 1:  // ゲームの初期化に失敗しました。
        return "\x83\x51\x81\x5b\x83\x80\x82\xcc\x8f\x89\x8a\xfa\x89\xbb\x82\xc9\x8e\xb8\x94\x73\x82\xb5"
               "\x82\xdc\x82\xb5\x82\xbd\x81\x42\n";
    case 2:  // 他のアプリケーション処理に問題が生じました。
        return "\x91\xbc\x82\xcc\x83\x41\x83\x76\x83\x8a\x83\x50\x81\x5b\x83\x56\x83\x87\x83\x93\x8f\x88"
               "\x97\x9d\x82\xc9\x96\xe2\x91\xe8\x82\xaa\x90\xb6\x82\xb6\x82\xdc\x82\xb5\x82\xbd\x81\x42\n";
    case 3:  // 予想外の処理が行われようとしました。
        return "\x97\x5c\x91\x7a\x8a\x4f\x82\xcc\x8f\x88\x97\x9d\x82\xaa\x8d\x73\x82\xed\x82\xea\x82\xe6"
               "\x82\xa4\x82\xc6\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x42\n";
    case 4:  // データのロードに失敗しました。
        return "\x83\x66\x81\x5b\x83\x5e\x82\xcc\x83\x8d\x81\x5b\x83\x68\x82\xc9\x8e\xb8\x94\x73\x82\xb5"
               "\x82\xdc\x82\xb5\x82\xbd\x81\x42\n";
    case 5:  // 強制終了しました。
        return "\x8b\xad\x90\xa7\x8f\x49\x97\xb9\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x42\n";
    case 6:  // 正常に終了しました。
        return "\x90\xb3\x8f\xed\x82\xc9\x8f\x49\x97\xb9\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x42\n";
    default: return "";
    }
}

}  // namespace

size_t BuildLogLine(int32_t exit_code, const LogDateTime* when, char* out, size_t size) {
    if (size == 0) return 0;
    int used = 0;
    if (when) {
        // The date ends in a full-width "＞" (Shift JIS 81 84).
        used = std::snprintf(out, size, "%04d/%02d/%02d %02d:%02d:%02d\x81\x84", when->year, when->month, when->day,
                             when->hour, when->minute, when->second);
        if (used < 0) used = 0;
        if (static_cast<size_t>(used) >= size) used = static_cast<int>(size - 1);
    }
    const char* message = ExitMessage(exit_code);
    size_t n = std::strlen(message);
    if (n > size - 1 - used) n = size - 1 - used;
    std::memcpy(out + used, message, n);
    out[used + n] = '\0';
    return used + n;
}

void AppendLogLine(int32_t exit_code, const LogDateTime* when) {
    char line[256];
    const size_t n = BuildLogLine(exit_code, when, line, sizeof line);
    char path[1024];
    if (!ToHostPath(LOG_FILE_PATH, path, sizeof path)) return;
    // Not waiting: a FIFO without a reader in the log's place fails at once
    // instead of holding up the exit. The bytes go out unchanged (Shift JIS).
    int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        std::fprintf(stderr, "%s: cannot be opened (%s); this run is not logged\n", LOG_FILE_PATH,
                     std::strerror(errno));
        return;
    }
    struct stat st;
    const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!WriteAll(fd, line, n)) {
        const int error = errno;
        // Half a line would have the next run's line glued to it: the file
        // is cut back to where it ended.
        const bool cut = regular && ftruncate(fd, st.st_size) == 0;
        std::fprintf(stderr, "%s: this run's line cannot be added (%s)%s\n", LOG_FILE_PATH, std::strerror(error),
                     cut ? "" : "; a part of it may stay at the end");
    }
    close(fd);
}
