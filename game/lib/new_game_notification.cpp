#include "game/lib/new_game_notification.hpp"

#include "game/game.hpp"

namespace game {

void NewGameNotification::getServerVariableAndImage() {}

}  // namespace game
