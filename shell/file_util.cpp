#include "shell/file_util.h"

#include <unistd.h>

#include <cstring>

bool ToHostPath(const char* game_path, char* out, size_t size) {
    size_t n = std::strlen(game_path);
    if (n + 1 > size) return false;
    for (size_t i = 0; i < n; ++i) out[i] = game_path[i] == '\\' ? '/' : game_path[i];
    out[n] = '\0';
    return true;
}

FILE* OpenGameFile(const char* game_path, const char* mode) {
    char path[1024];
    if (!ToHostPath(game_path, path, sizeof path)) return nullptr;
    return std::fopen(path, mode);
}

bool WriteFileAtomically(const char* game_path, const void* data, size_t size) {
    char path[1024];
    char temp[1040];
    if (!ToHostPath(game_path, path, sizeof path)) return false;
    std::snprintf(temp, sizeof temp, "%s.tmp", path);
    FILE* file = std::fopen(temp, "wb");
    if (!file) return false;
    bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    ok = std::fflush(file) == 0 && ok;
    // The data must be on disk before the rename makes it the file.
    ok = ok && fsync(fileno(file)) == 0;
    ok = std::fclose(file) == 0 && ok;
    if (ok) ok = std::rename(temp, path) == 0;
    if (!ok) std::remove(temp);
    return ok;
}

long FileSizeOf(FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    long size = std::ftell(file);
    if (std::fseek(file, 0, SEEK_SET) != 0) return -1;
    return size;
}
