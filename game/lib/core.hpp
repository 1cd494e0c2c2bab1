#pragma once
// The framework's shared services: scene changes behind the curtains, saving and loading the
// tables, music and sound effects, texts, camera photos, map marks and screen effects.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <string>

#include "engine/engine.hpp"
#include "game/tables/state.hpp"
#include "game/tables/steps.hpp"

namespace game {

class Game;

class Core {
public:
    explicit Core(Game& g) : g_(g) {}
    // What happens when the module loads: the back-key and play-time listeners, the curtains.
    void load();

    // ---- scene changes ----
    bool fadeToScene(const std::string& scene, double ms = 400, Json params = Json::object());
    bool fadeWhiteToScene(const std::string& scene, double ms = 400, Json params = Json::object());
    bool zoomFadeToScene(const std::string& scene, double x, double y, const engine::GroupRef& view, double scale = 5,
                         double zoomMs = 1200, double fadeMs = 800, Json params = Json::object());
    void slideLeftToScene(const std::string& scene, double ms = 1300);
    void slideRightToScene(const std::string& scene, double ms = 1300);
    void slideUpToScene(const std::string& scene, double ms = 1300);
    void slideDownToScene(const std::string& scene, double ms = 1300);
    // True while a curtain closes toward another scene than `scene`, until that change is
    // done: a scene that arrives meanwhile (a slide finished early by the change) is being left.
    bool leavingFor(const std::string& scene) const {
        return (!blackHold_.closingTo.empty() && blackHold_.closingTo != scene) ||
               (!whiteHold_.closingTo.empty() && whiteHold_.closingTo != scene);
    }

    // ---- tables ----
    // directory: Documents by default; any other value than the four raises.
    void saveTable(const Json& table, const std::string& fileName, engine::Directory dir = engine::Directory::Documents);
    // While a SaveHold lives, each table saved is written once, when the last hold ends, so
    // that a tap changing several tables saves each once however many steps it takes.
    class SaveHold {
    public:
        explicit SaveHold(Core& core) : core_(core) { ++core_.saveHolds_; }
        ~SaveHold() {
            if (--core_.saveHolds_ == 0) core_.writeHeldSaves();
        }
        SaveHold(const SaveHold&) = delete;
        SaveHold& operator=(const SaveHold&) = delete;

    private:
        Core& core_;
    };
    // Nothing for a file that is missing, damaged (unreadable, too big or deep, not JSON, one of
    // the six tables in the wrong shape); a damaged file is kept aside before it is first replaced.
    std::optional<Json> loadTable(const std::string& fileName, engine::Directory dir = engine::Directory::Documents);
    // The reading half of loadTable, on its own (the fuzzer's way in). `damaged` tells a file
    // that is there but unusable from a missing one.
    static std::optional<Json> readSaveFile(const engine::Files& files, const std::string& fileName,
                                            engine::Directory dir, bool* damaged = nullptr);
    bool deleteTable(const std::string& fileName, engine::Directory dir = engine::Directory::Documents);
    void saveSettings();
    void saveSteps();
    void saveCurrentScene(const std::string& scene, const std::string& musicType);
    void saveSettingsIfHintCooldownTimer();
    void savePeriodically();
    void cancelSavePeriodically();

    // ---- sound ----
    void setUpAudio();
    int playSoundFX(const std::string& key, int loops = 0, double factor = 1);
    // A channel from 1 up; 0 (no channel found) does nothing.
    void fadeOutAudioChannel(int channel, double ms = 400);
    void playAudioMenu();
    void playAudioMain();
    void playAudioPuzzle();
    void playAudioMenuDelay(double delay = 600);
    void playAudioMainDelay(double delay = 600);
    void playAudioPuzzleDelay(double delay = 600);
    void fadeOutAudioMenu(double ms = 500);
    void fadeOutAudioMain(double ms = 500);
    void fadeOutAudioPuzzle(double ms = 500);
    // The sound of an effect key (0 when the key is unknown).
    engine::SoundHandle soundFX(const std::string& key) const;
    // The sound table (game/tables/sounds.hpp).
    static const std::vector<std::pair<std::string, std::string>>& soundFXFiles();

    // ---- texts ----
    std::string getLangText(const std::string& key) const;
    bool langNotEnglish() const;
    // The language the texts are read in: the stored one, or English where it has no table.
    std::string readingLanguage() const;

    // ---- help dialog ----
    bool showHelpDialog(const std::string& text);
    bool closeHelpDialog();

    // ---- camera, map, effects, play time ----
    void showCameraAnimation(const std::string& photoId);
    bool takePhoto(const std::string& photoId);
    void removeCameraPhoto(const std::string& photoId);
    void updateMap(const std::string& mapKey);
    void showFastTravelTooltip(Flag f);
    bool touchFastTravelToucharea(engine::TouchEvent& e);
    void glow(const engine::ObjRef& object, double lower = 0.5, double upper = 1);
    bool shakeScreen(const engine::ObjRef& object, int count = 60, double amplitude = 7);
    void showFallingLeaves(engine::Group& group);
    void startGameplayTimer();
    void endGameplayTimer();
    void bookGameplayTime();

    // The curtains, built when the module loads.
    std::shared_ptr<engine::Rect> fadeRect, fadeWhiteRect;
    // The camera-photo animation while it runs.
    engine::GroupRef cameraGroup;
    engine::ObjRef cameraPreventTouch, cameraTakePhotoAnimation, cameraViewfinder, cameraFlash;
    // The leaves of the latest showFallingLeaves.
    std::array<engine::ObjRef, 5> objFallingLeaf{};
    std::array<engine::TimerId, 5> leafTimer{};

    double TimeLastSaveForHintCooldown = 0;

private:
    void slideToScene(const std::string& scene, engine::SceneEffect effect, double ms);
    // The console lines of saves that began to fail or succeeded again since the last call.
    void reportSaves();
    void writeTable(const Json& table, const std::string& fileName, engine::Directory dir);
    void writeHeldSaves();
    // At exit: each table whose last save failed is written once more; the console names those
    // still unsaved.
    void retryUnsavedTables();
    void changeScene(const std::string& scene, const Json& params);
    void countForOverlays(double ms);
    void callUpOverlay(const std::string& overlay, double delay);
    void fadeCurtainOut(const std::shared_ptr<engine::Rect>& curtain, double ms);
    void liftCurtain(const std::shared_ptr<engine::Rect>& curtain, double ms, std::function<void()> lifted = {});
    // Back to open and idle: its tweens and any wait to lift it dropped.
    void resetCurtain(const std::shared_ptr<engine::Rect>& curtain);
    void startLeaf(int index);
    void glowStep(const std::weak_ptr<engine::DisplayObject>& obj, double lower, double upper);
    void playTrack(int channel, engine::SoundHandle track, double volume, double fadeIn);

    Game& g_;
    // A closed curtain waiting for the new view's pictures, and what follows its lifting.
    struct CurtainHold {
        int wait = 0;
        std::function<void()> lifted;
        std::string closingTo;  // the scene it fades in toward, until the change is done
    } blackHold_, whiteHold_;
    engine::TimerId periodicSave_ = 0;
    std::set<std::pair<engine::Directory, std::string>> damaged_;  // loaded as damaged, not yet replaced
    int saveHolds_ = 0;
    struct HeldSave {
        Json table;  // as it was last asked for
        std::string fileName;
        engine::Directory dir;
    };
    std::vector<HeldSave> heldSaves_;  // in the order first asked for
    double gameplayBookedUntil_ = 0;  // the millisecond clock's reading at the last booking
    std::map<std::string, engine::SoundHandle> soundFX_;
    engine::SoundHandle soundtrackMenu_ = 0, soundtrackMain_ = 0, soundtrackPuzzle_ = 0;
};

}  // namespace game
