// Outside the fourth tree hut: the gold figure, the carving to photograph and the door.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

// Everything is set up in build() and the scene keeps no state of its own. The gold figure depends
// on its taken flag, while the three exits carry no conditions.
class Hut4Outside : public kit::WorldScene {
public:
    explicit Hut4Outside(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_4_outside"}) {}

private:
    void build() override {
        background();
        pickup({.item = "gold_figure", .x = 883, .y = 470,
                .takeText = "takeGoldFigure", .takenFlag = flag::itemGoldFigureTaken});
        fallingLeaves();
        // The tap area and the zoom point are set separately. Here they nearly agree, (687, 504)
        // against (687, 503), but the door below zooms to a point 24 higher than its tap area, 396
        // against 420.
        exit({.x = 687, .y = 504, .w = 76, .h = 76, .move = kit::Move::Zoom, .target = "scenes.hut_4_outside_clue", .zoomX = 687,
              .zoomY = 503, .name = "clue"});
        exit({.x = 260, .y = 620, .w = 240, .h = 300, .target = "scenes.hut_3_outside", .sound = "stepsFootsteps",
              .soundFactor = 0.3, .soundFirst = true});
        exit({.x = 470, .y = 420, .w = 130, .h = 240, .move = kit::Move::Zoom, .target = "scenes.hut_4_inside", .zoomX = 463,
              .zoomY = 396, .name = "door"});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_4_outside", Hut4Outside);

}  // namespace game
