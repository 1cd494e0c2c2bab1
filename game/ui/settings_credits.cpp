// The credits: who made the game, with the maker's web site and social pages below.
#include <iterator>
#include <memory>
#include <string>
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

// Where the social links stand in the row.
constexpr double kSocialX[kSocialLinks] = {487, 577, 667, 757};

// build makes the widgets and keeps the ones needed later in title_, back_ and icons_. onDidShow
// then hangs the tap listeners on them, so build has to run first. The website button differs: it
// brings its own onRelease from the start.
class Credits : public ui::ScreenScene {
public:
    explicit Credits(Game& g) : ScreenScene(g) {}

    void build(const engine::SceneEvent&) override {
        auto& d = g_.engine.display;
        const Screen& s = g_.screen;
        const bool wide = g_.device.isWide;
        look::addBackground(g_, view());
        auto panel = d.newRoundedRect(&view(), s.centerX, s.centerY + (wide ? 30 : 50), 800, wide ? 380 : 450, 15);
        panel->name = "creditsPanel";
        panel->setFillColor(0, 0, 0, 0.6);
        panel->setStrokeColor(1, 1, 1);
        panel->strokeWidth = 1;
        title_ = look::addTitle(g_, view(), s.centerX, s.screenTop + (wide ? 35 : 70), g_.core.getLangText("btnCredits"));
        auto credits = d.newText(&view(), g_.core.getLangText("credits"), s.centerX, s.centerY - (wide ? 30 : 0),
                                 {"system", 20, 700, 0, engine::Align::Center});
        credits->name = "credits";

        // The button and the icons share this y, which keeps them on one line. It is a fixed stage
        // position and does not follow the screen's edges.
        const double rowY = wide ? 544 : 604;
        look::addPushButton(g_, view(), {.x = 277, .y = rowY, .width = 200, .height = 55, .label = EMBERWAKE_MAKER_WEB_LABEL,
                                         .tone = look::Tone::Blue, .strokeAlpha = 0.5, .name = "btnWebsite", .onRelease = [this] {
                                             click();
                                             g_.engine.native.openURL(EMBERWAKE_LINK_WEBSITE);
                                         }});
        // icons_[i] must stand for makerLinks()[i]. Were build to run again without this, the old
        // icons would stay in front and onDidShow would index makerLinks() beyond kSocialLinks.
        icons_.clear();
        for (size_t i = 0; i < kSocialLinks; ++i) {
            const MakerLink& link = makerLinks()[i];
            auto icon = d.newImage(&view(), link.picture);
            icon->name = link.name;
            icon->x = kSocialX[i];
            icon->y = rowY;
            icon->setScale(0.6);
            icons_.push_back(icon);
        }
        back_ = look::addCornerBackArrow(g_, view(), wide);
    }

    void onDidShow(const engine::SceneEvent&) override {
        listeners_.onTap(back_, [this] { leave("ui.settings_more_settings"); });
        for (size_t i = 0; i < icons_.size(); ++i) {
            const MakerLink& link = makerLinks()[i];
            // The capture refers to the entry in the makerLinks() table, not to the loop's local
            // name, so that table has to outlive the listener.
            listeners_.onTap(icons_[i], [this, &link] { openMakerLink(g_, link, "Credits Scene"); });
        }
        // The arrow and the title move with the top edge; the panel, the text and the link row
        // stay where build put them.
        listeners_.onEvent("resize", [this](const engine::RuntimeEvent&) {
            look::keepToTopEdge(g_, *back_, title_.get());
            return false;
        });
    }

    // The keys go one level further up than the arrow.
    bool onBackKey() override {
        leave("ui.settings");
        return true;
    }

private:
    void click() { g_.core.playSoundFX("menuButtonClick", 0, 1); }
    // Shared by the arrow and the back key, which differ just in the target they pass.
    void leave(const std::string& target) {
        click();
        g_.core.fadeToScene(target);
    }

    std::shared_ptr<engine::Text> title_;
    std::shared_ptr<engine::Image> back_;
    std::vector<std::shared_ptr<engine::Image>> icons_;
};

}  // namespace

EMBERWAKE_SCENE("ui.settings_credits", Credits);

}  // namespace game
