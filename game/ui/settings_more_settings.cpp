// More settings: the credits, support and privacy pages, the hint-cooldown switch and the
// version line, whose touches reveal the way into the developer tools.
#include <cctype>
#include <memory>
#include <string>

#include "engine/widget/widgets.hpp"
#include "game/game.hpp"
#include "game/scene_registry.hpp"
#include "game/ui/dialog_look.hpp"
#include "game/ui/screen.hpp"
#include "game/ui/settings_look.hpp"

namespace game {
namespace {

namespace look = settings_look;

// The cast to unsigned char is required: passing tolower a negative char is undefined, and bytes
// above 127 are negative where char is signed. The parameter is a copy, so the caller's string
// keeps its case.
std::string lowerCase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The access code comes from the build, never from the source.
const std::string& accessCode() {
    // Converted once, on the first call, and kept for the rest of the run, so the returned
    // reference stays valid. tryCode() lower-cases the typed text too; both sides must go through
    // the same function for the comparison to ignore case.
    static const std::string code = lowerCase(EMBERWAKE_DEVTOOLS_CODE);
    return code;
}

// Compared after the count is raised, so the fifth touch itself reveals the button.
constexpr int kTapsToReveal = 5;

// build() makes the page with its dialog already in place but transparent, onDidShow() attaches
// the touches, and onWillHide() takes down the pending timer and the text field. The dialog group
// lives as long as the view and is only faded, while the field is made anew for each opening.
class MoreSettings : public ui::ScreenScene {
public:
    explicit MoreSettings(Game& g) : ScreenScene(g) {}

    void build(const engine::SceneEvent&) override {
        auto& d = g_.engine.display;
        const Screen& s = g_.screen;
        const bool wide = g_.device.isWide;
        // A timer left from an earlier view would call makeField() against the dialog that this
        // rebuild is about to replace.
        cancelFieldTimer();
        field_.reset();

        look::addBackground(g_, view());
        title_ = look::addTitle(g_, view(), s.centerX, s.screenTop + (wide ? 35 : 70), text("btnMoreSettings"));
        look::addPushButton(g_, view(), {.x = 362, .y = 250, .label = text("btnCredits"), .name = "btnCredits", .onRelease = [this] {
                                             click();
                                             g_.core.fadeToScene("ui.settings_credits");
                                         }});
        look::addPushButton(g_, view(), {.x = 662, .y = 250, .label = text("btnSupport"), .name = "btnSupport", .onRelease = [this] {
                                             openPage(EMBERWAKE_LINK_SUPPORT, "Pressed Support button");
                                         }});
        look::addPushButton(g_, view(), {.x = 362, .y = 300, .label = text("btnPrivacyPolicy"), .name = "btnPrivacyPolicy",
                                         .onRelease = [this] { openPage(EMBERWAKE_LINK_PRIVACY, "Pressed Privacy Policy button"); }});
        btnDeveloperTools_ = look::addPushButton(g_, view(), {.x = 662, .y = 300, .label = "Developer Tools", .name = "btnDeveloperTools",
                                                              .onRelease = [this] { openDialog(); }});
        // Transparent, and so out of reach, until the version line has been touched enough.
        btnDeveloperTools_->alpha = g_.device.isSimulator ? 1 : 0;

        // Centre 475 and height 250 make the panel run from y 350 to 600, behind both the switch
        // row at 440 and the version line at 550.
        auto panel = d.newRoundedRect(&view(), s.centerX, 350 + 125, 640, 250, 10);
        panel->name = "moreSettingsPanel";
        panel->setFillColor(0, 0, 0, 0.5);
        cooldownSwitch_ = engine::newSwitch(g_.engine, &view(),
                                            {.x = 260, .y = 440, .initialSwitchState = boolean(g_.settings, "hintsCooldownOn", true),
                                             .name = "hintsCooldownSwitch", .onRelease = [this](bool isOn) {
                                                 click();
                                                 // The table must hold the new state before
                                                 // saveSettings() runs, or the old one would be
                                                 // saved.
                                                 g_.settings["hintsCooldownOn"] = isOn;
                                                 g_.core.saveSettings();
                                             }});
        cooldownSwitch_->alpha = 0.9;
        auto label = d.newText(&view(), text("hintsCooldownTimer"), g_.device.isAndroid ? 320 : 300, 440,
                               {"system", 18, 0, 0, engine::Align::Left});
        label->name = "hintsCooldownTimer";
        // With the anchor at the left edge the label starts at the same x however long its
        // translation is.
        label->anchorX = 0;
        auto version = d.newText(&view(), "App Version: " + g_.flags.appVersionString, s.centerX, 550,
                                 {"system", 18, 500, 0, engine::Align::Center});
        version->name = "versionText";
        versionArea_ = d.newRect(&view(), s.centerX, 550, 250, 40);
        versionArea_->name = "versionToucharea";
        versionArea_->alpha = 0;
        // At alpha 0 the rectangle would otherwise get no touches; this flag keeps it invisible
        // and still touchable.
        versionArea_->isHitTestable = true;
        if (wide)
            back_ = look::addBackArrow(g_, view(), s.screenLeft + 90, s.screenTop + 50, 0.65);
        else
            back_ = look::addBackArrow(g_, view(), s.screenLeft + 70, s.screenTop + 70, 0.7);
        // Comes last so that the dialog's group is added to the view after everything it has to
        // cover.
        buildDialog();
    }

    void onDidShow(const engine::SceneEvent&) override {
        listeners_.onTap(back_, [this] { leave("ui.settings"); });
        listeners_.onTap(versionArea_, [this] {
            ++tapCount_;
            if (tapCount_ >= kTapsToReveal) btnDeveloperTools_->alpha = 1;
        });
        // Returning true claims the touch, which keeps it from the page's buttons beneath the open
        // dialog.
        listeners_.onTouch(dimmer_, [](engine::TouchEvent&) { return true; });
        listeners_.onEvent("resize", [this](const engine::RuntimeEvent&) {
            look::keepToTopEdge(g_, *back_, title_.get());
            return false;
        });
    }

    // Leaves the page even while the dialog is open; onWillHide() then clears the timer and the
    // field.
    bool onBackKey() override {
        leave("ui.settings");
        return true;
    }

    void onWillHide(const engine::SceneEvent&) override {
        // The timer goes first, so that no new field can appear once the present one is removed.
        cancelFieldTimer();
        removeField();
    }

private:
    void click() { g_.core.playSoundFX("menuButtonClick", 0, 1); }
    std::string text(const std::string& key) const { return g_.core.getLangText(key); }

    void leave(const std::string& target) {
        click();
        g_.core.fadeToScene(target);
    }

    void openPage(const char* url, const std::string& action) {
        click();
        g_.analytics.logEvent("Settings Scene", action);
        g_.engine.native.openURL(url);
    }

    // ---------------------------------------------------------------- the access-code dialog

    void buildDialog() {
        auto& d = g_.engine.display;
        const double cx = g_.screen.centerX, cy = g_.screen.centerY;
        dialog_ = d.newGroup(&view());
        dialog_->name = "accessCodeDialog";
        dialog_->alpha = 0;
        // Added before the warning and the buttons, so it lies behind them within the group.
        dimmer_ = dialog_look::addDimmer(g_, *dialog_, "accessCodeDimmer");
        auto warning = d.newText(dialog_.get(),
                                 "Developer Tools is used to make adjustments to the game and is not intended for normal use. "
                                 "Making changes can cause problems if not used correctly.",
                                 cx, cy - 90, {"system", 18, 720, 0, engine::Align::Center});
        warning->name = "accessCodeWarning";
        look::addPushButton(g_, *dialog_, {.x = cx - 150, .y = cy + 90, .height = 60, .label = text("btnContinue"),
                                           .tone = look::Tone::Blue, .name = "btnAccessContinue", .onRelease = [this] {
                                               // tryCode() makes no sound itself, so both ways into
                                               // it, this button and the field's submit, click
                                               // first.
                                               click();
                                               tryCode();
                                           }});
        look::addPushButton(g_, *dialog_, {.x = cx + 150, .y = cy + 90, .height = 60, .label = text("btnCancel"),
                                           .tone = look::Tone::Grey, .name = "btnAccessCancel", .onRelease = [this] { closeDialog(); }});
    }

    void openDialog() {
        click();
        // A closing fade may still be running and would go on pulling alpha towards 0 against the
        // new fade.
        g_.engine.tweens.cancel(dialog_);
        g_.engine.tweens.to(dialog_, {.time = 500, .alpha = 1});
        // A second press within the 300 ms replaces the pending timer, so a single field is made.
        cancelFieldTimer();
        fieldTimer_ = g_.engine.timers.performWithDelay(300, [this] {
            // The timer has fired, and a nonzero id would make cancelFieldTimer() treat it as
            // still pending.
            fieldTimer_ = 0;
            makeField();
        });
    }

    void makeField() {
        // Reopening the dialog may find the former field still there; it is removed so that two
        // never lie on top of each other.
        removeField();
        const double cx = g_.screen.centerX, cy = g_.screen.centerY;
        field_ = g_.engine.native.newTextField(dialog_.get(), cx, cy - 10, 240, 40);
        field_->name = "accessCodeField";
        field_->placeholder = "Enter key code";
        field_->refresh();
        field_->onEvent = [this](const std::string& phase) {
            if (phase != "submitted") return;
            click();
            tryCode();
        };
    }

    // Does nothing when there is no field, so callers need not check. The order counts: a running
    // shake is stopped and the focus given up while the field still exists, and the handler is
    // detached before removal so that no late event reaches this scene.
    void removeField() {
        if (!field_) return;
        g_.engine.tweens.cancel(field_);
        g_.engine.native.clearFocus();
        field_->onEvent = nullptr;
        field_->removeSelf();
        field_.reset();
    }

    // Nothing is trimmed: the code must be typed exactly, in any case. A press before the field
    // exists counts as an empty code.
    void tryCode() {
        const std::string typed = field_ ? lowerCase(field_->text) : "";
        if (typed == accessCode()) {
            // Without this, a timer still pending could put a field on the screen during the fade
            // to the next scene.
            cancelFieldTimer();
            removeField();
            g_.core.fadeToScene("ui.settings_developer_tools");
            return;
        }
        shake();
    }

    void shake() {
        if (!field_) return;
        auto& tw = g_.engine.tweens;
        const double cx = g_.screen.centerX;
        tw.cancel(field_);
        // A shake cut short may have left the field up to 10 units off centre.
        field_->x = cx;
        auto field = field_;
        const double steps[] = {cx + 10, cx - 10, cx + 10, cx - 10, cx};
        // Each move starts where the last one ends.
        for (int i = 0; i < 5; ++i) tw.to(field, {.time = 100, .delay = 100.0 * i, .x = steps[i]});
    }

    void closeDialog() {
        click();
        // A Cancel within 300 ms of opening would otherwise be followed by a field appearing on
        // the faded dialog. The field itself goes at once, without waiting for the 200 ms fade,
        // and its text goes with it.
        cancelFieldTimer();
        removeField();
        g_.engine.tweens.cancel(dialog_);
        g_.engine.tweens.to(dialog_, {.time = 200, .alpha = 0});
    }

    void cancelFieldTimer() {
        if (fieldTimer_) g_.engine.timers.cancel(fieldTimer_);
        fieldTimer_ = 0;
    }

    // Kept for the whole run: a rebuilt view does not start the count again.
    int tapCount_ = 0;
    std::shared_ptr<engine::Text> title_;
    std::shared_ptr<engine::Button> btnDeveloperTools_;
    std::shared_ptr<engine::Switch> cooldownSwitch_;
    std::shared_ptr<engine::Rect> versionArea_, dimmer_;
    std::shared_ptr<engine::Image> back_;
    engine::GroupRef dialog_;
    // Null until the opening timer has fired, and again after removeField(); shake() and tryCode()
    // both allow for that.
    std::shared_ptr<engine::TextField> field_;
    // 0 means that no timer is pending.
    engine::TimerId fieldTimer_ = 0;
};

}  // namespace

EMBERWAKE_SCENE("ui.settings_more_settings", MoreSettings);

}  // namespace game
