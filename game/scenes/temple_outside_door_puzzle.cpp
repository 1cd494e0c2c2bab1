// The door puzzle beside the temple door: four shafts, each at one of four heights.
#include <array>
#include <vector>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

// Lowers a shaft by one height at each touch, wrapping from the lowest to the highest, and solves
// the puzzle when the four heights match kSolution. The saved heights are the only record of the
// state: turn reads and writes them, test compares them, and the bound function places the
// pictures from them. The test runs a moment after the touch, when the shaft has come to rest.
constexpr std::array<int, 4> kSolution = {4, 1, 3, 2};
constexpr std::array<double, 4> kShaftX = {209, 409, 609, 809};
// One millisecond more than the 300 ms move in turn; the two times have to change together.
constexpr double kTestAfterMs = 301;

// Height 4 stands highest, at y 403; each height below lies 100 lower.
double shaftY(int height) { return 403 + (4 - height) * 100; }

class TempleOutsideDoorPuzzle : public kit::WorldScene {
public:
    explicit TempleOutsideDoorPuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "temple_outside_door_puzzle", .parent = "scenes.temple_outside"}) {}

private:
    std::vector<int> heights() const { return saved(heights_); }

    void build() override {
        background();
        for (size_t i = 0; i < 4; ++i) {
            auto shaft = picture("images/puzzles/temple_outside_door/shaft.jpg", kShaftX[i], shaftY(4));
            shaft->name = "shaft" + std::to_string(i + 1);
            shafts_[i] = shaft;
            // A touch counts once, when it begins; its later phases are taken without effect.
            onTouch(shaft, [this, i](engine::TouchEvent& e) {
                if (e.phase == engine::Phase::Began) turn(i);
                return true;
            });
        }
        picture("images/puzzles/temple_outside_door/mask.png", 509, 676);
        bind([this] {
            const auto h = heights();
            for (size_t i = 0; i < 4; ++i) shafts_[i]->y = shaftY(h[i]);
        });
    }

    void turn(size_t i) {
        if (leaving()) return;
        auto h = heights();
        // Heights go 4, 3, 2, 1 and back to 4. From the starting 4, 4, 4, 4 the solution 4, 1, 3,
        // 2 takes 0, 3, 1 and 2 touches.
        h[i] = h[i] == 1 ? 4 : h[i] - 1;
        // A quick second touch finds the shaft still moving. The old move is stopped so that two
        // do not pull at it, and the target comes from the saved height, so no step is lost.
        stopTweens(shafts_[i]);
        tween(shafts_[i], {.time = 300, .y = shaftY(h[i])});
        save(heights_, h);
        sfx("grapplingOnBar", 1);
        // The test lands also after a quick back: the winning heights are saved already.
        later(kTestAfterMs, {.tables = [this] { test(); }});
    }

    void test() {
        // Each touch plans its own test, so several can land after the winning one; the flag lets
        // the first solve and stops the rest.
        if (heights() != std::vector<int>(kSolution.begin(), kSolution.end()) || step(flag::templeOutsideDoorPuzzleSolved)) return;
        solve({.solvedFlag = flag::templeOutsideDoorPuzzleSolved,
               .removePhotos = {"lagoon_2_stone"},
               .delay = 500,
               .atOnce = [this] {
                   sfx("keyInSlot", 1);
                   for (auto& s : shafts_) tween(s, {.time = 500, .y = 850});
               }});
    }

    // A damaged or foreign height reads as the highest.
    const Slot<std::vector<int>> heights_{"puzzleTempleOutsideDoor", {4, 4, 4, 4}, slots::numbers<int>(4, [](double v, int) {
                                              // The comparison comes before the cast, so 2.5 is
                                              // not cut to 2 but becomes 4.
                                              return v == 1 || v == 2 || v == 3 || v == 4 ? static_cast<int>(v) : 4;
                                          })};
    std::array<std::shared_ptr<engine::Image>, 4> shafts_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_outside_door_puzzle", TempleOutsideDoorPuzzle);

}  // namespace game
