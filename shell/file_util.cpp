#include "shell/file_util.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr size_t HOST_PATH_SIZE = 1024;

// Host paths of the player files found unreadable in this run.
std::vector<std::string> HeldFiles;

const char* NotRegularReason(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder, not a regular file";
    if (S_ISFIFO(mode)) return "a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a regular file";
    if (S_ISSOCK(mode)) return "a socket, not a regular file";
    return "not a regular file";
}

// No file at the path: nothing by that name, or a file where a folder of
// the path should be.
GameFileStatus StatusOfError(int error) {
    return error == ENOENT || error == ENOTDIR ? GAME_FILE_MISSING : GAME_FILE_UNREADABLE;
}

FILE* FailOpen(GameFileStatus status, const char* why, GameFileStatus* status_out, const char** reason_out) {
    if (status_out) *status_out = status;
    if (reason_out) *reason_out = why;
    return nullptr;
}

// The rename is only lasting once the folder that holds the names is on
// the disk too. Best effort: the new file is in place either way.
void SyncFolderOf(const char* host_path) {
    std::string folder = host_path;
    const size_t slash = folder.rfind('/');
    folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : folder.substr(0, slash));
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Counts the temporary files made in this run, so each save's name is new.
unsigned TempCounter = 0;

// The file a path finally names: symbolic links at the path's last part
// are followed (a relative target is taken from the link's folder), so a
// save replaces the link's target and keeps the link. A target that is not
// there yet is where the new file goes. False (errno set) for a loop.
bool FollowLinks(const char* host_path, std::string* out) {
    std::string path = host_path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            *out = path;
            return true;
        }
        char target[HOST_PATH_SIZE];
        const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
        if (n < 0) return false;
        if (static_cast<size_t>(n) >= sizeof target - 1) {
            errno = ENAMETOOLONG;
            return false;
        }
        target[n] = '\0';
        const size_t slash = path.rfind('/');
        if (target[0] == '/' || slash == std::string::npos)
            path = target;
        else
            path = path.substr(0, slash + 1) + target;
    }
    errno = ELOOP;
    return false;
}

// The temporary files of saves cut off in earlier runs ("<name>.<pid>-<n>.tmp"
// beside the file, made by a process that is gone) are removed after a
// save succeeds, so kills during saves do not pile up files. Another
// running game's temporary file, and anything not named like ours, stay.
void RemoveStaleTemporaryFiles(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".";
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - 4, 4, ".tmp") != 0)
            continue;
        const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        const size_t dash = middle.find('-');
        if (dash == 0 || dash == std::string::npos || dash + 1 == middle.size() ||
            middle.find_first_not_of("0123456789-") != std::string::npos || middle.find('-', dash + 1) != std::string::npos ||
            dash > 9)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(middle.substr(0, dash)));
        if (pid <= 0 || pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH) continue;
        const std::string full = folder + "/" + name;
        struct stat st;
        if (lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(full.c_str());
    }
    closedir(dir);
}

bool HostPathOf(const char* game_path, std::string* out) {
    char path[HOST_PATH_SIZE];
    if (!ToHostPath(game_path, path, sizeof path)) return false;
    *out = path;
    return true;
}

void SetHeld(const char* game_path, bool held) {
    std::string path;
    if (!HostPathOf(game_path, &path)) return;
    for (size_t i = 0; i < HeldFiles.size(); ++i) {
        if (HeldFiles[i] != path) continue;
        if (!held) HeldFiles.erase(HeldFiles.begin() + static_cast<long>(i));
        return;
    }
    if (held) HeldFiles.push_back(path);
}

GameFileStatus FailRead(const char* game_path, const char* reason) {
    std::fprintf(stderr, "%s: cannot be read (%s); it is left as it is and not saved over\n", game_path, reason);
    SetHeld(game_path, true);
    return GAME_FILE_UNREADABLE;
}

}  // namespace

bool ToHostPath(const char* game_path, char* out, size_t size) {
    size_t n = std::strlen(game_path);
    if (n + 1 > size) return false;
    for (size_t i = 0; i < n; ++i) out[i] = game_path[i] == '\\' ? '/' : game_path[i];
    out[n] = '\0';
    return true;
}

FILE* OpenGameFileToRead(const char* game_path, GameFileStatus* status, const char** reason) {
    char path[HOST_PATH_SIZE];
    if (!ToHostPath(game_path, path, sizeof path))
        return FailOpen(GAME_FILE_UNREADABLE, "the path is too long", status, reason);
    // Looked at before it is opened, so that no device is ever opened.
    struct stat st;
    if (stat(path, &st) != 0) return FailOpen(StatusOfError(errno), std::strerror(errno), status, reason);
    if (!S_ISREG(st.st_mode)) return FailOpen(GAME_FILE_UNREADABLE, NotRegularReason(st.st_mode), status, reason);
    // Without waiting, in case a FIFO took the file's place since the look.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return FailOpen(StatusOfError(errno), std::strerror(errno), status, reason);
    if (fstat(fd, &st) != 0) {
        const int error = errno;
        close(fd);
        return FailOpen(GAME_FILE_UNREADABLE, std::strerror(error), status, reason);
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        return FailOpen(GAME_FILE_UNREADABLE, NotRegularReason(st.st_mode), status, reason);
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags != -1) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FILE* file = fdopen(fd, "rb");
    if (!file) {
        const int error = errno;
        close(fd);
        return FailOpen(GAME_FILE_UNREADABLE, std::strerror(error), status, reason);
    }
    if (status) *status = GAME_FILE_OK;
    if (reason) *reason = "";
    return file;
}

FILE* OpenGameFile(const char* game_path, const char* mode) {
    if (mode[0] == 'r' && std::strchr(mode, '+') == nullptr) {
        GameFileStatus status;
        const char* reason;
        FILE* file = OpenGameFileToRead(game_path, &status, &reason);
        if (status == GAME_FILE_UNREADABLE) std::fprintf(stderr, "%s: cannot be opened (%s)\n", game_path, reason);
        return file;
    }
    char path[HOST_PATH_SIZE];
    if (!ToHostPath(game_path, path, sizeof path)) return nullptr;
    return std::fopen(path, mode);
}

bool WriteFileAtomically(const char* game_path, const void* data, size_t size) {
    char game_host[HOST_PATH_SIZE];
    if (!ToHostPath(game_path, game_host, sizeof game_host)) {
        errno = ENAMETOOLONG;
        return false;
    }
    // A file kept as a link (to a synced folder, say) stays a link: the
    // new content replaces the file it points to.
    std::string path;
    if (!FollowLinks(game_host, &path)) return false;
    // The replaced file keeps its permissions (a private record stays
    // private); a new file gets the usual 0666 less the umask.
    struct stat old_st;
    const bool keep_mode = stat(path.c_str(), &old_st) == 0 && S_ISREG(old_st.st_mode);

    // A temporary name of this save alone, made exclusively beside the
    // file: whatever an earlier run left behind is never in the way, nor
    // written into.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = path + "." + std::to_string(getpid()) + "-" + std::to_string(TempCounter++) + ".tmp";
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    // The data must be on the disk before the rename makes it the file.
    bool ok = (!keep_mode || fchmod(fd, old_st.st_mode & 07777) == 0) && WriteAll(fd, data, size) && fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(temp.c_str());
        errno = error;
        return false;
    }
    SyncFolderOf(path.c_str());
    RemoveStaleTemporaryFiles(path);
    return true;
}

bool WriteAll(int fd, const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

long FileSizeOf(FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    long size = std::ftell(file);
    if (std::fseek(file, 0, SEEK_SET) != 0) return -1;
    return size;
}

GameFileStatus ReadPlayerFile(const char* game_path, void* out, size_t capacity, uint64_t* length) {
    *length = 0;
    GameFileStatus status;
    const char* reason;
    FILE* file = OpenGameFileToRead(game_path, &status, &reason);
    if (status == GAME_FILE_MISSING) SetHeld(game_path, false);
    if (status == GAME_FILE_UNREADABLE) return FailRead(game_path, reason);
    if (!file) return status;

    struct stat st;
    const uint64_t size = fstat(fileno(file), &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
    const size_t wanted = size < capacity ? static_cast<size_t>(size) : capacity;
    size_t got = 0;
    int error = 0;
    for (int attempt = 0; attempt < PLAYER_FILE_TRIES; ++attempt) {
        if (std::fseek(file, 0, SEEK_SET) != 0) {
            error = errno;
            break;
        }
        got = wanted ? std::fread(out, 1, wanted, file) : 0;
        if (!std::ferror(file)) {
            error = 0;
            break;
        }
        error = errno ? errno : EIO;
        std::clearerr(file);
    }
    std::fclose(file);
    if (error != 0) return FailRead(game_path, std::strerror(error));
    // A file that came back shorter than it looked is as long as it read.
    *length = got < wanted ? got : size;
    SetHeld(game_path, false);
    return GAME_FILE_OK;
}

bool MayWritePlayerFile(const char* game_path) {
    std::string path;
    if (!HostPathOf(game_path, &path)) return false;
    for (const std::string& held : HeldFiles)
        if (held == path) return false;
    return true;
}

bool SavePlayerFile(const char* game_path, const void* data, size_t size) {
    if (!MayWritePlayerFile(game_path)) return false;
    int error = 0;
    for (int attempt = 0; attempt < PLAYER_FILE_TRIES; ++attempt) {
        if (WriteFileAtomically(game_path, data, size)) return true;
        error = errno;
    }
    std::fprintf(stderr, "%s: cannot be saved (%s); the file on disk is left as it was\n", game_path,
                 std::strerror(error));
    return false;
}

void ReleasePlayerFile(const char* game_path) { SetHeld(game_path, false); }

void ForgetHeldPlayerFiles() { HeldFiles.clear(); }
