/*
 * Moves a board away in two chained tweens, the give and then the slide, and hides it on entry
 * once its flag is set. The flag is only read here, so the caller must save it.
 */
#include "game/scenes/kit/board_drop.hpp"

namespace game::kit {

BoardDrop::BoardDrop(WorldScene& s, engine::ObjRef board, BoardDropSpec spec)
    : s_(s), board_(std::move(board)), spec_(std::move(spec)) {
    if (spec_.goneWhen.empty()) return;
    std::weak_ptr<engine::DisplayObject> weak = board_;
    s.bind([this, weak] {
        auto b = weak.lock();
        if (!b || !s_.step(spec_.goneWhen)) return;
        // Gone on entry, with no sound and no movement; a hidden group takes no taps.
        b->alpha = 0;
        b->isHitTestable = false;
    });
}

void BoardDrop::start() {
    if (started_) return;
    started_ = true;
    auto go = [this] {
        const double endY = spec_.endY, slideMs = spec_.slideMs;
        // Each call supplies the next tween: 0 the give, 1 the slide to endY; 2 runs followUp and
        // ends the chain by returning nothing.
        s_.tweenSteps(board_, [this, endY, slideMs](int step) -> std::optional<engine::TweenSpec> {
            if (step == 0) {
                engine::TweenSpec give{.time = spec_.giveMs, .x = spec_.giveX, .y = spec_.giveY, .xScale = spec_.giveScale,
                                       .yScale = spec_.giveScale};
                return give;
            }
            if (step == 1) {
                if (spec_.onGiven) spec_.onGiven();
                return engine::TweenSpec{.time = slideMs, .y = endY};
            }
            if (step == 2 && spec_.followUp) spec_.followUp();
            return std::nullopt;
        }, true);
    };
    // The drop is heard also by a player who has left during its delay.
    WorldScene& s = s_;
    auto heard = [&s, sound = spec_.sound, factor = spec_.soundFactor] {
        if (!sound.empty()) s.sfx(sound, factor);
    };
    if (spec_.delay <= 0) {
        heard();
        go();
    } else {
        s_.later(spec_.delay, {.tables = heard, .view = go});
    }
}

void BoardDrop::jolt(WorldScene& s, const engine::ObjRef& board, double dx, double dy, double ms) {
    // The start values are read first so that the second tween can return to them: a scale of 0.5
    // goes to 0.49 and back. Call it with the board at rest, or it settles at a mid-movement
    // position.
    const double x = board->x, y = board->y, sx = board->xScale, sy = board->yScale;
    s.tweenSteps(board, {{.time = ms, .x = x + dx, .y = y + dy, .xScale = sx * 0.98, .yScale = sy * 0.98},
                         {.time = ms, .x = x, .y = y, .xScale = sx, .yScale = sy}},
                 true);
}

}  // namespace game::kit
