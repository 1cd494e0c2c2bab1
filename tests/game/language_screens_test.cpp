// How the languages of other scripts look: the main menu, the settings and the opening letter
// drawn in each (kept in $EMBERWAKE_SHOTS when it is set, for a look by eye), and the letter's
// lines set from the side that the language reads from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/game/language_fixtures.hpp"

using testing_support::GameHarness;
using namespace language_test;

namespace {

std::filesystem::path shotsDir(const testing_support::TempDir& fallback) {
    const char* keep = std::getenv("EMBERWAKE_SHOTS");
    return keep ? std::filesystem::path(keep) : fallback.path();
}

void expectLetters(GameHarness& h, const std::string& scene, const std::string& name) {
    auto text = std::dynamic_pointer_cast<engine::Text>(inScene(h, scene, name));
    ASSERT_TRUE(text) << scene << " " << name;
    EXPECT_TRUE(drawnBounds(h, *text)) << scene << " " << name << " draws no letter";
}

TEST(LanguageScreens, TheMenuTheSettingsAndTheLetterDrawInEveryScript) {
    testing_support::TempDir fallback;
    const auto dir = shotsDir(fallback);
    for (const char* language : {"arabic", "japanese", "russian", "german", "danish", "dutch", "chineseTraditional", "korean"}) {
        SCOPED_TRACE(language);
        GameHarness h(inLanguage(language));
        h.skipSplash();
        h.advance(2600);
        ASSERT_EQ(h.currentScene(), "ui.main_menu");
        for (const char* name : {"btnStart", "btnHowToPlay", "btnMoreGames", "btnSettings"}) expectLetters(h, "ui.main_menu", name);
        EXPECT_TRUE(h.screenshot(dir / (std::string(language) + "_main_menu.png")));

        h.enter("ui.settings");
        h.advance(100);
        expectLetters(h, "ui.settings", "title");
        EXPECT_TRUE(h.screenshot(dir / (std::string(language) + "_settings.png")));

        h.enter("ui.story_intro");
        h.advance(7100);
        expectLetters(h, "ui.story_intro", "translationText");
        EXPECT_TRUE(h.screenshot(dir / (std::string(language) + "_story_intro.png")));
    }
}

// How many of a text's pixel rows with letters begin at the box's left edge, and how many end at
// its right edge: a text set from one side has most of its rows at that side and few at the
// other (a ragged edge).
struct EdgeRows {
    int rows = 0, atLeft = 0, atRight = 0;
};

EdgeRows edgeRows(GameHarness& h, engine::Text& text) {
    constexpr double kNear = 6;
    const engine::Bounds box = text.contentBounds();
    const Letters letters = drawnLetters(h, text);
    EdgeRows out;
    for (int y = 0; y < letters.height; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < letters.width; ++x)
            if (letters.at(x, y) >= 128) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) continue;
        ++out.rows;
        out.atLeft += letters.left + first - box.xMin <= kNear;
        out.atRight += box.xMax - (letters.left + last + 1) <= kNear;
    }
    return out;
}

TEST(LanguageScreens, TheLetterIsSetFromTheRightInArabicAndFromTheLeftOtherwise) {
    for (const std::string language : {"arabic", "german", "japanese", "russian"}) {
        SCOPED_TRACE(language);
        GameHarness h(inLanguage(language));
        h.enter("ui.story_intro");
        h.advance(7100);
        auto text = std::dynamic_pointer_cast<engine::Text>(inScene(h, "ui.story_intro", "translationText"));
        ASSERT_TRUE(text);
        const EdgeRows e = edgeRows(h, *text);
        ASSERT_GT(e.rows, 100) << "the letter should run over several lines";
        const double left = double(e.atLeft) / e.rows, right = double(e.atRight) / e.rows;
        if (language == "arabic") {
            EXPECT_GT(right, 0.35) << "rows at the right: " << e.atRight << " of " << e.rows;
            EXPECT_LT(left, 0.1) << "rows at the left: " << e.atLeft << " of " << e.rows;
        } else {
            EXPECT_GT(left, 0.35) << "rows at the left: " << e.atLeft << " of " << e.rows;
            EXPECT_LT(right, 0.1) << "rows at the right: " << e.atRight << " of " << e.rows;
        }
    }
}

}  // namespace
