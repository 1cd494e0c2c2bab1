// The arrow dial under the court's floor: a start/stop motor turns one arrow at a time, 45
// degrees a step, and the arrows must be stopped at their marks.
#include <array>
#include <cmath>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/drag_snap.hpp"

namespace game {
namespace {

constexpr double kPivotX = 511, kPivotY = 392, kTurnMs = 300, kWaitMs = 300, kTestMs = 600;
constexpr std::array<int, 3> kSolution = {225, 90, 315};
const std::string kId = "scenes.temple_court_floor_puzzle";

class TempleCourtFloorPuzzle : public kit::WorldScene {
public:
    explicit TempleCourtFloorPuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "temple_court_floor_puzzle", .parent = "scenes.temple_court"}) {}

private:
    // Saved angles, each a whole notch below 360; anything else (an old save without the key
    // included) reads as 0.
    std::array<int, 3> angles() const {
        const auto saved = numbers(g.settings, "puzzleTempleCourtFloor", {0, 0, 0}, 3);
        std::array<int, 3> out{};
        for (size_t i = 0; i < 3; ++i) {
            const double a = saved[i];
            out[i] = (a >= 0 && a < 360 && std::fmod(a, 45) == 0) ? static_cast<int>(a) : 0;
        }
        return out;
    }
    int lastArrow() const {
        const double last = number(g.settings, "puzzleTempleCourtFloorLastArrowMoving", 3);
        return (last == 1 || last == 2 || last == 3) ? static_cast<int>(last) : 3;
    }
    void store(size_t i, int angle) {
        auto a = angles();
        a[i] = angle;
        g.settings["puzzleTempleCourtFloor"] = a;
        saveSettings();
    }

    void build() override {
        on_ = false;
        ++run_;
        storeTimer_ = 0;
        background();
        staff_ = pickup({.item = "staff", .picture = "images/items/item_staff.jpg", .x = 671, .y = 429, .takeText = "takeStaff",
                             .takenFlag = "itemStaffTaken", .appearsWhen = "templeCourtPuzzle2Solved"});
        clueSpot_ = hotspot(375, 506, 230, 150, [this] {
            switchMusicBack();
            zoomTo("scenes.temple_court_floor_clue", 378, 521);
        });
        clueSpot_->name = "floorClue";
        clueSpot_->isHitTestable = false;

        board_ = display().newGroup(&content());
        board_->name = "board";
        picture("images/puzzles/temple_court_floor/bg.png", g.screen.centerX, g.screen.centerY, board_.get());
        button_ = picture("images/puzzles/temple_court_floor/button.jpg", kPivotX, kPivotY, board_.get());
        button_->name = "motorButton";
        button_->alpha = 0;
        button_->isHitTestable = true;
        onTouch(button_, [this](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began) press();
            return true;
        });
        const auto a = angles();
        for (size_t i = 0; i < 3; ++i) {
            auto arrow = picture("images/puzzles/temple_court_floor/arrow_" + std::to_string(i + 1) + ".png", kPivotX, kPivotY,
                                 board_.get());
            arrow->name = "arrow" + std::to_string(i + 1);
            arrow->anchorY = 1;
            arrow->rotation = a[i];
            arrows_[i] = arrow;
        }
        picture("images/puzzles/temple_court_floor/mask.png", g.screen.centerX, g.screen.centerY)->name = "frame";
        reset_ = kit::resetButton(*this, [this] { reset(); });

        bind([this] {
            if (!step("templeCourtPuzzle2Solved")) return;
            clueSpot_->isHitTestable = true;
            board_->isVisible = false;
            button_->isHitTestable = false;
            reset_->alpha = 0;
        });
    }

    void press() {
        if (step("templeCourtPuzzle2Solved")) return;
        if (button_->alpha == 0) {
            sfx("buttonPress", 1);
            tween(button_, {.time = 300, .alpha = 1});
            on_ = true;
            turning_ = lastArrow() % 3 + 1;
            g.settings["puzzleTempleCourtFloorLastArrowMoving"] = turning_;
            saveSettings();
            turn(turning_ - 1, ++run_);
        } else if (button_->alpha == 1) {
            sfx("buttonPress", 1);
            tween(button_, {.time = 300, .alpha = 0});
            on_ = false;
            auto solved = std::make_shared<bool>(false);
            later(kTestMs, {.tables = [this, solved] { *solved = test(); },
                            .view = [this, solved] {
                                if (*solved) showSolved();
                            }});
        }
    }

    // One step of an arrow. The angle it reaches is stored when the turn ends, also behind
    // another screen; the next step follows only in this visit, in the same run of the motor.
    void turn(size_t i, int run) {
        const int from = angles()[i];
        const int to = (from + 45) % 360;
        sfx("puzzleNotch", 0.5);
        arrows_[i]->rotation = from;
        tween(arrows_[i], {.time = kTurnMs, .rotation = from + 45.0});
        storeTimer_ = later(kTurnMs, {.tables = [this, i, to] {
                                          storeTimer_ = 0;
                                          store(i, to);
                                      },
                                      .view = [this, i, run, to] {
                                          arrows_[i]->rotation = to;
                                          duringVisit(kWaitMs, [this, i, run] {
                                              if (on_ && run == run_) turn(i, run);
                                          });
                                      }});
    }

    // The solve counts also when the player has left right after the stop.
    bool test() {
        const auto a = angles();
        if (step("templeCourtPuzzle2Solved") || a[0] != kSolution[0] || a[1] != kSolution[1] || a[2] != kSolution[2]) return false;
        removePhoto("village_dial");
        setStep("templeCourtPuzzle2Solved");
        return true;
    }

    // The puzzle stays on screen: the board slides away and uncovers the staff and the clue.
    void showSolved() {
        reset_->alpha = 0;
        clueSpot_->isHitTestable = true;
        if (!step("itemStaffTaken")) staff_->alpha = 1;
        duringVisit(300, [this] {
            sfx("stonesSliding", 2);
            tween(board_, {.time = 4000, .y = 768});
        });
    }

    void reset() {
        if (step("templeCourtPuzzle2Solved")) return;
        g.settings["puzzleTempleCourtFloor"] = std::array<int, 3>{0, 0, 0};
        saveSettings();
        on_ = false;
        ++run_;
        callOff(storeTimer_);
        stopTweens(button_);
        button_->alpha = 0;
        for (auto& arrow : arrows_) {
            stopTweens(arrow);
            arrow->rotation = 0;
        }
    }

    std::shared_ptr<engine::Rect> clueSpot_;
    engine::GroupRef board_;
    std::shared_ptr<engine::Image> staff_, button_, reset_;
    std::array<std::shared_ptr<engine::Image>, 3> arrows_;
    bool on_ = false;
    int turning_ = 0;
    int run_ = 0;  // each start of the motor, reset and visit begins a new run
    engine::TimerId storeTimer_ = 0;
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_court_floor_puzzle", TempleCourtFloorPuzzle);

}  // namespace game
