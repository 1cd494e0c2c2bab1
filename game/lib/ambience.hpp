#pragma once
// The small endless animations and sounds of the outdoors, in any view of the game: the main
// menu's picture of the bow stops them itself; a world scene builds them through the kit, whose
// skeleton fades its channels out.
#include <array>
#include <memory>
#include <string>

#include "engine/engine.hpp"

namespace game {

class Game;

// Four frames at one place fading in turn; a cycle lasts five steps.
class WaterLoop {
public:
    WaterLoop(Game& g, engine::Group& parent, const std::string& pathStem, double x, double y, double step = 450);  // frames pathStem + "_1.jpg" .. "_4.jpg"
    void start();
    void stop();
    const std::array<std::shared_ptr<engine::Image>, 4>& frames() const { return frames_; }

private:
    void fadeIn(int i);
    Game& g_;
    std::array<std::shared_ptr<engine::Image>, 4> frames_;
    double step_;
};

// An effect looping on the first free channel from `fromChannel` on.
class AmbientLoop {
public:
    AmbientLoop(Game& g, std::string key, double factor, int fromChannel = 5);
    void start();
    void stop(double fadeOutMs = 400);  // the owner's hide "will"
    int channel() const { return channel_; }

private:
    Game& g_;
    std::string key_;
    double factor_;
    int channel_;
};

// The boat in a group of its own, swinging about three quarters of its size.
class RockingBoat {
public:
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
    DriftingClouds(Game& g, engine::Group& parent);
    void start();  // show "did": fade in over 100 ms, drift to x 1024 over 200000 ms
    void stop();   // hide "will": fade out over 100 ms
    const std::shared_ptr<engine::Image>& clouds() const { return clouds_; }

private:
    Game& g_;
    std::shared_ptr<engine::Image> sky_, clouds_;
};

}  // namespace game
