// The fork under the open sky: on to the pit of the ninth trail, or aside to the temple trail.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"
#include "game/scenes/kit/bird_flock.hpp"

namespace game {
namespace {

class Trail8 : public kit::WorldScene {
public:
    explicit Trail8(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "trail_8"}) {}

private:
    void build() override {
        clouds_ = std::make_unique<kit::DriftingClouds>(*this);
        background("images/scenes/scene_trail_8.png");
        flock_ = std::make_unique<kit::BirdFlock>(
            *this,
            kit::BirdFlockSpec{.sheet = "images/animations/bird_flying_left.png",
                               .birds = {{{801, 827, 345, 363, 0.5, 560}, {934, 980, 318, 329, 0.5, 610}, {929, 978, 199, 212, 0.5, 640}}}},
            birdsFlown_);
        hotspot(100, 400, 200, 430, [this] { walk([this] { slideRight("scenes.trail_7"); }); })->name = "pathBack";
        hotspot(920, 340, 190, 280, [this] { walk([this] { fadeTo("scenes.trail_9"); }); })->name = "pathOn";
        hotspot(800, 620, 430, 280, [this] { walk([this] { fadeTo("scenes.trail_9"); }); })->name = "pathOnLower";
        hotspot(384, 414, 250, 200, [this] { walk([this] { zoomTo("scenes.temple_trail_1", 393, 388); }); })->name = "templePath";
    }

    void walk(const std::function<void()>& change) {
        change();
        footsteps();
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
