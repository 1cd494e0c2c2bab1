/*
 * Turns a spinner picture and builds framed game pictures. A Spinner has to be built before it is
 * started, and stopped before it goes away, because its tween calls back into it.
 */
#include "game/ui/end_screens.hpp"

#include "game/game.hpp"

namespace game::end_screens {

void Spinner::build(engine::Group& parent) {
    spinner_ = g_.engine.display.newImage(&parent, "images/objects_core/spinner_1.png");
    spinner_->name = "spinner";
    spinner_->x = g_.screen.centerX;
    spinner_->y = g_.screen.centerY;
}

void Spinner::start() {
    // Cancelling first keeps a second start from leaving two tweens on the same picture.
    stop();
    turn();
}

void Spinner::turn() {
    // Without the return to 0 the next tween would run from 360 to 360 and the picture would stand
    // still.
    spinner_->rotation = 0;
    turn_ = g_.engine.tweens.to(spinner_, {.time = 48000, .rotation = 360, .onComplete = [this] { turn(); }});
}

void Spinner::stop() {
    if (turn_) g_.engine.tweens.cancel(turn_);
    turn_ = 0;
}

engine::GroupRef addGamePicture(Game& g, engine::Group& parent, const std::string& key, double x, double y, double scale) {
    auto& d = g.engine.display;
    auto group = d.newGroup(&parent);
    group->name = key;
    group->x = x;
    group->y = y;
    group->setScale(scale);
    auto picture = d.newImage(group.get(), "images/scenes_more_games/" + key + ".jpg");
    picture->name = key + "Picture";
    // The frame is drawn at the picture's scale, so it is 3 units on the stage.
    const double border = 3 / scale;
    auto frame = d.newRect(group.get(), 0, 0, picture->width + 2 * border, picture->height + 2 * border);
    frame->setFillColor(1, 1, 1);
    // The frame is added after the picture because it needs the picture's size, so it has to be
    // moved behind it.
    frame->toBack();
    return group;
}

}  // namespace game::end_screens
