#include "game/lib/core.hpp"

#include <algorithm>
#include <cmath>

#include "game/game.hpp"
#include "game/tables/languages.hpp"
#include "game/tables/photos.hpp"
#include "game/tables/sounds.hpp"

namespace game {

using engine::Phase;
namespace ease = engine::easing;

// ---------------------------------------------------------------- loading

void Core::load() {
    auto& ev = g_.engine.events;
    // Editions 2 and 3 swallow the release of "back", so the system never acts on it.
    ev.on("key", [this](const engine::RuntimeEvent& e) {
        const int ed = g_.flags.publishForAppStore;
        return (ed == 2 || ed == 3) && e.keyName == "back" && e.phase == "up";
    });
    // Play time is booked whenever the process is suspended or ends.
    ev.on("system", [this](const engine::RuntimeEvent& e) {
        if (e.type == "applicationSuspend" || e.type == "applicationExit") bookGameplayTime();
        if (e.type == "applicationExit") retryUnsavedTables();
        return false;
    });
    auto curtain = [this](const char* name, double grey) {
        auto r = g_.engine.display.newRect(nullptr, g_.screen.centerX, g_.screen.centerY, 1024, 768);
        r->setFillColor(grey, grey, grey);
        r->alpha = 0;
        r->name = name;
        std::weak_ptr<engine::Rect> weak = r;
        // The curtain's own: it swallows the taps while it shows, for as long as it lives.
        r->addTouchListener([weak](engine::TouchEvent& e) {
            auto c = weak.lock();
            return c && c->alpha > 0 && e.phase == Phase::Began;
        }, r);
        return r;
    };
    fadeRect = curtain("fadeRect", 0);
    fadeWhiteRect = curtain("fadeWhiteRect", 1);
}

// ---------------------------------------------------------------- scene changes

void Core::changeScene(const std::string& scene, const Json& params) {
    g_.engine.scenes.gotoScene(scene, {.effect = engine::SceneEffect::None, .time = 0, .params = params});
}

void Core::fadeCurtainOut(const std::shared_ptr<engine::Rect>& curtain, double ms) {
    g_.engine.tweens.to(curtain, {.time = ms, .alpha = 0});
}

// The curtain stays closed after the change while the new view's pictures get ready (a few
// frames at most); what follows the lifting counts from it.
void Core::liftCurtain(const std::shared_ptr<engine::Rect>& curtain, double ms, std::function<void()> lifted) {
    CurtainHold& hold = curtain == fadeRect ? blackHold_ : whiteHold_;
    hold.lifted = std::move(lifted);
    hold.wait = g_.engine.scenes.whenViewReady([this, curtain, ms, &hold] {
        hold.wait = 0;
        fadeCurtainOut(curtain, ms);
        if (auto lifted = std::move(hold.lifted)) lifted();
    });
}

void Core::resetCurtain(const std::shared_ptr<engine::Rect>& curtain) {
    CurtainHold& hold = curtain == fadeRect ? blackHold_ : whiteHold_;
    if (hold.wait) {
        // The change it waited on has happened: what follows its lifting follows now.
        g_.engine.scenes.cancelWait(hold.wait);
        hold.wait = 0;
        if (auto lifted = std::move(hold.lifted)) lifted();
    }
    hold.closingTo.clear();
    g_.engine.tweens.cancel(curtain);
    curtain->alpha = 0;
}

bool Core::fadeToScene(const std::string& scene, double ms, Json params) {
    saveSettingsIfHintCooldownTimer();
    resetCurtain(fadeWhiteRect);
    resetCurtain(fadeRect);
    g_.inventory.hideItemsHolder();
    blackHold_.closingTo = scene;
    g_.engine.tweens.to(fadeRect, {.time = ms, .alpha = 1, .onComplete = [this, scene, ms, params] {
        changeScene(scene, params);
        blackHold_.closingTo.clear();
        liftCurtain(fadeRect, ms, [this, ms] { countForOverlays(ms); });
    }});
    return true;
}

bool Core::fadeWhiteToScene(const std::string& scene, double ms, Json params) {
    saveSettingsIfHintCooldownTimer();
    resetCurtain(fadeWhiteRect);
    g_.inventory.hideItemsHolder();
    whiteHold_.closingTo = scene;
    g_.engine.tweens.to(fadeWhiteRect, {.time = ms, .alpha = 1, .onComplete = [this, scene, ms, params] {
        changeScene(scene, params);
        whiteHold_.closingTo.clear();
        liftCurtain(fadeWhiteRect, ms);
    }});
    return true;
}

bool Core::zoomFadeToScene(const std::string& scene, double x, double y, const engine::GroupRef& view, double scale,
                           double zoomMs, double fadeMs, Json params) {
    saveSettingsIfHintCooldownTimer();
    resetCurtain(fadeWhiteRect);
    resetCurtain(fadeRect);
    g_.inventory.hideItemsHolder();
    if (view) {
        g_.engine.tweens.cancel(view);
        g_.engine.tweens.to(view, {.time = zoomMs, .x = g_.screen.centerX - x * scale, .y = g_.screen.centerY - y * scale,
                                   .xScale = scale, .yScale = scale});
    }
    blackHold_.closingTo = scene;
    g_.engine.tweens.to(fadeRect, {.time = fadeMs, .alpha = 1, .onComplete = [this, scene, fadeMs, params] {
        changeScene(scene, params);
        blackHold_.closingTo.clear();
        liftCurtain(fadeRect, fadeMs);
    }});
    return true;
}

void Core::slideToScene(const std::string& scene, engine::SceneEffect effect, double ms) {
    saveSettingsIfHintCooldownTimer();
    g_.inventory.hideItemsHolder();
    g_.engine.scenes.gotoScene(scene, {.effect = effect, .time = ms});
}
void Core::slideLeftToScene(const std::string& scene, double ms) { slideToScene(scene, engine::SceneEffect::SlideLeft, ms); }
void Core::slideRightToScene(const std::string& scene, double ms) { slideToScene(scene, engine::SceneEffect::SlideRight, ms); }
void Core::slideUpToScene(const std::string& scene, double ms) { slideToScene(scene, engine::SceneEffect::SlideUp, ms); }
void Core::slideDownToScene(const std::string& scene, double ms) { slideToScene(scene, engine::SceneEffect::SlideDown, ms); }

namespace {
// The screens' ids hold "ui" followed by another character; no world scene's id does.
bool isScreen(const std::string& id) {
    const size_t p = id.find("ui");
    return p != std::string::npos && p + 2 < id.size();
}
}  // namespace

void Core::countForOverlays(double ms) {
    const std::string entered = g_.engine.scenes.currentName();
    const bool inGame = !g_.setting("currentScene").empty();
    bool calledUp = false, counted = false;
    if (number(g_.settings, "overlayPostcardSceneCount", 0) < 20) {
        g_.engine.print("Increasing count for postcard feature overlay");
        if (inGame) {
            g_.settings["overlayPostcardSceneCount"] = number(g_.settings, "overlayPostcardSceneCount", 0) + 1;
            counted = true;
        }
    } else if (!flag(g_.settings, "overlayPostcardsFeatureClosed") && !isScreen(entered)) {
        callUpOverlay("overlays.postcards_introduction", ms + 100);
        calledUp = true;
    }
    if (number(g_.settings, "overlayRateAppSceneCount", 0) < 150) {
        if (inGame) {
            g_.settings["overlayRateAppSceneCount"] = number(g_.settings, "overlayRateAppSceneCount", 0) + 1;
            counted = true;
        }
    } else if (!flag(g_.settings, "overlayRateAppClosed") && !isScreen(entered) && !calledUp) {
        // When both fall due on one fade the rating overlay waits for a later one, so the first
        // overlay's record of the HUD is not overwritten.
        callUpOverlay("overlays.rate_app", ms + 100);
    }
    // Both counts go to disk in one save: a save waits for the disk, in the frame of the change.
    if (counted) saveSettings();
}

void Core::callUpOverlay(const std::string& overlay, double delay) {
    g_.engine.timers.performWithDelay(delay, [this, overlay] {
        g_.settings["overlayWasHUDOpen"] = g_.hud.groupHUDVisible;
        saveSettings();
        g_.hud.hide();
        g_.engine.scenes.showOverlay(overlay, {.effect = engine::SceneEffect::Fade, .time = 500, .isModal = true});
    });
}

// ---------------------------------------------------------------- tables

namespace {
bool validDirectory(engine::Directory d) {
    switch (d) {
        case engine::Directory::Documents:
        case engine::Directory::Caches:
        case engine::Directory::Temporary:
        case engine::Directory::Resource: return true;
    }
    return false;
}
}  // namespace

namespace {
// A save file may be at most this big and this deep: far beyond any table the game writes
// (settings are three levels deep), close enough that a damaged file is refused at once.
constexpr engine::JsonLimits kSaveLimits{.maxBytes = 1u << 20, .maxDepth = 16};

// The shape of each of the six save files; a file of another shape is damaged.
std::optional<bool> savedAsObject(const std::string& fileName) {
    static const std::map<std::string, bool> shapes = {
        {"table_settings.json", true}, {"table_steps.json", true},      {"table_map.json", true},
        {"table_items.json", false},   {"table_slideshow.json", false}, {"table_postcards.json", false}};
    auto it = shapes.find(fileName);
    return it == shapes.end() ? std::nullopt : std::optional<bool>(it->second);
}
}  // namespace

std::optional<Json> Core::readSaveFile(const engine::Files& files, const std::string& fileName, engine::Directory dir,
                                       bool* damaged) {
    auto file = files.loadJson(fileName, dir, kSaveLimits);
    if (file.status == engine::JsonFile::Status::Loaded) {
        const auto wantObject = savedAsObject(fileName);
        // The album keeps only the photos the game can show: a long list of other ids would
        // cost the album a picture each.
        if (fileName == "table_slideshow.json" && file.value.is_array()) return tables::knownPhotos(file.value);
        if (!wantObject || (*wantObject ? file.value.is_object() : file.value.is_array())) return std::move(file.value);
    }
    if (damaged) *damaged = file.status != engine::JsonFile::Status::Missing;
    return std::nullopt;
}

// Saving stays quiet for the player, but a table that cannot be written must not be lost without
// a trace: the console hears when a file's saves begin to fail and when it is saved again.
void Core::reportSaves() {
    for (const auto& change : g_.engine.files.takeSaveChanges())
        g_.engine.print(change.failing ? "Could not save " + change.path.string() + ": " + change.reason
                                       : "Saved " + change.path.string() + " again");
}

void Core::retryUnsavedTables() {
    const auto still = g_.engine.files.retryFailedSaves();
    reportSaves();
    for (const auto& table : still) g_.engine.print("Still unsaved at exit: " + table.path.string() + " (" + table.reason + ")");
}

void Core::saveTable(const Json& table, const std::string& fileName, engine::Directory dir) {
    if (!validDirectory(dir)) throw std::runtime_error("Attempted to save a table to an invalid location");
    reportSaves();
    // The first write over a damaged or unreadable file keeps it aside for the player.
    if (damaged_.erase({dir, fileName})) g_.engine.files.keepAside(fileName, dir);
    g_.engine.files.saveJson(fileName, dir, table);  // written behind the frame; the next save tells of a failure
}

std::optional<Json> Core::loadTable(const std::string& fileName, engine::Directory dir) {
    if (!validDirectory(dir)) throw std::runtime_error("Attempted to load a table from an invalid location");
    bool damaged = false;
    auto table = readSaveFile(g_.engine.files, fileName, dir, &damaged);
    if (damaged && dir != engine::Directory::Resource) damaged_.insert({dir, fileName});
    return table;
}

bool Core::deleteTable(const std::string& fileName, engine::Directory dir) {
    if (!validDirectory(dir)) throw std::runtime_error("Attempted to delete a table from an invalid location");
    reportSaves();
    if (damaged_.erase({dir, fileName})) g_.engine.files.keepAside(fileName, dir);
    g_.engine.files.remove(fileName, dir);
    return true;
}

void Core::saveSettings() { saveTable(g_.settings, "table_settings.json"); }
void Core::saveSteps() { saveTable(g_.steps, "table_steps.json"); }

void Core::saveCurrentScene(const std::string& scene, const std::string& musicType) {
    g_.settings["currentScene"] = scene;
    g_.settings["currentSceneMusicType"] = musicType;
    saveSettings();
}

void Core::saveSettingsIfHintCooldownTimer() {
    if (!g_.device.isAndroid) return;
    const double left = number(g_.settings, "hintsCooldownSecondsLeft", 0);
    const double now = std::floor(g_.engine.wallTime());
    if (boolean(g_.settings, "hintsCooldownOn", true) && left > 0 &&
        (TimeLastSaveForHintCooldown == 0 || now - TimeLastSaveForHintCooldown > 10)) {
        g_.engine.print("Saving settings file " + std::to_string(static_cast<long long>(left)));
        TimeLastSaveForHintCooldown = now;
        saveSettings();
    }
}

void Core::savePeriodically() {
    reportSaves();
    saveSettingsIfHintCooldownTimer();
    cancelSavePeriodically();
    periodicSave_ = g_.engine.timers.performWithDelay(30000, [this] {
        periodicSave_ = 0;
        savePeriodically();
    });
}

void Core::cancelSavePeriodically() {
    if (periodicSave_) g_.engine.timers.cancel(periodicSave_);
    periodicSave_ = 0;
}

// ---------------------------------------------------------------- sound

const std::vector<std::pair<std::string, std::string>>& Core::soundFXFiles() { return tables::soundFX(); }

void Core::setUpAudio() {
    auto& audio = *g_.engine.audio;
    audio.reserveChannels(4);
    const double music = number(g_.settings, "musicVolume", 0.25), sound = number(g_.settings, "soundVolume", 0.75);
    for (int ch = 1; ch <= 3; ++ch) audio.setVolume(ch, music);
    for (int ch = 4; ch <= 19; ++ch) audio.setVolume(ch, sound);
    auto path = [this](const std::string& file) {
        auto p = g_.engine.files.pathFor("assets/" + file, engine::Directory::Resource);
        return p ? p->string() : std::string();
    };
    soundtrackMenu_ = audio.loadStream(path("audio/music/soundtrack_menu.mp3"));
    soundtrackMain_ = audio.loadStream(path("audio/music/soundtrack_main.mp3"));
    soundtrackPuzzle_ = audio.loadStream(path("audio/music/soundtrack_puzzle.mp3"));
    for (const auto& [key, file] : soundFXFiles()) soundFX_[key] = audio.loadSound(path(file));
}

engine::SoundHandle Core::soundFX(const std::string& key) const {
    auto it = soundFX_.find(key);
    return it == soundFX_.end() ? 0 : it->second;
}

int Core::playSoundFX(const std::string& key, int loops, double factor) {
    auto& audio = *g_.engine.audio;
    const double volume = std::min(1.0, number(g_.settings, "soundVolume", 0.75) * factor);
    const int ch = audio.findFreeChannel();
    if (!ch) return 0;  // every channel is busy: the effect is left out
    audio.setVolume(ch, volume);
    audio.play(soundFX(key), {.channel = ch, .loops = loops});
    return ch;
}

void Core::fadeOutAudioChannel(int channel, double ms) {
    // Channel 0 would fade every channel, the music too: a caller that found no free channel
    // has nothing to fade.
    if (channel <= 0) return;
    g_.engine.audio->fadeOut(channel, ms);
}

void Core::playTrack(int channel, engine::SoundHandle track, double volume, double fadeIn) {
    g_.engine.audio->setVolume(channel, volume);
    g_.engine.audio->play(track, {.channel = channel, .loops = -1, .fadeInMs = fadeIn});
}

void Core::playAudioMenu() { playTrack(1, soundtrackMenu_, number(g_.settings, "musicVolume", 0.25), 2000); }
void Core::playAudioMain() { playTrack(2, soundtrackMain_, number(g_.settings, "musicVolume", 0.25) * 0.9, 1000); }
void Core::playAudioPuzzle() { playTrack(3, soundtrackPuzzle_, number(g_.settings, "musicVolume", 0.25) * 0.9, 2000); }
void Core::playAudioMenuDelay(double d) { g_.engine.timers.performWithDelay(d, [this] { playAudioMenu(); }); }
void Core::playAudioMainDelay(double d) { g_.engine.timers.performWithDelay(d, [this] { playAudioMain(); }); }
void Core::playAudioPuzzleDelay(double d) { g_.engine.timers.performWithDelay(d, [this] { playAudioPuzzle(); }); }
void Core::fadeOutAudioMenu(double ms) { fadeOutAudioChannel(1, ms); }
void Core::fadeOutAudioMain(double ms) { fadeOutAudioChannel(2, ms); }
void Core::fadeOutAudioPuzzle(double ms) { fadeOutAudioChannel(3, ms); }

// ---------------------------------------------------------------- texts

std::string Core::getLangText(const std::string& key) const {
    return text(tables::readingTable(g_.languages, g_.setting("language", "english")), key);
}

std::string Core::readingLanguage() const { return tables::readingLanguage(g_.languages, g_.setting("language", "english")); }

bool Core::langNotEnglish() const { return readingLanguage() != "english"; }


}  // namespace game
