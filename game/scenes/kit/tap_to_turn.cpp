/*
 * Turns tiles on taps and decides when the puzzle is solved. In the Step and Restart modes turn()
 * hands over to startTurn(), and the end of the tile's tween calls endTurn(), which records, saves
 * and tests the new angle. Flip does all of that inside turn(), before its tweens have moved
 * anything. angles_ holds the angles at rest, targets_ the ends of running turns, and turning_
 * marks the tiles in between, which the solve test leaves out.
 */
#include "game/scenes/kit/tap_to_turn.hpp"

#include <algorithm>
#include <cmath>

namespace game::kit {

namespace {
// std::fmod keeps the sign of its argument, so a negative remainder is lifted by a full turn: 450
// gives 90, -90 gives 270.
double wrap(double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360 : a;
}

// An angle the tile cannot reach would leave it stuck: it reads as the default. A flipping
// tile has two angles, its default and the default plus the step, whatever the default is.
Slot<std::vector<double>> angleSlot(const TapToTurnSpec& spec) {
    const size_t n = spec.tiles.size();
    std::vector<double> defaults = spec.defaults;
    defaults.resize(n, 0);
    const bool flip = spec.mode == TurnMode::Flip;
    const double step = spec.step;
    return {spec.stateKey, defaults, slots::numbers<double>(n, [flip, step](double a, double fallback) {
                // With a step of 90 outside Flip, 270 stays and 45 becomes the default. In Flip
                // with default 270 and step 180, only 270 and wrap(450) = 90 pass.
                const bool reachable = flip ? std::abs(a - fallback) < 1e-6 || std::abs(a - wrap(fallback + step)) < 1e-6
                                            : std::fmod(a, step) == 0;
                return a < 0 || a >= 360 || !reachable ? fallback : a;
            }),
            slots::numbersOf};
}

}  // namespace

// state_ is built from spec_ because spec has been moved from by then, so spec_ has to stay
// declared before state_. The listeners hold `this`: the object must keep its address while they
// can fire.
TapToTurn::TapToTurn(WorldScene& s, TapToTurnSpec spec, engine::Group* parent)
    : s_(s), spec_(std::move(spec)), state_(angleSlot(spec_)) {
    engine::Group* into = parent ? parent : &s.content();
    angles_ = stored();
    targets_ = angles_;
    turning_.assign(spec_.tiles.size(), false);
    auto listen = [this](const engine::ObjRef& o, size_t i) {
        s_.listen(o, [this, i](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began) turn(static_cast<int>(i));
            return true;
        });
    };
    for (size_t i = 0; i < spec_.tiles.size(); ++i) {
        const TurnTile& t = spec_.tiles[i];
        const std::string name = spec_.tileName + std::to_string(i + 1);
        auto tile = s.picture(t.picture, t.x, t.y, into);
        tile->name = name;
        tile->rotation = angles_[i];
        tiles_.push_back(tile);
        std::shared_ptr<engine::Image> second;
        if (!t.second.empty()) {
            second = s.picture(t.second, t.x, t.y, into);
            second->name = name + "Second";
            second->rotation = angles_[i];
            second->alpha = 0;
        }
        // Pushed even when null, so that seconds_[i] belongs to tile i.
        seconds_.push_back(second);
        if (t.tappable && t.area.empty()) listen(tile, i);
    }
    // Touch areas lie above every tile, each turning about its tile's centre.
    areas_.resize(spec_.tiles.size());
    for (size_t i = 0; i < spec_.tiles.size(); ++i) {
        const TurnTile& t = spec_.tiles[i];
        if (t.area.empty()) continue;
        // The group sits at the tile's centre and carries the rotation, so the area's points are
        // relative to that centre. The polygon is placed at the middle of their bounding box: x
        // from -100 to 100 and y from -100 to 0 give (0, -50).
        auto pivot = s.display().newGroup(into);
        pivot->x = t.x;
        pivot->y = t.y;
        pivot->rotation = angles_[i];
        double x0 = t.area[0].x, x1 = x0, y0 = t.area[0].y, y1 = y0;
        for (const auto& p : t.area) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        auto area = s.display().newPolygon(pivot.get(), (x0 + x1) / 2, (y0 + y1) / 2, t.area);
        area->name = spec_.tileName + std::to_string(i + 1) + "Area";
        area->alpha = 0;
        area->isHitTestable = t.tappable;
        if (t.tappable) listen(area, i);
        areas_[i] = pivot;
        if (spec_.afterArea) spec_.afterArea(static_cast<int>(i + 1));
    }
}

bool TapToTurn::accepts(const std::vector<int>& accepted, double angle) {
    const double a = wrap(angle);
    return std::any_of(accepted.begin(), accepted.end(), [a](int v) { return std::abs(a - v) < 1e-6; });
}

std::vector<double> TapToTurn::stored() const {
    if (spec_.stateKey.empty()) return state_.fallback();
    auto angles = s_.saved(state_);
    angles.resize(spec_.tiles.size(), 0);
    return angles;
}

int TapToTurn::countedTiles() const {
    return static_cast<int>(std::count_if(spec_.tiles.begin(), spec_.tiles.end(), [](const TurnTile& t) { return !t.accepted.empty(); }));
}

int TapToTurn::acceptedTiles() const {
    int n = 0;
    for (size_t i = 0; i < spec_.tiles.size(); ++i)
        // A tile in mid-turn shows no angle yet: it counts when its turn ends.
        if (!spec_.tiles[i].accepted.empty() && !turning_[i] && accepts(spec_.tiles[i].accepted, angles_[i])) ++n;
    return n;
}

// solved_ covers this view, the flag earlier ones; without a flag, a rebuilt view can be solved
// anew.
bool TapToTurn::solvedBefore() const { return solved_ || (!spec_.solvedFlag.empty() && s_.step(spec_.solvedFlag)); }

void TapToTurn::setRotation(int i, double r) {
    tiles_[i]->rotation = r;
    if (seconds_[i]) seconds_[i]->rotation = r;
    if (areas_[i]) areas_[i]->rotation = r;
}

void TapToTurn::turn(int i) {
    if (!spec_.tiles[i].tappable) return;
    if (spec_.live && !spec_.live()) return;
    if (!spec_.liveAfterSolve && solvedBefore()) return;
    auto& tile = tiles_[i];
    switch (spec_.mode) {
    case TurnMode::Step:
        if (tile->rotation >= 360) setRotation(i, 0);
        // resetAll() clears turning_ while its tweens still run, so the rotation check is what
        // refuses a tap on a tile caught between two steps then.
        if (turning_[i] || std::fmod(tile->rotation, spec_.step) != 0) return;
        s_.sfx(spec_.sound, spec_.soundFactor);
        startTurn(i, tile->rotation + spec_.step);
        return;
    case TurnMode::Restart:
        // The target comes from the saved angle, so a second tap still moves one step only.
        s_.sfx(spec_.sound, spec_.soundFactor);
        startTurn(i, angles_[i] + spec_.step);
        return;
    case TurnMode::Flip: {
        const double home = i < static_cast<int>(spec_.defaults.size()) ? spec_.defaults[i] : 0;
        const double next = angles_[i] == home ? wrap(home + spec_.step) : home;
        angles_[i] = next;
        s_.sfx(spec_.sound, spec_.soundFactor);
        store();
        // Straight from where it stands to the new angle: half a turn either way.
        for (const engine::ObjRef& o : {engine::ObjRef(tile), engine::ObjRef(seconds_[i]), engine::ObjRef(areas_[i])}) {
            if (!o) continue;
            s_.stopTweens(o);
            s_.tween(o, {.time = spec_.turnMs, .rotation = next});
        }
        test();
        return;
    }
    }
}

// The target may be 360: a tile at 270 with a step of 90 runs on to 360 instead of spinning back
// to 0, and endTurn() wraps it. The second picture and the touch area only follow; the tile's own
// tween ends the turn.
void TapToTurn::startTurn(int i, double target) {
    turning_[i] = true;
    targets_[i] = target;
    for (const engine::ObjRef& o : {engine::ObjRef(seconds_[i]), engine::ObjRef(areas_[i])}) {
        if (!o) continue;
        s_.stopTweens(o);
        s_.tween(o, {.time = spec_.turnMs, .rotation = target});
    }
    s_.stopTweens(tiles_[i]);
    s_.tween(tiles_[i], {.time = spec_.turnMs, .rotation = target, .onComplete = [this, i] { endTurn(i); }});
}

// test() skips tiles marked as turning and reads angles_, so both are updated first. Rounding
// keeps the angles at rest on whole degrees, like the accepted ones.
void TapToTurn::endTurn(int i) {
    turning_[i] = false;
    const double a = wrap(std::round(targets_[i]));
    setRotation(i, a);
    angles_[i] = a;
    store();
    test();
}

void TapToTurn::store() {
    if (spec_.stateKey.empty()) return;
    // The whole list is written; a tile in a Step or Restart turn goes in at the angle it left.
    s_.save(state_, angles_);
}

void TapToTurn::test() {
    // The solve comes once: a tile that ends its turn after the solving one only saves.
    if (solvedBefore()) return;
    // With no tile on the path both counts are 0, and the first finished turn solves.
    if (acceptedTiles() == countedTiles()) {
        solved_ = true;
        if (spec_.onSolved) spec_.onSolved();
    }
}

// The zeros are recorded and stored at once, ahead of the tweens, whatever the defaults are. No
// solve test runs here, and solved_ keeps its value.
void TapToTurn::resetAll(double ms) {
    for (size_t i = 0; i < tiles_.size(); ++i) {
        turning_[i] = false;
        angles_[i] = 0;
        targets_[i] = 0;
        for (const engine::ObjRef& o : {engine::ObjRef(tiles_[i]), engine::ObjRef(seconds_[i]), engine::ObjRef(areas_[i])}) {
            if (!o) continue;
            s_.stopTweens(o);
            s_.tween(o, {.time = ms, .rotation = 0.0});
        }
    }
    store();
}

}  // namespace game::kit
