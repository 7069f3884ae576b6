// Images from BMP files and the memory they live in.
//
// A battle loads about a thousand pictures and draws a few dozen of them in
// any one stretch of play. An 8-bit picture is kept as its palette indices
// and colours (a quarter of its 32-bit size) and drawn straight from them,
// so a load stays short, a battle's memory small, and a picture's first draw
// costs what any other does. Images are only ever deleted all at once, so
// what they keep from their files comes from one arena that is emptied, not
// given back, when they are: the next scene's pictures go into memory
// already touched.
#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "kit/kit_internal.h"

namespace {

// The table holds the images made since they were last all deleted: handle
// h lives at ImageTable()[h - FirstImage]. Deleting them all empties it,
// keeping its room, and moves FirstImage on to the next handle, so the table
// is one scene's length however many scenes a run goes through, handles
// still count up (never reused), and one from before is simply not in it.
// Never destroyed, so the kit still works from other objects' destructors
// at exit.
std::vector<KitImage>& ImageTable() {
    static std::vector<KitImage>* table = new std::vector<KitImage>;
    return *table;
}
int FirstImage = 1;

// ---- The arena ---------------------------------------------------------------
// Blocks of address space taken from the system once and kept for the run;
// a block is asked for in huge pages where the system gives them, so filling
// it costs a handful of page faults instead of one per 4 KB.

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer every piece is an allocation of its own, so a read
// past a picture's end is caught as it was before the arena.
std::vector<void*>& ArenaPieces() {
    static std::vector<void*>* pieces = new std::vector<void*>;
    return *pieces;
}
void* ArenaAlloc(size_t bytes) {
    void* p = std::malloc(bytes ? bytes : 1);
    if (p) ArenaPieces().push_back(p);
    return p;
}
void ArenaEmpty() {
    for (void* p : ArenaPieces()) std::free(p);
    ArenaPieces().clear();
}
#else
constexpr size_t ARENA_BLOCK = 8u << 20;
constexpr size_t HUGE_PAGE = 2u << 20;
constexpr size_t ARENA_ALIGN = 64;  // a cache line, for the drawing loops

struct ArenaBlock {
    uint8_t* base;
    size_t size;
};
std::vector<ArenaBlock>& ArenaBlocks() {
    static std::vector<ArenaBlock>* blocks = new std::vector<ArenaBlock>;
    return *blocks;
}
size_t ArenaBlockInUse = 0;  // index into ArenaBlocks
size_t ArenaUsed = 0;        // bytes of that block handed out

uint8_t* MapBlock(size_t size) {
    // Mapped a huge page larger and trimmed, so the block starts on one.
    void* raw = mmap(nullptr, size + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    uintptr_t start = ((uintptr_t)raw + HUGE_PAGE - 1) & ~(uintptr_t)(HUGE_PAGE - 1);
    size_t head = start - (uintptr_t)raw;
    if (head) munmap(raw, head);
    munmap((uint8_t*)start + size, HUGE_PAGE - head);
    madvise((void*)start, size, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    madvise((void*)start, size, MADV_POPULATE_WRITE);  // all at once; older kernels refuse, and it comes at first touch
#endif
    return (uint8_t*)start;
}

void* ArenaAlloc(size_t bytes) {
    bytes = (bytes + ARENA_ALIGN - 1) & ~(ARENA_ALIGN - 1);
    std::vector<ArenaBlock>& blocks = ArenaBlocks();
    while (ArenaBlockInUse < blocks.size()) {
        ArenaBlock& b = blocks[ArenaBlockInUse];
        if (b.size - ArenaUsed >= bytes) {
            void* at = b.base + ArenaUsed;
            ArenaUsed += bytes;
            return at;
        }
        ArenaBlockInUse++;
        ArenaUsed = 0;
    }
    size_t size = bytes > ARENA_BLOCK ? (bytes + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1) : ARENA_BLOCK;
    uint8_t* base = MapBlock(size);
    if (base == nullptr) return nullptr;
    blocks.push_back(ArenaBlock{base, size});
    ArenaBlockInUse = blocks.size() - 1;
    ArenaUsed = bytes;
    return base;
}

void ArenaEmpty() {
    ArenaBlockInUse = 0;
    ArenaUsed = 0;
}
#endif

// ---- BMP decoding ----------------------------------------------------------

uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24); }
uint16_t Le16(const uint8_t* p) { return (uint16_t)(p[0] | (p[1] << 8)); }

constexpr int64_t MAX_IMAGE_SIDE = 8192;

// The colours of the last 8-bit image made: the pictures of an archive share
// one palette row, so they share one copy of it.
const uint32_t* LastPalette = nullptr;

// Where the run of bytes equal to p[0] ends in p[0..n): eight at a time.
size_t RunEnd(const uint8_t* p, size_t n) {
    const uint8_t v = p[0];
    const uint64_t pattern = 0x0101010101010101ull * v;
    size_t i = 0;
    for (uint64_t w; i + 8 <= n; i += 8) {
        std::memcpy(&w, p + i, sizeof w);
        if (w != pattern) break;
    }
    while (i < n && p[i] == v) i++;
    return i;
}

// Whether a picture is one colour and whether any pixel of it is black, for
// drawing to know without looking at its pixels. Most pictures tell at once:
// the scans stop at the first pixel of a second colour and the first black one.
int8_t Colours(const KitImage* img) {
    const size_t count = (size_t)img->width * (size_t)img->height;
    const uint32_t first = KitImagePixel(img, 0);
    bool one = true, black = false;
    if (img->indices) {
        const uint8_t* s = img->indices;
        // A colour is looked up only where the index changes.
        for (size_t i = RunEnd(s, count); one && i < count; i += RunEnd(s + i, count - i)) {
            one = img->palette[s[i]] == first;
        }
        int blacks = 0, black_index = 0;
        bool is_black[256];
        for (int k = 0; k < 256; k++) {
            is_black[k] = img->palette[k] == 0;
            if (is_black[k]) blacks++, black_index = k;
        }
        if (blacks == 1) {
            black = std::memchr(s, black_index, count) != nullptr;
        } else if (blacks > 1) {
            for (size_t i = 0; i < count && !black; i++) black = is_black[s[i]];
        }
    } else {
        for (size_t i = 1; i < count && one; i++) one = img->pixels[i] == first;
        for (size_t i = 0; i < count && !black; i++) black = img->pixels[i] == 0;
    }
    return one ? KIT_IMAGE_ONE_COLOUR : (black ? KIT_IMAGE_MANY_COLOURS : KIT_IMAGE_MANY_COLOURS_NO_BLACK);
}

// Checks a BMP file and keeps what drawing it needs: an 8-bit one's rows of
// indices and its colours, a 24-bit one's pixels.
bool ReadBmp(const uint8_t* data, int64_t size, KitImage* out) {
    if (data == nullptr || size < 54) return false;
    if (data[0] != 'B' || data[1] != 'M') return false;
    int64_t pixel_offset = Le32(data + 10);
    int64_t info_size = Le32(data + 14);
    if (info_size < 40 || 14 + info_size > size) return false;
    int64_t width = (int32_t)Le32(data + 18);
    int64_t height = (int32_t)Le32(data + 22);
    int bpp = Le16(data + 28);
    uint32_t compression = Le32(data + 30);
    int64_t colours_used = Le32(data + 46);
    if (compression != 0) return false;
    if (bpp != 8 && bpp != 24) return false;
    bool top_down = height < 0;
    if (top_down) height = -height;
    if (width < 1 || height < 1 || width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE) return false;
    int64_t stride = ((width * bpp + 31) / 32) * 4;
    if (pixel_offset < 14 + info_size || pixel_offset > size) return false;
    if (stride * height > size - pixel_offset) return false;

    const size_t count = (size_t)(width * height);
    if (bpp == 8) {
        uint32_t palette[256] = {};
        if (colours_used == 0 || colours_used > 256) colours_used = 256;
        int64_t table = 14 + info_size;
        // A short colour table leaves the missing entries black.
        int64_t fit = (pixel_offset - table) / 4;
        if (fit < colours_used) colours_used = fit < 0 ? 0 : fit;
        for (int64_t i = 0; i < colours_used; i++) {
            const uint8_t* c = data + table + 4 * i;
            palette[i] = ((uint32_t)c[2] << 16) | ((uint32_t)c[1] << 8) | c[0];
        }
        if (LastPalette == nullptr || std::memcmp(LastPalette, palette, sizeof palette) != 0) {
            uint32_t* kept = (uint32_t*)ArenaAlloc(sizeof palette);
            if (kept == nullptr) return false;
            std::memcpy(kept, palette, sizeof palette);
            LastPalette = kept;
        }
        uint8_t* indices = (uint8_t*)ArenaAlloc(count);
        if (indices == nullptr) return false;
        for (int64_t row = 0; row < height; row++) {
            int64_t src_row = top_down ? row : height - 1 - row;
            std::memcpy(indices + row * width, data + pixel_offset + src_row * stride, (size_t)width);
        }
        out->indices = indices;
        out->palette = LastPalette;
        out->pixels = nullptr;
    } else {
        uint32_t* pixels = (uint32_t*)ArenaAlloc(count * sizeof(uint32_t));
        if (pixels == nullptr) return false;
        for (int64_t row = 0; row < height; row++) {
            int64_t src_row = top_down ? row : height - 1 - row;
            const uint8_t* s = data + pixel_offset + src_row * stride;
            uint32_t* d = pixels + row * width;
            for (int64_t x = 0; x < width; x++) {
                d[x] = ((uint32_t)s[3 * x + 2] << 16) | ((uint32_t)s[3 * x + 1] << 8) | s[3 * x];
            }
        }
        out->indices = nullptr;
        out->palette = nullptr;
        out->pixels = pixels;
    }
    out->width = (int32_t)width;
    out->height = (int32_t)height;
    out->colours = Colours(out);
    return true;
}

// The live image of a handle; null for -1, stale or unknown handles.
KitImage* FindLiveImage(int handle) {
    std::vector<KitImage>& images = ImageTable();
    const int32_t at = KitTableIndex(handle, FirstImage, images.size());
    return at < 0 ? nullptr : &images[(size_t)at];
}

}  // namespace

// ---- Shared with the rest of the kit ---------------------------------------

const KitImage* KitFindImage(int handle) { return FindLiveImage(handle); }

void KitFreeAllImages() {
    std::vector<KitImage>& images = ImageTable();
    FirstImage += (int)images.size();
    images.clear();  // what they kept is in the arena
    LastPalette = nullptr;
    ArenaEmpty();
}

// ---- Kit operations --------------------------------------------------------

int CreateImageFromMemory(const void* data, int size, const void* alpha_data, int alpha_size, int texture,
                          int reverse) {
    std::vector<KitImage>& images = ImageTable();
    const int64_t handle = FirstImage + (int64_t)images.size();
    if (handle == INT32_MAX) return -1;  // every handle of the run given out
    KitImage img{};
    if (size <= 0 || !ReadBmp((const uint8_t*)data, size, &img)) return -1;
    images.push_back(img);
    return (int)handle;
}

int GetImageSize(int image, int* width, int* height) {
    const KitImage* img = FindLiveImage(image);
    if (img == nullptr) return -1;
    if (width) *width = img->width;
    if (height) *height = img->height;
    return 0;
}

int DeleteAllImages() {
    KitFreeAllImages();
    return 0;
}

int KitLiveImageCount() { return (int)ImageTable().size(); }

int KitDecodedImageCount() {
    int decoded = 0;
    for (const KitImage& img : ImageTable()) decoded += img.indices && img.pixels;
    return decoded;
}

int KitImageTableRoom() { return (int)ImageTable().capacity(); }
