#pragma once
// The small endless animations and sounds of outdoor scenes.
#include <array>
#include <memory>
#include <string>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

// Four frames at one place fading in turn; a cycle lasts five steps.
class WaterLoop {
public:
    WaterLoop(WorldScene& s, const std::string& pathStem, double x, double y, double step = 450,
              engine::Group* parent = nullptr);  // frames pathStem + "_1.jpg" .. "_4.jpg"
    void start();
    void stop();
    const std::array<std::shared_ptr<engine::Image>, 4>& frames() const { return frames_; }

private:
    void fadeIn(int i);
    WorldScene& s_;
    std::array<std::shared_ptr<engine::Image>, 4> frames_;
    double step_;
};

// An effect looping on a channel the scene takes when its view is built.
class AmbientLoop {
public:
    AmbientLoop(WorldScene& s, std::string key, double factor, int fromChannel = 5);
    void start();  // hide "will" fades the channel out
    int channel() const { return channel_; }

private:
    WorldScene& s_;
    std::string key_;
    double factor_;
    int channel_;
};

// The boat in a group of its own, swinging about three quarters of its size.
class RockingBoat {
public:
    RockingBoat(WorldScene& s, const std::string& path, double x, double y, engine::Group* parent = nullptr);
    void start();
    const engine::GroupRef& group() const { return group_; }

private:
    void swing();
    WorldScene& s_;
    engine::GroupRef group_;
};

// Blue-sky clouds: a sky below the scene's open background and clouds drifting over it.
class DriftingClouds {
public:
    // Build before the background so the sky lies beneath it.
    DriftingClouds(WorldScene& s, engine::Group* parent = nullptr);
    void start();  // show "did": fade in over 100 ms, drift to x 1024 over 200000 ms
    void stop();   // hide "will": fade out over 100 ms
    const std::shared_ptr<engine::Image>& clouds() const { return clouds_; }

private:
    WorldScene& s_;
    std::shared_ptr<engine::Image> sky_, clouds_;
};

// One birdsong at a random moment of the visit.
void startBirdsong(WorldScene& s);

}  // namespace game::kit
