// The software back buffer and everything that draws into it: images from
// BMP files, point-sampled blits and warped quads, lines, boxes, triangles,
// blend modes and tint. Pure CPU code, the same in both backends.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kit/kit_internal.h"

uint32_t KitBack[KIT_SCREEN_WIDTH * KIT_SCREEN_HEIGHT];
KitDrawState KitDraw = {0, 0, KIT_SCREEN_WIDTH - 1, KIT_SCREEN_HEIGHT - 1, KIT_BLEND_NONE, 255, 255, 255, 255, 16};

namespace {

// Handle h lives at ImageTable()[h - 1]. The table is never destroyed, so
// the kit still works from other objects' destructors at exit.
std::vector<KitImage>& ImageTable() {
    static std::vector<KitImage>* table = new std::vector<KitImage>;
    return *table;
}
int LiveImages = 0;

// What every pixel write needs of the draw state, read once per call.
struct Pipe {
    uint32_t a;           // blend value
    uint32_t tr, tg, tb;  // tint
};

Pipe CurrentPipe() {
    return Pipe{(uint32_t)KitDraw.blend_value, (uint32_t)KitDraw.tint_r, (uint32_t)KitDraw.tint_g,
                (uint32_t)KitDraw.tint_b};
}

bool TintActive() { return KitDraw.tint_r != 255 || KitDraw.tint_g != 255 || KitDraw.tint_b != 255; }

template <bool TINT>
inline uint32_t Shade(uint32_t s, const Pipe& p) {
    if constexpr (!TINT) {
        return s;
    } else {
        uint32_t r = ((s >> 16) & 255) * p.tr / 255;
        uint32_t g = ((s >> 8) & 255) * p.tg / 255;
        uint32_t b = (s & 255) * p.tb / 255;
        return (r << 16) | (g << 8) | b;
    }
}

// One pixel under the blend mode: alpha is (s * a + d * (255 - a)) / 255 per
// channel, add is d + s * a / 255 saturated at 255.
template <int MODE, bool TINT>
inline void Put(uint32_t* d, uint32_t src, const Pipe& p) {
    uint32_t s = Shade<TINT>(src, p);
    if constexpr (MODE == KIT_BLEND_NONE) {
        *d = s;
    } else if constexpr (MODE == KIT_BLEND_ALPHA) {
        uint32_t o = *d;
        uint32_t ia = 255 - p.a;
        uint32_t r = (((s >> 16) & 255) * p.a + ((o >> 16) & 255) * ia) / 255;
        uint32_t g = (((s >> 8) & 255) * p.a + ((o >> 8) & 255) * ia) / 255;
        uint32_t b = ((s & 255) * p.a + (o & 255) * ia) / 255;
        *d = (r << 16) | (g << 8) | b;
    } else {
        uint32_t o = *d;
        uint32_t r = ((o >> 16) & 255) + ((s >> 16) & 255) * p.a / 255;
        uint32_t g = ((o >> 8) & 255) + ((s >> 8) & 255) * p.a / 255;
        uint32_t b = (o & 255) + (s & 255) * p.a / 255;
        if (r > 255) r = 255;
        if (g > 255) g = 255;
        if (b > 255) b = 255;
        *d = (r << 16) | (g << 8) | b;
    }
}

// Runs fn.template operator()<MODE, TINT>() for the current draw state, so
// the inner loops are compiled once per combination.
template <class F>
void Dispatch(F&& fn) {
    bool tint = TintActive();
    switch (KitDraw.blend_mode) {
    case KIT_BLEND_ALPHA:
        if (tint) fn.template operator()<KIT_BLEND_ALPHA, true>();
        else fn.template operator()<KIT_BLEND_ALPHA, false>();
        break;
    case KIT_BLEND_ADD:
        if (tint) fn.template operator()<KIT_BLEND_ADD, true>();
        else fn.template operator()<KIT_BLEND_ADD, false>();
        break;
    default:
        if (tint) fn.template operator()<KIT_BLEND_NONE, true>();
        else fn.template operator()<KIT_BLEND_NONE, false>();
        break;
    }
}

// ---- BMP decoding ----------------------------------------------------------

uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24); }
uint16_t Le16(const uint8_t* p) { return (uint16_t)(p[0] | (p[1] << 8)); }

constexpr int64_t MAX_IMAGE_SIDE = 8192;

bool DecodeBmp(const uint8_t* data, int64_t size, KitImage* out) {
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

    uint32_t palette[256] = {};
    if (bpp == 8) {
        if (colours_used == 0 || colours_used > 256) colours_used = 256;
        int64_t table = 14 + info_size;
        // A short colour table leaves the missing entries black.
        int64_t fit = (pixel_offset - table) / 4;
        if (fit < colours_used) colours_used = fit < 0 ? 0 : fit;
        for (int64_t i = 0; i < colours_used; i++) {
            const uint8_t* c = data + table + 4 * i;
            palette[i] = ((uint32_t)c[2] << 16) | ((uint32_t)c[1] << 8) | c[0];
        }
    }

    uint32_t* pixels = (uint32_t*)std::malloc((size_t)(width * height) * sizeof(uint32_t));
    if (pixels == nullptr) return false;
    for (int64_t row = 0; row < height; row++) {
        int64_t src_row = top_down ? row : height - 1 - row;
        const uint8_t* s = data + pixel_offset + src_row * stride;
        uint32_t* d = pixels + row * width;
        if (bpp == 8) {
            for (int64_t x = 0; x < width; x++) d[x] = palette[s[x]];
        } else {
            for (int64_t x = 0; x < width; x++) {
                d[x] = ((uint32_t)s[3 * x + 2] << 16) | ((uint32_t)s[3 * x + 1] << 8) | s[3 * x];
            }
        }
    }
    out->width = (int32_t)width;
    out->height = (int32_t)height;
    out->pixels = pixels;
    return true;
}

// ---- Triangle rasterising --------------------------------------------------
// Coordinates are doubled so pixel centres (i + 0.5) become the odd integers
// 2i + 1 and every inside test is exact. A pixel whose centre lies on an edge
// belongs to the triangle only when that edge is a top or a left edge, so two
// triangles sharing an edge never both draw (or both miss) a pixel.

inline int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
    int64_t q = a / b;
    if ((a % b != 0) && (a < 0)) q--;
    return q;
}
inline __int128 FloorDiv(__int128 a, __int128 b) {
    __int128 q = a / b;
    if ((a % b != 0) && (a < 0)) q--;
    return q;
}
template <class T>
inline T CeilDiv(T a, T b) {  // b > 0
    return -FloorDiv(-a, b);
}

struct Edge {
    int64_t ax, ay, dx, dy;
    int64_t bias;  // 0 for top/left edges, 1 otherwise
};

Edge MakeEdge(int64_t ax, int64_t ay, int64_t bx, int64_t by) {
    Edge e;
    e.ax = ax;
    e.ay = ay;
    e.dx = bx - ax;
    e.dy = by - ay;
    bool top_left = e.dy < 0 || (e.dy == 0 && e.dx > 0);
    e.bias = top_left ? 0 : 1;
    return e;
}

// Narrows [lo, hi] to the columns i of row centre py (doubled) that lie on
// the inner side of the edge: dx * (py - ay) - dy * (px - ax) >= bias.
template <class T>
void NarrowSpan(const Edge& e, int64_t py, int64_t* lo, int64_t* hi) {
    T k = (T)e.dx * (T)(py - e.ay) + (T)e.dy * (T)e.ax - (T)e.bias;
    if (e.dy == 0) {
        if (k < 0) *hi = *lo - 1;
        return;
    }
    if (e.dy > 0) {
        T q = FloorDiv(k, (T)e.dy);
        T imax = FloorDiv(q - 1, (T)2);
        if (imax < (T)*hi) *hi = (int64_t)imax;
    } else {
        T m = -(T)e.dy;
        T px_min = CeilDiv(-k, m);
        T imin = CeilDiv(px_min - 1, (T)2);
        if (imin > (T)*lo) *lo = (int64_t)imin;
    }
}

// Calls span(y, x_first, x_last) for every row of the triangle inside the clip
// rectangle. Everything outside the clip is cut before iterating, so huge or
// collapsed triangles cost next to nothing.
template <class SPAN>
void RasteriseTriangle(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t x2, int64_t y2, SPAN&& span) {
    x0 *= 2;
    y0 *= 2;
    x1 *= 2;
    y1 *= 2;
    x2 *= 2;
    y2 *= 2;
    __int128 area = (__int128)(x1 - x0) * (y2 - y0) - (__int128)(y1 - y0) * (x2 - x0);
    if (area == 0) return;
    if (area < 0) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    int64_t min_x = std::min(x0, std::min(x1, x2)), max_x = std::max(x0, std::max(x1, x2));
    int64_t min_y = std::min(y0, std::min(y1, y2)), max_y = std::max(y0, std::max(y1, y2));
    int64_t row_first = std::max<int64_t>(CeilDiv<int64_t>(min_y - 1, 2), KitDraw.clip_y1);
    int64_t row_last = std::min<int64_t>(FloorDiv(max_y - 1, (int64_t)2), KitDraw.clip_y2);
    int64_t col_first = std::max<int64_t>(CeilDiv<int64_t>(min_x - 1, 2), KitDraw.clip_x1);
    int64_t col_last = std::min<int64_t>(FloorDiv(max_x - 1, (int64_t)2), KitDraw.clip_x2);
    if (row_first > row_last || col_first > col_last) return;
    Edge edges[3] = {MakeEdge(x0, y0, x1, y1), MakeEdge(x1, y1, x2, y2), MakeEdge(x2, y2, x0, y0)};
    // Products stay within 64 bits while every doubled coordinate is small.
    constexpr int64_t SMALL = (int64_t)1 << 28;
    bool small = min_x > -SMALL && max_x < SMALL && min_y > -SMALL && max_y < SMALL;
    for (int64_t row = row_first; row <= row_last; row++) {
        int64_t lo = col_first, hi = col_last;
        int64_t py = 2 * row + 1;
        for (const Edge& e : edges) {
            if (small) NarrowSpan<int64_t>(e, py, &lo, &hi);
            else NarrowSpan<__int128>(e, py, &lo, &hi);
            if (lo > hi) break;
        }
        if (lo <= hi) span((int)row, (int)lo, (int)hi);
    }
}

// Draws one triangle of a warped image: screen corners P and the image
// coordinates T they carry; texels are sampled at pixel centres and clamped.
void WarpTriangle(const KitImage* img, bool keyed, int64_t px0, int64_t py0, int64_t px1, int64_t py1, int64_t px2,
                  int64_t py2, double u0, double v0, double u1, double v1, double u2, double v2) {
    double ex1 = (double)(px1 - px0), ey1 = (double)(py1 - py0);
    double ex2 = (double)(px2 - px0), ey2 = (double)(py2 - py0);
    double det = ex1 * ey2 - ex2 * ey1;
    if (det == 0) return;
    double dudx = ((u1 - u0) * ey2 - (u2 - u0) * ey1) / det;
    double dudy = ((u2 - u0) * ex1 - (u1 - u0) * ex2) / det;
    double dvdx = ((v1 - v0) * ey2 - (v2 - v0) * ey1) / det;
    double dvdy = ((v2 - v0) * ex1 - (v1 - v0) * ex2) / det;
    const int w = img->width, h = img->height;
    const double wmax = w, hmax = h;
    const uint32_t* tex = img->pixels;
    Pipe p = CurrentPipe();
    Dispatch([&]<int MODE, bool TINT>() {
        RasteriseTriangle(px0, py0, px1, py1, px2, py2, [&](int y, int xl, int xr) {
            double cx = xl + 0.5 - (double)px0, cy = y + 0.5 - (double)py0;
            double u = u0 + dudx * cx + dudy * cy;
            double v = v0 + dvdx * cx + dvdy * cy;
            uint32_t* d = KitBack + y * KIT_SCREEN_WIDTH;
            double ue = u + dudx * (xr - xl), ve = v + dvdx * (xr - xl);
            // When both ends of the span sample inside the image, so does every
            // pixel between: step in 32.32 fixed point without clamping.
            constexpr double MARGIN = 1.0 / 4096;
            if (u >= 0 && ue >= 0 && v >= 0 && ve >= 0 && u < wmax - MARGIN && ue < wmax - MARGIN &&
                v < hmax - MARGIN && ve < hmax - MARGIN) {
                constexpr double ONE = 4294967296.0;
                int64_t fu = (int64_t)(u * ONE), fv = (int64_t)(v * ONE);
                int64_t fdu = (int64_t)std::llround(dudx * ONE), fdv = (int64_t)std::llround(dvdx * ONE);
                for (int x = xl; x <= xr; x++, fu += fdu, fv += fdv) {
                    uint32_t s = tex[(fv >> 32) * w + (fu >> 32)];
                    if (keyed && s == 0) continue;
                    Put<MODE, TINT>(d + x, s, p);
                }
                return;
            }
            for (int x = xl; x <= xr; x++) {
                double uk = u + dudx * (x - xl), vk = v + dvdx * (x - xl);
                int iu = uk < 0 ? 0 : (uk >= wmax ? w - 1 : (int)uk);
                int iv = vk < 0 ? 0 : (vk >= hmax ? h - 1 : (int)vk);
                uint32_t s = tex[iv * w + iu];
                if (keyed && s == 0) continue;
                Put<MODE, TINT>(d + x, s, p);
            }
        });
    });
}

// One solid pixel, clipped.
template <int MODE, bool TINT>
inline void Plot(int64_t x, int64_t y, uint32_t colour, const Pipe& p) {
    if (x < KitDraw.clip_x1 || x > KitDraw.clip_x2 || y < KitDraw.clip_y1 || y > KitDraw.clip_y2) return;
    Put<MODE, TINT>(KitBack + y * KIT_SCREEN_WIDTH + x, colour, p);
}

// Solid rows y1..y2 (inclusive), columns x1..x2 (inclusive), clipped.
void FillSpanRect(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t colour) {
    x1 = std::max<int64_t>(x1, KitDraw.clip_x1);
    y1 = std::max<int64_t>(y1, KitDraw.clip_y1);
    x2 = std::min<int64_t>(x2, KitDraw.clip_x2);
    y2 = std::min<int64_t>(y2, KitDraw.clip_y2);
    if (x1 > x2 || y1 > y2) return;
    Pipe p = CurrentPipe();
    Dispatch([&]<int MODE, bool TINT>() {
        for (int64_t y = y1; y <= y2; y++) {
            uint32_t* d = KitBack + y * KIT_SCREEN_WIDTH;
            for (int64_t x = x1; x <= x2; x++) Put<MODE, TINT>(d + x, colour, p);
        }
    });
}

// A blit at the image's own size, optionally flipped left to right.
int Blit(int x, int y, int image, int transparent, bool mirrored) {
    const KitImage* img = KitFindImage(image);
    if (img == nullptr) return -1;
    int64_t x1 = std::max<int64_t>(x, KitDraw.clip_x1);
    int64_t y1 = std::max<int64_t>(y, KitDraw.clip_y1);
    int64_t x2 = std::min<int64_t>((int64_t)x + img->width - 1, KitDraw.clip_x2);
    int64_t y2 = std::min<int64_t>((int64_t)y + img->height - 1, KitDraw.clip_y2);
    if (x1 > x2 || y1 > y2) return 0;
    bool keyed = transparent != 0;
    if (!keyed && !mirrored && KitDraw.blend_mode == KIT_BLEND_NONE && !TintActive()) {
        for (int64_t row = y1; row <= y2; row++) {
            std::memcpy(KitBack + row * KIT_SCREEN_WIDTH + x1, img->pixels + (row - y) * img->width + (x1 - x),
                        (size_t)(x2 - x1 + 1) * sizeof(uint32_t));
        }
        return 0;
    }
    Pipe p = CurrentPipe();
    Dispatch([&]<int MODE, bool TINT>() {
        for (int64_t row = y1; row <= y2; row++) {
            const uint32_t* s = img->pixels + (row - y) * img->width;
            uint32_t* d = KitBack + row * KIT_SCREEN_WIDTH;
            for (int64_t col = x1; col <= x2; col++) {
                int64_t u = col - x;
                uint32_t c = s[mirrored ? img->width - 1 - u : u];
                if (keyed && c == 0) continue;
                Put<MODE, TINT>(d + col, c, p);
            }
        }
    });
    return 0;
}

}  // namespace

// ---- Shared with the rest of the kit ---------------------------------------

const KitImage* KitFindImage(int handle) {
    std::vector<KitImage>& images = ImageTable();
    if (handle < 1 || (size_t)handle > images.size()) return nullptr;
    const KitImage* img = &images[handle - 1];
    return img->pixels ? img : nullptr;
}

void KitResetDrawState() {
    KitDraw = KitDrawState{0, 0, KIT_SCREEN_WIDTH - 1, KIT_SCREEN_HEIGHT - 1, KIT_BLEND_NONE, 255, 255, 255, 255, 16};
}

void KitFreeAllImages() {
    for (KitImage& img : ImageTable()) {
        std::free(img.pixels);
        img.pixels = nullptr;
    }
    LiveImages = 0;
}

void KitDrawMask(int x, int y, const uint8_t* mask, int w, int h, uint32_t colour) {
    int64_t x1 = std::max<int64_t>(x, KitDraw.clip_x1);
    int64_t y1 = std::max<int64_t>(y, KitDraw.clip_y1);
    int64_t x2 = std::min<int64_t>((int64_t)x + w - 1, KitDraw.clip_x2);
    int64_t y2 = std::min<int64_t>((int64_t)y + h - 1, KitDraw.clip_y2);
    if (x1 > x2 || y1 > y2) return;
    Pipe p = CurrentPipe();
    Dispatch([&]<int MODE, bool TINT>() {
        for (int64_t row = y1; row <= y2; row++) {
            const uint8_t* m = mask + (row - y) * w;
            uint32_t* d = KitBack + row * KIT_SCREEN_WIDTH;
            for (int64_t col = x1; col <= x2; col++) {
                if (m[col - x]) Put<MODE, TINT>(d + col, colour, p);
            }
        }
    });
}

// ---- Kit operations --------------------------------------------------------

int SetDrawTarget(int target) { return target == KIT_BACK_SCREEN ? 0 : -1; }

int ClearDrawTarget() {
    std::memset(KitBack, 0, sizeof(KitBack));
    return 0;
}

int SetClipRect(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    KitDraw.clip_x1 = std::max(x1, 0);
    KitDraw.clip_y1 = std::max(y1, 0);
    KitDraw.clip_x2 = std::min(x2, KIT_SCREEN_WIDTH - 1);
    KitDraw.clip_y2 = std::min(y2, KIT_SCREEN_HEIGHT - 1);
    return 0;
}

int SetImageFilter(int filter) { return filter == 0 ? 0 : -1; }

int CreateImageFromMemory(const void* data, int size, const void* alpha_data, int alpha_size, int texture,
                          int reverse) {
    KitImage img{};
    if (size <= 0 || !DecodeBmp((const uint8_t*)data, size, &img)) return -1;
    ImageTable().push_back(img);
    LiveImages++;
    return (int)ImageTable().size();
}

int GetImageSize(int image, int* width, int* height) {
    const KitImage* img = KitFindImage(image);
    if (img == nullptr) return -1;
    if (width) *width = img->width;
    if (height) *height = img->height;
    return 0;
}

int DrawImage(int x, int y, int image, int transparent) { return Blit(x, y, image, transparent, false); }

int DrawImageMirrored(int x, int y, int image, int transparent) { return Blit(x, y, image, transparent, true); }

int DrawImageWarped(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image, int transparent) {
    const KitImage* img = KitFindImage(image);
    if (img == nullptr) return -1;
    double w = img->width, h = img->height;
    bool keyed = transparent != 0;
    WarpTriangle(img, keyed, x1, y1, x2, y2, x3, y3, 0, 0, w, 0, w, h);
    WarpTriangle(img, keyed, x1, y1, x3, y3, x4, y4, 0, 0, w, h, 0, h);
    return 0;
}

int DeleteAllImages() {
    KitFreeAllImages();
    return 0;
}

int KitLiveImageCount() { return LiveImages; }

uint32_t MakeColor(int r, int g, int b) {
    return ((uint32_t)(r & 255) << 16) | ((uint32_t)(g & 255) << 8) | (uint32_t)(b & 255);
}

int SetBlend(int mode, int value) {
    if (mode != KIT_BLEND_NONE && mode != KIT_BLEND_ALPHA && mode != KIT_BLEND_ADD) return -1;
    KitDraw.blend_mode = mode;
    KitDraw.blend_value = value < 0 ? 0 : (value > 255 ? 255 : value);
    return 0;
}

int SetTint(int r, int g, int b) {
    auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    KitDraw.tint_r = clamp(r);
    KitDraw.tint_g = clamp(g);
    KitDraw.tint_b = clamp(b);
    return 0;
}

// Steps along the longer axis, rounding the other one to the nearest pixel;
// the end point itself is left out so lines can be chained.
int DrawLineSegment(int x1, int y1, int x2, int y2, uint32_t colour, int thickness) {
    int64_t dx = (int64_t)x2 - x1, dy = (int64_t)y2 - y1;
    int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    int64_t steps = std::max(adx, ady);
    if (steps == 0) return 0;
    bool x_major = adx >= ady;
    int64_t major0 = x_major ? x1 : y1, minor0 = x_major ? y1 : x1;
    int64_t dmajor = x_major ? dx : dy, dminor = x_major ? dy : dx;
    int64_t smajor = dmajor < 0 ? -1 : 1, sminor = dminor < 0 ? -1 : 1;
    int64_t aminor = dminor < 0 ? -dminor : dminor;
    // Only the steps whose major coordinate lies inside the clip are walked.
    int64_t lo_c = x_major ? KitDraw.clip_x1 : KitDraw.clip_y1;
    int64_t hi_c = x_major ? KitDraw.clip_x2 : KitDraw.clip_y2;
    int64_t first, last;
    if (smajor > 0) {
        first = lo_c - major0;
        last = hi_c - major0;
    } else {
        first = major0 - hi_c;
        last = major0 - lo_c;
    }
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, steps - 1);
    Pipe p = CurrentPipe();
    Dispatch([&]<int MODE, bool TINT>() {
        // The minor offset of step i is (2 * i * aminor + steps) / (2 * steps),
        // kept as a quotient and remainder that grow by one step at a time.
        int64_t den = 2 * steps;
        __int128 num = (__int128)2 * first * aminor + steps;  // past 64 bits for lines of huge length
        int64_t off = (int64_t)(num / den), rem = (int64_t)(num % den);
        for (int64_t i = first; i <= last; i++) {
            int64_t major = major0 + smajor * i, minor = minor0 + sminor * off;
            rem += 2 * aminor;
            if (rem >= den) {
                rem -= den;
                off++;
            }
            if (x_major) Plot<MODE, TINT>(major, minor, colour, p);
            else Plot<MODE, TINT>(minor, major, colour, p);
        }
    });
    return 0;
}

int DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, int fill) {
    int64_t l = std::min(x1, x2), r = (int64_t)std::max(x1, x2) - 1;
    int64_t t = std::min(y1, y2), b = (int64_t)std::max(y1, y2) - 1;
    if (l > r || t > b) return 0;
    if (fill) {
        FillSpanRect(l, t, r, b, colour);
        return 0;
    }
    // Each border pixel once, so translucent outlines have no darker corners.
    FillSpanRect(l, t, r, t, colour);
    if (b > t) FillSpanRect(l, b, r, b, colour);
    if (b - t >= 2) {
        FillSpanRect(l, t + 1, l, b - 1, colour);
        if (r > l) FillSpanRect(r, t + 1, r, b - 1, colour);
    }
    return 0;
}

int DrawTriangleShape(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t colour, int fill) {
    if (!fill) {
        DrawLineSegment(x1, y1, x2, y2, colour, 1);
        DrawLineSegment(x2, y2, x3, y3, colour, 1);
        DrawLineSegment(x3, y3, x1, y1, colour, 1);
        return 0;
    }
    Pipe p = CurrentPipe();
    Dispatch([&]<int MODE, bool TINT>() {
        RasteriseTriangle(x1, y1, x2, y2, x3, y3, [&](int y, int xl, int xr) {
            uint32_t* d = KitBack + y * KIT_SCREEN_WIDTH;
            for (int x = xl; x <= xr; x++) Put<MODE, TINT>(d + x, colour, p);
        });
    });
    return 0;
}

const uint32_t* KitBackBuffer() { return KitBack; }

uint32_t KitGetPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= KIT_SCREEN_WIDTH || y >= KIT_SCREEN_HEIGHT) return 0;
    return KitBack[y * KIT_SCREEN_WIDTH + x];
}
