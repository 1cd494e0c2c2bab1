// The splash: the logo turns and pulses, then the game goes to the main menu, waiting for the
// new game's icon when its download is still running.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/game.hpp"
#include "game/scene_registry.hpp"
#include "game/ui/settings_look.hpp"

namespace game {
namespace {

namespace ease = engine::easing;

class Launch : public engine::Scene {
public:
    explicit Launch(Game& g) : g_(g) {
        // The notice is fetched once, when the module is first loaded.
        g_.newGameNotification.getServerVariableAndImage();
    }

    void create(const engine::SceneEvent&) override {
        auto& d = g_.engine.display;
        baseScale_ = g_.flags.publishOnDesktop ? 0.5 : 1;
        logo_ = d.newImage(&view(), "images/objects_core/launch_logo.png");
        logo_->name = "launchLogo";
        auto lettering = d.newImage(&view(), "images/objects_core/launch_text.png");
        lettering->name = "launchText";
        logo_->x = lettering->x = g_.screen.centerX;
        if (g_.flags.publishOnDesktop) {
            logo_->setScale(0.5);
            lettering->setScale(0.5);
            logo_->y = g_.screen.centerY - 20;
            lettering->y = g_.screen.centerY + 90;
        } else {
            logo_->y = 328;
            lettering->y = 536;
        }
    }

    void show(const engine::SceneEvent& e) override {
        if (e.phase != "did") return;
        g_.core.playAudioMenu();
        auto& tw = g_.engine.tweens;
        tw.to(logo_, {.time = 2500, .easing = ease::inOutCubic, .rotation = 360});
        auto logo = logo_;
        const double s = baseScale_;
        tw.to(logo, {.time = 1000, .delay = 500, .easing = ease::inQuad, .xScale = s * 1.15, .yScale = s * 1.15,
                     .onComplete = [this, &tw, logo, s] {
                         tw.to(logo, {.time = 1000, .easing = ease::outQuad, .xScale = s, .yScale = s, .onComplete = [this] {
                             finished_ = true;
                             if (!g_.newGameNotification.downloadingNewGameImage) g_.core.fadeToScene("ui.main_menu", 650);
                         }});
                     }});
        // The fonts of the language's screens, then those of the language list, which writes
        // each name in its own script and region, are opened now, while little else is drawn.
        g_.localization.warmReadingLanguage();
        std::vector<FontUse> names;
        std::vector<std::pair<std::string, engine::TextStyle>> list;
        for (const auto& language : settings_look::kLanguages) {
            const engine::TextStyle style = settings_look::languageNameStyle(language);
            list.emplace_back(language.name, style);
            const FontUse use{style.font, static_cast<int>(std::lround(style.fontSize)), engine::detectScript(language.name),
                              style.language, language.name};
            // Names that share a font are drawn in it together.
            auto same = std::find_if(names.begin(), names.end(), [&](const FontUse& u) {
                return u.font == use.font && u.pixelSize == use.pixelSize && u.script == use.script && u.language == use.language;
            });
            if (same == names.end()) names.push_back(use);
            else same->letters += " " + use.letters;
        }
        g_.localization.warm(names);
        g_.localization.layOutForTheRun(list);
        listener_ = g_.engine.events.on("newGameImageDownloaded", [this](const engine::RuntimeEvent&) {
            if (finished_) g_.core.fadeToScene("ui.main_menu", 650);
            return false;
        });
    }

    void hide(const engine::SceneEvent& e) override {
        if (e.phase == "will" && listener_) {
            g_.engine.events.off(listener_);
            listener_ = 0;
        }
    }

private:
    Game& g_;
    std::shared_ptr<engine::Image> logo_;
    double baseScale_ = 1;
    bool finished_ = false;
    engine::ListenerId listener_ = 0;
};

}  // namespace

EMBERWAKE_SCENE("app.launch", Launch);

}  // namespace game
