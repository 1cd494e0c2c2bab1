// The upper floor of the second shanty: the clue on the wall and the table.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Shanty2Floor2 : public kit::WorldScene {
public:
    explicit Shanty2Floor2(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "shanty_2_floor_2"}) {}

private:
    void build() override {
        background();
        hotspot(310, 151, 180, 140, [this] { zoomTo("scenes.shanty_2_floor_2_clue", 310, 151); });
        hotspot(672, 405, 280, 200, [this] { zoomTo("scenes.shanty_2_floor_2_table", 672, 405); });
        hotspot(150, 620, 300, 250, [this] {
            sfx("stepsFootsteps", 0.3);
            slideUp("scenes.shanty_2_floor_1");
        });
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_2_floor_2", Shanty2Floor2);

}  // namespace game
