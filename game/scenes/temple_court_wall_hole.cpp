// The hole behind the court's wall door: the gold key, the silver figure, a clue and a button.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class TempleCourtWallHole : public kit::WorldScene {
public:
    explicit TempleCourtWallHole(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "temple_court_wall_hole", .parent = "scenes.temple_court"}) {}

private:
    void build() override {
        background();
        pickup({.item = "gold_key", .picture = "images/items/item_gold_key.jpg", .x = 676, .y = 509, .takeText = "takeGoldKey",
                .takenFlag = flag::itemGoldKeyTaken});
        pickup({.item = "silver_figure", .picture = "images/items/item_silver_figure.jpg", .x = 853, .y = 326,
                .takeText = "takeSilverFigure", .takenFlag = flag::itemSilverFigureTaken});
        auto button = picture("images/objects/obj_temple_court_wall_hole_button.jpg", 525, 291);
        button->name = "button";
        bind([this, button] {
            if (step(flag::templeCourtWallHoleButtonPressed)) button->alpha = 0;
        });
        onTouch(button, [this, button](engine::TouchEvent& e) {
            // Once: the button is still fading when a second touch can reach it.
            if (e.phase != engine::Phase::Began || step(flag::templeCourtWallHoleButtonPressed)) return true;
            setStep(flag::templeCourtWallHoleButtonPressed);
            sfx("stoneGrindIn", 1);
            tween(button, {.time = 300, .alpha = 0});
            // Back to the court, unless the player has already gone another way.
            duringVisit(800, [this] {
                if (!wentOn_) fadeTo("scenes.temple_court");
            });
            return true;
        });
        // The press that sends the player back, until it has been pressed.
        declareStep({.target = "scenes.temple_court", .closedWhen = {flag::templeCourtWallHoleButtonPressed}}, button);
        const kit::Exit clue{.x = 340, .y = 530, .w = 340, .h = 120, .move = kit::Move::Zoom,
                             .target = "scenes.temple_court_wall_hole_clue", .zoomX = 343, .zoomY = 529, .factor = 3};
        hotspot(clue.x, clue.y, clue.w, clue.h, [this, clue] {
            wentOn_ = true;
            go(clue);
        })->name = "clueSpot";
    }

    void onWillShow() override { wentOn_ = false; }
    void onBack() override { wentOn_ = true; }

    bool wentOn_ = false;
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_court_wall_hole", TempleCourtWallHole);

}  // namespace game
