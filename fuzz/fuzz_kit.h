#pragma once
// Fuzz targets run the readers against the headless kit, started once.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "kit/kit.h"
#include "shell/game_state.h"

inline void StartFuzzKit() {
    static bool started = false;
    if (started) return;
    started = true;
    KitSelectHeadless();
    StartKit();
}

// Forget what the last input created and failed.
inline void ResetFuzzKit() {
    DeleteAllImages();
    DeleteAllSounds();
    Game.exit_code = EXIT_RUNNING;
}

// A scratch folder for the files a target reads through the game's own file
// paths, made on first use in the temporary folder (TMPDIR; a memory-backed
// one such as /dev/shm makes the saves' flushes cheap) and removed when the
// run ends.
inline const std::string& FuzzFolder() {
    struct Scratch {
        std::string path;
        ~Scratch() {
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove_all(path, ec);
        }
    };
    static Scratch scratch;
    if (scratch.path.empty()) {
        std::string name = (std::filesystem::temp_directory_path() / "quorvane_fuzz_XXXXXX").string();
        if (!mkdtemp(name.data())) __builtin_trap();
        scratch.path = name;
    }
    return scratch.path;
}

// The scratch folder as the working folder for one input, where the game's
// readers look up their files by relative name; the folder the fuzzer was
// started in comes back after the input, so the fuzzer's own relative paths
// (its corpus, the crash files it writes) still mean what they meant.
struct InFuzzFolder {
    int back;
    bool ok;
    InFuzzFolder() : back(open(".", O_RDONLY | O_DIRECTORY)), ok(back >= 0 && chdir(FuzzFolder().c_str()) == 0) {}
    ~InFuzzFolder() {
        if (back < 0) return;
        if (fchdir(back) != 0) __builtin_trap();
        close(back);
    }
    InFuzzFolder(const InFuzzFolder&) = delete;
    InFuzzFolder& operator=(const InFuzzFolder&) = delete;
};

// The fuzz input as the whole content of a file of the scratch folder;
// returns the file's full path, or "" when it cannot be written.
inline std::string WriteFuzzFile(const char* name, const uint8_t* data, size_t size) {
    const std::string path = FuzzFolder() + "/" + name;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return "";
    const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok ? path : "";
}
