// The stone tablet of the second beach: sixteen cells turned blank, left and right by taps.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/tablet.hpp"

namespace game {
namespace {

class Beach2TabletPuzzle : public kit::WorldScene {
public:
    explicit Beach2TabletPuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "beach_2_tablet_puzzle", .parent = "scenes.beach_2"}) {}

private:
    void build() override {
        background();
        tablet_ = std::make_unique<kit::TabletPuzzle>(*this, kit::tabletMember("beach_2"));
    }

    std::unique_ptr<kit::TabletPuzzle> tablet_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.beach_2_tablet_puzzle", Beach2TabletPuzzle);

}  // namespace game
