// The back of the chair in the fourth tree hut: eight knobs each turned half a turn or not; the
// right pattern slides the door up and uncovers the brass key.
#include <array>
#include <cmath>
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/tap_to_turn.hpp"

namespace game {
namespace {

constexpr std::array<double, 8> kDefault{90, 135, 180, 225, 270, 315, 0, 45};
constexpr std::array<double, 8> kTarget{270, 315, 180, 225, 90, 135, 0, 225};
constexpr double kCentres[8][2] = {{512, 253}, {615, 297}, {657, 398}, {615, 501}, {512, 544}, {411, 501}, {366, 398}, {411, 297}};

class Hut4InsideChairPuzzle : public kit::WorldScene {
public:
    explicit Hut4InsideChairPuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "hut_4_inside_chair_puzzle", .parent = "scenes.hut_4_inside"}) {}

private:
    void build() override {
        background();
        key_ = pickup({.item = "brass_key", .x = 489, .y = 398,
                       .takeText = "takeBrassKey", .takenFlag = flag::itemBrassKeyTaken, .appearsWhen = flag::hut4InsidePuzzleSolved});
        door_ = group();
        door_->name = "door";
        picture("images/puzzles/hut_4_inside_chair/door.png", screen().centerX, screen().centerY, door_.get());
        // Each knob flips between its saved angle and the opposite one, which is the pair of its
        // default and other angle whichever of the two is saved.
        const auto start = saved(angles_);
        kit::TapToTurnSpec knobs{.tileName = "knob", .mode = kit::TurnMode::Flip, .step = 180, .sound = "keyInSlot",
                                 .soundFactor = 0.5, .defaults = start,
                                 .solvedFlag = flag::hut4InsidePuzzleSolved, .liveAfterSolve = true,
                                 .live = [this] {
                                     duringVisit(0, [this] { store(); });
                                     return true;
                                 },
                                 .onSolved = [this] { opened(); }};
        for (int i = 0; i < 8; ++i)
            knobs.tiles.push_back({"images/puzzles/hut_4_inside_chair/knob.png", kCentres[i][0], kCentres[i][1],
                                   {static_cast<int>(kTarget[i])}});
        knobs_ = std::make_unique<kit::TapToTurn>(*this, std::move(knobs), door_.get());
        picture("images/puzzles/hut_4_inside_chair/mask.png", screen().centerX, screen().centerY);
        bind([this] {
            if (!step(flag::hut4InsidePuzzleSolved)) return;
            door_->alpha = 0;
            door_->isHitTestable = false;
        });
    }

    // After each flip; the solving flip has stored them already by the time the step after it runs.
    void store() {
        if (saved(angles_) != knobs_->angles()) save(angles_, knobs_->angles());
    }

    void opened() {
        store();
        if (!latchSolve({.solvedFlag = flag::hut4InsidePuzzleSolved, .removeItems = {"clue_trail_1_wood_tablet"}})) return;
        later(600, {.tables = [this] { play("slideWoodDoors"); },
                    .view = [this] {
                        key_->alpha = 1;
                        tween(door_, {.time = 2000, .y = -768});
                    }});
    }

    // The knobs' angles; one that is neither the knob's default nor its other angle reads as the default.
    const Slot<std::vector<double>> angles_{"puzzleHut4InsideChair", {kDefault.begin(), kDefault.end()},
                                            slots::numbers<double>(8, [](double a, double home) {
                                                return a == home || a == std::fmod(home + 180, 360) ? a : home;
                                            }),
                                            slots::numbersOf};
    std::shared_ptr<engine::Image> key_;
    engine::GroupRef door_;
    std::unique_ptr<kit::TapToTurn> knobs_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_4_inside_chair_puzzle", Hut4InsideChairPuzzle);

}  // namespace game
