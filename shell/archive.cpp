#include "shell/archive.h"

#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kit/kit.h"
#include "shell/archive_format.h"
#include "shell/file_util.h"
#include "shell/game_state.h"
#include "shell/system.h"

namespace {

// detail, when given, follows the reason on the line.
int32_t FailLoad(const char* path, const char* reason, const char* detail = "") {
    std::fprintf(stderr, "%s: %s%s\n", path, reason, detail);
    Game.exit_code = EXIT_LOAD_FAILED;
    return -1;
}

// Opens an archive or palette file; on failure the load fails with the
// reason (a missing file, no permission, a folder or FIFO in its place).
// A load that an end from outside came before is left out, unsaid: the run
// ends after this pass, and a scene's loads can take a while.
FILE* OpenLoadFile(const char* path) {
    if (NoteEndFromOutside()) return nullptr;
    const char* reason = "";
    FILE* file = OpenGameFileToRead(path, nullptr, &reason);
    if (!file) {
        std::fprintf(stderr, "%s: cannot be opened (%s)\n", path, reason);
        Game.exit_code = EXIT_LOAD_FAILED;
    }
    return file;
}

// Memory for the bytes a load reads and unpacks: a whole archive, and the
// bitmap being unpacked. Kept for the length of a load (a frame pass) and
// taken from the system in huge pages, filled in one go where it allows: a
// load on fresh memory otherwise spends most of its time in page faults.
// Between loads it goes back (ReleaseLoadBuffers), 6 MB in a battle.
enum LoadBufferKind { LOAD_ARCHIVE, LOAD_BITMAP, LOAD_BUFFER_KINDS };

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer each use is an allocation of its own, so a read
// past the bytes is caught.
uint8_t* TakeLoadBuffer(LoadBufferKind, uint64_t size) { return static_cast<uint8_t*>(std::malloc(size ? size : 1)); }
void GiveBackLoadBuffer(LoadBufferKind, uint8_t* bytes) { std::free(bytes); }
#else
struct LoadBuffer {
    uint8_t* bytes;
    uint64_t size;
};
LoadBuffer LoadBuffers[LOAD_BUFFER_KINDS];

uint8_t* TakeLoadBuffer(LoadBufferKind kind, uint64_t size) {
    LoadBuffer* b = &LoadBuffers[kind];
    if (size <= b->size) return b->bytes;
    if (b->bytes) munmap(b->bytes, b->size);
    constexpr uint64_t HUGE_PAGE = 2u << 20;
    const uint64_t rounded = (size + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    void* p = mmap(nullptr, rounded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) {
        *b = LoadBuffer{};
        return nullptr;
    }
    madvise(p, rounded, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    madvise(p, rounded, MADV_POPULATE_WRITE);  // older kernels refuse it; the pages then come at first touch
#endif
    *b = LoadBuffer{static_cast<uint8_t*>(p), rounded};
    return b->bytes;
}
void GiveBackLoadBuffer(LoadBufferKind, uint8_t*) {}
#endif

}  // namespace

void ReleaseLoadBuffers() {
#if !defined(__SANITIZE_ADDRESS__)
    for (LoadBuffer& b : LoadBuffers) {
        if (b.bytes) munmap(b.bytes, b.size);
        b = LoadBuffer{};
    }
#endif
}

namespace {

void ClearHandles(int32_t* handles, int32_t from, int32_t capacity) {
    for (int32_t i = from < 0 ? 0 : from; i < capacity; ++i) handles[i] = -1;
}

// Reads size bytes at offset; false on a seek or short read.
bool ReadAt(FILE* file, uint64_t offset, void* out, uint64_t size) {
    if (offset > static_cast<uint64_t>(0x7FFFFFFF)) return false;
    if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return false;
    return size == 0 || std::fread(out, 1, size, file) == size;
}

// Reads a whole archive whose second header word gives its total size.
// Returns the buffer (to be given back) or null after reporting the failure.
uint8_t* ReadWholeArchive(const char* path, uint32_t mask, uint64_t* size_out) {
    FILE* file = OpenLoadFile(path);
    if (!file) return nullptr;
    long actual = FileSizeOf(file);
    uint8_t header[ARCHIVE_HEADER_SIZE];
    if (actual < static_cast<long>(sizeof header) || !ReadAt(file, 0, header, sizeof header)) {
        std::fclose(file);
        FailLoad(path, "header cannot be read");
        return nullptr;
    }
    uint64_t total = ReadLe32(header + 4) ^ mask;
    if (total < ARCHIVE_HEADER_SIZE || total > static_cast<uint64_t>(actual)) {
        std::fclose(file);
        FailLoad(path, "total size does not match the file");
        return nullptr;
    }
    uint8_t* bytes = TakeLoadBuffer(LOAD_ARCHIVE, total);
    if (!bytes || !ReadAt(file, 0, bytes, total)) {
        if (bytes) GiveBackLoadBuffer(LOAD_ARCHIVE, bytes);
        std::fclose(file);
        FailLoad(path, bytes ? "cannot be read" : "out of memory");
        return nullptr;
    }
    std::fclose(file);
    *size_out = total;
    return bytes;
}

// Opens an archive for a single reader and reads only the directory entry
// of index (entry_size bytes). Returns the open file with the entry count
// and the file's size, or null after reporting the failure.
FILE* OpenArchiveEntry(const char* path, uint32_t mask, int32_t index, uint8_t* entry, uint64_t entry_size,
                       uint32_t* count, uint64_t* file_size) {
    FILE* file = OpenLoadFile(path);
    if (!file) return nullptr;
    const long size = FileSizeOf(file);
    uint8_t head[ARCHIVE_HEADER_SIZE];
    const char* error = nullptr;
    if (size < 0 || !ReadAt(file, 0, head, sizeof head)) {
        error = "header cannot be read";
    } else {
        *count = ReadLe32(head) ^ mask;
        *file_size = static_cast<uint64_t>(size);
        if (index < 0 || static_cast<uint32_t>(index) >= *count ||
            ARCHIVE_HEADER_SIZE + entry_size * *count > *file_size)
            error = "index is not in the archive";
        else if (!ReadAt(file, ARCHIVE_HEADER_SIZE + entry_size * static_cast<uint64_t>(index), entry, entry_size))
            error = "directory cannot be read";
    }
    if (!error) return file;
    std::fclose(file);
    FailLoad(path, error);
    return nullptr;
}

// Reads size bytes of an entry's data at offset and closes the archive.
// check is the entry's own check (null when it passed). Returns the buffer
// (to be freed), or null after reporting the failure.
uint8_t* ReadEntryData(FILE* file, const char* path, const char* check, uint64_t offset, uint64_t size) {
    uint8_t* data = nullptr;
    const char* error = check;
    if (!error) {
        data = static_cast<uint8_t*>(std::malloc(size ? size : 1));
        if (!data) error = "out of memory";
        else if (!ReadAt(file, offset, data, size)) error = "entry data cannot be read";
    }
    std::fclose(file);
    if (!error) return data;
    std::free(data);
    FailLoad(path, error);
    return nullptr;
}

// The entry count of an archive in memory, checked against the bytes (the
// directory must fit) and the caller's handles (every entry needs one). On
// a failure every handle is set to -1 and the load is reported.
bool ReadArchiveCount(const uint8_t* archive, uint64_t archive_size, uint32_t mask, uint64_t entry_size,
                      int32_t* handles, int32_t capacity, const char* name, uint32_t* count) {
    const char* error = nullptr;
    if (archive_size < ARCHIVE_HEADER_SIZE) {
        error = "header cannot be read";
    } else {
        *count = ReadLe32(archive) ^ mask;
        if (ARCHIVE_HEADER_SIZE + entry_size * *count > archive_size) error = "entry count does not fit the archive";
        else if (*count > static_cast<uint32_t>(capacity < 0 ? 0 : capacity))
            error = "more entries than the caller has room for";
    }
    if (!error) return true;
    ClearHandles(handles, 0, capacity);
    FailLoad(name, error);
    return false;
}

// Unpacks an image whose packed bytes are in memory into bitmap (at least
// RoundUp4 of its size, any contents) and hands it to the kit. Returns the
// handle (the kit's -1 too), or -2 after reporting damage.
int32_t MakeImage(const ImageEntry& e, const uint8_t* packed, uint8_t* bitmap, const uint8_t* palette,
                  uint64_t palette_size, int32_t row, const char* name) {
    const uint64_t out_size = RoundUp4(e.unpacked_size);
    std::memset(bitmap, 0, out_size);
    const char* error = UnpackImage(packed, e.packed_size, e.marker, bitmap, out_size);
    if (!error) error = FinishBitmap(bitmap, e.unpacked_size, palette, palette_size, row);
    if (error) return FailLoad(name, error) - 1;
    return CreateImageFromMemory(bitmap, static_cast<int>(e.unpacked_size), nullptr, 0, 1, 0);
}

// The palette row of a single-image reader, read from its file the first
// time an 8-bit image asks for it.
struct PaletteRow {
    const char* path;
    int32_t row;
    int32_t state;  // 0 not read yet, 1 read, -1 failed (and reported)
    uint8_t bytes[PALETTE_ROW_SIZE];
};

const uint8_t* FetchPaletteRow(PaletteRow* p) {
    if (p->state == 0) {
        p->state = -1;
        FILE* pal = OpenLoadFile(p->path);
        if (pal) {
            bool ok = p->row >= 0 &&
                      ReadAt(pal, static_cast<uint64_t>(p->row) * PALETTE_ROW_SIZE, p->bytes, sizeof p->bytes);
            std::fclose(pal);
            if (ok) p->state = 1;
            else FailLoad(p->path, "palette row is not in the palette file");
        }
    }
    return p->state == 1 ? p->bytes : nullptr;
}

// Unpacks the image of a checked entry into bitmap (RoundUp4 of its size,
// any contents) and hands it to the kit. Only an 8-bit image needs its
// palette row, so only then is the palette file read; unpacking comes first
// to learn the depth. Returns the handle or -1; the archive's damage is
// left in *damage for the caller to say, a palette file's is said here.
int32_t MakeSingleImage(const ImageEntry& e, const uint8_t* packed, uint8_t* bitmap, PaletteRow* palette,
                        const char** damage) {
    const uint64_t out_size = RoundUp4(e.unpacked_size);
    std::memset(bitmap, 0, out_size);
    *damage = UnpackImage(packed, e.packed_size, e.marker, bitmap, out_size);
    if (*damage) return -1;
    const uint8_t* row_data = nullptr;
    if (BitmapNeedsPalette(bitmap, e.unpacked_size)) {
        row_data = FetchPaletteRow(palette);
        if (!row_data) return -1;
    }
    // The row was read on its own, so it is row 0 of its bytes.
    *damage = FinishBitmap(bitmap, e.unpacked_size, row_data, row_data ? PALETTE_ROW_SIZE : 0, 0);
    if (*damage) return -1;
    return CreateImageFromMemory(bitmap, static_cast<int>(e.unpacked_size), nullptr, 0, 1, 0);
}

}  // namespace

int32_t LoadArchiveImage(const char* archive_path, const char* palette_path, int32_t index, int32_t palette_row) {
    uint8_t dir[IMAGE_DIR_ENTRY_SIZE];
    uint32_t count = 0;
    uint64_t file_size = 0;
    FILE* file = OpenArchiveEntry(archive_path, MASK_IMAGE_HEADER, index, dir, sizeof dir, &count, &file_size);
    if (!file) return -1;
    const ImageEntry e = DecodeImageEntry(dir, count, static_cast<uint32_t>(index));
    uint8_t* packed = ReadEntryData(file, archive_path, CheckImageEntry(e, file_size), e.offset, e.packed_size);
    if (!packed) return -1;
    uint8_t* bitmap = TakeLoadBuffer(LOAD_BITMAP, RoundUp4(e.unpacked_size));
    PaletteRow palette{palette_path, palette_row, 0, {}};
    const char* damage = bitmap ? nullptr : "out of memory";
    const int32_t handle = bitmap ? MakeSingleImage(e, packed, bitmap, &palette, &damage) : -1;
    if (bitmap) GiveBackLoadBuffer(LOAD_BITMAP, bitmap);
    std::free(packed);
    return damage ? FailLoad(archive_path, damage) : handle;
}

int32_t LoadArchiveImageList(int32_t* handles, const int32_t* indices, int32_t count, const char* archive_path,
                             const char* palette_path, int32_t palette_row) {
    ClearHandles(handles, 0, count);
    FILE* file = OpenLoadFile(archive_path);
    if (!file) return 0;
    const long size = FileSizeOf(file);
    uint8_t* bytes =
        size >= static_cast<long>(ARCHIVE_HEADER_SIZE) ? TakeLoadBuffer(LOAD_ARCHIVE, static_cast<uint64_t>(size)) : nullptr;
    const bool read = bytes && ReadAt(file, 0, bytes, static_cast<uint64_t>(size));
    std::fclose(file);
    if (!read) {
        if (bytes) GiveBackLoadBuffer(LOAD_ARCHIVE, bytes);
        FailLoad(archive_path, "header cannot be read");
        return 0;
    }
    const uint64_t file_size = static_cast<uint64_t>(size);
    const uint32_t entries = ReadLe32(bytes) ^ MASK_IMAGE_HEADER;
    const bool directory_fits = ARCHIVE_HEADER_SIZE + IMAGE_DIR_ENTRY_SIZE * static_cast<uint64_t>(entries) <= file_size;
    PaletteRow palette{palette_path, palette_row, 0, {}};
    // A damaged archive is said once, however many of the images it costs:
    // the first damage found, and how many images could not be read.
    const char* first_damage = nullptr;
    int32_t damaged = 0;
    int32_t made = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t index = indices[i];
        const char* damage = nullptr;
        if (index < 0 || static_cast<uint32_t>(index) >= entries || !directory_fits) {
            damage = "index is not in the archive";
        } else {
            const ImageEntry e = DecodeImageEntry(bytes + ImageDataStart(static_cast<uint32_t>(index)), entries,
                                                  static_cast<uint32_t>(index));
            damage = CheckImageEntry(e, file_size);
            uint8_t* bitmap = damage ? nullptr : TakeLoadBuffer(LOAD_BITMAP, RoundUp4(e.unpacked_size));
            if (bitmap) {
                handles[i] = MakeSingleImage(e, bytes + e.offset, bitmap, &palette, &damage);
                GiveBackLoadBuffer(LOAD_BITMAP, bitmap);
            } else if (!damage) {
                damage = "out of memory";
            }
        }
        if (damage) {
            if (!first_damage) first_damage = damage;
            ++damaged;
        }
        if (handles[i] >= 0) ++made;
    }
    GiveBackLoadBuffer(LOAD_ARCHIVE, bytes);
    if (first_damage) {
        char detail[80];
        std::snprintf(detail, sizeof detail, "; %d of the %d images asked for cannot be read", damaged, count);
        FailLoad(archive_path, first_damage, detail);
    }
    return made;
}

int32_t LoadImagesFromMemory(int32_t* handles, int32_t capacity, const uint8_t* archive, uint64_t archive_size,
                             const uint8_t* palette, uint64_t palette_size, int32_t palette_row, const char* name) {
    uint32_t count = 0;
    if (!ReadArchiveCount(archive, archive_size, MASK_IMAGE_HEADER, IMAGE_DIR_ENTRY_SIZE, handles, capacity, name,
                          &count))
        return -1;
    // One unpacking buffer for every image, as large as the largest.
    uint64_t largest = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const ImageEntry e = DecodeImageEntry(archive + ImageDataStart(i), count, i);
        if (CheckImageEntry(e, archive_size) == nullptr && RoundUp4(e.unpacked_size) > largest)
            largest = RoundUp4(e.unpacked_size);
    }
    uint8_t* bitmap = TakeLoadBuffer(LOAD_BITMAP, largest ? largest : 1);
    if (!bitmap) {
        ClearHandles(handles, 0, capacity);
        return FailLoad(name, "out of memory");
    }
    int32_t result = static_cast<int32_t>(count);
    for (uint32_t i = 0; i < count; ++i) {
        const ImageEntry e = DecodeImageEntry(archive + ImageDataStart(i), count, i);
        const char* error = CheckImageEntry(e, archive_size);
        if (error) {
            ClearHandles(handles, static_cast<int32_t>(i), capacity);
            result = FailLoad(name, error);
            break;
        }
        int32_t handle = MakeImage(e, archive + e.offset, bitmap, palette, palette_size, palette_row, name);
        if (handle < 0) {
            ClearHandles(handles, static_cast<int32_t>(i), capacity);
            // -2: damage already reported; -1: the kit refused the image.
            result = handle == -1 ? FailLoad(name, "the kit cannot make an image of it") : -1;
            break;
        }
        handles[i] = handle;
    }
    GiveBackLoadBuffer(LOAD_BITMAP, bitmap);
    return result;
}

int32_t LoadArchiveImages(int32_t* handles, int32_t capacity, const char* archive_path, const char* palette_path,
                          int32_t palette_row) {
    uint64_t size = 0;
    uint8_t* archive = ReadWholeArchive(archive_path, MASK_IMAGE_HEADER, &size);
    if (!archive) {
        ClearHandles(handles, 0, capacity);
        return -1;
    }
    // The palette is always read, whether or not an image needs it.
    FILE* pal = OpenLoadFile(palette_path);
    if (!pal) {
        GiveBackLoadBuffer(LOAD_ARCHIVE, archive);
        ClearHandles(handles, 0, capacity);
        return -1;
    }
    uint8_t* palette = static_cast<uint8_t*>(std::malloc(PALETTE_FILE_LIMIT));
    size_t palette_size = palette ? std::fread(palette, 1, PALETTE_FILE_LIMIT, pal) : 0;
    // Like the file reads it stands for, the read only counts as reaching the
    // end when it came back short: a file of exactly the limit is too large.
    const bool at_end = palette && palette_size < PALETTE_FILE_LIMIT && !std::ferror(pal);
    std::fclose(pal);
    if (!at_end) {
        std::free(palette);
        GiveBackLoadBuffer(LOAD_ARCHIVE, archive);
        ClearHandles(handles, 0, capacity);
        return FailLoad(palette_path, palette ? "palette file is too large" : "out of memory");
    }
    int32_t result =
        LoadImagesFromMemory(handles, capacity, archive, size, palette, palette_size, palette_row, archive_path);
    std::free(palette);
    GiveBackLoadBuffer(LOAD_ARCHIVE, archive);
    return result;
}

int32_t LoadArchiveSound(const char* archive_path, int32_t index) {
    uint8_t dir[SOUND_DIR_ENTRY_SIZE];
    uint32_t count = 0;
    uint64_t file_size = 0;
    FILE* file = OpenArchiveEntry(archive_path, MASK_SOUND_HEADER, index, dir, sizeof dir, &count, &file_size);
    if (!file) return -1;
    const SoundEntry e = DecodeSoundEntry(dir, count, static_cast<uint32_t>(index));
    // The data is stored as whole words; the kit is given the exact size.
    uint8_t* data = ReadEntryData(file, archive_path, CheckSoundEntry(e, file_size), e.offset, RoundUp4(e.size));
    if (!data) return -1;
    FinishWave(data, e.size);
    int handle = CreateSoundFromMemory(data, static_cast<int>(e.size), -1);
    std::free(data);
    return handle;
}

int32_t LoadSoundsFromMemory(int32_t* handles, int32_t capacity, const uint8_t* archive, uint64_t archive_size,
                             const char* name) {
    uint32_t count = 0;
    if (!ReadArchiveCount(archive, archive_size, MASK_SOUND_HEADER, SOUND_DIR_ENTRY_SIZE, handles, capacity, name,
                          &count))
        return -1;
    for (uint32_t i = 0; i < count; ++i) {
        const SoundEntry e = DecodeSoundEntry(archive + SoundDataStart(i), count, i);
        const char* error = CheckSoundEntry(e, archive_size);
        uint8_t* data = nullptr;
        if (!error) {
            data = static_cast<uint8_t*>(std::malloc(RoundUp4(e.size)));
            if (!data) error = "out of memory";
        }
        if (error) {
            ClearHandles(handles, static_cast<int32_t>(i), capacity);
            return FailLoad(name, error);
        }
        std::memcpy(data, archive + e.offset, RoundUp4(e.size));
        FinishWave(data, e.size);
        int handle = CreateSoundFromMemory(data, static_cast<int>(e.size), -1);
        std::free(data);
        if (handle < 0) {
            ClearHandles(handles, static_cast<int32_t>(i), capacity);
            return FailLoad(name, "the kit cannot make a sound of it");
        }
        handles[i] = handle;
    }
    return static_cast<int32_t>(count);
}

int32_t LoadArchiveSounds(int32_t* handles, int32_t capacity, const char* archive_path) {
    uint64_t size = 0;
    uint8_t* archive = ReadWholeArchive(archive_path, MASK_SOUND_HEADER, &size);
    if (!archive) {
        ClearHandles(handles, 0, capacity);
        return -1;
    }
    int32_t result = LoadSoundsFromMemory(handles, capacity, archive, size, archive_path);
    GiveBackLoadBuffer(LOAD_ARCHIVE, archive);
    return result;
}

void DecodeMaskedWordTable(int16_t* words, int32_t frame_count, const uint8_t* data, uint64_t size) {
    if (frame_count <= 0) return;
    const uint64_t wanted = static_cast<uint64_t>(frame_count) * BOX_FRAME_WORDS;
    const uint64_t have = size / 2;
    // Only whole frames are taken; a frame cut short is left empty.
    const uint64_t whole = (have < wanted ? have : wanted) / BOX_FRAME_WORDS * BOX_FRAME_WORDS;
    for (uint64_t i = 0; i < whole; ++i) {
        uint16_t w = static_cast<uint16_t>(data[2 * i] | data[2 * i + 1] << 8);
        words[i] = static_cast<int16_t>(w ^ MASK_BOX_TABLE);
    }
    for (uint64_t i = whole; i < wanted; ++i) words[i] = 0;
}

int32_t LoadMaskedWordTable(int16_t* words, const char* path, int32_t frame_count) {
    // Missing is no error; something unreadable in the table's place is said.
    FILE* file = OpenGameFile(path, "rb");
    if (!file) return -1;
    const uint64_t wanted = frame_count > 0 ? static_cast<uint64_t>(frame_count) * BOX_FRAME_WORDS * 2 : 0;
    uint8_t* bytes = static_cast<uint8_t*>(std::malloc(wanted ? wanted : 1));
    uint64_t got = bytes ? std::fread(bytes, 1, wanted, file) : 0;
    std::fclose(file);
    if (got < wanted) std::fprintf(stderr, "%s: box table is short; the frames past its end are left empty\n", path);
    DecodeMaskedWordTable(words, frame_count, bytes, got);
    std::free(bytes);
    return 0;
}
