#pragma once
// The processor time of the calling thread, for the benches that time single
// frames: on a machine shared with other work it is the time the frame
// itself took, without the time the thread waited for a processor.
#include <ctime>

inline double ThreadMicroseconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}
