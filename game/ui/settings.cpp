// The settings screen: the language list, the music and sound volumes, the outgoing links, the
// way on to more settings, and the game reset behind its confirmation.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>

#include "engine/widget/widgets.hpp"
#include "game/game.hpp"
#include "game/lib/game_reset.hpp"
#include "game/scene_registry.hpp"
#include "game/tables/languages.hpp"
#include "game/ui/dialog_look.hpp"
#include "game/ui/screen.hpp"
#include "game/ui/settings_look.hpp"

namespace game {
namespace {

using engine::Phase;
namespace look = settings_look;

double rowY(size_t index) { return 26 + 31 * static_cast<double>(index); }

// The volume track: 0 at its left end, 1 at its right end. The first stretch stays silent, so
// a handle pushed nearly to the left end turns the sound off rather than to a whisper.
constexpr double kTrackLeft = 233, kTrackRight = 674, kTrackWidth = kTrackRight - kTrackLeft;
constexpr double kSilentUpTo = 256;

const char* kSettingsCategory = "Settings Scene";

class Settings : public ui::ScreenScene {
public:
    explicit Settings(Game& g) : ScreenScene(g) {}

    void build(const engine::SceneEvent&) override {
        dialogState_ = DialogState::Hidden;
        leaving_ = false;
        saveStopped_ = false;
        cancelReturn();
        relabel_ = 0;
        auto& d = g_.engine.display;
        const Screen& s = g_.screen;

        look::addBackground(g_, view());
        title_ = look::addTitle(g_, view(), 460, s.screenTop + (wide() ? 35 : 70), "");

        auto panel = d.newRect(&view(), 926, s.centerY, 250, 780);
        panel->name = "languagePanel";
        panel->setFillColor(0, 0, 0, 0.4);
        panel->setStrokeColor(1, 1, 1);
        panel->strokeWidth = 1;
        buildLanguageList();

        music_ = buildVolume("music", "musicVolume", 0.25, 260);
        sound_ = buildVolume("sound", "soundVolume", 0.75, 340);

        noAudioBox_ = d.newRoundedRect(&view(), 460, 400, 30, 30, 10);
        noAudioBox_->name = "noAudioBox";
        noAudioBox_->setFillColor(0, 0, 0, 0.35);
        noAudio_ = d.newText(&view(), "", 460, 400, {"system", 18, 0, 0, engine::Align::Center});
        noAudio_->name = "noAudio";

        btnRateApp_ = look::addPushButton(g_, view(), {.x = 310, .y = 460, .tone = look::Tone::Blue, .name = "btnRateApp",
                                                       .onRelease = [this] { rateApp(); }});
        btnNewsletter_ = look::addPushButton(g_, view(), {.x = 610, .y = 460, .tone = look::Tone::Blue, .name = "btnNewsletter",
                                                          .onRelease = [this] { openLink(EMBERWAKE_LINK_NEWSLETTER, "Pressed Newsletter button"); }});
        btnReset_ = look::addPushButton(g_, view(), {.x = 610, .y = 510, .name = "btnReset", .onRelease = [this] {
                                                         click();
                                                         openResetDialog();
                                                     }});
        look::addPushButton(g_, view(), {.x = 310, .y = 560, .label = EMBERWAKE_MAKER_WEB_LABEL, .name = "btnWebsite",
                                         .onRelease = [this] { openLink(EMBERWAKE_LINK_WEBSITE, "Pressed Website button"); }});
        btnMoreSettings_ = look::addPushButton(g_, view(), {.x = 610, .y = 560, .name = "btnMoreSettings", .onRelease = [this] {
                                                                click();
                                                                g_.core.fadeToScene("ui.settings_more_settings");
                                                            }});
        back_ = look::addCornerBackArrow(g_, view(), wide());

        buildResetDialog();
    }

    void onWillShow(const engine::SceneEvent&) override {
        // The main menu's Reset comes here for its confirmation; only this screen clears the mark.
        const auto fromMenu = g_.engine.scenes.getVariable("resetGameFromMainMenu");
        const bool resetFromMenu = fromMenu.is_boolean() && fromMenu.get<bool>();
        // The texts in sight now; those out of sight (the reset dialog's, the tooltip) as soon as
        // they are laid out, or when the dialog opens: a long one of new CJK letters costs a
        // frame's budget alone.
        placeMarker();
        setLabels(true);
        relabelWhenReady();
        if (resetFromMenu) {
            g_.engine.scenes.setVariable("resetGameFromMainMenu", false);
            openResetDialog();
        }
    }

    void onDidShow(const engine::SceneEvent&) override {
        for (size_t i = 0; i < rowAreas_.size(); ++i) {
            const std::string key = look::kLanguages[i].key;
            // Inside the scroll view a row acts on a tap, so a drag of the list never changes it.
            listeners_.onTouch(rowAreas_[i], [this, key](engine::TouchEvent& t) {
                if (t.phase != Phase::Ended) return true;
                // A language whose file did not read keeps its row, but would show every text empty.
                if (g_.languages.contains(key)) chooseLanguage(key);
                else g_.engine.print("Cannot change language to " + key + ": " + tables::languageFile(key) + " could not be read");
                return true;
            });
        }
        for (Volume* v : {&music_, &sound_})
            listeners_.onTouch(v->hitArea, [this, v](engine::TouchEvent& t) { return slide(*v, t); });
        listeners_.onTouch(resetDialogBg_, [](engine::TouchEvent&) { return true; });
        listeners_.onTap(back_, [this] { leave("ui.main_menu"); });
        listeners_.onEvent("resize", [this](const engine::RuntimeEvent&) {
            look::keepToTopEdge(g_, *back_, nullptr);
            return false;
        });
    }

    bool onBackKey() override {
        if (leaving_) return true;
        // A confirmed reset ends in the main menu as a reset game, whichever way it is left.
        if (dialogState_ == DialogState::Resetting) {
            returnAfterReset(true);
            return true;
        }
        leave("ui.main_menu");
        return true;
    }

    void onWillHide(const engine::SceneEvent&) override {
        // Left behind the curtain before the texts were ready: the tooltip, which outlives the
        // screen, takes the language now.
        if (relabel_) refresh();
        // Left some other way while the reset ran: no late second change, and saving goes on.
        cancelReturn();
        if (saveStopped_) {
            saveStopped_ = false;
            g_.core.savePeriodically();
        }
    }

private:
    enum class DialogState { Hidden, Confirming, Resetting };

    struct Volume {
        std::string settingKey;
        bool isMusic = false;
        double handleX = kTrackLeft;
        bool tracking = false;
        std::shared_ptr<engine::Slider> slider;  // the volume in hundredths
        std::shared_ptr<engine::Image> handle;
        std::shared_ptr<engine::Rect> hitArea;
    };

    bool wide() const { return g_.device.isWide; }
    void click() { g_.core.playSoundFX("menuButtonClick", 0, 1); }
    void log(const std::string& action) { g_.analytics.logEvent(kSettingsCategory, action); }
    std::string text(const std::string& key) const { return g_.core.getLangText(key); }

    // ---------------------------------------------------------------- building

    void buildLanguageList() {
        auto& d = g_.engine.display;
        const Screen& s = g_.screen;
        list_ = engine::newScrollView(g_.engine, &view(),
                                      {.left = 820,
                                       .top = s.screenTop,
                                       .width = 204,
                                       .height = s.screenHeight,
                                       .scrollWidth = 202,
                                       .scrollHeight = 610,
                                       .horizontalScrollDisabled = true,
                                       .hideBackground = true,
                                       .name = "languageList",
                                       .listener = [this](const engine::ScrollEvent& ev) {
                                           g_.engine.print("Language list scroll " + ev.phase);
                                       }});
        rowAreas_.clear();
        for (size_t i = 0; i < std::size(look::kLanguages); ++i) {
            const look::Language& lang = look::kLanguages[i];
            const double y = rowY(i);
            auto radio = d.newImage(nullptr, "images/buttons/radio_button.png");
            radio->x = 20;
            radio->y = y;
            list_->insert(radio);
            const bool arabic = std::string(lang.key) == "arabic";
            auto name = d.newText(nullptr, lang.name, arabic ? 64 : 150, y, look::languageNameStyle(lang));
            name->name = std::string("languageName_") + lang.key;
            list_->insert(name);
            auto area = d.newRect(nullptr, 40, y, 80, 30);
            area->name = std::string("language_") + lang.key;
            area->alpha = 0;
            area->isHitTestable = true;
            list_->insert(area);
            rowAreas_.push_back(area);
        }
        marker_ = d.newImage(nullptr, "images/buttons/radio_button_active.png");
        marker_->name = "languageMarker";
        marker_->x = 20;
        marker_->y = rowY(0);
        list_->insert(marker_);
    }

    Volume buildVolume(const std::string& which, const std::string& key, double fallback, double y) {
        auto& d = g_.engine.display;
        Volume v;
        v.settingKey = key;
        v.isMusic = which == "music";
        auto slot = d.newImage(&view(), "images/buttons/slider_slot.png");
        slot->x = 455;
        slot->y = y;
        // The slider holds the volume in hundredths along the track; the game's own pictures
        // draw it, and the hit area below takes its touches, so it is not drawn itself.
        v.slider = engine::newSlider(g_.engine, &view(),
                                     {.x = (kTrackLeft + kTrackRight) / 2, .y = y, .width = kTrackWidth, .name = which + "Slider"});
        v.slider->isVisible = false;
        const double volume = std::clamp(number(g_.settings, key, fallback), 0.0, 1.0);
        v.slider->setValue(static_cast<int>(std::lround(volume * 100)));
        v.handleX = kTrackLeft + volume * kTrackWidth;
        v.handle = d.newImage(&view(), "images/buttons/btn_slider_" + which + ".png");
        v.handle->name = which + "SliderHandle";
        v.handle->setScale(0.8);
        v.handle->x = v.handleX;
        v.handle->y = y;
        v.hitArea = d.newRect(&view(), 460, y, 680, 60);
        v.hitArea->name = which + "SliderHitArea";
        v.hitArea->alpha = 0;
        v.hitArea->isHitTestable = true;
        return v;
    }

    void buildResetDialog() {
        auto& d = g_.engine.display;
        const double cx = g_.screen.centerX, cy = g_.screen.centerY;
        resetDialog_ = d.newGroup(&view());
        resetDialog_->name = "resetDialog";
        resetDialog_->alpha = 0;
        resetDialogBg_ = dialog_look::addDimmer(g_, *resetDialog_, "resetDialogBg");
        confirmation_ = d.newGroup(resetDialog_.get());
        confirmation_->name = "resetConfirmation";
        resetConfirmText_ = dialog_look::addDialogTitle(g_, *confirmation_, "", cy - 75, "btnResetConfirm");
        btnResetGame_ = look::addPushButton(g_, *confirmation_,
                                            {.x = cx - 150, .y = cy + 75, .height = 60, .tone = look::Tone::Blue, .name = "btnResetGame",
                                             .onRelease = [this] { confirmReset(); }});
        btnCancel_ = look::addPushButton(g_, *confirmation_,
                                         {.x = cx + 150, .y = cy + 75, .height = 60, .tone = look::Tone::Grey, .name = "btnCancel",
                                          .onRelease = [this] { cancelReset(); }});
        resettingText_ = d.newText(resetDialog_.get(), "", cx, cy, {g_.fontNameGeorgiaBold, 50, 800, 0, engine::Align::Center});
        resettingText_->name = "btnResetting";
        resettingText_->alpha = 0;
    }

    // ---------------------------------------------------------------- texts

    // The marker shows the language the texts are read in.
    void placeMarker() {
        const std::string language = g_.core.readingLanguage();
        for (size_t i = 0; i < std::size(look::kLanguages); ++i)
            if (language == look::kLanguages[i].key) marker_->y = rowY(i);
    }

    struct Label {
        engine::Text* text;
        std::string value;
        bool inSight;  // shown as the screen comes in
    };
    // Every text of the screen and what it reads in the language now.
    std::vector<Label> labels() const {
        std::vector<Label> all = {
            {title_.get(), text("btnSettings"), true},
            {btnRateApp_->labelText().get(), text("btnRateApp"), true},
            {btnNewsletter_->labelText().get(), text("btnNewsletter"), true},
            {btnReset_->labelText().get(), text("btnResetGame"), true},
            {btnMoreSettings_->labelText().get(), text("btnMoreSettings"), true},
            {noAudio_.get(), text("noAudio"), true},
            {resetConfirmText_.get(), text("btnResetConfirm"), false},
            {btnResetGame_->labelText().get(), text("btnResetGame"), false},
            {btnCancel_->labelText().get(), text("btnCancel"), false},
            {resettingText_.get(), text("btnResetting") + "...", false},
        };
        // The tooltip lives outside every scene, so a new language reaches it only from here.
        if (auto& tip = g_.hud.fastTravelBubble.text) all.push_back({tip.get(), text("fastTravelPossible"), false});
        return all;
    }

    void setLabels(bool inSightOnly) {
        for (const Label& l : labels())
            if (l.inSight || !inSightOnly) l.text->setText(l.value);
        noAudioBox_->width = noAudio_->width + 30;
    }

    void refresh() {
        cancelRelabel();
        placeMarker();
        setLabels(false);
    }

    // The texts are laid out on the fonts' workers meanwhile, and all change together once they
    // and the language's fonts are ready: set as each was asked for, they held one frame for all.
    void relabelWhenReady() {
        cancelRelabel();
        for (const Label& l : labels()) l.text->layOutAhead(l.value);
        auto ready = [this] {
            if (!g_.localization.readingLanguageReady()) return false;
            const auto all = labels();
            return std::none_of(all.begin(), all.end(), [](const Label& l) { return l.text->layingOut(l.value); });
        };
        if (ready()) {
            refresh();
            return;
        }
        relabel_ = g_.engine.timers.performWithDelay(
            g_.engine.frameMs(),
            [this, ready] {
                if (ready()) refresh();
            },
            0, visitOwner());
    }

    void chooseLanguage(const std::string& key) {
        click();
        g_.settings["language"] = key;
        g_.core.saveSettings();
        log("Changed language to " + key);
        placeMarker();
        g_.localization.warmReadingLanguage();
        relabelWhenReady();
    }

    void cancelRelabel() {
        if (relabel_) g_.engine.timers.cancel(relabel_);
        relabel_ = 0;
    }

    // ---------------------------------------------------------------- volumes

    double volumeAt(const Volume& v, double handleX) const {
        if (handleX <= kSilentUpTo) return 0;
        return v.slider->valueAt(handleX - v.slider->x) / 100.0;
    }

    void store(Volume& v, double volume) {
        v.slider->setValue(static_cast<int>(std::lround(volume * 100)));
        g_.settings[v.settingKey] = volume;
        g_.core.saveSettings();
        // The menu music plays under this screen; the soundtracks take the volume when they start.
        if (v.isMusic) g_.engine.audio->setVolume(1, volume);
    }

    bool slide(Volume& v, engine::TouchEvent& t) {
        switch (t.phase) {
            case Phase::Began:
                // The handle stays put until the finger moves.
                v.tracking = true;
                g_.engine.touch.setFocus(v.hitArea);
                break;
            case Phase::Moved:
                if (!v.tracking) break;
                v.handleX = std::clamp(t.x, kTrackLeft, kTrackRight);
                v.handle->x = v.handleX;
                store(v, volumeAt(v, v.handleX));
                break;
            case Phase::Ended:
            case Phase::Cancelled:
                if (!v.tracking) break;
                v.tracking = false;
                if (g_.engine.touch.focus() == v.hitArea) g_.engine.touch.clearFocus();
                store(v, volumeAt(v, v.handleX));
                if (!v.isMusic) click();  // heard at the new volume
                break;
        }
        return true;
    }

    // ---------------------------------------------------------------- links and leaving

    void rateApp() {
        click();
        log("Pressed Rate App button");
        g_.urls.openRateAppURL();
    }

    void openLink(const char* url, const std::string& action) {
        click();
        log(action);
        g_.engine.native.openURL(url);
    }

    void leave(const std::string& target) {
        leaving_ = true;
        cancelReturn();
        if (saveStopped_) {
            saveStopped_ = false;
            g_.core.savePeriodically();
        }
        click();
        g_.core.fadeToScene(target);
    }

    // ---------------------------------------------------------------- the reset dialog

    void openResetDialog() {
        if (dialogState_ != DialogState::Hidden) return;
        if (relabel_) refresh();
        dialogState_ = DialogState::Confirming;
        g_.core.cancelSavePeriodically();
        saveStopped_ = true;
        auto& tw = g_.engine.tweens;
        tw.cancel(resetDialog_);
        tw.cancel(confirmation_);
        tw.cancel(resettingText_);
        confirmation_->alpha = 1;
        resettingText_->alpha = 0;
        btnResetGame_->setEnabled(true);
        btnCancel_->setEnabled(true);
        tw.to(resetDialog_, {.time = 500, .alpha = 1});
        music_.hitArea->isHitTestable = false;
        sound_.hitArea->isHitTestable = false;
    }

    void cancelReset() {
        if (dialogState_ != DialogState::Confirming) return;
        dialogState_ = DialogState::Hidden;
        saveStopped_ = false;
        g_.core.savePeriodically();
        click();
        confirmation_->alpha = 0;
        g_.engine.tweens.cancel(resetDialog_);
        g_.engine.tweens.to(resetDialog_, {.time = 200, .alpha = 0});
        music_.hitArea->isHitTestable = true;
        sound_.hitArea->isHitTestable = true;
    }

    void confirmReset() {
        if (dialogState_ != DialogState::Confirming) return;
        dialogState_ = DialogState::Resetting;
        click();
        // No second confirmation while the buttons fade out.
        btnResetGame_->setEnabled(false);
        btnCancel_->setEnabled(false);
        resetGame(g_);
        auto& tw = g_.engine.tweens;
        tw.to(confirmation_, {.time = 200, .alpha = 0});
        tw.to(resettingText_, {.time = 200, .alpha = 1});
        returnTimer_ = g_.engine.timers.performWithDelay(4000, [this] {
            returnTimer_ = 0;
            returnAfterReset(false);
        });
    }

    // The main menu entered with gameReset restarts the saving and starts every scene afresh.
    void returnAfterReset(bool withClick) {
        leaving_ = true;
        cancelReturn();
        saveStopped_ = false;
        if (withClick) click();
        g_.core.fadeToScene("ui.main_menu", 450, {{"gameReset", true}});
    }

    void cancelReturn() {
        if (returnTimer_) g_.engine.timers.cancel(returnTimer_);
        returnTimer_ = 0;
    }

    DialogState dialogState_ = DialogState::Hidden;
    bool leaving_ = false;
    bool saveStopped_ = false;  // this screen stopped the periodic save and owes its restart
    engine::TimerId returnTimer_ = 0;
    engine::TimerId relabel_ = 0;  // the texts waiting for a chosen language's fonts

    std::shared_ptr<engine::Text> title_, noAudio_, resetConfirmText_, resettingText_;
    std::shared_ptr<engine::RoundedRect> noAudioBox_;
    std::shared_ptr<engine::Button> btnRateApp_, btnNewsletter_, btnReset_, btnMoreSettings_, btnResetGame_, btnCancel_;
    std::shared_ptr<engine::Image> back_, marker_;
    std::shared_ptr<engine::ScrollView> list_;
    std::vector<std::shared_ptr<engine::Rect>> rowAreas_;
    Volume music_, sound_;
    engine::GroupRef resetDialog_, confirmation_;
    std::shared_ptr<engine::Rect> resetDialogBg_;
};

}  // namespace

EMBERWAKE_SCENE("ui.settings", Settings);

}  // namespace game
