// The how-to-play tutorial: paging by zones and dots, the slides' hand cycles, the layouts by
// screen shape, and the ways back to the main menu.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/tables/defaults.hpp"
#include "tests/support/game_harness.hpp"
#include "tests/support/play.hpp"

using testing_support::GameHarness;
using testing_support::GameOptions;

namespace {

// Distance in strip units from one slide to the next. Slide n sits at kPitch * (n - 1) inside the
// strip, so the strip shows it at x = 239 - kPitch * (n - 1): slide 2 at -373.72, slide 12 at
// -6500.92.
constexpr double kPitch = 612.72;

// Each test builds its own Tutorial, so page, clock and hand cycles start fresh. Its helpers look
// objects up by name on every call and need the tutorial scene to be open.
struct Tutorial {
    explicit Tutorial(GameOptions o = {}) : h(o) {
        h.enter("ui.settings_how_to_play");
        opened = h.engine().getTimer();
    }

    std::string caption() { return std::dynamic_pointer_cast<engine::Text>(h.find("howToPlayCaption"))->text(); }
    double stripX() { return h.find("howToPlayStrip")->x; }
    std::shared_ptr<engine::Circle> dot(int n) {
        return std::dynamic_pointer_cast<engine::Circle>(h.find("howToPlayDot" + std::to_string(n)));
    }
    engine::ObjRef hand(int n) { return h.find("howToPlayHand" + std::to_string(n)); }
    engine::ObjRef after(int n) { return h.find("howToPlayAfter" + std::to_string(n)); }
    // Returns the number of the one dot with an opaque fill, 0 when there is none and -1 when
    // there are several. With dots 3 and 7 filled, the loop sets 3, then -1, and any further
    // filled dot keeps it at -1. A comparison with a slide number therefore also proves that the
    // other dots are unfilled.
    int filledDot() {
        int filled = 0;
        for (int n = 1; n <= 12; ++n)
            if (dot(n)->fill.color.a == 1) filled = filled ? -1 : n;
        return filled;
    }
    std::string text(int n) { return h.game().core.getLangText("howToPlayText" + std::to_string(n)); }
    // Runs the clock on to a time since the screen opened.
    void at(double ms) { h.advance(ms - (h.engine().getTimer() - opened)); }

    // Engine clock right after the scene was entered, the zero point for at(). Because at()
    // advances by the difference to the time already passed, the times in a test have to increase:
    // at(2400) after 1220 ms runs another 1180.
    double opened = 0;

    GameHarness h;
};

TEST(HowToPlay, OpensOnTheFirstSlideWithTwelveSlidesAndDots) {
    Tutorial t;
    EXPECT_EQ(t.caption(), t.text(1));
    EXPECT_EQ(t.filledDot(), 1);
    EXPECT_DOUBLE_EQ(t.stripX(), 239);
    EXPECT_DOUBLE_EQ(t.h.find("howToPlayStrip")->y, 200);
    const double cx = t.h.game().screen.centerX;
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        auto slide = t.h.find("howToPlaySlide" + std::to_string(n));
        ASSERT_TRUE(slide);
        EXPECT_DOUBLE_EQ(slide->x, kPitch * (n - 1));
        EXPECT_DOUBLE_EQ(slide->xScale, 0.53);
        // The row is centred on the screen: twelve dots 80 apart span 880, from cx - 440 to cx +
        // 440.
        EXPECT_DOUBLE_EQ(t.dot(n)->x, cx - 440 + 80 * (n - 1));
        EXPECT_DOUBLE_EQ(t.dot(n)->radius, 16);
        EXPECT_FALSE(t.text(n).empty());
        EXPECT_EQ(t.after(n)->alpha, 0);
    }
    // The loop proves that slides 1 to 12 exist; this shows that the strip ends there.
    EXPECT_EQ(t.h.find("howToPlaySlide13"), nullptr);
}

TEST(HowToPlay, TheZonesPageOneSlideAtATimeAndStopAtTheEnds) {
    Tutorial t;
    t.h.tap("howToPlayPrevious");
    // Longer than a page movement, which takes about 800 ms, so a wrongly started movement would
    // have shown in the strip's position by now.
    t.h.advance(900);
    EXPECT_EQ(t.caption(), t.text(1));
    EXPECT_DOUBLE_EQ(t.stripX(), 239);

    t.h.tap("howToPlayNext");
    EXPECT_EQ(t.caption(), t.text(2));  // at once
    EXPECT_EQ(t.filledDot(), 2);
    // Halfway through the movement the strip must lie strictly between the two slides, which rules
    // out a jump. The caption and the dot have already changed by then.
    t.h.advance(400);
    EXPECT_LT(t.stripX(), 239);
    EXPECT_GT(t.stripX(), 239 - kPitch);
    t.h.advance(420);
    // The strip gets here by animation, so the end position is compared with a tiny tolerance
    // instead of exactly.
    EXPECT_NEAR(t.stripX(), 239 - kPitch, 1e-9);

    t.h.tap("howToPlayDot12");
    t.h.advance(820);
    EXPECT_EQ(t.caption(), t.text(12));
    t.h.tap("howToPlayNext");
    t.h.advance(820);
    EXPECT_EQ(t.caption(), t.text(12));
    EXPECT_NEAR(t.stripX(), 239 - 11 * kPitch, 1e-9);
    t.h.tap("howToPlayPrevious");
    t.h.advance(820);
    EXPECT_EQ(t.caption(), t.text(11));
    EXPECT_EQ(t.filledDot(), 11);
}

TEST(HowToPlay, TheFilledDotDoesNothingAndAnotherDotJumpsInOneMovement) {
    Tutorial t;
    t.h.tap("howToPlayDot1");
    t.h.advance(900);
    EXPECT_DOUBLE_EQ(t.stripX(), 239);
    // Slide 1's cycle still runs as if nothing happened.
    t.h.tap("howToPlayNext");
    t.h.advance(820);
    t.h.tap("howToPlayDot9");
    EXPECT_EQ(t.caption(), t.text(9));
    // From slide 2 to slide 9 the strip crosses seven pitches, yet it is still moving at 780 ms
    // and has arrived by 820, the same time as for a single page. The distance changes the speed,
    // not the duration.
    t.h.advance(780);
    EXPECT_GT(t.stripX(), 239 - 8 * kPitch);
    t.h.advance(40);
    EXPECT_NEAR(t.stripX(), 239 - 8 * kPitch, 1e-9);
}

TEST(HowToPlay, APageChangeDuringAMovementRedirectsItAndOnlyTheLastTargetsCycleStarts) {
    Tutorial t;
    t.h.tap("howToPlayNext");
    t.h.advance(400);
    // Kept to show that the second tap carries on from the current position. A restart from slide
    // 1 or a jump to slide 2 would put the strip on the wrong side of this value or skip the way
    // between.
    const double midway = t.stripX();
    t.h.tap("howToPlayDot5");
    t.h.advance(20);
    EXPECT_LT(t.stripX(), midway);  // from where it was, on towards slide 5
    t.h.advance(800);
    EXPECT_NEAR(t.stripX(), 239 - 4 * kPitch, 1e-9);
    // Slide 5's cycle started when the movement ended (~1200); slide 2's never did.
    t.at(2400);
    // About 1200 ms into slide 5's cycle its hand is on the move. Slide 2's hand still has its
    // resting place and its changed picture is still hidden, so passing over a slide does not
    // start its cycle.
    EXPECT_LT(t.hand(5)->x, 160);
    EXPECT_GT(t.hand(5)->y, 580);
    EXPECT_DOUBLE_EQ(t.hand(2)->x, 790);
    EXPECT_EQ(t.hand(2)->alpha, 1);
    EXPECT_EQ(t.after(2)->alpha, 0);
}

TEST(HowToPlay, TheFirstSlidesHandPressesThenTheChangedPictureFadesInEveryFourSeconds) {
    Tutorial t;
    auto hand = t.hand(1);
    // Two rounds of the 4000 ms cycle with the same offsets. The second round checks 4980, 5310,
    // 5640, 6540 and 8020, so a restart that drifted or left a stale position or scale behind
    // would fail there.
    for (double c : {0.0, 4000.0}) {
        SCOPED_TRACE(c);
        t.at(c + 980);
        EXPECT_DOUBLE_EQ(hand->x, 810);
        EXPECT_EQ(hand->alpha, 1);
        EXPECT_EQ(t.after(1)->alpha, 0);
        t.at(c + 1310);  // pressed
        // The press is sampled close to its deepest point, and a frame may fall slightly before or
        // after it, hence the tolerances.
        EXPECT_NEAR(hand->x, 790, 2);
        EXPECT_NEAR(hand->xScale, 0.8, 0.02);
        t.at(c + 1640);  // back and gone
        EXPECT_DOUBLE_EQ(hand->x, 810);
        EXPECT_DOUBLE_EQ(hand->xScale, 1);
        EXPECT_EQ(hand->alpha, 0);
        EXPECT_GT(t.after(1)->alpha, 0);
        t.at(c + 2540);
        EXPECT_EQ(t.after(1)->alpha, 1);
        t.at(c + 4020);  // the cycle starts again
        EXPECT_EQ(hand->alpha, 1);
        EXPECT_EQ(t.after(1)->alpha, 0);
    }
}

TEST(HowToPlay, ASlideLeftBehindFinishesItsStepsButDoesNotStartAgain) {
    Tutorial t;
    // The slide is left before its press, which comes after 980 ms, so the steps checked below are
    // ones that were still waiting when the page changed.
    t.at(500);
    t.h.tap("howToPlayNext");
    t.at(1310);  // slide 1's press still plays out
    EXPECT_NEAR(t.hand(1)->x, 790, 2);
    t.at(4020);
    EXPECT_EQ(t.after(1)->alpha, 1);
    EXPECT_EQ(t.hand(1)->alpha, 0);
    // One more full cycle later the end picture still stands. A restart at 4000 would have run
    // through and started again at 8000, showing the hand.
    t.at(8020);
    EXPECT_EQ(t.after(1)->alpha, 1);
    EXPECT_EQ(t.hand(1)->alpha, 0);
}

TEST(HowToPlay, ComingBackToASlideLeavesOneCycleRunning) {
    Tutorial t;
    t.at(500);
    t.h.tap("howToPlayNext");
    t.at(600);
    t.h.tap("howToPlayPrevious");  // slide 1 again: a new cycle when the strip arrives (~1400)
    // The first cycle's restart check (4000) and the second cycle's (~5400) must not both restart.
    t.at(4020);  // the old cycle ends here without restarting
    // The new cycle began at about 1400, so by 4020 it is 2620 ms in and rests on its end picture:
    // hand gone, changed picture shown. A restart by the old cycle would have reversed both
    // values.
    EXPECT_EQ(t.hand(1)->alpha, 0);
    EXPECT_EQ(t.after(1)->alpha, 1);
    t.at(5420);  // the new cycle restarts
    EXPECT_EQ(t.hand(1)->alpha, 1);
    EXPECT_EQ(t.after(1)->alpha, 0);
}

TEST(HowToPlay, TheFireSlidePressesTwiceAndLightsTheFlames) {
    Tutorial t;
    t.h.tap("howToPlayDot6");  // the cycle starts when the strip arrives, ~800
    auto hand = t.hand(6);
    auto flames = std::dynamic_pointer_cast<engine::Sprite>(t.h.find("howToPlayFlames"));
    ASSERT_TRUE(flames);
    t.at(2620);  // the first press is over: the hand stays
    EXPECT_DOUBLE_EQ(hand->x, 490);
    EXPECT_EQ(hand->alpha, 1);
    EXPECT_EQ(flames->alpha, 0);
    EXPECT_FALSE(flames->isPlaying());
    // Frame by frame: the hand goes to the fire, presses, and the flames light at the press.
    double maxX = 0, minXAfterFire = 1e9, xWhenLit = -1;
    // Stepping by single frames catches the extremes of the hand's path, which a few fixed times
    // could miss. The end, 4600, is about 3800 ms into the cycle and so just short of its restart
    // at about 4800.
    while (t.h.engine().getTimer() - t.opened < 4600) {
        t.h.frame();
        maxX = std::max(maxX, hand->x);
        // The minimum counts only once the hand has passed 600, otherwise its start at 490 would
        // win. The path is 490, then 610 above the fire, then 580 at the press.
        if (maxX > 600) minXAfterFire = std::min(minXAfterFire, hand->x);
        // The -1 start value makes this store the hand's position on the first frame with lit
        // flames and keep it afterwards. It must be 580, the pressed position, not 610.
        if (xWhenLit < 0 && flames->alpha == 1) xWhenLit = hand->x;
    }
    EXPECT_NEAR(maxX, 610, 1e-9);
    EXPECT_NEAR(minXAfterFire, 580, 1e-9);
    EXPECT_NEAR(xWhenLit, 580, 1e-9);
    EXPECT_TRUE(flames->isPlaying());
    EXPECT_EQ(hand->alpha, 0);
    t.at(4850);  // again, without flames
    EXPECT_EQ(flames->alpha, 0);
    EXPECT_FALSE(flames->isPlaying());
    EXPECT_EQ(hand->alpha, 1);
    EXPECT_DOUBLE_EQ(hand->x, 490);
}

TEST(HowToPlay, ThePostcardSlideShowsTwoStepsInALongerCycle) {
    Tutorial t;
    t.h.tap("howToPlayDot9");  // the cycle starts at ~800
    auto hand = t.hand(9);
    auto second = t.h.find("howToPlayAfter9b");
    ASSERT_TRUE(second);
    t.at(2620);
    EXPECT_EQ(hand->alpha, 1);
    EXPECT_DOUBLE_EQ(hand->x, 230);
    // Frame by frame: the second press reaches (400, 500) before the second picture shows.
    double maxX = 0, secondAtPress = -1;
    while (t.h.engine().getTimer() - t.opened < 5950) {
        t.h.frame();
        // Every new furthest point overwrites the stored alpha, so what remains is the second
        // picture's state on the frame when the hand first reached 400.
        if (hand->x > maxX) {
            maxX = hand->x;
            secondAtPress = second->alpha;
        }
    }
    EXPECT_NEAR(maxX, 400, 1e-9);
    EXPECT_EQ(secondAtPress, 0);
    EXPECT_EQ(hand->alpha, 0);
    EXPECT_EQ(second->alpha, 1);
    // This cycle lasts about 6600 ms instead of 4000: having started at about 800, it is still on
    // its end picture at 7350 and has begun again by 7450.
    t.at(7350);  // not yet again
    EXPECT_EQ(second->alpha, 1);
    t.at(7450);
    EXPECT_EQ(second->alpha, 0);
    EXPECT_EQ(hand->alpha, 1);
}

TEST(HowToPlay, BackArrowAndKeysLeaveForTheMainMenu) {
    for (std::string way : {"arrow", "back", "escape"}) {
        SCOPED_TRACE(way);
        Tutorial t;
        // A copy taken before leaving, so the comparison at the end shows that a visit to the
        // tutorial changes no setting.
        const auto before = t.h.settings();
        if (way == "arrow")
            ASSERT_TRUE(t.h.tap("btnBack"));
        else
            t.h.key(way);
        EXPECT_TRUE(t.h.effectPlaying("menuButtonClick"));
        t.h.advance(380);
        EXPECT_EQ(t.h.currentScene(), "ui.settings_how_to_play");
        t.h.advance(40);
        EXPECT_EQ(t.h.currentScene(), "ui.main_menu");
        EXPECT_EQ(t.h.settings(), before);
    }
}

TEST(HowToPlay, EveryVisitStartsAgainOnTheFirstSlide) {
    Tutorial t;
    t.h.tap("howToPlayDot7");
    t.h.advance(2000);
    t.h.key("back");
    t.h.advance(900);
    ASSERT_EQ(t.h.currentScene(), "ui.main_menu");
    t.h.enter("ui.settings_how_to_play");
    EXPECT_EQ(t.caption(), t.text(1));
    EXPECT_EQ(t.filledDot(), 1);
    // Going on to slide 2, not 8, shows that the page number itself was reset and not just the
    // caption and the dot.
    t.h.tap("howToPlayNext");
    EXPECT_EQ(t.caption(), t.text(2));
}

TEST(HowToPlay, LayoutFollowsTheScreenShape) {
    struct Case {
        std::string label;
        int width, height;
        bool desktop;
        // Offsets from the visible edges, not stage positions. The first and last cases share a
        // 1024 x 768 window and differ in the desktop flag alone, which is enough to select the
        // wide layout.
        double titleY, captionY, captionSize, dotsFromBottom, backX, backY, backScale;
    };
    // The 4:3 window shows the whole 768 units: the tall column.
    const Case cases[] = {
        {"tall", 1024, 768, false, 50, 160, 24, 120, 70, 70, 0.8},
        {"default", 1280, 768, false, 50, 110, 24, 60, 70, 70, 0.8},
        {"wide", 2048, 1024, false, 35, 80, 22, 30, 85, 50, 0.7},
        {"desktop", 1024, 768, true, 35, 80, 22, 30, 85, 50, 0.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        GameOptions o = testing_support::onWindow(c.width, c.height, c.desktop);
        Tutorial t(o);
        const auto& s = t.h.game().screen;
        EXPECT_DOUBLE_EQ(t.h.find("title")->y, s.screenTop + c.titleY);
        auto caption = std::dynamic_pointer_cast<engine::Text>(t.h.find("howToPlayCaption"));
        EXPECT_DOUBLE_EQ(caption->y, s.screenTop + c.captionY);
        EXPECT_DOUBLE_EQ(caption->style().fontSize, c.captionSize);
        EXPECT_DOUBLE_EQ(t.dot(1)->y, s.screenBottom - c.dotsFromBottom);
        auto back = t.h.find("btnBack");
        EXPECT_DOUBLE_EQ(back->x, s.screenLeft + c.backX);
        EXPECT_DOUBLE_EQ(back->y, s.screenTop + c.backY);
        EXPECT_DOUBLE_EQ(back->xScale, c.backScale);
        // Slides and zones never move with the edges.
        EXPECT_DOUBLE_EQ(t.h.find("howToPlayNext")->x, 924);
        EXPECT_DOUBLE_EQ(t.stripX(), 239);
    }
}

TEST(HowToPlay, AResizeMovesTheArrowAndTitleButLeavesCaptionAndDots) {
    GameOptions o;
    o.width = 1280;
    Tutorial t(o);
    // Absolute positions from before the resize. They must stay the same even though the edges
    // they were first measured from have moved.
    const double captionY = t.h.find("howToPlayCaption")->y;
    const double dotsY = t.dot(1)->y;
    t.h.resize(1024, 900);
    const auto& s = t.h.game().screen;
    EXPECT_DOUBLE_EQ(t.h.find("btnBack")->x, s.screenLeft + 70);
    EXPECT_DOUBLE_EQ(t.h.find("btnBack")->y, s.screenTop + 70);
    // A resize puts the title 70 below the top edge, level with the arrow, whereas a freshly built
    // screen of the default shape has it at 50.
    EXPECT_DOUBLE_EQ(t.h.find("title")->y, s.screenTop + 70);
    EXPECT_DOUBLE_EQ(t.h.find("howToPlayCaption")->y, captionY);
    EXPECT_DOUBLE_EQ(t.dot(1)->y, dotsY);
}

}  // namespace
