// Inside the beach chest: four balls to set on their places of the lid; the lid's two doors then
// slide apart over the silver amulet. Runs under the main soundtrack.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/drag_snap.hpp"

namespace game {
namespace {

class ShantyBeachChest : public kit::WorldScene {
public:
    explicit ShantyBeachChest(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle,
                         .place = "shanty_beach_chest",
                         .parent = "scenes.shanty_beach",
                         .musicType = "main",
                         .switchesMusic = false}) {}

    static kit::DragSnapSpec balls() {
        const std::string dir = "images/puzzles/shanty_beach_chest/";
        return {.pictures = {dir + "ball_1.png", dir + "ball_2.png", dir + "ball_3.png", dir + "ball_4.png"},
                .pieceName = "ball",
                .homes = {{132, 285}, {230, 275}, {130, 382}, {230, 370}},
                .points = {{376, 246}, {461, 230}, {560, 215}, {645, 201},
                           {385, 316}, {474, 303}, {574, 287}, {662, 272},
                           {394, 393}, {489, 376}, {589, 360}, {679, 345},
                           {405, 473}, {501, 456}, {605, 440}, {699, 422}},
                .solution = {{589, 360}, {385, 316}, {501, 456}, {645, 201}},
                .stateKey = "puzzleShantyBeachChest",
                .solvedFlag = flag::shantyBeachChestPuzzleSolved};
    }

private:
    void build() override {
        const std::string dir = "images/puzzles/shanty_beach_chest/";
        background(scenePath("_inside"));
        amulet_ = pickup({.item = "silver_amulet", .x = 540, .y = 340,
                          .takeText = "takeSilverAmulet", .takenFlag = flag::itemSilverAmuletTaken,
                          .appearsWhen = flag::shantyBeachChestPuzzleSolved});
        // The door groups stand at the stage's origin, so they scale about its top-left corner.
        right_ = group();
        right_->name = "doorRight";
        picture(dir + "door_right.png", 625, 318, right_.get());
        left_ = group();
        left_->name = "doorLeft";
        picture(dir + "door_left.png", 452, 345, left_.get());
        picture(scenePath("", ".png"), screen().centerX, screen().centerY)->name = "chestFrame";

        auto spec = balls();
        spec.onSolved = [this] { opened(); };
        // In the view itself: a dragged ball comes above everything, the buttons too.
        balls_ = std::make_unique<kit::DragSnap>(*this, spec, &view());
        reset_ = kit::resetButton(*this, [this] { balls_->reset(); });

        bind([this] {
            if (!step(flag::shantyBeachChestPuzzleSolved)) return;
            reset_->alpha = 0;
            for (auto& b : balls_->pieces()) b->alpha = 0;
            left_->alpha = right_->alpha = 0;
        });
    }

    void opened() {
        // The open chest stays on screen, with the amulet to take.
        latchSolve({.solvedFlag = flag::shantyBeachChestPuzzleSolved, .removePhotos = {"shanty_2_floor_2"}});
        reset_->alpha = 0;
        const auto& b = balls_->pieces();
        left_->insertKeepingScreenPlace(b[1]);
        left_->insertKeepingScreenPlace(b[2]);
        right_->insertKeepingScreenPlace(b[0]);
        right_->insertKeepingScreenPlace(b[3]);
        sfx("chestPuzzleSlide", 0.5);
        // The halves close up together, then part.
        tweenSteps(left_, {{.time = 500, .x = 0, .y = 40, .xScale = 0.95, .yScale = 0.95},
                           {.time = 3000, .x = -300, .y = 70, .alpha = 0.1}});
        tweenSteps(right_, {{.time = 500, .x = 40, .y = 35, .xScale = 0.95, .yScale = 0.95},
                            {.time = 3000, .x = 300, .y = 35, .rotation = -6, .alpha = 0.1}});
        tween(amulet_, {.time = 2000, .delay = 500, .alpha = 1});
    }

    std::shared_ptr<engine::Image> amulet_, reset_;
    engine::GroupRef left_, right_;
    std::unique_ptr<kit::DragSnap> balls_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_beach_chest", ShantyBeachChest);

}  // namespace game
