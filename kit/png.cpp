// PNG files for screenshots: 8-bit RGB, no filtering, the image data kept in
// stored (uncompressed) deflate blocks, so no compression library is needed.
#include <cstdio>
#include <vector>

#include "kit/kit_internal.h"

namespace {

uint32_t CrcTable[256];
bool CrcReady = false;

uint32_t Crc(const uint8_t* data, size_t size, uint32_t crc = 0) {
    if (!CrcReady) {
        for (uint32_t n = 0; n < 256; n++) {
            uint32_t c = n;
            for (int k = 0; k < 8; k++) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            CrcTable[n] = c;
        }
        CrcReady = true;
    }
    crc = ~crc;
    for (size_t i = 0; i < size; i++) crc = CrcTable[(crc ^ data[i]) & 255] ^ (crc >> 8);
    return ~crc;
}

void Be32(std::vector<uint8_t>* out, uint32_t v) {
    out->push_back((uint8_t)(v >> 24));
    out->push_back((uint8_t)(v >> 16));
    out->push_back((uint8_t)(v >> 8));
    out->push_back((uint8_t)v);
}

// The length counts only the body; the CRC covers type and body but not the length, so it starts
// after the length is written.
void Chunk(std::vector<uint8_t>* file, const char* type, const std::vector<uint8_t>& body) {
    Be32(file, (uint32_t)body.size());
    size_t start = file->size();
    file->insert(file->end(), type, type + 4);
    file->insert(file->end(), body.begin(), body.end());
    Be32(file, Crc(file->data() + start, file->size() - start));
}

}  // namespace

int KitWritePng(const char* path, const uint32_t* pixels, int width, int height) {
    // Refuses null arguments and sides outside 1..16384, returning -1 before any file is opened.
    if (path == nullptr || pixels == nullptr || width < 1 || height < 1 || width > 16384 || height > 16384) return -1;
    std::vector<uint8_t> raw;
    // Each row is one filter byte plus three bytes a pixel: a 640x480 picture makes 480 * 1921 =
    // 922080 bytes.
    raw.reserve((size_t)height * (1 + 3 * (size_t)width));
    for (int y = 0; y < height; y++) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < width; x++) {
            uint32_t p = pixels[(size_t)y * width + x];
            raw.push_back((uint8_t)(p >> 16));
            raw.push_back((uint8_t)(p >> 8));
            raw.push_back((uint8_t)p);
        }
    }
    // A zlib header for deflate with a 32K window; 0x7801 is 31 * 991, as the header check
    // requires.
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t pos = 0;
    // Stored blocks hold at most 65535 bytes each: a first byte whose low bit marks the last
    // block, then the length and its ones' complement, low byte first. The 922080 bytes above take
    // 14 full blocks and one of 4590.
    do {
        size_t len = raw.size() - pos;
        if (len > 65535) len = 65535;
        bool last = pos + len == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back((uint8_t)len);
        z.push_back((uint8_t)(len >> 8));
        z.push_back((uint8_t)~len);
        z.push_back((uint8_t)(~len >> 8));
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + len);
        pos += len;
    } while (pos < raw.size());
    // Adler-32 of the uncompressed rows, stored big-endian after the last block to close the zlib
    // stream.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    Be32(&z, (b << 16) | a);

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    Be32(&header, (uint32_t)width);
    Be32(&header, (uint32_t)height);
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit, RGB, deflate, no filter, no interlace
    Chunk(&file, "IHDR", header);
    Chunk(&file, "IDAT", z);
    Chunk(&file, "IEND", {});

    FILE* f = std::fopen(path, "wb");
    if (f == nullptr) return -1;
    bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // The file is closed even after a short write, and a failing close also makes the result -1.
    ok = std::fclose(f) == 0 && ok;
    return ok ? 0 : -1;
}

// Saves the drawing buffer, whatever the window last showed.
int KitSaveScreenshot(const char* path) { return KitWritePng(path, KitBack, KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT); }
