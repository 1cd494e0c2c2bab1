#include "game/lib/postcard.hpp"

#include "game/game.hpp"

namespace game {

void Postcard::open(engine::Group&) {}
bool Postcard::tapBtnShare(const std::string&) { return false; }
void Postcard::deletePostcard(const std::string&) {}

}  // namespace game
