#include "game/lib/core.hpp"

#include <algorithm>
#include <cmath>

#include "game/game.hpp"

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
        return false;
    });
    auto curtain = [this](const char* name, double grey) {
        auto r = g_.engine.display.newRect(nullptr, g_.screen.centerX, g_.screen.centerY, 1024, 768);
        r->setFillColor(grey, grey, grey);
        r->alpha = 0;
        r->name = name;
        std::weak_ptr<engine::Rect> weak = r;
        r->addTouchListener([weak](engine::TouchEvent& e) {
            auto c = weak.lock();
            return c && c->alpha > 0 && e.phase == Phase::Began;
        });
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

bool Core::fadeToScene(const std::string& scene, double ms, Json params) {
    saveSettingsIfHintCooldownTimer();
    g_.engine.tweens.cancel(fadeWhiteRect);
    fadeWhiteRect->alpha = 0;
    g_.engine.tweens.cancel(fadeRect);
    fadeRect->alpha = 0;
    g_.inventory.hideItemsHolder();
    g_.engine.tweens.to(fadeRect, {.time = ms, .alpha = 1, .onComplete = [this, scene, ms, params] {
        changeScene(scene, params);
        fadeCurtainOut(fadeRect, ms);
        countForOverlays(ms);
    }});
    return true;
}

bool Core::fadeWhiteToScene(const std::string& scene, double ms, Json params) {
    saveSettingsIfHintCooldownTimer();
    g_.engine.tweens.cancel(fadeWhiteRect);
    fadeWhiteRect->alpha = 0;
    g_.inventory.hideItemsHolder();
    g_.engine.tweens.to(fadeWhiteRect, {.time = ms, .alpha = 1, .onComplete = [this, scene, ms, params] {
        changeScene(scene, params);
        fadeCurtainOut(fadeWhiteRect, ms);
    }});
    return true;
}

bool Core::zoomFadeToScene(const std::string& scene, double x, double y, const engine::GroupRef& view, double scale,
                           double zoomMs, double fadeMs, Json params) {
    saveSettingsIfHintCooldownTimer();
    g_.engine.tweens.cancel(fadeWhiteRect);
    fadeWhiteRect->alpha = 0;
    g_.engine.tweens.cancel(fadeRect);
    fadeRect->alpha = 0;
    g_.inventory.hideItemsHolder();
    if (view) {
        g_.engine.tweens.cancel(view);
        g_.engine.tweens.to(view, {.time = zoomMs, .x = g_.screen.centerX - x * scale, .y = g_.screen.centerY - y * scale,
                                   .xScale = scale, .yScale = scale});
    }
    g_.engine.tweens.to(fadeRect, {.time = fadeMs, .alpha = 1, .onComplete = [this, scene, fadeMs, params] {
        changeScene(scene, params);
        fadeCurtainOut(fadeRect, fadeMs);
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
        if (!wantObject || (*wantObject ? file.value.is_object() : file.value.is_array())) return std::move(file.value);
    }
    if (damaged) *damaged = file.status != engine::JsonFile::Status::Missing;
    return std::nullopt;
}

void Core::saveTable(const Json& table, const std::string& fileName, engine::Directory dir) {
    if (!validDirectory(dir)) throw std::runtime_error("Attempted to save a table to an invalid location");
    // The first write over a damaged or unreadable file keeps it aside for the player.
    if (damaged_.erase({dir, fileName})) g_.engine.files.keepAside(fileName, dir);
    g_.engine.files.saveJson(fileName, dir, table);  // written behind the frame; a failed write is skipped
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

const std::vector<std::pair<std::string, std::string>>& Core::soundFXFiles() {
    static const std::vector<std::pair<std::string, std::string>> files = {
        {"harp1", "audio/sfx/harp_1.mp3"},
        {"bling1", "audio/sfx/bling_1.mp3"},
        {"button3", "audio/sfx/button_3.mp3"},
        {"menuButtonClick", "audio/sfx/button_light_switch_02_stereo.wav"},
        {"introLetter", "audio/sfx/intro_letter.mp3"},
        {"inventoryClose", "audio/sfx/inventory_close.mp3"},
        {"inventoryOpen", "audio/sfx/inventory_open.mp3"},
        {"takeItem", "audio/sfx/take_item.mp3"},
        {"rumble", "audio/sfx/rumble.mp3"},
        {"rumble2", "audio/sfx/rumble_2.mp3"},
        {"selectItem", "audio/sfx/select_item.mp3"},
        {"cameraPhoto", "audio/sfx/camera_photo.mp3"},
        {"cameraSwipeOn", "audio/sfx/camera_swipe_on.mp3"},
        {"cameraSwipeOff", "audio/sfx/camera_swipe_off.mp3"},
        {"fire", "audio/sfx/SFX_Fire.mp3"},
        {"mapOpen", "audio/sfx/map_open.mp3"},
        {"abmienceWaterStream", "audio/sfx/SFX_Ambience_Water_Stream.mp3"},
        {"doorOpen", "audio/sfx/door_open.mp3"},
        {"woodDoorSlide", "audio/sfx/wood_door_slide.mp3"},
        {"placeWood", "audio/sfx/place_wood.mp3"},
        {"chestLocked", "audio/sfx/chest_locked.mp3"},
        {"chestOpen", "audio/sfx/chest_open.mp3"},
        {"downRope", "audio/sfx/down_rope.mp3"},
        {"woodChop", "audio/sfx/wood_chop.mp3"},
        {"moveCloth", "audio/sfx/move_cloth.mp3"},
        {"hatchLockedShut", "audio/sfx/hatch_locked_shut.mp3"},
        {"ladderFootsteps", "audio/sfx/ladder_footsteps.mp3"},
        {"stepsFootsteps", "audio/sfx/steps_footsteps.mp3"},
        {"openHatch", "audio/sfx/open_hatch.mp3"},
        {"turnCrankHandle", "audio/sfx/turn_crank_handle.mp3"},
        {"caveDripping", "audio/sfx/cave_dripping.mp3"},
        {"stoneGrindIn", "audio/sfx/stone_grind_in.mp3"},
        {"stoneGrindOut", "audio/sfx/stone_grind_out.mp3"},
        {"puzzlePieceSelect", "audio/sfx/puzzle_piece_select.mp3"},
        {"puzzlePieceSwap", "audio/sfx/puzzle_piece_swap.mp3"},
        {"puzzleNotch", "audio/sfx/puzzle_notch.mp3"},
        {"placeBall", "audio/sfx/place_ball.mp3"},
        {"chestPuzzleSlide", "audio/sfx/chest_puzzle_slide.mp3"},
        {"placeAmulet", "audio/sfx/place_amulet.mp3"},
        {"buttonPress", "audio/sfx/button_press.mp3"},
        {"amuletLock", "audio/sfx/amulet_lock.mp3"},
        {"crankAndSlide", "audio/sfx/crank_and_slide.mp3"},
        {"tileGlowOn", "audio/sfx/tile_glow_on.mp3"},
        {"tileGlowOff", "audio/sfx/tile_glow_off.mp3"},
        {"keyInSlot", "audio/sfx/key_in_slot.mp3"},
        {"puzzleButton", "audio/sfx/puzzle_button.mp3"},
        {"stonesSliding", "audio/sfx/stones_sliding.mp3"},
        {"wheelDialTurn", "audio/sfx/wheel_dial_turn.mp3"},
        {"tileChange", "audio/sfx/tile_change.mp3"},
        {"stoneSlidesDown", "audio/sfx/stone_slides_down.mp3"},
        {"slideWoodDoors", "audio/sfx/slide_wood_doors.mp3"},
        {"flash1", "audio/sfx/SFX_Trail_4_Puzzle_Amulet_Flash.mp3"},
        {"flashSound1", "audio/sfx/SFX_Trail_4_Puzzle_Amulet_Flash.mp3"},
        {"metalBoxOpen", "audio/sfx/metal_box_open.mp3"},
        {"placePryBar", "audio/sfx/place_pry_bar.mp3"},
        {"metalGateOpening", "audio/sfx/metal_gate_opening.mp3"},
        {"puzzleDiscTurn", "audio/sfx/puzzle_disc_turn.mp3"},
        {"tilesLock", "audio/sfx/tiles_lock.mp3"},
        {"waterIntoPipes", "audio/sfx/water_into_pipes.mp3"},
        {"metalHandleUp", "audio/sfx/metal_handle_up.mp3"},
        {"metalHandleDown", "audio/sfx/metal_handle_down.mp3"},
        {"electricSparks", "audio/sfx/SFX_Trail_7_Bomb_Fuse.mp3"},
        {"stoneSlide2", "audio/sfx/stone_slide_2.mp3"},
        {"placeDiamond", "audio/sfx/place_diamond.mp3"},
        {"boatEnterWater", "audio/sfx/boat_enter_water.mp3"},
        {"canoePlug", "audio/sfx/canoe_plug.mp3"},
        {"canoeSand", "audio/sfx/canoe_sand.mp3"},
        {"grapplingOnBar", "audio/sfx/grappling_on_bar.mp3"},
        {"throwGrappling", "audio/sfx/throw_grappling.mp3"},
        {"moveKnob", "audio/sfx/move_knob.mp3"},
        {"gearTurning", "audio/sfx/gear_turning.mp3"},
        {"pinSlideIn", "audio/sfx/pin_slide_in.mp3"},
        {"placeWeight", "audio/sfx/place_weight.mp3"},
        {"wavesCrashing", "audio/sfx/waves_crashing.mp3"},
        {"slideStone", "audio/sfx/slide_stone.mp3"},
        {"moveHoop", "audio/sfx/move_hoop.mp3"},
        {"findTreasure", "audio/sfx/find_treasure.mp3"},
        {"cutBush", "audio/sfx/cutting_bush.mp3"},
        {"basketUpDown", "audio/sfx/basket_up_down.mp3"},
        {"boardHittingGround", "audio/sfx/board_hitting_ground.mp3"},
        {"boulderHittingGround", "audio/sfx/boulder_hitting_ground.mp3"},
        {"boulderLifting", "audio/sfx/boulder_lifting.mp3"},
        {"climbUpRope", "audio/sfx/climb_up_rope.mp3"},
        {"gong1", "audio/sfx/gong_1.mp3"},
        {"gong2", "audio/sfx/gong_2.mp3"},
        {"gong3", "audio/sfx/gong_3.mp3"},
        {"heavyDoorSliding", "audio/sfx/heavy_door_sliding.mp3"},
        {"movingBranch", "audio/sfx/moving_branch.mp3"},
        {"pianoKey1", "audio/sfx/piano_key_1.mp3"},
        {"pianoKey2", "audio/sfx/piano_key_2.mp3"},
        {"pianoKey3", "audio/sfx/piano_key_3.mp3"},
        {"pianoKey4", "audio/sfx/piano_key_4.mp3"},
        {"pianoKey5", "audio/sfx/piano_key_5.mp3"},
        {"pianoKey6", "audio/sfx/piano_key_6.mp3"},
        {"pianoKey7", "audio/sfx/piano_key_7.mp3"},
        {"pianoKey8", "audio/sfx/piano_key_8.mp3"},
        {"puzzleWater", "audio/sfx/puzzle_water.mp3"},
        {"ropeDownWell", "audio/sfx/rope_down_well.mp3"},
        {"ropeRetracting", "audio/sfx/rope_retracting.mp3"},
        {"rushingWater", "audio/sfx/rushing_water.mp3"},
        {"sawingPipe", "audio/sfx/sawing_pipe.mp3"},
        {"spinningPuzzle", "audio/sfx/spinning_puzzle.mp3"},
        {"totemBreakingOpen", "audio/sfx/totem_breaking_open.mp3"},
        {"unscrewingScrews", "audio/sfx/unscrewing_screws.mp3"},
        {"waterfall", "audio/sfx/waterfall.mp3"},
        {"woodenBoardFalling", "audio/sfx/wooden_board_falling.mp3"},
        {"footstepsGravel1", "audio/sfx/footsteps_gravel_1.mp3"},
        {"footstepsGravel2", "audio/sfx/footsteps_gravel_2.mp3"},
        {"footstepsGravel3", "audio/sfx/footsteps_gravel_3.mp3"},
        {"footstepsGravel4", "audio/sfx/footsteps_gravel_4.mp3"},
        {"footstepsGravel5", "audio/sfx/footsteps_gravel_5.mp3"},
        {"footstepsStonePath", "audio/sfx/footsteps_stone_path.mp3"},
        {"birdsChirpingFlying", "audio/sfx/birds_chirping_flying.mp3"},
        {"ambienceBirds1", "audio/sfx/ambience_birds_1.mp3"},
        {"ambienceBirds2", "audio/sfx/ambience_birds_2.mp3"},
        {"ambienceBirds3", "audio/sfx/ambience_birds_3.mp3"},
        {"strikeMatch", "audio/sfx/strike_match.mp3"},    };
    return files;
}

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

void Core::fadeOutAudioChannel(int channel, double ms) { g_.engine.audio->fadeOut(channel, ms); }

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
    const std::string language = g_.setting("language", "english");
    auto lang = g_.languages.find(language);
    if (lang == g_.languages.end() || !lang->is_object()) return "";
    return text(*lang, key);
}

bool Core::langNotEnglish() const { return g_.setting("language", "english") != "english"; }


}  // namespace game
