/*
 * Runs a dial whose arrows turn one at a time, a step per timer, until the button stops them.
 * FloorMotor holds the rules and the state of the visit; FloorMotorView turns its answers into
 * tweens, sounds and saves. A start calls turn(), whose timer stores the new angle and then calls
 * turn() again as long as the same run is due. A stop only ends that chain and schedules the test,
 * which reads the saved angles and not the pictures.
 */
#include "game/scenes/kit/floor_motor.hpp"

#include <cmath>

namespace game::kit {

// fading_ is set by every accepted press and cleared by settled() when the button's tween
// completes, or by stop(). Presses in between return None and change nothing.
FloorMotor::Press FloorMotor::press(int last) {
    if (fading_) return Press::None;
    fading_ = true;
    if (on_) {
        on_ = false;
        return Press::Stop;
    }
    on_ = true;
    // last is 1-based, so the remainder gives the next arrow: with 4 arrows, 2 leads to 3 and 4
    // wraps to 1.
    turning_ = last % arrows_ + 1;
    // The new number makes a step still waiting from an earlier run fail due(), even if it asks
    // for the same arrow, so two chains never turn at once.
    ++run_;
    return Press::Start;
}

void FloorMotor::stop() {
    on_ = fading_ = false;
    ++run_;
}

Slot<std::vector<int>> FloorMotor::angles(const std::string& key, int arrows) {
    const auto n = static_cast<size_t>(arrows);
    return {key, std::vector<int>(n, 0), slots::numbers<int>(n, [](double a, int) {
                // 90 is kept; 100 leaves a remainder of 10 and becomes 0, as do 360 and negative
                // angles.
                return a >= 0 && a < 360 && std::fmod(a, kNotch) == 0 ? static_cast<int>(a) : 0;
            })};
}

Slot<int> FloorMotor::last(const std::string& key, int arrows) {
    // With nothing valid saved the value is the last arrow, so the first start wraps round to
    // arrow 1.
    return {key, arrows, [arrows](const Json& saved, int) -> std::optional<int> {
                if (!saved.is_number()) return std::nullopt;
                const double last = saved.get<double>();
                // Written as a negated range so that NaN, which fails each comparison, is rejected
                // before the cast to int.
                if (!(last >= 1 && last <= arrows && std::floor(last) == last)) return std::nullopt;
                return static_cast<int>(last);
            }};
}

namespace {

Slot<std::vector<int>> anglesOf(const FloorMotorSpec& spec) {
    return FloorMotor::angles(spec.stateKey, static_cast<int>(spec.arrows.size()));
}

std::vector<int> storedAngles(const WorldScene& s, const FloorMotorSpec& spec) { return s.saved(anglesOf(spec)); }

// The solve counts also when the player has left right after the stop.
bool test(WorldScene& s, const FloorMotorSpec& spec) {
    // Once solvedFlag is set, a test that lands later returns false and does not run onSolved
    // again.
    if (s.step(spec.solvedFlag) || !FloorMotor::atMarks(storedAngles(s, spec), spec.marks)) return false;
    if (spec.onSolved) spec.onSolved();
    return true;
}

}  // namespace

FloorMotorView::FloorMotorView(WorldScene& s, FloorMotorSpec spec, engine::Group* parent)
    : s_(s),
      spec_(std::make_shared<const FloorMotorSpec>(std::move(spec))),
      motor_(std::make_shared<FloorMotor>(static_cast<int>(spec_->arrows.size()))) {
    button_ = s.picture(spec_->button, spec_->pivot.x, spec_->pivot.y, parent);
    button_->name = "motorButton";
    button_->alpha = 0;
    button_->isHitTestable = true;
    s.onTouch(button_, [this](engine::TouchEvent& e) {
        if (e.phase == engine::Phase::Began) press();
        return true;
    });
    const auto a = storedAngles(s, *spec_);
    for (size_t i = 0; i < spec_->arrows.size(); ++i) {
        auto arrow = s.picture(spec_->arrows[i], spec_->pivot.x, spec_->pivot.y, parent);
        arrow->name = "arrow" + std::to_string(i + 1);
        // The picture hangs by its edge on the pivot, so rotation swings it round the dial.
        arrow->anchorY = 1;
        arrow->rotation = a[i];
        arrows_.push_back(arrow);
    }
}

void FloorMotorView::press() {
    if (s_.step(spec_->solvedFlag)) return;
    const int arrows = static_cast<int>(spec_->arrows.size());
    const auto last = FloorMotor::last(spec_->lastKey, arrows);
    const auto pressed = motor_->press(s_.saved(last));
    if (pressed == FloorMotor::Press::None) return;
    s_.sfx("buttonPress", 1);
    const bool start = pressed == FloorMotor::Press::Start;
    // The completion holds the motor itself and not the view, and it is what lets the button
    // answer again.
    s_.tween(button_, {.time = 300, .alpha = start ? 1.0 : 0.0, .onComplete = [motor = motor_] { motor->settled(); }});
    if (start) {
        // Saved when the turn begins, so leaving in mid-turn still counts this arrow as the last
        // one moved.
        s_.save(last, motor_->turning());
        return turn(motor_->turning(), motor_->run());
    }
    // Carries the result from the tables half to the view half, so onSolvedView follows only the
    // test that made the solve.
    auto solved = std::make_shared<bool>(false);
    // testMs must outlast turnMs: with 600 against 300, a step under way at the stop has stored
    // its angle before the test reads it.
    s_.later(spec_->testMs, {.tables = [s = &s_, spec = spec_, solved] { *solved = test(*s, *spec); },
                             .view = [spec = spec_, solved] {
                                 if (*solved && spec->onSolvedView) spec->onSolvedView();
                             }});
}

// One step of an arrow. The angle it reaches is stored when the turn ends, also behind another
// screen; the next step follows only in this visit, in the same run of the motor.
void FloorMotorView::turn(int arrow, int run) {
    const size_t i = static_cast<size_t>(arrow - 1);
    const int from = storedAngles(s_, *spec_)[i];
    const int to = FloorMotor::notchAfter(from);
    s_.sfx("puzzleNotch", 0.5);
    arrows_[i]->rotation = from;
    // Tweens to the unwrapped angle: from 315 the arrow goes on to 360, where a target of 0 would
    // spin it backwards. The view half below then sets the equal angle 0.
    s_.tween(arrows_[i], {.time = spec_->turnMs, .rotation = from + double(FloorMotor::kNotch)});
    // The tables half may land after this view is gone: it holds only the scene and the member table.
    *storeTimer_ = s_.later(spec_->turnMs, {.tables = [s = &s_, spec = spec_, timer = storeTimer_, i, to] {
                                              *timer = 0;
                                              // The list is read afresh here, so only this arrow's
                                              // entry changes.
                                              const auto slot = anglesOf(*spec);
                                              auto a = s->saved(slot);
                                              a[i] = to;
                                              s->save(slot, a);
                                          },
                                          .view = [this, i, arrow, run, to] {
                                              arrows_[i]->rotation = to;
                                              s_.duringVisit(spec_->waitMs, [this, arrow, run] {
                                                  if (motor_->due(arrow, run)) turn(arrow, run);
                                              });
                                          }});
}

// The pending store is called off, or it would write its old angle over the zeros. Tweens are
// stopped before the pictures are set, or they would go on moving them. lastKey is kept, so the
// next start follows the arrow that moved last.
void FloorMotorView::reset() {
    s_.save(anglesOf(*spec_), std::vector<int>(spec_->arrows.size(), 0));
    motor_->stop();
    s_.callOff(*storeTimer_);
    s_.stopTweens(button_);
    button_->alpha = 0;
    for (auto& arrow : arrows_) {
        s_.stopTweens(arrow);
        arrow->rotation = 0;
    }
}

}  // namespace game::kit
