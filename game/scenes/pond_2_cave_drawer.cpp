// The drawer of the pond cave's trunk, with the second half of the clay tablet.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/joined_clue.hpp"

namespace game {
namespace {

class Pond2CaveDrawer : public kit::WorldScene {
public:
    explicit Pond2CaveDrawer(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "pond_2_cave_drawer", .parent = "scenes.pond_2_cave"}) {}

private:
    void build() override {
        background();
        kit::clueHalf(*this, kit::clayTabletHalf(2));
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.pond_2_cave_drawer", Pond2CaveDrawer);

}  // namespace game
