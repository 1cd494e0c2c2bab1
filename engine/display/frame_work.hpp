#pragma once
// Counts of the costly things drawing does (pictures painted, textures made): benchmarks read
// them for the cause of a heavy frame, and the picture cache to know that pictures grew.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace engine::frame_work {

inline std::uint64_t placeholdersPainted = 0;
inline std::uint64_t texturesMade = 0;
inline std::uint64_t textureBytesMade = 0;
inline std::uint64_t texturesReused = 0;  // spare textures painted into again
inline std::uint64_t rowBytesMade = 0;    // pictures painted as their distinct rows
inline std::uint64_t textsRendered = 0;
inline std::uint64_t fontsOpened = 0;      // a CJK face costs some 4 ms to open
inline std::uint64_t picturesDecoded = 0;  // picture files decoded into pixels
inline std::uint64_t microsWaited = 0;     // the frame waited for workers (a decode, a held copy)

// Counts the time from its making to its end as the frame's waiting for a worker.
class Waiting {
public:
    ~Waiting() {
        microsWaited += std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - from_).count();
    }

private:
    std::chrono::steady_clock::time_point from_ = std::chrono::steady_clock::now();
};

// Waits under `hold` till `ready`, awake for up to kAwakeMicros before it sleeps on `cv`: what a
// frame waits for is mostly done in tenths of a millisecond, and a thread asleep for it may wake
// only at the system's next tick (4 ms) once its core has been given to another thread.
constexpr long kAwakeMicros = 2000;
template <class Ready>
void waitAwake(std::unique_lock<std::mutex>& hold, std::condition_variable& cv, Ready ready) {
    if (ready()) return;
    const Waiting waiting;
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(kAwakeMicros);
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= until) {
            cv.wait(hold, ready);
            return;
        }
        hold.unlock();
        for (int i = 0; i < 64; ++i) {
#if defined(__x86_64__) || defined(__i386__)
            _mm_pause();
#endif
        }
        hold.lock();
    }
}

}  // namespace engine::frame_work
