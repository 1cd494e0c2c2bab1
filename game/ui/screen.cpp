#include "game/ui/screen.hpp"

#include "engine/input/keys.hpp"
#include "game/game.hpp"

namespace game::ui {

ScreenScene::ScreenScene(Game& g) : g_(g), listeners_(g.engine) {}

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
        listeners_.clear();
        visit_.close();
        return;
    }
    if (e.phase == "did") onDidHide(e);
}

void ScreenScene::destroy(const engine::SceneEvent&) {
    listeners_.clear();
    visit_.close();
}

}  // namespace game::ui
