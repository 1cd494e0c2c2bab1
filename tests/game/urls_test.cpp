// The store links of all six editions: this game's rating page, the maker's page and the
// pages of the maker's games.
#include <gtest/gtest.h>

#include <set>

#include "tests/support/game_harness.hpp"

using testing_support::GameHarness;
using testing_support::GameOptions;

namespace {

// The number is stored in publishForAppStore and the flag in publishOnDesktop, so together they
// pick the store. Number 1 is listed with both flag values, which is why label() adds " desktop":
// {1, true} reads "1 desktop" in a failure trace and {1, false} reads "1".
struct Edition {
    int number;
    bool desktop;
    std::string label() const { return std::to_string(number) + (desktop ? " desktop" : ""); }
};

// The store is chosen through the options a harness is built from, so a test needs a fresh harness
// per edition. The hook replaces the notice address on the game it is handed.
GameOptions edition(const Edition& e) {
    GameOptions o;
    o.flags.publishForAppStore = e.number;
    o.flags.publishOnDesktop = e.desktop;
    o.beforeStartUp = [](game::Game& g) { g.newGameNotification.noticeURL = "offline:"; };
    return o;
}

TEST(Urls, TheRatingOverlayOpensThisGamesRatingPageOnEachStore) {
    struct Case {
        Edition e;
        std::string url;
    };
    // Number 1 has a separate id and mt value for each desktop setting: id1000000112 with mt=8,
    // id1000000111 with mt=12. Editions 5 and 6 expect the same Steam address although their
    // desktop flags differ.
    const Case cases[] = {{{1, false}, "https://apps.apple.com/app/id1000000112?action=write-review&mt=8"},
                          {{1, true}, "https://apps.apple.com/app/id1000000111?action=write-review&mt=12&ls=1"},
                          {{2, false}, "https://play.google.com/store/apps/details?id=com.example.emberwake"},
                          {{3, false}, "amzn://apps/android?p=com.example.emberwake"},
                          {{4, false}, "https://apps.samsung.com/appquery/appRating.as?appId=com.example.emberwake"},
                          {{5, true}, "steam://openurl/https://store.steampowered.com/app/3000111"},
                          {{6, false}, "steam://openurl/https://store.steampowered.com/app/3000111"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.e.label());
        GameHarness h(edition(c.e));
        h.skipSplash();
        h.advance(650);  // the splash's curtain has cleared
        h.engine().scenes.showOverlay("overlays.rate_app", {.isModal = true});
        ASSERT_TRUE(h.tap("btnRateApp"));
        // Comparing the whole list also catches a second address opened by the same tap.
        EXPECT_EQ(h.openedURLs(), (std::vector<std::string>{c.url}));
    }
}

TEST(Urls, TheMakersPageOnEachStoreAndNoneOnTheGalaxyEdition) {
    struct Case {
        Edition e;
        std::string url;  // "" : nothing opens
    };
    const Case cases[] = {{{1, false}, "https://apps.apple.com/developer/id1000000001?mt=8&ls=1"},
                          {{1, true}, "https://apps.apple.com/developer/id1000000001?mt=12&ls=1"},
                          {{2, false}, "https://play.google.com/store/apps/developer?id=ExampleGamesStudio"},
                          {{3, false}, "amzn://apps/android?p=com.example.emberwake&showAll=1"},
                          {{4, false}, ""},
                          {{5, true}, "steam://openurl/https://store.steampowered.com/developer/examplegamesstudio"},
                          {{6, false}, "steam://openurl/https://store.steampowered.com/developer/examplegamesstudio"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.e.label());
        GameHarness h(edition(c.e));
        // Called directly on the game's urls, so no splash has to be skipped and no button has to
        // be on stage.
        h.game().urls.openAllAppsOnStore();
        // An empty url in the table becomes an empty list, not a list holding one empty string.
        // Edition 4 would therefore fail if it opened an address without text.
        EXPECT_EQ(h.openedURLs(), c.url.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.url});
    }
}

TEST(Urls, EachOfTheMakersGamesOpensItsPageOnTheEditionsStore) {
    struct Case {
        Edition e;
        std::string emberwake2, mirrowen;
        std::string form;  // the start every page of the store has
    };
    // A page can't be built from the key alone: "emberwake_2" becomes emberwake2 in the package
    // names, and edition 3 adds ".amz" to mirrowen but not to emberwake2.
    const Case cases[] = {
        {{1, false}, "https://apps.apple.com/app/id1000000122?mt=8&ls=1", "https://apps.apple.com/app/id1000000102?mt=8&ls=1", "https://apps.apple.com/app/id"},
        {{1, true}, "https://apps.apple.com/app/id1000000121?mt=12&ls=1", "https://apps.apple.com/app/id1000000101?mt=12&ls=1", "https://apps.apple.com/app/id"},
        {{2, false}, "https://play.google.com/store/apps/details?id=com.example.emberwake2",
         "https://play.google.com/store/apps/details?id=com.example.mirrowen",
         "https://play.google.com/store/apps/details?id=com.example."},
        {{3, false}, "amzn://apps/android?p=com.example.emberwake2", "amzn://apps/android?p=com.example.mirrowen.amz",
         "amzn://apps/android?p=com.example."},
        {{4, false}, "https://apps.samsung.com/appquery/appDetail.as?appId=com.example.emberwake2",
         "https://apps.samsung.com/appquery/appDetail.as?appId=com.example.mirrowen",
         "https://apps.samsung.com/appquery/appDetail.as?appId=com.example."},
        {{5, true}, "steam://openurl/https://store.steampowered.com/app/3000121",
         "steam://openurl/https://store.steampowered.com/app/3000101", "steam://openurl/https://store.steampowered.com/app/"},
        {{6, false}, "steam://openurl/https://store.steampowered.com/app/3000121",
         "steam://openurl/https://store.steampowered.com/app/3000101", "steam://openurl/https://store.steampowered.com/app/"}};
    // The order matters at the end: orrisvale must stay last, because the Steam check reads the
    // last address opened.
    const std::vector<std::string> keys = {"mirrowen",   "emberwake",  "emberwake_2", "brackenfold", "brackenfold_2",
                                           "sallowmere", "dunwerry",   "dunwerry_2",  "pindlecrag",  "orrisvale"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.e.label());
        GameHarness h(edition(c.e));
        auto& urls = h.game().urls;
        urls.openGameURL("emberwake_2");
        urls.openGameURL("mirrowen");
        // openedURLs() keeps growing for the life of the harness, so these two exact addresses are
        // compared before the loop adds more.
        EXPECT_EQ(h.openedURLs(), (std::vector<std::string>{c.emberwake2, c.mirrowen}));
        // Every game of the table has a page of its own on this store, in the store's form.
        std::set<std::string> pages;
        for (const auto& key : keys) {
            // The loop starts with two addresses already in the list, so the first key has to
            // bring it from 2 to 3. Asserting the growth first keeps back() from returning the
            // page of an earlier key.
            const size_t before = h.openedURLs().size();
            urls.openGameURL(key);
            ASSERT_EQ(h.openedURLs().size(), before + 1) << key;
            const std::string& url = h.openedURLs().back();
            // rfind with position 0 can match only at the start, so a result of 0 means the
            // address begins with the form; otherwise it is npos.
            EXPECT_EQ(url.rfind(c.form, 0), 0u) << url;
            pages.insert(url);
        }
        const bool steam = c.e.number >= 5;
        // The set drops duplicates, so ten keys need ten different pages. Two keys sharing a page
        // would leave nine.
        EXPECT_EQ(pages.size(), keys.size());
        // The one game without a Steam id opens the store's app page with an empty id.
        if (steam) {
            // This address equals the Steam form itself, so it passes the prefix test above, and
            // it counts as one distinct page in the set.
            EXPECT_EQ(h.openedURLs().back(), "steam://openurl/https://store.steampowered.com/app/");
        }
    }
}

TEST(Urls, AKeyThatIsNotOneOfTheMakersGamesOpensNothing) {
    // The desktop flag is false for each number here, so edition 5 also runs in a pairing the
    // tables above don't use.
    for (int e = 1; e <= 6; ++e) {
        SCOPED_TRACE(e);
        GameHarness h(edition({e, false}));
        // Keys have to match exactly: a change of case, a trailing space or a path in front is
        // enough to miss. The list is checked once after the loop, since one address from any of
        // the five would make it non-empty.
        for (const std::string key : {"", "nonexistent", "EMBERWAKE_2", "emberwake_2 ", "../emberwake"}) h.game().urls.openGameURL(key);
        EXPECT_TRUE(h.openedURLs().empty());
    }
}

}  // namespace
