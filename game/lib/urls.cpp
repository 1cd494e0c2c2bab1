/*
 * Builds the store link for the edition in g_.flags.publishForAppStore and opens it through the
 * engine: 1 is Apple, 2 Google Play, 3 Amazon, 4 Galaxy, 5 and 6 Steam. Ids from the table of
 * games are checked before they are joined to a store's prefix. An id that fails yields an empty
 * string, which open() ignores, so callers need no test of their own.
 */
#include "game/lib/urls.hpp"

#include "game/game.hpp"

namespace game {

namespace {

// The stores' own link forms.
const std::string kAppleApp = "https://apps.apple.com/app/id";
const std::string kAppleDeveloper = "https://apps.apple.com/developer/id";
const std::string kGooglePlayApp = "https://play.google.com/store/apps/details?id=";
const std::string kGooglePlayDeveloper = "https://play.google.com/store/apps/developer?id=";
const std::string kAmazonApp = "amzn://apps/android?p=";
const std::string kGalaxyApp = "https://apps.samsung.com/appquery/appDetail.as?appId=";
const std::string kGalaxyRating = "https://apps.samsung.com/appquery/appRating.as?appId=";
// The steam: scheme makes the Steam client open the web address that follows it.
const std::string kSteamApp = "steam://openurl/https://store.steampowered.com/app/";
const std::string kSteamDeveloper = "steam://openurl/https://store.steampowered.com/developer/";

// The maker on each store.
const std::string kAppleDeveloperId = "1000000001";
const std::string kGooglePlayDeveloperName = "ExampleGamesStudio";
// Amazon's link names the maker through one of its packages; showAll=1 then asks for all of that
// maker's apps.
const std::string kAmazonShowAllPackage = "com.example.emberwake";
const std::string kSteamDeveloperName = "examplegamesstudio";

}  // namespace

const std::map<std::string, AppIds>& Urls::otherGames() {
    // Built at the first call and shared from then on. The values follow the field order of
    // AppIds: macOS, iOS, Google Play, Amazon, Galaxy, Steam. All are strings, so two swapped ids
    // would still compile.
    static const std::map<std::string, AppIds> games = {
        {"mirrowen", {"1000000101", "1000000102", "com.example.mirrowen", "com.example.mirrowen.amz",
                      "com.example.mirrowen", "3000101"}},
        {"emberwake", {"1000000111", "1000000112", "com.example.emberwake", "com.example.emberwake",
                       "com.example.emberwake", "3000111"}},
        {"emberwake_2", {"1000000121", "1000000122", "com.example.emberwake2", "com.example.emberwake2",
                         "com.example.emberwake2", "3000121"}},
        {"brackenfold", {"1000000131", "1000000132", "com.example.brackenfold", "com.example.brackenfold",
                         "com.example.brackenfold", "3000131"}},
        {"brackenfold_2", {"1000000141", "1000000142", "com.example.brackenfold2", "com.example.brackenfold2",
                           "com.example.brackenfold2", "3000141"}},
        {"sallowmere", {"1000000151", "1000000152", "com.example.sallowmere", "com.example.sallowmere",
                        "com.example.sallowmere", "3000151"}},
        {"dunwerry", {"1000000161", "1000000162", "com.example.dunwerry", "com.example.dunwerry",
                      "com.example.dunwerry", "3000161"}},
        {"dunwerry_2", {"1000000171", "1000000172", "com.example.dunwerry2", "com.example.dunwerry2",
                        "com.example.dunwerry2", "3000171"}},
        {"pindlecrag", {"1000000181", "1000000182", "com.example.pindlecrag", "com.example.pindlecrag",
                        "com.example.pindlecrag", "3000181"}},
        {"orrisvale", {"1000000191", "1000000192", "com.example.orrisvale", "com.example.orrisvale",
                       "com.example.orrisvale", ""}},
    };
    return games;
}

bool Urls::isNumericId(const std::string& id) {
    // The digits are never converted to a number, so a long id cannot overflow.
    if (id.empty() || id.size() > 20) return false;
    for (char c : id)
        if (c < '0' || c > '9') return false;
    return true;
}

// Characters with a meaning in a URL, such as / ? & and #, are refused, so an id cannot add a
// parameter to the link. "com.example.mirrowen.amz" passes, while a hyphen fails.
bool Urls::isPackageId(const std::string& id) {
    if (id.empty() || id.size() > 150) return false;
    for (char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
        if (!ok) return false;
    }
    return true;
}

void Urls::open(const std::string& url) {
    if (!url.empty()) g_.engine.native.openURL(url);
}

std::string Urls::appPageURL(const AppIds& ids, bool allowEmptySteamId) const {
    const bool desktop = g_.flags.publishOnDesktop;
    switch (g_.flags.publishForAppStore) {
        case 1: {
            // Apple gives the Mac and iOS apps separate ids, and the mt value has to match: 12 for
            // the Mac, 8 for iOS.
            const std::string& id = desktop ? ids.macOS : ids.iOS;
            if (!isNumericId(id)) return "";
            return kAppleApp + id + (desktop ? "?mt=12&ls=1" : "?mt=8&ls=1");
        }
        case 2: return isPackageId(ids.googlePlay) ? kGooglePlayApp + ids.googlePlay : "";
        case 3: return isPackageId(ids.amazon) ? kAmazonApp + ids.amazon : "";
        case 4: return isPackageId(ids.galaxy) ? kGalaxyApp + ids.galaxy : "";
        case 5:
        case 6:
            // With allowEmptySteamId an empty id gives the bare prefix, as happens for "orrisvale"
            // through openGameURL(); an id that is present must still be digits.
            if (isNumericId(ids.steam) || (allowEmptySteamId && ids.steam.empty())) return kSteamApp + ids.steam;
            return "";
    }
    return "";
}

void Urls::openRateAppURL() {
    // at() throws if the key is missing, so the table has to keep its "emberwake" row.
    const AppIds& own = otherGames().at("emberwake");
    const bool desktop = g_.flags.publishOnDesktop;
    switch (g_.flags.publishForAppStore) {
        case 1: {
            const std::string& id = desktop ? own.macOS : own.iOS;
            if (isNumericId(id)) open(kAppleApp + id + (desktop ? "?action=write-review&mt=12&ls=1" : "?action=write-review&mt=8"));
            return;
        }
        case 4:
            if (isPackageId(own.galaxy)) open(kGalaxyRating + own.galaxy);
            return;
        // Just editions 1 and 4 have a rating link of their own here; the others open the game's
        // store page, from which an unknown edition gets "" and opens nothing.
        default: open(appPageURL(own));
    }
}

// The ids used here are constants of this file and are joined without a check. An edition outside
// 1 to 6 opens nothing.
void Urls::openAllAppsOnStore() {
    switch (g_.flags.publishForAppStore) {
        case 1: open(kAppleDeveloper + kAppleDeveloperId + (g_.flags.publishOnDesktop ? "?mt=12&ls=1" : "?mt=8&ls=1")); return;
        case 2: open(kGooglePlayDeveloper + kGooglePlayDeveloperName); return;
        case 3: open(kAmazonApp + kAmazonShowAllPackage + "&showAll=1"); return;
        case 4: return;  // this edition links to no page of the maker
        case 5:
        case 6: open(kSteamDeveloper + kSteamDeveloperName); return;
    }
}

void Urls::openGameURL(const std::string& key) {
    auto it = otherGames().find(key);
    if (it == otherGames().end()) return;
    // Passing true lets a game without a Steam id still lead to the store.
    open(appPageURL(it->second, true));
}

}  // namespace game
