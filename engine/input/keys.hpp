#pragma once
// The keys that mean "go back": the system's back key and, on desktop, escape.
#include "engine/input/events.hpp"

namespace engine {

// "back" or "escape" going down.
inline bool isBackKeyDown(const RuntimeEvent& k) {
    return k.phase == "down" && (k.keyName == "back" || k.keyName == "escape");
}

}  // namespace engine
