#pragma once
// The outdoors' endless animations and sounds in a world scene: in its content group unless
// another parent is given, their channel taken when the view is built and faded out by the
// skeleton.
#include <memory>
#include <string>
#include <vector>

#include "game/lib/ambience.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

class WaterLoop : public game::WaterLoop {
public:
    WaterLoop(WorldScene& s, const std::string& pathStem, double x, double y, double step = 450,
              engine::Group* parent = nullptr);  // frames pathStem + "_1.jpg" .. "_4.jpg"
};

// An effect looping on a channel of the scene's own; hide "will" fades it out.
class AmbientLoop {
public:
    AmbientLoop(WorldScene& s, std::string key, double factor, int fromChannel = 5);
    void start();
    int channel() const { return channel_; }

private:
    WorldScene& s_;
    std::string key_;
    double factor_;
    int channel_;
};

class RockingBoat : public game::RockingBoat {
public:
    RockingBoat(WorldScene& s, const std::string& path, double x, double y, engine::Group* parent = nullptr);
};

class DriftingClouds : public game::DriftingClouds {
public:
    // Build before the background so the sky lies beneath it.
    DriftingClouds(WorldScene& s, engine::Group* parent = nullptr);
};

// Clouds of the trail-4 picture drifting slowly to x 1024, each from its start place. Members:
// trail4Clouds() (scenes.trail_4), templeTopClouds() (scenes.temple_top, two clouds) and
// templeTopAltarClouds() (scenes.temple_top_altar, behind its foreground).
struct CloudRow {
    double x = 0, y = 0;
    double alpha = 1, scale = 1;
    double driftMs = 150000;
};
const std::vector<CloudRow>& trail4Clouds();
const std::vector<CloudRow>& templeTopClouds();
const std::vector<CloudRow>& templeTopAltarClouds();

class TrailClouds {
public:
    // The clouds in row order, over what the scene has drawn so far. They drift from show
    // "did" on, also in a cut-scene stage; the drift is not stopped on hide: it ends with the
    // view, and the next view starts again from the start places.
    TrailClouds(WorldScene& s, const std::vector<CloudRow>& rows, engine::Group* parent = nullptr);
    const std::vector<std::shared_ptr<engine::Image>>& clouds() const { return clouds_; }

private:
    void start();
    WorldScene& s_;
    std::vector<CloudRow> rows_;
    std::vector<std::shared_ptr<engine::Image>> clouds_;
};

// One birdsong at a random moment of the visit.
void startBirdsong(WorldScene& s);

}  // namespace game::kit
