// The postcards introduction: called up after the counted scene changes, the hand's loop, and
// OK closing it for good with the HUD brought back only when it was shown.
#include <gtest/gtest.h>

#include "tests/game/framework_fixtures.hpp"

using testing_support::GameHarness;
using testing_support::GameOptions;
using Json = nlohmann::json;

namespace {

const char* kOverlay = "overlays.postcards_introduction";

struct CountFull {
    std::shared_ptr<framework_test::Probes> probes;
    std::unique_ptr<GameHarness> h;

    explicit CountFull(bool hudShown) {
        auto s = framework_test::settingsInGame("test.room");
        s["overlayPostcardSceneCount"] = 20;
        GameOptions o = framework_test::startingIn("test.room", s);
        probes = framework_test::addProbes(o, {"test.room", "test.room2"});
        h = std::make_unique<GameHarness>(o);
        if (hudShown) h->game().hud.show();
        h->advance(450);
    }
    // A black fade into a world scene, and the wait until the overlay has faded in.
    void fadeAndWait() {
        h->game().core.fadeToScene("test.room2");
        h->advance(880);
    }
};

}  // namespace

TEST(PostcardsIntroduction, ComesUpAfterAFullCountAndClosesForGoodWithOk) {
    for (bool hudShown : {true, false}) {
        SCOPED_TRACE(hudShown ? "HUD shown" : "HUD hidden");
        CountFull c(hudShown);
        auto& h = *c.h;
        c.fadeAndWait();
        EXPECT_EQ(h.engine().scenes.overlayName(), "");
        h.advance(40);  // 920 ms after the call
        ASSERT_EQ(h.engine().scenes.overlayName(), kOverlay);
        EXPECT_EQ(h.currentScene(), "test.room2");
        EXPECT_EQ(h.settings()["overlayWasHUDOpen"], hudShown);
        EXPECT_FALSE(h.game().hud.groupHUDVisible);
        h.advance(500);
        EXPECT_TRUE(h.isShown("postcardsIntroductionHand"));
        EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(h.find("postcardsIntroductionTitle"))->text(),
                  h.game().core.getLangText("postcardDialogHeader"));

        // The scene beneath takes no touches while it shows.
        const int taps = (*c.probes)["test.room2"].taps;
        h.tap(100, 700);
        EXPECT_EQ((*c.probes)["test.room2"].taps, taps);

        h.clearConsole();
        ASSERT_TRUE(h.tap("btnOkay"));
        EXPECT_TRUE(h.printed("hiding overlay"));
        EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
        EXPECT_EQ(h.saved("table_settings.json")["overlayPostcardsFeatureClosed"], true);
        EXPECT_EQ(h.game().hud.groupHUDVisible, hudShown);
        h.advance(420);
        EXPECT_EQ(h.engine().scenes.overlayName(), "");
        EXPECT_FALSE(h.find("postcardsIntroductionHand"));
        EXPECT_EQ(h.game().hud.groupHUDVisible, hudShown);

        // Closed for good: later fades into world scenes show nothing.
        h.game().core.fadeToScene("test.room");
        h.advance(1500);
        EXPECT_EQ(h.engine().scenes.overlayName(), "");
        EXPECT_EQ(h.currentScene(), "test.room");
    }
}

TEST(PostcardsIntroduction, TheHandShowsTheTwoStepsInA6600msLoop) {
    CountFull c(true);
    auto& h = *c.h;
    h.engine().scenes.showOverlay(kOverlay, {.isModal = true});  // shown at once: the loop starts now
    auto hand = h.find("postcardsIntroductionHand");
    auto step1 = h.find("postcardsIntroductionStep1");
    auto step2 = h.find("postcardsIntroductionStep2");
    ASSERT_TRUE(hand && step1 && step2);
    auto atRest = [&] { return hand->x == 230 && hand->y == 580 && hand->xScale == 1 && hand->alpha == 1; };
    double now = 0;
    // Frame by frame up to `until`, keeping the hand's extremes on the way.
    struct Extremes {
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9, minScale = 1e9;
    };
    auto track = [&](double until) {
        Extremes e;
        while (now < until) {
            const double step = std::min(1000.0 / 60, until - now);
            h.advance(step);
            now += step;
            e.minX = std::min(e.minX, hand->x);
            e.maxX = std::max(e.maxX, hand->x);
            e.minY = std::min(e.minY, hand->y);
            e.maxY = std::max(e.maxY, hand->y);
            e.minScale = std::min(e.minScale, hand->xScale);
        }
        return e;
    };

    EXPECT_TRUE(atRest());
    EXPECT_EQ(step1->alpha, 0);
    EXPECT_EQ(step2->alpha, 0);
    track(980);
    EXPECT_TRUE(atRest());
    Extremes first = track(1480);  // the first press, to (170, 660) and back
    EXPECT_NEAR(first.minX, 170, 0.5);
    EXPECT_NEAR(first.maxY, 660, 0.5);
    EXPECT_NEAR(first.minScale, 0.8, 0.01);
    EXPECT_EQ(step1->alpha, 0);
    track(1680);
    EXPECT_TRUE(atRest());
    EXPECT_GT(step1->alpha, 0);
    track(2540);
    EXPECT_EQ(step1->alpha, 1);
    track(3480);
    EXPECT_TRUE(atRest());
    Extremes second = track(4340);  // the second press, to (400, 500), back and fading out
    EXPECT_NEAR(second.maxX, 400, 0.5);
    EXPECT_NEAR(second.minY, 500, 0.5);
    EXPECT_EQ(hand->x, 230);
    EXPECT_EQ(hand->alpha, 0);
    EXPECT_GT(step2->alpha, 0);
    track(5140);
    EXPECT_EQ(step2->alpha, 1);
    EXPECT_EQ(step1->alpha, 1);
    track(6580);
    EXPECT_EQ(hand->alpha, 0);
    track(6640);  // the next cycle: the hand back, both steps hidden
    EXPECT_TRUE(atRest());
    EXPECT_EQ(step1->alpha, 0);
    EXPECT_EQ(step2->alpha, 0);
    Extremes again = track(6600 + 1480);
    EXPECT_NEAR(again.minX, 170, 0.5);
}

TEST(PostcardsIntroduction, HidingStopsTheLoop) {
    CountFull c(true);
    auto& h = *c.h;
    h.engine().scenes.showOverlay(kOverlay, {.isModal = true});
    h.advance(1200);
    const size_t timersWhileShown = h.engine().timers.count();
    h.clearConsole();
    h.engine().scenes.hideOverlay();
    EXPECT_TRUE(h.printed("hiding overlay"));
    EXPECT_LE(h.engine().timers.count() + 4, timersWhileShown);
    h.advance(7000);
    EXPECT_TRUE(h.engine().unhandledErrors.empty());
}
