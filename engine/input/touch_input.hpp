#pragma once
// Turns presses, moves and releases at content coordinates into touch events: hit-testing from
// the topmost object down, the objects' listeners and then their groups', until one consumes.
#include <memory>
#include <vector>

#include "engine/display/object.hpp"

namespace engine {

class TouchInput {
public:
    // Roots are searched first to last (the system layer before the stage).
    explicit TouchInput(std::vector<Group*> roots) : roots_(std::move(roots)) {}

    void press(double x, double y, int id = 0);
    void move(double x, double y, int id = 0);
    void release(double x, double y, int id = 0);
    void cancel(int id = 0);

    // One object receives every later phase of the touch, wherever it goes.
    void setFocus(const ObjRef& object);
    void clearFocus() { focus_.reset(); }
    ObjRef focus() const { return focus_.lock(); }
    bool isDown() const { return down_; }

    // Objects that would take a touch at a point, topmost first (leaves, then their groups).
    std::vector<ObjRef> hitObjects(double x, double y) const;

    std::function<void(const std::function<void()>&)> invoke = [](const std::function<void()>& f) { f(); };

private:
    void deliver(Phase phase, double x, double y, int id);
    void collect(const Group& g, const Affine& parent, Point p, std::vector<ObjRef>& out) const;
    std::vector<Group*> roots_;
    std::weak_ptr<DisplayObject> focus_;
    bool down_ = false;
    double xStart_ = 0, yStart_ = 0;
};

}  // namespace engine
