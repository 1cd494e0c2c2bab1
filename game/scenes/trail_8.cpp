// The fork under the open sky: on to the pit of the ninth trail, or aside to the temple trail.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"
#include "game/scenes/kit/bird_flock.hpp"

namespace game {
namespace {

// Builds a fork with four exits over a moving sky and ties its motion to the visit. Birds and
// birdsong start as the scene is about to show, the clouds once it is shown, and birds and clouds
// both stop before it hides.
class Trail8 : public kit::WorldScene {
public:
    explicit Trail8(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "trail_8"}) {}

private:
    void build() override {
        // The clouds are made before the background, so they lie behind it; they can be seen only
        // where that .png is transparent.
        clouds_ = std::make_unique<kit::DriftingClouds>(*this);
        background(scenePath("", ".png"));
        flock_ = std::make_unique<kit::BirdFlock>(
            *this,
            kit::BirdFlockSpec{.sheet = "images/animations/bird_flying_left.png",
                               .birds = {{{801, 827, 345, 363, 0.5, 560}, {934, 980, 318, 329, 0.5, 610}, {929, 978, 199, 212, 0.5, 640}}}},
            birdsFlown_);
        exit({.x = 100, .y = 400, .w = 200, .h = 430, .move = kit::Move::SlideRight, .target = "scenes.trail_7", .footsteps = true,
              .name = "pathBack"});
        exit({.x = 920, .y = 340, .w = 190, .h = 280, .target = "scenes.trail_9", .footsteps = true, .name = "pathOn"});
        // Two rectangles make up the one way on. With x and y as centres, the upper covers 200 to
        // 480 in height and this one 480 to 760, so they meet without a gap.
        exit({.x = 800, .y = 620, .w = 430, .h = 280, .target = "scenes.trail_9", .footsteps = true, .name = "pathOnLower"});
        exit({.x = 384, .y = 414, .w = 250, .h = 200, .move = kit::Move::Zoom, .target = "scenes.temple_trail_1", .zoomX = 393,
              .zoomY = 388, .footsteps = true, .name = "templePath"});
    }

    void onWillShow() override {
        flock_->start();
        kit::startBirdsong(*this);
    }
    void onDidShow() override { clouds_->start(); }
    void onWillHide() override {
        flock_->stop();
        clouds_->stop();
    }

    bool birdsFlown_ = false;  // once per run of the app; never saved
    std::unique_ptr<kit::DriftingClouds> clouds_;
    std::unique_ptr<kit::BirdFlock> flock_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_8", Trail8);

}  // namespace game
