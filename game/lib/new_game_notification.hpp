#pragma once
#include <string>

#include "engine/engine.hpp"

namespace game {

class Game;

// The notice about the maker's newest game, fetched once at start.
class NewGameNotification {
public:
    explicit NewGameNotification(Game& g) : g_(g) {}
    void getServerVariableAndImage();
    bool downloadingNewGameImage = false;

private:
    Game& g_;
};

}  // namespace game
