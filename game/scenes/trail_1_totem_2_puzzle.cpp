// The second totem's face: behind its amulet door, sixteen path tiles turn a quarter at a tap
// until the eleven of the path join up.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/amulet_door.hpp"
#include "game/scenes/kit/grid_cells.hpp"
#include "game/scenes/kit/tap_to_turn.hpp"

namespace game {
namespace {

class Trail1Totem2Puzzle : public kit::WorldScene {
public:
    explicit Trail1Totem2Puzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "trail_1_totem_2_puzzle", .parent = "scenes.trail_1"}) {}

    static kit::TapToTurnSpec tiles() {
        const std::string dir = "images/puzzles/trail_1_totem_2/";
        const std::string a = dir + "tile_angle.jpg", s = dir + "tile_straight.jpg";
        const auto at = kit::gridCells({361, 461, 561, 661}, {238, 338, 438, 538});
        // Kind and accepted angles, row by row; tiles 4, 8, 9, 11 and 13 lie off the path.
        const std::vector<std::pair<std::string, std::vector<int>>> kinds = {
            {a, {90}}, {s, {90, 270}}, {a, {180}}, {a, {}},    {a, {270}}, {a, {90}}, {a, {270}}, {s, {}},
            {s, {}},   {s, {0, 180}},  {a, {}},    {a, {90}},  {s, {}},    {a, {0}},  {s, {90, 270}}, {a, {270}},
        };
        kit::TapToTurnSpec spec{.stateKey = "puzzleTrail1Totem2",
                                .defaults = {0, 0, 270, 180, 90, 0, 0, 90, 0, 90, 270, 180, 180, 90, 0, 90},
                                .solvedFlag = flag::trail1Totem2PuzzleSolved};
        for (size_t i = 0; i < kinds.size(); ++i) spec.tiles.push_back({kinds[i].first, at[i].x, at[i].y, kinds[i].second});
        return spec;
    }

private:
    void build() override {
        background();
        auto spec = tiles();
        spec.onSolved = [this] { solved(); };
        tiles_ = std::make_unique<kit::TapToTurn>(*this, spec);
        door_ = std::make_unique<kit::AmuletDoor>(
            *this, kit::AmuletDoorSpec{.dir = "images/puzzles/trail_1_totem_2/", .amulet = "totem_2_amulet", .flag = flag::trail1Totem2AmuletPlaced});
    }

    void solved() {
        // The door's rectangle takes the taps again: the finished path turns no more.
        door_->block();
        solve({.solvedFlag = flag::trail1Totem2PuzzleSolved, .sound = "turnCrankHandle", .soundFactor = 0.5});
    }

    std::unique_ptr<kit::TapToTurn> tiles_;
    std::unique_ptr<kit::AmuletDoor> door_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_1_totem_2_puzzle", Trail1Totem2Puzzle);

}  // namespace game
