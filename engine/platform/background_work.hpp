#pragma once
// Work the frame never waits for as it is drawn (pictures decoded, fonts opened ahead, memory
// faulted in, held copies made) runs on threads that give way to the frame's own: woken on the
// core the frame is drawn on, such a thread took it for up to a scheduler tick (4 ms).
#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {

// Marks the calling thread as such work: it never takes the core from a running thread as it
// wakes, and has a small share of a core it must share. Nowhere else does it change anything.
inline void asBackgroundWork() {
#if defined(__linux__)
    const sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
}

}  // namespace engine
