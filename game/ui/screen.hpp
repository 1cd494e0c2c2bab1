#pragma once
// The base of the menu screens and overlays, as world scenes have theirs: one visit from create
// to hide "will", whose scope owns the visit's timers, chains and listeners, and the keys "back"
// and "escape", handled once here.
#include <functional>
#include <string>

#include "engine/engine.hpp"
#include "game/ui/settings_look.hpp"

namespace game {

class Game;

namespace ui {

// What a screen listens to while a visit lasts: each listener is owned by the visit and ends with it.
class VisitListeners {
public:
    VisitListeners(engine::Engine& engine, const engine::Scope& visit) : engine_(engine), visit_(visit) {}

    void onTouch(const engine::ObjRef& object, engine::TouchListener fn) { object->addTouchListener(std::move(fn), visit_); }
    // Acts when a touch begins on the object; every phase is consumed.
    void onTap(const engine::ObjRef& object, std::function<void()> fn);
    void onEvent(const std::string& name, engine::RuntimeListener fn) { engine_.events.on(name, std::move(fn), visit_); }

private:
    engine::Engine& engine_;
    const engine::Scope& visit_;
};

class ScreenScene : public engine::Scene {
public:
    explicit ScreenScene(Game& g);

    void create(const engine::SceneEvent& e) final;
    void show(const engine::SceneEvent& e) final;
    void hide(const engine::SceneEvent& e) final;
    void destroy(const engine::SceneEvent& e) final;

protected:
    virtual void build(const engine::SceneEvent& e) = 0;  // create: the view
    virtual void onWillShow(const engine::SceneEvent&) {}
    virtual void onDidShow(const engine::SceneEvent&) {}  // the back keys come on after it
    virtual void onWillHide(const engine::SceneEvent&) {} // before the listeners go
    virtual void onDidHide(const engine::SceneEvent&) {}
    // "back" or "escape" going down while the screen shows. True consumes the key; the default
    // has no back action and lets it pass on.
    virtual bool onBackKey() { return false; }

    engine::Owner visitOwner() const { return visit_; }
    // The view, as the owner of what the screen builds and listens to until the view is discarded.
    engine::Owner viewOwner() const { return viewRef(); }

    Game& g_;

private:
    engine::Scope visit_;

protected:
    VisitListeners listeners_;
};

}  // namespace ui
}  // namespace game
