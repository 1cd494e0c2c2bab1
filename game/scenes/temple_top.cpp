// The temple roof: the altar under drifting clouds, and the ladder down to the temple front.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"

namespace game {
namespace {

// The roof is laid out once from fixed pictures, with clouds from the kit, and it reads no
// progress flags itself. A tap on the altar zooms in to its close-up, and the ladder leads down to
// the temple front.
class TempleTop : public kit::WorldScene {
public:
    explicit TempleTop(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "temple_top"}) {}

private:
    void build() override {
        background();
        clouds_ = std::make_unique<kit::TrailClouds>(*this, kit::templeTopClouds());
        picture("images/objects/obj_temple_top_altar.png", 695, 317);
        exit({.x = 680, .y = 320, .w = 360, .h = 260, .move = kit::Move::Zoom, .target = "scenes.temple_top_altar", .zoomX = 645,
              .zoomY = 364, .name = "altar"});
        exit({.x = 450, .y = 620, .w = 580, .h = 270, .move = kit::Move::SlideUp, .target = "scenes.temple_outside",
              .sound = "ladderFootsteps", .soundFactor = 0.5, .soundFirst = true, .name = "ladder"});
    }

    // Kept as a member because the clouds must outlive the call to build().
    std::unique_ptr<kit::TrailClouds> clouds_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_top", TempleTop);

}  // namespace game
