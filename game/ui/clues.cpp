// The clue viewer: the full picture of one clue item, named by the scene parameter `clue`.
#include <regex>

#include "game/game.hpp"
#include "game/scene_registry.hpp"
#include "game/ui/screen.hpp"
#include "game/ui/settings_look.hpp"

namespace game {
namespace {

namespace look = settings_look;

// The id names a picture file, so only clue ids of the game's own form are shown.
bool isClueId(const std::string& id) {
    static const std::regex form("clue(_[a-z0-9]+)+");
    return std::regex_match(id, form);
}

class ClueViewer : public ui::ScreenScene {
public:
    explicit ClueViewer(Game& g) : ScreenScene(g) {}

    void build(const engine::SceneEvent&) override {
        close_ = g_.engine.display.newImage(&view(), "images/hud/hud_btn_close.png");
        close_->name = "cluesBtnClose";
        close_->setScale(0.9);
        placeClose();
    }

    void onWillShow(const engine::SceneEvent& e) override {
        const std::string clue = text(e.params, "clue");
        if (isClueId(clue)) {
            auto picture = g_.engine.display.newImage(&view(), "images/clues/" + clue + ".jpg");
            picture->name = "cluePicture";
            picture->x = g_.screen.centerX;
            picture->y = g_.screen.centerY;
        }
        close_->toFront();
    }

    void onDidShow(const engine::SceneEvent&) override {
        listeners_.onEvent("resize", [this](const engine::RuntimeEvent&) {
            placeClose();
            return false;
        });
        listeners_.onTap(close_, [this] { look::returnToGame(g_); });
    }


private:
    void placeClose() {
        close_->x = g_.screen.screenRight - 70;
        close_->y = g_.screen.screenTop + 70;
    }

    std::shared_ptr<engine::Image> close_;
};

}  // namespace

EMBERWAKE_SCENE("ui.clues", ClueViewer);

}  // namespace game
