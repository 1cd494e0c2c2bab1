#pragma once
// The small endless animations and sounds of outdoor scenes. Each piece is built either in a
// world scene (its content group, its channel faded out by the skeleton) or in any view of the
// game, such as the main menu's picture of the bow, which then stops it itself.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

// Four frames at one place fading in turn; a cycle lasts five steps.
class WaterLoop {
public:
    WaterLoop(WorldScene& s, const std::string& pathStem, double x, double y, double step = 450,
              engine::Group* parent = nullptr);  // frames pathStem + "_1.jpg" .. "_4.jpg"
    WaterLoop(Game& g, engine::Group& parent, const std::string& pathStem, double x, double y, double step = 450);
    void start();
    void stop();
    const std::array<std::shared_ptr<engine::Image>, 4>& frames() const { return frames_; }

private:
    void fadeIn(int i);
    Game& g_;
    std::array<std::shared_ptr<engine::Image>, 4> frames_;
    double step_;
};

// An effect looping on a channel taken when the view is built.
class AmbientLoop {
public:
    AmbientLoop(WorldScene& s, std::string key, double factor, int fromChannel = 5);
    AmbientLoop(Game& g, std::string key, double factor, int fromChannel = 5);
    void start();  // in a world scene, hide "will" fades the channel out
    void stop(double fadeOutMs = 400);  // outside a world scene: the owner's hide "will"
    int channel() const { return channel_; }

private:
    Game& g_;
    WorldScene* s_ = nullptr;
    std::string key_;
    double factor_;
    int channel_;
};

// The boat in a group of its own, swinging about three quarters of its size.
class RockingBoat {
public:
    RockingBoat(WorldScene& s, const std::string& path, double x, double y, engine::Group* parent = nullptr);
    RockingBoat(Game& g, engine::Group& parent, const std::string& path, double x, double y);
    void start();
    const engine::GroupRef& group() const { return group_; }

private:
    void swing();
    Game& g_;
    engine::GroupRef group_;
};

// Blue-sky clouds: a sky below the scene's open background and clouds drifting over it.
class DriftingClouds {
public:
    // Build before the background so the sky lies beneath it.
    DriftingClouds(WorldScene& s, engine::Group* parent = nullptr);
    DriftingClouds(Game& g, engine::Group& parent);
    void start();  // show "did": fade in over 100 ms, drift to x 1024 over 200000 ms
    void stop();   // hide "will": fade out over 100 ms
    const std::shared_ptr<engine::Image>& clouds() const { return clouds_; }

private:
    Game& g_;
    std::shared_ptr<engine::Image> sky_, clouds_;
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
    Game& g_;
    std::vector<CloudRow> rows_;
    std::vector<std::shared_ptr<engine::Image>> clouds_;
};

// One birdsong at a random moment of the visit.
void startBirdsong(WorldScene& s);

}  // namespace game::kit
