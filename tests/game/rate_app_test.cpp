// The rating overlay: called up by a counted black fade into a world scene, its three answers
// (and the stars), the HUD brought back as it was, and only one answer per showing.
#include <gtest/gtest.h>

#include "tests/game/framework_fixtures.hpp"

using framework_test::addProbes;
using framework_test::settingsInGame;
using framework_test::startingIn;
using testing_support::GameHarness;
using testing_support::GameOptions;

namespace {

// Compared whole with the list of URLs the harness has collected, so the rating answers fail if a
// single character of the page changes.
const std::string kRatingPage = "https://play.google.com/store/apps/details?id=com.example.emberwake";

// What a test holds on to while it runs. Members are destroyed in reverse order, so the harness
// goes down before this reference to the probes is released.
struct Playing {
    std::shared_ptr<framework_test::Probes> probes;
    std::unique_ptr<GameHarness> h;
};

// A game in progress in a world scene with the rating count full; a black fade calls the overlay up.
Playing rateOverlayUp(bool hudShown, double count = 150) {
    auto s = settingsInGame("scenes.probe_room");
    // A count of 150 is full: the next counted fade calls the overlay up and leaves the number as
    // it is.
    s["overlayRateAppSceneCount"] = count;
    s["overlayPostcardsFeatureClosed"] = true;  // the other overlay stays away
    GameOptions o = startingIn("scenes.probe_room", s);
    Playing p;
    p.probes = addProbes(o, {"scenes.probe_room"});
    // The options hold one start-up hook, so the one already there is copied and run first; plain
    // assignment would drop it. It is called without a check, and an empty std::function throws,
    // so this must come after the calls that fill it.
    auto before = o.beforeStartUp;
    o.beforeStartUp = [before](game::Game& g) {
        before(g);
        g.newGameNotification.noticeURL = "offline:";
    };
    p.h = std::make_unique<GameHarness>(o);
    // This has to come before the fade: the overlay saves whether it found the HUD shown, and the
    // answer later goes by that.
    if (hudShown) p.h->game().hud.show();
    p.h->game().core.fadeToScene("scenes.probe_room");
    // 920 ms from the start of the fade until the overlay is called up.
    p.h->advance(400 + 400 + 100 + 20);
    p.h->advance(520);  // its 500 ms fade-in
    return p;
}

TEST(RateApp, ACountedFadeIntoAWorldSceneCallsItUpOverAHiddenHud) {
    auto p = rateOverlayUp(true);
    GameHarness& h = *p.h;
    ASSERT_EQ(h.engine().scenes.overlayName(), "overlays.rate_app");
    EXPECT_FALSE(h.game().hud.groupHUDVisible);
    EXPECT_EQ(h.saved("table_settings.json")["overlayWasHUDOpen"], true);
    const auto& s = h.game().screen;
    auto title = std::dynamic_pointer_cast<engine::Text>(h.find("rateAppTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Enjoying The Emberwake?");
    EXPECT_DOUBLE_EQ(title->y, s.centerY - 180);
    // The stars stand 120 apart around the centre: star 1 at centerX - 240, star 3 at centerX,
    // star 5 at centerX + 240.
    for (int i = 1; i <= 5; ++i) EXPECT_DOUBLE_EQ(h.find("rateAppStar" + std::to_string(i))->x, s.centerX - 360 + 120 * i);
    EXPECT_DOUBLE_EQ(h.find("btnRateApp")->x, s.centerX - 250);
    EXPECT_DOUBLE_EQ(h.find("btnRemindMe")->x, s.centerX);
    EXPECT_DOUBLE_EQ(h.find("btnNoThanks")->x, s.centerX + 250);
    // The scene beneath takes no touch.
    h.tap(100, 100);
    EXPECT_EQ((*p.probes)["scenes.probe_room"].taps, 0);
}

TEST(RateApp, EachAnswerClosesItAndBringsTheHudBack) {
    struct Case {
        std::string control;
        bool closedForGood;
        double count;
        bool opensRatingPage;
    };
    // The stars answer just as the rate button does. "Remind me" is the one answer that empties
    // the count and leaves the overlay free to return.
    const Case cases[] = {{"btnRateApp", true, 150, true},
                          {"rateAppStars", true, 150, true},
                          {"btnRemindMe", false, 0, false},
                          {"btnNoThanks", true, 150, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        auto p = rateOverlayUp(true);
        GameHarness& h = *p.h;
        ASSERT_EQ(h.engine().scenes.overlayName(), "overlays.rate_app");
        ASSERT_TRUE(h.tap(c.control));
        EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
        // Read before any time passes: the answer must be on disk, and the HUD shown again, at the
        // tap and not at the end of the fade-out.
        const auto saved = h.saved("table_settings.json");
        EXPECT_EQ(saved["overlayRateAppClosed"], c.closedForGood);
        EXPECT_EQ(saved["overlayRateAppSceneCount"], c.count);
        EXPECT_EQ(h.openedURLs(), c.opensRatingPage ? std::vector<std::string>{kRatingPage} : std::vector<std::string>{});
        EXPECT_TRUE(h.game().hud.groupHUDVisible);
        // Still up after 380 ms and gone after 420, so the fade-out ends between the two.
        h.advance(380);
        EXPECT_EQ(h.engine().scenes.overlayName(), "overlays.rate_app");
        h.advance(40);
        EXPECT_EQ(h.engine().scenes.overlayName(), "");
        EXPECT_EQ(h.currentScene(), "scenes.probe_room");
        // The next counted fade into the world brings it back only after "remind me" counted anew.
        h.game().core.fadeToScene("scenes.probe_room");
        h.advance(1500);
        EXPECT_EQ(h.engine().scenes.overlayName(), "");
        // An overlay closed for good stops the counting, so 150 stays 150; after "remind me" this
        // fade takes 0 to 1.
        EXPECT_EQ(h.saved("table_settings.json")["overlayRateAppSceneCount"], c.closedForGood ? 150 : 1);
    }
}

TEST(RateApp, AHudThatWasHiddenStaysHidden) {
    auto p = rateOverlayUp(false);
    GameHarness& h = *p.h;
    ASSERT_EQ(h.engine().scenes.overlayName(), "overlays.rate_app");
    EXPECT_EQ(h.saved("table_settings.json")["overlayWasHUDOpen"], false);
    ASSERT_TRUE(h.tap("btnNoThanks"));
    h.advance(420);
    EXPECT_FALSE(h.game().hud.groupHUDVisible);
}

TEST(RateApp, OnlyTheFirstAnswerCountsWhileItFadesOut) {
    auto p = rateOverlayUp(true);
    GameHarness& h = *p.h;
    ASSERT_TRUE(h.tap("btnRemindMe"));
    // Early in the fade-out the controls can still be hit. A second answer that was taken would
    // open the page or set overlayRateAppClosed, and neither may happen.
    h.advance(100);
    h.tap(h.centreOf(h.find("rateAppStars")).x, h.centreOf(h.find("rateAppStars")).y);
    ASSERT_TRUE(h.tap("btnRateApp"));
    EXPECT_TRUE(h.openedURLs().empty());
    EXPECT_EQ(h.saved("table_settings.json")["overlayRateAppClosed"], false);
    h.advance(400);
    EXPECT_EQ(h.engine().scenes.overlayName(), "");
}

TEST(RateApp, AfterRemindMeItComesBackOnceTheCountIsFullAgain) {
    auto p = rateOverlayUp(true, 150);
    GameHarness& h = *p.h;
    ASSERT_TRUE(h.tap("btnRemindMe"));
    h.advance(420);
    // The count starts at 0 and round i leaves it at i + 1, so the last round fills it to 150
    // without showing anything. The fade after the loop is the one that finds it full.
    for (int i = 0; i < 150; ++i) {
        h.game().core.fadeToScene("scenes.probe_room");
        h.advance(820);
        ASSERT_EQ(h.engine().scenes.overlayName(), "") << i;
    }
    EXPECT_EQ(h.saved("table_settings.json")["overlayRateAppSceneCount"], 150);
    h.game().core.fadeToScene("scenes.probe_room");
    h.advance(920);
    EXPECT_EQ(h.engine().scenes.overlayName(), "overlays.rate_app");
}

}  // namespace
