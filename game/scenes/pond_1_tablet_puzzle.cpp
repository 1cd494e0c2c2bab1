// The stone tablet of the first pond: sixteen cells turned blank, left and right by taps.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/tablet_scenes.hpp"

namespace game {
namespace {

class Pond1TabletPuzzle : public kit::TabletPuzzleScene {
public:
    explicit Pond1TabletPuzzle(Game& g) : TabletPuzzleScene(g, "pond_1") {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.pond_1_tablet_puzzle", Pond1TabletPuzzle);

}  // namespace game
