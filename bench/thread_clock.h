#pragma once
// The processor time of the calling thread, for the benches that time single
// frames and sound starts: on a machine shared with other work it is the
// time the work itself took, without the time the thread waited for a
// processor. And the percentiles the benches print of such times.
#include <algorithm>
#include <ctime>
#include <vector>

inline double ThreadMicroseconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// The value below which the fraction p of the sorted values lie (nearest rank).
template <typename T>
double Percentile(const std::vector<T>& sorted, double p) {
    if (sorted.empty()) return 0;
    size_t rank = (size_t)(p * (double)sorted.size() + 0.999999);
    rank = std::clamp<size_t>(rank, 1, sorted.size());
    return sorted[rank - 1];
}
