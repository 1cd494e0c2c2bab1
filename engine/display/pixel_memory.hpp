#pragma once
// Memory for pixels. A new texture of the software renderer is fresh memory that SDL clears as
// it is made: for a map of 1728 x 1666 that is some 2900 page faults, about 10 ms in one frame.
// Blocks of a few megabytes or more are asked of the system as huge pages where it offers them
// (faulted in a fraction of the time); every other block is as malloc gives it.
namespace engine {

// From now on, SDL's blocks (surfaces, textures) of kHugeFrom bytes or more use huge pages where
// they can. Safe at any time: the blocks are malloc's own either way.
void useHugePagesForPixels();

}  // namespace engine
