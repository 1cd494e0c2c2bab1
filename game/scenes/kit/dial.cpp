/*
 * Turns a group of objects together by following the finger's angle about a pivot. A touch takes
 * the focus and notes its point; each move adds the angle between the last point and the new one
 * to the rotation; the end corrects the rotation, gives up the focus and then calls onRelease.
 * Disabling the dial refuses new touches but lets a drag under way finish.
 */
#include "game/scenes/kit/dial.hpp"

#include "game/scenes/kit/reach.hpp"

#include <cmath>
#include <numbers>

namespace game::kit {

using engine::Phase;

Dial::Dial(WorldScene& s, engine::ObjRef grip, std::vector<engine::ObjRef> turns, DialSpec spec, int channel)
    : s_(s), grip_(std::move(grip)), spec_(std::move(spec)), channel_(channel) {
    turns_.push_back(grip_);
    for (auto& t : turns) turns_.push_back(t);
    s_.onTouch(grip_, [this](engine::TouchEvent& e) { return touch(e); });
}

void Dial::setRotation(double degrees) {
    rotation_ = degrees;
    // The objects are held weakly, so one that is gone is skipped.
    for (auto& w : turns_)
        if (auto t = w.lock()) t->rotation = degrees;
}

// -20 becomes 340, while exactly 360 stays 360, so a release test may meet the same position as 0
// or as 360.
double Dial::corrected(double degrees) {
    if (degrees < 0) degrees += 360;
    if (degrees > 360) degrees -= 360;
    return degrees;
}

double Dial::angle(double px, double py, double x, double y) { return std::atan2(y - py, x - px) * 180 / std::numbers::pi; }

engine::Point Dial::pivot() const {
    // Worked out anew on each move, so the pivot follows a parent group that has moved.
    auto* parent = grip_->parent();
    return parent ? parent->localToContent(spec_.pivotX, spec_.pivotY) : engine::Point{spec_.pivotX, spec_.pivotY};
}

bool Dial::touch(engine::TouchEvent& e) {
    auto& input = reach(s_).engine.touch;
    if (!enabled_ && !focused_) return false;
    switch (e.phase) {
    case Phase::Began:
        input.setFocus(grip_);
        focused_ = true;
        lastX_ = e.x;
        lastY_ = e.y;
        break;
    case Phase::Moved: {
        if (!focused_) break;
        if (channel_) {
            auto& audio = *reach(s_).engine.audio;
            audio.setVolume(channel_, number(reach(s_).settings, "soundVolume", 0.75) * spec_.soundFactor);
            // Started again only once it has ended, so a long drag repeats the sound without
            // piling up copies.
            if (!audio.isChannelPlaying(channel_)) audio.play(reach(s_).core.soundFX(spec_.sound), {.channel = channel_, .loops = 0});
        }
        const auto p = pivot();
        // Not wrapped: crossing the line left of the pivot jumps a whole turn, which looks the same.
        setRotation(rotation_ + angle(p.x, p.y, e.x, e.y) - angle(p.x, p.y, lastX_, lastY_));
        lastX_ = e.x;
        lastY_ = e.y;
        break;
    }
    case Phase::Ended:
    case Phase::Cancelled:
        if (!focused_) break;
        setRotation(corrected(rotation_));
        // Cleared before the callback, which therefore sees focused() as false.
        focused_ = false;
        input.clearFocus();
        if (spec_.onRelease) spec_.onRelease(rotation_);
        break;
    }
    return true;
}

}  // namespace game::kit
