/*
 * Draws a two-state track with a knob and flips it when a touch that began on the track also ends
 * on it. touched follows the touch and calls setState, which brings on_, the knob and the colour
 * in line. The callbacks run from touched alone, so a setState from code stays silent.
 */
#include "engine/widget/switch.hpp"

#include "engine/engine.hpp"

namespace engine {

Switch::Switch(Engine& engine, SwitchOptions options) : engine_(engine), on_(options.initialSwitchState) {
    Display& d = engine_.display;
    name = options.name;
    x = options.x;
    y = options.y;
    onPress = std::move(options.onPress);
    onRelease = std::move(options.onRelease);

    offTrack_ = d.newRoundedRect(this, 0, 0, kWidth, kHeight, kHeight / 2);
    offTrack_->fill = Fill::solid({0.78, 0.78, 0.8, 1});
    // The "on" colour lies over the "off" one and fades, since tweens move numbers, not colours.
    onTrack_ = d.newRoundedRect(this, 0, 0, kWidth, kHeight, kHeight / 2);
    onTrack_->fill = Fill::solid({0.3, 0.78, 0.4, 1});
    knob_ = d.newCircle(this, 0, 0, kHeight / 2 - 2);
    knob_->fill = Fill::solid({1, 1, 1, 1});
    knob_->strokeColor = {0.6, 0.6, 0.6, 1};
    knob_->strokeWidth = 1;
    setState(on_, false);

    addTouchListener([this](TouchEvent& e) { return touched(e); });
}

// The knob's centre stays half the height away from the track's end: 52 / 2 - 32 / 2 gives 10 when
// on and -10 when off.
double Switch::knobX(bool on) const { return (on ? 1 : -1) * (kWidth / 2 - kHeight / 2); }

void Switch::setState(bool on, bool animated) {
    on_ = on;
    // A tween still running from an earlier flip would go on pulling the knob and the colour
    // towards the old state.
    engine_.tweens.cancel(knob_);
    engine_.tweens.cancel(onTrack_);
    if (animated && !isRemoved()) {
        TweenSpec slide;
        slide.time = kAnimationMs;
        slide.easing = easing::outQuad;
        slide.x = knobX(on);
        engine_.tweens.to(knob_, slide);
        TweenSpec fade;
        fade.time = kAnimationMs;
        fade.alpha = on ? 1.0 : 0.0;
        engine_.tweens.to(onTrack_, fade);
    } else {
        knob_->x = knobX(on);
        onTrack_->alpha = on ? 1.0 : 0.0;
    }
}

bool Switch::isOver(double cx, double cy) const { return offTrack_->hitLocal(offTrack_->contentToLocal(cx, cy)); }

bool Switch::touched(TouchEvent& e) {
    switch (e.phase) {
        case Phase::Began:
            if (!isOver(e.x, e.y)) return false;
            tracking_ = true;
            engine_.touch.setFocus(shared_from_this());
            if (auto fn = onPress) fn(on_);
            return true;
        case Phase::Moved:
            return true;
        case Phase::Ended:
            if (!tracking_) return true;
            tracking_ = false;
            if (isOver(e.x, e.y)) {
                // Flips the state as it stands at release, so a setState made in onPress counts.
                // on_ is updated before onRelease is given it.
                setState(!on_, true);
                if (auto fn = onRelease) fn(on_);
            }
            return true;
        case Phase::Cancelled:
            // No flip and no onRelease, although onPress has already run.
            tracking_ = false;
            return true;
    }
    return true;
}

std::shared_ptr<Switch> newSwitch(Engine& engine, Group* parent, SwitchOptions options) {
    auto s = std::make_shared<Switch>(engine, std::move(options));
    (parent ? parent : &engine.display.stage())->insert(s);
    return s;
}

}  // namespace engine
