// The span loops: the plain reference, the portable vector code, and the
// choice between them and the AVX2 code.
#include "kit/draw_span.h"

#include <cstring>

#include "kit/draw_span_vector.h"

namespace {

// One pixel at a time, exactly as the pixels are defined: the other paths
// must match it bit for bit.
void ReferenceSpans(const KitSpanJob& job, const KitPipe& p) {
    KitDispatch(p, [&]<int MODE, bool TINT>() {
        for (int row = 0; row < job.rows; row++) {
            uint32_t* d = KitJobDst(job, row);
            const uint32_t* s = KitJobSrc(job, row);
            const int width = KitJobWidth(job, row);
            for (int i = 0; i < width; i++) {
                uint32_t c = job.source == KIT_SPAN_SOLID ? job.colour : s[job.source * i];
                if (job.keyed && c == 0) continue;
                KitPut<MODE, TINT>(d + i, c, p);
            }
        }
    });
}

// Untinted, unblended, every pixel kept: the rows are copies.
bool CopySpans(const KitSpanJob& job, const KitPipe& p) {
    if (p.mode != KIT_BLEND_NONE || p.tint || job.keyed || job.source != KIT_SPAN_FORWARD) return false;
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

int KitSetDrawPath(int path) {
    if (path != KIT_DRAW_REFERENCE && path != KIT_DRAW_PORTABLE && path != KIT_DRAW_AVX2) return -1;
    if (path == KIT_DRAW_AVX2 && !KitHasAvx2()) return -1;
    KitDrawPathInUse = path;
    return 0;
}

int KitGetDrawPath() { return KitDrawPathInUse; }
