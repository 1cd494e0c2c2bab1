/*
 * Turns touches on a horizontal track into a whole value and moves the handle and the filled part
 * to match. The touch listener runs touched, which maps the finger to a value with valueAt, stores
 * and shows it through setValue, then calls report, so the callback gets the clamped value. Code
 * that calls setValue directly skips report.
 */
#include "engine/widget/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"

namespace engine {

// The width is at least 1, because valueAt divides by it.
Slider::Slider(Engine& engine, SliderOptions options) : engine_(engine), width_(std::max(1.0, options.width)) {
    Display& d = engine_.display;
    name = options.name;
    x = options.x;
    y = options.y;
    listener = std::move(options.listener);

    // Wider and taller than the track, so the handle can be caught at either end.
    hitArea_ = d.newRect(this, 0, 0, width_ + 2 * kHandleRadius, kHitHeight);
    hitArea_->alpha = 0;
    // Lets the rectangle take touches although alpha 0 makes it invisible.
    hitArea_->isHitTestable = true;
    track_ = d.newRoundedRect(this, 0, 0, width_, kTrackHeight, kTrackHeight / 2);
    track_->fill = Fill::solid({0.75, 0.75, 0.78, 1});
    filled_ = d.newRoundedRect(this, 0, 0, 0, kTrackHeight, kTrackHeight / 2);
    filled_->fill = Fill::solid({0.28, 0.6, 0.88, 1});
    // Anchored at its left edge, so a growing width extends it to the right only.
    filled_->anchorX = 0;
    filled_->x = -width_ / 2;
    handle_ = d.newCircle(this, 0, 0, kHandleRadius);
    handle_->fill = Fill::solid({1, 1, 1, 1});
    handle_->strokeColor = {0.6, 0.6, 0.6, 1};
    handle_->strokeWidth = 1;
    setValue(options.value);

    addTouchListener([this](TouchEvent& e) { return touched(e); });
}

int Slider::valueAt(double localX) const {
    const double v = (localX + width_ / 2) * 100.0 / width_;
    // The tiny addition makes halves that fall just short through floating-point error still round
    // up. At width 200, localX -1 gives 49.5, hence 50.
    return std::clamp(static_cast<int>(std::floor(v + 0.5 + 1e-9)), 0, 100);
}

void Slider::setValue(int value) {
    value_ = std::clamp(value, 0, 100);
    const double along = value_ * width_ / 100.0;
    handle_->x = -width_ / 2 + along;
    filled_->width = along;
}

void Slider::report(const char* phase) {
    // Calls a copy, so the handler may replace or clear listener while it runs.
    if (auto fn = listener) fn(value_, phase);
}

bool Slider::touched(TouchEvent& e) {
    switch (e.phase) {
        case Phase::Began:
            tracking_ = true;
            engine_.touch.setFocus(shared_from_this());
            setValue(valueAt(contentToLocal(e.x, e.y).x));
            report("began");
            return true;
        case Phase::Moved:
            if (!tracking_) return true;
            setValue(valueAt(contentToLocal(e.x, e.y).x));
            report("moved");
            return true;
        case Phase::Ended:
        case Phase::Cancelled:
            if (!tracking_) return true;
            tracking_ = false;
            // A cancelled touch carries no position: the value stays where the last move left it.
            if (e.phase == Phase::Ended) setValue(valueAt(contentToLocal(e.x, e.y).x));
            report("ended");
            return true;
    }
    return true;
}

std::shared_ptr<Slider> newSlider(Engine& engine, Group* parent, SliderOptions options) {
    auto s = std::make_shared<Slider>(engine, std::move(options));
    (parent ? parent : &engine.display.stage())->insert(s);
    return s;
}

}  // namespace engine
