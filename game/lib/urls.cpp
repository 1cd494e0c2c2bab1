#include "game/lib/urls.hpp"

#include "game/game.hpp"

namespace game {

void Urls::openRateAppURL() {}
void Urls::openAllAppsOnStore() {}
void Urls::openGameURL(const std::string&) {}

}  // namespace game
