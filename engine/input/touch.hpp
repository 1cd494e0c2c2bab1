#pragma once
#include <functional>

namespace engine {

class DisplayObject;

enum class Phase { Began, Moved, Ended, Cancelled };
const char* phaseName(Phase p);

struct TouchEvent {
    Phase phase = Phase::Began;
    double x = 0, y = 0;            // content coordinates
    double xStart = 0, yStart = 0;  // where the touch began
    int id = 0;
    DisplayObject* target = nullptr;  // the object whose listener runs
};

// true: consumed; the objects below never see it.
using TouchListener = std::function<bool(TouchEvent&)>;
using ListenerId = unsigned long;

}  // namespace engine
