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
        exit({.x = 310, .y = 151, .w = 180, .h = 140, .move = kit::Move::Zoom,
              .target = "scenes.shanty_2_floor_2_clue"});
        exit({.x = 672, .y = 405, .w = 280, .h = 200, .move = kit::Move::Zoom,
              .target = "scenes.shanty_2_floor_2_table"});
        exit({.x = 150, .y = 620, .w = 300, .h = 250, .move = kit::Move::SlideUp, .target = "scenes.shanty_2_floor_1",
              .sound = "stepsFootsteps", .soundFactor = 0.3, .soundFirst = true});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_2_floor_2", Shanty2Floor2);

}  // namespace game
