#pragma once
// On/off switch: a small track with a knob. A tap (a touch that began on it and ends over it)
// turns it over.
#include <functional>
#include <memory>
#include <string>

#include "engine/display/object.hpp"
#include "engine/display/shapes.hpp"

namespace engine {

class Engine;

struct SwitchOptions {
    double x = 0, y = 0;  // centre
    bool initialSwitchState = false;
    std::string name{};
    // Touch-down on the switch, with the state it has before the tap.
    std::function<void(bool isOn)> onPress{};
    // After a tap turned the switch over, with its new state.
    std::function<void(bool isOn)> onRelease{};
};

class Switch : public Group {
public:
    static constexpr double kWidth = 52, kHeight = 32;
    static constexpr double kAnimationMs = 150;

    Switch(Engine& engine, SwitchOptions options);

    bool isOn() const { return on_; }
    // Sets the state without calling back; `animated` slides the knob over kAnimationMs.
    void setState(bool on, bool animated = false);

    const std::shared_ptr<Circle>& knob() const { return knob_; }

    std::function<void(bool)> onPress, onRelease;

private:
    bool touched(TouchEvent& e);
    bool isOver(double x, double y) const;
    double knobX(bool on) const;

    Engine& engine_;
    bool on_ = false;
    bool tracking_ = false;
    std::shared_ptr<RoundedRect> offTrack_, onTrack_;
    std::shared_ptr<Circle> knob_;
};

std::shared_ptr<Switch> newSwitch(Engine& engine, Group* parent, SwitchOptions options);

}  // namespace engine
