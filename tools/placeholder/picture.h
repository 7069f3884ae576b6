#pragma once
// An 8-bit placeholder picture painted by colour index, with labels set in
// the kit's own font; the writers of the placeholder data share it.
#include <cstdint>
#include <vector>

#include "shell/archive_write.h"
#include "tools/placeholder/labels.h"

// An 8-bit picture being painted, by colour index.
struct Picture {
    int w, h;
    std::vector<uint8_t> px;
    Picture(int width, int height, uint8_t fill) : w(width), h(height), px(static_cast<size_t>(width) * height, fill) {}
    void Set(int x, int y, uint8_t c) {
        if (x >= 0 && x < w && y >= 0 && y < h) px[static_cast<size_t>(y) * w + x] = c;
    }
    void Fill(int x1, int y1, int x2, int y2, uint8_t c) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) Set(x, y, c);
    }
    void Outline(int thickness, uint8_t c) {
        Fill(0, 0, w - 1, thickness - 1, c);
        Fill(0, h - thickness, w - 1, h - 1, c);
        Fill(0, 0, thickness - 1, h - 1, c);
        Fill(w - thickness, 0, w - 1, h - 1, c);
    }
    // Text centred in the box, in one ink.
    void Text(const char* text, int size, int x, int y, int bw, int bh, uint8_t ink) {
        const std::vector<uint8_t> mask = TextMask(text, size, bw, bh);
        for (int j = 0; j < bh; ++j)
            for (int i = 0; i < bw; ++i)
                if (mask[static_cast<size_t>(j) * bw + i]) Set(x + i, y + j, ink);
    }
    void Text(const char* text, int size, uint8_t ink) { Text(text, size, 0, 0, w, h, ink); }
    // A see-through cover: every other pixel.
    void Checker(uint8_t c) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x + y) % 2 == 0) Set(x, y, c);
    }
    ByteBuffer Bitmap(const uint8_t colours[1024]) const {
        ByteBuffer out;
        BuildBitmap8(w, h, px.data(), colours, &out);
        return out;
    }
};
