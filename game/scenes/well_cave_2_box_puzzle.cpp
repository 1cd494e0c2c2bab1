// The metal box of the second cave: two carved tiles fill its gaps, then the path tiles turn
// until a path leads the ball from its start to the exit.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/item_gate.hpp"
#include "game/scenes/kit/tap_to_turn.hpp"

namespace game {
namespace {

// Joins a board of eighteen turning tiles, a gate for the two missing ones and a ball that runs
// the finished path. Placing an item makes its hidden tile visible. When the board reports the
// path complete, solved() blocks the gate and starts a solve that waits, roll() moves the ball leg
// by leg, and the last leg ends the solve.
class WellCave2BoxPuzzle : public kit::WorldScene {
public:
    explicit WellCave2BoxPuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "well_cave_2_box_puzzle", .parent = "scenes.well_cave_2"}) {}

    static kit::TapToTurnSpec tiles() {
        const std::string dir = "images/puzzles/well_cave_2_box/";
        const std::string angle = dir + "tile_angle.jpg", straight = dir + "tile_straight.jpg";
        // The braces hold the angles at which a tile fits: a straight piece has two, half a turn
        // apart. The two empty lists, at 412, 234 and 712, 434, belong to tiles the ball never
        // crosses. The defaults follow the same order; the second tile starts at 180 but fits at
        // 90, so a new board is unsolved.
        return {.tiles = {{angle, 412, 234, {}},          {angle, 512, 234, {90}},     {straight, 612, 234, {0, 180}},
                          {angle, 712, 234, {180}},       {angle, 312, 334, {0}},      {angle, 412, 334, {180}},
                          {straight, 512, 334, {90, 270}}, {angle, 612, 334, {90}},    {angle, 712, 334, {270}},
                          {angle, 312, 434, {90}},        {angle, 412, 434, {270}},    {straight, 512, 434, {90, 270}},
                          {straight, 612, 434, {90, 270}}, {angle, 712, 434, {}},      {angle, 312, 534, {0}},
                          {straight, 412, 534, {0, 180}}, {angle, 512, 534, {270}},    {angle, 612, 534, {0}}},
                .stateKey = "puzzleWellCaveBox",
                .defaults = {180, 180, 90, 0, 90, 0, 0, 90, 90, 180, 90, 90, 0, 90, 180, 90, 270, 270},
                .solvedFlag = flag::wellCave2PuzzleSolved};
    }

    // The ball's run along the finished path: one coordinate per leg.
    struct Leg {
        // Tells whether `to` is an x or a y; `to` is a position on the stage, not a distance.
        bool alongX;
        double to, ms;
    };
    // Each leg starts where the one before ended. From 314, 234 the ball drops to y 336, then
    // moves across to x 413. The legs must match the fitting angles in tiles(), and together last
    // 4100 ms.
    static constexpr Leg kRun[] = {{false, 336, 300}, {true, 413, 300}, {false, 435, 300}, {true, 313, 300},
                                   {false, 534, 300}, {true, 512, 400}, {false, 234, 500}, {true, 712, 400},
                                   {false, 334, 300}, {true, 613, 300}, {false, 534, 400}, {true, 713, 300}};

private:
    void build() override {
        background();
        auto spec = tiles();
        // Set before the board is made, because the board receives the spec in its constructor;
        // tiles() is static and has no scene to capture.
        spec.onSolved = [this] { solved(); };
        tiles_ = std::make_unique<kit::TapToTurn>(*this, spec);
        auto& t = tiles_->tiles();
        // 7 and 9 are zero-based places in tiles(), at 612, 334 and 312, 434. The gate's slots
        // below use the same indices and nearly the same positions, so reordering the tiles means
        // changing all of them.
        if (!step(flag::wellCave2BoxPuzzleTile1Placed)) t[7]->alpha = 0;
        if (!step(flag::wellCave2BoxPuzzleTile2Placed)) t[9]->alpha = 0;

        ball_ = picture("images/puzzles/well_cave_2_box/button.png", 314, 234);
        ball_->name = "ball";
        gate_ = std::make_unique<kit::ItemGate>(
            *this, kit::ItemGateSpec{.accepts = {"small_carved_tile", "small_carved_tile_2"},
                                     .slots = {{613, 337, 150, 150, flag::wellCave2BoxPuzzleTile1Placed, [this] { tiles_->tiles()[7]->alpha = 1; }},
                                               {312, 437, 150, 150, flag::wellCave2BoxPuzzleTile2Placed, [this] { tiles_->tiles()[9]->alpha = 1; }}},
                                     .text = "wellCave2BoxTileMissing",
                                     .x = screen().centerX,
                                     .y = screen().centerY,
                                     .w = 550,
                                     .h = 550});
        onTouch(ball_, [this](engine::TouchEvent& e) {
            // With the solved flag set a tap starts no bounce, which would pull y back to 234
            // during the run.
            if (e.phase != engine::Phase::Began || step(flag::wellCave2PuzzleSolved)) return true;
            sfx("placeBall", 0.5);
            tweenSteps(ball_, {{.time = 100, .y = 244}, {.time = 100, .y = 234}});
            return true;
        });
    }

    void solved() {
        gate_->block();
        // `waits` leaves the solve open until roll() reaches finishSolve().
        solve({.solvedFlag = flag::wellCave2PuzzleSolved,
               .sound = "turnCrankHandle",
               .soundFactor = 0.5,
               .fadeMs = 400,
               .atOnce = [this] {
                   sfx("tilesLock", 0.3);
                   roll();
               },
               .waits = true});
    }

    // The ball's run belongs to the visit: nothing of it acts on a view that is gone.
    void roll() {
        // A notch as each leg starts; the solve ends with the last.
        std::vector<engine::TweenSpec> legs;
        for (const Leg& leg : kRun) {
            engine::TweenSpec move{.time = leg.ms, .onComplete = [this] { sfx("puzzleNotch", 0.1); }};
            (leg.alongX ? move.x : move.y) = leg.to;
            legs.push_back(std::move(move));
        }
        // Replaces the last leg's notch. Twelve legs thus give twelve notches: the one below and
        // eleven on completion.
        legs.back().onComplete = [this] { finishSolve(); };
        sfx("puzzleNotch", 0.1);
        tweenSteps(ball_, std::move(legs), true);
    }

    // Declared before the gate and so destroyed after it, as the gate's callbacks reach through
    // this pointer.
    std::unique_ptr<kit::TapToTurn> tiles_;
    std::unique_ptr<kit::ItemGate> gate_;
    std::shared_ptr<engine::Image> ball_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.well_cave_2_box_puzzle", WellCave2BoxPuzzle);

}  // namespace game
