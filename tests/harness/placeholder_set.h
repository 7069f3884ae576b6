#pragma once
// The generated placeholder data, made once for all the test programs of a
// run: the first test that asks runs the placeholder generator into
// "placeholder-set" beside the programs, under a lock so that tests running
// side by side wait for it instead of making their own; later ones find it
// made by the same generator and only copy it. The set is read only: a test
// gets its own copy to play in, change or damage.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace placeholder_set_detail {

// Which generator made a set: its size and time of change, so a rebuilt
// generator makes the set again.
inline std::string GeneratorStamp(const std::filesystem::path& generator) {
    struct stat st;
    if (stat(generator.c_str(), &st) != 0) return "";
    std::ostringstream out;
    out << st.st_size << " " << st.st_mtim.tv_sec << "." << st.st_mtim.tv_nsec << "\n";
    return out.str();
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Makes the set when it is missing or was made by another generator; the
// caller holds the lock. A set is complete once its stamp is written, and it
// only takes its name when complete.
inline bool MakeSetIfStale(const std::filesystem::path& bin, const std::filesystem::path& set) {
    namespace fs = std::filesystem;
    const fs::path generator = bin / "placeholder";
    const std::string stamp = GeneratorStamp(generator);
    if (stamp.empty()) {
        std::fprintf(stderr, "%s is not built\n", generator.c_str());
        return false;
    }
    if (ReadText(set / "made-by") == stamp) return true;
    std::error_code ec;
    const fs::path making = bin / "placeholder-set.making";
    fs::remove_all(making, ec);
    const std::string command = generator.string() + " " + making.string() + " > /dev/null";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "%s failed\n", command.c_str());
        return false;
    }
    std::ofstream(making / "made-by") << stamp;
    fs::remove_all(set, ec);
    fs::rename(making, set, ec);
    return !ec;
}

}  // namespace placeholder_set_detail

// The shared set beside the test programs in bin (made if it has to be), or
// an empty path when it cannot be made (the reason is on stderr).
inline std::filesystem::path PlaceholderSet(const std::filesystem::path& bin) {
    const std::filesystem::path set = bin / "placeholder-set";
    const int lock = open((bin / "placeholder-set.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0 || flock(lock, LOCK_EX) != 0) {
        if (lock >= 0) close(lock);
        std::fprintf(stderr, "the placeholder set's lock cannot be taken\n");
        return {};
    }
    const bool made = placeholder_set_detail::MakeSetIfStale(bin, set);
    close(lock);  // lets the next one in
    return made ? set : std::filesystem::path();
}

// A copy of the shared set in folder, for a game run or a test to read and
// write as its own; false when there is no set to copy.
inline bool CopyPlaceholderSet(const std::filesystem::path& bin, const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path set = PlaceholderSet(bin);
    if (set.empty()) return false;
    std::error_code ec;
    fs::create_directories(folder, ec);
    fs::copy(set, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
        std::fprintf(stderr, "the placeholder set cannot be copied to %s: %s\n", folder.c_str(), ec.message().c_str());
        return false;
    }
    fs::remove(folder / "made-by", ec);
    return true;
}
