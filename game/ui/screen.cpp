/*
 * Runs a menu screen's life as visits: the scope opens at create, or at a later "will" show, and
 * closes at hide "will" or destroy. Derived screens fill in the hooks between, and what they add
 * through VisitListeners ends with the scope.
 */
#include "game/ui/screen.hpp"

#include "engine/input/keys.hpp"
#include "game/game.hpp"

namespace game::ui {

void VisitListeners::onTap(const engine::ObjRef& object, std::function<void()> fn) {
    onTouch(object, [fn = std::move(fn)](engine::TouchEvent& e) {
        if (e.phase == engine::Phase::Began) fn();
        return true;
    });
}

ScreenScene::ScreenScene(Game& g) : g_(g), listeners_(g.engine, visit_) {}

void ScreenScene::create(const engine::SceneEvent& e) {
    visit_.open();
    build(e);
}

void ScreenScene::show(const engine::SceneEvent& e) {
    if (e.phase == "will") {
        // Shown again without a new view: a new visit.
        if (!visit_.isOpen()) visit_.open();
        onWillShow(e);
        return;
    }
    if (e.phase != "did") return;
    onDidShow(e);
    listeners_.onEvent("key", [this](const engine::RuntimeEvent& k) {
        return engine::isBackKeyDown(k) && onBackKey();
    });
}

void ScreenScene::hide(const engine::SceneEvent& e) {
    if (e.phase == "will") {
        onWillHide(e);
        visit_.close();
        return;
    }
    if (e.phase == "did") onDidHide(e);
}

// Ends a visit that had no hide. After a hide the scope is closed already, so close must bear a
// second call.
void ScreenScene::destroy(const engine::SceneEvent&) {
    visit_.close();
}

}  // namespace game::ui
