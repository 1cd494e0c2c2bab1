#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/display.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/clock.hpp"

namespace engine {

enum class SceneEffect { None, Fade, SlideLeft, SlideRight, SlideUp, SlideDown };

struct SceneOptions {
    SceneEffect effect = SceneEffect::None;
    double time = 500;
    nlohmann::json params = nlohmann::json::object();
    bool isModal = false;  // overlays
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    SceneManager(Display& display, const Clock& clock);
    ~SceneManager();

    void registerScene(const std::string& id, Factory factory);
    bool isRegistered(const std::string& id) const { return factories_.count(id) > 0; }
    std::vector<std::string> registeredIds() const;

    // Enters a scene: hide "will" of the old one, show "will" of the new one, the effect, then
    // hide "did" and show "did". Entering the scene already showing rebuilds it. A change asked
    // for while an effect runs first completes that effect.
    void gotoScene(const std::string& id, SceneOptions options = {});
    void showOverlay(const std::string& id, SceneOptions options = {});
    void hideOverlay(SceneEffect effect = SceneEffect::None, double time = 500);
    // A change to `id` comes later (once a curtain has closed): the picture files its view showed
    // when last left are asked for now, so that they decode and upload meanwhile, and held till
    // a change is made or this one is called off. A scene not yet seen has none.
    void prefetchScene(const std::string& id);
    void dropPrefetched(const std::string& id);
    size_t picturesPrefetched() const;

    const std::string& currentName() const { return current_; }
    const std::string& previousName() const { return previous_; }
    const std::string& overlayName() const { return overlay_; }
    // The module, when it has been loaded (nullptr otherwise).
    Scene* getScene(const std::string& id) const;
    // Discards every scene that is not showing: its view and its module (the module is made
    // afresh the next time it is entered).
    void removeHidden();
    void removeScene(const std::string& id);

    bool recycleOnSceneChange = false;
    void setVariable(const std::string& name, nlohmann::json value) { variables_[name] = std::move(value); }
    nlohmann::json getVariable(const std::string& name) const;

    bool isTransitioning() const { return transition_.active; }

    // Pictures decoded on workers may not all be ready when a new view is made. A slide starts
    // its move once the new view's shown pictures are ready, and a curtain lifted through
    // whenViewReady stays closed till then, but neither waits more than this (frames keep
    // coming meanwhile; what is still missing then is waited for as it is drawn).
    static constexpr double kMostPictureWaitMs = 50;
    // Runs `then` now if the current view's shown pictures are ready, else at the first frame
    // they are or kMostPictureWaitMs from now; returns an id for cancelWait (0 when it ran now).
    int whenViewReady(std::function<void()> then);
    void cancelWait(int id);
    // Whether every picture the current scene's view (and its overlay's) shows is ready to draw;
    // those that are not go before others.
    bool viewReady() const;
    // Whether a change is holding the screen for the new view's pictures now.
    bool holdsForPictures() const { return !waits_.empty() || (transition_.active && transition_.waitsForPictures); }
    Group& layer() { return *layer_; }
    void update();

    std::function<void(const std::function<void()>&)> invoke = [](const std::function<void()>& f) { f(); };

private:
    struct Transition {
        bool active = false;
        bool overlay = false;  // an overlay fading in or out
        bool hiding = false;
        SceneEffect effect = SceneEffect::None;
        double start = 0, time = 0;
        GroupRef from, to;
        std::function<void()> finish;
        bool waitsForPictures = false;  // a slide not yet moving
    };
    struct Wait {
        int id = 0;
        double since = 0;
        std::function<void()> then;
    };
    static bool picturesReady(const DisplayObject* view);
    void endWaits();
    Scene& module(const std::string& id);
    void ensureView(Scene& s, const SceneEvent& e);
    void discardView(Scene& s);
    void applyTransition(double progress);
    void completeTransition();
    void removeOverlayNow();

    Display& display_;
    const Clock& clock_;
    GroupRef layer_;
    ObjRef blocker_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::unique_ptr<Scene>> modules_;
    std::map<std::string, nlohmann::json> variables_;
    std::string current_, previous_, overlay_;
    std::map<std::string, std::vector<std::string>> filesShown_;  // per scene, as its last view was left
    std::map<std::string, std::vector<PictureRef>> prefetched_;
    Transition transition_;
    std::vector<Wait> waits_;
    int lastWait_ = 0;
};

}  // namespace engine
