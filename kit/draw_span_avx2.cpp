// The span loops built for AVX2: eight pixels at a time. Only called when the
// processor reports AVX2 (KitHasAvx2).
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "kit/draw_span.h"

#if defined(__x86_64__) || defined(__i386__)
#define KIT_VECTOR_TARGET __attribute__((target("avx2")))
#define KIT_VECTOR_MASKED_TAIL
#include "kit/draw_span_vector.h"

KIT_VECTOR_TARGET void KitRunSpansAvx2(const KitSpanJob& job, const KitPipe& p) { KitVectorSpans<8>(job, p); }

// Eight texels at a time; their indices are the high halves of the eight
// 32.32 positions. A picture drawn at its own size or larger steps at most
// one texel a pixel, so eight pixels take their texels from eight texels in
// a row: one load and a shuffle fetch them. A smaller picture, and the end of
// a row, take a gather.
KIT_VECTOR_TARGET void KitSampleRowAvx2(uint32_t* out, int n, const uint32_t* row, int width, int64_t u, int64_t du) {
    typedef int64_t I64x4 __attribute__((vector_size(32)));
    typedef int32_t I32x8 __attribute__((vector_size(32)));
    I64x4 low = (I64x4){0, 1, 2, 3} * du + u, high = low + 4 * du;
    const I64x4 step = (I64x4){} + 8 * du;
    constexpr int64_t ONE = (int64_t)1 << 32;
    const bool magnified = du >= -ONE && du <= ONE;
    int k = 0;
    for (; k + 8 <= n; k += 8, low += step, high += step) {
        I32x8 index = __builtin_shufflevector((I32x8)low, (I32x8)high, 1, 3, 5, 7, 9, 11, 13, 15);
        __m256i texels;
        const int32_t first = du >= 0 ? index[0] : index[7];
        if (magnified && first + 8 <= width) {
            __m256i eight;
            std::memcpy(&eight, row + first, sizeof eight);
            texels = _mm256_permutevar8x32_epi32(eight, (__m256i)(index - first));
        } else {
            texels = _mm256_i32gather_epi32((const int*)row, (__m256i)index, 4);
        }
        std::memcpy(out + k, &texels, sizeof texels);
    }
    for (u += k * du; k < n; k++, u += du) out[k] = row[u >> 32];
}

// Texels of a turned span: eight image positions at a time, each index
// (v >> 32) * width + (u >> 32) from the high halves of the 32.32 positions
// (the same as the arithmetic shift, for either sign), fetched by a gather.
KIT_VECTOR_TARGET void KitSampleTexelsAvx2(uint32_t* out, int n, const uint32_t* tex, int width, int64_t u, int64_t v,
                                           int64_t du, int64_t dv) {
    typedef int64_t I64x4 __attribute__((vector_size(32)));
    typedef int32_t I32x8 __attribute__((vector_size(32)));
    I64x4 u_low = (I64x4){0, 1, 2, 3} * du + u, u_high = u_low + 4 * du;
    I64x4 v_low = (I64x4){0, 1, 2, 3} * dv + v, v_high = v_low + 4 * dv;
    const I64x4 u_step = (I64x4){} + 8 * du, v_step = (I64x4){} + 8 * dv;
    const I32x8 w = (I32x8){} + width;
    int k = 0;
    for (; k + 8 <= n; k += 8, u_low += u_step, u_high += u_step, v_low += v_step, v_high += v_step) {
        I32x8 iu = __builtin_shufflevector((I32x8)u_low, (I32x8)u_high, 1, 3, 5, 7, 9, 11, 13, 15);
        I32x8 iv = __builtin_shufflevector((I32x8)v_low, (I32x8)v_high, 1, 3, 5, 7, 9, 11, 13, 15);
        __m256i texels = _mm256_i32gather_epi32((const int*)tex, (__m256i)(iv * w + iu), 4);
        std::memcpy(out + k, &texels, sizeof texels);
    }
    for (u += k * du, v += k * dv; k < n; k++, u += du, v += dv) out[k] = tex[(v >> 32) * width + (u >> 32)];
}
#else
// Never chosen without AVX2.
void KitRunSpansAvx2(const KitSpanJob& job, const KitPipe& p) {}
void KitSampleRowAvx2(uint32_t* out, int n, const uint32_t* row, int width, int64_t u, int64_t du) {}
void KitSampleTexelsAvx2(uint32_t* out, int n, const uint32_t* tex, int width, int64_t u, int64_t v, int64_t du,
                         int64_t dv) {}
#endif
