// The carving on the first waterfall cave's wall: its photo explains the piano in the second shanty.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/clue_view.hpp"

namespace game {
namespace {

class WaterfallCave1Clue : public kit::ClueView {
public:
    explicit WaterfallCave1Clue(Game& g)
        : ClueView(g, {.place = "waterfall_cave_1_clue", .parent = "scenes.waterfall_cave_1", .photo = "waterfall_cave_1",
                       .foundFlag = flag::waterfallCave1ClueFound}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.waterfall_cave_1_clue", WaterfallCave1Clue);

}  // namespace game
