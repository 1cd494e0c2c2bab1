// After the closing letter: two of the maker's games with their store pages, and the way on to
// the thank-you screen. The story music plays on.
#include <memory>
#include <string>

#include "game/game.hpp"
#include "game/scene_registry.hpp"
#include "game/ui/end_screens.hpp"
#include "game/ui/screen.hpp"
#include "game/ui/settings_look.hpp"

namespace game {
namespace {

namespace look = settings_look;
const char* kRelatedGamesCategory = "Related Games Scene";

// build lays out the view, while onDidShow attaches the tap and resize listeners again on each
// visit, since they end with it. onBackKey is not overridden, so the back keys have no action here
// and pass on.
class RelatedGames : public ui::ScreenScene {
public:
    explicit RelatedGames(Game& g) : ScreenScene(g), spinner_(g) {}

    void build(const engine::SceneEvent&) override {
        auto& d = g_.engine.display;
        const Screen& s = g_.screen;
        const bool w = wide();

        look::addScreenBackground(g_, view(), "images/scenes_core/scene_howtoplay.jpg", "relatedGamesBackground");
        spinner_.build(view());

        title_ = look::addTitle(g_, view(), s.centerX, s.screenTop + (w ? 35 : 50), g_.core.getLangText("relatedGamesTitle"), 45);
        caption(272, "relatedGamesPart1");
        caption(752, "relatedGamesPart3");
        // The pictures share their x with the captions: 272 and 752 lie 240 to either side of 512,
        // the button's x.
        left_ = end_screens::addGamePicture(g_, view(), "mirrowen", 272, w ? 375 : 384, 0.41);
        right_ = end_screens::addGamePicture(g_, view(), "emberwake_2", 752, w ? 375 : 384, 0.41);

        prompt_ = d.newText(&view(), g_.core.getLangText("relatedGamesTapImage"), s.centerX, w ? 522 : 540,
                            {"Georgia", 22, 760, 0, engine::Align::Center});
        prompt_->name = "relatedGamesTapImage";

        // The narrow layout hangs the button 50 above the bottom edge, so a screenBottom of 800
        // puts it at 750.
        noThanks_ = look::addPushButton(g_, view(),
                                        {.x = 512,
                                         .y = w ? 565 : s.screenBottom - 50,
                                         .width = 220,
                                         .height = 40,
                                         .label = g_.core.getLangText("btnNoThanks"),
                                         .name = "btnNoThanks",
                                         .onRelease = [this] {
                                             g_.analytics.logEvent(kRelatedGamesCategory, "Pressed not now");
                                             g_.core.playSoundFX("menuButtonClick", 0, 1);
                                             g_.core.fadeToScene("ui.thank_you");
                                         }});
    }

    void onWillShow(const engine::SceneEvent&) override {
        spinner_.start();
        g_.core.playSoundFX("harp1", 0, 2);
    }

    // The picture taps are attached in the "did" phase, so a touch while the screen is still
    // coming in opens no game.
    void onDidShow(const engine::SceneEvent&) override {
        g_.core.saveCurrentScene("ui.related_games", "story");
        listeners_.onEvent("resize", [this](const engine::RuntimeEvent&) {
            placeOnResize();
            return false;
        });
        listeners_.onTap(left_, [this] { openGame("mirrowen", "Pressed Mirrowen image"); });
        listeners_.onTap(right_, [this] { openGame("emberwake_2", "Pressed Emberwake 2 image"); });
    }

    // Pairs with the start in onWillShow, so the spinner does not run on once the screen is left.
    void onWillHide(const engine::SceneEvent&) override { spinner_.stop(); }

private:
    bool wide() const { return g_.device.isWide || g_.flags.publishOnDesktop; }

    // The key is both the language lookup and the object's name. y is the same in both layouts, so
    // placeOnResize can leave the captions alone.
    void caption(double x, const std::string& key) {
        auto t = g_.engine.display.newText(&view(), g_.core.getLangText(key), x, 230, {"Georgia", 24, 760, 0, engine::Align::Center});
        t->name = key;
    }

    // Changes no scene: the visit and its listeners go on, so the other picture and the button can
    // still be used afterwards.
    void openGame(const std::string& key, const std::string& action) {
        g_.analytics.logEvent(kRelatedGamesCategory, action);
        g_.core.playSoundFX("menuButtonClick", 0, 1);
        g_.urls.openGameURL(key);
    }

    // Repeats the y values of build, so a change to one belongs in both. In the narrow layout only
    // the title and the button are measured from the screen's edges, so only they move: a
    // screenTop of -40 puts the title at 10.
    void placeOnResize() {
        const Screen& s = g_.screen;
        if (wide()) {
            title_->y = s.screenTop + 35;
            left_->y = right_->y = 375;
            prompt_->y = 522;
            noThanks_->y = 565;
        } else {
            title_->y = s.screenTop + 50;
            noThanks_->y = s.screenBottom - 50;
        }
    }

    end_screens::Spinner spinner_;
    std::shared_ptr<engine::Text> title_, prompt_;
    engine::GroupRef left_, right_;
    std::shared_ptr<engine::Button> noThanks_;
};

}  // namespace

// onDidShow saves this same name as the current scene, so the two must change together.
EMBERWAKE_SCENE("ui.related_games", RelatedGames);

}  // namespace game
