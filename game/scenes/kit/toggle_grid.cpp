/*
 * Keeps a list of 0 and 1 as the truth about a set of cells and makes the pictures follow it. A
 * tap passes the gate, then the member's takeTap, then toggle, which changes the value, saves it,
 * redraws the cell and tests the pattern. Touches need both open_ for the whole grid and cellOpen_
 * for the single cell. The solved flag is only read here, so whoever uses the grid has to set it;
 * until then solved_ remembers the solve for this object alone.
 */
#include "game/scenes/kit/toggle_grid.hpp"

#include <algorithm>

namespace game::kit {

ToggleGrid::ToggleGrid(WorldScene& s, ToggleGridSpec spec, engine::Group* parent)
    : s_(s), spec_(std::move(spec)), state_(spec_.stateKey, std::vector<int>(spec_.cells.size(), 0), slots::marks(spec_.cells.size())) {
    const size_t n = spec_.cells.size();
    values_ = s_.saved(state_);
    // A saved list of another length is cut or padded with 0, so that values_, cells_ and
    // cellOpen_ share one index range.
    values_.resize(n, 0);
    cellOpen_.assign(n, true);
    // Circles count only when there is exactly one per cell; with any other number the pictures
    // take the taps themselves.
    const bool withCircles = spec_.circles.size() == n && n > 0;
    for (size_t i = 0; i < n; ++i) {
        const std::string& pic = i < spec_.cellPictures.size() ? spec_.cellPictures[i] : spec_.cellPicture;
        auto c = s_.picture(pic, spec_.cells[i].x, spec_.cells[i].y, parent);
        c->name = spec_.cellName + std::to_string(i + 1);
        c->isHitTestable = !withCircles && spec_.ownTouches;
        cells_.push_back(c);
        show(static_cast<int>(i + 1), false);
    }
    if (withCircles)
        for (size_t i = 0; i < n; ++i) {
            const TapCircle& t = spec_.circles[i];
            auto circle = s_.display().newCircle(parent ? parent : &s_.content(), t.x, t.y, t.radius);
            circle->name = spec_.cellName + std::to_string(i + 1) + "Spot";
            circle->alpha = 0;
            circle->isHitTestable = spec_.ownTouches;
            circles_.push_back(circle);
        }
    if (spec_.ownTouches)
        for (size_t i = 0; i < n; ++i) {
            const int index = static_cast<int>(i + 1);
            s_.listen(target(index).shared_from_this(), [this, index](engine::TouchEvent& e) {
                // Checked on each touch as well, so a closed cell does nothing even if its target
                // is still hit.
                if (!open_ || !cellOpen_[static_cast<size_t>(index - 1)]) return false;
                if (e.phase == engine::Phase::Began) tapped(index);
                return true;
            });
        }
    s_.bind([this] {
        if (gateLaid()) applyGate();
        if (!spec_.liveAfterSolve && !spec_.matchesEveryTime && solved()) setOpen(false);
    });
}

// Everything that concerns touch goes through here, so the other methods need not know whether a
// circle or the picture takes the tap.
engine::DisplayObject& ToggleGrid::target(int i) const {
    const size_t k = static_cast<size_t>(i - 1);
    if (!circles_.empty()) return *circles_[k];
    return *cells_[k];
}

bool ToggleGrid::solved() const { return solved_ || (!spec_.solvedFlag.empty() && s_.step(spec_.solvedFlag)); }

bool ToggleGrid::gateLaid() const { return spec_.gate && s_.step(spec_.gate->flag); }

// Without a gate every cell counts as a hole, that is, as open.
bool ToggleGrid::isHole(int i) const {
    return !spec_.gate || std::find(spec_.gate->holes.begin(), spec_.gate->holes.end(), i) != spec_.gate->holes.end();
}

// With ownTouches off only open_ is recorded, and the hit testing of the targets is left
// untouched.
void ToggleGrid::setOpen(bool open) {
    open_ = open;
    if (!spec_.ownTouches) return;
    for (size_t i = 0; i < cells_.size(); ++i) target(static_cast<int>(i + 1)).isHitTestable = open && cellOpen_[i];
}

void ToggleGrid::hideCells() {
    for (auto& c : cells_) {
        s_.stopTweens(c);
        c->alpha = 0;
    }
}

// Sets only the property the look uses, alpha or scale; the other stays empty in the tween and is
// not touched.
void ToggleGrid::show(int i, bool animate) {
    auto& c = cells_.at(static_cast<size_t>(i - 1));
    const bool on = values_.at(static_cast<size_t>(i - 1)) == 1;
    engine::TweenSpec t{.time = spec_.fadeMs};
    if (spec_.look == CellLook::Opacity) t.alpha = on ? 1.0 : 0.0;
    else t.xScale = t.yScale = on ? spec_.onScale : 1.0;
    if (!animate) {
        if (t.alpha) c->alpha = *t.alpha;
        if (t.xScale) c->setScale(*t.xScale);
        return;
    }
    // A second tap during a fade, or a tap during the gate's fade-out, would otherwise leave two
    // tweens working on one cell.
    s_.stopTweens(c);
    s_.tween(c, t);
}

void ToggleGrid::save() {
    s_.save(state_, values_);
}

void ToggleGrid::tapped(int i) {
    if (spec_.gate && !gateLaid()) {
        gateTap(true);
        return;
    }
    // The member's answer comes before any change, so a taken tap leaves value, sound and save
    // alone.
    if (spec_.takeTap && spec_.takeTap(i)) return;
    toggle(i);
}

// Can be called directly by the member, and then skips both the gate and takeTap.
void ToggleGrid::toggle(int i) {
    auto& v = values_.at(static_cast<size_t>(i - 1));
    const bool on = v == 0;
    if (on) s_.sfx(spec_.onSound, spec_.onFactor);
    else s_.sfx(spec_.offSound, spec_.offFactor);
    v = on ? 1 : 0;
    // Saved before the test, so onSolved runs with the solving values already stored.
    save();
    show(i, true);
    if (!spec_.testWhenFadeEnds) {
        test();
        return;
    }
    // The test reads the values as they stand when it runs; the grid belongs to its visit.
    s_.duringVisit(spec_.fadeMs, [this] { test(); });
}

// Any value other than 1 is stored as 0. A short list leaves the remaining cells as they were,
// extra entries are ignored, and no test follows, so putting the pattern here does not call
// onSolved.
void ToggleGrid::setValues(const std::vector<int>& values) {
    for (size_t i = 0; i < values_.size() && i < values.size(); ++i) values_[i] = values[i] == 1 ? 1 : 0;
    for (size_t i = 0; i < values_.size(); ++i) {
        s_.stopTweens(cells_[i]);
        show(static_cast<int>(i + 1), false);
    }
    save();
}

// The match compares whole lists, so the pattern needs one entry per cell. With matchesEveryTime
// each matching test calls onSolved, and neither solved_ nor the open state changes.
void ToggleGrid::test() {
    if (!matches()) return;
    if (spec_.matchesEveryTime) {
        if (spec_.onSolved) spec_.onSolved();
        return;
    }
    // The solve comes once: a second match, or a test that lands after it, does nothing.
    if (solved()) return;
    // Set before the callback: if onSolved turns a cell and comes back here, the check above stops
    // a second solve.
    solved_ = true;
    if (!spec_.liveAfterSolve) setOpen(false);
    if (spec_.onSolved) spec_.onSolved();
}

void ToggleGrid::gateTap(bool onCell) {
    if (!spec_.gate || gateLaid()) return;
    const ToggleGate& gate = *spec_.gate;
    if (s_.selected() != gate.item) {
        // No wrong-item text here: the locked board answers every other item alike.
        if (onCell) s_.say(gate.lockedText);
        return;
    }
    s_.take(gate.item);
    for (auto& c : cells_) {
        s_.stopTweens(c);
        s_.tween(c, {.time = gate.cellsFadeMs, .alpha = 0});
    }
    // The values go to 0 along with the pictures, so the holes start from an empty pattern too.
    std::fill(values_.begin(), values_.end(), 0);
    save();
    for (size_t i = 0; i < cells_.size(); ++i) cellOpen_[i] = isHole(static_cast<int>(i + 1));
    // Passes the present state on purpose: this opens nothing new but applies the changed
    // cellOpen_ to the touch targets.
    setOpen(open_);
    s_.setStep(gate.flag);
    auto cover = gate.cover;
    WorldScene& s = s_;
    // With the default times the cells fade from 0 to 300 ms and the cover from 200 to 600 ms, so
    // the two overlap. The sound callback holds only the scene and copies, while the view callback
    // reads spec_ through the grid.
    s_.later(gate.coverDelay, {.tables = [&s, sound = gate.coverSound, factor = gate.coverFactor] { s.sfx(sound, factor); },
                               .view = [this, cover] {
                                   if (cover) s_.tween(cover, {.time = spec_.gate->coverFadeMs, .alpha = 1});
                               }});
}

// Relies on gateLaid() being true, which also guarantees that spec_.gate has a value.
void ToggleGrid::applyGate() {
    const ToggleGate& gate = *spec_.gate;
    // The covered cells hold 0 on every entry, and so does the save.
    for (size_t i = 0; i < cells_.size(); ++i) {
        const int index = static_cast<int>(i + 1);
        cellOpen_[i] = isHole(index);
        // A hole keeps its saved value and its look; only covered cells are cleared.
        if (cellOpen_[i]) continue;
        values_[i] = 0;
        s_.stopTweens(cells_[i]);
        cells_[i]->alpha = 0;
    }
    save();
    setOpen(open_);
    if (gate.cover) gate.cover->alpha = 1;
}

}  // namespace game::kit
