/*
 * Keeps a button invisible until its puzzle is solved, then lets one push finish the scene.
 * bringIn() fades it in at the solve, a later entry shows it through the binding, and push() hands
 * pushedFlag, the sound and the exit to the scene's solve(). Both paths look at pushed_, so a push
 * also cancels a fade-in that is still waiting for its delay.
 */
#include "game/scenes/kit/push_button.hpp"

namespace game::kit {

PushButton::PushButton(WorldScene& s, PushButtonSpec spec, engine::Group* parent) : s_(s), spec_(std::move(spec)) {
    button_ = s.picture(spec_.picture, spec_.x, spec_.y, parent);
    button_->name = "pushButton";
    button_->alpha = 0;
    s.bind([this] {
        if (s_.step(spec_.solvedFlag)) button_->alpha = 1;
    });
    s.onTouch(button_, [this](engine::TouchEvent& e) {
        if (e.phase == engine::Phase::Began) push();
        return true;
    });
    s.declareStep({.target = spec_.target.empty() ? s.spec().parent : spec_.target, .openWhen = {spec_.solvedFlag}}, button_);
}

void PushButton::bringIn() {
    auto b = button_;
    const double ms = spec_.showMs;
    auto in = [this, b, ms] {
        if (!pushed_) s_.tween(b, {.time = ms, .alpha = 1});
    };
    if (spec_.showDelay <= 0) in();
    else s_.duringVisit(spec_.showDelay, in);
}

void PushButton::push() {
    // Pushed once: a second tap, or one on the fading button, does nothing.
    if (pushed_ || s_.leaving() || !s_.step(spec_.solvedFlag)) return;
    pushed_ = true;
    s_.solve({.solvedFlag = spec_.pushedFlag,
              .delay = spec_.leaveAfter,
              .target = spec_.target,
              .fadeMs = spec_.fadeMs,
              .atOnce = [this] {
                  s_.sfx(spec_.sound, spec_.soundFactor);
                  if (spec_.hideMs > 0) {
                      // A fade-in may still be running; left alone it would work against the
                      // fade-out on the same alpha.
                      s_.stopTweens(button_);
                      s_.tween(button_, {.time = spec_.hideMs, .alpha = 0});
                  }
                  if (spec_.onPush) spec_.onPush();
              }});
}

}  // namespace game::kit
