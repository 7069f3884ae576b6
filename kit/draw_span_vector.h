#pragma once
// The span loops as vector code, N pixels at a time, with the same arithmetic
// as KitPut. draw_span.cpp builds it with four lanes for every x86-64;
// draw_span_avx2.cpp defines KIT_VECTOR_TARGET as the AVX2 target before
// including it and builds eight lanes. Each file keeps its own copy (unnamed
// namespace), so code built for AVX2 is never shared with the portable path.
//
// Channels are worked on in 16-bit lanes: a pixel 0x00RRGGBB masked with
// 0x00FF00FF holds B and R in its two halves, and shifted down by 8 and masked
// with 0xFF holds G and 0. A product of two bytes fits a lane, and
// (v + 1 + (v >> 8)) >> 8 equals v / 255 for every v up to 255 * 255 (so
// does v * 0x8081 >> 23, which x86 computes in fewer steps).
// Transparent pixels are kept by selecting the old pixel, not by a branch;
// only N indices 0 of an 8-bit picture whose 0 is black (its surround, as a
// rule) are passed over whole.
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "kit/draw_span.h"

#ifndef KIT_VECTOR_TARGET
#define KIT_VECTOR_TARGET
#endif

namespace {

template <int N>
struct KitLanes {
    typedef uint32_t U32 __attribute__((vector_size(4 * N)));
    typedef uint16_t U16 __attribute__((vector_size(4 * N)));
};

template <int N>
struct KitVectorPipe {
    typename KitLanes<N>::U16 a, ia;  // blend value and 255 minus it, every lane
    typename KitLanes<N>::U16 t_rb;   // tint of B and R, as the lanes of a masked pixel
    typename KitLanes<N>::U16 t_g;    // tint of G, and 0 for the unused top byte
};

template <class V>
[[gnu::always_inline]] KIT_VECTOR_TARGET inline V KitDiv255(V v) {
#if defined(__x86_64__) || defined(__i386__)
    // v * 0x8081 >> 23 is v / 255 for every 16-bit v: the high half of the
    // product and a shift, two instructions where the sum takes four.
    if constexpr (sizeof(V) == 32) {
        return (V)_mm256_mulhi_epu16((__m256i)v, _mm256_set1_epi16((short)0x8081)) >> 7;
    } else {
        return (V)_mm_mulhi_epu16((__m128i)v, _mm_set1_epi16((short)0x8081)) >> 7;
    }
#else
    return (v + 1 + (v >> 8)) >> 8;
#endif
}

template <int N>
[[gnu::always_inline]] KIT_VECTOR_TARGET inline typename KitLanes<N>::U32 KitReverse(typename KitLanes<N>::U32 v) {
    if constexpr (N == 4) return __builtin_shufflevector(v, v, 3, 2, 1, 0);
    else return __builtin_shufflevector(v, v, 7, 6, 5, 4, 3, 2, 1, 0);
}

// Where a span's source pixels come from: pixels, or palette indices and
// their colours.
struct KitSpanSource {
    const uint32_t* pixels;
    const uint8_t* indices;
    const uint32_t* palette;
};

// N palette indices as one word.
template <int N>
using KitIndexWord = std::conditional_t<N == 8, uint64_t, uint32_t>;

// The colours of the N palette indices at x, or of the N below x + N turned
// round. Each colour is a load of its own, straight into its lane: a gather
// or a row of colours stored and loaded again both take longer.
template <int N, int STEP>
[[gnu::always_inline]] KIT_VECTOR_TARGET inline typename KitLanes<N>::U32 KitLookUp(const uint8_t* x,
                                                                                    const uint32_t* palette) {
    KitIndexWord<N> w;
    std::memcpy(&w, x, sizeof w);
    typename KitLanes<N>::U32 v;
    uint32_t c[N];
    for (int k = 0; k < N; k++) c[STEP > 0 ? k : N - 1 - k] = palette[(w >> (8 * k)) & 255];
    if constexpr (N == 8) v = (typename KitLanes<N>::U32){c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]};
    else v = (typename KitLanes<N>::U32){c[0], c[1], c[2], c[3]};
    return v;
}

// Whether the N indices of the span positions i .. i + N - 1 are all 0.
template <int N, int SOURCE>
[[gnu::always_inline]] inline bool KitIndicesZero(const uint8_t* x, int i) {
    KitIndexWord<N> w;
    std::memcpy(&w, SOURCE == KIT_SPAN_FORWARD ? x + i : x - i - (N - 1), sizeof w);
    return w == 0;
}

// N source pixels for the span positions i .. i + N - 1.
template <int N, int SOURCE, bool INDEXED>
[[gnu::always_inline]] KIT_VECTOR_TARGET inline typename KitLanes<N>::U32 KitLoadSource(const KitSpanSource& s, int i,
                                                                                        uint32_t colour) {
    typename KitLanes<N>::U32 v;
    if constexpr (SOURCE == KIT_SPAN_SOLID) {
        v = (typename KitLanes<N>::U32){} + colour;
    } else if constexpr (INDEXED) {
        if constexpr (SOURCE == KIT_SPAN_FORWARD) v = KitLookUp<N, 1>(s.indices + i, s.palette);
        else v = KitLookUp<N, -1>(s.indices - i - (N - 1), s.palette);
    } else if constexpr (SOURCE == KIT_SPAN_FORWARD) {
        std::memcpy(&v, s.pixels + i, sizeof v);
    } else {
        // A mirrored row: load the N pixels below s - i and turn them round.
        std::memcpy(&v, s.pixels - i - (N - 1), sizeof v);
        v = KitReverse<N>(v);
    }
    return v;
}

// The source pixel of span position i, one at a time.
template <int SOURCE, bool INDEXED>
[[gnu::always_inline]] inline uint32_t KitSourcePixel(const KitSpanSource& s, int i, uint32_t colour) {
    if constexpr (SOURCE == KIT_SPAN_SOLID) return colour;
    else if constexpr (INDEXED) return s.palette[s.indices[SOURCE * i]];
    else return s.pixels[SOURCE * i];
}

// N pixels of the blend of s over d.
template <int N, int MODE, bool TINT>
[[gnu::always_inline]] KIT_VECTOR_TARGET inline typename KitLanes<N>::U32 KitBlend(typename KitLanes<N>::U32 s,
                                                                                   typename KitLanes<N>::U32 d,
                                                                                   const KitVectorPipe<N>& vp) {
    using U32 = typename KitLanes<N>::U32;
    using U16 = typename KitLanes<N>::U16;
    if constexpr (MODE == KIT_BLEND_NONE && !TINT) return s;
    U16 s_rb = (U16)(s & 0x00FF00FF);
    U16 s_g = (U16)((s >> 8) & 0xFF);
    if constexpr (TINT) {
        s_rb = KitDiv255(s_rb * vp.t_rb);
        s_g = KitDiv255(s_g * vp.t_g);
    }
    if constexpr (MODE == KIT_BLEND_NONE) return (U32)s_rb | ((U32)s_g << 8);
    U16 d_rb = (U16)(d & 0x00FF00FF);
    U16 d_g = (U16)((d >> 8) & 0xFF);
    U16 rb, g;
    if constexpr (MODE == KIT_BLEND_ALPHA) {
        rb = KitDiv255(s_rb * vp.a + d_rb * vp.ia);
        g = KitDiv255(s_g * vp.a + d_g * vp.ia);
    } else {
        rb = d_rb + KitDiv255(s_rb * vp.a);
        g = d_g + KitDiv255(s_g * vp.a);
        // Saturate: a lane of 256..510 has bit 8 set, and minus that bit is all ones.
        rb = (rb | (U16)(-(rb >> 8))) & 0xFF;
        g = (g | (U16)(-(g >> 8))) & 0xFF;
    }
    return (U32)rb | ((U32)g << 8);
}

template <int N, int SOURCE, bool INDEXED, int MODE, bool TINT, bool KEYED>
KIT_VECTOR_TARGET void KitVectorBlock(const KitSpanJob& job, const KitPipe& p) {
    using U32 = typename KitLanes<N>::U32;
    using U16 = typename KitLanes<N>::U16;
    KitVectorPipe<N> vp;
    vp.a = (U16){} + (uint16_t)p.a;
    vp.ia = (U16){} + (uint16_t)(255 - p.a);
    vp.t_rb = (U16)((U32){} + ((p.tr << 16) | p.tb));
    vp.t_g = (U16)((U32){} + p.tg);
    const bool zero_is_key = INDEXED && job.palette[0] == 0;
    for (int row = 0; row < job.rows; row++) {
        uint32_t* d = KitJobDst(job, row);
        KitSpanSource s{};
        if constexpr (INDEXED) s = {nullptr, KitJobIndices(job, row), job.palette};
        else s.pixels = KitJobSrc(job, row);
        const int width = KitJobWidth(job, row);
        int i = 0;
        for (; i + N <= width; i += N) {
            if constexpr (INDEXED && KEYED) {
                // N indices 0 of a picture whose 0 is black leave N pixels as they are.
                if (zero_is_key && KitIndicesZero<N, SOURCE>(s.indices, i)) continue;
            }
            U32 sv = KitLoadSource<N, SOURCE, INDEXED>(s, i, job.colour);
            U32 dv;
            std::memcpy(&dv, d + i, sizeof dv);
            U32 out = KitBlend<N, MODE, TINT>(sv, dv, vp);
            if constexpr (KEYED) {
                U32 keep = (U32)(sv == 0);
                out = (dv & keep) | (out & ~keep);
            }
            std::memcpy(d + i, &out, sizeof out);
        }
#ifdef KIT_VECTOR_MASKED_TAIL
        // The last few pixels through the same lanes, loaded and stored
        // under a mask: short rows (narrow stripes, small sparks) are mostly
        // tail. Lanes outside the mask are neither read nor written.
        if constexpr (N == 8) {
            if (i < width) {
                const int rest = width - i;
                const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
                const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(rest), lane);
                U32 sv = {};
                if constexpr (SOURCE == KIT_SPAN_SOLID) {
                    sv = (U32){} + job.colour;
                } else if constexpr (INDEXED) {
                    for (int k = 0; k < rest; k++) sv[k] = KitSourcePixel<SOURCE, true>(s, i + k, 0);
                } else if constexpr (SOURCE == KIT_SPAN_FORWARD) {
                    sv = (U32)_mm256_maskload_epi32((const int*)(s.pixels + i), mask);
                } else {
                    // Pixels i.. of a mirrored row lie at s - i and below: the
                    // top lanes of the eight below s - i, turned round.
                    const __m256i high = _mm256_cmpgt_epi32(lane, _mm256_set1_epi32(7 - rest));
                    sv = KitReverse<N>((U32)_mm256_maskload_epi32((const int*)(s.pixels - i - 7), high));
                }
                const U32 dv = (U32)_mm256_maskload_epi32((const int*)(d + i), mask);
                U32 out = KitBlend<N, MODE, TINT>(sv, dv, vp);
                if constexpr (KEYED) {
                    U32 keep = (U32)(sv == 0);
                    out = (dv & keep) | (out & ~keep);
                }
                _mm256_maskstore_epi32((int*)(d + i), mask, (__m256i)out);
                continue;
            }
        }
#endif
        for (; i < width; i++) {
            uint32_t c = KitSourcePixel<SOURCE, INDEXED>(s, i, job.colour);
            if (!KEYED || c != 0) KitPut<MODE, TINT>(d + i, c, p);
        }
    }
}

template <int N, int SOURCE, bool INDEXED, int MODE, bool TINT>
KIT_VECTOR_TARGET void KitVectorBlockKeyed(const KitSpanJob& job, const KitPipe& p) {
    if (SOURCE != KIT_SPAN_SOLID && job.keyed) KitVectorBlock<N, SOURCE, INDEXED, MODE, TINT, true>(job, p);
    else KitVectorBlock<N, SOURCE, INDEXED, MODE, TINT, false>(job, p);
}

template <int N, int SOURCE, bool INDEXED>
KIT_VECTOR_TARGET void KitVectorBlockMode(const KitSpanJob& job, const KitPipe& p) {
    switch (p.mode) {
    case KIT_BLEND_ALPHA:
        if (p.tint) KitVectorBlockKeyed<N, SOURCE, INDEXED, KIT_BLEND_ALPHA, true>(job, p);
        else KitVectorBlockKeyed<N, SOURCE, INDEXED, KIT_BLEND_ALPHA, false>(job, p);
        break;
    case KIT_BLEND_ADD:
        if (p.tint) KitVectorBlockKeyed<N, SOURCE, INDEXED, KIT_BLEND_ADD, true>(job, p);
        else KitVectorBlockKeyed<N, SOURCE, INDEXED, KIT_BLEND_ADD, false>(job, p);
        break;
    default:
        if (p.tint) KitVectorBlockKeyed<N, SOURCE, INDEXED, KIT_BLEND_NONE, true>(job, p);
        else KitVectorBlockKeyed<N, SOURCE, INDEXED, KIT_BLEND_NONE, false>(job, p);
        break;
    }
}

template <int N>
KIT_VECTOR_TARGET void KitVectorSpans(const KitSpanJob& job, const KitPipe& p) {
    const bool indexed = job.indices != nullptr;
    switch (job.source) {
    case KIT_SPAN_FORWARD:
        if (indexed) KitVectorBlockMode<N, KIT_SPAN_FORWARD, true>(job, p);
        else KitVectorBlockMode<N, KIT_SPAN_FORWARD, false>(job, p);
        break;
    case KIT_SPAN_BACKWARD:
        if (indexed) KitVectorBlockMode<N, KIT_SPAN_BACKWARD, true>(job, p);
        else KitVectorBlockMode<N, KIT_SPAN_BACKWARD, false>(job, p);
        break;
    default: KitVectorBlockMode<N, KIT_SPAN_SOLID, false>(job, p); break;
    }
}

}  // namespace
