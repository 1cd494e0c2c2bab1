// The trail puzzle beside the sparks: sliding tiles that bring three symbols to the right-hand
// column, then three knobs turned to their marks.
#include <array>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/board_drop.hpp"
#include "game/scenes/kit/dial.hpp"
#include "game/scenes/kit/sliding_tiles.hpp"
#include "game/tables/defaults.hpp"

namespace game {
namespace {

// Two puzzles are stacked in one scene: a board of sliding tiles lies over three knobs that stay
// hidden until it is solved. Solving the tiles starts the board's drop, whose callback shows the
// knobs. Each dial reports its angle to released(), which saves it and checks all three against
// their windows, and the second puzzle is solved when all fit. Knob positions, windows, pictures,
// dials and saved angles share the index 0 to 2.
const std::array<engine::Point, 3> kKnobs = {{{271, 272}, {753, 272}, {509, 485}}};
// Each knob's window, open at both ends.
const std::array<std::pair<double, double>, 3> kWindows = {{{300, 330}, {75, 105}, {210, 240}}};

class TempleTrail1Puzzle : public kit::WorldScene {
public:
    explicit TempleTrail1Puzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "temple_trail_1_puzzle", .parent = "scenes.temple_trail_1"}) {}

private:
    void build() override {
        auto full = picture("images/scenes/scene_temple_trail_1_puzzle.jpg", screen().centerX, screen().centerY, &view());
        full->name = "backgroundFull";
        // Moved to the very back of the view, so that the background and both puzzles are drawn
        // over it.
        view().insertAt(0, full);
        background();

        channel_ = takeChannel();
        for (int i = 0; i < 3; ++i) {
            auto knob = picture("images/puzzles/temple_trail_1_puzzle_2/knob.png", kKnobs[i].x, kKnobs[i].y);
            knob->name = "knob" + std::to_string(i + 1);
            // The knob turns about a point 60 percent down its picture. That point lies on the
            // kKnobs position, which is also the dial's pivot, so picture and touch turn about the
            // same centre.
            knob->anchorY = 0.6;
            knob->alpha = 0;
            knobs_[i] = knob;
            // The index is captured by value, so each dial still reports its own number after the
            // loop has ended.
            dials_[i] = std::make_unique<kit::Dial>(
                *this, knob, std::vector<engine::ObjRef>{},
                kit::DialSpec{.pivotX = kKnobs[i].x, .pivotY = kKnobs[i].y, .onRelease = [this, i](double r) { released(i, r); }},
                channel_);
        }

        // Created after the knobs, so the board covers them. The tiles are built inside this
        // group, and the drop is given the same group, so they go down with their board.
        boardGroup_ = group();
        boardGroup_->name = "board";
        picture("images/puzzles/temple_trail_1_puzzle_1/bg.jpg", screen().centerX, screen().centerY, boardGroup_.get());
        const auto start = tables::settings()["puzzleTempleTrail1Puzzle1"].get<std::vector<std::string>>();
        // Homes are cell numbers counted from 1 along rows of five, so 5, 15 and 25 are the
        // right-hand ends of rows one, three and five.
        tiles_ = std::make_unique<kit::SlidingTiles>(
            *this,
            kit::SlidingTilesSpec{.rules = {.columns = 5,
                                            .start = start,
                                            .plain = {"1", "2"},
                                            .homes = {{5, "sym_1"}, {15, "sym_2"}, {25, "sym_3"}}},
                                  .first = {269, 182},
                                  .tilePrefix = "images/puzzles/temple_trail_1_puzzle_1/tile_",
                                  .stateKey = "puzzleTempleTrail1Puzzle1",
                                  .solvedFlag = flag::templeTrail1Puzzle1Solved,
                                  .onSolved = [this] { drop_->start(); }},
            boardGroup_.get());
        wide(77, 0.8, 102);
        // Made after the tiles although their onSolved uses it: the lambda reads drop_ only when
        // called, so it must exist before the tiles can be solved.
        drop_ = std::make_unique<kit::BoardDrop>(*this, boardGroup_,
                                                 kit::BoardDropSpec{.goneWhen = flag::templeTrail1Puzzle1Solved,
                                                                    .sound = "slideWoodDoors",
                                                                    .giveX = 10,
                                                                    .giveY = 10,
                                                                    .endY = 827,
                                                                    .onGiven = [this] {
                                                                        for (auto& k : knobs_) k->alpha = 1;
                                                                    }});

        // Covers a scene opened after the board has already gone, when the drop's callback is not
        // what shows the knobs. The saved angles are put back whether or not the tiles are solved.
        bind([this] {
            if (step(flag::templeTrail1Puzzle1Solved))
                for (auto& k : knobs_) k->alpha = 1;
            const auto angles = saved(dialAngles_);
            for (int i = 0; i < 3; ++i) dials_[i]->setRotation(angles[i]);
        });
    }

    // Each release is saved before the check, so a half-set puzzle keeps its angles.
    void released(int i, double rotation) {
        auto angles = saved(dialAngles_);
        angles[i] = rotation;
        save(dialAngles_, angles);
        // Both bounds are excluded: 315, 90 and 225 solve the puzzle, while 300, 90 and 225 do
        // not. Angles are compared as they come, without wrapping, so -45 does not count as 315.
        for (int k = 0; k < 3; ++k)
            if (!(angles[k] > kWindows[k].first && angles[k] < kWindows[k].second)) return;
        // Switched off before solve(), so that another release during the closing delay cannot
        // solve the puzzle a second time.
        for (auto& d : dials_) d->setEnabled(false);
        solve({.solvedFlag = flag::templeTrail1Puzzle2Solved,
               .removeItems = {"clue_well_cave_2_parchment"},
               .delay = 600,
               .atOnce = [this] {
                   // The wait of 200 ms and the turn of 400 ms together fill the delay of 600
                   // given above.
                   later(200, {.tables = [this] { sfx("turnCrankHandle", 0.5); },
                               .view = [this] { for (auto& k : knobs_) tween(k, {.time = 400, .rotation = 0}); }});
               }});
    }

    // The dials' angles as they were let go, fractions and all.
    const Slot<std::vector<double>> dialAngles_{"puzzleTempleTrail1Puzzle2", {0, 0, 0},
                                                slots::numbers<double>(3, [](double a, double) { return a; })};
    std::unique_ptr<kit::SlidingTiles> tiles_;
    engine::GroupRef boardGroup_;
    std::unique_ptr<kit::BoardDrop> drop_;
    std::array<std::shared_ptr<engine::Image>, 3> knobs_;
    std::array<std::unique_ptr<kit::Dial>, 3> dials_;
    int channel_ = 0;
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_trail_1_puzzle", TempleTrail1Puzzle);

}  // namespace game
