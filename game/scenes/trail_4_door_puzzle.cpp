// The carved door of the fourth trail: a ring of eight stones that takes two codes.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ring_lock.hpp"

namespace game {
namespace {

// Sets up a ring lock from a fixed description and ends the puzzle when the ring reports success.
// Control runs from build() to the ring, back through onSolved to solved(), and from there into
// the base's solve().
class Trail4DoorPuzzle : public kit::WorldScene {
public:
    explicit Trail4DoorPuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "trail_4_door_puzzle", .parent = "scenes.trail_4"}) {}

    // Static, so it can hold only fixed data; build() adds the callback, which needs a scene.
    static kit::RingLockSpec ring() {
        // The rows run clockwise from the top stone, and the last pair of each points outward: {0,
        // -150} at the top, {150, 0} at the right. Each code has eight entries too, so stones and
        // codes must keep the same length; firstCode has its ones at indexes 1, 4, 5 and 7.
        return {.dir = "images/puzzles/trail_4_door/",
                .stones = {{{509, 227}, {517, 250}, {510, 230}, {0, -150}},
                           {{634, 260}, {614, 290}, {623, 270}, {130, -130}},
                           {{669, 382}, {642, 386}, {667, 382}, {150, 0}},
                           {{637, 507}, {605, 487}, {623, 494}, {130, 130}},
                           {{513, 544}, {509, 521}, {513, 542}, {0, 150}},
                           {{389, 511}, {420, 480}, {403, 494}, {-130, 130}},
                           {{354, 385}, {374, 383}, {359, 384}, {-150, 0}},
                           {{388, 261}, {417, 294}, {400, 273}, {-130, -130}}},
                .stonesKey = "puzzleTrail4Door1",
                .lightsKey = "puzzleTrail4Door2",
                .firstCode = {0, 1, 0, 0, 1, 1, 0, 1},
                .secondCode = {0, 0, 0, 1, 1, 0, 1, 1},
                .solvedFlag = flag::trail4DoorPuzzleSolved};
    }

private:
    void build() override {
        background("images/scenes/scene_trail_4_door_puzzle_bg.jpg");
        auto spec = ring();
        // Set before the ring is built, since the ring gets its callback through the spec.
        spec.onSolved = [this] { solved(); };
        ring_ = std::make_unique<kit::RingLock>(*this, spec, window_);
        // The frame lies over stones and lights and takes no touches, so taps reach the circles.
        picture("images/scenes/scene_trail_4_door_puzzle.png", screen().centerX, screen().centerY)->name = "frame";
    }

    void solved() {
        // The key sound is put off by 300, so it falls inside the delay of 500.
        solve({.solvedFlag = flag::trail4DoorPuzzleSolved,
               .removePhotos = {"hut_inside_2_barrel"},
               .removeItems = {"clue_wood_board"},
               .delay = 500,
               .fadeMs = 400,
               .atOnce = [this] { later(300, {.tables = [this] { sfx("keyInSlot", 2); }}); }});
    }

    void onWillHide() override { ring_->stop(); }

    bool window_ = false;  // the lights' window outlives the view; never saved
    // Declared after window_, so the ring is destroyed first and the flag it was given outlives
    // it.
    std::unique_ptr<kit::RingLock> ring_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_4_door_puzzle", Trail4DoorPuzzle);

}  // namespace game
