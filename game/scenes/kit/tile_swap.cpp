/*
 * Keeps the board as a list of tile centres and swaps two of them with two taps. The first tap
 * records the choice in selected_ and selectedAt_ and shows the glow; the second either drops the
 * choice or swaps, saves and counts the tiles at home. A loaded list has to be a rearrangement of
 * the home cells, and swaps keep it one, which the later comparisons rely on.
 */
#include "game/scenes/kit/tile_swap.hpp"

#include <algorithm>

namespace game::kit {

namespace {

// Exact comparison is enough because swaps copy centres and never compute them.
bool same(const engine::Point& a, const engine::Point& b) { return a.x == b.x && a.y == b.y; }

bool isPermutation(const std::vector<engine::Point>& centres, const std::vector<engine::Point>& home) {
    if (centres.size() != home.size()) return false;
    std::vector<bool> taken(home.size(), false);
    for (const auto& c : centres) {
        bool placed = false;
        // Each home cell is used up once: with homes A and B, the list A, A fails because the
        // second A finds its cell taken.
        for (size_t k = 0; k < home.size() && !placed; ++k)
            if (!taken[k] && same(c, home[k])) placed = taken[k] = true;
        if (!placed) return false;
    }
    return true;
}

// A damaged list (two tiles in one cell, a cell off the grid, a tile missing) would leave the
// board unsolvable: it starts from the scramble instead. The centres are written as they are
// held, fractions and all.
Slot<std::vector<engine::Point>> centres(const TileSwapSpec& spec) {
    // A scramble that fails the same check gives way to the home cells, so the fallback has one
    // cell per tile either way.
    return {spec.stateKey, isPermutation(spec.defaults, spec.home) ? spec.defaults : spec.home,
            slots::onlyIf<std::vector<engine::Point>>(slots::points(spec.home.size()),
                                                      [home = spec.home](const auto& c) { return isPermutation(c, home); }),
            [](const std::vector<engine::Point>& at) {
                Json list = Json::array();
                for (const auto& p : at) list.push_back(Json::array({p.x, p.y}));
                return list;
            }};
}

}  // namespace

TileSwap::TileSwap(WorldScene& s, TileSwapSpec spec, engine::Group* parent)
    : s_(s), spec_(std::move(spec)), state_(centres(spec_)) {
    at_ = stored();
    for (size_t i = 0; i < at_.size(); ++i) {
        auto tile = s.picture(spec_.tilePrefix + std::to_string(i + 1) + ".jpg", at_[i].x, at_[i].y, parent);
        tile->name = "tile" + std::to_string(i + 1);
        const int index = static_cast<int>(i + 1);
        s_.listen(tile, [this, index](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began) tap(index);
            return true;
        });
        tiles_.push_back(tile);
    }
    const engine::Point first = spec_.home.empty() ? engine::Point{0, 0} : spec_.home.front();
    glow_ = s.picture(spec_.glow, first.x, first.y, parent);
    glow_->name = "glow";
    glow_->alpha = 0;
}

std::vector<engine::Point> TileSwap::stored() const { return s_.saved(state_); }

int TileSwap::homeTiles() const {
    int n = 0;
    for (size_t i = 0; i < at_.size(); ++i) n += same(at_[i], spec_.home[i]);
    return n;
}

void TileSwap::save() {
    s_.save(state_, at_);
}

void TileSwap::tap(int tile) {
    const size_t t = static_cast<size_t>(tile - 1);
    if (selected_ == 0) {
        s_.sfx(spec_.selectSound, spec_.selectFactor);
        glow_->x = at_[t].x;
        glow_->y = at_[t].y;
        glow_->alpha = 1;
        selected_ = tile;
        selectedAt_ = at_[t];
        return;
    }
    // No two tiles share a cell, so an equal centre means the selected tile was tapped again.
    if (same(at_[t], selectedAt_)) {
        s_.sfx(spec_.selectSound, spec_.selectFactor);
        selected_ = 0;
        glow_->alpha = 0;
        return;
    }
    const size_t a = static_cast<size_t>(selected_ - 1);
    s_.sfx(spec_.swapSound, spec_.swapFactor);
    // selectedAt_ still holds the first tile's old centre and serves as the temporary: with a at
    // (0, 0) and t at (100, 0), a takes (100, 0) and t takes (0, 0).
    at_[a] = at_[t];
    at_[t] = selectedAt_;
    for (size_t k : {a, t}) {
        tiles_[k]->x = at_[k].x;
        tiles_[k]->y = at_[k].y;
    }
    glow_->alpha = 0;
    save();
    // The swap is saved and the selection cleared ahead of the solve check, so onSolved runs with
    // both already done.
    selected_ = 0;
    if (homeTiles() != static_cast<int>(at_.size())) return;
    // The solve comes once: tiles swapped away and home again after it only move and save.
    if (solved_ || (!spec_.solvedFlag.empty() && s_.step(spec_.solvedFlag))) return;
    solved_ = true;
    if (spec_.onSolved) spec_.onSolved();
}

}  // namespace game::kit
