// The first shanty's upper floor: the black flag, the bed and the hooks board.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Shanty1Floor2 : public kit::WorldScene {
public:
    explicit Shanty1Floor2(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "shanty_1_floor_2"}) {}

private:
    void build() override {
        background();
        // The wall with the carving, and the board over it; the bare wall is the background's.
        shownUntil(objectPath("hooks_item"), 954, 218, flag::itemStoneCarving2Taken);
        auto board = picture(objectPath("hooks"), 954, 218);
        bind([this, board] {
            if (step(flag::shanty1Floor2HooksScrew1Removed) && step(flag::shanty1Floor2HooksScrew2Removed)) board->alpha = 0;
        });
        pickup({.item = "flag", .x = 340, .y = 172, .takeText = "takeFlag",
                .takenFlag = flag::itemFlagTaken});

        exit({.x = 955, .y = 220, .w = 130, .h = 150, .move = kit::Move::Zoom,
              .target = "scenes.shanty_1_floor_2_hooks", .zoomX = 891, .zoomY = 220});
        exit({.x = 680, .y = 370, .w = 340, .h = 130, .move = kit::Move::SlideUp, .target = "scenes.shanty_1_floor_1",
              .sound = "stepsFootsteps", .soundFactor = 0.3, .soundFirst = true});
        hotspot(294, 334, 230, 150, [this] { say("shanty1Floor2Bed"); });
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_1_floor_2", Shanty1Floor2);

}  // namespace game
