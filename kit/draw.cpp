// The software back buffer and everything that draws into it: point-sampled
// blits and warped quads of images (kept in image.cpp), lines, boxes,
// triangles, blend modes and tint. Pure CPU code, the same in both backends.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kit/draw_span.h"
#include "kit/kit_internal.h"

uint32_t KitBack[KIT_SCREEN_WIDTH * KIT_SCREEN_HEIGHT];
KitDrawState KitDraw = {0, 0, KIT_SCREEN_WIDTH - 1, KIT_SCREEN_HEIGHT - 1, KIT_BLEND_NONE, 255, 255, 255, 255, 16};

namespace {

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

// NarrowSpan carried from one row to the next (py grows by 2, so k by 2 * dx):
// the floor quotient of k by |dy| moves on with its remainder, and a row costs
// a few additions instead of two 64-bit divisions per edge.
struct EdgeWalk {
    int64_t k;       // as in NarrowSpan, for the current row
    int64_t dk;      // 2 * dx
    int64_t m;       // |dy|, 1 for a level edge
    int64_t q, r;    // floor(k / m) and k - q * m, 0 <= r < m
    int64_t sq, sr;  // the same split of dk
    int32_t side;    // 1: limits the last column, -1: the first, 0: level edge
};

EdgeWalk StartEdgeWalk(const Edge& e, int64_t py) {
    EdgeWalk w{};
    w.k = e.dx * (py - e.ay) + e.dy * e.ax - e.bias;
    w.dk = 2 * e.dx;
    w.m = 1;
    if (e.dy == 0) return w;
    w.side = e.dy > 0 ? 1 : -1;
    w.m = e.dy > 0 ? e.dy : -e.dy;
    w.q = FloorDiv(w.k, w.m);
    w.r = w.k - w.q * w.m;
    w.sq = FloorDiv(w.dk, w.m);
    w.sr = w.dk - w.sq * w.m;
    return w;
}

// The same narrowing as NarrowSpan: the halvings of q are floor divisions by
// 2, which an arithmetic shift gives.
inline void NarrowSpanWalk(const EdgeWalk& w, int64_t* lo, int64_t* hi) {
    if (w.side > 0) {
        *hi = std::min(*hi, (w.q - 1) >> 1);
    } else if (w.side < 0) {
        *lo = std::max(*lo, (-w.q) >> 1);
    } else if (w.k < 0) {
        *hi = *lo - 1;
    }
}

// Without a branch: on a slanted edge the carry comes at no steady rhythm,
// and a small triangle's rows would pay a missed guess on most of them.
inline void StepEdgeWalk(EdgeWalk* w) {
    w->k += w->dk;
    w->q += w->sq;
    w->r += w->sr;
    const int64_t carry = -(int64_t)(w->r >= w->m);  // all ones or 0
    w->r -= w->m & carry;
    w->q -= carry;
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
    if (small && KitDrawPathInUse != KIT_DRAW_REFERENCE) {
        int64_t py = 2 * row_first + 1;
        EdgeWalk walks[3] = {StartEdgeWalk(edges[0], py), StartEdgeWalk(edges[1], py), StartEdgeWalk(edges[2], py)};
        for (int64_t row = row_first; row <= row_last; row++) {
            int64_t lo = col_first, hi = col_last;
            for (EdgeWalk& w : walks) {
                NarrowSpanWalk(w, &lo, &hi);
                StepEdgeWalk(&w);
            }
            if (lo <= hi) span((int)row, (int)lo, (int)hi);
        }
        return;
    }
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

// A triangle of a warped image: screen corner P0 carries image point
// (u0, v0), and u and v change by the gradients from one pixel to the next.
struct WarpSetup {
    const uint32_t* tex;      // a 24-bit image's pixels, or null
    const uint8_t* indices;   // an 8-bit image's palette indices, or null
    const uint32_t* palette;  // and their colours
    int w, h;
    double wmax, hmax;
    int64_t px0, py0;
    double u0, v0;
    double dudx, dudy, dvdx, dvdy;
    int64_t fdu, fdv;  // the steps along a row in 32.32 fixed point, for spans that need no clamping
};

constexpr double FIXED_ONE = 4294967296.0;

// False for a collapsed triangle, which draws nothing.
bool MakeWarp(const KitImage* img, int64_t px0, int64_t py0, int64_t px1, int64_t py1, int64_t px2, int64_t py2,
              double u0, double v0, double u1, double v1, double u2, double v2, WarpSetup* s) {
    double ex1 = (double)(px1 - px0), ey1 = (double)(py1 - py0);
    double ex2 = (double)(px2 - px0), ey2 = (double)(py2 - py0);
    double det = ex1 * ey2 - ex2 * ey1;
    if (det == 0) return false;
    s->dudx = ((u1 - u0) * ey2 - (u2 - u0) * ey1) / det;
    s->dudy = ((u2 - u0) * ex1 - (u1 - u0) * ex2) / det;
    s->dvdx = ((v1 - v0) * ey2 - (v2 - v0) * ey1) / det;
    s->dvdy = ((v2 - v0) * ex1 - (v1 - v0) * ex2) / det;
    s->w = img->width;
    s->h = img->height;
    s->wmax = s->w;
    s->hmax = s->h;
    s->tex = img->pixels;
    s->indices = img->indices;
    s->palette = img->palette;
    s->px0 = px0;
    s->py0 = py0;
    s->u0 = u0;
    s->v0 = v0;
    s->fdu = (int64_t)std::llround(s->dudx * FIXED_ONE);
    s->fdv = (int64_t)std::llround(s->dvdx * FIXED_ONE);
    return true;
}

// Where the span xl..xr of row y starts in the image, and whether it can
// step in fixed point: when both ends of the span sample inside the image,
// so does every pixel between.
struct WarpSpan {
    double u, v;
    bool fixed;
};

inline WarpSpan PlanWarpSpan(const WarpSetup& s, int y, int xl, int xr) {
    WarpSpan p;
    double cx = xl + 0.5 - (double)s.px0, cy = y + 0.5 - (double)s.py0;
    p.u = s.u0 + s.dudx * cx + s.dudy * cy;
    p.v = s.v0 + s.dvdx * cx + s.dvdy * cy;
    double ue = p.u + s.dudx * (xr - xl), ve = p.v + s.dvdx * (xr - xl);
    constexpr double MARGIN = 1.0 / 4096;
    const double wlim = s.wmax - MARGIN, hlim = s.hmax - MARGIN;
    p.fixed = p.u >= 0 && ue >= 0 && p.v >= 0 && ve >= 0 && p.u < wlim && ue < wlim && p.v < hlim && ve < hlim;
    return p;
}

// The colour of texel i of the image, either kind.
inline uint32_t WarpTexel(const WarpSetup& s, int64_t i) { return s.tex ? s.tex[i] : s.palette[s.indices[i]]; }

// Texels for n pixels stepping through the image in 32.32 fixed point. Kept
// apart from the rasteriser so the steps stay in registers; a span that keeps
// to one image row (any upright picture) reads that row alone.
[[gnu::noinline]] void SampleSpan(uint32_t* __restrict out, int n, const WarpSetup& s, int64_t fu, int64_t fv) {
    const int w = s.w;
    if (s.fdv == 0) {
        const int64_t row = (fv >> 32) * w;
        if (s.tex) KitSampleRow(out, n, s.tex + row, w, fu, s.fdu);
        else KitSampleIndexRow(out, n, s.indices + row, s.palette, w, fu, s.fdu);
        return;
    }
    if (s.tex) KitSampleTexels(out, n, s.tex, w, fu, fv, s.fdu, s.fdv);
    else KitSampleIndexTexels(out, n, s.indices, s.palette, w, fu, fv, s.fdu, s.fdv);
}

// SampleSpan for spans shorter than a vector, which most narrow stripes and
// small sparks are: the same texels without the calls.
inline void SampleShortSpan(uint32_t* __restrict out, int n, const WarpSetup& s, int64_t fu, int64_t fv) {
    for (int k = 0; k < n; k++, fu += s.fdu, fv += s.fdv) out[k] = WarpTexel(s, (fv >> 32) * s.w + (fu >> 32));
}

// The texels of the span, sampled at pixel centres and clamped.
inline void SampleWarpSpan(const WarpSetup& s, const WarpSpan& p, int xl, int xr, uint32_t* texels) {
    const int n = xr - xl + 1;
    if (p.fixed) {
        int64_t fu = (int64_t)(p.u * FIXED_ONE), fv = (int64_t)(p.v * FIXED_ONE);
        constexpr int SHORT_SPAN = 8;
        if (n < SHORT_SPAN) SampleShortSpan(texels, n, s, fu, fv);
        else SampleSpan(texels, n, s, fu, fv);
        return;
    }
    const int w = s.w, h = s.h;
    for (int k = 0; k < n; k++) {
        double uk = p.u + s.dudx * k, vk = p.v + s.dvdx * k;
        int iu = uk < 0 ? 0 : (uk >= s.wmax ? w - 1 : (int)uk);
        int iv = vk < 0 ? 0 : (vk >= s.hmax ? h - 1 : (int)vk);
        texels[k] = WarpTexel(s, (int64_t)iv * w + iu);
    }
}

// The image row every texel of a span comes from, for a triangle whose v
// does not change along a row (dvdx 0): the row SampleWarpSpan reads.
inline int WarpSpanRow(const WarpSetup& s, const WarpSpan& p) {
    if (p.fixed) return (int)((int64_t)(p.v * FIXED_ONE) >> 32);
    return p.v < 0 ? 0 : (p.v >= s.hmax ? s.h - 1 : (int)p.v);
}

// Draws one triangle of a warped image: screen corners P and the image
// coordinates T they carry. Each span's texels are fetched first and then
// drawn as one image row. The reference: one span at a time.
void WarpTriangleReference(const WarpSetup& s, bool keyed, int64_t px0, int64_t py0, int64_t px1, int64_t py1,
                           int64_t px2, int64_t py2) {
    const KitPipe p = KitCurrentPipe();
    uint32_t texels[KIT_SCREEN_WIDTH];  // a span never outruns the screen
    RasteriseTriangle(px0, py0, px1, py1, px2, py2, [&](int y, int xl, int xr) {
        SampleWarpSpan(s, PlanWarpSpan(s, y, xl, xr), xl, xr, texels);
        KitSpanJob job{};
        job.dst = KitBack + y * KIT_SCREEN_WIDTH + xl;
        job.src = texels;
        job.source = KIT_SPAN_FORWARD;
        job.width = xr - xl + 1;
        job.rows = 1;
        job.keyed = keyed;
        KitRunSpans(job, p);
    });
}

// Rows of texels waiting to be drawn as one span list: a triangle's rows are
// short, and one call for all of them saves the set-up of a call per row.
constexpr int BATCH_TEXELS = 64 * 1024;
struct SpanBatch {
    uint32_t texels[BATCH_TEXELS];
    KitSpanRow rows[KIT_SCREEN_HEIGHT];
    int used;   // texels
    int count;  // rows
    KitPipe pipe;
    bool keyed;
};
SpanBatch Batch;

void StartBatch(bool keyed) {
    Batch.used = 0;
    Batch.count = 0;
    Batch.pipe = KitCurrentPipe();
    Batch.keyed = keyed;
}

void FlushBatch() {
    if (Batch.count > 0) {
        KitSpanJob job{};
        job.source = KIT_SPAN_FORWARD;
        job.rows = Batch.count;
        job.keyed = Batch.keyed;
        job.list = Batch.rows;
        KitRunSpans(job, Batch.pipe);
    }
    Batch.used = 0;
    Batch.count = 0;
}

// Room for n more texels and a row; draws what waits when there is none.
inline uint32_t* BatchRoom(int n) {
    if (Batch.used + n > BATCH_TEXELS || Batch.count == KIT_SCREEN_HEIGHT) FlushBatch();
    return Batch.texels + Batch.used;
}

inline void BatchRow(int y, int xl, int n, const uint32_t* src) {
    Batch.rows[Batch.count++] = KitSpanRow{KitBack + y * KIT_SCREEN_WIDTH + xl, src, n};
}

void WarpTriangle(const WarpSetup& s, bool keyed, int64_t px0, int64_t py0, int64_t px1, int64_t py1, int64_t px2,
                  int64_t py2) {
    if (KitDrawPathInUse == KIT_DRAW_REFERENCE) {
        WarpTriangleReference(s, keyed, px0, py0, px1, py1, px2, py2);
        return;
    }
    StartBatch(keyed);
    RasteriseTriangle(px0, py0, px1, py1, px2, py2, [&](int y, int xl, int xr) {
        const int n = xr - xl + 1;
        uint32_t* texels = BatchRoom(n);
        SampleWarpSpan(s, PlanWarpSpan(s, y, xl, xr), xl, xr, texels);
        Batch.used += n;
        BatchRow(y, xl, n, texels);
    });
    FlushBatch();
}

// Solid rows y1..y2 (inclusive), columns x1..x2 (inclusive), clipped.
void FillSpanRect(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint32_t colour) {
    x1 = std::max<int64_t>(x1, KitDraw.clip_x1);
    y1 = std::max<int64_t>(y1, KitDraw.clip_y1);
    x2 = std::min<int64_t>(x2, KitDraw.clip_x2);
    y2 = std::min<int64_t>(y2, KitDraw.clip_y2);
    if (x1 > x2 || y1 > y2) return;
    KitSpanJob job{};
    job.dst = KitBack + y1 * KIT_SCREEN_WIDTH + x1;
    job.dst_stride = KIT_SCREEN_WIDTH;
    job.source = KIT_SPAN_SOLID;
    job.colour = colour;
    job.width = (int32_t)(x2 - x1 + 1);
    job.rows = (int32_t)(y2 - y1 + 1);
    KitRunSpans(job, KitCurrentPipe());
}

// Whether nothing has been drawn since the whole buffer was cleared to black.
// Every drawing operation clears it, before it draws.
bool BackCleared = false;

// A blit at the image's own size, optionally flipped left to right. Over a
// freshly cleared screen a keyed picture is a plain copy: its black pixels
// would leave black, and under any blend and tint black over black is black.
int Blit(int x, int y, const KitImage* img, int transparent, bool mirrored) {
    const bool over_black = BackCleared && KitDrawPathInUse != KIT_DRAW_REFERENCE;
    BackCleared = false;
    int64_t x1 = std::max<int64_t>(x, KitDraw.clip_x1);
    int64_t y1 = std::max<int64_t>(y, KitDraw.clip_y1);
    int64_t x2 = std::min<int64_t>((int64_t)x + img->width - 1, KitDraw.clip_x2);
    int64_t y2 = std::min<int64_t>((int64_t)y + img->height - 1, KitDraw.clip_y2);
    if (x1 > x2 || y1 > y2) return 0;
    // Column x1 shows image column u, or its mirror image's.
    int64_t u = x1 - x;
    const int64_t first = (y1 - y) * img->width + (mirrored ? img->width - 1 - u : u);
    KitSpanJob job{};
    job.dst = KitBack + y1 * KIT_SCREEN_WIDTH + x1;
    job.dst_stride = KIT_SCREEN_WIDTH;
    if (img->pixels) {
        job.src = img->pixels + first;
    } else {
        job.indices = img->indices + first;
        job.palette = img->palette;
    }
    job.src_stride = img->width;
    job.source = mirrored ? KIT_SPAN_BACKWARD : KIT_SPAN_FORWARD;
    job.width = (int32_t)(x2 - x1 + 1);
    job.rows = (int32_t)(y2 - y1 + 1);
    job.keyed = transparent != 0 && !over_black;
    KitRunSpans(job, KitCurrentPipe());
    return 0;
}

// A warped image whose corners are those of an unscaled blit, plain or
// mirrored left to right: both triangles then sample texel (i, j) at pixel
// (i, j) of the rectangle (the gradients are exactly 1 or -1 and 0), and the
// shared diagonal gives each pixel to one of them, so the blit draws the very
// same pixels.
bool WarpIsBlit(const KitImage* img, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (x1 != x4 || x2 != x3 || y1 != y2 || y3 != y4) return false;
    if ((int64_t)y4 - y1 != img->height) return false;
    int64_t span = (int64_t)x2 - x1;
    return span == img->width || span == -(int64_t)img->width;
}

// Whether the whole image is one colour, and which.
bool ImageOneColour(const KitImage* img, uint32_t* colour) {
    *colour = KitImagePixel(img, 0);
    return img->colours == KIT_IMAGE_ONE_COLOUR;
}

// A picture tinted black draws black wherever it draws at all: everywhere,
// when no pixel is left out by the key. A darkened screen and the cut-in's
// band are such pictures.
bool DrawsOnlyBlack(const KitImage* img, bool keyed) {
    if (KitDraw.tint_r != 0 || KitDraw.tint_g != 0 || KitDraw.tint_b != 0) return false;
    uint32_t colour;
    ImageOneColour(img, &colour);
    return !keyed || img->colours == KIT_IMAGE_MANY_COLOURS_NO_BLACK;
}

// An upright rectangle, as two triangles would draw it: corners 1 and 2 along
// one horizontal edge (either way round), 4 and 3 straight below or above them.
bool WarpIsRectangle(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return x1 == x4 && x2 == x3 && y1 == y2 && y3 == y4 && x1 != x2 && y1 != y3;
}

// A span of one triangle of an upright rectangle, columns xl..xr, planned
// once for all its rows: with dudy 0, u and its end value are the same on
// every row, so only v is worked out row by row, by the very operations of
// PlanWarpSpan (v0 + dvdx * cx, then + dvdy * cy). With dvdx 0, v's end
// value is v itself (or a zero of either sign where v is zero), so the span
// steps in fixed point when u allows and v lies in [0, h - margin).
struct RectSpan {
    const WarpSetup* s;
    double u;        // as PlanWarpSpan finds it on any row
    bool u_inside;   // both ends of the span inside the image across
    double v_start;  // v0 + dvdx * cx
};

void StartRectSpan(RectSpan* r, int y, int xl, int xr) {
    const WarpSetup& s = *r->s;
    const WarpSpan p = PlanWarpSpan(s, y, xl, xr);
    const double ue = p.u + s.dudx * (xr - xl);
    constexpr double MARGIN = 1.0 / 4096;
    const double wlim = s.wmax - MARGIN;
    r->u = p.u;
    r->u_inside = p.u >= 0 && ue >= 0 && p.u < wlim && ue < wlim;
    double cx = xl + 0.5 - (double)s.px0;
    r->v_start = s.v0 + s.dvdx * cx;
}

// A span's v on row y, whether it lies inside the image down, and the image
// row the span reads there: WarpSpanRow's, which is the same both ways for
// an upright rectangle ((int64_t)(v * 2^32) >> 32 is (int)v for v in [0, h)).
struct RectRow {
    double v;
    bool inside;
    int row;
};

inline RectRow RectRowAt(const RectSpan& r, int y) {
    const WarpSetup& s = *r.s;
    double cy = y + 0.5 - (double)s.py0;
    RectRow at;
    at.v = r.v_start + s.dvdy * cy;
    constexpr double MARGIN = 1.0 / 4096;
    at.inside = at.v >= 0 && at.v < s.hmax - MARGIN;
    at.row = at.v < 0 ? 0 : (at.v >= s.hmax ? s.h - 1 : (int)at.v);
    return at;
}

// Two spans whose v is the same on every row (the two triangles of a
// rectangle share corner 1 and their dvdy): v is worked out once a row.
bool SameRows(const RectSpan& a, const RectSpan& b) {
    return a.v_start == b.v_start && a.s->dvdy == b.s->dvdy && a.s->py0 == b.s->py0 && a.s->hmax == b.s->hmax;
}

// A rectangle's rows as its two triangles draw them: which image row and
// which columns each triangle samples on a row, and whether the row's texels
// are those of the row above. WalkRectangleRows calls sink.Texels(y) for a
// row that needs texels of its own, which gives the n = cr - cl + 1 places
// they go, and sink.Same(y) for a row that repeats the row above.
// - the triangles cover the rectangle's pixels once between them: the shared
//   diagonal gives each pixel on it to one of them (the fill rule), and no
//   pixel centre lies on an outer edge; so a row is the left triangle's span
//   up to the diagonal's column and the right one's after it;
// - u changes only along a row and v only down the rows (both triangles'
//   dudy and dvdx are 0), so a span's texels come from one image row, and
//   a row whose diagonal column, image row and fixed-point choice are those
//   of the row above has the same texels.
// Everything here depends on the corners and the clipped part only through
// their distances from corner 1 (the sample points are worked out from
// pixel centres less corner 1, the diagonal by exact integer tests), so a
// rectangle moved whole samples the same texels; RectPlan relies on that.
template <class SINK>
void WalkRectangleRows(const WarpSetup& first, const WarpSetup& second, int x1, int y1, int x2, int y3, int64_t cl,
                       int64_t cr, int64_t rt, int64_t rb, SINK&& sink) {
    // The diagonal as the first triangle's edge, turned as RasteriseTriangle
    // turns it (corners 1, 3, 2 when 1, 2, 3 run the other way).
    const int64_t ax = 2 * (int64_t)x1, ay = 2 * (int64_t)y1, bx = 2 * (int64_t)x2, by = 2 * (int64_t)y3;
    const bool turned = (bx - ax) * (by - ay) < 0;
    EdgeWalk diagonal = StartEdgeWalk(turned ? MakeEdge(ax, ay, bx, by) : MakeEdge(bx, by, ax, ay), 2 * rt + 1);
    // The diagonal ends the first triangle's spans (side 1) or starts them.
    const bool first_left = diagonal.side > 0;
    const WarpSetup& left = first_left ? first : second;
    const WarpSetup& right = first_left ? second : first;
    RectSpan span[2] = {RectSpan{&left}, RectSpan{&right}};
    int64_t last_split = cl - 2;  // none yet
    bool same_rows = false, started = false;
    int last_row[2] = {0, 0};
    bool last_fixed[2] = {false, false};
    for (int64_t y = rt; y <= rb; y++) {
        int64_t lo = cl, hi = cr;
        NarrowSpanWalk(diagonal, &lo, &hi);
        StepEdgeWalk(&diagonal);
        // Columns cl..split are the left triangle's, split + 1..cr the right one's.
        const int64_t split = std::clamp<int64_t>(first_left ? hi : lo - 1, cl - 1, cr);
        const bool has[2] = {split >= cl, split < cr};
        if (split != last_split) {
            if (has[0]) StartRectSpan(&span[0], (int)y, (int)cl, (int)split);
            if (has[1]) StartRectSpan(&span[1], (int)y, (int)split + 1, (int)cr);
            same_rows = has[0] && has[1] && SameRows(span[0], span[1]);
        }
        WarpSpan plan[2] = {};
        int row[2] = {0, 0};
        RectRow at[2] = {};
        if (has[0]) at[0] = RectRowAt(span[0], (int)y);
        if (has[1]) at[1] = same_rows ? at[0] : RectRowAt(span[1], (int)y);
        for (int k = 0; k < 2; k++) {
            plan[k] = WarpSpan{span[k].u, at[k].v, span[k].u_inside && at[k].inside};
            row[k] = at[k].row;
        }
        if (started && split == last_split && row[0] == last_row[0] && row[1] == last_row[1] &&
            plan[0].fixed == last_fixed[0] && plan[1].fixed == last_fixed[1]) {
            sink.Same(y);
            continue;
        }
        started = true;
        uint32_t* texels = sink.Texels(y);
        if (has[0]) SampleWarpSpan(left, plan[0], (int)cl, (int)split, texels);
        if (has[1]) SampleWarpSpan(right, plan[1], (int)split + 1, (int)cr, texels + (split + 1 - cl));
        last_split = split;
        for (int k = 0; k < 2; k++) {
            last_row[k] = row[k];
            last_fixed[k] = plan[k].fixed;
        }
    }
}

// The texels of a rectangle, kept for the next rectangle of the same shape:
// a super move's background draws 80 stripes (or bands) of one picture at
// one size, one beside the other, and they all sample the same texels. A
// plan is known by the picture's handle (never reused, and a picture's
// pixels never change), the drawing path, the corners and the clipped part,
// all as distances from corner 1.
struct RectPlanKey {
    int32_t image, path;
    int64_t dx, dy;                    // corner 2 less corner 1 across, corner 3 less corner 1 down
    int64_t left, right, top, bottom;  // the clipped part, less corner 1
    bool operator==(const RectPlanKey&) const = default;
};

// Plans live in a table by a hash of their key, their texels one after the
// other in one store; a full store starts again empty, which drops every
// plan (a plan belongs to the store's round it was made in).
constexpr int PLAN_STORE_TEXELS = 64 * 1024;  // texel places are 16-bit; a 21-row streak's rows take 13,440
constexpr int PLANS = 64;                     // a background's stripes, beams of every width, sparkles of every size

struct RectPlan {
    RectPlanKey key;
    uint32_t round;  // the store's round of its texels; 0 for none
    int32_t width, rows;
    uint16_t row_texels[KIT_SCREEN_HEIGHT];  // where each row's texels start in the store
};

struct RectPlans {
    RectPlan plans[PLANS];
    uint32_t texels[PLAN_STORE_TEXELS];
    int32_t used;  // texels of the store in use
};
RectPlans Plans;
uint32_t PlanRound = 1;  // counts the store's fresh starts

RectPlan* PlanPlace(const RectPlanKey& key) {
    uint64_t h = (uint64_t)(uint32_t)key.image * 0x9E3779B97F4A7C15ull;
    for (int64_t v : {(int64_t)key.path, key.dx, key.dy, key.left, key.right, key.top, key.bottom}) {
        h = (h ^ (uint64_t)v) * 0x100000001B3ull;
    }
    return &Plans.plans[(h >> 32) % PLANS];
}

// Fills plan from the walk; false when its texels would not fit the store.
bool MakeRectPlan(RectPlan* plan, const RectPlanKey& key, const WarpSetup& first, const WarpSetup& second, int x1,
                  int y1, int x2, int y3, int64_t cl, int64_t cr, int64_t rt, int64_t rb) {
    const int64_t n = cr - cl + 1, rows = rb - rt + 1;
    if (n * rows > PLAN_STORE_TEXELS) return false;  // at most a row of texels a row
    if (Plans.used + n * rows > PLAN_STORE_TEXELS) {
        Plans.used = 0;
        PlanRound++;
    }
    plan->key = key;
    plan->round = PlanRound;
    plan->width = (int32_t)n;
    plan->rows = (int32_t)rows;
    struct Sink {
        RectPlan* plan;
        int64_t top;
        int32_t at;
        uint32_t* Texels(int64_t y) {
            at = Plans.used;
            Plans.used += plan->width;
            plan->row_texels[y - top] = (uint16_t)at;
            return Plans.texels + at;
        }
        void Same(int64_t y) { plan->row_texels[y - top] = (uint16_t)at; }
    } sink{plan, rt, 0};
    WalkRectangleRows(first, second, x1, y1, x2, y3, cl, cr, rt, rb, sink);
    return true;
}

// The rows of a plan as one span list: each row's own place and texels.
void DrawRectPlan(const RectPlan& plan, int64_t cl, int64_t rt, bool keyed) {
    static KitSpanRow rows[KIT_SCREEN_HEIGHT];
    uint32_t* dst = KitBack + rt * KIT_SCREEN_WIDTH + cl;
    for (int r = 0; r < plan.rows; r++, dst += KIT_SCREEN_WIDTH) {
        rows[r] = KitSpanRow{dst, Plans.texels + plan.row_texels[r], plan.width};
    }
    KitSpanJob job{};
    job.source = KIT_SPAN_FORWARD;
    job.rows = plan.rows;
    job.keyed = keyed;
    job.list = rows;
    KitRunSpans(job, KitCurrentPipe());
}

// A warped image on an upright rectangle, the same pixels as its triangles
// first (corners 1-2-3) and second (1-3-4) draw, without their per-row set-up
// (see WalkRectangleRows): rows that share texels sample them once, a shape
// drawn again takes the texels kept from before, and a picture of one colour
// (or tinted black) draws as a solid block. False, for the triangles to
// draw, outside the rasteriser's walking range.
bool WarpRectangle(int image, const KitImage* img, bool keyed, const WarpSetup& first, const WarpSetup& second, int x1,
                   int y1, int x2, int y3) {
    if (first.dudy != 0 || first.dvdx != 0 || second.dudy != 0 || second.dvdx != 0) return false;
    constexpr int64_t SMALL = (int64_t)1 << 27;  // as RasteriseTriangle's, on coordinates not doubled
    for (int64_t c : {(int64_t)x1, (int64_t)y1, (int64_t)x2, (int64_t)y3}) {
        if (c <= -SMALL || c >= SMALL) return false;
    }
    const int64_t cl = std::max<int64_t>(std::min(x1, x2), KitDraw.clip_x1);
    const int64_t cr = std::min<int64_t>(std::max(x1, x2) - 1, KitDraw.clip_x2);
    const int64_t rt = std::max<int64_t>(std::min(y1, y3), KitDraw.clip_y1);
    const int64_t rb = std::min<int64_t>(std::max(y1, y3) - 1, KitDraw.clip_y2);
    if (cl > cr || rt > rb) return true;
    uint32_t colour;
    if (ImageOneColour(img, &colour)) {
        if (!keyed || colour != 0) FillSpanRect(cl, rt, cr, rb, colour);
        return true;
    }
    if (DrawsOnlyBlack(img, keyed)) {
        FillSpanRect(cl, rt, cr, rb, 0);
        return true;
    }
    const int64_t dx = (int64_t)x2 - x1, dy = (int64_t)y3 - y1;
    const RectPlanKey key{image, KitDrawPathInUse, dx, dy, cl - x1, cr - x1, rt - y1, rb - y1};
    RectPlan* plan = PlanPlace(key);
    if (plan->round == PlanRound && plan->key == key) {
        DrawRectPlan(*plan, cl, rt, keyed);
        return true;
    }
    if (MakeRectPlan(plan, key, first, second, x1, y1, x2, y3, cl, cr, rt, rb)) {
        DrawRectPlan(*plan, cl, rt, keyed);
        return true;
    }
    // Too many texels to keep: rows that share texels are drawn as one block
    // as soon as the next row needs texels of its own.
    const KitPipe pipe = KitCurrentPipe();
    uint32_t texels[KIT_SCREEN_WIDTH];
    struct Sink {
        KitSpanJob run;  // rows with the same texels, drawn as one block
        const KitPipe* pipe;
        uint32_t* texels;
        int64_t first_column;
        uint32_t* Texels(int64_t y) {
            if (run.rows > 0) KitRunSpans(run, *pipe);
            run.dst = KitBack + y * KIT_SCREEN_WIDTH + first_column;
            run.rows = 1;
            return texels;
        }
        void Same(int64_t) { run.rows++; }
    } sink{};
    sink.run.src = texels;
    sink.run.src_stride = 0;
    sink.run.dst_stride = KIT_SCREEN_WIDTH;
    sink.run.source = KIT_SPAN_FORWARD;
    sink.run.width = (int32_t)(cr - cl + 1);
    sink.run.keyed = keyed;
    sink.pipe = &pipe;
    sink.texels = texels;
    sink.first_column = cl;
    WalkRectangleRows(first, second, x1, y1, x2, y3, cl, cr, rt, rb, sink);
    if (sink.run.rows > 0) KitRunSpans(sink.run, pipe);
    return true;
}

// One solid pixel, clipped.
template <int MODE, bool TINT>
inline void Plot(int64_t x, int64_t y, uint32_t colour, const KitPipe& p) {
    if (x < KitDraw.clip_x1 || x > KitDraw.clip_x2 || y < KitDraw.clip_y1 || y > KitDraw.clip_y2) return;
    KitPut<MODE, TINT>(KitBack + y * KIT_SCREEN_WIDTH + x, colour, p);
}

}  // namespace

// ---- Shared with the rest of the kit ---------------------------------------

void KitResetDrawState() {
    KitDraw = KitDrawState{0, 0, KIT_SCREEN_WIDTH - 1, KIT_SCREEN_HEIGHT - 1, KIT_BLEND_NONE, 255, 255, 255, 255, 16};
}

void KitDrawMask(int x, int y, const uint8_t* mask, int w, int h, uint32_t colour) {
    BackCleared = false;
    int64_t x1 = std::max<int64_t>(x, KitDraw.clip_x1);
    int64_t y1 = std::max<int64_t>(y, KitDraw.clip_y1);
    int64_t x2 = std::min<int64_t>((int64_t)x + w - 1, KitDraw.clip_x2);
    int64_t y2 = std::min<int64_t>((int64_t)y + h - 1, KitDraw.clip_y2);
    if (x1 > x2 || y1 > y2) return;
    const KitPipe p = KitCurrentPipe();
    KitDispatch(p, [&]<int MODE, bool TINT>() {
        for (int64_t row = y1; row <= y2; row++) {
            const uint8_t* m = mask + (row - y) * w;
            uint32_t* d = KitBack + row * KIT_SCREEN_WIDTH;
            for (int64_t col = x1; col <= x2; col++) {
                if (m[col - x]) KitPut<MODE, TINT>(d + col, colour, p);
            }
        }
    });
}

// ---- Kit operations --------------------------------------------------------

int SetDrawTarget(int target) { return target == KIT_BACK_SCREEN ? 0 : -1; }

int ClearDrawTarget() {
    std::memset(KitBack, 0, sizeof(KitBack));
    BackCleared = true;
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

int DrawImage(int x, int y, int image, int transparent) {
    const KitImage* img = KitFindImage(image);
    return img ? Blit(x, y, img, transparent, false) : -1;
}

int DrawImageMirrored(int x, int y, int image, int transparent) {
    const KitImage* img = KitFindImage(image);
    return img ? Blit(x, y, img, transparent, true) : -1;
}

int DrawImageWarped(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image, int transparent) {
    const KitImage* img = KitFindImage(image);
    if (img == nullptr) return -1;
    // Most pictures of a fight are drawn at their own size, facing either way.
    if (KitDrawPathInUse != KIT_DRAW_REFERENCE && WarpIsBlit(img, x1, y1, x2, y2, x3, y3, x4, y4)) {
        return Blit(std::min(x1, x2), y1, img, transparent, x1 > x2);
    }
    BackCleared = false;
    double w = img->width, h = img->height;
    bool keyed = transparent != 0;
    WarpSetup first, second;
    const bool has_first = MakeWarp(img, x1, y1, x2, y2, x3, y3, 0, 0, w, 0, w, h, &first);
    const bool has_second = MakeWarp(img, x1, y1, x3, y3, x4, y4, 0, 0, w, h, 0, h, &second);
    // Most of a super move's background and many effects are upright rectangles.
    if (KitDrawPathInUse != KIT_DRAW_REFERENCE && has_first && has_second &&
        WarpIsRectangle(x1, y1, x2, y2, x3, y3, x4, y4) &&
        WarpRectangle(image, img, keyed, first, second, x1, y1, x2, y3)) {
        return 0;
    }
    if (has_first) WarpTriangle(first, keyed, x1, y1, x2, y2, x3, y3);
    if (has_second) WarpTriangle(second, keyed, x1, y1, x3, y3, x4, y4);
    return 0;
}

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

namespace {

// A line's minor offset at step i is (2 * i * aminor + steps) / (2 * steps),
// which never falls as i grows; so the steps whose minor offset lies in
// [want_lo, want_hi] are one run, found by solving for i. Narrows
// [first, last] to that run and gives the offset at its first step as a
// quotient and remainder; false when no step is left.
// How a walk along a line goes from one pixel to the next: its buffer index
// moves along the major axis, and along the minor one too whenever the
// remainder of the minor offset (see ClipLineRun) grows past den.
struct LineSteps {
    int64_t den, gain;               // 2 * steps, 2 * aminor
    int64_t major_step, minor_step;  // buffer index steps along the two axes
};

// A branch, not a select: a predicted branch lets the next index be worked
// out before the remainder is.
inline void StepLine(const LineSteps& steps, int64_t* at, int64_t* rem) {
    *at += steps.major_step;
    *rem += steps.gain;
    if (*rem >= steps.den) {
        *rem -= steps.den;
        *at += steps.minor_step;
    }
}

template <class T>
bool ClipLineRun(int64_t steps, int64_t aminor, int64_t want_lo, int64_t want_hi, int64_t* first, int64_t* last,
                 int64_t* off, int64_t* rem) {
    if (aminor == 0) {
        if (want_lo > 0 || want_hi < 0) return false;
    } else {
        const T s2 = 2 * (T)steps, a2 = 2 * (T)aminor;
        *first = (int64_t)std::max<T>(*first, CeilDiv<T>(s2 * want_lo - steps, a2));
        *last = (int64_t)std::min<T>(*last, FloorDiv(s2 * (want_hi + 1) - steps - 1, a2));
    }
    if (*first > *last) return false;
    const T num = 2 * (T)*first * aminor + steps, den = 2 * (T)steps;
    *off = (int64_t)(num / den);
    *rem = (int64_t)(num % den);
    return true;
}

}  // namespace

// Steps along the longer axis, rounding the other one to the nearest pixel;
// the end point itself is left out so lines can be chained.
int DrawLineSegment(int x1, int y1, int x2, int y2, uint32_t colour, int thickness) {
    BackCleared = false;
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
    const KitPipe p = KitCurrentPipe();
    if (KitDrawPathInUse == KIT_DRAW_REFERENCE) {
        KitDispatch(p, [&]<int MODE, bool TINT>() {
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
    int64_t lo_m = x_major ? KitDraw.clip_y1 : KitDraw.clip_x1;
    int64_t hi_m = x_major ? KitDraw.clip_y2 : KitDraw.clip_x2;
    int64_t want_lo = sminor > 0 ? lo_m - minor0 : minor0 - hi_m;
    int64_t want_hi = sminor > 0 ? hi_m - minor0 : minor0 - lo_m;
    int64_t off = 0, rem = steps;  // at step 0
    // Every pixel lies between the two ends, so a line whose ends are both
    // inside the clip needs no solving.
    const bool inside = std::min(x1, x2) >= KitDraw.clip_x1 && std::max(x1, x2) <= KitDraw.clip_x2 &&
                        std::min(y1, y2) >= KitDraw.clip_y1 && std::max(y1, y2) <= KitDraw.clip_y2;
    constexpr int64_t SMALL = (int64_t)1 << 29;  // products then stay within 64 bits
    bool small = steps < SMALL && want_lo > -SMALL && want_lo < SMALL && want_hi > -SMALL && want_hi < SMALL;
    if (!inside && (small ? !ClipLineRun<int64_t>(steps, aminor, want_lo, want_hi, &first, &last, &off, &rem)
                          : !ClipLineRun<__int128>(steps, aminor, want_lo, want_hi, &first, &last, &off, &rem))) {
        return 0;
    }
    const int64_t major = major0 + smajor * first, minor = minor0 + sminor * off;
    const int64_t start = x_major ? minor * KIT_SCREEN_WIDTH + major : major * KIT_SCREEN_WIDTH + minor;
    LineSteps walk;
    walk.den = 2 * steps;
    walk.gain = 2 * aminor;
    walk.major_step = x_major ? smajor : smajor * KIT_SCREEN_WIDTH;
    walk.minor_step = x_major ? sminor * KIT_SCREEN_WIDTH : sminor;
    const int64_t n = last - first + 1;  // at most a screen's width or height
    KitDispatch(p, [&]<int MODE, bool TINT>() {
        // Drawing is mostly waiting for the pixels' cache lines. The pixels of
        // one line are all different, so four stretches of it can be drawn
        // side by side, which asks for four lines' memory at once.
        constexpr int64_t SHORTEST_STRETCH = 8;
        const int64_t stretch = n / 4;
        int64_t at[4] = {start}, rems[4] = {rem};
        int64_t done = 0;
        if (stretch >= SHORTEST_STRETCH) {
            const int64_t jump = stretch * walk.gain;  // the remainder's growth over a stretch
            const int64_t jump_minor = jump / walk.den, jump_rem = jump % walk.den;
            for (int k = 1; k < 4; k++) {
                at[k] = at[k - 1] + stretch * walk.major_step + jump_minor * walk.minor_step;
                rems[k] = rems[k - 1] + jump_rem;
                if (rems[k] >= walk.den) {
                    rems[k] -= walk.den;
                    at[k] += walk.minor_step;
                }
            }
            for (int64_t i = 0; i < stretch; i++) {
                for (int k = 0; k < 4; k++) {
                    KitPut<MODE, TINT>(KitBack + at[k], colour, p);
                    StepLine(walk, &at[k], &rems[k]);
                }
            }
            at[0] = at[3];
            rems[0] = rems[3];
            done = 4 * stretch;
        }
        for (int64_t i = done; i < n; i++) {
            KitPut<MODE, TINT>(KitBack + at[0], colour, p);
            StepLine(walk, &at[0], &rems[0]);
        }
    });
    return 0;
}

int DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, int fill) {
    BackCleared = false;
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
    BackCleared = false;
    if (!fill) {
        DrawLineSegment(x1, y1, x2, y2, colour, 1);
        DrawLineSegment(x2, y2, x3, y3, colour, 1);
        DrawLineSegment(x3, y3, x1, y1, colour, 1);
        return 0;
    }
    const KitPipe p = KitCurrentPipe();
    RasteriseTriangle(x1, y1, x2, y2, x3, y3, [&](int y, int xl, int xr) {
        KitSpanJob job{};
        job.dst = KitBack + y * KIT_SCREEN_WIDTH + xl;
        job.source = KIT_SPAN_SOLID;
        job.colour = colour;
        job.width = xr - xl + 1;
        job.rows = 1;
        KitRunSpans(job, p);
    });
    return 0;
}

const uint32_t* KitBackBuffer() { return KitBack; }

uint32_t KitGetPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= KIT_SCREEN_WIDTH || y >= KIT_SCREEN_HEIGHT) return 0;
    return KitBack[y * KIT_SCREEN_WIDTH + x];
}
