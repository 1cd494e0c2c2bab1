#pragma once
// What the related-games and more-games screens share: the turning spinner and the maker's game
// pictures with their white outline.
#include <memory>
#include <string>

#include "engine/engine.hpp"

namespace game {

class Game;

namespace end_screens {

// One turn every 48000 ms, again and again, from show "will" until stop() in hide "will".
class Spinner {
public:
    explicit Spinner(Game& g) : g_(g) {}
    void build(engine::Group& parent);
    void start();
    void stop();

private:
    void turn();
    Game& g_;
    std::shared_ptr<engine::Image> spinner_;
    engine::TweenId turn_ = 0;
};

// A game's picture "images/scenes_more_games/<key>.jpg" over a 3-unit white frame, in a group
// named by the key.
engine::GroupRef addGamePicture(Game& g, engine::Group& parent, const std::string& key, double x, double y, double scale);

}  // namespace end_screens
}  // namespace game
