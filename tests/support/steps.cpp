/*
 * Steps send a tap or key and then run the engine frame by frame, counting the limits of their
 * waits in game time. The moves between scenes close the satchel first and end in arrive, which
 * waits for the scene, answers an overlay, then waits out the camera and the notice, in that
 * order. Broken steps are reported as fatal gtest failures, which the following steps check for on
 * entry. The only state kept here is the replaceable overlay answer.
 */
#include "tests/support/steps.hpp"

#include <gtest/gtest.h>

#include "game/scenes/kit/world_scene.hpp"
#include "tests/support/play.hpp"

namespace testing_support {

namespace {

// Once a scene change has landed, a promotional overlay is called up this long after its curtain
// has cleared (at most), so an arrival waits this much more before it counts.
constexpr double kOverlayCallUpMs = 150;
// Spent twice per overlay, before the button is tapped and after it.
constexpr double kOverlayFadeMs = 600;
constexpr double kSatchelCloseMs = 400;
// An upper limit, not a fixed delay: the wait ends as soon as its condition is met.
constexpr double kCameraMs = 6000;
constexpr double kTipInMs = 3000;
constexpr double kItemShowsWithinMs = 3000;
constexpr double kTakeMs = 300;

// Starts empty, which makes arrive use answerOverlay. A replacement stays in force for later tests
// in the same process until it is set back.
OverlayAnswer& overlayAnswer() {
    static OverlayAnswer answer;
    return answer;
}

}  // namespace

void waitForCamera(GameHarness& h) {
    auto& core = h.game().core;
    // Running out of time fails nothing here; the loop just ends and the caller carries on.
    for (double t = 0; t < kCameraMs && core.cameraPreventTouch && core.cameraPreventTouch->isHitTestable;
         t += h.engine().frameMs())
        h.frame();
}

namespace {

// A first visit to a fast-travel point brings its notice in, which swallows touches until it
// rests (a tap then dismisses it and goes on to the scene).
void waitForFastTravelTip(GameHarness& h) {
    auto& hud = h.game().hud;
    // Both values are compared exactly, so if the notice came to rest anywhere but at y 30,
    // arrivals that show it would spend the whole of kTipInMs.
    auto resting = [&] { return hud.fastTravelTooltip->alpha == 1 && hud.fastTravelTooltip->y == 30; };
    for (double t = 0; t < kTipInMs && hud.fastTravelTooltipToucharea->isHitTestable && !resting();
         t += h.engine().frameMs())
        h.frame();
}

}  // namespace

// Counts fatal failures only: after a failed EXPECT the steps keep playing.
bool failed() { return ::testing::Test::HasFatalFailure(); }

bool curtainsClear(GameHarness& h) {
    auto& core = h.game().core;
    // A missing curtain counts as clear; a present one must be at exactly 0, so alpha 0.01 still
    // covers the stage.
    return (!core.fadeRect || core.fadeRect->alpha == 0) && (!core.fadeWhiteRect || core.fadeWhiteRect->alpha == 0);
}

bool settled(GameHarness& h, const std::string& scene) {
    if (h.currentScene() != scene || h.engine().scenes.isTransitioning() || !curtainsClear(h)) return false;
    // The cast gives null for a scene that is not a WorldScene; such a scene has no shown() to
    // wait for and counts as settled.
    auto* s = dynamic_cast<game::kit::WorldScene*>(h.engine().scenes.getScene(scene));
    return !s || s->shown();
}

void arrive(GameHarness& h, const std::string& scene, double thenMs) {
    if (failed()) return;
    for (double t = 0; t < kArriveWithinMs && !settled(h, scene); t += h.engine().frameMs()) h.frame();
    ASSERT_TRUE(settled(h, scene)) << "did not arrive at " << scene << " within " << kArriveWithinMs
                                   << " ms; showing " << h.currentScene();
    h.advance(kOverlayCallUpMs);
    if (const std::string overlay = h.engine().scenes.overlayName(); !overlay.empty()) {
        // An answer set by a test replaces the default entirely, and a fatal failure inside either
        // one ends the arrival here.
        ASSERT_NO_FATAL_FAILURE(overlayAnswer() ? overlayAnswer()(h, overlay) : answerOverlay(h, overlay))
            << "answering " << overlay << " on the arrival at " << scene;
    }
    waitForCamera(h);
    waitForFastTravelTip(h);
    h.advance(thenMs);
}

void goAt(GameHarness& h, Spot at, const std::string& scene, double thenMs) {
    if (failed()) return;
    closeSatchel(h);
    // A fatal assertion returns only from the function it is in, so without this second check the
    // tap would follow a failed closeSatchel.
    if (failed()) return;
    // The tap's result is not looked at: a spot that leads nowhere shows up only when arrive runs
    // out of time.
    h.tap(at.x, at.y);
    arrive(h, scene, thenMs);
}

void go(GameHarness& h, const std::string& name, const std::string& scene, double thenMs) {
    if (failed()) return;
    closeSatchel(h);
    if (failed()) return;
    ASSERT_TRUE(h.tap(name)) << name << " is not there to tap on the way to " << scene;
    arrive(h, scene, thenMs);
}

void back(GameHarness& h, const std::string& scene, double thenMs) {
    if (failed()) return;
    closeSatchel(h);
    if (failed()) return;
    h.key("back");
    arrive(h, scene, thenMs);
}

void closeSatchel(GameHarness& h) {
    if (failed() || !h.game().inventory.itemsHolderOpen) return;
    ASSERT_TRUE(h.tap("satchelOpen")) << "the open satchel's button is not on the stage";
    h.advance(kSatchelCloseMs);
    ASSERT_FALSE(h.game().inventory.itemsHolderOpen) << "the satchel did not close";
}

void tapAt(GameHarness& h, Spot at, double thenMs) {
    if (failed()) return;
    h.tap(at.x, at.y);
    h.advance(thenMs);
}

void tap(GameHarness& h, const std::string& name, double thenMs) {
    if (failed()) return;
    ASSERT_TRUE(h.tap(name)) << name << " is not there to tap";
    h.advance(thenMs);
}

void take(GameHarness& h, const std::string& item, const std::string& shownAs) {
    if (failed()) return;
    closeSatchel(h);
    const std::string name = shownAs.empty() ? item : shownAs;
    // Does nothing if closeSatchel has just failed; the check below then ends the step.
    waitUntil(h, [&] { return h.find(name) && GameHarness::isShown(h.find(name)); }, name + " to show", kItemShowsWithinMs);
    if (failed()) return;
    ASSERT_TRUE(h.tap(name)) << name;
    h.advance(kTakeMs);
    ASSERT_TRUE(holds(h, item)) << item << " is not in the satchel";
}

void useAt(GameHarness& h, const std::string& item, Spot at, double thenMs) {
    if (failed()) return;
    SCOPED_TRACE("the step: use " + item + " at " + std::to_string(static_cast<int>(at.x)) + "," +
                 std::to_string(static_cast<int>(at.y)) + " in " + h.currentScene());
    ASSERT_TRUE(holds(h, item)) << item << " is not in the satchel";
    ASSERT_NO_FATAL_FAILURE(selectItem(h, item));
    tapAt(h, at, thenMs);
}

void useOn(GameHarness& h, const std::string& item, const std::string& name, double thenMs) {
    if (failed()) return;
    SCOPED_TRACE("the step: use " + item + " on " + name + " in " + h.currentScene());
    ASSERT_TRUE(holds(h, item)) << item << " is not in the satchel";
    ASSERT_NO_FATAL_FAILURE(selectItem(h, item));
    tap(h, name, thenMs);
}

void waitUntil(GameHarness& h, const std::function<bool()>& ready, const std::string& what, double maxMs) {
    if (failed()) return;
    for (double t = 0; !ready() && t < maxMs; t += h.engine().frameMs()) h.frame();
    // The condition is evaluated again after the loop, so it must be free of side effects; one
    // that turns true on the last frame still passes.
    ASSERT_TRUE(ready()) << "waited " << maxMs << " ms for " << what;
}

void answerOverlay(GameHarness& h, const std::string& overlay) {
    h.advance(kOverlayFadeMs);  // it fades in
    auto* s = h.engine().scenes.getScene(overlay);
    ASSERT_TRUE(s && s->hasView()) << overlay;
    // The rating is declined for good; the postcards introduction has only its okay.
    ASSERT_TRUE(h.tap(s->view().find(overlay == "overlays.rate_app" ? "btnNoThanks" : "btnOkay"))) << overlay;
    h.advance(kOverlayFadeMs);
    EXPECT_EQ(h.engine().scenes.overlayName(), "") << overlay;
}

OverlayAnswer setOverlayAnswer(OverlayAnswer answer) {
    // The swap leaves the previous answer in the parameter, so a caller can keep the returned
    // value and pass it back to restore it.
    std::swap(overlayAnswer(), answer);
    return answer;
}

}  // namespace testing_support
