#pragma once
// Memory for pixels. A new texture of the software renderer is fresh memory that SDL clears as
// it is made: for a map of 1728 x 1666 that is some 2900 page faults, about 10 ms in one frame.
// Blocks of a few megabytes or more are asked of the system as huge pages where it offers them
// (faulted in a fraction of the time); every other block is as malloc gives it.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

// From now on, SDL's blocks (surfaces, textures) of kHugeFrom bytes or more use huge pages where
// they can, and every block of a megabyte or more is the system's own mapping, given back as it
// is freed. Safe at any time: the blocks are malloc's own either way.
void setUpPixelMemory();

// Memory for a texture of `bytes` whose pages are faulted in where it is made (a worker): offered
// to the texture made on the main thread, it costs that frame a pass over memory already there
// rather than a fault per page. Freed if nobody takes it.
class FaultedBlock {
public:
    FaultedBlock() = default;
    explicit FaultedBlock(size_t bytes);
    ~FaultedBlock();
    FaultedBlock(FaultedBlock&& other) noexcept;
    FaultedBlock& operator=(FaultedBlock&& other) noexcept;
    explicit operator bool() const { return block_ != nullptr; }

private:
    friend class OfferedBlock;
    friend void* takeOffered(size_t);
    void* block_ = nullptr;
    size_t bytes_ = 0;
};

// Pixels of the engine's own (uninitialised), freed as SDL's are: one of a megabyte or more is
// a mapping of its own, whose unmapping stops every thread of the game a moment, so the memory's
// worker frees it rather than the frame that lets it go.
class PixelBuffer {
public:
    PixelBuffer() = default;
    explicit PixelBuffer(size_t count);
    ~PixelBuffer();
    PixelBuffer(PixelBuffer&& other) noexcept;
    PixelBuffer& operator=(PixelBuffer&& other) noexcept;
    std::uint32_t* data() const { return pixels_; }
    size_t size() const { return pixels_ ? count_ : 0; }
    bool empty() const { return size() == 0; }

private:
    std::uint32_t* pixels_ = nullptr;
    size_t count_ = 0;
};

// A block asked of the worker that faults them in, ahead of the frame that makes its texture.
// Blocks are made in the order asked, each once those made and not yet taken leave room for it
// (one at least), so that many pictures asked for at once do not each hold a texture twice.
class BlockOnItsWay {
public:
    explicit BlockOnItsWay(size_t bytes);
    ~BlockOnItsWay();
    BlockOnItsWay(const BlockOnItsWay&) = delete;
    BlockOnItsWay& operator=(const BlockOnItsWay&) = delete;
    size_t bytes() const { return bytes_; }
    bool arrived() const { return arrived_.load(); }
    // The block once it has arrived (empty where no memory was had), else empty.
    FaultedBlock take();

    // The worker's: makes the block.
    static void faultIn(BlockOnItsWay& b);

private:
    size_t bytes_;
    bool taken_ = false;
    FaultedBlock block_;
    std::atomic<bool> arrived_{false};
};
// Below this a fresh texture costs a frame little: none is asked for.
constexpr size_t kFaultedFrom = size_t(1) << 20;
// Null while the blocks asked for and not yet taken leave no room for this one: those asked
// first are taken first, and it is asked for again then. One asked for early (as its picture
// decodes, before it is known when its texture is made) has half the room, so that those about
// to be made never wait behind them.
enum class Asked { Early, Now };
std::shared_ptr<BlockOnItsWay> faultInAhead(size_t bytes, Asked when = Asked::Now);

// While it lives, the first of SDL's allocations on this thread that a block of its size serves
// (a texture's pixels, with SDL's alignment) takes the block; `taken()` says whether one did.
class OfferedBlock {
public:
    explicit OfferedBlock(FaultedBlock& block);
    ~OfferedBlock();
    bool taken() const { return block_ && !*block_ && had_; }
    OfferedBlock(const OfferedBlock&) = delete;
    OfferedBlock& operator=(const OfferedBlock&) = delete;

private:
    FaultedBlock* block_;
    bool had_;
};

}  // namespace engine
