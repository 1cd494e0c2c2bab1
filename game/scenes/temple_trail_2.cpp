// The crossing of the temple trails: to the first lagoon, the temple court and the temple front.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/bird_flock.hpp"

namespace game {
namespace {

// Three exits lead on from a plain background, and a flock of birds is the only moving part.
// build() creates the flock, which onWillShow() starts and onWillHide() stops, so build() has to
// run before the first showing. The flock is given birdsFlown_, which belongs to the scene object
// and not to the saved game.
class TempleTrail2 : public kit::WorldScene {
public:
    explicit TempleTrail2(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "temple_trail_2"}) {}

private:
    void build() override {
        background();
        flock_ = std::make_unique<kit::BirdFlock>(
            *this,
            kit::BirdFlockSpec{.sheet = "images/animations/bird_flying_left.png",
                               .birds = {{{446, 496, 231, 252, 0.3, 267}, {632, 699, 207, 229, 0.4, 380}, {769, 835, 121, 136, 0.4, 505}}}},
            birdsFlown_);
        exit({.x = 500, .y = 340, .w = 280, .h = 300, .move = kit::Move::Zoom, .target = "scenes.lagoon_1", .zoomX = 514, .zoomY = 353,
              .footsteps = true, .name = "toLagoon"});
        exit({.x = 860, .y = 350, .w = 340, .h = 500, .move = kit::Move::SlideLeft, .target = "scenes.temple_court",
              .sound = "footstepsStonePath", .soundFactor = 0.5, .name = "toCourt"});
        exit({.x = 320, .y = 640, .w = 500, .h = 250, .target = "scenes.temple_outside", .footsteps = true, .name = "toFront"});
    }

    void onWillShow() override { flock_->start(); }
    void onWillHide() override { flock_->stop(); }

    bool birdsFlown_ = false;  // once per run of the app; never saved
    // Declared after birdsFlown_, so the flock is destroyed before the flag it was given.
    std::unique_ptr<kit::BirdFlock> flock_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_trail_2", TempleTrail2);

}  // namespace game
