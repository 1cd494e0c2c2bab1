#pragma once
// The base of the menu screens and overlays, as world scenes have theirs: one visit from create
// to hide "will", whose scope owns the visit's timers and chains and whose listeners all come off
// at its end, and the keys "back" and "escape", handled once here.
#include "engine/engine.hpp"
#include "game/ui/settings_look.hpp"

namespace game {

class Game;

namespace ui {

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

    Game& g_;
    settings_look::Listeners listeners_;

private:
    engine::Scope visit_;
};

}  // namespace ui
}  // namespace game
