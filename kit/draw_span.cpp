// The span loops: the plain reference, the portable vector code, and the
// choice between them and the AVX2 code.
#include "kit/draw_span.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "kit/draw_span_vector.h"

namespace {

// out[k] = palette[x[k]] for k < n: the colours of a row of palette indices.
// Eight indices a load, and their colours stored four at a time: a store of
// each colour alone costs more than its load. Eight equal indices (a
// picture's black surround, a plain area) take one colour's load.
void LookUpColours(uint32_t* __restrict out, const uint8_t* __restrict x, const uint32_t* __restrict palette, int n) {
    typedef uint32_t U32x4 __attribute__((vector_size(16)));
    int i = 0;
    for (uint64_t w; i + 8 <= n; i += 8) {
        std::memcpy(&w, x + i, sizeof w);
        U32x4 low, high;
        if (w == (w & 255) * 0x0101010101010101ull) {
            low = high = (U32x4){} + palette[w & 255];
        } else {
            low = (U32x4){palette[w & 255], palette[(w >> 8) & 255], palette[(w >> 16) & 255],
                          palette[(w >> 24) & 255]};
            high = (U32x4){palette[(w >> 32) & 255], palette[(w >> 40) & 255], palette[(w >> 48) & 255],
                           palette[w >> 56]};
        }
        std::memcpy(out + i, &low, sizeof low);
        std::memcpy(out + i + 4, &high, sizeof high);
    }
    for (; i < n; i++) out[i] = palette[x[i]];
}

// One pixel at a time, exactly as the pixels are defined: the other paths
// must match it bit for bit.
void ReferenceSpans(const KitSpanJob& job, const KitPipe& p) {
    KitDispatch(p, [&]<int MODE, bool TINT>() {
        for (int row = 0; row < job.rows; row++) {
            uint32_t* d = KitJobDst(job, row);
            const uint32_t* s = job.indices ? nullptr : KitJobSrc(job, row);
            const uint8_t* x = job.indices ? KitJobIndices(job, row) : nullptr;
            const int width = KitJobWidth(job, row);
            for (int i = 0; i < width; i++) {
                uint32_t c = job.source == KIT_SPAN_SOLID ? job.colour
                             : x                          ? job.palette[x[job.source * i]]
                                                          : s[job.source * i];
                if (job.keyed && c == 0) continue;
                KitPut<MODE, TINT>(d + i, c, p);
            }
        }
    });
}

// Untinted, unblended, every pixel kept: the rows are copies, or their
// indices' colours.
bool CopySpans(const KitSpanJob& job, const KitPipe& p) {
    if (p.mode != KIT_BLEND_NONE || p.tint || job.keyed || job.source != KIT_SPAN_FORWARD) return false;
    if (job.indices) {
        if (KitDrawPathInUse == KIT_DRAW_REFERENCE) return false;  // a pixel at a time, as defined
        for (int row = 0; row < job.rows; row++) {
            LookUpColours(KitJobDst(job, row), KitJobIndices(job, row), job.palette, job.width);
        }
        return true;
    }
    if (job.list == nullptr && job.dst_stride == job.width && job.src_stride == job.width) {
        std::memcpy(job.dst, job.src, (size_t)job.width * sizeof(uint32_t) * (size_t)job.rows);
        return true;
    }
    for (int row = 0; row < job.rows; row++) {
        std::memcpy(KitJobDst(job, row), KitJobSrc(job, row), (size_t)KitJobWidth(job, row) * sizeof(uint32_t));
    }
    return true;
}

int32_t BestDrawPath() { return KitHasAvx2() ? KIT_DRAW_AVX2 : KIT_DRAW_PORTABLE; }

}  // namespace

int32_t KitDrawPathInUse = BestDrawPath();

bool KitHasAvx2() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();  // the path in use is chosen while the program starts, maybe before this is ready
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

void KitRunSpans(const KitSpanJob& job, const KitPipe& p) {
    if ((job.list == nullptr && job.width <= 0) || job.rows <= 0) return;
    if (CopySpans(job, p)) return;
    if (KitDrawPathInUse == KIT_DRAW_REFERENCE) {
        ReferenceSpans(job, p);
        return;
    }
    if (KitDrawPathInUse == KIT_DRAW_AVX2) KitRunSpansAvx2(job, p);
    else KitVectorSpans<4>(job, p);
}

namespace {

void SampleRowPlain(uint32_t* __restrict out, int n, const uint32_t* __restrict row, int64_t u, int64_t du) {
    for (int k = 0; k < n; k++, u += du) out[k] = row[u >> 32];
}

}  // namespace

void KitSampleRow(uint32_t* out, int n, const uint32_t* row, int width, int64_t u, int64_t du) {
    if (KitDrawPathInUse == KIT_DRAW_AVX2) KitSampleRowAvx2(out, n, row, width, u, du);
    else SampleRowPlain(out, n, row, u, du);
}

void KitSampleTexels(uint32_t* out, int n, const uint32_t* tex, int width, int64_t u, int64_t v, int64_t du,
                     int64_t dv) {
    if (KitDrawPathInUse == KIT_DRAW_AVX2) {
        KitSampleTexelsAvx2(out, n, tex, width, u, v, du, dv);
        return;
    }
    for (int k = 0; k < n; k++, u += du, v += dv) out[k] = tex[(v >> 32) * width + (u >> 32)];
}

// A picture drawn at its own size or larger steps at most one texel a pixel:
// the colours of the texels the span reads are looked up once each, and
// sampled as a row of colours. A smaller one, and the reference path, look
// up a colour a pixel.
void KitSampleIndexRow(uint32_t* out, int n, const uint8_t* row, const uint32_t* palette, int width, int64_t u,
                       int64_t du) {
    constexpr int64_t ONE = (int64_t)1 << 32;
    if (KitDrawPathInUse != KIT_DRAW_REFERENCE && n > 0 && du >= -ONE && du <= ONE) {
        const int64_t last = u + (int64_t)(n - 1) * du;
        const int64_t first_texel = std::min(u, last) >> 32, last_texel = std::max(u, last) >> 32;
        const int texels = (int)(last_texel - first_texel + 1);  // at most n + 1
        uint32_t colours[KIT_SCREEN_WIDTH + 1];
        if (texels <= (int)std::size(colours)) {
            LookUpColours(colours, row + first_texel, palette, texels);
            KitSampleRow(out, n, colours, texels, u - first_texel * ONE, du);
            return;
        }
    }
    for (int k = 0; k < n; k++, u += du) out[k] = palette[row[u >> 32]];
}

void KitSampleIndexTexels(uint32_t* out, int n, const uint8_t* tex, const uint32_t* palette, int width, int64_t u,
                          int64_t v, int64_t du, int64_t dv) {
    for (int k = 0; k < n; k++, u += du, v += dv) out[k] = palette[tex[(v >> 32) * width + (u >> 32)]];
}

int KitSetDrawPath(int path) {
    if (path != KIT_DRAW_REFERENCE && path != KIT_DRAW_PORTABLE && path != KIT_DRAW_AVX2) return -1;
    if (path == KIT_DRAW_AVX2 && !KitHasAvx2()) return -1;
    KitDrawPathInUse = path;
    return 0;
}

int KitGetDrawPath() { return KitDrawPathInUse; }
