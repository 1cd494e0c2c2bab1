/*
 * Fits moving scenery and background sound to WorldScene. The water, boat and cloud wrappers pass
 * the scene on to the general classes of the same names, using the scene's content group when no
 * parent is given. Trail clouds are placed on construction from a table of rows and begin to drift
 * from a later callback. Loops and birdsong play through the scene.
 */
#include "game/scenes/kit/ambience.hpp"

#include "game/scenes/kit/reach.hpp"

namespace game::kit {

WaterLoop::WaterLoop(WorldScene& s, const std::string& stem, double x, double y, double step, engine::Group* parent)
    : game::WaterLoop(reach(s), parent ? *parent : s.content(), stem, x, y, step) {}

// The channel is claimed once, on construction, so repeated calls of start() use the same one.
AmbientLoop::AmbientLoop(WorldScene& s, std::string key, double factor, int from)
    : s_(s), key_(std::move(key)), factor_(factor), channel_(s.takeChannel(from)) {}

void AmbientLoop::start() { s_.playOnChannel(channel_, key_, factor_); }

RockingBoat::RockingBoat(WorldScene& s, const std::string& path, double x, double y, engine::Group* parent)
    : game::RockingBoat(reach(s), parent ? *parent : s.content(), path, x, y) {}

DriftingClouds::DriftingClouds(WorldScene& s, engine::Group* parent) : game::DriftingClouds(reach(s), parent ? *parent : s.content()) {}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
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

TrailClouds::TrailClouds(WorldScene& s, const std::vector<CloudRow>& rows, engine::Group* parent) : s_(s), rows_(rows) {
    for (size_t i = 0; i < rows_.size(); ++i) {
        const CloudRow& r = rows_[i];
        auto cloud = s.picture("images/objects/obj_trail_4_clouds.png", r.x, r.y, parent);
        cloud->name = "cloud" + std::to_string(i + 1);
        cloud->alpha = r.alpha;
        cloud->setScale(r.scale);
        clouds_.push_back(cloud);
    }
    // The callback holds this, so the object must stay alive and in place until it has run.
    s.bindDid([this] { start(); });
}

void TrailClouds::start() {
    // Speed follows from distance and time: from -200 to 1024 in 150000 ms averages about 8 units
    // a second, from 0 in 250000 ms about 4.
    for (size_t i = 0; i < clouds_.size(); ++i) s_.tween(clouds_[i], {.time = rows_[i].driftMs, .x = 1024});
}

void startBirdsong(WorldScene& s) {
    // The delay is drawn at the call, but which of the bird sounds plays is drawn only when it
    // runs out.
    s.duringVisit(reach(s).randomInt(1000, 5000), [&s] { s.sfx("ambienceBirds" + std::to_string(reach(s).randomInt(1, 3)), 2); });
}

}  // namespace game::kit
