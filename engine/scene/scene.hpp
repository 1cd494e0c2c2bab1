#pragma once
// Scene modules live for the whole process (until removeHidden resets them); their view is
// built by create and, with recycling, discarded whenever another scene is entered.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/object.hpp"

namespace engine {

class SceneManager;

struct SceneEvent {
    std::string phase;  // show/hide: "will" or "did"; create/destroy: ""
    nlohmann::json params = nlohmann::json::object();
    std::string parent;  // overlays: the scene they lie over
};

class Scene {
public:
    virtual ~Scene() = default;
    virtual void create(const SceneEvent&) {}
    virtual void show(const SceneEvent&) {}
    virtual void hide(const SceneEvent&) {}
    virtual void destroy(const SceneEvent&) {}

    // The view exists from create until the view is discarded.
    Group& view() { return *view_; }
    const GroupRef& viewRef() const { return view_; }
    bool hasView() const { return view_ != nullptr; }
    const std::string& sceneId() const { return id_; }

private:
    friend class SceneManager;
    GroupRef view_;
    std::string id_;
};

}  // namespace engine
