// The fourth trail, up the climb from the third: the carved door opens once its ring lock is
// solved, and then leads on to the fifth trail.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"
#include "game/scenes/kit/bird_flock.hpp"

namespace game {
namespace {

class Trail4 : public kit::WorldScene {
public:
    explicit Trail4(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "trail_4"}) {}

    static constexpr double kRevealDelayMs = 600;

private:
    void build() override {
        picture(objectPath("sky"), 372, 106);
        clouds_ = std::make_unique<kit::TrailClouds>(*this, kit::trail4Clouds());
        background(scenePath("", ".png"));
        door_ = shownUntil(objectPath("door", ".png"), 606, 282, flag::trail4DoorOpen);
        flock_ = std::make_unique<kit::BirdFlock>(
            *this,
            kit::BirdFlockSpec{.sheet = "images/animations/bird_flying_left.png",
                               .birds = {{{191, 250, 335, 348, 0.6, 30}, {303, 386, 284, 307, 0.6, 90}, {367, 396, 147, 162, 0.6, 150}}}},
            birdsFlown_);
        // The door opens on the arrival after the lock is solved, at show "did": it is still
        // drawn closed during the fade in.
        reveal({.flagA = flag::trail4DoorPuzzleSolved,
                .flagB = flag::trail4DoorOpen,
                .delay = kRevealDelayMs,
                .sounds = {{"doorOpen", 0.3}},
                .play = [this] {
                    tween(door_, {.time = 400, .alpha = 0});
                },
                .at = kit::RevealAt::DidShow});
        doorway({.x = 608, .y = 290, .w = 200, .h = 360, .name = "door",
                 .ways = {{.move = kit::Move::SlideLeft, .target = "scenes.trail_5", .openWhen = {flag::trail4DoorOpen}},
                          {.move = kit::Move::IntoPuzzle, .target = "scenes.trail_4_door_puzzle", .zoomX = 606, .zoomY = 238,
                           .closedWhen = {flag::trail4DoorOpen}}}});
        exit({.x = 450, .y = 630, .w = 580, .h = 250, .target = "scenes.trail_3", .sound = "ladderFootsteps", .soundFactor = 0.4,
              .soundFirst = true, .name = "wayDown"});
    }

    void onWillShow() override { flock_->start(); }

    void onWillHide() override { flock_->stop(); }

    bool birdsFlown_ = false;  // once per run of the app; never saved
    std::unique_ptr<kit::BirdFlock> flock_;
    std::unique_ptr<kit::TrailClouds> clouds_;
    std::shared_ptr<engine::Image> door_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_4", Trail4);

}  // namespace game
