// Outside the fourth tree hut: the gold figure, the carving to photograph and the door.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Hut4Outside : public kit::WorldScene {
public:
    explicit Hut4Outside(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_4_outside"}) {}

private:
    void build() override {
        background();
        pickup({.item = "gold_figure", .picture = "images/items/item_gold_figure.jpg", .x = 883, .y = 470,
                .takeText = "takeGoldFigure", .takenFlag = "itemGoldFigureTaken"});
        g.core.showFallingLeaves(content());
        hotspot(687, 504, 76, 76, [this] { zoomTo("scenes.hut_4_outside_clue", 687, 503, 4); })->name = "clue";
        hotspot(260, 620, 240, 300, [this] {
            sfx("stepsFootsteps", 0.3);
            fadeTo("scenes.hut_3_outside");
        });
        hotspot(470, 420, 130, 240, [this] { zoomTo("scenes.hut_4_inside", 463, 396, 4); })->name = "door";
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_4_outside", Hut4Outside);

}  // namespace game
