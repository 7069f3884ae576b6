#include "tools/placeholder/labels.h"

#include <cstring>
#include <string>

#include "kit/kit.h"

namespace {

void StartTextOnce() {
    static bool started = false;
    if (started) return;
    KitSelectHeadless();
    StartKit();
    SetClipRect(0, 0, KIT_SCREEN_WIDTH - 1, KIT_SCREEN_HEIGHT - 1);
    started = true;
}

}  // namespace

std::vector<uint8_t> TextMask(const char* text, int text_size, int width, int height) {
    StartTextOnce();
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
        DrawTextAt(0, lines * text_size, all.substr(start, end - start).c_str(), MakeColor(255, 255, 255), 0);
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
    const int dx = (width - (right - left + 1)) / 2 - left;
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
