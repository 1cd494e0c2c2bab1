#include "game/scenes/kit/ambience.hpp"

namespace game::kit {

namespace ease = engine::easing;

WaterLoop::WaterLoop(WorldScene& s, const std::string& stem, double x, double y, double step, engine::Group* parent)
    : s_(s), step_(step) {
    for (int i = 0; i < 4; ++i) {
        frames_[i] = s.picture(stem + "_" + std::to_string(i + 1) + ".jpg", x, y, parent);
        frames_[i]->alpha = 0;
    }
}

void WaterLoop::start() { fadeIn(0); }

void WaterLoop::fadeIn(int i) {
    auto& tw = s_.g.engine.tweens;
    if (i < 4) {
        tw.to(frames_[i], {.time = step_, .alpha = 1, .onComplete = [this, i] { fadeIn(i + 1); }});
        return;
    }
    for (int k = 0; k < 3; ++k) frames_[k]->alpha = 0;
    tw.to(frames_[3], {.time = step_, .alpha = 0, .onComplete = [this] { fadeIn(0); }});
}

void WaterLoop::stop() {
    for (auto& f : frames_) s_.g.engine.tweens.cancel(f);
}

AmbientLoop::AmbientLoop(WorldScene& s, std::string key, double factor, int from)
    : s_(s), key_(std::move(key)), factor_(factor), channel_(s.takeChannel(from)) {}

void AmbientLoop::start() { s_.playOnChannel(channel_, key_, factor_); }

RockingBoat::RockingBoat(WorldScene& s, const std::string& path, double x, double y, engine::Group* parent) : s_(s) {
    group_ = s.display().newGroup(parent ? parent : &s.content());
    group_->name = "rockingBoat";
    auto boat = s.picture(path, 0, 0, group_.get());
    // The group turns about three quarters of the boat's width and height.
    const double px = x - boat->width / 2 + boat->width * 0.75, py = y - boat->height / 2 + boat->height * 0.75;
    group_->x = px;
    group_->y = py;
    boat->x = x - px;
    boat->y = y - py;
}

void RockingBoat::start() {
    s_.g.engine.tweens.to(group_, {.time = 1500, .easing = ease::outQuad, .rotation = 0.5, .onComplete = [this] { swing(); }});
}

void RockingBoat::swing() {
    const double target = group_->rotation >= 0.5 ? -0.5 : 0.5;
    s_.g.engine.tweens.to(group_, {.time = 3000, .easing = ease::outInQuad, .rotation = target, .onComplete = [this] { swing(); }});
}

DriftingClouds::DriftingClouds(WorldScene& s, engine::Group* parent) : s_(s) {
    sky_ = s.picture("images/objects_core/obj_clouds_blue_bg.jpg", s.g.screen.centerX, 175, parent);
    clouds_ = s.picture("images/objects_core/obj_clouds_blue.jpg", 0, 175, parent);
    clouds_->alpha = 0;
}

void DriftingClouds::start() {
    auto& tw = s_.g.engine.tweens;
    tw.to(clouds_, {.time = 100, .alpha = 1});
    tw.to(clouds_, {.time = 200000, .x = 1024});
}

void DriftingClouds::stop() { s_.g.engine.tweens.to(clouds_, {.time = 100, .alpha = 0}); }

void startBirdsong(WorldScene& s) {
    s.loop(s.g.randomInt(1000, 5000), [&s] { s.sfx("ambienceBirds" + std::to_string(s.g.randomInt(1, 3)), 2); });
}

}  // namespace game::kit
