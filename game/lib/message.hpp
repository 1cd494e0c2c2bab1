#pragma once
// The message line: the one-line bar at the top through which the world scenes speak.
#include <memory>
#include <string>

#include "engine/engine.hpp"

namespace game {

class Game;

class Message {
public:
    explicit Message(Game& g) : g_(g) {}

    // Builds a new bar in `parent`, hidden and empty, and makes it the current one.
    void load(engine::Group& parent);
    bool show(const std::string& text, double ms = 4000);
    void hide();
    bool wrongItem();
    // Puts the bar back at the top edge after a resize.
    void place();

    engine::GroupRef groupUserDisplayMessage;
    std::shared_ptr<engine::Rect> userDisplayMessageBg;
    std::shared_ptr<engine::Text> userDisplayMessageText;

    static constexpr double kFadeInMs = 200, kTimedFadeOutMs = 1000, kHideMs = 200;

private:
    Game& g_;
    engine::TimerId hideTimer_ = 0;
};

}  // namespace game
