#include "game/scenes/kit/toggle_grid.hpp"

namespace game::kit {

std::vector<engine::Point> gridCells(const std::vector<double>& columnsX, const std::vector<double>& rowsY) {
    std::vector<engine::Point> out;
    for (double y : rowsY)
        for (double x : columnsX) out.push_back({x, y});
    return out;
}

ToggleGrid::ToggleGrid(WorldScene& s, ToggleGridSpec spec, engine::Group* parent) : s_(s), spec_(std::move(spec)) {
    const size_t n = spec_.cells.size();
    // Anything but a stored 1 reads as off, so a damaged list never lights a cell by mistake.
    for (double v : numbers(s_.g.settings, spec_.stateKey, std::vector<double>(n, 0), n)) values_.push_back(v == 1 ? 1 : 0);
    for (size_t i = 0; i < n; ++i) {
        auto c = s_.picture(spec_.cellPicture, spec_.cells[i].x, spec_.cells[i].y, parent);
        c->name = "cell" + std::to_string(i + 1);
        c->alpha = values_[i];
        c->isHitTestable = true;
        const int index = static_cast<int>(i + 1);
        c->addTouchListener([this, index](engine::TouchEvent& e) {
            if (!open_) return false;
            if (e.phase == engine::Phase::Began) toggle(index);
            return true;
        });
        cells_.push_back(c);
    }
}

void ToggleGrid::setOpen(bool open) {
    open_ = open;
    for (auto& c : cells_) c->isHitTestable = open;
}

void ToggleGrid::hideCells() {
    for (auto& c : cells_) {
        s_.g.engine.tweens.cancel(c);
        c->alpha = 0;
    }
}

void ToggleGrid::toggle(int i) {
    auto& v = values_.at(static_cast<size_t>(i - 1));
    const bool on = v == 0;
    if (on) s_.sfx(spec_.onSound, spec_.onFactor);
    else s_.sfx(spec_.offSound, spec_.offFactor);
    v = on ? 1 : 0;
    s_.g.settings[spec_.stateKey] = values_;
    s_.g.core.saveSettings();
    auto c = cell(i);
    s_.g.engine.tweens.cancel(c);
    s_.g.engine.tweens.to(c, {.time = spec_.fadeMs, .alpha = on ? 1.0 : 0.0});
    if (!spec_.testWhenFadeEnds) {
        test();
        return;
    }
    // The test reads the values as they stand when it runs; the grid belongs to its visit.
    s_.after(spec_.fadeMs, [this] { test(); });
}

void ToggleGrid::test() {
    if (matches() && spec_.onSolved) spec_.onSolved();
}

}  // namespace game::kit
