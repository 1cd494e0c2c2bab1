// The crate's tile lock in the hut's upper room: the small brass tile fills its gap, then tiles
// are swapped two at a time until each stands in its own cell.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/item_gate.hpp"
#include "game/scenes/kit/tile_swap.hpp"

namespace game {
namespace {

class HutInside2CratePuzzle : public kit::WorldScene {
public:
    explicit HutInside2CratePuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "hut_inside_2_crate_puzzle", .parent = "scenes.hut_inside_2",
                         .hidesMessage = false}) {}

    // Tile i's home: column (i - 1) mod 4, row (i - 1) div 4, 100 apart from (362, 227).
    static std::vector<engine::Point> homes() {
        std::vector<engine::Point> out;
        for (int i = 0; i < 16; ++i) out.push_back({362.0 + 100 * (i % 4), 227.0 + 100 * (i / 4)});
        return out;
    }

private:
    void build() override {
        background();
        tiles_ = std::make_unique<kit::TileSwap>(
            *this, kit::TileSwapSpec{.tilePrefix = "images/puzzles/hut_inside_2_crate/tile_",
                                     .home = homes(),
                                     .stateKey = "puzzleHutInside2CrateTiles",
                                     .defaults = {{562, 427}, {662, 527}, {362, 427}, {562, 527}, {462, 527}, {662, 427},
                                                  {362, 327}, {562, 227}, {462, 227}, {562, 327}, {462, 427}, {662, 227},
                                                  {362, 227}, {462, 327}, {662, 327}, {362, 527}},
                                     .solvedFlag = flag::hutInside2CratePuzzleSolved,
                                     .onSolved = [this] { solved(); }});
        auto missing = tiles_->tiles()[5];
        if (!step(flag::hutInside2CratePuzzleTilePlaced)) missing->alpha = 0;
        gate_ = std::make_unique<kit::ItemGate>(
            *this, kit::ItemGateSpec{.accepts = {"small_brass_tile"},
                                     .slots = {{screen().centerX, screen().centerY, 550, 550, flag::hutInside2CratePuzzleTilePlaced,
                                                [missing] { missing->alpha = 1; }}},
                                     .text = "hutInside2MissingTile",
                                     .x = screen().centerX, .y = screen().centerY, .w = 550, .h = 550});
        // A solved crate takes no more swaps, so its saved layout always reads as solved.
        bind([this] {
            if (step(flag::hutInside2CratePuzzleSolved)) gate_->block();
        });
    }

    void solved() {
        gate_->block();
        solve({.solvedFlag = flag::hutInside2CratePuzzleSolved});
    }

    std::unique_ptr<kit::TileSwap> tiles_;
    std::unique_ptr<kit::ItemGate> gate_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_inside_2_crate_puzzle", HutInside2CratePuzzle);

}  // namespace game
