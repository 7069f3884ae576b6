#include "tools/placeholder/labels.h"

#include <cstring>
#include <string>

#include "kit/kit.h"

namespace {

// The headless kit draws the labels; started here unless it runs already
// (a test that makes pictures in its own process may have it running, or may
// have shut it down since the last label).
void StartText() {
    KitSelectHeadless();
    StartKit();
    SetClipRect(0, 0, KIT_SCREEN_WIDTH - 1, KIT_SCREEN_HEIGHT - 1);
}

std::vector<std::string>* text_log = nullptr;

}  // namespace

void RecordTexts(std::vector<std::string>* log) { text_log = log; }

std::vector<uint8_t> TextMask(const char* text, int text_size, int width, int height, TextAlign align, int spacing) {
    if (text_log != nullptr) text_log->push_back(text);
    StartText();
    SetDrawTarget(KIT_BACK_SCREEN);
    ClearDrawTarget();
    SetBlend(KIT_BLEND_NONE, 255);
    SetTint(255, 255, 255);
    SetTextSize(text_size);
    int lines = 0;
    std::string all = text;
    for (size_t start = 0; start <= all.size(); ++lines) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        const std::string line = all.substr(start, end - start);
        const uint32_t white = MakeColor(255, 255, 255);
        if (spacing == 0) {
            DrawTextAt(0, lines * text_size, line.c_str(), white, 0);
        } else {
            // Letter i after i spaces lands at the font's own advance; the
            // spacing is added to that.
            for (size_t i = 0; i < line.size(); ++i) {
                const std::string placed = std::string(i, ' ') + line[i];
                DrawTextAt(static_cast<int>(i) * spacing, lines * text_size, placed.c_str(), white, 0);
            }
        }
        start = end + 1;
    }
    // The ink's bounding box on the back buffer, centred into the mask.
    const uint32_t* screen = KitBackBuffer();
    int left = KIT_SCREEN_WIDTH, right = -1, top = KIT_SCREEN_HEIGHT, bottom = -1;
    for (int y = 0; y < lines * text_size && y < KIT_SCREEN_HEIGHT; ++y) {
        for (int x = 0; x < KIT_SCREEN_WIDTH; ++x) {
            if (screen[y * KIT_SCREEN_WIDTH + x] == 0) continue;
            if (x < left) left = x;
            if (x > right) right = x;
            if (y < top) top = y;
            if (y > bottom) bottom = y;
        }
    }
    std::vector<uint8_t> mask(static_cast<size_t>(width) * height, 0);
    if (right < 0) return mask;
    const int dx = align == TEXT_LEFT ? -left : (width - (right - left + 1)) / 2 - left;
    const int dy = (height - (bottom - top + 1)) / 2 - top;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const int mx = x + dx, my = y + dy;
            if (mx < 0 || mx >= width || my < 0 || my >= height) continue;
            if (screen[y * KIT_SCREEN_WIDTH + x] != 0) mask[static_cast<size_t>(my) * width + mx] = 1;
        }
    }
    ClearDrawTarget();
    return mask;
}

void DrawText(Picture* p, const char* text, int text_size, int x, int y, int w, int h, uint8_t index, TextAlign align) {
    const std::vector<uint8_t> mask = TextMask(text, text_size, w, h, align);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const int px = x + i, py = y + j;
            if (mask[static_cast<size_t>(j) * w + i] && px >= 0 && px < p->w && py >= 0 && py < p->h)
                p->px[static_cast<size_t>(py) * p->w + px] = index;
        }
    }
}

void TextAcross(Picture* p, const char* text, int text_size, uint8_t index) {
    DrawText(p, text, text_size, 0, 0, p->w, p->h, index);
}
