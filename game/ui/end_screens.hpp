#pragma once
// What the related-games, thank-you and more-games screens share: the turning spinner, the
// title, and the maker's game pictures with their white outline.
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

// Embossed bold title, 800 wide, size 45, white to light grey.
std::shared_ptr<engine::Text> addTitle(Game& g, engine::Group& parent, double y, const std::string& text);
// A game's picture "images/scenes_more_games/<key>.jpg" over a 3-unit white frame, in a group
// named by the key.
engine::GroupRef addGamePicture(Game& g, engine::Group& parent, const std::string& key, double x, double y, double scale);

}  // namespace end_screens
}  // namespace game
