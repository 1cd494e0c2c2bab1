// The maker's other games in a row that scrolls sideways, each opening its store page, and the
// maker's own page on the store. The back arrow returns to the screen that led here.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/widget/widgets.hpp"
#include "game/game.hpp"
#include "game/scene_registry.hpp"
#include "game/ui/end_screens.hpp"
#include "game/ui/screen.hpp"
#include "game/ui/settings_look.hpp"

namespace game {
namespace {

namespace look = settings_look;
using engine::Phase;
const char* kMoreGamesCategory = "More Games Scene";

// This game's sequel is listed, this game itself is not.
const std::array<const char*, 9> kGames = {"mirrowen",  "emberwake_2", "brackenfold", "brackenfold_2", "sallowmere",
                                           "dunwerry",  "dunwerry_2",  "pindlecrag",  "orrisvale"};
// Both the distance between columns and the x of the first one, so the row begins one column in
// from its left edge.
constexpr double kColumn = 330;
constexpr double kTopRow = 315, kBottomRow = 515;
constexpr int kSamsung = 4;

// build() has to run before the other handlers, because they use back_, title_ and the spinner
// without checking that they were made.
class MoreGames : public ui::ScreenScene {
public:
    explicit MoreGames(Game& g) : ScreenScene(g), spinner_(g) {}

    void build(const engine::SceneEvent&) override {
        const Screen& s = g_.screen;
        // Desktop builds take the wide layout even when the device does not report a wide screen.
        const bool w = g_.device.isWide || g_.flags.publishOnDesktop;

        look::addScreenBackground(g_, view(), "images/scenes_core/scene_howtoplay.jpg", "moreGamesBackground");
        spinner_.build(view());
        title_ = look::addTitle(g_, view(), s.centerX, s.screenTop + (w ? 35 : 50), g_.core.getLangText("btnMoreGames"), 45);

        // Picture n fills column ceil(n / 2), top row first.
        const int columns = (static_cast<int>(kGames.size()) + 1) / 2;
        // Nine games need (9 + 1) / 2 = 5 columns, the last with only a top picture. The scroll
        // width is 330 * 5 + 330 = 1980, which leaves 330 after the last x of 1650, matching the
        // space before the first.
        row_ = engine::newScrollView(g_.engine, &view(),
                                     {.left = 0,
                                      .top = 0,
                                      .width = 1024,
                                      .height = 768,
                                      .scrollWidth = kColumn * columns + kColumn,
                                      .scrollHeight = 768,
                                      .verticalScrollDisabled = true,
                                      .name = "moreGamesRow"});
        for (size_t i = 0; i < kGames.size(); ++i) {
            // i / 2 must stay an integer division: pictures 0 and 1 both get x = 330, and picture
            // 8 gets 1650. Dividing as double would push odd pictures half a column to the right.
            const double x = kColumn * static_cast<double>(i / 2 + 1);
            auto picture = end_screens::addGamePicture(g_, row_->content(), kGames[i], x, i % 2 == 0 ? kTopRow : kBottomRow, 0.3);
            // Each listener captures its own copy of the key, since it runs after the loop has
            // ended.
            const std::string key = kGames[i];
            // A tap is a touch that ends on the picture; a drag of the row cancels it.
            listeners_.onTouch(picture, [this, key](engine::TouchEvent& e) {
                if (e.phase == Phase::Ended) openGame(key);
                return true;
            });
        }

        allGames_ = look::addPushButton(g_, view(),
                                        {.x = s.screenRight - 150,
                                         .y = s.screenTop + (w ? 35 : 50),
                                         .width = 270,
                                         .height = 40,
                                         .label = g_.core.getLangText("btnAllGamesOnStore"),
                                         .name = "btnAllGamesOnStore",
                                         .onRelease = [this] {
                                             g_.analytics.logEvent(kMoreGamesCategory, "Pressed All games on store button");
                                             g_.core.playSoundFX("menuButtonClick", 0, 1);
                                             g_.urls.openAllAppsOnStore();
                                         }});
        // The Samsung store has no page of the maker's apps: touches there land on the row.
        if (g_.flags.publishForAppStore == kSamsung) {
            allGames_->alpha = 0;
            allGames_->setEnabled(false);
        }

        back_ = look::addBackArrow(g_, view(), s.screenLeft + (w ? 85 : 70), s.screenTop + (w ? 40 : 70), w ? 0.6 : 0.8);
    }

    void onWillShow(const engine::SceneEvent&) override {
        // Always entered from another screen; without one, the resume scene.
        cameFrom_ = g_.engine.scenes.previousName();
        // Coming from this same screen counts as having no origin, or the back arrow would only
        // reopen it. A saved currentScene wins over the main menu, and cameFrom_ is never left
        // empty.
        if (cameFrom_.empty() || cameFrom_ == "ui.more_games") cameFrom_ = g_.setting("currentScene");
        if (cameFrom_.empty()) cameFrom_ = "ui.main_menu";
        spinner_.start();
        g_.core.playSoundFX("harp1", 0, 2);
    }

    void onDidShow(const engine::SceneEvent&) override {
        listeners_.onEvent("resize", [this](const engine::RuntimeEvent&) {
            // The screen edges are read when the event arrives, so positions follow the new size
            // rather than the one build() saw.
            const Screen& s = g_.screen;
            back_->x = s.screenLeft + 70;
            back_->y = s.screenTop + (g_.device.isWide ? 40 : 70);
            title_->y = s.screenTop + 35;
            return false;
        });
        listeners_.onTap(back_, [this] {
            g_.core.playSoundFX("menuButtonClick", 0, 1);
            g_.core.fadeToScene(cameFrom_);
        });
    }

    void onWillHide(const engine::SceneEvent&) override {
        // Balances the start() in onWillShow().
        spinner_.stop();
    }

private:
    // The key that chose the picture in build() also names the game in the analytics event and
    // selects its page. For emberwake_2 the event reads "Pressed emberwake_2 image".
    void openGame(const std::string& key) {
        g_.analytics.logEvent(kMoreGamesCategory, "Pressed " + key + " image");
        g_.core.playSoundFX("menuButtonClick", 0, 1);
        g_.urls.openGameURL(key);
    }

    end_screens::Spinner spinner_;
    std::shared_ptr<engine::Text> title_;
    std::shared_ptr<engine::ScrollView> row_;
    std::shared_ptr<engine::Button> allGames_;
    std::shared_ptr<engine::Image> back_;
    std::string cameFrom_;
};

}  // namespace

// The id must equal the one onWillShow() compares with the previous scene's name, otherwise
// re-entry from this screen would go unnoticed.
EMBERWAKE_SCENE("ui.more_games", MoreGames);

}  // namespace game
