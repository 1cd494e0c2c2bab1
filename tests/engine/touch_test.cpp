/*
 * Plays taps, presses and drags through the harness and checks which display objects hear them and
 * in what order, then how the tree behaves when objects leave it or change parent. The touch tests
 * share a fixture whose listeners append to one log, so the order of its entries is the order of
 * delivery. A listener that returns true keeps the touch from the objects below, and one that
 * returns false lets it pass on. Later siblings lie on top, so the order in which a test creates
 * its objects is part of its setup.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/harness.hpp"

using namespace engine;
using testing_support::Harness;

namespace {

// Member order matters: d is bound to the engine inside h, so h must be declared first. GoogleTest
// builds a new fixture for each test, so the log starts empty.
struct TouchFixture : ::testing::Test {
    Harness h;
    Display& d = h.engine().display;
    std::vector<std::string> log;

    // The position is the rect's centre, and a null parent puts it on the stage. The listener
    // copies the name because it runs long after this call has returned.
    std::shared_ptr<Rect> rect(const std::string& name, double x, double y, double w, double hgt, bool consume,
                               Group* parent = nullptr) {
        auto r = d.newRect(parent, x, y, w, hgt);
        r->name = name;
        r->addTouchListener([this, name, consume](TouchEvent& e) {
            log.push_back(name + ":" + phaseName(e.phase));
            return consume;
        });
        return r;
    }
};

TEST_F(TouchFixture, TopmostConsumingObjectWinsAndOthersBelowSeeNothing) {
    rect("bottom", 100, 100, 100, 100, true);
    rect("top", 100, 100, 50, 50, true);
    h.tap(100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "top:ended"}));
    log.clear();
    // The top rect spans 75 to 125 and the bottom one 50 to 150, so 140 lies only in the bottom
    // one.
    h.tap(140, 140);  // outside the small one
    EXPECT_EQ(log, (std::vector<std::string>{"bottom:began", "bottom:ended"}));
}

TEST_F(TouchFixture, UnconsumedTouchFallsThroughToTheObjectBelow) {
    rect("bottom", 100, 100, 100, 100, true);
    rect("top", 100, 100, 100, 100, false);
    h.press(100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "bottom:began"}));
}

TEST_F(TouchFixture, VisibilityRulesAndHitTestableOverride) {
    // Expected rule: an object is hit if it is hit-testable, or if it is visible with an alpha
    // above 0. Even 0.01 is enough.
    struct Case {
        double alpha;
        bool visible, hitTestable, expectHit;
    } cases[] = {
        {1, true, false, true},  {0, true, false, false}, {0, true, true, true},
        {1, false, false, false}, {1, false, true, true}, {0.01, true, false, true},
    };
    for (const auto& c : cases) {
        log.clear();
        auto r = rect("r", 300, 300, 40, 40, true);
        r->alpha = c.alpha;
        r->isVisible = c.visible;
        r->isHitTestable = c.hitTestable;
        h.press(300, 300);
        h.release(300, 300);
        EXPECT_EQ(!log.empty(), c.expectHit) << "alpha " << c.alpha << " visible " << c.visible << " hitTestable " << c.hitTestable;
        // Without this the rects would pile up at one point, and the hittable one from the first
        // case would log a touch in the second, which expects none.
        r->removeSelf();
    }
}

TEST_F(TouchFixture, ChildOfInvisibleGroupIsNotHitUnlessTheGroupIsHitTestable) {
    auto g = d.newGroup();
    rect("child", 50, 50, 40, 40, true, g.get());
    g->isVisible = false;
    h.tap(50, 50);
    EXPECT_TRUE(log.empty());
    // The flag on the group alone reopens the path to the child, whose own flags stay untouched.
    // The two entries are began and ended.
    g->isHitTestable = true;
    h.tap(50, 50);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TouchFixture, GroupListenerHearsTouchesOnItsChildrenAfterTheChild) {
    auto g = d.newGroup();
    g->addTouchListener([this](TouchEvent& e) { log.push_back("group"); return true; });
    rect("child", 50, 50, 40, 40, false, g.get());
    h.press(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"child:began", "group"}));
}

TEST_F(TouchFixture, FocusKeepsTheDragOnOneObjectWhereverItGoes) {
    auto dragged = rect("dragged", 100, 100, 40, 40, false);
    rect("other", 600, 600, 100, 100, true);
    // This second listener runs as well as the logging one, which returns false, so the log still
    // shows the phases while this one consumes them.
    dragged->addTouchListener([this, dragged](TouchEvent& e) {
        // "other" was created later and lies on top at the end point (550 to 650), so without
        // focus it would take the end of the drag.
        if (e.phase == Phase::Began) h.engine().touch.setFocus(dragged);
        if (e.phase == Phase::Moved) { dragged->x = e.x; dragged->y = e.y; }
        return true;
    });
    h.drag(100, 100, 600, 600, 4);
    EXPECT_EQ(log.front(), "dragged:began");
    EXPECT_EQ(log.back(), "dragged:ended");
    EXPECT_EQ(std::count(log.begin(), log.end(), "other:ended"), 0);
    EXPECT_DOUBLE_EQ(dragged->x, 600);
}

TEST_F(TouchFixture, ShapeHitAreasFollowRotationCirclesAndPolygons) {
    auto box = rect("box", 500, 400, 200, 20, true);
    box->rotation = 90;  // now 20 wide, 200 high
    h.tap(500, 480);
    EXPECT_EQ(log.size(), 2u);
    log.clear();
    // The unrotated box would cover x 400 to 600 and include this point; rotated, it covers only
    // 490 to 510.
    h.tap(580, 400);
    EXPECT_TRUE(log.empty());

    auto circle = d.newCircle(nullptr, 200, 600, 50);
    circle->addTouchListener([this](TouchEvent&) { log.push_back("circle"); return true; });
    h.tap(245, 600);
    // The offset is (40, 40), a distance of about 56.6 against a radius of 50. The tap before it
    // was 45 away.
    h.tap(240, 640);  // inside the box around it, outside the circle
    EXPECT_EQ(log, (std::vector<std::string>{"circle", "circle"}));  // began + ended of the first tap

    log.clear();
    // The vertices are shifted to surround (800, 200), not used as plain offsets from it:
    // otherwise the tap at (770, 170) would fall at (-30, -30), outside the triangle.
    auto tri = d.newPolygon(nullptr, 800, 200, {{0, 0}, {100, 0}, {0, 100}});
    tri->addTouchListener([this](TouchEvent& e) { if (e.phase == Phase::Began) log.push_back("tri"); return true; });
    h.tap(770, 170);  // inside the corner
    h.tap(830, 230);  // beyond the diagonal
    EXPECT_EQ(log, (std::vector<std::string>{"tri"}));
}

TEST_F(TouchFixture, RemovedObjectTakesNoTouchAndStaysSafeToChange) {
    // The shared pointer keeps the object alive after removeSelf, so the changes below act on a
    // live object that has no parent.
    auto r = rect("gone", 100, 100, 50, 50, true);
    r->removeSelf();
    r->x = 5;
    r->alpha = 0.5;
    r->toFront();
    h.tap(100, 100);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(r->isOnStage());
}

TEST_F(TouchFixture, WindowCoordinatesMapToContentOnAWideWindow) {
    // Content is 1024 x 768. At scale 2 it needs 1536 pixels of height but gets 1024, so 512
    // pixels, or 256 content units, are cut: 128 at the top and 128 at the bottom, leaving 128 to
    // 640 on screen.
    h.resize(2048, 1024);  // scale 2, a band above and below lies off screen
    const auto& vp = h.engine().viewport();
    EXPECT_DOUBLE_EQ(vp.scale, 2);
    EXPECT_DOUBLE_EQ(vp.screenTop(), 128);
    EXPECT_DOUBLE_EQ(vp.screenBottom(), 640);
    EXPECT_DOUBLE_EQ(vp.screenLeft(), 0);
    rect("r", 512, 384, 10, 10, true);
    h.tap(512, 384);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TouchFixture, StackedLeavesInSharedGroupsHearTheTouchEachOnceInOrder) {
    auto outer = d.newGroup();
    auto inner = d.newGroup(outer.get());
    auto listen = [&](const std::shared_ptr<Group>& g, const std::string& name) {
        g->addTouchListener([this, name](TouchEvent& e) {
            if (e.phase == Phase::Began) log.push_back(name);
            return false;
        });
    };
    listen(outer, "outer");
    listen(inner, "inner");
    for (int i = 0; i < 3; ++i) {
        const std::string name = "leaf" + std::to_string(i);
        // The last leaf goes straight into the outer group, after the inner group, and so lies
        // above both other leaves.
        d.newRect(i == 2 ? outer.get() : inner.get(), 100, 100, 50, 50)->addTouchListener([this, name](TouchEvent& e) {
            if (e.phase == Phase::Began) log.push_back(name);
            return false;
        });
    }
    h.tap(100, 100);
    // A group hears the touch right after the first of its descendants that was hit, and not again
    // for later ones: outer follows leaf2 and stays silent after leaf1 and leaf0.
    EXPECT_EQ(log, (std::vector<std::string>{"leaf2", "outer", "leaf1", "inner", "leaf0"}));
}

TEST_F(TouchFixture, ListenersInATreeCountEveryLevelAndLeaveWithTheirObject) {
    auto outer = d.newGroup(nullptr);
    auto inner = d.newGroup(outer.get());
    auto a = rect("a", 0, 0, 10, 10, true, inner.get());
    rect("b", 0, 0, 10, 10, true, outer.get());
    const auto id = outer->addTouchListener([](TouchEvent&) { return false; });
    a->addTouchListener([](TouchEvent&) { return false; });
    EXPECT_EQ(a->touchListenerCount(), 2u);
    EXPECT_EQ(inner->touchListenersInTree(), 2u);
    // Two listeners on a, one on b and one on outer itself make 4. Removing outer's own leaves 3,
    // and a takes its two along, which leaves b's 1.
    EXPECT_EQ(outer->touchListenersInTree(), 4u);
    outer->removeTouchListener(id);
    a->removeSelf();
    EXPECT_EQ(outer->touchListenersInTree(), 1u);
}

TEST(Display, ChildrenLeaveFromAnyPlaceAndTheRestKeepTheirOrder) {
    Harness h;
    auto& d = h.engine().display;
    struct Case {
        const char* what;
        std::vector<int> removed;  // in this order
    };
    const Case cases[] = {
        {"from the top", {5, 4, 3}},
        {"from the bottom", {0, 1, 2}},
        {"from the middle", {2, 3}},
        {"every one, alternating ends", {0, 5, 1, 4, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = d.newGroup();
        std::vector<ObjRef> kids;
        for (int i = 0; i < 6; ++i) kids.push_back(d.newRect(g.get(), i, 0, 1, 1));
        // The numbers index kids, which never shrinks, so they name the original objects and not
        // their current places in the group.
        for (int i : c.removed) kids[i]->removeSelf();
        std::vector<ObjRef> want;
        for (int i = 0; i < 6; ++i)
            if (std::find(c.removed.begin(), c.removed.end(), i) == c.removed.end()) want.push_back(kids[i]);
        // The four-iterator form also compares lengths, so a child left behind or lost fails the
        // check, even when all six are removed and the expected list is empty.
        EXPECT_TRUE(std::equal(g->children().begin(), g->children().end(), want.begin(), want.end()));
        for (int i : c.removed) EXPECT_EQ(kids[i]->parent(), nullptr);
    }
}

TEST(Display, ReparentKeepsTheScreenPlaceAndTransformsCompose) {
    Harness h;
    auto& d = h.engine().display;
    auto g = d.newGroup();
    g->x = 100;
    g->y = 50;
    g->setScale(2);
    auto r = d.newRect(nullptr, 300, 300, 10, 10);
    // The new local position must undo the group's offset and scale: x = (300 - 100) / 2 = 100 and
    // y = (300 - 50) / 2 = 125.
    g->insertKeepingScreenPlace(r);
    const Point p = r->localToContent(0, 0);
    EXPECT_NEAR(p.x, 300, 1e-9);
    EXPECT_NEAR(p.y, 300, 1e-9);
    EXPECT_NEAR(r->x, 100, 1e-9);
    const Point back = g->contentToLocal(300, 300);
    EXPECT_NEAR(back.x, 100, 1e-9);
    r->toBack();
    EXPECT_EQ(g->child(0), r);
}

}  // namespace
