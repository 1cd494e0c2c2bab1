// The crossing of the temple trails: to the first lagoon, the temple court and the temple front.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/bird_flock.hpp"

namespace game {
namespace {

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
        hotspot(500, 340, 280, 300, [this] {
            zoomTo("scenes.lagoon_1", 514, 353);
            footsteps();
        })->name = "toLagoon";
        hotspot(860, 350, 340, 500, [this] {
            slideLeft("scenes.temple_court");
            sfx("footstepsStonePath", 0.5);
        })->name = "toCourt";
        hotspot(320, 640, 500, 250, [this] {
            fadeTo("scenes.temple_outside");
            footsteps();
        })->name = "toFront";
    }

    void onWillShow() override { flock_->start(); }
    void onWillHide() override { flock_->stop(); }

    bool birdsFlown_ = false;  // once per run of the app; never saved
    std::unique_ptr<kit::BirdFlock> flock_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_trail_2", TempleTrail2);

}  // namespace game
