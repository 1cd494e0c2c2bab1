// The clue viewer: the full picture of one clue item, named by the scene parameter `clue`.
#include <regex>

#include "game/game.hpp"
#include "game/scene_registry.hpp"
#include "game/ui/settings_look.hpp"

namespace game {
namespace {

namespace look = settings_look;

// The id names a picture file, so only clue ids of the game's own form are shown.
bool isClueId(const std::string& id) {
    static const std::regex form("clue(_[a-z0-9]+)+");
    return std::regex_match(id, form);
}

class ClueViewer : public engine::Scene {
public:
    explicit ClueViewer(Game& g) : g_(g), listeners_(g.engine) {}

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
        listeners_.onEvent("resize", [this](const engine::RuntimeEvent&) {
            placeClose();
            return false;
        });
        listeners_.onTap(close_, [this] { look::returnToGame(g_); });
    }

    void hide(const engine::SceneEvent& e) override {
        if (e.phase == "will") listeners_.clear();
    }

private:
    void placeClose() {
        close_->x = g_.screen.screenRight - 70;
        close_->y = g_.screen.screenTop + 70;
    }

    Game& g_;
    std::shared_ptr<engine::Image> close_;
    look::Listeners listeners_;
};

}  // namespace

EMBERWAKE_SCENE("ui.clues", ClueViewer);

}  // namespace game
