// The lower room's table: the silver amulet opens its four buttons, and eight presses in the
// order the wood disc tells unlock it.
#include <array>
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/item_gate.hpp"
#include "game/scenes/kit/sequence_lock.hpp"

namespace game {
namespace {

// The item gate takes the amulet and calls amuletIn(), which brings up the buttons. Their touches
// go through press() into the sequence lock, and the press that completes the code starts the
// solve. Saved flags decide which pictures show when the scene is built again.
class HutInside1TablePuzzle : public kit::WorldScene {
public:
    // Eight presses on four buttons, so numbers repeat: 1 is needed three times, 4 and 2 twice, 3
    // once. The first two presses are both on button 4.
    explicit HutInside1TablePuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "hut_inside_1_table_puzzle", .parent = "scenes.hut_inside_1"}),
          lock_(g, {.stateKey = "puzzleHutInside1Table", .code = {4, 4, 2, 1, 3, 1, 2, 1}}) {}

private:
    void build() override {
        const std::string dir = "images/puzzles/hut_inside_1_table/";
        background();
        auto amulet = overlay(dir + "amulet.jpg", 505, 368, flag::hutInside1AmuletPlaced);
        // Row by row: 1 top left, 2 top right, 3 bottom left, 4 bottom right.
        const std::array<engine::Point, 4> at{{{283, 199}, {727, 199}, {283, 545}, {727, 545}}};
        for (int n = 1; n <= 4; ++n) {
            auto b = overlay(dir + "btn_" + std::to_string(n) + ".jpg", at[n - 1].x, at[n - 1].y, flag::hutInside1AmuletPlaced);
            b->name = "button" + std::to_string(n);
            // Only the start of a touch counts as a press, so holding or dragging a finger enters
            // one number. The handler returns true for the other phases as well.
            onTouch(b, [this, n, b](engine::TouchEvent& e) {
                if (e.phase == engine::Phase::Began) press(n, b);
                return true;
            });
            buttons_[n - 1] = b;
        }
        solved_ = overlay(dir + "solved.jpg", 506, 372, flag::hutInside1PuzzleSolved);
        solved_->name = "solved";
        // The recess takes the amulet; until then it covers the whole table.
        gate_ = std::make_unique<kit::ItemGate>(
            *this, kit::ItemGateSpec{.accepts = {"silver_amulet"},
                                     .slots = {{505, 370, 590, 500, flag::hutInside1AmuletPlaced, [this, amulet] { amuletIn(amulet); }}},
                                     .text = "hutInside1Puzzle",
                                     .x = 505, .y = 370, .w = 590, .h = 500,
                                     .sound = "placePryBar",
                                     .soundFactor = 0.8});
    }

    // The amulet shows at once; the buttons follow after 500 ms and fade in over 300, so they are
    // fully visible at about 800 ms. No flag is set here, as the slot's flag is handed to the
    // gate.
    void amuletIn(const std::shared_ptr<engine::Image>& amulet) {
        amulet->alpha = 1;
        later(500, {.tables = [this] { sfx("buttonPress", 1); },
                    .view = [this] { for (auto& b : buttons_) tween(b, {.time = 300, .alpha = 1}); }});
    }

    // Sound and blink come before the lock is asked, so right and wrong presses feel the same.
    // record() stands first in the condition below because it must run even when the table is
    // already solved.
    void press(int n, const std::shared_ptr<engine::Image>& b) {
        sfx("buttonPress", 1);
        // Ends a blink still running from the last press; the code itself starts with the same
        // button twice.
        stopTweens(b);
        blink(b, 0, 1, 300);
        // Presses after the solve still count and are saved; they never solve a second time.
        if (!lock_.record(n) || step(flag::hutInside1PuzzleSolved)) return;
        solve({.solvedFlag = flag::hutInside1PuzzleSolved,
               .removeItems = {"clue_wood_disc"},
               .delay = 1300,
               .atOnce = [this] {
                   // The solved picture starts to fade in at 500 ms and is complete at 1000,
                   // within the 1300 ms delay given above.
                   later(500, {.tables = [this] { sfx("amuletLock", 2); },
                               .view = [this] { tween(solved_, {.time = 500, .alpha = 1}); }});
               },
               .musicAtOnce = true});
    }

    kit::SequenceLock lock_;
    // Button n sits at index n - 1; kept so that amuletIn() can fade in all four together.
    std::array<std::shared_ptr<engine::Image>, 4> buttons_;
    std::shared_ptr<engine::Image> solved_;
    std::unique_ptr<kit::ItemGate> gate_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_inside_1_table_puzzle", HutInside1TablePuzzle);

}  // namespace game
