// The stone tablet of the first pond: sixteen cells turned blank, left and right by taps.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/tablet.hpp"

namespace game {
namespace {

class Pond1TabletPuzzle : public kit::WorldScene {
public:
    explicit Pond1TabletPuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "pond_1_tablet_puzzle", .parent = "scenes.pond_1"}) {}

private:
    void build() override {
        background();
        tablet_ = std::make_unique<kit::TabletPuzzle>(*this, kit::tabletMember("pond_1"));
    }

    std::unique_ptr<kit::TabletPuzzle> tablet_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.pond_1_tablet_puzzle", Pond1TabletPuzzle);

}  // namespace game
