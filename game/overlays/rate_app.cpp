// The rating overlay: asks the player to rate the game, shown after enough scene changes.
// Rating or declining ends it for good; "remind me" starts the count again.
#include "game/game.hpp"
#include "game/scene_registry.hpp"
#include "game/ui/dialog_look.hpp"
#include "game/ui/screen.hpp"

namespace game {
namespace {

using engine::Phase;
namespace look = dialog_look;

const char* kCategory = "Rate App Overlay";

class RateApp : public ui::ScreenScene {
public:
    explicit RateApp(Game& g) : ScreenScene(g) {}

    void build(const engine::SceneEvent&) override {
        auto& d = g_.engine.display;
        const double cx = g_.screen.centerX, cy = g_.screen.centerY;
        answered_ = false;
        auto bg = look::addDimmer(g_, view(), "rateAppBg");
        bg->addTouchListener([](engine::TouchEvent&) { return true; }, viewOwner());
        look::addDialogTitle(g_, view(), g_.core.getLangText("rateAppTitle"), cy - 180, "rateAppTitle");
        look::addDialogText(g_, view(), g_.core.getLangText("rateAppText"), cy - 110, "rateAppText");
        for (int i = 0; i < 5; ++i) {
            auto star = d.newImage(&view(), "images/objects_core/star.png");
            star->name = "rateAppStar" + std::to_string(i + 1);
            star->setScale(0.8);
            star->x = cx - 240 + 120 * i;
            star->y = cy;
        }
        stars_ = d.newRect(&view(), cx, cy, 580, 150);
        stars_->name = "rateAppStars";
        stars_->alpha = 0;
        stars_->isHitTestable = true;
        stars_->addTouchListener([this](engine::TouchEvent& e) {
            if (e.phase == Phase::Began) answer("Pressed stars image", true, true);
            return true;
        }, viewOwner());
        button("btnRateApp", cx - 250, cy + 150, look::Tone::Blue, [this] { answer("Pressed Rate App button", true, true); });
        button("btnRemindMe", cx, cy + 150, look::Tone::Grey, [this] {
            g_.settings["overlayRateAppSceneCount"] = 0;
            answer("Pressed Remind Me button", false, false);
        });
        button("btnNoThanks", cx + 250, cy + 150, look::Tone::Grey, [this] { answer("Pressed No Thanks button", true, false); });
    }

    void onWillHide(const engine::SceneEvent&) override {
        if (stars_) stars_->isHitTestable = false;
    }

private:
    void button(const char* key, double x, double y, look::Tone tone, std::function<void()> fn) {
        look::addDialogButton(g_, view(), {.x = x, .y = y, .width = 220, .label = g_.core.getLangText(key), .tone = tone,
                                           .name = key, .onRelease = std::move(fn)});
    }

    // Every answer closes the overlay; only the first of a visit counts, so a second tap while it
    // fades out neither opens the store again nor hides twice.
    void answer(const std::string& action, bool closeForGood, bool rate) {
        if (answered_) return;
        answered_ = true;
        g_.analytics.logEvent(kCategory, action);
        if (closeForGood) g_.settings["overlayRateAppClosed"] = true;
        look::closeOverlay(g_);
        if (rate) g_.urls.openRateAppURL();
    }

    std::shared_ptr<engine::Rect> stars_;
    bool answered_ = false;
};

}  // namespace

EMBERWAKE_SCENE("overlays.rate_app", RateApp);

}  // namespace game
