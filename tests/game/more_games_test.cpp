// The more-games screen: the way back to the screen that led here, the pictures and their store
// pages, the sideways row, and the all-games button by edition.
#include <gtest/gtest.h>

#include "engine/widget/widgets.hpp"
#include "game/tables/defaults.hpp"
#include "tests/support/game_harness.hpp"
#include "tests/support/play.hpp"

using testing_support::GameHarness;
using testing_support::GameOptions;
using testing_support::pageOf;

namespace {

// The order matters: a picture's place in the row is worked out from its index here.
const std::vector<std::string> kKeys = {"mirrowen",  "emberwake_2", "brackenfold", "brackenfold_2", "sallowmere",
                                        "dunwerry",  "dunwerry_2",  "pindlecrag",  "orrisvale"};

// Settings of an installation whose language is already chosen.
GameOptions settled(GameOptions o = {}) {
    // Replaces only the settings table; flags and window choices already in the options stay, so
    // callers set those first.
    auto s = game::tables::settings();
    s["checkDeviceLanguage"] = false;
    o.save("table_settings.json", s);
    return o;
}

// Null if the row is missing or is not a scroll view, so assert it before use where a clear
// failure matters.
std::shared_ptr<engine::ScrollView> row(GameHarness& h) { return std::dynamic_pointer_cast<engine::ScrollView>(h.find("moreGamesRow")); }

TEST(MoreGames, BackReturnsToTheScreenThatLedHere) {
    // Two different origins show that the way back is remembered and not fixed to one screen.
    for (std::string from : {"ui.main_menu", "ui.thank_you"}) {
        SCOPED_TRACE(from);
        GameHarness h(settled());
        h.enter(from);
        h.enter("ui.more_games");
        ASSERT_TRUE(h.tap("btnBack"));
        EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
        // The return happens about 400 ms after the tap, between these two checks.
        h.advance(380);
        EXPECT_EQ(h.currentScene(), "ui.more_games");
        h.advance(40);
        EXPECT_EQ(h.currentScene(), from);
    }
}

TEST(MoreGames, EachPictureOpensItsGamesStorePage) {
    GameHarness h(settled());
    h.enter("ui.main_menu");
    h.enter("ui.more_games");
    auto view = row(h);
    ASSERT_TRUE(view);
    for (size_t i = 0; i < kKeys.size(); ++i) {
        const std::string& key = kKeys[i];
        SCOPED_TRACE(key);
        const std::string page = pageOf(h, key);
        // An empty expected page would make the comparison below meaningless.
        ASSERT_FALSE(page.empty());
        auto picture = h.find(key);
        ASSERT_TRUE(picture);
        // Two pictures share a column, even indexes above and odd below. Index 8 gives column 8 /
        // 2 + 1 = 5, so x 1650 and y 315.
        EXPECT_DOUBLE_EQ(picture->x, 330.0 * static_cast<double>(i / 2 + 1));
        EXPECT_DOUBLE_EQ(picture->y, i % 2 == 0 ? 315 : 515);
        // Bring its column into view, then tap it.
        view->setContentOffset(-(picture->x - 512), 0);
        // Counted again for each picture, so a tap that opens two pages or none fails at its own
        // key.
        const size_t before = h.openedURLs().size();
        ASSERT_TRUE(h.tap(picture));
        ASSERT_EQ(h.openedURLs().size(), before + 1);
        EXPECT_EQ(h.openedURLs().back(), page);
    }
    EXPECT_EQ(h.find("emberwake"), nullptr);  // this game itself is not listed
    EXPECT_EQ(h.currentScene(), "ui.more_games");
}

TEST(MoreGames, TheRowScrollsSidewaysWithinItsWidthAndADragOpensNothing) {
    GameHarness h(settled());
    h.enter("ui.more_games");
    auto view = row(h);
    // Five columns 330 apart, plus 330 after the last, make 1980.
    EXPECT_DOUBLE_EQ(view->scrollWidth(), 330 * 5 + 330);
    const size_t before = h.openedURLs().size();
    auto first = h.find("mirrowen");
    const auto c = h.centreOf(first);
    // Starts on a picture and moves down as well as sideways: it has to count as a scroll, not a
    // tap, and leave the vertical offset at 0.
    h.drag(c.x, c.y, c.x - 300, c.y + 200);
    EXPECT_EQ(h.openedURLs().size(), before);
    EXPECT_LT(view->getContentOffset().x, 0);
    EXPECT_DOUBLE_EQ(view->getContentOffset().y, 0);
    // Drags of 800 units run well past the end; the row stops when its right edge meets the
    // stage's, at -(1980 - 1024) = -956.
    for (int i = 0; i < 4; ++i) h.drag(900, 400, 100, 400);
    EXPECT_DOUBLE_EQ(view->getContentOffset().x, -(1980 - 1024));
    h.drag(500, 100, 500, 700);
    EXPECT_DOUBLE_EQ(view->getContentOffset().y, 0);
}

TEST(MoreGames, TheAllGamesButtonOpensTheMakersPageExceptOnTheSamsungEdition) {
    for (int edition : {1, 2, 4, 6}) {
        SCOPED_TRACE(edition);
        GameOptions o;
        o.flags.publishForAppStore = edition;
        GameHarness h(settled(o));
        h.enter("ui.more_games");
        auto button = h.find("btnAllGamesOnStore");
        ASSERT_TRUE(button);
        const size_t before = h.openedURLs().size();
        // Taps by coordinates, so the same spot is touched on edition 4 too, where the button
        // exists but is hidden and must not react.
        const auto c = h.centreOf(button);
        h.tap(c.x, c.y);
        if (edition == 4) {
            EXPECT_FALSE(GameHarness::isShown(button));
            EXPECT_EQ(h.openedURLs().size(), before);
        } else {
            EXPECT_TRUE(GameHarness::isShown(button));
            EXPECT_EQ(h.openedURLs().size(), before + 1);
            EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
        }
    }
}

TEST(MoreGames, TheScreenTakesNoKeysChangesNoMusicAndSavesNothing) {
    GameHarness h(settled());
    // Going through the splash reaches the menu with its music already playing, which the test
    // needs in order to see that it goes on.
    h.skipSplash();
    ASSERT_EQ(h.currentScene(), "ui.main_menu");
    ASSERT_EQ(h.playingOn(1), "soundtrack_menu.mp3");
    h.enter("ui.more_games");
    // Read after entering, so the comparison covers the time spent on the screen and the two keys.
    const auto saved = h.saved("table_settings.json");
    h.key("back");
    h.key("escape");
    // Longer than the 400 ms that the back button takes, so a key that started a return would
    // show.
    h.advance(1000);
    EXPECT_EQ(h.currentScene(), "ui.more_games");
    EXPECT_EQ(h.playingOn(1), "soundtrack_menu.mp3");
    EXPECT_EQ(h.saved("table_settings.json"), saved);
    EXPECT_TRUE(h.effectPlaying("harp1"));
}

TEST(MoreGames, LayoutByScreenShape) {
    struct Case {
        std::string label;
        int width, height;
        bool desktop;
        double titleY, backX, backY, backScale;
    };
    // The last case has the size of the first, so only the desktop flag can select the smaller
    // back button and higher title there. The wide window gets the same layout by its shape.
    const Case cases[] = {{"default", 1024, 768, false, 50, 70, 70, 0.8},
                          {"wide", 2048, 1024, false, 35, 85, 40, 0.6},
                          {"desktop", 1024, 768, true, 35, 85, 40, 0.6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        GameOptions o = testing_support::onWindow(c.width, c.height, c.desktop);
        GameHarness h(settled(o));
        h.enter("ui.more_games");
        // Expected places are offsets from the visible edges, not from the stage origin, because
        // the edges differ with the window shape.
        const auto& s = h.game().screen;
        EXPECT_DOUBLE_EQ(h.find("title")->y, s.screenTop + c.titleY);
        EXPECT_DOUBLE_EQ(h.find("btnAllGamesOnStore")->y, s.screenTop + c.titleY);
        EXPECT_DOUBLE_EQ(h.find("btnAllGamesOnStore")->x, s.screenRight - 150);
        auto back = h.find("btnBack");
        EXPECT_DOUBLE_EQ(back->x, s.screenLeft + c.backX);
        EXPECT_DOUBLE_EQ(back->y, s.screenTop + c.backY);
        EXPECT_DOUBLE_EQ(back->xScale, c.backScale);
    }
}

}  // namespace
