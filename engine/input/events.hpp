#pragma once
// Application-wide events by name: keys, resize, suspend/resume/exit, the mouse wheel,
// unhandled errors and the game's own custom events.
#include <functional>
#include <string>
#include <vector>

#include "engine/input/touch.hpp"
#include "engine/time/owner.hpp"

namespace engine {

struct RuntimeEvent {
    std::string name;     // "key", "resize", "system", "mouse", "unhandledError" or a custom name
    std::string phase;    // key: "down" / "up"
    std::string keyName;  // "back", "escape", "enter", "a", ...
    std::string type;     // system: "applicationSuspend", "applicationResume", "applicationExit"
    double x = 0, y = 0;  // mouse: pointer in content units
    double scrollX = 0, scrollY = 0;  // mouse wheel: scrollY > 0 scrolls down
    std::string errorMessage, stackTrace;
};

// true: handled (the rest of the listeners do not see it).
using RuntimeListener = std::function<bool(const RuntimeEvent&)>;

class Events {
public:
    // With an owner, the listener goes silently once its owner has ended.
    ListenerId on(const std::string& name, RuntimeListener fn, Owner owner = {});
    void off(ListenerId id);
    // Listeners run in the order they were added, until one handles the event.
    bool dispatch(const RuntimeEvent& e);
    size_t count(const std::string& name) const;  // live listeners
    size_t count() const;                          // live listeners of every name

    std::function<void(const std::function<void()>&)> invoke = [](const std::function<void()>& f) { f(); };

private:
    struct Entry {
        ListenerId id;
        std::string name;
        RuntimeListener fn;
        Owner owner;
    };
    std::vector<Entry> listeners_;
    ListenerId next_ = 1;
};

}  // namespace engine
