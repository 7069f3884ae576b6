// The presenter's scaler: the picture onto a window rectangle by nearest
// neighbour, on every drawing path, at window sizes that scale up by whole
// and by uneven steps (and one that scales down), into a surface with a
// wider pitch; only the window rows of the picture rows asked for, and,
// given the picture the window shows, only where the new one differs.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kit/kit.h"
#include "kit/kit_internal.h"

namespace {

constexpr uint32_t CANARY = 0xDEADBEEFu;
constexpr int MARGIN = 3;  // pixels of surface on each side of the rectangle

using Pixels = std::vector<uint32_t>;

struct Surface {
    int w, h;  // the rectangle; the surface has MARGIN more on each side
    Pixels pixels;
    int Width() const { return w + 2 * MARGIN; }
    uint32_t* At(int wx, int wy) { return &pixels[(size_t)(wy + MARGIN) * Width() + wx + MARGIN]; }
};

Surface Canaries(int w, int h) { return Surface{w, h, Pixels((size_t)(w + 2 * MARGIN) * (h + 2 * MARGIN), CANARY)}; }

// A picture in which no two pixels are alike.
Pixels Picture(uint32_t seed) {
    Pixels p(KIT_SCREEN_WIDTH * KIT_SCREEN_HEIGHT);
    for (size_t i = 0; i < p.size(); i++) p[i] = (uint32_t)((i + seed) * 2654435761u) & 0xFFFFFF;
    return p;
}

// Picture rows first..last onto s, given what it shows when shown is not null.
void Scale(const Pixels& picture, Pixels* shown, Surface* s, int first, int last) {
    KitScalePicture(picture.data(), shown ? shown->data() : nullptr, (uint8_t*)s->pixels.data(),
                    s->Width() * (int)sizeof(uint32_t), MARGIN, MARGIN, s->w, s->h, first, last);
}

// How many pixels of the surface are not the nearest picture pixel in the
// window rows of picture rows first..last, and canaries everywhere else.
// (Plain pointers: the sanitized build checks millions of pixels here.)
int Wrong(const Surface& s, const Pixels& picture, int first, int last) {
    std::vector<int> columns(s.w);
    for (int wx = 0; wx < s.w; wx++) columns[wx] = wx * KIT_SCREEN_WIDTH / s.w;
    const int* column = columns.data();
    const uint32_t* p = picture.data();
    int wrong = 0;
    for (int wy = -MARGIN; wy < s.h + MARGIN; wy++) {
        const uint32_t* got = s.pixels.data() + (size_t)(wy + MARGIN) * s.Width();
        const int row = wy * KIT_SCREEN_HEIGHT / s.h;
        const bool made = wy >= 0 && wy < s.h && row >= first && row <= last;
        const uint32_t* from = p + (size_t)(made ? row : 0) * KIT_SCREEN_WIDTH;
        for (int i = 0; i < MARGIN; i++) wrong += (got[i] != CANARY) + (got[MARGIN + s.w + i] != CANARY);
        for (int wx = 0; wx < s.w; wx++) wrong += got[MARGIN + wx] != (made ? from[column[wx]] : CANARY);
    }
    return wrong;
}

class PresentScale : public ::testing::Test {
protected:
    void TearDown() override { KitSetDrawPath(path_); }
    const int path_ = KitGetDrawPath();
};

TEST_F(PresentScale, EveryWindowPixelShowsItsNearestPicturePixelOnEveryPath) {
    const Pixels picture = Picture(0);
    struct Size {
        int w, h;
    };
    // clang-format off
    const Size sizes[] = {
        {1024, 768},   // by 1.6, the common desktop under the test's X server
        {800, 600},    // by 1.25
        {641, 481},    // one column and one row more than the picture
        {1290, 968},   // just over 2: a few columns and rows shown three times
        {640, 480},    // as it is
        {500, 375},    // smaller than the picture
    };
    // clang-format on
    for (int path : {KIT_DRAW_PORTABLE, KIT_DRAW_AVX2}) {
        if (KitSetDrawPath(path) != 0) continue;  // a processor without AVX2
        for (const Size& z : sizes) {
            Surface s = Canaries(z.w, z.h);
            Scale(picture, nullptr, &s, 0, KIT_SCREEN_HEIGHT - 1);
            EXPECT_EQ(Wrong(s, picture, 0, KIT_SCREEN_HEIGHT - 1), 0) << "path " << path << ", " << z.w << "x" << z.h;
        }
    }
}

// A frame in which only some rows changed makes only their window rows.
TEST_F(PresentScale, OnlyTheRowsAskedForAreMade) {
    const Pixels picture = Picture(0);
    struct Band {
        int first, last;
    };
    const Band bands[] = {{0, 0}, {1, 1}, {200, 260}, {479, 479}};
    for (int path : {KIT_DRAW_PORTABLE, KIT_DRAW_AVX2}) {
        if (KitSetDrawPath(path) != 0) continue;
        for (const Band& b : bands) {
            Surface s = Canaries(800, 600);
            Scale(picture, nullptr, &s, b.first, b.last);
            EXPECT_EQ(Wrong(s, picture, b.first, b.last), 0) << "path " << path << ", rows " << b.first << ".." << b.last;
        }
    }
}

// Given the picture the window shows, only what differs from it is made:
// pixels changed here and there end up scaled as a whole new picture would
// be, the rest is left as it is (canaries stay canaries), and what the
// window shows becomes the new picture.
TEST_F(PresentScale, OnlyWhatChangedIsMadeAgain) {
    const Pixels old_picture = Picture(0);
    Pixels picture = old_picture;
    struct Change {
        int x, y;
    };
    // Corners, both sides of a chunk's edge, and two rows shown on one
    // window row each and on two at 1024x768.
    const Change changes[] = {{0, 0}, {639, 0}, {7, 100}, {8, 100}, {320, 101}, {0, 479}, {639, 479}, {333, 240}};
    for (const Change& c : changes) picture[(size_t)c.y * KIT_SCREEN_WIDTH + c.x] ^= 0x808080;
    for (int path : {KIT_DRAW_PORTABLE, KIT_DRAW_AVX2}) {
        if (KitSetDrawPath(path) != 0) continue;
        for (int w : {1024, 500}) {
            const int h = w * 3 / 4;
            // The window showing the old picture, and a new one made over it.
            Surface s = Canaries(w, h);
            Pixels shown = old_picture;
            Scale(old_picture, nullptr, &s, 0, KIT_SCREEN_HEIGHT - 1);
            Scale(picture, &shown, &s, 0, KIT_SCREEN_HEIGHT - 1);
            EXPECT_EQ(Wrong(s, picture, 0, KIT_SCREEN_HEIGHT - 1), 0) << "path " << path << ", width " << w;
            EXPECT_TRUE(shown == picture) << "path " << path << ", width " << w;
            // Over canaries: every window pixel of a changed picture pixel is
            // made, every one it makes is right, and rows without a change
            // are left alone.
            Surface fresh = Canaries(w, h);
            shown = old_picture;
            Scale(picture, &shown, &fresh, 0, KIT_SCREEN_HEIGHT - 1);
            int wrong = 0, missed = 0, stray = 0;
            for (int wy = 0; wy < h; wy++) {
                const int row = wy * KIT_SCREEN_HEIGHT / h;
                bool row_changed = false;
                for (const Change& c : changes) row_changed = row_changed || c.y == row;
                const uint32_t* now = picture.data() + (size_t)row * KIT_SCREEN_WIDTH;
                const uint32_t* was = old_picture.data() + (size_t)row * KIT_SCREEN_WIDTH;
                const uint32_t* got = fresh.At(0, wy);
                for (int wx = 0; wx < w; wx++) {
                    const int column = wx * KIT_SCREEN_WIDTH / w;
                    if (got[wx] == CANARY) {
                        missed += now[column] != was[column];
                    } else {
                        wrong += got[wx] != now[column];
                        stray += !row_changed;
                    }
                }
            }
            EXPECT_EQ(wrong, 0) << "path " << path << ", width " << w;
            EXPECT_EQ(missed, 0) << "path " << path << ", width " << w;
            EXPECT_EQ(stray, 0) << "path " << path << ", width " << w;
        }
    }
}

}  // namespace
