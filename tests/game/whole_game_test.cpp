// The island is one game: from a new game, by taps alone, through every row of the hint order to
// the thank-you screen, with the hint engine naming each row before it is played.
#include <gtest/gtest.h>

#include "tests/game/whole_game_rows.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;
using whole_game::Row;

namespace {

std::string expectedHint(GameHarness& h, const Row& row) {
    const auto& hints = h.game().languages.at("english").at("hints");
    return hints.at(row.category).get<std::string>() + row.location;
}

}  // namespace

TEST(WholeGame, FromANewGameToTheThankYouScreenInTheOrderOfTheHints) {
    GameHarness h;
    h.skipSplash();
    std::vector<Row> rows;
    for (auto part : {whole_game::openingRows(), whole_game::middleRows(), whole_game::lateRows()})
        rows.insert(rows.end(), part.begin(), part.end());
    for (const Row& row : rows) {
        SCOPED_TRACE("row " + std::to_string(row.number));
        ASSERT_EQ(h.game().hints.findNext().text, expectedHint(h, row));
        row.play(h);
        if (::testing::Test::HasFatalFailure()) return;
    }
}
