/*
 * Controls one looping sprite, keeping its playback in step with its opacity so that it does not
 * go on animating once hidden.
 */
#include "game/lib/flames.hpp"

#include "game/game.hpp"

namespace game {

Flames::Flames(Game& g, engine::Group& parent, double x, double y, double xScale, double yScale) : g_(g) {
    auto& d = g.engine.display;
    auto sheet = d.newImageSheet("images/animations/flames.png", 100, 180, 15);
    sprite_ = d.newSprite(&parent, sheet, {{.name = "flames", .start = 1, .count = 14, .time = 2000, .loopCount = 0}});
    sprite_->name = "flames";
    sprite_->x = x;
    sprite_->y = y;
    sprite_->xScale = xScale;
    sprite_->yScale = yScale;
    sprite_->alpha = 0;
}

void Flames::show() {
    // A fade still running would go on changing the opacity set here.
    g_.engine.tweens.cancel(sprite_);
    sprite_->alpha = 1;
    sprite_->play();
}

void Flames::fadeIn(double ms) {
    sprite_->play();
    g_.engine.tweens.to(sprite_, {.time = ms, .alpha = 1});
}

void Flames::fadeOut(double ms) {
    auto sprite = sprite_;
    // The callback holds its own reference to the sprite, so it can still pause it if this object
    // is destroyed during the fade.
    g_.engine.tweens.to(sprite_, {.time = ms, .alpha = 0, .onComplete = [sprite] { sprite->pause(); }});
}

void Flames::hide() {
    g_.engine.tweens.cancel(sprite_);
    sprite_->alpha = 0;
    sprite_->pause();
}

}  // namespace game
