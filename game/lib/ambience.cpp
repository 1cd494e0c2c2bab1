/*
 * Runs the outdoor water, boat, clouds and looping sounds on the engine's tweens and audio
 * channels. Constructors only place the pictures or pick a channel; nothing moves or sounds until
 * start(). The water and the boat go on by starting the next tween when one completes. Those
 * callbacks hold this, so the object must outlive its running tweens.
 */
#include "game/lib/ambience.hpp"

#include <filesystem>

#include "game/game.hpp"

namespace game {

namespace ease = engine::easing;

namespace {
// A picture named by its file, as the world scenes name theirs.
std::shared_ptr<engine::Image> namedPicture(Game& g, engine::Group& parent, const std::string& path, double x, double y) {
    auto img = g.engine.display.newImage(&parent, path);
    img->x = x;
    img->y = y;
    img->name = std::filesystem::path(path).stem().string();
    return img;
}
}  // namespace

WaterLoop::WaterLoop(Game& g, engine::Group& parent, const std::string& stem, double x, double y, double step)
    : g_(g), step_(step) {
    for (int i = 0; i < 4; ++i) {
        frames_[i] = namedPicture(g, parent, stem + "_" + std::to_string(i + 1) + ".jpg", x, y);
        frames_[i]->alpha = 0;
    }
}

void WaterLoop::start() { fadeIn(0); }

// Frames 0 to 3 each take one step to fade in over the one before, and i == 4 closes the cycle.
// With a step of 450 that is 4 * 450 + 450 = 2250 ms.
void WaterLoop::fadeIn(int i) {
    auto& tw = g_.engine.tweens;
    if (i < 4) {
        tw.to(frames_[i], {.time = step_, .alpha = 1, .onComplete = [this, i] { fadeIn(i + 1); }});
        return;
    }
    // The fourth frame is fully shown and covers the others now; hiding them later would leave
    // them visible through its fade.
    for (int k = 0; k < 3; ++k) frames_[k]->alpha = 0;
    tw.to(frames_[3], {.time = step_, .alpha = 0, .onComplete = [this] { fadeIn(0); }});
}

void WaterLoop::stop() {
    for (auto& f : frames_) g_.engine.tweens.cancel(f);
}

AmbientLoop::AmbientLoop(Game& g, std::string key, double factor, int from)
    : g_(g), key_(std::move(key)), factor_(factor), channel_(g.engine.audio->findFreeChannel(from)) {}

void AmbientLoop::start() {
    // Channel 0 means none was free at construction; start() and stop() then do nothing.
    if (!channel_) return;
    g_.engine.audio->setVolume(channel_, number(g_.settings, "soundVolume", 0.75) * factor_);
    g_.engine.audio->play(g_.core.soundFX(key_), {.channel = channel_, .loops = -1});
}

void AmbientLoop::stop(double fadeOutMs) {
    if (channel_) g_.core.fadeOutAudioChannel(channel_, fadeOutMs);
}

RockingBoat::RockingBoat(Game& g, engine::Group& parent, const std::string& path, double x, double y) : g_(g) {
    group_ = g.engine.display.newGroup(&parent);
    group_->name = "rockingBoat";
    auto boat = namedPicture(g, *group_, path, 0, 0);
    // The group turns about three quarters of the boat's width and height.
    const double px = x - boat->width / 2 + boat->width * 0.75, py = y - boat->height / 2 + boat->height * 0.75;
    // Moving the group to the pivot and the boat back by the same amount leaves the picture where
    // it was. For x 500 and width 200 the pivot is 550 and the boat sits at -50 in the group.
    group_->x = px;
    group_->y = py;
    boat->x = x - px;
    boat->y = y - py;
}

void RockingBoat::start() {
    g_.engine.tweens.to(group_, {.time = 1500, .easing = ease::outQuad, .rotation = 0.5, .onComplete = [this] { swing(); }});
}

void RockingBoat::swing() {
    // The side is read from the rotation just reached: start() ends at 0.5, so the first swing
    // goes to -0.5, the next to 0.5.
    const double target = group_->rotation >= 0.5 ? -0.5 : 0.5;
    g_.engine.tweens.to(group_, {.time = 3000, .easing = ease::outInQuad, .rotation = target, .onComplete = [this] { swing(); }});
}

DriftingClouds::DriftingClouds(Game& g, engine::Group& parent) : g_(g) {
    sky_ = namedPicture(g, parent, "images/objects_core/obj_clouds_blue_bg.jpg", g.screen.centerX, 175);
    clouds_ = namedPicture(g, parent, "images/objects_core/obj_clouds_blue.jpg", 0, 175);
    clouds_->alpha = 0;
}

void DriftingClouds::start() {
    auto& tw = g_.engine.tweens;
    // The two tweens run together on one picture because they change different properties.
    tw.to(clouds_, {.time = 100, .alpha = 1});
    tw.to(clouds_, {.time = 200000, .x = 1024});
}

// The drift is not cancelled here, so the clouds keep moving while they fade.
void DriftingClouds::stop() { g_.engine.tweens.to(clouds_, {.time = 100, .alpha = 0}); }

}  // namespace game
