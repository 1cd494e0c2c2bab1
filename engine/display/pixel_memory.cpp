#include "engine/display/pixel_memory.hpp"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>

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

void* pixelMalloc(size_t bytes) {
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

}  // namespace engine
