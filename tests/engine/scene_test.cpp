/*
 * Drives the engine's SceneManager through scene changes, slides, overlays and removal, and checks
 * the order of the calls a scene gets. The fixture registers scenes whose create, show, hide and
 * destroy append to one shared log; a test clears the log after its set-up, so the next comparison
 * holds just the calls it provoked. Changes without an effect finish inside gotoScene, while timed
 * ones need h.advance to reach their did phases.
 */
#include <gtest/gtest.h>

#include "tests/support/harness.hpp"

using namespace engine;
using testing_support::Harness;

namespace {

// A scene that logs its lifecycle and counts a module value that lives across views.
struct LogScene : Scene {
    std::vector<std::string>* log;
    std::string tag;
    int moduleValue = 0;
    LogScene(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    void create(const SceneEvent& e) override {
        log->push_back(tag + ".create");
        // The count belongs to the scene object rather than its view, so it grows with each
        // rebuild of the view and starts from zero in a new object.
        ++moduleValue;
        auto r = std::make_shared<Rect>();
        r->name = tag + ".rect";
        view().insert(r);
    }
    void show(const SceneEvent& e) override { log->push_back(tag + ".show." + e.phase); }
    void hide(const SceneEvent& e) override { log->push_back(tag + ".hide." + e.phase); }
    void destroy(const SceneEvent&) override { log->push_back(tag + ".destroy"); }
};

struct SceneFixture : ::testing::Test {
    Harness h;
    SceneManager& sm = h.engine().scenes;
    std::vector<std::string> log;
    SceneFixture() {
        // Recycling destroys the view of the scene being left, which is why a.destroy appears in
        // the expected logs.
        sm.recycleOnSceneChange = true;
        // The tag is what follows the dot, so scenes.a logs as a. id is captured by value and
        // points at a string literal, so the factory can still use it after the loop.
        for (const char* id : {"scenes.a", "scenes.b", "overlays.o"})
            sm.registerScene(id, [this, id] { return std::make_unique<LogScene>(&log, std::string(id).substr(std::string(id).find('.') + 1)); });
    }
};

TEST_F(SceneFixture, LifecycleOrderWithRecycling) {
    sm.gotoScene("scenes.a");
    log.clear();
    sm.gotoScene("scenes.b");
    EXPECT_EQ(log, (std::vector<std::string>{"b.create", "a.hide.will", "b.show.will", "a.hide.did", "a.destroy", "b.show.did"}));
    EXPECT_EQ(sm.currentName(), "scenes.b");
    EXPECT_EQ(sm.previousName(), "scenes.a");
    EXPECT_FALSE(sm.getScene("scenes.a")->hasView());
    log.clear();
    sm.gotoScene("scenes.a");
    EXPECT_EQ(log.front(), "a.create");  // rebuilt on every entry
    EXPECT_EQ(static_cast<LogScene*>(sm.getScene("scenes.a"))->moduleValue, 2);  // the module lived on
}

TEST_F(SceneFixture, EnteringTheShowingSceneRebuildsItsView) {
    sm.gotoScene("scenes.a");
    auto oldView = sm.getScene("scenes.a")->viewRef();
    log.clear();
    sm.gotoScene("scenes.a");
    EXPECT_EQ(log, (std::vector<std::string>{"a.hide.will", "a.hide.did", "a.destroy", "a.create", "a.show.will", "a.show.did"}));
    EXPECT_NE(sm.getScene("scenes.a")->viewRef(), oldView);
    EXPECT_TRUE(oldView->isRemoved());
}

TEST_F(SceneFixture, SlideRunsOverItsTimeAndDidPhasesComeAtTheEnd) {
    sm.gotoScene("scenes.a");
    log.clear();
    sm.gotoScene("scenes.b", {.effect = SceneEffect::SlideLeft, .time = 1300});
    auto bView = sm.getScene("scenes.b")->viewRef();
    // Halfway through the 1300 ms the view must lie strictly between the edges, with only its will
    // phase logged.
    h.advance(650);
    EXPECT_GT(bView->x, 0);
    EXPECT_LT(bView->x, 1024);
    EXPECT_EQ(log.back(), "b.show.will");
    h.advance(650);
    EXPECT_EQ(log.back(), "b.show.did");
    EXPECT_EQ(bView->x, 0);
}

TEST_F(SceneFixture, ChangeDuringAnEffectFinishesTheEffectFirst) {
    sm.gotoScene("scenes.a");
    sm.gotoScene("scenes.b", {.effect = SceneEffect::SlideUp, .time = 1000});
    h.advance(100);
    log.clear();
    sm.gotoScene("scenes.a");
    // The slide had 900 ms left; gotoScene completes it first, so its pending did phases lead the
    // log.
    EXPECT_EQ(log[0], "a.hide.did");
    EXPECT_EQ(log[2], "b.show.did");
    EXPECT_EQ(sm.currentName(), "scenes.a");
}

TEST_F(SceneFixture, ModalOverlayFadesBlocksTouchesAndHidesWithAFade) {
    sm.gotoScene("scenes.a");
    int sceneTaps = 0;
    h.find("a.rect")->addTouchListener([&](TouchEvent& e) { sceneTaps += e.phase == Phase::Began; return true; });
    // LogScene gives its rect no size, so the test places it under the point it taps.
    auto r = std::static_pointer_cast<Rect>(h.find("a.rect"));
    r->x = 100; r->y = 100; r->width = 50; r->height = 50;
    sm.showOverlay("overlays.o", {.effect = SceneEffect::Fade, .time = 500, .isModal = true});
    EXPECT_EQ(sm.overlayName(), "overlays.o");
    auto view = sm.getScene("overlays.o")->viewRef();
    h.advance(250);
    EXPECT_NEAR(view->alpha, 0.5, 0.02);
    h.tap(100, 100);
    EXPECT_EQ(sceneTaps, 0);
    h.advance(250);
    EXPECT_EQ(log.back(), "o.show.did");
    sm.hideOverlay(SceneEffect::Fade, 400);
    // One millisecond before the 400 ms fade is over, the overlay is still the current one.
    h.advance(399);
    EXPECT_EQ(sm.overlayName(), "overlays.o");
    h.advance(1);
    EXPECT_EQ(sm.overlayName(), "");
    EXPECT_TRUE(view->isRemoved());
    h.tap(100, 100);
    EXPECT_EQ(sceneTaps, 1);
}

TEST_F(SceneFixture, RemoveHiddenResetsModuleValues) {
    sm.gotoScene("scenes.a");
    sm.gotoScene("scenes.b");
    sm.gotoScene("scenes.a");
    EXPECT_EQ(static_cast<LogScene*>(sm.getScene("scenes.a"))->moduleValue, 2);
    sm.gotoScene("scenes.b");
    // This drops the scene object itself, so the next entry calls the factory again and create
    // raises a fresh count from 0 to 1.
    sm.removeHidden();
    EXPECT_EQ(sm.getScene("scenes.a"), nullptr);
    sm.gotoScene("scenes.a");
    EXPECT_EQ(static_cast<LogScene*>(sm.getScene("scenes.a"))->moduleValue, 1);
    sm.setVariable("resetGameFromMainMenu", true);
    EXPECT_EQ(sm.getVariable("resetGameFromMainMenu"), true);
    EXPECT_TRUE(sm.getVariable("missing").is_null());
}

TEST_F(SceneFixture, ParamsReachCreateAndShow) {
    nlohmann::json seen;
    struct P : Scene {
        nlohmann::json* out;
        void show(const SceneEvent& e) override { if (e.phase == "did") *out = e.params; }
    };
    // out must be set before the scene is shown, since show writes through it.
    sm.registerScene("ui.p", [&] { auto p = std::make_unique<P>(); p->out = &seen; return p; });
    sm.gotoScene("ui.p", {.params = {{"clue", "clue_wood_disc"}}});
    EXPECT_EQ(seen["clue"], "clue_wood_disc");
}

}  // namespace
