#pragma once
// Rows of pixels written under the blend mode and tint: the one place where
// image and box pixels are blended. The plain per-pixel loops are the
// reference; the vector code (SSE2, which every x86-64 has, and AVX2 where the
// processor has it) computes the same pixels several at a time.
#include <cstdint>

#include "kit/kit_internal.h"

// What every pixel write needs of the draw state, read once per call.
struct KitPipe {
    int32_t mode;         // KIT_BLEND_*
    uint32_t a;           // blend value, 0..255
    uint32_t tr, tg, tb;  // tint, 0..255 each
    bool tint;            // any tint channel below 255
};

inline KitPipe KitCurrentPipe() {
    KitPipe p;
    p.mode = KitDraw.blend_mode;
    p.a = (uint32_t)KitDraw.blend_value;
    p.tr = (uint32_t)KitDraw.tint_r;
    p.tg = (uint32_t)KitDraw.tint_g;
    p.tb = (uint32_t)KitDraw.tint_b;
    p.tint = KitDraw.tint_r != 255 || KitDraw.tint_g != 255 || KitDraw.tint_b != 255;
    return p;
}

template <bool TINT>
inline uint32_t KitShade(uint32_t s, const KitPipe& p) {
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
inline void KitPut(uint32_t* d, uint32_t src, const KitPipe& p) {
    uint32_t s = KitShade<TINT>(src, p);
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

// Runs fn.template operator()<MODE, TINT>() for the pipe, so the inner loops
// are compiled once per combination.
template <class F>
void KitDispatch(const KitPipe& p, F&& fn) {
    switch (p.mode) {
    case KIT_BLEND_ALPHA:
        if (p.tint) fn.template operator()<KIT_BLEND_ALPHA, true>();
        else fn.template operator()<KIT_BLEND_ALPHA, false>();
        break;
    case KIT_BLEND_ADD:
        if (p.tint) fn.template operator()<KIT_BLEND_ADD, true>();
        else fn.template operator()<KIT_BLEND_ADD, false>();
        break;
    default:
        if (p.tint) fn.template operator()<KIT_BLEND_NONE, true>();
        else fn.template operator()<KIT_BLEND_NONE, false>();
        break;
    }
}

// Where the pixels of a span come from.
constexpr int32_t KIT_SPAN_FORWARD = 1;    // src[0], src[1], ...
constexpr int32_t KIT_SPAN_BACKWARD = -1;  // src[0], src[-1], ...: a mirrored image row
constexpr int32_t KIT_SPAN_SOLID = 0;      // the one colour

// One row of a span list: its own first pixel, source and width.
struct KitSpanRow {
    uint32_t* dst;
    const uint32_t* src;  // not read for a solid span
    int32_t width;        // at least 1
};

// A block of rows of equal width, drawn top to bottom; or, with a list, the
// rows of the list (dst, src and width from each entry, strides unused), so
// that the many short rows of a triangle take one call. A block's source may
// be palette indices (an 8-bit image's), each pixel the palette's colour.
struct KitSpanJob {
    uint32_t* dst;            // first pixel of the first row
    const uint32_t* src;      // source of that pixel (not read for a solid span or with indices)
    const uint8_t* indices;   // in place of src: the index of that pixel; null for none (never with a list)
    const uint32_t* palette;  // the colours of the indices
    int32_t dst_stride;       // pixels from one row to the next
    int32_t src_stride;       // source pixels (or indices) from one row to the next
    int32_t source;           // KIT_SPAN_*
    uint32_t colour;          // for KIT_SPAN_SOLID
    int32_t width;            // pixels in each row, at least 1 (unused with a list)
    int32_t rows;             // at least 1
    bool keyed;               // leave the pixels whose source is 0 (black after the palette) alone
    const KitSpanRow* list;   // rows entries in place of the block, or null
};

// Row r of a job: where it draws, from where, and how many pixels.
inline uint32_t* KitJobDst(const KitSpanJob& job, int r) {
    return job.list ? job.list[r].dst : job.dst + (intptr_t)r * job.dst_stride;
}
inline const uint32_t* KitJobSrc(const KitSpanJob& job, int r) {
    return job.list ? job.list[r].src : job.src + (intptr_t)r * job.src_stride;
}
inline const uint8_t* KitJobIndices(const KitSpanJob& job, int r) { return job.indices + (intptr_t)r * job.src_stride; }
inline int32_t KitJobWidth(const KitSpanJob& job, int r) { return job.list ? job.list[r].width : job.width; }

// Draws the block on the path in use (KitDrawPathInUse).
void KitRunSpans(const KitSpanJob& job, const KitPipe& p);

// out[k] = row[(u + k * du) >> 32] for k < n: the texels of a span that keeps
// to one image row of width texels, u and du in 32.32 fixed point, every
// index inside the row.
void KitSampleRow(uint32_t* out, int n, const uint32_t* row, int width, int64_t u, int64_t du);
// The same from a row of palette indices: out[k] = palette[row[...]], every
// index inside the row, n at most KIT_SCREEN_WIDTH.
void KitSampleIndexRow(uint32_t* out, int n, const uint8_t* row, const uint32_t* palette, int width, int64_t u,
                       int64_t du);

// out[k] = tex[((v + k * dv) >> 32) * width + ((u + k * du) >> 32)] for k < n:
// the texels of a span across image rows (a turned picture), every index
// inside the image.
void KitSampleTexels(uint32_t* out, int n, const uint32_t* tex, int width, int64_t u, int64_t v, int64_t du, int64_t dv);
// The same from palette indices.
void KitSampleIndexTexels(uint32_t* out, int n, const uint8_t* tex, const uint32_t* palette, int width, int64_t u,
                          int64_t v, int64_t du, int64_t dv);

// The path in use for every drawing operation; chosen for the processor at
// start, changed only by KitSetDrawPath.
extern int32_t KitDrawPathInUse;
bool KitHasAvx2();
void KitRunSpansAvx2(const KitSpanJob& job, const KitPipe& p);
void KitSampleRowAvx2(uint32_t* out, int n, const uint32_t* row, int width, int64_t u, int64_t du);
void KitSampleTexelsAvx2(uint32_t* out, int n, const uint32_t* tex, int width, int64_t u, int64_t v, int64_t du,
                         int64_t dv);
