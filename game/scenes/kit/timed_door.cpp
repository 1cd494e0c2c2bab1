/*
 * Runs a timed dial puzzle as a chain of callbacks over a few shared flags. The first accepted
 * press lays the key and a later one spins the disc up; the end of that spin calls runDown, which
 * then re-arms itself by timer until the disc stands at 0. Meanwhile running_ lets taps through to
 * the dials, and turning_ shuts out a dial that is still moving. The end of a dial's turn leads to
 * test, which calls onSolved at the first match. The callbacks capture this, so the door must stay
 * at its address while they can fire.
 */
#include "game/scenes/kit/timed_door.hpp"

#include <algorithm>
#include <cmath>

namespace game::kit {

TimedDoor::TimedDoor(WorldScene& s, TimedDoorSpec spec) : s_(s), spec_(std::move(spec)) {
    disc_ = s_.group();
    disc_->name = "disc";
    disc_->x = spec_.x;
    disc_->y = spec_.y;
    s_.picture(spec_.folder + "puzzle_bg.png", 0, 0, disc_.get());
    medallion_ = s_.picture(spec_.folder + "medallion.png", 0, 0, disc_.get());
    medallion_->name = "medallion";
    medallion_->alpha = 0;
    // The picture starts at alpha 0, so hit testing is switched on by hand; the first tap has to
    // land on a medallion that cannot be seen yet.
    medallion_->isHitTestable = true;  // the empty slot answers too
    s_.onTouch(medallion_, [this](engine::TouchEvent& e) {
        if (e.phase == engine::Phase::Began) pressSlot();
        return true;
    });
    for (size_t i = 0; i < spec_.dials.size(); ++i) {
        auto d = s_.picture(spec_.folder + "dial_" + std::to_string(i + 1) + ".png", spec_.dials[i].x, spec_.dials[i].y, disc_.get());
        d->name = "dial" + std::to_string(i + 1);
        const int n = static_cast<int>(i + 1);
        s_.onTouch(d, [this, n](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began) turnDial(n);
            return true;
        });
        dials_.push_back(d);
    }
    // Runs parallel to dials_: entry i is true while dial i + 1 is being tweened, by a tap or by
    // the snap back.
    turning_.assign(dials_.size(), false);
    running_ = false;
    s_.bind([this] {
        if (s_.step(spec_.placedFlag)) medallion_->alpha = 1;
    });
}

void TimedDoor::pressSlot() {
    const bool placed = s_.step(spec_.placedFlag);
    // Laying the piece uses up this tap: the branch returns, so the disc spins only on a further
    // press.
    if (!placed && s_.selected() == spec_.key) {
        s_.take(spec_.key);
        s_.setStep(spec_.placedFlag);
        s_.sfx("puzzleNotch", 1);
        medallion_->alpha = 1;
        s_.tween(medallion_, {.time = 100, .xScale = 0.96, .yScale = 0.96});
        // The delay of 101 ms starts the growth just after the 100 ms shrink has ended, so the two
        // tweens do not pull at the scale together.
        s_.tween(medallion_, {.time = 100, .delay = 101, .xScale = 1, .yScale = 1});
        return;
    }
    if (!placed) return s_.say(spec_.slotText);
    if (running_) return;
    running_ = true;
    // The last step of an earlier run-down may still be due: this press owns the disc now.
    s_.callOff(step_);
    s_.sfx("buttonPress", 0.5);
    // The medallion stays pressed in for the whole run; snapBack brings it back to full size.
    medallion_->setScale(0.96);
    s_.sfx("spinningPuzzle", 0.6);
    disc_->rotation = 0;
    counter_ = static_cast<int>(spec_.spinTo);
    s_.tween(disc_, {.time = spec_.spinMs, .rotation = spec_.spinTo, .onComplete = [this] { runDown(); }});
}

// Entered first from the end of the spin and then from its own timer. With the default spec
// counter_ goes 350, 345, 340 and so on: the first step comes at once and the 70th, which reaches
// 0, about 27.6 seconds later (69 waits of 400 ms). The step after that finds the disc at 0 and
// ends the chain.
void TimedDoor::runDown() {
    step_ = 0;
    // The clamp makes the count land on 0 even when spinTo is no multiple of stepDegrees.
    counter_ = std::max(0, counter_ - static_cast<int>(spec_.stepDegrees));
    if (counter_ == 0) snapBack();
    if (disc_->rotation <= 0) return;
    s_.sfx("wheelDialTurn", 1);
    disc_->rotation = counter_;
    if (counter_ == 0) running_ = false;
    // The run-down belongs to the visit: it ends with it.
    step_ = s_.duringVisit(spec_.stepMs, [this] { runDown(); });
}

void TimedDoor::snapBack() {
    medallion_->setScale(1);
    for (size_t i = 0; i < dials_.size(); ++i) {
        // A dial caught mid-turn ends on the reset angle, not on the turn's.
        s_.stopTweens(dials_[i]);
        // Marked as turning so that test cannot accept the angles while the dials run back.
        turning_[i] = true;
        s_.tween(dials_[i], {.time = spec_.snapMs, .rotation = 0, .onComplete = [this, i] { turning_[i] = false; }});
    }
    s_.sfx("puzzleNotch", 0.3);
}

void TimedDoor::turnDial(int n) {
    const size_t i = static_cast<size_t>(n - 1);
    if (!running_) return;
    if (turning_[i]) return;
    auto d = dials_[i];
    const double at = std::fmod(d->rotation, 360);
    // A tap counts only from a resting angle; a dial standing between two steps is left alone.
    if (std::fmod(at, spec_.dialStep) != 0) return;
    turning_[i] = true;
    s_.sfx("puzzleDiscTurn", 0.5);
    s_.tween(d, {.time = spec_.dialMs, .rotation = at + spec_.dialStep, .onComplete = [this, i] {
        turning_[i] = false;
        // Folds a full turn back to 0: from 270 a tap tweens to 360, which is stored as 0. The
        // solving angles must therefore lie from 0 to below 360, and turning_ is cleared first
        // because test rejects a moving dial.
        if (dials_[i]->rotation >= 360) dials_[i]->rotation = std::fmod(dials_[i]->rotation, 360);
        test();
    }});
}

// The comparison is exact and needs a code entry for every dial. One dial still moving fails the
// whole test, but the end of its own turn tests again.
void TimedDoor::test() {
    if (solved_) return;
    for (size_t i = 0; i < dials_.size(); ++i)
        if (turning_[i] || dials_[i]->rotation != spec_.code[i]) return;
    solved_ = true;
    if (spec_.onSolved) spec_.onSolved();
}

}  // namespace game::kit
