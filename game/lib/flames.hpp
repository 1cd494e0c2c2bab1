#pragma once
// The flames of a torch or a fire, in any view of the game (the tutorial shows them too; a world
// scene builds them through the kit): frames 1 to 14 of the flames sheet over 2000 ms, looping;
// made at opacity 0 and paused.
#include <memory>

#include "engine/engine.hpp"

namespace game {

class Game;

class Flames {
public:
    Flames(Game& g, engine::Group& parent, double x, double y, double xScale, double yScale);
    void show();                 // opacity 1 and playing
    void fadeIn(double ms);      // playing, fading in
    void fadeOut(double ms);     // fading out, then paused
    void hide();                 // opacity 0 and paused
    const std::shared_ptr<engine::Sprite>& sprite() const { return sprite_; }

private:
    Game& g_;
    std::shared_ptr<engine::Sprite> sprite_;
};

}  // namespace game
