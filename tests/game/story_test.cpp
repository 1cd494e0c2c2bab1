// The story letters: the reveal timeline, the opening letter's way into the bow with its music
// and fade, the closing letter's way on to the related games, and the translation box.
#include <gtest/gtest.h>

#include "game/tables/defaults.hpp"
#include "tests/game/language_fixtures.hpp"
#include "tests/support/game_harness.hpp"
#include "tests/support/play.hpp"

using testing_support::GameHarness;
using testing_support::GameOptions;
using language_test::inLanguage;
using testing_support::alphaOf;

namespace {

// A window whose visible height is at most 570 units.
GameOptions wideWindow(GameOptions o) {
    o.width = 2048;
    o.height = 1024;
    return o;
}


// Enters a letter the way a new game does: the story music already running on channel 3.
void enterLetter(GameHarness& h, const std::string& id) {
    // The track has to start before the letter is entered, as it does in a new game; later checks
    // expect this same track still on channel 3.
    h.game().core.playAudioPuzzle();
    h.enter(id);
}

TEST(Story, TheOpeningLetterRevealsItsTableauInOrder) {
    GameHarness h;
    enterLetter(h, "ui.story_intro");
    EXPECT_EQ(h.saved("table_settings.json")["currentScene"], "ui.story_intro");
    EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "story");
    const double bottom = h.game().screen.screenBottom;
    auto button = h.find("btnContinue");
    ASSERT_TRUE(button);
    // The button waits 40 units below the visible edge and ends 70 units above it, a slide of 110
    // units.
    EXPECT_DOUBLE_EQ(button->y, bottom + 40);

    // The checks bracket a step instead of hitting its exact moment: nothing shows at 780 ms and
    // something does at 820, so the first reveal has to begin between the two. A step that comes
    // one frame late still passes.
    h.advance(780);
    EXPECT_EQ(alphaOf(h, "storyItemsInside"), 0);
    EXPECT_FALSE(h.effectPlaying("introLetter"));
    h.advance(40);  // 820
    EXPECT_GT(alphaOf(h, "storyItemsInside"), 0);
    EXPECT_TRUE(h.effectPlaying("introLetter"));
    h.advance(1200);  // 2020
    EXPECT_EQ(alphaOf(h, "storyItemsInside"), 1);
    // The reveals do not overlap. Each group is at full alpha while the next is still at 0, and
    // the next one begins within the following second together with its own sound.
    EXPECT_EQ(alphaOf(h, "storyItemsAbove"), 0);
    h.advance(1000);  // 3020
    EXPECT_GT(alphaOf(h, "storyItemsAbove"), 0);
    EXPECT_TRUE(h.effectPlaying("takeItem"));
    h.advance(1000);  // 4020
    EXPECT_EQ(alphaOf(h, "storyItemsAbove"), 1);
    EXPECT_EQ(alphaOf(h, "storyLetter"), 0);
    h.advance(1000);  // 5020
    EXPECT_GT(alphaOf(h, "storyLetter"), 0);
    EXPECT_TRUE(h.effectPlaying("mapOpen"));
    h.advance(960);  // 5980
    EXPECT_DOUBLE_EQ(button->y, bottom + 40);
    EXPECT_EQ(alphaOf(h, "storyPhoto"), 0);
    h.advance(40);  // 6020: the items give way to the photo under the opaque letter
    EXPECT_EQ(alphaOf(h, "storyLetter"), 1);
    // The items vanish and the photo appears within one 40 ms advance, with no visible cross-fade,
    // because the letter covers them by then. Were the letter still partly transparent, the swap
    // would be seen.
    EXPECT_EQ(alphaOf(h, "storyItemsInside"), 0);
    EXPECT_EQ(alphaOf(h, "storyItemsAbove"), 0);
    EXPECT_EQ(alphaOf(h, "storyPhoto"), 1);
    EXPECT_LT(button->y, bottom + 40);
    h.advance(1000);  // 7020
    EXPECT_DOUBLE_EQ(button->y, bottom - 70);
    // English: no translation box.
    EXPECT_EQ(alphaOf(h, "translationBox"), 0);
}

TEST(Story, ContinueOnTheOpeningLetterZoomsIntoThePhotoAndStartsTheGameAtTheBow) {
    GameHarness h;
    enterLetter(h, "ui.story_intro");
    // The button reaches its resting place by 7020 ms, so at 7100 the whole reveal is over. The
    // times noted below count from the tap, not from the entry.
    h.advance(7100);
    ASSERT_EQ(h.playingOn(3), "soundtrack_puzzle.mp3");
    ASSERT_TRUE(h.tap("btnContinue"));
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
    // The pointer is kept so that later reads follow the same photo through its whole zoom.
    auto photo = h.find("storyPhoto");
    const auto& s = h.game().screen;
    h.advance(500);
    EXPECT_GT(alphaOf(h, "storyLetter"), 0);
    EXPECT_LT(alphaOf(h, "storyLetter"), 1);
    // A way out that started again here would shift the later steps by 500 ms, and the checks
    // below, counted from the first tap, would miss them.
    h.tap("btnContinue");  // a second tap does not start the way out again
    h.advance(520);        // 1020
    EXPECT_EQ(alphaOf(h, "storyLetter"), 0);
    EXPECT_EQ(alphaOf(h, "btnContinue"), 0);
    h.advance(960);  // 1980: the photo still rests
    EXPECT_DOUBLE_EQ(photo->x, s.centerX);
    EXPECT_DOUBLE_EQ(photo->xScale, 1);
    h.advance(580);  // 2560: zooming; the music is unchanged
    EXPECT_GT(photo->xScale, 1);
    EXPECT_LT(photo->xScale, 4);
    // An effective volume equal to the channel's own volume means that no fade is lowering it yet;
    // 60 ms later it has dropped below.
    EXPECT_DOUBLE_EQ(h.audio().effectiveVolume(3), h.audio().getVolume(3));
    EXPECT_EQ(h.playingOn(2), "");
    h.advance(60);  // 2620: the story music fades, the black curtain rises
    EXPECT_LT(h.audio().effectiveVolume(3), h.audio().getVolume(3));
    EXPECT_GT(h.game().core.fadeRect->alpha, 0);
    h.advance(500);  // 3120
    EXPECT_EQ(h.playingOn(3), "");
    // The two tracks do not overlap: the story music has left channel 3 by now, and channel 2
    // stays silent until the next advance.
    EXPECT_EQ(h.playingOn(2), "");
    h.advance(100);  // 3220: the main soundtrack 600 ms after the fade began
    EXPECT_EQ(h.playingOn(2), "soundtrack_main.mp3");
    h.advance(300);  // 3520: the zoom has ended under the curtain
    EXPECT_DOUBLE_EQ(photo->x, s.centerX + 180);
    EXPECT_DOUBLE_EQ(photo->y, s.centerY - 300);
    EXPECT_DOUBLE_EQ(photo->xScale, 4);
    EXPECT_DOUBLE_EQ(photo->rotation, 2);
    // The zoom is finished, but the scene has to stay until the curtain is fully down; changing
    // earlier would let the switch be seen.
    EXPECT_EQ(h.currentScene(), "ui.story_intro");
    h.advance(100);  // 3620: 1000 ms into the fade
    EXPECT_EQ(h.currentScene(), "scenes.bow");
    EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "main");
}

TEST(Story, TheClosingLetterKeepsItsItemsAndItsContinueCompletesTheGame) {
    // Settings without the play-time entry: the final chamber could not mark the game.
    auto settings = game::tables::settings();
    settings.erase("gameplayTimerTime");
    settings["checkDeviceLanguage"] = false;
    GameOptions o;
    // The edited table has to be in the options before the harness is built from them.
    o.save("table_settings.json", settings);
    GameHarness h(o);
    enterLetter(h, "ui.story_exit");
    EXPECT_EQ(h.saved("table_settings.json")["currentScene"], "ui.story_exit");
    EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], "story");
    // The closing letter makes no photo, so there is nothing for the items to give way to. That is
    // why they are still at alpha 1 at 7100 ms, where the opening letter has already hidden its
    // own.
    EXPECT_EQ(h.find("storyPhoto"), nullptr);
    h.advance(7100);
    EXPECT_EQ(alphaOf(h, "storyItemsInside"), 1);
    EXPECT_EQ(alphaOf(h, "storyItemsAbove"), 1);
    EXPECT_EQ(alphaOf(h, "storyLetter"), 1);
    EXPECT_DOUBLE_EQ(h.find("btnContinue")->x, 806);
    // The step has to be unset before the tap, or the check after it would not show that the
    // button sets it.
    EXPECT_FALSE(h.game().step(game::flag::completedGame));
    ASSERT_TRUE(h.tap("btnContinue"));
    EXPECT_EQ(h.saved("table_steps.json")["completedGame"], true);
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
    // Still here at 380 ms and gone at 420, so the change falls between the two.
    h.advance(380);
    EXPECT_EQ(h.currentScene(), "ui.story_exit");
    h.advance(40);
    EXPECT_EQ(h.currentScene(), "ui.related_games");
    // The story music plays on.
    EXPECT_EQ(h.playingOn(3), "soundtrack_puzzle.mp3");
    EXPECT_DOUBLE_EQ(h.audio().effectiveVolume(3), h.audio().getVolume(3));
}

TEST(Story, LettersDoNotAnswerTheBackKeys) {
    GameHarness h;
    enterLetter(h, "ui.story_intro");
    h.advance(7100);
    h.key("back");
    h.key("escape");
    // The keys are pressed after the reveal has ended, and a full second gives any fade they might
    // start time to change the scene.
    h.advance(1000);
    EXPECT_EQ(h.currentScene(), "ui.story_intro");
}

TEST(Story, TheTranslationBoxShowsInOtherLanguagesAndLeavesWithTheLetter) {
    GameHarness h(inLanguage("french"));
    enterLetter(h, "ui.story_intro");
    // The box waits for the letter to be opaque, near 6000 ms, then takes about a second: hidden
    // at 5980, partly shown at 6500, complete at 7020.
    h.advance(5980);
    EXPECT_EQ(alphaOf(h, "translationBox"), 0);
    h.advance(520);  // 6500
    EXPECT_GT(alphaOf(h, "translationBox"), 0);
    EXPECT_LT(alphaOf(h, "translationBox"), 1);
    h.advance(520);  // 7020
    EXPECT_EQ(alphaOf(h, "translationBox"), 1);
    ASSERT_TRUE(h.tap("btnContinue"));
    h.advance(1020);
    EXPECT_EQ(alphaOf(h, "translationBox"), 0);
}

TEST(Story, ContinueBeforeTheBoxIsFullyShownLeavesTheBoxToFinishItsFade) {
    GameHarness h(inLanguage("german"));
    enterLetter(h, "ui.story_intro");
    h.advance(6520);  // the button is sliding in, the box half shown
    ASSERT_TRUE(h.tap("btnContinue"));
    // The box's fade-in is not cut short by the tap. It was due to end by 7020 ms after the entry,
    // and 6520 + 600 = 7120 is past that, so the box is complete although the letter is already
    // leaving.
    h.advance(600);
    EXPECT_EQ(alphaOf(h, "translationBox"), 1);
}

TEST(Story, TheTranslationBoxFollowsLanguageAndScreenShape) {
    struct Case {
        std::string letter, language;
        bool wide;
        double height;
        engine::Align align;
    };
    // On a normal screen both letters use a panel 445 units high. On a wide one the height depends
    // on the letter, 380 for the opening and 350 for the closing. Alignment depends on the
    // language alone, with Arabic set to the right.
    const Case cases[] = {
        {"ui.story_intro", "french", false, 445, engine::Align::Left},
        {"ui.story_exit", "french", false, 445, engine::Align::Left},
        {"ui.story_intro", "arabic", false, 445, engine::Align::Right},
        {"ui.story_intro", "french", true, 380, engine::Align::Left},
        {"ui.story_exit", "arabic", true, 350, engine::Align::Right},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter + " " + c.language + (c.wide ? " wide" : ""));
        GameOptions o;
        // The window shape goes in first, because the language options are then built on top of
        // it.
        if (c.wide) o = wideWindow(o);
        GameHarness h(inLanguage(c.language, o));
        // Without this check a window not taken as wide would fail on the heights below and hide
        // the real cause.
        ASSERT_EQ(h.game().device.isWide, c.wide);
        enterLetter(h, c.letter);
        const auto& s = h.game().screen;
        auto panel = h.find("translationPanel");
        ASSERT_TRUE(panel);
        EXPECT_DOUBLE_EQ(panel->height, c.height);
        EXPECT_DOUBLE_EQ(panel->width, 800);
        EXPECT_DOUBLE_EQ(panel->y, s.centerY - 50);
        // find returns a general object, and only the text type has a style. A failed cast gives
        // null, which the next line catches.
        auto text = std::dynamic_pointer_cast<engine::Text>(h.find("translationText"));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->style().align, c.align);
        // Lines wrap at 700 in a panel of 800, which leaves 100 units for the margins.
        EXPECT_DOUBLE_EQ(text->style().wrapWidth, 700);
        EXPECT_DOUBLE_EQ(text->y, s.centerY - 50);
        h.advance(7020);
        EXPECT_EQ(alphaOf(h, "translationBox"), 1);
    }
}

TEST(Story, TheContinueButtonSitsAtTheNewBottomEdgeAfterAResize) {
    GameHarness h;
    enterLetter(h, "ui.story_intro");
    h.advance(2000);
    // At 2000 ms the button would still be waiting below the edge. A resize does not keep that
    // state but puts it straight at its final place.
    h.resize(1200, 768);
    // The edge is less than 768 in this shape, so the button's position has to come from the
    // current edge and not from a fixed height.
    EXPECT_LT(h.game().screen.screenBottom, 768);
    EXPECT_DOUBLE_EQ(h.find("btnContinue")->y, h.game().screen.screenBottom - 70);
}

TEST(Story, AnAbandonedOpeningLetterIsShownAgainFromItsStartOnContinue) {
    GameHarness h;
    enterLetter(h, "ui.story_intro");
    h.advance(7100);
    EXPECT_EQ(h.saved("table_settings.json")["currentScene"], "ui.story_intro");
    // Leaves without the continue button, so the way out and its fade never run.
    h.enter("ui.main_menu");
    h.enter("ui.story_intro");
    EXPECT_EQ(alphaOf(h, "storyLetter"), 0);
    EXPECT_EQ(alphaOf(h, "storyPhoto"), 0);
    EXPECT_DOUBLE_EQ(h.find("btnContinue")->y, h.game().screen.screenBottom + 40);
    // The reveal counts from the second entry, so the letter needs its full 6000 ms again.
    h.advance(6020);
    EXPECT_EQ(alphaOf(h, "storyLetter"), 1);
}

}  // namespace
