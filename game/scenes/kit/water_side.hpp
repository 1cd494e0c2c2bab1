#pragma once
// The moving water of a scene by a beach, a pond, a stream or a lagoon: its four frames fading in
// turn and the water's sound looping on a channel of the scene's own. Every such scene of the
// game is a row of the table below, found by its place.
#include <memory>
#include <string>

#include "game/scenes/kit/ambience.hpp"

namespace game::kit {

struct WaterSideSpec {
    std::string place;     // the scene's place; its frames are "images/objects/obj_" + place + "_water_N.jpg"
    double x = 0, y = 0;
    double step = 450;
    std::string sound;
    double factor = 0.1;
    bool soundOnDid = false;  // the ponds: the sound waits for the end of the transition
};

// The row of a place, or nullptr.
const WaterSideSpec* waterSide(const std::string& place);

class WaterSide {
public:
    // Build directly above the background: the frames lie below every other object.
    WaterSide(WorldScene& s, const std::string& place, engine::Group* parent = nullptr);
    void willShow();  // the water starts, and its sound unless it waits for "did"
    void didShow();   // the sound of the ponds; call first in show "did"
    void willHide();  // the water stops; the sound fades with the scene's own channels
    WaterLoop& water() { return *water_; }
    int channel() const { return sound_->channel(); }

private:
    WaterSideSpec spec_;
    std::unique_ptr<WaterLoop> water_;
    std::unique_ptr<AmbientLoop> sound_;
};

}  // namespace game::kit
