// The end of a game: the closing letter, the related games, the thank-you screen and the way
// back to the main menu, with the resume state each of them leaves.
#include <gtest/gtest.h>

#include "game/tables/defaults.hpp"
#include "tests/support/game_harness.hpp"
#include "tests/support/play.hpp"

using testing_support::GameHarness;
using testing_support::GameOptions;
using testing_support::pageOf;

namespace {

// Both parameters are copies, so the caller's table and options stay as they were. The table must
// be stored in the options before a GameHarness is built from them, because the harness gets its
// saved state there. checkDeviceLanguage is forced off even in a table the caller prepared, so the
// language written in that table is the one in force.
GameOptions withSettings(nlohmann::json settings, GameOptions o = {}) {
    settings["checkDeviceLanguage"] = false;
    o.save("table_settings.json", settings);
    return o;
}

nlohmann::json savedSettings(GameHarness& h) { return h.saved("table_settings.json"); }

TEST(EndScreens, FromTheClosingLetterToTheMainMenuTheGameEndsAndResumesAtTheBow) {
    GameHarness h(withSettings(game::tables::settings()));
    // In the game world only the story music, started by the final chamber, plays.
    h.audio().stop(1);
    h.game().core.playAudioPuzzle();
    h.enter("ui.story_exit");
    h.advance(7100);
    ASSERT_TRUE(h.tap("btnContinue"));
    // The new scene is current 420 ms after the press, but the curtain needs the further 400 ms
    // below before the next button can be tapped.
    h.advance(420);
    ASSERT_EQ(h.currentScene(), "ui.related_games");
    h.advance(400);  // the curtain has gone and takes no more touches
    EXPECT_EQ(h.saved("table_steps.json")["completedGame"], true);
    EXPECT_EQ(savedSettings(h)["currentScene"], "ui.related_games");
    EXPECT_EQ(savedSettings(h)["currentSceneMusicType"], "story");
    EXPECT_TRUE(h.effectPlaying("harp1"));

    ASSERT_TRUE(h.tap("btnNoThanks"));
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
    h.advance(420);
    ASSERT_EQ(h.currentScene(), "ui.thank_you");
    EXPECT_EQ(savedSettings(h)["currentScene"], "ui.thank_you");
    EXPECT_EQ(savedSettings(h)["currentSceneMusicType"], "story");
    EXPECT_EQ(h.playingOn(3), "soundtrack_puzzle.mp3");  // through both screens
    h.advance(400);

    ASSERT_TRUE(h.tap("btnMainMenu"));
    // Checked before time moves on: the press itself stores the bow as the resume place, while the
    // player is still on the way to the menu.
    EXPECT_EQ(savedSettings(h)["currentScene"], "scenes.bow");
    EXPECT_EQ(savedSettings(h)["currentSceneMusicType"], "main");
    h.advance(420);
    EXPECT_EQ(h.currentScene(), "ui.main_menu");
    // The effective volume falls below the set one while the fade runs, so this catches the music
    // on its way out, 100 ms before the channel is found empty.
    EXPECT_LT(h.audio().effectiveVolume(3), h.audio().getVolume(3));
    h.advance(100);  // 520: the story music has faded
    EXPECT_EQ(h.playingOn(3), "");
    EXPECT_EQ(h.playingOn(1), "");
    h.advance(100);  // 620: the menu music 600 ms after the press
    EXPECT_EQ(h.playingOn(1), "soundtrack_menu.mp3");
    // A completed game offers only the reset, with the bow stored for a later game.
    EXPECT_TRUE(h.isShown("btnResetGame"));
    EXPECT_FALSE(h.isShown("btnContinue"));
}

TEST(EndScreens, TheRelatedGamesPicturesOpenTheirStorePagesEveryTime) {
    GameHarness h(withSettings(game::tables::settings()));
    h.enter("ui.related_games");
    const std::string mirrowen = pageOf(h, "mirrowen");
    const std::string sequel = pageOf(h, "emberwake_2");
    ASSERT_FALSE(mirrowen.empty());
    ASSERT_FALSE(sequel.empty());
    const size_t before = h.openedURLs().size();
    // Two rounds of two taps open four pages, hence before + 4 below. The second round shows that
    // a picture is not used up by its first tap.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(h.tap("mirrowen"));
        EXPECT_EQ(h.openedURLs().back(), mirrowen);
        ASSERT_TRUE(h.tap("emberwake_2"));
        EXPECT_EQ(h.openedURLs().back(), sequel);
    }
    EXPECT_EQ(h.openedURLs().size(), before + 4);
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
    // The back key must leave this screen in place. The 1000 ms wait is longer than the 420 ms a
    // scene change takes in the first test, so a change set off by the key would show.
    h.key("back");
    h.advance(1000);
    EXPECT_EQ(h.currentScene(), "ui.related_games");
}

TEST(EndScreens, TheRelatedGamesLayoutFollowsTheScreenShape) {
    struct Case {
        std::string label;
        int width, height;
        bool desktop;
        double pictureY, promptY, buttonFromBottom;  // buttonFromBottom < 0: the fixed y 565
    };
    // The first and third rows share a 1024 by 768 window, so the desktop flag alone moves the
    // layout to the wide figures. The second row gets there by its shape, a ratio of 2 against
    // 1.33.
    const Case cases[] = {{"default", 1024, 768, false, 384, 540, 50},
                          {"wide", 2048, 1024, false, 375, 522, -1},
                          {"desktop", 1024, 768, true, 375, 522, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        GameOptions o = testing_support::onWindow(c.width, c.height, c.desktop);
        GameHarness h(withSettings(game::tables::settings(), o));
        h.enter("ui.related_games");
        EXPECT_DOUBLE_EQ(h.find("mirrowen")->y, c.pictureY);
        EXPECT_DOUBLE_EQ(h.find("emberwake_2")->x, 752);
        EXPECT_DOUBLE_EQ(h.find("relatedGamesTapImage")->y, c.promptY);
        EXPECT_DOUBLE_EQ(h.find("btnNoThanks")->y, c.buttonFromBottom < 0 ? 565 : h.game().screen.screenBottom - c.buttonFromBottom);
    }
}

// One turn in 48 s is 7.5 degrees a second, so 24 s give 180. The second step brings the total to
// 60.02 s, or 450.15 degrees, and the expected 90 shows that rotation starts again from 0 after a
// full turn. The tolerance of 1 degree allows about 133 ms of drift.
TEST(EndScreens, TheSpinnerTurnsOncePer48Seconds) {
    GameHarness h(withSettings(game::tables::settings()));
    h.enter("ui.related_games");
    auto spinner = h.find("spinner");
    h.advance(24000);
    EXPECT_NEAR(spinner->rotation, 180, 1);
    h.advance(24000 + 12000 + 20);
    EXPECT_NEAR(spinner->rotation, 90, 1);
}

TEST(EndScreens, TheThankYouLinksOpenTheirPagesAndTheScreenStays) {
    GameHarness h(withSettings(game::tables::settings()));
    h.enter("ui.thank_you");
    EXPECT_EQ(savedSettings(h)["currentScene"], "ui.thank_you");
    struct Case {
        std::string control, url;
    };
    const Case cases[] = {{"btnWebsite", EMBERWAKE_LINK_WEBSITE},
                          {"btnFacebook", EMBERWAKE_LINK_FACEBOOK},
                          {"btnTwitter", EMBERWAKE_LINK_TWITTER},
                          {"btnInstagram", EMBERWAKE_LINK_INSTAGRAM},
                          {"btnYoutube", EMBERWAKE_LINK_YOUTUBE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        ASSERT_TRUE(h.tap(c.control));
        ASSERT_FALSE(h.openedURLs().empty());
        EXPECT_EQ(h.openedURLs().back(), c.url);
        EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
    }
    const size_t before = h.openedURLs().size();
    ASSERT_TRUE(h.tap("btnRateApp"));
    EXPECT_EQ(h.openedURLs().size(), before + 1);
    h.advance(1000);
    EXPECT_EQ(h.currentScene(), "ui.thank_you");
    h.key("escape");
    h.advance(1000);
    EXPECT_EQ(h.currentScene(), "ui.thank_you");
}

TEST(EndScreens, BackFromTheMoreGamesScreenStoresTheThankYouScreenAgain) {
    GameHarness h(withSettings(game::tables::settings()));
    h.enter("ui.thank_you");
    ASSERT_TRUE(h.tap("btnMoreGames"));
    // 820 ms cover the 420 ms scene change and the 400 ms curtain of the first test, so btnBack
    // can be tapped at once.
    h.advance(820);
    ASSERT_EQ(h.currentScene(), "ui.more_games");
    // With another scene in the live table, the check after btnBack cannot pass on a value left
    // from the first visit: the thank-you screen has to store its own name again.
    h.settings()["currentScene"] = "scenes.bow";  // whatever was stored meanwhile
    ASSERT_TRUE(h.tap("btnBack"));
    h.advance(420);
    EXPECT_EQ(h.currentScene(), "ui.thank_you");
    EXPECT_EQ(savedSettings(h)["currentScene"], "ui.thank_you");
    EXPECT_EQ(savedSettings(h)["currentSceneMusicType"], "story");
}

TEST(EndScreens, TheThankYouTextIsRightAlignedInArabic) {
    for (std::string language : {"english", "arabic"}) {
        SCOPED_TRACE(language);
        auto s = game::tables::settings();
        s["language"] = language;
        GameHarness h(withSettings(s));
        h.enter("ui.thank_you");
        // The cast to Text is needed to reach the style, and the ASSERT stops the test on a null
        // result before it is dereferenced.
        auto text = std::dynamic_pointer_cast<engine::Text>(h.find("thankYouText"));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->style().align, language == "arabic" ? engine::Align::Right : engine::Align::Left);
    }
}

// On the wide screen the panel goes up by 20, the rating button by 10, the middle row by 25 and
// btnYoutube by 35, and the panel loses 30 of its height. The title goes the other way, from 191
// down to 211. Panel and rating button are measured from centerY, the others from the top.
TEST(EndScreens, TheThankYouLayoutMovesUpOnAWideScreen) {
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide);
        GameOptions o;
        if (wide) {
            o.width = 2048;
            o.height = 1024;
        }
        GameHarness h(withSettings(game::tables::settings(), o));
        h.enter("ui.thank_you");
        const double cy = h.game().screen.centerY;
        EXPECT_DOUBLE_EQ(h.find("thankYouPanel")->y, cy + (wide ? 20 : 40));
        EXPECT_DOUBLE_EQ(h.find("thankYouPanel")->height, wide ? 350 : 380);
        EXPECT_DOUBLE_EQ(h.find("thankYouTitle")->y, wide ? 211 : 191);
        EXPECT_DOUBLE_EQ(h.find("btnRateApp")->y, cy + (wide ? 50 : 60));
        for (const std::string name : {"btnMoreGames", "btnMainMenu", "btnWebsite"})
            EXPECT_DOUBLE_EQ(h.find(name)->y, wide ? 505 : 530) << name;
        EXPECT_DOUBLE_EQ(h.find("btnYoutube")->y, wide ? 580 : 615);
    }
}

}  // namespace
