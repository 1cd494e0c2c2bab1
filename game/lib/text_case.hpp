#pragma once
// Capitals for the labels that are written in upper case, in every language of the game.
#include <string>

namespace game {

// Upper case for labels in the game's languages: ASCII, the accented Latin letters and
// Cyrillic (Turkish writes the capital of i with a dot); other letters stay as they are.
std::string upperText(const std::string& text, bool turkish);

}  // namespace game
