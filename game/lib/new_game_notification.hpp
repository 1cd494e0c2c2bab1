#pragma once
// The notice about the maker's newest game: fetched once at start from the maker's web server,
// its icon downloaded into the documents directory, and shown on the main menu as a badge
// whose icon opens the new game's store page.
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "game/tables/state.hpp"

namespace game {

class Game;

// A notice as the game keeps it; everything in it came from the network.
struct Notice {
    bool newGameAvailable = false;
    std::string imageFileName, imageURL, gameTitle;
    std::string iOSAppID, macOSAppID, androidAppID, steamAppID;

    // Only a JSON object with the known keys in their types; an available notice must name a
    // safe icon file and a web address. Anything else: nullopt.
    static std::optional<Notice> from(const Json& j);
    Json toJson() const;
};

class NewGameNotification {
public:
    explicit NewGameNotification(Game& g);
    ~NewGameNotification();
    NewGameNotification(const NewGameNotification&) = delete;
    NewGameNotification& operator=(const NewGameNotification&) = delete;

    void getServerVariableAndImage();
    bool downloadingNewGameImage = false;

    // The badge of the main menu: built from the saved notice, its entrance, its removal.
    void loadNewGameNotification(engine::Group& parent, double x, double y, double rotation);
    void animateIn();
    void remove();
    const engine::GroupRef& badge() const { return badge_; }

    // The notice's address on the maker's web server (a build setting; tests use their own).
    std::string noticeURL;
    engine::HttpOptions noticeOptions{.connectTimeoutMs = 8000, .totalTimeoutMs = 15000, .maxBytes = 64 * 1024};
    engine::HttpOptions imageOptions{.connectTimeoutMs = 8000, .totalTimeoutMs = 20000, .maxBytes = 2 * 1024 * 1024};

    static constexpr const char* kSavedFile = "new_game_notification.json";
    // A plain file name of safe characters with a picture's extension.
    static bool safeImageFileName(const std::string& name);
    // The header of a PNG or JPEG whose size a badge icon may have (at most kMaxIconSide on each
    // side): the menu's cheap look at an icon that was decoded whole before it was kept.
    static bool usableIcon(const std::string& bytes);
    // The whole decoding that a downloaded or kept icon must pass, run on the download's worker.
    static engine::FileCheck iconCheck();
    static constexpr int kMaxIconSide = 2048;

private:
    void received(const engine::HttpResponse& r);
    void downloadEnded(const engine::HttpResponse& r, const std::string& fileName);
    std::optional<Notice> savedNotice();
    void spin(const std::weak_ptr<engine::DisplayObject>& spinner);

    Game& g_;
    // Answers of the network may come after the game is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    engine::GroupRef badge_;
    std::shared_ptr<engine::Image> spinner_;
};

}  // namespace game
