// The credits screen: its links, the back arrow to more settings and the keys to settings, and
// the wide-screen layout.
#include <gtest/gtest.h>

#include "tests/game/settings_fixtures.hpp"

using settings_test::inScene;
using settings_test::offline;
using testing_support::tapInScene;
using testing_support::GameHarness;

namespace {

const std::string kScreen = "ui.settings_credits";

// Taps the five links in turn on one screen and compares the addresses handed to the system with
// those set in the build.
TEST(Credits, TheIconsAndTheButtonOpenTheMakersPages) {
    struct Case {
        const char* control;
        std::string url;
    };
    const Case cases[] = {
        {"btnFacebook", EMBERWAKE_LINK_FACEBOOK},   {"btnTwitter", EMBERWAKE_LINK_TWITTER},
        {"btnInstagram", EMBERWAKE_LINK_INSTAGRAM}, {"btnYoutube", EMBERWAKE_LINK_YOUTUBE},
        {"btnWebsite", EMBERWAKE_LINK_WEBSITE},
    };
    GameHarness h(offline());
    settings_test::enterFromMenu(h, kScreen);
    // The list of opened addresses keeps growing, so tap i must make it i + 1 long. After the
    // third tap it holds three, and index 2 is the Instagram one; a tap that opened two pages
    // would fail here.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].control);
        ASSERT_TRUE(tapInScene(h, kScreen, cases[i].control));
        EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
        ASSERT_EQ(h.openedURLs().size(), i + 1);
        EXPECT_EQ(h.openedURLs()[i], cases[i].url);
        h.advance(500);
        // Opening a page leaves the game on the credits screen, ready for the next tap.
        EXPECT_EQ(h.currentScene(), kScreen);
    }
}

TEST(Credits, TheArrowGoesToMoreSettingsAndTheKeysToSettings) {
    struct Case {
        std::string how, scene;
    };
    // The ways out differ: the arrow goes back one level, while both keys skip more settings and
    // land on settings.
    const Case cases[] = {{"arrow", "ui.settings_more_settings"}, {"back", "ui.settings"}, {"escape", "ui.settings"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        GameHarness h(offline());
        settings_test::enterFromMenu(h, kScreen);
        if (c.how == "arrow") ASSERT_TRUE(tapInScene(h, kScreen, "btnBack"));
        else h.key(c.how);
        EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
        // The change falls between 380 and 420 ms, so the test looks once just before it and once
        // just after.
        h.advance(380);
        EXPECT_EQ(h.currentScene(), kScreen);
        h.advance(40);
        EXPECT_EQ(h.currentScene(), c.scene);
    }
}

TEST(Credits, ShowsTheCreditsInTheCurrentLanguage) {
    GameHarness h(offline());
    settings_test::enterFromMenu(h, kScreen);
    // The cast gives null if the object is missing or is not a text, which the next line catches.
    auto credits = std::dynamic_pointer_cast<engine::Text>(inScene(h, kScreen, "credits"));
    ASSERT_TRUE(credits);
    EXPECT_EQ(credits->text(), h.game().core.getLangText("credits"));
    // Two empty strings would be equal as well, so the text must also have some content.
    EXPECT_FALSE(credits->text().empty());
    EXPECT_DOUBLE_EQ(credits->style().wrapWidth, 700);
}

TEST(Credits, OnAWideScreenThePanelAndTheRowMoveUp) {
    testing_support::GameOptions o = offline();
    // Only the height is lowered; with the default width this makes the screen count as wide,
    // which the assertion below confirms before any position is read.
    o.height = 540;
    GameHarness h(o);
    ASSERT_TRUE(h.game().device.isWide);
    settings_test::enterFromMenu(h, kScreen);
    // A reference and not a copy, so the edges read after the resize further down are the new
    // ones.
    const auto& s = h.game().screen;
    auto panel = inScene(h, kScreen, "creditsPanel");
    EXPECT_DOUBLE_EQ(panel->height, 380);
    EXPECT_DOUBLE_EQ(panel->y, s.centerY + 30);
    for (const char* name : {"btnWebsite", "btnFacebook", "btnYoutube"}) EXPECT_DOUBLE_EQ(inScene(h, kScreen, name)->y, 544) << name;
    auto back = inScene(h, kScreen, "btnBack");
    auto title = inScene(h, kScreen, "title");
    EXPECT_DOUBLE_EQ(back->x, s.screenLeft + 85);
    EXPECT_DOUBLE_EQ(title->y, s.screenTop + 35);
    // The same objects are checked again without entering the screen anew, so the resize itself
    // must lay them out. On this narrower screen the margins shrink: the arrow from 85 to 70, the
    // title from 35 to 30.
    h.resize(1024, 540);
    EXPECT_DOUBLE_EQ(back->x, s.screenLeft + 70);
    EXPECT_DOUBLE_EQ(back->y, s.screenTop + 40);
    EXPECT_DOUBLE_EQ(back->xScale, 0.7);
    EXPECT_DOUBLE_EQ(title->y, s.screenTop + 30);
}

}  // namespace
