#include "engine/display/pixel_memory.hpp"

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace engine {
namespace {

constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kHugeFrom = 2 * kHugePage;  // a block with at least one whole huge page inside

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
std::atomic<size_t> ahead{0};  // bytes of blocks made and not yet taken or freed
// A map's texture: what waits beside the decoded pixels adds to the memory's peak.
constexpr size_t kMostAhead = size_t(12) << 20;

}  // namespace

void* takeOffered(size_t bytes) {
    FaultedBlock* b = offered;
    if (!b || !b->block_ || bytes < b->bytes_ || bytes > b->bytes_ + kAlignSlack) return nullptr;
    void* p = b->block_;
    b->block_ = nullptr;
    offered = nullptr;
    ahead -= b->bytes_;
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
void pixelFree(void* p) { std::free(p); }

}  // namespace

void useHugePagesForPixels() { SDL_SetMemoryFunctions(pixelMalloc, pixelCalloc, pixelRealloc, pixelFree); }

FaultedBlock::FaultedBlock(size_t bytes) : bytes_(bytes) {
    if (ahead.fetch_add(bytes) + bytes > kMostAhead || !(block_ = std::malloc(bytes + kAlignSlack))) {
        ahead -= bytes;
        return;
    }
    if (bytes >= kHugeFrom) adviseHuge(block_, bytes + kAlignSlack);
    std::memset(block_, 0, bytes + kAlignSlack);
}

FaultedBlock::~FaultedBlock() {
    if (!block_) return;
    std::free(block_);
    ahead -= bytes_;
}

FaultedBlock::FaultedBlock(FaultedBlock&& other) noexcept : block_(other.block_), bytes_(other.bytes_) {
    other.block_ = nullptr;
}

FaultedBlock& FaultedBlock::operator=(FaultedBlock&& other) noexcept {
    if (this != &other) {
        if (block_) {
            std::free(block_);
            ahead -= bytes_;
        }
        block_ = other.block_;
        bytes_ = other.bytes_;
        other.block_ = nullptr;
    }
    return *this;
}

OfferedBlock::OfferedBlock(FaultedBlock& block) : block_(&block), had_(static_cast<bool>(block)) {
    if (had_) offered = &block;
}

OfferedBlock::~OfferedBlock() {
    if (offered == block_) offered = nullptr;
}

}  // namespace engine
