#pragma once
// Memory for pixels. A new texture of the software renderer is fresh memory that SDL clears as
// it is made: for a map of 1728 x 1666 that is some 2900 page faults, about 10 ms in one frame.
// Blocks of a few megabytes or more are asked of the system as huge pages where it offers them
// (faulted in a fraction of the time); every other block is as malloc gives it.
#include <cstddef>

namespace engine {

// From now on, SDL's blocks (surfaces, textures) of kHugeFrom bytes or more use huge pages where
// they can. Safe at any time: the blocks are malloc's own either way.
void useHugePagesForPixels();

// Memory for a texture of `bytes` whose pages are faulted in where it is made (a worker, beside
// the decode): offered to the texture made on the main thread, it costs that frame a pass over
// memory already there rather than a fault per page. Freed if nobody takes it.
class FaultedBlock {
public:
    FaultedBlock() = default;
    // None is made while blocks made and not yet taken or freed hold a few textures' worth: a
    // screen of many pictures decoded ahead does not hold each one's texture twice.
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
