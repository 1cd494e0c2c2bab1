#pragma once
// A dial turned by dragging around its pivot: the knobs and door dials of the temple. Each
// move turns it by the change of the finger's angle about the pivot; a release brings the
// rotation back into 0..360 once and hands it to the owner's release test.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct DialSpec {
    double pivotX = 0, pivotY = 0;  // in the grip's parent group; measured where it shows on screen
    std::function<void(double rotation)> onRelease;
    std::string sound = "wheelDialTurn";
    double soundFactor = 0.1;
};

class Dial {
public:
    // `grip` takes the touches; it and every one of `turns` take the rotation. `channel` is a
    // sound channel of the scene's own (0: silent).
    Dial(WorldScene& s, engine::ObjRef grip, std::vector<engine::ObjRef> turns, DialSpec spec, int channel);

    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    bool focused() const { return focused_; }
    // A disabled dial lets touches pass, as an object that takes none.
    void setEnabled(bool on) { enabled_ = on; }

    // One correction each way, in this order: below 0 gains a turn, then above 360 loses one.
    static double corrected(double degrees);
    // The angle of a point about the pivot, -180..180, clockwise on screen.
    static double angle(double px, double py, double x, double y);

private:
    bool touch(engine::TouchEvent& e);
    engine::Point pivot() const;
    WorldScene& s_;
    engine::ObjRef grip_;
    std::vector<std::weak_ptr<engine::DisplayObject>> turns_;
    DialSpec spec_;
    int channel_;
    double rotation_ = 0;
    double lastX_ = 0, lastY_ = 0;
    bool focused_ = false;
    bool enabled_ = true;
};

}  // namespace game::kit
