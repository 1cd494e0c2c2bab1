// The carving on the wall of the second beach tunnel: its photo gives the order of the gongs.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/clue_view.hpp"

namespace game {
namespace {

class Beach1Tunnel2Clue : public kit::ClueView {
public:
    explicit Beach1Tunnel2Clue(Game& g)
        : ClueView(g, {.place = "beach_1_tunnel_2_clue", .parent = "scenes.beach_1_tunnel_2", .photo = "beach_1_tunnel_2",
                       .foundFlag = flag::beach1Tunnel2ClueFound}) {}
};

}  // namespace

EMBERWAKE_SCENE("scenes.beach_1_tunnel_2_clue", Beach1Tunnel2Clue);

}  // namespace game
