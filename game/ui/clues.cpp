// The clue viewer: the full picture of one clue item, named by the scene parameter `clue`.
#include <regex>

#include "game/game.hpp"
#include "game/scene_registry.hpp"

namespace game {
namespace {

using engine::Phase;

// The id names a picture file, so only clue ids of the game's own form are shown.
bool isClueId(const std::string& id) {
    static const std::regex form("clue(_[a-z0-9]+)+");
    return std::regex_match(id, form);
}

class ClueViewer : public engine::Scene {
public:
    explicit ClueViewer(Game& g) : g_(g) {}

    void create(const engine::SceneEvent&) override {
        close_ = g_.engine.display.newImage(&view(), "images/hud/hud_btn_close.png");
        close_->name = "cluesBtnClose";
        close_->setScale(0.9);
        placeClose();
    }

    void show(const engine::SceneEvent& e) override {
        if (e.phase == "will") {
            const std::string clue = text(e.params, "clue");
            if (isClueId(clue)) {
                auto picture = g_.engine.display.newImage(&view(), "images/clues/" + clue + ".jpg");
                picture->name = "cluePicture";
                picture->x = g_.screen.centerX;
                picture->y = g_.screen.centerY;
            }
            close_->toFront();
            return;
        }
        if (e.phase != "did") return;
        resize_ = g_.engine.events.on("resize", [this](const engine::RuntimeEvent&) {
            placeClose();
            return false;
        });
        close_->addTouchListener([this](engine::TouchEvent& t) {
            if (t.phase == Phase::Began) {
                g_.core.playSoundFX("menuButtonClick", 0, 1);
                const std::string back = g_.setting("currentScene");
                g_.core.fadeToScene(back.empty() ? "ui.main_menu" : back);
            }
            return true;
        });
    }

    void hide(const engine::SceneEvent& e) override {
        if (e.phase != "will") return;
        g_.engine.events.off(resize_);
        resize_ = 0;
        close_->removeTouchListeners();
    }

private:
    void placeClose() {
        close_->x = g_.screen.screenRight - 70;
        close_->y = g_.screen.screenTop + 70;
    }

    Game& g_;
    std::shared_ptr<engine::Image> close_;
    engine::ListenerId resize_ = 0;
};

}  // namespace

EMBERWAKE_SCENE("ui.clues", ClueViewer);

}  // namespace game
