#pragma once
#include <string>

namespace game {

// The analytics hook: it takes the events and does nothing with them.
struct Analytics {
    void logEvent(const std::string& category, const std::string& action) {}
};

}  // namespace game
