/*
 * Shows one digit per reel by sliding a tall strip picture behind a window, and runs the lever
 * that can test a lock. Buttons go through press, which wraps and tests the code; arrows go
 * through stepBy and set, which do neither. Both paths change digits_, from which the strips and
 * arrows are drawn, and save it under the state key. Reels are numbered from 1, while the lists
 * behind them count from 0. Lever knows nothing of the reels: its onPull answers whether the lock
 * opened.
 */
#include "game/scenes/kit/digit_reels.hpp"

#include <algorithm>
#include <cmath>

namespace game::kit {

int nextDigit(int d) { return d >= 9 ? 0 : d + 1; }

DigitReels::DigitReels(WorldScene& s, DigitReelsSpec spec, engine::Group* parent)
    : s_(s),
      spec_(std::move(spec)),
      // A damaged digit is kept within 0..9 so the strip never leaves its window.
      state_(spec_.stateKey, std::vector<int>(spec_.reels.size(), 0),
             slots::numbers<int>(spec_.reels.size(), [](double v, int) { return std::clamp(static_cast<int>(std::lround(v)), 0, 9); })),
      parent_(parent) {
    const size_t n = spec_.reels.size();
    digits_ = s_.saved(state_);
    for (size_t i = 0; i < n; ++i) {
        auto strip = s_.picture(spec_.strip, spec_.reels[i].x, spec_.reels[i].baseY, parent_);
        strip->name = "reelStrip" + std::to_string(i + 1);
        strips_.push_back(strip);
    }
    for (const auto& f : spec_.frame) s_.picture(f.picture, f.x, f.y, parent_);
    if (!spec_.shadow.empty())
        for (size_t i = 0; i < n; ++i)
            s_.picture(spec_.shadow, spec_.reels[i].windowX, spec_.reels[i].windowY, parent_)->name =
                "reelShadow" + std::to_string(i + 1);
    // The strips were made showing 0; this brings them to the saved digits.
    place();
}

// A higher digit lifts the strip: with baseY 100 and pitch 86, digit 3 puts it at 100 - 258 =
// -158. A reel number outside the list makes at() throw.
double DigitReels::stripY(int reel, int d) const {
    return spec_.reels.at(static_cast<size_t>(reel - 1)).baseY - spec_.pitch * d;
}

void DigitReels::place() {
    for (int r = 1; r <= static_cast<int>(strips_.size()); ++r) {
        // A slide still running would carry the strip off again after y is set.
        s_.stopTweens(strip(r));
        strip(r)->y = stripY(r, digit(r));
    }
    showArrows();
}

// d is not checked, so the caller keeps it within 0..9. The digit is written first because
// showArrows and store read it.
void DigitReels::set(int reel, int d, bool animate) {
    digits_.at(static_cast<size_t>(reel - 1)) = d;
    auto st = strip(reel);
    s_.stopTweens(st);
    if (animate) s_.tween(st, {.time = spec_.moveMs, .y = stripY(reel, d)});
    else st->y = stripY(reel, d);
    showArrows();
    store();
}

void DigitReels::store() {
    s_.save(state_, digits_);
}

std::shared_ptr<engine::Image> DigitReels::advanceButton(int reel, const std::string& picture, double x, double y,
                                                         std::function<bool()> enabled) {
    auto b = s_.picture(picture, x, y, parent_);
    b->name = "reelButton" + std::to_string(reel);
    // Held weakly so that the handler does not keep its own button alive.
    std::weak_ptr<engine::Image> weak = b;
    s_.onTouch(b, [this, reel, weak, enabled](engine::TouchEvent& e) {
        if (e.phase != engine::Phase::Began) return true;
        if (enabled && !enabled()) return true;
        if (auto button = weak.lock()) press(reel, button);
        return true;
    });
    buttons_.push_back(b);
    return b;
}

void DigitReels::press(int reel, const std::shared_ptr<engine::Image>& button) {
    const int d = nextDigit(digit(reel));
    auto st = strip(reel);
    s_.stopTweens(st);
    // From 9 to 0 the strip runs back past every digit in the same time.
    s_.tween(st, {.time = spec_.moveMs, .y = stripY(reel, d)});
    if (!spec_.pressSound.empty()) s_.sfx(spec_.pressSound, spec_.pressFactor);
    // A quick second tap can catch the button half faded, so the old blink is dropped and alpha
    // goes back to 1 before the new one starts.
    s_.stopTweens(button);
    button->alpha = 1;
    s_.tween(button, {.time = 200, .alpha = 0});
    // Begins 1 ms after the fade-out is due to end, so the two tweens do not work on alpha
    // together.
    s_.tween(button, {.time = 200, .delay = 201, .alpha = 1});
    digits_.at(static_cast<size_t>(reel - 1)) = d;
    store();
    // Tested after the save, so the digit that completes the code is already stored when onSolved
    // runs. An empty code turns the test off.
    if (!spec_.code.empty() && showsCode() && spec_.onSolved) spec_.onSolved();
}

void DigitReels::arrows(int reel, const ArrowPair& a) {
    Arrows set{.reel = reel};
    const std::string n = std::to_string(reel);
    set.up = s_.picture(a.up, a.x, a.upY, parent_);
    set.up->name = "reelUp" + n;
    set.down = s_.picture(a.down, a.x, a.downY, parent_);
    set.down->name = "reelDown" + n;
    set.upSpot = s_.hotspot(a.x, a.upY, a.spot, a.spot, [this, reel] { stepBy(reel, 1); }, {}, parent_);
    set.upSpot->name = "reelUpSpot" + n;
    set.downSpot = s_.hotspot(a.x, a.downY, a.spot, a.spot, [this, reel] { stepBy(reel, -1); }, {}, parent_);
    set.downSpot->name = "reelDownSpot" + n;
    arrows_.push_back(set);
    // Comes after push_back, so that the new pair also gets its visibility from the digit.
    showArrows();
}

void DigitReels::showArrows() {
    for (auto& a : arrows_) {
        a.up->alpha = digit(a.reel) < 9 ? 1 : 0;
        a.down->alpha = digit(a.reel) > 0 ? 1 : 0;
    }
}

void DigitReels::freeze() {
    for (auto& a : arrows_) {
        // Only the hotspots are switched off; the arrow pictures keep the look they have.
        if (a.upSpot) a.upSpot->isHitTestable = false;
        if (a.downSpot) a.downSpot->isHitTestable = false;
    }
}

void DigitReels::stepBy(int reel, int delta) {
    const int d = digit(reel) + delta;
    // At 9 a step up gives 10 and ends here, before the sound and the save.
    if (d < 0 || d > 9) return;
    if (!spec_.pressSound.empty()) s_.sfx(spec_.pressSound, spec_.pressFactor);
    // Saved at once, before the slide ends.
    set(reel, d);
}

// Each strip slides home in the same moveMs, however far it has to go. One save at the end covers
// all the reels.
void DigitReels::zero() {
    for (int r = 1; r <= static_cast<int>(strips_.size()); ++r) {
        digits_.at(static_cast<size_t>(r - 1)) = 0;
        auto st = strip(r);
        s_.stopTweens(st);
        s_.tween(st, {.time = spec_.moveMs, .y = stripY(r, 0)});
    }
    showArrows();
    store();
}

// ---------------------------------------------------------------- lever

Lever::Lever(WorldScene& s, LeverSpec spec, engine::Group* parent) : s_(s), spec_(std::move(spec)) {
    lever_ = s.picture(spec_.picture, spec_.x, spec_.y, parent);
    lever_->name = "lever";
    lever_->anchorX = 0;
    lever_->anchorY = 0.5;
    lever_->rotation = spec_.restAngle;
    s.onTouch(lever_, [this](engine::TouchEvent& e) {
        if (e.phase == engine::Phase::Began) pull();
        return true;
    });
}

// The comparison is exact: a lever even a fraction of a degree off its rest angle refuses the
// pull.
bool Lever::atRest() const { return lever_->rotation == spec_.restAngle; }

void Lever::freeze() { frozen_ = true; }

void Lever::stop() { s_.stopTweens(lever_); }

void Lever::pull() {
    if (frozen_ || !atRest() || s_.leaving()) return;
    // Asked before the sound and the turn, so the answer belongs to the moment of the tap. Without
    // an onPull the answer is false and the lever comes back.
    const bool opened = spec_.onPull && spec_.onPull();
    s_.sfx(spec_.downSound, spec_.soundFactor);
    s_.tween(lever_, {.time = spec_.turnMs, .rotation = spec_.pulledAngle});
    if (opened) return;
    s_.duringVisit(spec_.returnDelay, [this] {
        s_.sfx(spec_.upSound, spec_.soundFactor);
        // With the default times the return begins at 500 ms, while the 1000 ms downward turn is
        // still running, so that turn has to be stopped first.
        s_.stopTweens(lever_);
        s_.tween(lever_, {.time = spec_.turnMs, .rotation = spec_.restAngle});
    });
}

}  // namespace game::kit
