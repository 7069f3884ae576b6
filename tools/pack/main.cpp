// Asset packer: builds the game's image archives, palette files, sound
// archives and box tables from ordinary files.
//
//   pack images  OUT.bin  BMP...        image archive of the bitmaps, in order
//   pack palette OUT.pal  SOURCE...     one palette row per source: a 1024-byte
//                                       colour table (.pal, 256 x blue, green,
//                                       red, spare; several rows allowed) or an
//                                       8-bit BMP whose colour table is taken
//   pack sounds  OUT.bin  WAV...        sound archive of the waves, in order
//   pack boxes   OUT.dat  TEXT          box table from whitespace-separated
//                                       numbers (52 per frame)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/archive_format.h"
#include "shell/archive_write.h"
#include "shell/file_util.h"

namespace {

// Reads the whole file in 64 KiB chunks into `out`. `out` is cleared only after the open succeeds,
// so a failed open leaves its old contents and returns false.
bool ReadFile(const char* path, ByteBuffer* out) {
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        std::fprintf(stderr, "pack: %s cannot be opened\n", path);
        return false;
    }
    out->clear();
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out->insert(out->end(), buf, buf + n);
    std::fclose(f);
    return true;
}

// Creates any missing parent directories first. An error there is kept in `ec` and not reported,
// so it shows only if the write that follows then fails.
bool WriteOut(const char* path, const ByteBuffer& bytes) {
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent path, so nothing is created.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!WriteFileAtomically(path, bytes.data(), bytes.size())) {
        std::fprintf(stderr, "pack: %s cannot be written\n", path);
        return false;
    }
    return true;
}

// Checks only the length floor and the two-byte signature. The other headers are not examined
// here.
bool IsBitmap(const ByteBuffer& b) { return b.size() >= BITMAP_MIN_SIZE && b[0] == 'B' && b[1] == 'M'; }

// Compares the four bytes at offset 0 and the four at offset 8. The four bytes between them are
// not checked.
bool IsWave(const ByteBuffer& b) {
    return b.size() >= WAVE_MIN_SIZE && std::memcmp(b.data(), "RIFF", 4) == 0 &&
           std::memcmp(b.data() + 8, "WAVE", 4) == 0;
}

// Reads every input file of an archive, each of which must be of its kind.
bool ReadInputs(int argc, char** argv, bool (*is_kind)(const ByteBuffer&), const char* kind,
                std::vector<ByteBuffer>* files) {
    // One buffer per argument, in command-line order. With no arguments the vector is empty and
    // the result is true, so the caller builds an archive of nothing. The first unreadable or
    // wrong-kind file stops everything.
    files->resize(argc);
    for (int i = 0; i < argc; ++i) {
        if (!ReadFile(argv[i], &(*files)[i])) return false;
        if (!is_kind((*files)[i])) {
            std::fprintf(stderr, "pack: %s is not %s file\n", argv[i], kind);
            return false;
        }
    }
    return true;
}

int PackImages(const char* out_path, int argc, char** argv) {
    std::vector<ByteBuffer> bitmaps;
    if (!ReadInputs(argc, argv, IsBitmap, "a BMP", &bitmaps)) return 1;
    ByteBuffer out;
    BuildImageArchive(bitmaps, &out);
    return WriteOut(out_path, out) ? 0 : 1;
}

// Each source adds one or more rows in argument order. Every row passes through BuildPaletteRow
// before it is appended.
int PackPalette(const char* out_path, int argc, char** argv) {
    ByteBuffer out;
    for (int i = 0; i < argc; ++i) {
        ByteBuffer src;
        if (!ReadFile(argv[i], &src)) return 1;
        std::vector<const uint8_t*> tables;
        if (IsBitmap(src)) {
            // Colour table of an 8-bit bitmap: right after its headers.
            uint32_t header = ReadLe32(src.data() + 14);
            if (src[BITMAP_BPP_OFFSET] != 8 || src.size() < 14 + header + PALETTE_ROW_SIZE) {
                std::fprintf(stderr, "pack: %s is not an 8-bit BMP with 256 colours\n", argv[i]);
                return 1;
            }
            tables.push_back(src.data() + 14 + header);
        } else if (!src.empty() && src.size() % PALETTE_ROW_SIZE == 0) {
            for (size_t r = 0; r < src.size(); r += PALETTE_ROW_SIZE) tables.push_back(src.data() + r);
        } else {
            std::fprintf(stderr, "pack: %s is neither an 8-bit BMP nor rows of 1024 bytes\n", argv[i]);
            return 1;
        }
        for (const uint8_t* t : tables) {
            uint8_t row[PALETTE_ROW_SIZE];
            BuildPaletteRow(t, row);
            out.insert(out.end(), row, row + PALETTE_ROW_SIZE);
        }
    }
    // This is checked only after every source is read. Because the test is `>=`, an output of
    // exactly PALETTE_FILE_LIMIT bytes is also refused.
    if (out.size() >= PALETTE_FILE_LIMIT) {
        std::fprintf(stderr, "pack: %zu palette rows are more than the game reads\n", out.size() / PALETTE_ROW_SIZE);
        return 1;
    }
    return WriteOut(out_path, out) ? 0 : 1;
}

int PackSounds(const char* out_path, int argc, char** argv) {
    std::vector<ByteBuffer> waves;
    if (!ReadInputs(argc, argv, IsWave, "a WAV", &waves)) return 1;
    ByteBuffer out;
    BuildSoundArchive(waves, &out);
    return WriteOut(out_path, out) ? 0 : 1;
}

int PackBoxes(const char* out_path, int argc, char** argv) {
    // Exactly one text file is accepted. Any other count returns 2, which main turns into the
    // usage text.
    if (argc != 1) return 2;
    ByteBuffer text;
    if (!ReadFile(argv[0], &text)) return 1;
    // The terminating zero stops both strtol and the loop at the end of the text. A zero byte
    // inside the file ends parsing there.
    text.push_back(0);
    std::vector<int16_t> words;
    const char* p = reinterpret_cast<const char*>(text.data());
    while (*p) {
        char* end;
        // strtol skips leading whitespace itself. When it cannot start a number, one separator
        // character is stepped over. For example, "12, -3" yields 12, then the comma is skipped,
        // then -3.
        long v = std::strtol(p, &end, 10);
        if (end == p) {
            if (std::strchr(" \t\r\n,", *p)) {
                ++p;
                continue;
            }
            std::fprintf(stderr, "pack: %s holds something that is not a number\n", argv[0]);
            return 1;
        }
        // This range test runs before the narrowing cast. A value too large even for long comes
        // back clamped by strtol and fails it too.
        if (v < -32768 || v > 32767) {
            std::fprintf(stderr, "pack: %s holds %ld, out of the 16-bit range\n", argv[0], v);
            return 1;
        }
        words.push_back(static_cast<int16_t>(v));
        p = end;
    }
    // A count that is not whole frames only prints a warning. The table is still built and
    // written.
    if (words.size() % BOX_FRAME_WORDS != 0)
        std::fprintf(stderr, "pack: %s: %zu numbers are not whole frames of %d\n", argv[0], words.size(),
                     BOX_FRAME_WORDS);
    ByteBuffer out;
    BuildBoxTable(words.data(), words.size(), &out);
    return WriteOut(out_path, out) ? 0 : 1;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: pack images OUT.bin BMP...\n"
                 "       pack palette OUT.pal PAL-or-BMP...\n"
                 "       pack sounds OUT.bin WAV...\n"
                 "       pack boxes OUT.dat TEXT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Fewer than three arguments means there is no kind or no output path.
    if (argc < 3) return Usage();
    const std::string kind = argv[1];
    char** inputs = argv + 3;
    const int count = argc - 3;
    int result = 2;
    if (kind == "images") result = PackImages(argv[2], count, inputs);
    else if (kind == "palette" && count > 0) result = PackPalette(argv[2], count, inputs);
    else if (kind == "sounds") result = PackSounds(argv[2], count, inputs);
    else if (kind == "boxes") result = PackBoxes(argv[2], count, inputs);
    // Any 2, including one from PackBoxes, prints usage. Otherwise the result is 0 on success and
    // 1 on failure.
    return result == 2 ? Usage() : result;
}
