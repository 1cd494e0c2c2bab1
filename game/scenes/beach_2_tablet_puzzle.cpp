// The stone tablet of the second beach: sixteen cells turned blank, left and right by taps.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/tablet_scenes.hpp"

namespace game {
namespace {

class Beach2TabletPuzzle : public kit::TabletPuzzleScene {
public:
    explicit Beach2TabletPuzzle(Game& g) : TabletPuzzleScene(g, "beach_2") {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.beach_2_tablet_puzzle", Beach2TabletPuzzle);

}  // namespace game
