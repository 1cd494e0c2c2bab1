#include "game/scenes/kit/ambience.hpp"

#include <filesystem>

namespace game::kit {

namespace ease = engine::easing;

namespace {
// A picture named by its file, as the world scenes name theirs.
std::shared_ptr<engine::Image> picture(Game& g, engine::Group& parent, const std::string& path, double x, double y) {
    auto img = g.engine.display.newImage(&parent, path);
    img->x = x;
    img->y = y;
    img->name = std::filesystem::path(path).stem().string();
    return img;
}
}  // namespace

WaterLoop::WaterLoop(WorldScene& s, const std::string& stem, double x, double y, double step, engine::Group* parent)
    : WaterLoop(s.g, parent ? *parent : s.content(), stem, x, y, step) {}

WaterLoop::WaterLoop(Game& g, engine::Group& parent, const std::string& stem, double x, double y, double step)
    : g_(g), step_(step) {
    for (int i = 0; i < 4; ++i) {
        frames_[i] = picture(g, parent, stem + "_" + std::to_string(i + 1) + ".jpg", x, y);
        frames_[i]->alpha = 0;
    }
}

void WaterLoop::start() { fadeIn(0); }

void WaterLoop::fadeIn(int i) {
    auto& tw = g_.engine.tweens;
    if (i < 4) {
        tw.to(frames_[i], {.time = step_, .alpha = 1, .onComplete = [this, i] { fadeIn(i + 1); }});
        return;
    }
    for (int k = 0; k < 3; ++k) frames_[k]->alpha = 0;
    tw.to(frames_[3], {.time = step_, .alpha = 0, .onComplete = [this] { fadeIn(0); }});
}

void WaterLoop::stop() {
    for (auto& f : frames_) g_.engine.tweens.cancel(f);
}

AmbientLoop::AmbientLoop(WorldScene& s, std::string key, double factor, int from)
    : g_(s.g), s_(&s), key_(std::move(key)), factor_(factor), channel_(s.takeChannel(from)) {}

AmbientLoop::AmbientLoop(Game& g, std::string key, double factor, int from)
    : g_(g), key_(std::move(key)), factor_(factor), channel_(g.engine.audio->findFreeChannel(from)) {}

void AmbientLoop::start() {
    if (s_) return s_->playOnChannel(channel_, key_, factor_);
    if (!channel_) return;
    g_.engine.audio->setVolume(channel_, number(g_.settings, "soundVolume", 0.75) * factor_);
    g_.engine.audio->play(g_.core.soundFX(key_), {.channel = channel_, .loops = -1});
}

void AmbientLoop::stop(double fadeOutMs) {
    if (!s_ && channel_) g_.core.fadeOutAudioChannel(channel_, fadeOutMs);
}

RockingBoat::RockingBoat(WorldScene& s, const std::string& path, double x, double y, engine::Group* parent)
    : RockingBoat(s.g, parent ? *parent : s.content(), path, x, y) {}

RockingBoat::RockingBoat(Game& g, engine::Group& parent, const std::string& path, double x, double y) : g_(g) {
    group_ = g.engine.display.newGroup(&parent);
    group_->name = "rockingBoat";
    auto boat = picture(g, *group_, path, 0, 0);
    // The group turns about three quarters of the boat's width and height.
    const double px = x - boat->width / 2 + boat->width * 0.75, py = y - boat->height / 2 + boat->height * 0.75;
    group_->x = px;
    group_->y = py;
    boat->x = x - px;
    boat->y = y - py;
}

void RockingBoat::start() {
    g_.engine.tweens.to(group_, {.time = 1500, .easing = ease::outQuad, .rotation = 0.5, .onComplete = [this] { swing(); }});
}

void RockingBoat::swing() {
    const double target = group_->rotation >= 0.5 ? -0.5 : 0.5;
    g_.engine.tweens.to(group_, {.time = 3000, .easing = ease::outInQuad, .rotation = target, .onComplete = [this] { swing(); }});
}

DriftingClouds::DriftingClouds(WorldScene& s, engine::Group* parent) : DriftingClouds(s.g, parent ? *parent : s.content()) {}

DriftingClouds::DriftingClouds(Game& g, engine::Group& parent) : g_(g) {
    sky_ = picture(g, parent, "images/objects_core/obj_clouds_blue_bg.jpg", g.screen.centerX, 175);
    clouds_ = picture(g, parent, "images/objects_core/obj_clouds_blue.jpg", 0, 175);
    clouds_->alpha = 0;
}

void DriftingClouds::start() {
    auto& tw = g_.engine.tweens;
    tw.to(clouds_, {.time = 100, .alpha = 1});
    tw.to(clouds_, {.time = 200000, .x = 1024});
}

void DriftingClouds::stop() { g_.engine.tweens.to(clouds_, {.time = 100, .alpha = 0}); }

const std::vector<CloudRow>& trail4Clouds() {
    static const std::vector<CloudRow> rows = {{.x = -200, .y = 120, .alpha = 0.3, .driftMs = 150000}};
    return rows;
}

const std::vector<CloudRow>& templeTopClouds() {
    static const std::vector<CloudRow> rows = {{.x = 0, .y = 120, .alpha = 0.8, .driftMs = 250000},
                                               {.x = -200, .y = 220, .alpha = 0.5, .scale = 1.5, .driftMs = 150000}};
    return rows;
}

const std::vector<CloudRow>& templeTopAltarClouds() {
    static const std::vector<CloudRow> rows = {{.x = 0, .y = 120, .alpha = 0.5, .driftMs = 150000}};
    return rows;
}

TrailClouds::TrailClouds(WorldScene& s, const std::vector<CloudRow>& rows, engine::Group* parent) : g_(s.g), rows_(rows) {
    for (size_t i = 0; i < rows_.size(); ++i) {
        const CloudRow& r = rows_[i];
        auto cloud = picture(g_, parent ? *parent : s.content(), "images/objects/obj_trail_4_clouds.png", r.x, r.y);
        cloud->name = "cloud" + std::to_string(i + 1);
        cloud->alpha = r.alpha;
        cloud->setScale(r.scale);
        clouds_.push_back(cloud);
    }
    s.bindDid([this] { start(); });
}

void TrailClouds::start() {
    for (size_t i = 0; i < clouds_.size(); ++i) g_.engine.tweens.to(clouds_[i], {.time = rows_[i].driftMs, .x = 1024});
}

void startBirdsong(WorldScene& s) {
    s.duringVisit(s.g.randomInt(1000, 5000), [&s] { s.sfx("ambienceBirds" + std::to_string(s.g.randomInt(1, 3)), 2); });
}

}  // namespace game::kit
