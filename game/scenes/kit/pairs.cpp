/*
 * Runs a board of face-down cells where two picks are compared and matching symbols stay shown. A
 * tap passes through the shadow picture over a cell, turns the cell, and either becomes the first
 * pick or is compared with it. A blocker rectangle swallows taps while cells turn, and its timers
 * are matched to the length of the tweens. A found pair is saved at once, and a delayed test then
 * decides whether the whole board is solved.
 */
#include "game/scenes/kit/pairs.hpp"

#include "game/scenes/kit/reach.hpp"

#include <algorithm>

namespace game::kit {

namespace {
constexpr double kStep = 300;  // each half of a cell's turn

}  // namespace

// spec_ is declared before state_, so symbols() can already read it while the saved list is being
// sized.
Pairs::Pairs(WorldScene& s, PairsSpec spec, engine::Group* parent)
    : s_(s), spec_(std::move(spec)), state_(spec_.stateKey, std::vector<int>(static_cast<size_t>(symbols()), 0), slots::marks(static_cast<size_t>(symbols()))) {
    const auto found = marks();
    auto isFound = [&](size_t i) {
        const int sym = spec_.symbols.at(i);
        return sym >= 1 && sym <= static_cast<int>(found.size()) && found[static_cast<size_t>(sym - 1)] == 1;
    };
    for (size_t i = 0; i < spec_.cells.size(); ++i) {
        auto face = s.picture(spec_.facePrefix + std::to_string(spec_.symbols.at(i)) + ".jpg", spec_.cells[i].x, spec_.cells[i].y, parent);
        face->name = "face" + std::to_string(i + 1);
        face->alpha = isFound(i) ? 1 : 0;
        faces_.push_back(face);
    }
    // A separate loop puts the shadows above all the faces. They start invisible but still take
    // touches, except on cells already found.
    for (size_t i = 0; i < spec_.cells.size(); ++i) {
        auto shadow = s.picture(spec_.shadow, spec_.cells[i].x, spec_.cells[i].y, parent);
        shadow->name = "shadow" + std::to_string(i + 1);
        shadow->alpha = 0;
        shadow->isHitTestable = !isFound(i);
        // Cells are numbered from 1 because 0 in first_ means no pick.
        const int cell = static_cast<int>(i + 1);
        s_.listen(shadow, [this, cell](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began) tap(cell);
            return true;
        });
        shadows_.push_back(shadow);
    }
    if (spec_.blockerW > 0) {
        auto b = s.hotspot(spec_.blockerX, spec_.blockerY, spec_.blockerW, spec_.blockerH, nullptr, {}, parent);
        b->name = "blocker";
        b->isHitTestable = false;
        blocker_ = b;
    }
}

void Pairs::useBlocker(std::shared_ptr<engine::Rect> blocker) { blocker_ = std::move(blocker); }

// The highest symbol number is the count of pairs, so numbers must run from 1 without gaps: a
// skipped one could never be marked and the test would not pass.
int Pairs::symbols() const { return spec_.symbols.empty() ? 0 : *std::max_element(spec_.symbols.begin(), spec_.symbols.end()); }

std::vector<int> Pairs::marks() const { return s_.saved(state_); }

void Pairs::setBlocker(bool on) {
    if (blocker_) blocker_->isHitTestable = on;
}

void Pairs::reveal(int cell) {
    s_.sfx("tileChange", 1);
    auto face = faces_[static_cast<size_t>(cell - 1)];
    auto shadow = shadows_[static_cast<size_t>(cell - 1)];
    // Tweens left from an earlier turn would fight the new ones over the same alpha.
    s_.stopTweens(shadow);
    s_.stopTweens(face);
    // The shadow covers the cell for 300 ms, then gives way to the face for another 300, which
    // makes the 2 * kStep that tap() waits for.
    s_.tween(shadow, {.time = kStep, .alpha = 1, .onComplete = [s = &s_, face, shadow] {
        s->tween(face, {.time = kStep, .alpha = 1});
        s->tween(shadow, {.time = kStep, .alpha = 0});
    }});
}

void Pairs::tap(int cell) {
    const int sym = spec_.symbols.at(static_cast<size_t>(cell - 1));
    auto found = marks();
    if (found.at(static_cast<size_t>(sym - 1)) == 1) return;
    if (first_ == 0) {
        setBlocker(true);
        reveal(cell);
        s_.duringVisit(2 * kStep, [this] { setBlocker(false); });
        first_ = cell;
        return;
    }
    // A second tap on the first pick must not match the cell with itself.
    if (first_ == cell) return;
    const int other = first_;
    setBlocker(true);
    reveal(cell);
    if (spec_.symbols.at(static_cast<size_t>(other - 1)) == sym) {
        shadows_[static_cast<size_t>(cell - 1)]->isHitTestable = false;
        shadows_[static_cast<size_t>(other - 1)]->isHitTestable = false;
        // Marked and saved before the turn has finished, so leaving the scene now does not lose
        // the pair.
        found[static_cast<size_t>(sym - 1)] = 1;
        s_.save(state_, found);
        first_ = 0;
        s_.duringVisit(2 * kStep, [this] { setBlocker(false); });
        scheduleTest();
        return;
    }
    // A mismatch shows both cells for a moment, then turns them back.
    WorldScene& s = s_;
    // The blocker stays on from the second tap: 1400 ms of showing plus 600 ms of turning back,
    // 2000 in all. The first pick is also kept until the cells start to turn back.
    s_.later(1400, {.tables = [&s] { s.sfx("tileChange", 1); }, .view = [this, cell, other] {
        for (int c : {cell, other}) {
            auto face = faces_[static_cast<size_t>(c - 1)];
            auto shadow = shadows_[static_cast<size_t>(c - 1)];
            s_.stopTweens(face);
            s_.stopTweens(shadow);
            s_.tween(shadow, {.time = kStep, .alpha = 1});
            s_.tween(face, {.time = kStep, .alpha = 0});
            s_.tween(shadow, {.time = kStep, .delay = kStep, .alpha = 0});
        }
        first_ = 0;
        s_.duringVisit(2 * kStep, [this] { setBlocker(false); });
    }});
}

void Pairs::scheduleTest() {
    // A puzzle whose pairs are all found ends solved, also when the player has left before the
    // test: the table half holds nothing of the view.
    WorldScene* scene = &s_;
    // The values are copied out so that the delayed test does not use this object, which may be
    // gone by then.
    const engine::Owner visit = s_.visitOwner();
    const Slot<std::vector<int>> state = state_;
    const int n = symbols();
    const SolveExit exit = spec_.exit;
    const bool exitAfterLeaving = spec_.exitAfterLeaving;
    s_.later(spec_.testAfter, {.tables = [scene, visit, state, n, exit, exitAfterLeaving] {
        Game& g = reach(*scene);
        const auto found = scene->saved(state);
        if (std::count(found.begin(), found.end(), 1) != n) return;
        if (visit.alive()) {
            scene->solve(exit);
            return;
        }
        // The visit is over here, so the solve is only latched, and not a second time if the flag
        // is already set.
        if (exit.solvedFlag.empty() || g.step(exit.solvedFlag)) return;
        scene->latchSolve(exit);
        const std::string target = exit.target.empty() ? scene->spec().parent : exit.target;
        // The back action has switched the music already; only the way in is taken again.
        if (exitAfterLeaving && g.engine.scenes.currentName() == target) {
            scene->hideHud();
            scene->fadeTo(target, exit.fadeMs);
        }
    }});
}

}  // namespace game::kit
