// The thank-you screen at the end of the game: the rating page, the more-games screen, the way
// back to the main menu (which leaves the bow as the place to continue), and the maker's pages.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/widget/widgets.hpp"
#include "game/game.hpp"
#include "game/scene_registry.hpp"
#include "game/ui/maker_links.hpp"
#include "game/ui/screen.hpp"
#include "game/ui/settings_look.hpp"

namespace game {
namespace {

namespace look = settings_look;
// Shared by the buttons' events and by openMakerLink(), so that this screen's actions are logged
// under one category.
const char* kCategory = "Thank You Scene";

// The social links' places either side of the centre.
constexpr double kSocialDx[kSocialLinks] = {-135, -45, 45, 135};

// The push buttons get their actions in build(), but the social icons get theirs in onDidShow().
// icons_ carries each picture with its link from the one to the other and is emptied when the
// screen goes.
class ThankYou : public ui::ScreenScene {
public:
    explicit ThankYou(Game& g) : ScreenScene(g) {}

    void build(const engine::SceneEvent&) override {
        // A rebuild would otherwise append a second set behind the icons of the former view.
        icons_.clear();
        auto& d = g_.engine.display;
        const Screen& s = g_.screen;
        const bool w = g_.device.isWide;

        look::addScreenBackground(g_, view(), "images/scenes_core/scene_thank_you.jpg", "thankYouBackground");

        // On a wide screen the panel runs from 155 above the centre to 195 below it (20 - 175 and
        // 20 + 175); on others from 150 above to 230 below.
        auto panel = d.newRoundedRect(&view(), s.centerX, s.centerY + (w ? 20 : 40), 920, w ? 350 : 380, 15);
        panel->name = "thankYouPanel";
        panel->setFillColor(0, 0, 0, 0.7);
        panel->setStrokeColor(1, 1, 1);
        panel->strokeWidth = 2;

        auto title = d.newImage(&view(), "images/objects_core/obj_thank_you_title.png");
        title->name = "thankYouTitle";
        title->x = s.centerX;
        title->y = w ? 211 : 191;
        if (w) title->setScale(0.8);

        // Arabic is read from right to left, so its lines are set flush right.
        const auto align = g_.core.readingLanguage() == "arabic" ? engine::Align::Right : engine::Align::Left;
        auto text = d.newText(&view(), g_.core.getLangText("thankYouText"), s.centerX, s.centerY - 45, {"Georgia", 24, 820, 0, align});
        text->name = "thankYouText";

        auto rate = look::addPushButton(g_, view(),
                                        {.x = s.centerX,
                                         .y = s.centerY + (w ? 50 : 60),
                                         .width = 320,
                                         .height = 60,
                                         .label = g_.core.getLangText("btnRateApp"),
                                         .tone = look::Tone::Blue,
                                         .name = "btnRateApp",
                                         .onRelease = [this] {
                                             act("Pressed Rate App button");
                                             g_.urls.openRateAppURL();
                                         }});
        rate->labelText()->setFontSize(28);

        // One row for three buttons of width 240: their centres at 225, 512 and 799 lie 287 apart,
        // which leaves gaps of 47.
        const double rowY = w ? 505 : 530;
        lightButton(225, rowY, g_.core.getLangText("btnMoreGames"), "btnMoreGames", [this] {
            act("Pressed Other Games button");
            g_.core.fadeToScene("ui.more_games");
        });
        lightButton(512, rowY, g_.core.getLangText("btnMainMenu"), "btnMainMenu", [this] { toMainMenu(); });
        lightButton(799, rowY, EMBERWAKE_MAKER_WEB_LABEL, "btnWebsite", [this] {
            act("Pressed Website button");
            g_.engine.native.openURL(EMBERWAKE_LINK_WEBSITE);
        });

        for (size_t i = 0; i < kSocialLinks; ++i) {
            // The address of this entry is kept in icons_ and in the tap handlers, so the list
            // must outlive the visit and must hold at least kSocialLinks entries.
            const MakerLink& link = makerLinks()[i];
            auto icon = d.newImage(&view(), link.picture);
            icon->name = link.name;
            icon->x = s.centerX + kSocialDx[i];
            icon->y = w ? 580 : 615;
            icon->setScale(0.6);
            icons_.push_back({icon, &link});
        }
    }

    void onDidShow(const engine::SceneEvent&) override {
        // Recorded on each showing; toMainMenu() replaces it when the player leaves that way.
        g_.core.saveCurrentScene("ui.thank_you", "story");
        for (auto& [icon, link] : icons_) {
            // The handler captures this plain pointer by value, so it does not depend on icons_,
            // which is cleared on hiding.
            const MakerLink* l = link;
            listeners_.onTap(icon, [this, l] { openMakerLink(g_, *l, kCategory); });
        }
    }

    void onWillHide(const engine::SceneEvent&) override { icons_.clear(); }

private:
    // Logs and clicks for the buttons that need nothing else in between; toMainMenu() does both
    // itself, around its saving and its change of music.
    void act(const std::string& action) {
        g_.analytics.logEvent(kCategory, action);
        g_.core.playSoundFX("menuButtonClick", 0, 1);
    }

    // The game is over: Continue in the main menu starts again at the bow, with its music.
    void toMainMenu() {
        g_.analytics.logEvent(kCategory, "Pressed Main Menu button");
        // Must overwrite the place saved by onDidShow(), or Continue would lead back to this
        // screen.
        g_.core.saveCurrentScene("scenes.bow", "main");
        g_.core.fadeOutAudioPuzzle();
        g_.core.playAudioMenuDelay();
        g_.core.playSoundFX("menuButtonClick", 0, 1);
        g_.core.fadeToScene("ui.main_menu");
    }

    // The button is handed to the view and no reference is kept, so whatever it has to do must be
    // given in fn.
    void lightButton(double x, double y, const std::string& label, const std::string& name, std::function<void()> fn) {
        engine::newButton(g_.engine, &view(),
                          {.x = x,
                           .y = y,
                           .width = 240,
                           .height = 40,
                           .label = label,
                           .fontSize = 18,
                           .shape = engine::ButtonShape::RoundedRect,
                           .cornerRadius = 3,
                           .fillColor = {1, 1, 1, 0.2},
                           .fillOverColor = {72 / 255.0, 155 / 255.0, 224 / 255.0, 0.5},
                           .name = name,
                           .onRelease = std::move(fn)});
    }

    // The images are shared with the view; the links are only pointed to, not owned.
    std::vector<std::pair<std::shared_ptr<engine::Image>, const MakerLink*>> icons_;
};

}  // namespace

EMBERWAKE_SCENE("ui.thank_you", ThankYou);

}  // namespace game
