#pragma once

// Long computations started from a Qt program's threads: their vector
// state and their scheduling.
//
// Qt's drawing code uses 256-bit AVX instructions and can leave the upper
// halves of the vector registers marked in use.  Threads inherit that state
// from the thread that starts them, and while it lasts every SSE instruction
// of the engine's code (built for the baseline x86-64 instruction set) waits
// on a merge with the upper halves: a triple transit scan then runs 10 to 20
// times slower than the same scan from the command line.  VZEROUPPER clears
// the state; a thread calls it before it starts a long computation or the
// workers of one.

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace vantaro {

inline void ClearUpperVectorState() {
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx")) asm volatile("vzeroupper" ::: "memory");
#endif
}

}  // namespace vantaro

namespace vantaro {

// Marks the calling thread, and the threads it starts, as batch work: they
// keep their share of the processors, but a woken window thread runs before
// them, so the window stays responsive while they compute.
inline void MarkAsBatchWork() {
#if defined(__linux__)
    sched_param param{};
    param.sched_priority = 0;
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
#endif
}

}  // namespace vantaro
