#pragma once
// The store links of the build's edition: this game's rating page, the maker's page on the
// store, and the pages of the maker's games.
#include <map>
#include <string>

namespace game {

class Game;

// An app's ids on each store.
struct AppIds {
    std::string macOS;       // Mac App Store id (digits)
    std::string iOS;         // App Store id (digits)
    std::string googlePlay;  // package ids
    std::string amazon;
    std::string galaxy;
    std::string steam;       // Steam app id (digits)
};

class Urls {
public:
    explicit Urls(Game& g) : g_(g) {}
    void openRateAppURL();
    void openAllAppsOnStore();
    // A key that is not one of the maker's games opens nothing.
    void openGameURL(const std::string& key);

    // The store page of an app on this build's edition; "" when the edition has no id for it or
    // the id is not made of the characters such ids have. `allowEmptySteamId` keeps the built-in
    // table's one game without a Steam page linking to the store as it always has.
    std::string appPageURL(const AppIds& ids, bool allowEmptySteamId = false) const;

    // The maker's games by key ("emberwake" is this game).
    static const std::map<std::string, AppIds>& otherGames();

    // Store and app ids as the stores write them.
    static bool isNumericId(const std::string& id);
    static bool isPackageId(const std::string& id);

private:
    void open(const std::string& url);
    Game& g_;
};

}  // namespace game
