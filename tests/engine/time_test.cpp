/*
 * Checks timers, tweens and the owners that end them by moving the engine's clock with h.advance
 * or h.frame and looking at what the callbacks recorded. Timers and tweens are started through the
 * engine and return an id, which is later used to pause, resume, cancel or query them; an id of 0
 * means the start was refused. Timers, event and touch listeners and chains can also be given an
 * owner, a Scope or a display object, and stop without a callback when it ends. Much of the
 * checking is about order within a single frame, where callbacks may start, cancel or end one
 * another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/harness.hpp"

using namespace engine;
using testing_support::Harness;

namespace {

TEST(Timers, DelayIterationsPauseAndCancel) {
    Harness h;
    auto& t = h.engine().timers;
    std::vector<double> fired;
    // The third argument is the number of firings: 3 here, -1 for no end. Left out, the timer
    // fires once.
    auto id = t.performWithDelay(100, [&] { fired.push_back(h.engine().clock.now()); }, 3);
    h.advance(99);
    EXPECT_TRUE(fired.empty());
    h.advance(1);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0], 100, 1e-6);
    // Paused just after a firing, the timer has its full 100 ms still to run. The 500 ms spent
    // paused do not count, so the second firing comes 100 ms after the resume.
    t.pause(id);
    h.advance(500);
    EXPECT_EQ(fired.size(), 1u);
    t.resume(id);
    h.advance(100);
    EXPECT_EQ(fired.size(), 2u);
    h.advance(1000);
    EXPECT_EQ(fired.size(), 3u);  // three iterations, then gone
    EXPECT_FALSE(t.isActive(id));

    int forever = 0;
    auto f = t.performWithDelay(1000, [&] { ++forever; }, -1);
    h.advance(10000);
    EXPECT_EQ(forever, 10);
    t.cancel(f);
    h.advance(5000);
    EXPECT_EQ(forever, 10);
}

TEST(Timers, CallbackCanCancelItsOwnTimerAndAddNewOnes) {
    Harness h;
    auto& t = h.engine().timers;
    int a = 0, b = 0;
    // Declared before the timer is started and captured by reference, because the callback needs
    // an id that is known only once performWithDelay has returned.
    TimerId id = 0;
    id = t.performWithDelay(10, [&] {
        ++a;
        // The callback goes on using its captures after this line, so cancelling a timer from
        // inside its own callback must not destroy the function that is running.
        t.cancel(id);
        t.performWithDelay(10, [&] { ++b; });
    }, 0);
    h.advance(100);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST(Timers, ExceptionBecomesAnUnhandledErrorAndPlayGoesOn) {
    Harness h;
    std::string seen;
    h.engine().events.on("unhandledError", [&](const RuntimeEvent& e) { seen = e.errorMessage; return true; });
    int after = 0;
    // The exception must stop at the timer, reach the listener as an event with the text of
    // what(), and leave the second timer to fire at 20 ms.
    h.engine().timers.performWithDelay(10, [] { throw std::runtime_error("boom"); });
    h.engine().timers.performWithDelay(20, [&] { ++after; });
    h.advance(50);
    EXPECT_EQ(seen, "boom");
    EXPECT_EQ(after, 1);
}

// In one frame, what is due fires earliest first, and what was due at the same moment in the
// order it was started; a repeating timer fires once a frame however far behind it is.
TEST(Timers, WhatIsDueInOneFrameFiresEarliestFirstThenInTheOrderStarted) {
    Harness h;
    auto& t = h.engine().timers;
    std::vector<std::string> fired;
    // Makes a callback that records a name. what is copied into it, while fired is shared by all
    // of them.
    auto log = [&](const char* what) { return [&fired, what] { fired.push_back(what); }; };
    t.performWithDelay(12, log("a12"));
    t.performWithDelay(4, log("b4"));
    t.performWithDelay(12, log("c12"));
    t.performWithDelay(4, log("d4"));
    t.performWithDelay(1, log("every1"), -1);
    t.performWithDelay(30, log("e30"));
    // One frame is longer than 12 ms and shorter than 30, so five of the six timers are due in it.
    // The one due at 1 ms fires first though it was started fifth, then both due at 4, then both
    // due at 12.
    h.frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"every1", "b4", "d4", "a12", "c12"}));
    fired.clear();
    h.frame();
    h.frame();
    // The timer due at 30 ms fires in the second of these frames' worth of time after the start,
    // between two firings of the repeating one, whose next turn is due sooner.
    EXPECT_EQ(fired, (std::vector<std::string>{"every1", "e30", "every1"}));
}

// What a callback does to the timers of its own frame: a later one it ends does not fire, and
// one it starts waits for the next frame, even if it is due at once.
TEST(Timers, ACallbackChangesWhatFiresLaterInItsOwnFrameAndStartsOnlyForTheNext) {
    // What a case may touch from inside the first timer's callback. The table of cases is built
    // before any engine exists, so each action is handed this instead of capturing it.
    struct Frame {
        Timers& t;
        std::vector<std::string>& fired;
        TimerId later = 0;
        std::vector<TimerId> idle;  // started after the later one, due long after
        // The callback captures this, so the Frame must still be there when the new timer fires,
        // one frame later.
        void startNow() { t.performWithDelay(0, [this] { fired.push_back("new"); }); }
    };
    struct Case {
        const char* what;
        std::function<void(Frame&)> act;
        std::vector<std::string> thisFrame, nextFrames;
    };
    // Each case gives what fires in the frame where the action runs, then in the two frames after
    // it. A pause followed at once by a resume still costs the later timer its turn in the current
    // frame, so its two firings both fall in the following ones.
    const Case cases[] = {
        {"leaves it be", [](Frame&) {}, {"first", "later"}, {"later", "later"}},
        {"cancels it", [](Frame& f) { f.t.cancel(f.later); }, {"first"}, {}},
        {"pauses it", [](Frame& f) { f.t.pause(f.later); }, {"first"}, {}},
        {"pauses and resumes it", [](Frame& f) { f.t.pause(f.later); f.t.resume(f.later); }, {"first"},
         {"later", "later"}},
        {"cancels every timer", [](Frame& f) { f.t.cancelAll(); }, {"first"}, {}},
        {"starts one due at once", [](Frame& f) { f.startNow(); }, {"first", "later"}, {"new", "later", "later"}},
        {"cancels every timer and starts one", [](Frame& f) { f.t.cancelAll(); f.startNow(); }, {"first"}, {"new"}},
        {"cancels many others and starts one",
         [](Frame& f) { for (TimerId id : f.idle) f.t.cancel(id); f.startNow(); },
         {"first", "later"}, {"new", "later", "later"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        std::vector<std::string> fired;
        Frame f{h.engine().timers, fired};
        // Due at 5 ms and 10 ms, both timers fall in the first frame, so the action runs when the
        // later one is due but has not fired yet.
        f.t.performWithDelay(5, [&] { fired.push_back("first"); c.act(f); });
        f.later = f.t.performWithDelay(10, [&] { fired.push_back("later"); }, 3);
        // Far from due, these never fire during the test. Cancelling all 40 at once must not
        // disturb the later timer, which is still waiting in the same frame.
        for (int i = 0; i < 40; ++i) f.idle.push_back(f.t.performWithDelay(1000, [&] { fired.push_back("idle"); }));
        h.frame();
        EXPECT_EQ(fired, c.thisFrame);
        fired.clear();
        h.advance(25);  // two frames, the later timer's second and third times due
        EXPECT_EQ(fired, c.nextFrames);
    }
}

// Gives each test an engine and one rect at 0, 0. h is declared first because the other members
// are taken from its engine.
struct TweenFixture : ::testing::Test {
    Harness h;
    Tweens& tw = h.engine().tweens;
    std::shared_ptr<Rect> r = h.engine().display.newRect(nullptr, 0, 0, 10, 10);
};

TEST_F(TweenFixture, DelayThenLinearMotionEndsExactly) {
    bool done = false;
    tw.to(r, {.time = 400, .delay = 100, .x = 400, .alpha = 0, .onComplete = [&] { done = true; }});
    h.advance(100);
    EXPECT_DOUBLE_EQ(r->x, 0);
    // 300 ms in, 200 of the 400 ms have run after the delay: x is half of 400, and alpha is
    // halfway from 1 to 0.
    h.advance(200);
    EXPECT_NEAR(r->x, 200, 1e-6);
    EXPECT_NEAR(r->alpha, 0.5, 1e-6);
    EXPECT_FALSE(done);
    h.advance(200);
    // Compared exactly, so the end must set the target itself and not a sum of small steps.
    EXPECT_EQ(r->x, 400);
    EXPECT_EQ(r->alpha, 0);
    EXPECT_TRUE(done);
}

TEST_F(TweenFixture, StartValuesAreTakenWhenTheDelayEnds) {
    tw.to(r, {.time = 100, .delay = 100, .x = 100});
    r->x = 50;  // moved before the tween starts
    h.advance(150);
    // Halfway from 50 to 100 is 75. Had the start been taken when the tween was made, with x at 0,
    // this would be 50.
    EXPECT_NEAR(r->x, 75, 1e-6);
}

TEST_F(TweenFixture, EveryCurveEndsOnItsTargetAndStartsAtItsOrigin) {
    using namespace easing;
    const Curve curves[] = {linear, inQuad, outQuad, inOutQuad, outInQuad, inCubic, outCubic, inOutCubic, outInCubic,
                            inQuart, outQuart, inOutQuart, outInQuart, inQuint, outQuint, inOutQuint, outInQuint,
                            inSine, outSine, inOutSine, outInSine, inExpo, outExpo, inOutExpo, outInExpo, inCirc,
                            outCirc, inOutCirc, outInCirc, inBack, outBack, inOutBack, outInBack, inElastic,
                            outElastic, inOutElastic, outInElastic, inBounce, outBounce, inOutBounce, outInBounce};
    for (Curve c : curves) {
        EXPECT_EQ(c(0), 0);
        EXPECT_EQ(c(1), 1);
        EXPECT_NEAR(c(0.5), c(0.5), 0);  // finite
        EXPECT_FALSE(std::isnan(c(0.3)));
        r->x = 0;
        // The same rect serves each curve in turn, since the tween before has ended by then.
        // Neither 333 ms nor 77.7 is a round figure, yet the end must match exactly.
        tw.to(r, {.time = 333, .easing = c, .x = 77.7});
        h.advance(333);
        EXPECT_EQ(r->x, 77.7);
    }
    EXPECT_NEAR(inOutQuad(0.5), 0.5, 1e-12);
    EXPECT_NEAR(outInCubic(0.5), 0.5, 1e-12);
    EXPECT_LT(easing::inBack(0.2), 0);  // overshoots backwards first
}

TEST_F(TweenFixture, CompletionsRunInStartOrderAndMayChainOrCancel) {
    std::vector<int> order;
    auto other = h.engine().display.newRect(nullptr, 0, 0, 1, 1);
    // Filled in only after the first tween is made, so the completion captures it by reference and
    // sees the id by the time it runs.
    TweenId second = 0;
    tw.to(r, {.time = 100, .x = 1, .onComplete = [&] {
        order.push_back(1);
        tw.cancel(second);
        tw.to(r, {.time = 100, .x = 2, .onComplete = [&] { order.push_back(3); }});
    }});
    second = tw.to(other, {.time = 200, .x = 1, .onComplete = [&] { order.push_back(2); }});
    h.advance(300);
    // The first completion at 100 ms cancels the tween that had 100 ms left, so 2 never appears,
    // and the tween it chains ends well within the 300 ms.
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_EQ(r->x, 2);
}

// Tweens that end in one frame have all moved before the first completion runs; one that has
// ended still completes though an earlier completion cancels it, one still running is
// cancelled at once, and one started in a completion moves from the next frame.
TEST_F(TweenFixture, CompletionsOfOneFrameRunAfterEveryTweenHasMoved) {
    auto b = h.engine().display.newRect(nullptr, 0, 0, 1, 1);
    auto c = h.engine().display.newRect(nullptr, 0, 0, 1, 1);
    std::vector<std::string> log;
    TweenId second = 0, running = 0;
    tw.to(r, {.time = 10, .x = 10, .onComplete = [&] {
        // b belongs to the tween started second, yet it already stands at 20 here: the first
        // completion finds the whole frame's movement done.
        log.push_back("first ends, second at " + std::to_string(int(b->x)));
        tw.cancel(second);
        tw.cancel(running);
        tw.to(r, {.time = 10, .y = 10, .onComplete = [&] { log.push_back("started in a completion"); }});
        // Still 0: the tween started just above has not moved yet.
        log.push_back("y at " + std::to_string(int(r->y)));
    }});
    // This tween has ended by the time it is cancelled, so its onComplete runs and its onCancel
    // does not.
    second = tw.to(b, {.time = 10, .x = 20, .onComplete = [&] { log.push_back("second ends"); },
                       .onCancel = [&] { log.push_back("second cancelled"); }});
    running = tw.to(c, {.time = 100, .x = 20, .onCancel = [&] { log.push_back("running cancelled"); }});
    h.frame();
    EXPECT_EQ(r->y, 0);
    h.frame();
    EXPECT_EQ(r->y, 10);
    // The line about the running tween comes before y at 0 because cancel calls onCancel before it
    // returns.
    EXPECT_EQ(log, (std::vector<std::string>{"first ends, second at 20", "running cancelled", "y at 0",
                                             "second ends", "started in a completion"}));
    EXPECT_LT(c->x, 20);
    EXPECT_EQ(tw.count(), 0u);
}

// A handle still finds its tween after many others have come and gone around it.
TEST_F(TweenFixture, AHandleFindsItsTweenAmongManyThatCameAndWent) {
    std::vector<std::shared_ptr<Rect>> many;
    std::vector<TweenId> ids;
    std::vector<int> lateCancelled;
    for (int i = 0; i < 200; ++i) {
        many.push_back(h.engine().display.newRect(nullptr, 0, 0, 1, 1));
        // Every tenth tween, 20 in all, lasts 5000 ms and carries the tag. The others last 20 to
        // 100 ms and are over by the time of the first count.
        const bool late = i % 10 == 0;
        ids.push_back(tw.to(many.back(), {.time = late ? 5000 : 10.0 * (i % 10 + 1), .x = 1,
                                          .onCancel = [&, i] { lateCancelled.push_back(i); },
                                          .tag = late ? "late" : ""}));
    }
    // Cancels indices 1, 4, 7 and so on, among them seven of the long ones: 10, 40, 70, 100, 130,
    // 160 and 190.
    for (int i = 1; i < 200; i += 3) tw.cancel(ids[i]);
    // The cancels above were recorded as well; emptying the list leaves only what cancelTag ends
    // later.
    lateCancelled.clear();
    const TweenId held = tw.to(r, {.time = 1000, .x = 1000});
    h.advance(150);
    // 20 long ones less the 7 cancelled, plus the held one, make 14.
    EXPECT_EQ(tw.count(), 14u);  // the late ones left and the held one
    tw.pause(held);
    const double pausedAt = r->x;
    // The held tween covers 1000 units in 1000 ms, so its x reads as the milliseconds it has run.
    EXPECT_NEAR(pausedAt, 150, 1);
    h.advance(300);
    EXPECT_EQ(r->x, pausedAt);
    tw.resume(held);
    h.advance(100);
    EXPECT_NEAR(r->x, pausedAt + 100, 1);
    EXPECT_TRUE(tw.isActive(held));
    // Two ways to be gone: tween 1 was cancelled and tween 2 ran out after 30 ms. Neither old id
    // may match a tween that is still there.
    EXPECT_FALSE(tw.isActive(ids[1]));
    EXPECT_FALSE(tw.isActive(ids[2]));
    tw.cancelTag("late");
    // The long ones that were left, in the order they were started.
    EXPECT_EQ(lateCancelled, (std::vector<int>{0, 20, 30, 50, 60, 80, 90, 110, 120, 140, 150, 170, 180}));
    EXPECT_TRUE(tw.isActive(held));
    tw.cancel(held);
    EXPECT_FALSE(tw.isActive(held));
    EXPECT_EQ(tw.count(), 0u);
}

TEST_F(TweenFixture, CancelByObjectHandleAndAllRunsOnCancel) {
    int cancelled = 0;
    auto a = tw.to(r, {.time = 100, .x = 5, .onCancel = [&] { ++cancelled; }});
    tw.cancel(a);
    tw.to(r, {.time = 100, .y = 5, .onCancel = [&] { ++cancelled; }});
    tw.cancel(r);
    tw.to(r, {.time = 100, .alpha = 0, .onCancel = [&] { ++cancelled; }});
    // Each of the three ways to cancel must call onCancel once. No time passes before they are
    // used, and afterwards x is still 0 and alpha still 1, so cancelling does not jump to the
    // target.
    tw.cancelAll();
    EXPECT_EQ(cancelled, 3);
    h.advance(200);
    EXPECT_EQ(r->x, 0);
    EXPECT_EQ(r->alpha, 1);
}

TEST_F(TweenFixture, CancellingOneObjectAmongManyLeavesTheOthersRunning) {
    std::vector<std::shared_ptr<Rect>> many;
    std::vector<std::string> cancelled;
    for (int i = 0; i < 50; ++i) {
        many.push_back(h.engine().display.newRect(nullptr, 0, 0, 1, 1));
        tw.to(many.back(), {.time = 100, .x = 10, .onCancel = [&, i] { cancelled.push_back("x" + std::to_string(i)); }});
    }
    tw.to(many[7], {.time = 100, .y = 10, .onCancel = [&] { cancelled.push_back("y7"); }});
    tw.to(many[7], {.time = 100, .alpha = 0, .onCancel = [&] { cancelled.push_back("alpha7"); }});
    // Three tweens run on one object at once, each on a property of its own.
    EXPECT_EQ(tw.countFor(many[7].get()), 3u);
    tw.cancel(many[7]);
    EXPECT_EQ(cancelled, (std::vector<std::string>{"x7", "y7", "alpha7"}));  // in the order they began
    EXPECT_EQ(tw.countFor(many[7].get()), 0u);
    // 50 plus 2 extra, less the 3 cancelled.
    EXPECT_EQ(tw.count(), 49u);
    tw.cancel(many[7]);  // nothing left to cancel
    EXPECT_EQ(cancelled.size(), 3u);
    h.advance(100);
    EXPECT_EQ(many[7]->x, 0);
    EXPECT_EQ(many[8]->x, 10);
    EXPECT_EQ(tw.count(), 0u);
    EXPECT_EQ(tw.countFor(many[8].get()), 0u);
}

TEST_F(TweenFixture, RemovedObjectEndsItsTweensWithoutCallbacks) {
    bool called = false;
    // Both callbacks set the same flag, as removal must run neither of them.
    tw.to(r, {.time = 100, .x = 5, .onComplete = [&] { called = true; }, .onCancel = [&] { called = true; }});
    r->removeSelf();
    h.advance(200);
    EXPECT_FALSE(called);
    EXPECT_EQ(tw.count(), 0u);
    // A removed object takes no new tween.
    EXPECT_EQ(tw.to(r, {.time = 10, .x = 1}), 0u);
}

TEST_F(TweenFixture, FromJumpsThenReturns) {
    r->alpha = 0.8;
    tw.from(r, {.time = 100, .alpha = 0});
    // The jump to alpha 0 happens in the call itself, before a frame passes; the value held until
    // then, 0.8, becomes the target.
    EXPECT_EQ(r->alpha, 0);
    h.advance(100);
    EXPECT_EQ(r->alpha, 0.8);
}

// What owns a timer, a listener (of events or of touches) or a chain decides how long it may run.
struct OwnedTimeCase {
    const char* name;
    std::function<void(Scope&, const std::shared_ptr<Rect>&)> end;  // ends the owner (or not)
    bool ownedByObject;
    bool runs;
};

TEST(OwnedTime, TimersListenersAndChainsEndSilentlyWithTheirOwner) {
    // Opening a scope that is already open counts as an end for what it owned before. An object
    // ends when it is removed itself or when the group it sits in is.
    const OwnedTimeCase cases[] = {
        {"scope left open", [](Scope&, const std::shared_ptr<Rect>&) {}, false, true},
        {"scope closed", [](Scope& s, const std::shared_ptr<Rect>&) { s.close(); }, false, false},
        {"scope opened anew", [](Scope& s, const std::shared_ptr<Rect>&) { s.open(); }, false, false},
        {"object still on stage", [](Scope&, const std::shared_ptr<Rect>&) {}, true, true},
        {"object removed", [](Scope&, const std::shared_ptr<Rect>& r) { r->removeSelf(); }, true, false},
        {"object's group removed", [](Scope&, const std::shared_ptr<Rect>& r) { r->parent()->removeSelf(); }, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        auto& e = h.engine();
        Scope scope;
        auto group = e.display.newGroup(nullptr);
        auto rect = e.display.newRect(group.get(), 0, 0, 10, 10);
        // Called anew for each thing that needs an owner, so the timer, both listeners and the
        // chain share the scope or the rect.
        auto owner = [&]() -> Owner { return c.ownedByObject ? Owner(rect) : Owner(scope); };
        int fired = 0, heard = 0, steps = 0, touched = 0;
        auto id = e.timers.performWithDelay(100, [&] { ++fired; }, -1, owner());
        e.events.on("custom", [&](const RuntimeEvent&) { ++heard; return false; }, owner());
        // The pad and the mover below are never removed, so if their listener or chain stops, the
        // owner is the reason and not the object it acts on.
        auto pad = e.display.newRect(nullptr, 500, 500, 40, 40);
        pad->addTouchListener([&](TouchEvent& t) { touched += t.phase == Phase::Began; return true; }, owner());
        auto mover = e.display.newRect(nullptr, 0, 0, 5, 5);
        // The function is asked for step 0, 1, 2 and so on and ends the chain by returning
        // nothing. Left to run it is called 11 times: ten steps and the final refusal.
        e.tweens.chain(mover, [&](int i) -> std::optional<TweenSpec> {
            ++steps;
            return i < 10 ? std::optional<TweenSpec>(TweenSpec{.time = 50, .x = double(i)}) : std::nullopt;
        }, owner());
        h.advance(120);  // one tick, two or three steps
        const int stepsBefore = steps;
        c.end(scope, rect);
        h.advance(1000);
        e.events.dispatch({.name = "custom"});
        h.tap(500, 500);
        // Each comparison has the case's expectation on its right, so one set of checks serves
        // both the owners that last and those that end.
        EXPECT_EQ(fired > 1, c.runs);
        EXPECT_EQ(heard == 1, c.runs);
        EXPECT_EQ(steps == 11, c.runs);
        EXPECT_EQ(touched == 1, c.runs);
        if (!c.runs) {
            EXPECT_EQ(fired, 1);
            // One more call than before the end is tolerated, but no run to the end of the chain.
            EXPECT_LE(steps, stepsBefore + 1);
            EXPECT_FALSE(e.timers.isActive(id));
            EXPECT_EQ(e.events.count("custom"), 0u);
            EXPECT_FALSE(pad->hasTouchListeners());
        }
    }
}

TEST(OwnedTime, NothingCanBeGivenToAnOwnerThatHasEnded) {
    Harness h;
    auto& e = h.engine();
    Scope scope;
    scope.close();
    // A refused start returns id 0 instead of failing, for timers, events and touches alike.
    EXPECT_EQ(e.timers.performWithDelay(10, [] {}, scope), 0u);
    EXPECT_EQ(e.events.on("custom", [](const RuntimeEvent&) { return false; }, scope), 0u);
    auto pad = e.display.newRect(nullptr, 0, 0, 10, 10);
    EXPECT_EQ(pad->addTouchListener([](TouchEvent&) { return true; }, scope), 0u);
    EXPECT_FALSE(pad->hasTouchListeners());
    // A timer that ends its own owner's scope in its callback ends its later siblings too.
    scope.open();
    int later = 0;
    // Both timers are due at the same moment, so the first to start fires first and its close must
    // reach the second within that frame.
    e.timers.performWithDelay(10, [&] { scope.close(); }, scope);
    e.timers.performWithDelay(10, [&] { ++later; }, scope);
    h.advance(20);
    EXPECT_EQ(later, 0);
}

// A touch listener may end the owner of the listeners after it, or of its own object, while the
// touch is being dispatched: what has ended does not run, and the touch goes on below.
TEST(OwnedTime, AnOwnerThatEndsDuringATouchEndsItsListenersAtOnce) {
    Harness h;
    auto& e = h.engine();
    std::vector<std::string> ran;
    Scope visit;
    auto below = e.display.newRect(nullptr, 100, 100, 50, 50);
    below->addTouchListener([&](TouchEvent& t) { if (t.phase == Phase::Began) ran.push_back("below"); return true; });
    auto top = e.display.newRect(nullptr, 100, 100, 50, 50);
    // Returning false lets the touch go on. The next listener would end it by returning true, but
    // it shares the scope being closed, so it must be skipped for the touch to reach the unowned
    // listener and the rect below.
    top->addTouchListener([&](TouchEvent& t) {
        if (t.phase == Phase::Began) ran.push_back("leaves");
        visit.close();
        return false;
    }, visit);
    top->addTouchListener([&](TouchEvent&) { ran.push_back("same visit"); return true; }, visit);
    top->addTouchListener([&](TouchEvent& t) { if (t.phase == Phase::Began) ran.push_back("unowned"); return false; });
    h.tap(100, 100);
    EXPECT_EQ(ran, (std::vector<std::string>{"leaves", "unowned", "below"}));
    EXPECT_EQ(top->touchListenerCount(), 1u);

    // A listener owned by a group that removes the group (its own object inside it) on the touch.
    ran.clear();
    auto view = e.display.newGroup(nullptr);
    auto spot = e.display.newRect(view.get(), 300, 300, 50, 50);
    // Recorded for any phase, so a single entry shows that no later part of the tap comes back to
    // it once the group is gone.
    spot->addTouchListener([&](TouchEvent&) { ran.push_back("discards"); view->removeSelf(); return false; }, view);
    spot->addTouchListener([&](TouchEvent&) { ran.push_back("after the discard"); return false; }, view);
    h.tap(300, 300);
    EXPECT_EQ(ran, (std::vector<std::string>{"discards"}));
}

// The live counts are what a leak check compares: what belongs to an ended owner no longer counts.
TEST(OwnedTime, LiveCountsLeaveOutWhatBelongsToAnEndedOwner) {
    Harness h;
    auto& e = h.engine();
    // Counted first because the engine may hold timers and listeners of its own; the checks below
    // look only at the difference.
    const size_t timers = e.timers.count(), listeners = e.events.count();
    Scope visit;
    e.timers.performWithDelay(100, [] {}, -1, visit);
    e.timers.performWithDelay(100, [] {});
    e.events.on("key", [](const RuntimeEvent&) { return false; }, visit);
    e.events.on("resize", [](const RuntimeEvent&) { return false; }, visit);
    const auto keep = e.events.on("custom", [](const RuntimeEvent&) { return false; });
    // A long-lived object that one visit after another listens to.
    auto button = e.display.newRect(nullptr, 0, 0, 10, 10);
    button->addTouchListener([](TouchEvent&) { return false; });
    button->addTouchListener([](TouchEvent&) { return false; }, visit);
    EXPECT_EQ(e.timers.count(), timers + 2);
    EXPECT_EQ(e.events.count(), listeners + 3);
    EXPECT_EQ(button->touchListenerCount(), 2u);
    visit.close();
    // Of two timers one belonged to the scope, and of three listeners two did. No frame passes
    // after the close, so the counts must drop at once.
    EXPECT_EQ(e.timers.count(), timers + 1);
    EXPECT_EQ(e.events.count(), listeners + 1);
    EXPECT_EQ(button->touchListenerCount(), 1u);
    e.events.off(keep);
    EXPECT_EQ(e.events.count(), listeners);
}

TEST_F(TweenFixture, AChainRunsItsStepsInTurnAndEndsWithItsObject) {
    std::vector<double> starts;
    tw.chain(r, [&](int i) -> std::optional<TweenSpec> {
        if (i == 3) return std::nullopt;
        starts.push_back(h.engine().clock.now());
        // Steps 0, 1 and 2 aim at 10, 20 and 30, and call 3 ends the chain, so starts holds three
        // times and x stays at 30.
        return TweenSpec{.time = 100, .x = 10.0 * (i + 1)};
    });
    h.advance(1000);
    EXPECT_EQ(starts.size(), 3u);
    EXPECT_EQ(r->x, 30);
    // The 20 ms of tolerance leave room for a step to begin on a frame rather than exactly when
    // the last one was due to end.
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 100, 20);
    // A chain whose object goes holds nothing: it stops at once.
    int steps = 0;
    // This chain never refuses a step, so only the removal of its object can stop it. Steps start
    // at about 0, 100 and 200 ms, and no fourth call may follow.
    tw.chain(r, [&](int) -> std::optional<TweenSpec> { ++steps; return TweenSpec{.time = 100, .x = 1}; });
    h.advance(250);
    r->removeSelf();
    h.advance(1000);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(tw.count(), 0u);
}

}  // namespace
