// The second tunnel: on to the first cave, and an opening boarded up on the way to the second.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/tools.hpp"

namespace game {
namespace {

class WellTunnel2 : public kit::WorldScene {
public:
    explicit WellTunnel2(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "well_tunnel_2"}) {}

private:
    void build() override {
        background();
        auto boards = shownUntil(objectPath("boards"), 348, 251, flag::wellTunnel2BoardsTaken);
        boards->name = "boards";
        exit({.x = 964, .y = 400, .w = 120, .h = 500, .move = kit::Move::SlideLeft, .target = "scenes.well_tunnel_1",
              .name = "rightEdge"});
        exit({.x = 60, .y = 400, .w = 120, .h = 500, .move = kit::Move::SlideRight, .target = "scenes.well_cave_1",
              .name = "leftEdge"});
        // The boards come loose at once and reach the satchel 400 ms later. The bar's removal, the
        // boards and their flag are written together then, so a game that ends in between finds
        // the boards still in place and the bar still in the satchel.
        const std::weak_ptr<engine::Image> picture = boards;
        itemSpot(348, 251, 240, 280,
                 kit::toolUse(*this, "large_pry_bar", flag::wellTunnel2BoardsTaken,
                              {.use = [this] { sfx("moveHoop", 0.8); },
                               .describe = "wellTunnel2Boards",
                               .landsAfter = 400,
                               .landed = {.tables = [this, picture] { give("boards", picture); },
                                          .view = [this] { say("takeBoards"); }},
                               .through = {.move = kit::Move::Zoom, .target = "scenes.well_cave_2", .zoomX = 348, .zoomY = 251}}))
            ->name = "opening";
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.well_tunnel_2", WellTunnel2);

}  // namespace game
