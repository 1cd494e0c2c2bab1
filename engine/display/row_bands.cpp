#include "engine/display/row_bands.hpp"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/display/frame_work.hpp"

namespace engine {
namespace {

// A band is some 48 thousand pixels: enough for a helper's wake to be worth it, small enough that
// the caller keeps taking bands while helpers wake, so sharing out never makes a copy slower.
constexpr long kBandPixels = 48 * 1024;
// Below this much work, rows are drawn by the caller alone.
constexpr long kBandedFromPixels = 2 * kBandPixels;
// Three helpers and the caller: memory, not the cores, bounds a copy past four.
constexpr unsigned kMostHelpers = 3;

struct Bands {
    std::mutex caller;  // one sharing at a time; another caller (or a helper) draws its rows alone
    std::mutex lock;
    std::condition_variable wake, finished;
    // The sharing under way, under `lock`.
    const std::function<void(int, int)>* rows = nullptr;
    int y0 = 0, y1 = 0, step = 1, count = 0, next = 0, done = 0;
};

Bands& bands() {
    static Bands& b = *new Bands;  // the helpers outlive every static
    return b;
}

// Takes bands until none are left; `hold` is held between them.
void drawBands(Bands& b, std::unique_lock<std::mutex>& hold) {
    while (b.next < b.count) {
        const int from = b.y0 + b.next++ * b.step, to = std::min(b.y1, from + b.step);
        const auto* rows = b.rows;
        hold.unlock();
        (*rows)(from, to);
        hold.lock();
        if (++b.done == b.count) b.finished.notify_one();
    }
}

void help() {
    Bands& b = bands();
    std::unique_lock<std::mutex> hold(b.lock);
    for (;;) {
        b.wake.wait(hold, [&] { return b.next < b.count; });
        drawBands(b, hold);
    }
}

unsigned startHelpers() {
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned helpers = cores > 1 ? std::min(kMostHelpers, cores - 1) : 0;
    for (unsigned i = 0; i < helpers; ++i) std::thread(help).detach();
    return helpers;
}

}  // namespace

void inRowBands(int y0, int y1, long pixels, const std::function<void(int, int)>& rows) {
    if (y1 <= y0) return;
    Bands& b = bands();
    static const unsigned helpers = startHelpers();
    const int count = static_cast<int>(std::min<long>(y1 - y0, pixels / kBandPixels));
    std::unique_lock<std::mutex> alone(b.caller, std::try_to_lock);
    if (helpers == 0 || pixels < kBandedFromPixels || count < 2 || !alone.owns_lock()) {
        rows(y0, y1);
        return;
    }
    std::unique_lock<std::mutex> hold(b.lock);
    b.rows = &rows;
    b.y0 = y0;
    b.y1 = y1;
    b.step = (y1 - y0 + count - 1) / count;
    b.count = (y1 - y0 + b.step - 1) / b.step;
    b.next = b.done = 0;
    b.wake.notify_all();
    drawBands(b, hold);
    frame_work::waitAwake(hold, b.finished, [&] { return b.done == b.count; });  // helpers still on their bands
    b.rows = nullptr;
    b.count = b.next = 0;
}

}  // namespace engine
