#pragma once
// Decodes a PNG or JPEG whole, without drawing it, to tell whether it is a sound picture of at
// most maxSide pixels a side. The decoded size is bounded by the header's size before anything is
// inflated, so a small file that claims a small picture but inflates without end stops at once.
// Safe on any thread.
#include <string>

namespace game {

// "" when the picture decodes whole; otherwise what is wrong with it.
std::string pictureProblem(const std::string& bytes, int maxSide);

}  // namespace game
