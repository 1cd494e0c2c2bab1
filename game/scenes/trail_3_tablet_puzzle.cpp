// The tablet of the third trail: sixteen cells cycled blank, left, right until they show the
// pattern of the tree-hut photo.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/tablet.hpp"

namespace game {
namespace {

class Trail3TabletPuzzle : public kit::WorldScene {
public:
    explicit Trail3TabletPuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "trail_3_tablet_puzzle", .parent = "scenes.trail_3"}) {}

private:
    void build() override {
        background();
        tablet_ = std::make_unique<kit::TabletPuzzle>(*this, kit::tabletMember("trail_3"));
    }

    std::unique_ptr<kit::TabletPuzzle> tablet_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_3_tablet_puzzle", Trail3TabletPuzzle);

}  // namespace game
