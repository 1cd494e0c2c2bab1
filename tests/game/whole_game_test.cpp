// The island is one game: from a new game, by taps alone, through every row of the hint order to
// the thank-you screen, with the hint engine naming each row before it is played.
#include <gtest/gtest.h>

#include "tests/game/whole_game_rows.hpp"
#include "tests/support/play.hpp"
#include "tests/support/walk.hpp"

using namespace testing_support;
using whole_game::Row;

namespace {

std::string expectedHint(GameHarness& h, const Row& row) {
    const auto& hints = h.game().languages.at("english").at("hints");
    return hints.at(row.category).get<std::string>() + row.location;
}

bool tapIn(GameHarness& h, const std::string& scene, const std::string& name) {
    auto* s = h.engine().scenes.getScene(scene);
    return s && s->hasView() && h.tap(s->view().find(name));
}

// A first start: the splash, the main menu's Start, the tutorial declined, the opening letter.
void newGame(GameHarness& h) {
    h.skipSplash();
    h.advance(650);  // the curtain clears
    ASSERT_EQ(h.currentScene(), "ui.main_menu");
    ASSERT_TRUE(tapIn(h, "ui.main_menu", "btnStart"));
    h.advance(520);
    ASSERT_TRUE(tapIn(h, "ui.main_menu", "btnNoThanks"));
    arrive(h, "ui.story_intro");
    h.advance(7100);  // the letter unfolds
    ASSERT_TRUE(tapIn(h, "ui.story_intro", "btnContinue"));
    arrive(h, "scenes.bow");
}

}  // namespace

TEST(WholeGame, FromANewGameToTheThankYouScreenInTheOrderOfTheHints) {
    GameHarness h;
    ASSERT_NO_FATAL_FAILURE(newGame(h));
    std::vector<Row> rows;
    for (auto part : {whole_game::openingRows(), whole_game::middleRows(), whole_game::lateRows()})
        rows.insert(rows.end(), part.begin(), part.end());
    ASSERT_EQ(h.caughtErrorsSince(0), "") << "on the way from the splash to the bow";
    for (const Row& row : rows) {
        SCOPED_TRACE("row " + std::to_string(row.number));
        ASSERT_EQ(h.game().hints.findNext().text, expectedHint(h, row));
        row.play(h);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(h.caughtErrorsSince(0), "") << "the engine caught an error in a handler during the row";
    }
    // While a part of the order is still being written the walk stops where the rows stop.
    if (rows.empty() || rows.back().number < 198) GTEST_SKIP() << "the rows end before the end of the game";
    EXPECT_EQ(h.currentScene(), "ui.thank_you");
    EXPECT_EQ(h.saved("table_steps.json")["completedGame"], true);
    // Both promotional overlays fell due on the way and were answered.
    EXPECT_EQ(h.saved("table_settings.json")["overlayPostcardsFeatureClosed"], true);
    EXPECT_EQ(h.saved("table_settings.json")["overlayRateAppClosed"], true);
}
