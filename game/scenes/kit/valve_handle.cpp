/*
 * Works a wall handle whose whole state lies in four progress flags. Each tap reads them afresh,
 * lets the pure function Handle::tap choose one outcome, and then carries it out. The usual path
 * is Fit, Turn, Locked until the gated stage is solved, Run, and then Nothing.
 */
#include "game/scenes/kit/valve_handle.hpp"

namespace game::kit {

// The order of the rows is the rule. With placed and turned set, a tap gives Locked; once
// stageSolved is set too, the same tap gives Run; and ran silences everything after it.
Handle::Tap Handle::tap(const State& s, const std::string& selected, const std::string& item) {
    if (s.ran) return Tap::Nothing;
    if (s.turned && !s.stageSolved) return Tap::Locked;
    if (s.stageSolved) return Tap::Run;
    // Once fitted the handle turns, whatever is selected; the selection stays.
    if (s.placed) return Tap::Turn;
    if (selected == item) return Tap::Fit;
    return selected.empty() ? Tap::Hint : Tap::WrongItem;
}

ValveHandle::ValveHandle(WorldScene& s, ValveHandleSpec spec) : s_(s), spec_(std::move(spec)) {
    shadow_ = s.overlay(spec_.shadow, spec_.shadowAt.x, spec_.shadowAt.y, spec_.placedFlag);
    handle_ = s.overlay(spec_.handle, spec_.handleAt.x, spec_.handleAt.y, spec_.placedFlag);
    s.hotspot(spec_.spotX, spec_.spotY, spec_.spotSize, spec_.spotSize, [this] { tap(); })->name = "handleSpot";
}

void ValveHandle::tap() {
    const Handle::State state{.placed = s_.step(spec_.placedFlag),
                              .turned = s_.step(spec_.turnedFlag),
                              .stageSolved = s_.step(spec_.stageSolvedFlag),
                              .ran = s_.step(spec_.ranFlag)};
    switch (Handle::tap(state, s_.selected(), spec_.item)) {
    case Handle::Tap::Nothing: return;
    case Handle::Tap::Locked:
        s_.sfx("puzzleNotch", 1);
        return s_.say(spec_.lockedText);
    case Handle::Tap::Run:
        s_.setStep(spec_.ranFlag);
        if (spec_.onRun) spec_.onRun();
        return spin(spec_.runMs);
    case Handle::Tap::Turn:
        // Set before the spin starts, so a second tap during the 2300 ms turn already reads as
        // Locked or Run and cannot turn the handle twice.
        s_.setStep(spec_.turnedFlag);
        spin(spec_.turnMs);
        if (spec_.onTurn) spec_.onTurn();
        return;
    case Handle::Tap::Fit:
        s_.take(spec_.item);
        s_.sfx("puzzleNotch", 1);
        s_.setStep(spec_.placedFlag);
        // The pictures are shown by hand in the same tap that sets the flag.
        handle_->alpha = 1;
        shadow_->alpha = 1;
        return;
    case Handle::Tap::WrongItem: return s_.wrongItem();
    case Handle::Tap::Hint: return s_.say(spec_.hintText);
    }
}

// A rotation of -360 looks the same as 0, so the reset at the end is not seen. Without it the next
// spin would start at its own target and not move. The callback holds the picture itself, not this
// object.
void ValveHandle::spin(double ms) {
    auto handle = handle_;
    s_.tween(handle, {.time = ms, .rotation = -360, .onComplete = [handle] { handle->rotation = 0; }});
}

}  // namespace game::kit
