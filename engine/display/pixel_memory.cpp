#include "engine/display/pixel_memory.hpp"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/platform/background_work.hpp"

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kHugeFrom = 2 * kHugePage;  // a block with at least one whole huge page inside
constexpr size_t kMappedFrom = size_t(1) << 20;

// The huge pages wholly inside the block are asked for before SDL faults them in (clearing a
// new surface). Pages of it already in memory (a heap block used before) stay as they are.
void adviseHuge(void* block, size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(kHugePage - 1);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

// What SDL adds to a block it aligns (its alignment, the padding and a pointer), at most.
constexpr size_t kAlignSlack = 256;

thread_local FaultedBlock* offered = nullptr;
std::atomic<size_t> bytesAhead{0};  // bytes of blocks made and not yet taken or freed
std::atomic<size_t> bytesAsked{0};  // bytes of blocks asked of the worker and not yet taken from it
// Two of a map's textures: what waits beside the decoded pixels adds to the memory's peak.
constexpr size_t kMostAhead = size_t(24) << 20;

// Two workers do the memory's slow work off the frame: one faults in the blocks asked for, the
// other frees the blocks of kMappedFrom or more, which are the system's mappings (unmapping their
// pages costs as much as faulting them in, and stops every thread of the game for a moment). A
// scene's worth of pictures let go never holds up the blocks the next one's textures wait for.
struct MemoryWork {
    std::mutex lock;
    std::condition_variable changed;  // a block asked for, taken or to be freed
    std::deque<std::weak_ptr<BlockOnItsWay>> asked;
    std::vector<void*> toFree;
    bool started = false;
};

MemoryWork& memoryWork() {
    static MemoryWork& w = *new MemoryWork;  // its workers outlive every static
    return w;
}

void faultInWork();
void freeWork();

// Under the lock.
void startWorkers(MemoryWork& w) {
    if (w.started) return;
    std::thread([] { asBackgroundWork(); faultInWork(); }).detach();
    std::thread([] { asBackgroundWork(); freeWork(); }).detach();
    w.started = true;
}

void madeRoom() {
    MemoryWork& w = memoryWork();
    { std::lock_guard<std::mutex> hold(w.lock); }
    w.changed.notify_all();
}

}  // namespace

void* takeOffered(size_t bytes) {
    FaultedBlock* b = offered;
    if (!b || !b->block_ || bytes < b->bytes_ || bytes > b->bytes_ + kAlignSlack) return nullptr;
    void* p = b->block_;
    b->block_ = nullptr;
    offered = nullptr;
    bytesAhead -= b->bytes_;
    madeRoom();
    return p;
}

namespace {

void* pixelMalloc(size_t bytes) {
    if (void* mine = takeOffered(bytes)) return mine;
    void* p = std::malloc(bytes);
    if (p && bytes >= kHugeFrom) adviseHuge(p, bytes);
    return p;
}

void* pixelCalloc(size_t count, size_t size) {
    void* p = std::calloc(count, size);
    if (p && size && count >= kHugeFrom / size) adviseHuge(p, count * size);
    return p;
}

void* pixelRealloc(void* p, size_t bytes) { return std::realloc(p, bytes); }

void freeBlock(void* p) {
#ifdef __GLIBC__
    if (p && malloc_usable_size(p) >= kMappedFrom) {
        MemoryWork& w = memoryWork();
        {
            std::lock_guard<std::mutex> hold(w.lock);
            w.toFree.push_back(p);
            startWorkers(w);
        }
        w.changed.notify_all();
        return;
    }
#endif
    std::free(p);
}

void pixelFree(void* p) { freeBlock(p); }

}  // namespace

void setUpPixelMemory() {
#ifdef __GLIBC__
    // Left to itself the heap raises this bound past the pictures' sizes once one is freed, and
    // then keeps their blocks in holes under what is still in use: memory that never goes back
    // but through a walk of the whole heap, which costs a frame several milliseconds.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMappedFrom));
#endif
    SDL_SetMemoryFunctions(pixelMalloc, pixelCalloc, pixelRealloc, pixelFree);
}

PixelBuffer::PixelBuffer(size_t count)
    : pixels_(static_cast<std::uint32_t*>(std::malloc(count * sizeof(std::uint32_t)))), count_(count) {}

PixelBuffer::~PixelBuffer() {
    if (pixels_) freeBlock(pixels_);
}

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept : pixels_(other.pixels_), count_(other.count_) {
    other.pixels_ = nullptr;
}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
    if (this != &other) {
        if (pixels_) freeBlock(pixels_);
        pixels_ = other.pixels_;
        count_ = other.count_;
        other.pixels_ = nullptr;
    }
    return *this;
}

FaultedBlock::FaultedBlock(size_t bytes) : bytes_(bytes) {
    if (!(block_ = std::malloc(bytes + kAlignSlack))) return;
    bytesAhead += bytes;
    if (bytes >= kHugeFrom) adviseHuge(block_, bytes + kAlignSlack);
    std::memset(block_, 0, bytes + kAlignSlack);
}

FaultedBlock::~FaultedBlock() {
    if (!block_) return;
    freeBlock(block_);
    bytesAhead -= bytes_;
    madeRoom();
}

FaultedBlock::FaultedBlock(FaultedBlock&& other) noexcept : block_(other.block_), bytes_(other.bytes_) {
    other.block_ = nullptr;
}

FaultedBlock& FaultedBlock::operator=(FaultedBlock&& other) noexcept {
    if (this != &other) {
        if (block_) {
            freeBlock(block_);
            bytesAhead -= bytes_;
            madeRoom();
        }
        block_ = other.block_;
        bytes_ = other.bytes_;
        other.block_ = nullptr;
    }
    return *this;
}

BlockOnItsWay::BlockOnItsWay(size_t bytes) : bytes_(bytes) { bytesAsked += bytes; }

BlockOnItsWay::~BlockOnItsWay() {
    if (!taken_) bytesAsked -= bytes_;
}

FaultedBlock BlockOnItsWay::take() {
    if (!arrived() || taken_) return {};
    taken_ = true;
    bytesAsked -= bytes_;
    return std::move(block_);
}

namespace {

// Under the lock: whether the first block asked for may be made now, those nobody wants passed over.
bool nextFits(MemoryWork& w) {
    while (!w.asked.empty() && w.asked.front().expired()) w.asked.pop_front();
    if (w.asked.empty()) return false;
    const auto first = w.asked.front().lock();
    const size_t now = bytesAhead.load();
    return !first || now == 0 || now + first->bytes() <= kMostAhead;
}

// A big block's pages are dropped a few at a time before it is unmapped: unmapping them all at
// once holds the memory map's lock for milliseconds, and the frame's own mapping of a texture,
// or the heap's growing, waits for it.
constexpr size_t kDroppedAtOnce = size_t(256) << 10;

void letGo(void* p) {
#if defined(__GLIBC__) && defined(MADV_DONTNEED)
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + malloc_usable_size(p)) & ~(page - 1);
    for (std::uintptr_t at = first; at < end; at += kDroppedAtOnce)
        madvise(reinterpret_cast<void*>(at), std::min<std::uintptr_t>(kDroppedAtOnce, end - at), MADV_DONTNEED);
#endif
    std::free(p);
}

void faultInWork() {
    MemoryWork& w = memoryWork();
    for (;;) {
        std::shared_ptr<BlockOnItsWay> next;
        {
            std::unique_lock<std::mutex> hold(w.lock);
            w.changed.wait(hold, [&] { return nextFits(w); });
            next = w.asked.front().lock();
            w.asked.pop_front();
        }
        if (next) BlockOnItsWay::faultIn(*next);
    }
}

// Small blocks freed leave whole pages in the heap's holes, counted as the game's own until the
// heap is trimmed: a screen's worth of them after each change of scene. A trim walks the heap for
// milliseconds, so it is the worker's, a moment after big blocks went (a scene's pictures), at
// most once in that moment however many go.
constexpr auto kTrimmedAfter = std::chrono::milliseconds(200);

void trimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void freeWork() {
    MemoryWork& w = memoryWork();
    std::vector<void*> freeing;
    std::optional<std::chrono::steady_clock::time_point> trimAt;
    for (;;) {
        {
            std::unique_lock<std::mutex> hold(w.lock);
            const auto some = [&] { return !w.toFree.empty(); };
            if (!trimAt) {
                w.changed.wait(hold, some);
            } else if (!w.changed.wait_until(hold, *trimAt, some)) {
                hold.unlock();
                trimHeap();
                trimAt.reset();
                continue;
            }
            freeing.swap(w.toFree);
        }
        for (void* p : freeing) letGo(p);
        freeing.clear();
        if (!trimAt) trimAt = std::chrono::steady_clock::now() + kTrimmedAfter;
    }
}

}  // namespace

void BlockOnItsWay::faultIn(BlockOnItsWay& b) {
    b.block_ = FaultedBlock(b.bytes_);
    b.arrived_ = true;
}

std::shared_ptr<BlockOnItsWay> faultInAhead(size_t bytes, Asked when) {
    const size_t before = bytesAsked.load();
    const size_t room = when == Asked::Early ? kMostAhead / 2 : kMostAhead;
    if (before > 0 && before + bytes > room) return nullptr;
    auto block = std::make_shared<BlockOnItsWay>(bytes);
    MemoryWork& w = memoryWork();
    {
        std::lock_guard<std::mutex> hold(w.lock);
        w.asked.push_back(block);
        startWorkers(w);
    }
    w.changed.notify_all();
    return block;
}

OfferedBlock::OfferedBlock(FaultedBlock& block) : block_(&block), had_(static_cast<bool>(block)) {
    if (had_) offered = &block;
}

OfferedBlock::~OfferedBlock() {
    if (offered == block_) offered = nullptr;
}

}  // namespace engine
