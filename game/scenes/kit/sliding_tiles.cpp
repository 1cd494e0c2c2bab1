/*
 * Moves a tapped tile into a neighbouring empty cell and tests a moment later whether the board is
 * home. SlidingBoard holds the types and the rules, while SlidingTiles holds the pictures and
 * remembers which cell each stands in, so both must change together on a slide. A successful slide
 * is saved at once, and the delayed test works from that saved list, not from the live objects.
 */
#include "game/scenes/kit/sliding_tiles.hpp"

#include <algorithm>

namespace game::kit {

Slot<std::vector<std::string>> SlidingBoard::state(const SlidingRules& rules, const std::string& key) {
    using Cells = std::vector<std::string>;
    // The start board and plain types are copied into the check, so the slot does not depend on
    // the lifetime of the rules it was made from.
    const auto whole = [start = rules.start, plainTypes = rules.plain](const Cells& cells) {
        const auto plain = [&plainTypes](const std::string& t) {
            return std::find(plainTypes.begin(), plainTypes.end(), t) != plainTypes.end();
        };
        const auto count = [](const Cells& b, const std::string& t) { return std::count(b.begin(), b.end(), t); };
        // With start a, p, p, empty and p plain, a saved board holding an unknown x fails here,
        // while a, a, p, empty fails in the loop below because a stands twice.
        for (const auto& t : cells)
            if (!plain(t) && count(start, t) == 0) return false;
        for (const auto& t : start)
            if (!plain(t) && count(cells, t) != 1) return false;
        return true;
    };
    return {key, rules.start, slots::onlyIf<Cells>(slots::strings(rules.start.size()), whole)};
}

int SlidingBoard::slide(int cell) {
    const int n = static_cast<int>(cells_.size()), cols = rules_.columns;
    if (cell < 1 || cell > n || cells_[cell - 1].empty()) return 0;
    // The zero-based column keeps a tile from wrapping into another row: with 3 columns, cell 3
    // gives 2 and does not look right at cell 4.
    const int column = (cell - 1) % cols;
    const auto empty = [this](int c) { return cells_[c - 1].empty(); };
    int target = 0;
    if (cell > cols && empty(cell - cols)) target = cell - cols;
    else if (column < cols - 1 && cell < n && empty(cell + 1)) target = cell + 1;
    else if (cell + cols <= n && empty(cell + cols)) target = cell + cols;
    else if (column > 0 && empty(cell - 1)) target = cell - 1;
    if (target) std::swap(cells_[target - 1], cells_[cell - 1]);
    return target;
}

bool SlidingBoard::home() const {
    return std::all_of(rules_.homes.begin(), rules_.homes.end(), [this](const auto& h) {
        return h.first >= 1 && h.first <= static_cast<int>(cells_.size()) && cells_[h.first - 1] == h.second;
    });
}

// board_ refers to the rules inside the shared spec, so spec_ has to be initialised before it and
// outlive it.
SlidingTiles::SlidingTiles(WorldScene& s, SlidingTilesSpec spec, engine::Group* parent)
    : s_(s), spec_(std::make_shared<const SlidingTilesSpec>(std::move(spec))),
      state_(SlidingBoard::state(spec_->rules, spec_->stateKey)),
      board_(spec_->rules, s.saved(state_)) {
    const auto& cells = board_.cells();
    for (int cell = 1; cell <= static_cast<int>(cells.size()); ++cell) {
        const auto& type = cells[cell - 1];
        if (type.empty()) continue;
        const auto at = centre(cell);
        auto tile = s.picture(spec_->tilePrefix + type + ".jpg", at.x, at.y, parent);
        tile->name = "tile" + std::to_string(cell);
        // The handler keeps an index, not a reference, because tiles_ may move its elements as it
        // grows.
        const size_t index = tiles_.size();
        tiles_.push_back({tile, cell});
        s.onTouch(tile, [this, index](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began) tap(index);
            return true;
        });
    }
}

engine::Point SlidingTiles::centre(int cell) const {
    const int cols = spec_->rules.columns;
    return {spec_->first.x + (cell - 1) % cols * spec_->pitch, spec_->first.y + (cell - 1) / cols * spec_->pitch};
}

void SlidingTiles::tap(size_t index) {
    auto& tile = tiles_[index];
    const int target = board_.slide(tile.cell);
    if (!target) return;
    s_.sfx("tileChange", 0.8);
    const auto at = centre(target);
    s_.tween(tile.picture, {.time = spec_->slideMs, .x = at.x, .y = at.y});
    s_.save(state_, board_.cells());
    tile.cell = target;
    // The tiles home: the stage counts also when the player has just left. The test reads the
    // board as saved when it falls due, and holds only the scene, the member table and its slot.
    auto won = std::make_shared<bool>(false);
    // Each slide schedules its own test; the solvedFlag check lets only one of them win, and won
    // tells that test's view part to call onSolved.
    s_.later(spec_->testMs, {.tables = [s = &s_, spec = spec_, state = state_, won] {
                                 if (s->step(spec->solvedFlag) || !SlidingBoard(spec->rules, s->saved(state)).home())
                                     return;
                                 s->setStep(spec->solvedFlag);
                                 *won = true;
                             },
                             .view = [spec = spec_, won] {
                                 if (*won && spec->onSolved) spec->onSolved();
                             }});
}

}  // namespace game::kit
