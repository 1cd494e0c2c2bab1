// Widgets driven through the headless harness: taps and drags at content points, the wheel
// through the window's event path, and what the renderer shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/widget/widgets.hpp"
#include "tests/support/harness.hpp"

using namespace engine;
using testing_support::Harness;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlack{0, 0, 0, 1};

::testing::AssertionResult near(const Color& got, const Color& want, double tol = 0.06) {
    const double d = std::max({std::fabs(got.r - want.r), std::fabs(got.g - want.g), std::fabs(got.b - want.b)});
    if (d <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r
                                         << ", " << want.g << ", " << want.b << ")";
}

struct WidgetFixture : ::testing::Test {
    Harness h;
    Engine& e = h.engine();
    Display& d = e.display;
    std::vector<std::string> log;

    // The wheel at a content point, through the same path a window's wheel takes.
    void wheelAt(double x, double y, double steps) {
        const auto& vp = e.viewport();
        PlatformEvent pe;
        pe.kind = PlatformEvent::Kind::Wheel;
        pe.x = vp.offsetX + x * vp.scale;
        pe.y = vp.offsetY + y * vp.scale;
        pe.wheelY = steps;
        e.handle(pe);
    }

    // A rect that logs every phase it hears under its name.
    std::shared_ptr<Rect> logger(Group* parent, const std::string& nm, double x, double y, double w, double hgt,
                                 bool consume = true) {
        auto r = d.newRect(parent, x, y, w, hgt);
        r->name = nm;
        r->addTouchListener([this, nm, consume](TouchEvent& ev) {
            log.push_back(nm + ":" + phaseName(ev.phase));
            return consume;
        });
        return r;
    }
};

// ---------------------------------------------------------------- button

struct WidgetButton : WidgetFixture {
    int presses = 0, releases = 0;
    std::shared_ptr<Button> button;

    void SetUp() override {
        button = newButton(e, nullptr,
                           {.x = 300, .y = 200, .width = 120, .height = 40, .label = "Go",
                            .fillColor = kRed, .fillOverColor = kBlue, .name = "btnGo",
                            .onPress = [this] { ++presses; }, .onRelease = [this] { ++releases; }});
    }
};

TEST_F(WidgetButton, ActsOnReleaseOverItAndConsumesTheTouch) {
    logger(nullptr, "below", 300, 200, 400, 400)->toBack();
    h.press(250, 200);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 0);  // not on touch-down
    h.release(250, 200);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(log.empty()) << "the object below heard " << log.front();

    ASSERT_TRUE(h.tap("btnGo"));
    EXPECT_EQ(releases, 2);
}

TEST_F(WidgetButton, DragOffShowsTheNormalLookAndDoesNotAct) {
    logger(nullptr, "elsewhere", 700, 500, 100, 100);
    h.press(300, 200);
    h.move(700, 500);
    EXPECT_FALSE(button->isPressed());
    h.move(310, 205);  // back over it: pressed again
    EXPECT_TRUE(button->isPressed());
    h.move(700, 500);
    h.release(700, 500);
    EXPECT_EQ(releases, 0);
    EXPECT_FALSE(button->isPressed());
    EXPECT_TRUE(log.empty()) << "the button holds the touch until it ends";
    // Pressed elsewhere and released on the button: not a tap of it either.
    h.press(700, 500);
    h.release(300, 200);
    EXPECT_EQ(releases, 0);
}

TEST_F(WidgetButton, PressedLookShowsOnScreen) {
    e.render();
    EXPECT_TRUE(near(h.pixelAt(250, 200), kRed));
    h.press(250, 200);
    e.render();
    EXPECT_TRUE(near(h.pixelAt(250, 200), kBlue));
    h.move(600, 600);
    e.render();
    EXPECT_TRUE(near(h.pixelAt(250, 200), kRed));
    h.release(600, 600);
}

TEST_F(WidgetButton, DisabledLetsTouchesThroughAndLabelChanges) {
    logger(nullptr, "below", 300, 200, 400, 400)->toBack();
    button->setEnabled(false);
    h.tap(300, 200);
    EXPECT_EQ(presses + releases, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"below:began", "below:ended"}));
    button->setEnabled(true);
    button->setLabel("Stop");
    EXPECT_EQ(button->label(), "Stop");
    EXPECT_EQ(button->labelText()->text(), "Stop");
    h.tap(300, 200);
    EXPECT_EQ(releases, 1);
}

TEST_F(WidgetButton, PicturesSwapWhilePressed) {
    bool acted = false;
    auto pic = newButton(e, nullptr,
                         {.x = 600, .y = 400, .width = 100, .height = 50, .defaultFile = "images/buttons/none_default.png",
                          .overFile = "images/buttons/none_over.png", .name = "btnPicture",
                          .onRelease = [&] { acted = true; }});
    auto over = pic->child(1);
    EXPECT_TRUE(pic->background()->isVisible);
    EXPECT_FALSE(over->isVisible);
    h.press(600, 400);
    EXPECT_FALSE(pic->background()->isVisible);
    EXPECT_TRUE(over->isVisible);
    h.release(600, 400);
    EXPECT_TRUE(pic->background()->isVisible);
    EXPECT_TRUE(acted);
}

TEST_F(WidgetButton, RemovedByItsOwnReleaseCallbackStaysSafe) {
    button->onRelease = [this] {
        button->onRelease = nullptr;  // the running callback is a copy
        button->removeSelf();
        ++releases;
    };
    h.tap(300, 200);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(button->isOnStage());
    h.tap(300, 200);
    button->setLabel("late");  // inert, no crash
    EXPECT_EQ(releases, 1);
}

// ---------------------------------------------------------------- switch

using WidgetSwitch = WidgetFixture;

TEST_F(WidgetSwitch, TapTogglesAndReportsPressAndRelease) {
    std::vector<std::string> calls;
    auto sw = newSwitch(e, nullptr,
                        {.x = 200, .y = 200, .name = "swHints",
                         .onPress = [&](bool on) { calls.push_back(std::string("press ") + (on ? "on" : "off")); },
                         .onRelease = [&](bool on) { calls.push_back(std::string("release ") + (on ? "on" : "off")); }});
    const double offX = sw->knob()->x;
    EXPECT_LT(offX, 0);

    h.press(200, 200);
    EXPECT_EQ(calls, (std::vector<std::string>{"press off"}));
    EXPECT_FALSE(sw->isOn());  // the state changes on release
    h.release(200, 200);
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ(calls.back(), "release on");
    h.advance(Switch::kAnimationMs + 20);
    EXPECT_DOUBLE_EQ(sw->knob()->x, -offX);

    ASSERT_TRUE(h.tap("swHints"));
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ(calls.back(), "release off");

    // Pressed, dragged away and released: no change, no release call.
    calls.clear();
    h.press(200, 200);
    h.move(500, 500);
    h.release(500, 500);
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ(calls, (std::vector<std::string>{"press off"}));
}

TEST_F(WidgetSwitch, SetStateAnimatesOnlyWhenAsked) {
    int calls = 0;
    auto sw = newSwitch(e, nullptr, {.x = 200, .y = 200, .onRelease = [&](bool) { ++calls; }});
    const double offX = sw->knob()->x;
    sw->setState(true, false);
    EXPECT_TRUE(sw->isOn());
    EXPECT_DOUBLE_EQ(sw->knob()->x, -offX);
    sw->setState(false, true);
    EXPECT_FALSE(sw->isOn());
    h.advance(60);
    EXPECT_GT(sw->knob()->x, offX);
    EXPECT_LT(sw->knob()->x, -offX);
    h.advance(120);
    EXPECT_DOUBLE_EQ(sw->knob()->x, offX);
    EXPECT_EQ(calls, 0);  // code changes call nothing back

    // Removed halfway through the slide: the tweens end quietly.
    sw->setState(true, true);
    h.advance(50);
    sw->removeSelf();
    h.advance(300);
    EXPECT_EQ(e.tweens.count(), 0u);
}

// ---------------------------------------------------------------- slider

struct WidgetSlider : WidgetFixture {
    std::vector<std::string> calls;
    std::shared_ptr<Slider> slider;
    void SetUp() override {
        slider = newSlider(e, nullptr, {.x = 500, .y = 300, .width = 200, .value = 50, .name = "sliderMusic",
                                        .listener = [this](int v, const std::string& phase) {
                                            calls.push_back(phase + " " + std::to_string(v));
                                        }});
    }
};

TEST_F(WidgetSlider, TapPositionsMapLinearlyFromTheLeftEndToTheRightEnd) {
    // Track from 400 (0) to 600 (100): value = round((x - 400) / 2), halves up, clamped.
    struct Case {
        double x;
        int value;
    } cases[] = {{390, 0},  {400, 0},  {401, 1},  {402, 1},  {403, 2},   {450, 25},  {499, 50}, {500, 50},
                 {501, 51}, {550, 75}, {598, 99}, {599, 100}, {600, 100}, {610, 100}};
    for (const Case& c : cases) {
        slider->setValue(37);
        h.tap(c.x, 300);
        EXPECT_EQ(slider->value(), c.value) << "x = " << c.x;
    }
    // A touch outside the hit area leaves it alone.
    slider->setValue(37);
    h.tap(500, 360);
    EXPECT_EQ(slider->value(), 37);
}

TEST_F(WidgetSlider, ValuesPlaceTheHandleAndAreClamped) {
    struct Case {
        int set, value;
        double handleX;
    } cases[] = {{0, 0, -100}, {1, 1, -98}, {50, 50, 0}, {99, 99, 98}, {100, 100, 100}, {150, 100, 100}, {-5, 0, -100}};
    for (const Case& c : cases) {
        slider->setValue(c.set);
        EXPECT_EQ(slider->value(), c.value);
        EXPECT_DOUBLE_EQ(slider->handle()->x, c.handleX) << "set " << c.set;
        EXPECT_DOUBLE_EQ(slider->handle()->localToContent(0, 0).x, 500 + c.handleX);
    }
    EXPECT_TRUE(calls.empty());  // setValue is silent
}

TEST_F(WidgetSlider, DragReportsBeganMovedEndedAndFollowsPastTheEnds) {
    h.drag(500, 300, 700, 380, 4);  // moves at 550, 600, 650, 700, leaving the slider's area
    EXPECT_EQ(calls, (std::vector<std::string>{"began 50", "moved 75", "moved 100", "moved 100", "moved 100",
                                               "ended 100"}));
    calls.clear();
    h.drag(600, 300, 300, 300, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"began 100", "moved 25", "moved 0", "ended 0"}));
    EXPECT_DOUBLE_EQ(slider->handle()->x, -100);
}

// ---------------------------------------------------------------- scroll view

struct WidgetScrollView : WidgetFixture {
    std::shared_ptr<ScrollView> view;
    std::vector<ScrollEvent> events;

    // 300 x 200 at (100, 100), content 300 x 1000: offsets y from -800 to 0.
    void SetUp() override { make({}); }

    void make(ScrollViewOptions o) {
        if (view) view->removeSelf();
        o.left = 100;
        o.top = 100;
        o.width = 300;
        o.height = 200;
        if (o.scrollHeight == 0) o.scrollHeight = 1000;
        o.name = "scroller";
        o.listener = [this](const ScrollEvent& ev) { events.push_back(ev); };
        view = newScrollView(e, nullptr, o);
    }
    double offsetY() const { return view->getContentOffset().y; }
};

TEST_F(WidgetScrollView, DragScrollsFromTheThresholdAndClampsAtBothEnds) {
    h.drag(250, 250, 250, 150, 8);  // steps of 12.5: the first one passes the threshold
    EXPECT_DOUBLE_EQ(offsetY(), -87.5);
    EXPECT_DOUBLE_EQ(view->getContentOffset().x, 0);  // nothing to scroll sideways
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front().phase, "began");
    EXPECT_EQ(events[1].phase, "moved");
    EXPECT_EQ(events.back().phase, "ended");
    EXPECT_DOUBLE_EQ(events.back().y, -87.5);

    h.drag(250, 290, 250, -3000, 10);  // far past the end, leaving the view
    EXPECT_DOUBLE_EQ(offsetY(), -800);
    h.drag(250, 110, 250, 2000, 10);
    EXPECT_DOUBLE_EQ(offsetY(), 0);
    EXPECT_FALSE(view->isDragging());
}

TEST_F(WidgetScrollView, PaddingWidensTheRangeAndDisabledDirectionsStayPut) {
    make({.scrollWidth = 900, .topPadding = 40, .bottomPadding = 20, .verticalScrollDisabled = true});
    EXPECT_DOUBLE_EQ(offsetY(), 40);
    h.drag(250, 280, 250, 110, 8);
    EXPECT_DOUBLE_EQ(offsetY(), 40);
    EXPECT_TRUE(events.empty()) << "a drag across the only direction never starts a scroll";
    h.drag(390, 200, 110, 200, 8);  // sideways: 280 less the 35 of the first step
    EXPECT_DOUBLE_EQ(view->getContentOffset().x, -245);
    h.drag(390, 200, -2000, 200, 8);
    EXPECT_DOUBLE_EQ(view->getContentOffset().x, -600);

    view->setContentOffset(0, -5000);  // the disabled direction still moves from code, clamped
    EXPECT_DOUBLE_EQ(offsetY(), 200 - 20 - 1000);
    view->setContentOffset(0, 500);
    EXPECT_DOUBLE_EQ(offsetY(), 40);
}

TEST_F(WidgetScrollView, WheelScrollsOnlyWhileThePointerIsOverTheShownView) {
    view->wheelStep = 40;
    wheelAt(250, 200, 1);  // turned down: the content moves up
    EXPECT_DOUBLE_EQ(offsetY(), -40);
    wheelAt(250, 200, 2.5);
    EXPECT_DOUBLE_EQ(offsetY(), -140);
    wheelAt(50, 200, 1);   // left of the view
    wheelAt(250, 350, 1);  // below it
    EXPECT_DOUBLE_EQ(offsetY(), -140);
    wheelAt(250, 200, -10);
    EXPECT_DOUBLE_EQ(offsetY(), 0);  // clamped at the top
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().phase, "moved");

    view->isVisible = false;
    wheelAt(250, 200, 1);
    EXPECT_DOUBLE_EQ(offsetY(), 0);
    view->isVisible = true;
    view->mouseWheel = false;
    wheelAt(250, 200, 1);
    EXPECT_DOUBLE_EQ(offsetY(), 0);

    // The view's wheel listener goes with it.
    const size_t withView = e.events.count("mouse");
    view->removeSelf();
    EXPECT_EQ(e.events.count("mouse"), withView - 1);
    wheelAt(250, 200, 1);
}

TEST_F(WidgetScrollView, WheelWithTheHarnessReachesAViewAtTheOrigin) {
    auto corner = newScrollView(e, nullptr, {.width = 200, .height = 200, .scrollHeight = 600});
    h.wheel(1);  // the harness wheels at the top-left corner
    EXPECT_DOUBLE_EQ(corner->getContentOffset().y, -40);
    EXPECT_DOUBLE_EQ(offsetY(), 0);
}

TEST_F(WidgetScrollView, ChildGetsATapWholeButADragOnlyUntilItIsCancelled) {
    // Content coordinates: the child covers 100..200 x 50..150, at (200..300, 150..250) on the stage.
    logger(&view->content(), "child", 150, 100, 100, 100);
    h.tap(250, 200);
    EXPECT_EQ(log, (std::vector<std::string>{"child:began", "child:ended"}));
    EXPECT_DOUBLE_EQ(offsetY(), 0);

    log.clear();
    h.drag(250, 200, 250, 100, 20);  // steps of 5: two small moves, then the drag starts
    EXPECT_EQ(log, (std::vector<std::string>{"child:began", "child:moved", "child:moved", "child:cancelled"}));
    EXPECT_DOUBLE_EQ(offsetY(), -85);
}

TEST_F(WidgetScrollView, ButtonInsideActsOnTapsAndNotOnDrags) {
    int releases = 0;
    auto b = newButton(e, &view->content(), {.x = 150, .y = 100, .width = 200, .height = 100,
                                             .onRelease = [&] { ++releases; }});
    h.tap(250, 200);
    EXPECT_EQ(releases, 1);

    h.press(250, 200);
    EXPECT_TRUE(b->isPressed());
    h.move(250, 195);
    EXPECT_TRUE(b->isPressed());
    h.move(250, 170);  // a drag now: the content follows from here
    EXPECT_FALSE(b->isPressed());
    EXPECT_DOUBLE_EQ(offsetY(), 0);
    h.move(250, 160);
    h.release(250, 160);
    EXPECT_EQ(releases, 1);
    EXPECT_DOUBLE_EQ(offsetY(), -10);
}

TEST_F(WidgetScrollView, TapsHitTheContentWhereItHasScrolledTo) {
    for (int i = 0; i < 20; ++i)  // rows 50 high, full width
        logger(&view->content(), "row" + std::to_string(i), 150, 25 + 50 * i, 300, 50);
    view->setContentOffset(0, -300);
    h.tap(250, 110);  // content y 310
    EXPECT_EQ(log, (std::vector<std::string>{"row6:began", "row6:ended"}));
}

TEST_F(WidgetScrollView, OffsetFromCodeIsClampedAndAnimates) {
    view->setContentOffset(0, -300);
    EXPECT_DOUBLE_EQ(offsetY(), -300);
    view->setContentOffset(0, -5000);
    EXPECT_DOUBLE_EQ(offsetY(), -800);
    view->setContentOffset(0, 50);
    EXPECT_DOUBLE_EQ(offsetY(), 0);
    EXPECT_TRUE(events.empty());  // only the player's scrolls are reported

    view->scrollToPosition(-400, 400);
    h.advance(200);
    EXPECT_LT(offsetY(), -200);  // eased: more than half way at half time
    EXPECT_GT(offsetY(), -400);
    h.advance(220);
    EXPECT_DOUBLE_EQ(offsetY(), -400);
    EXPECT_FALSE(view->isScrollAnimating());

    view->scrollToPosition(-9999, 300);
    h.advance(320);
    EXPECT_DOUBLE_EQ(offsetY(), -800);

    // A touch on the view stops a running scroll where it is.
    view->scrollToPosition(0, 400);
    h.advance(100);
    h.press(250, 200);
    const double stopped = offsetY();
    h.advance(400);
    h.release(250, 200);
    EXPECT_DOUBLE_EQ(offsetY(), stopped);
}

TEST_F(WidgetScrollView, InsertGrowsTheScrollSizeAndStraysJoinTheContent) {
    make({.scrollHeight = 300});
    auto low = d.newRect(nullptr, 150, 1150, 100, 100);  // reaches content y 1200
    view->insert(low);
    EXPECT_EQ(low->parent(), &view->content());
    EXPECT_DOUBLE_EQ(view->scrollHeight(), 1200);
    view->setContentOffset(0, -5000);
    EXPECT_DOUBLE_EQ(offsetY(), -1000);

    auto stray = d.newRect(view.get(), 150, 50, 10, 10);  // made straight in the view group
    e.render();
    EXPECT_EQ(stray->parent(), &view->content());
    EXPECT_DOUBLE_EQ(stray->localToContent(0, 0).y, 100 + 50 - 1000);
}

TEST_F(WidgetScrollView, RemovedWhileScrollingStaysSafe) {
    const size_t timers = e.timers.count();
    view->scrollToPosition(-500, 400);
    h.advance(100);
    view->removeSelf();
    h.advance(500);
    EXPECT_EQ(e.timers.count(), timers);
    view->setContentOffset(0, -100);  // inert objects, no crash
    view.reset();
    h.tap(250, 200);
}

// ---------------------------------------------------------------- clipping

using WidgetClipGroup = WidgetFixture;

TEST_F(WidgetScrollView, ContentIsDrawnOnlyInsideTheViewport) {
    auto fill = d.newRect(&view->content(), 150, 500, 300, 1000);  // the whole content, red
    fill->fill = Fill::solid(kRed);
    auto after = d.newRect(nullptr, 700, 500, 100, 100);  // drawn after the view: the clip is gone by then
    after->fill = Fill::solid(kGreen);
    e.render();
    EXPECT_TRUE(near(h.pixelAt(250, 150), kRed));
    EXPECT_TRUE(near(h.pixelAt(250, 305), kBlack));  // the content goes on below the view
    EXPECT_TRUE(near(h.pixelAt(250, 95), kBlack));
    EXPECT_TRUE(near(h.pixelAt(405, 200), kBlack));
    EXPECT_TRUE(near(h.pixelAt(700, 500), kGreen));
}

TEST_F(WidgetClipGroup, NestedClipsShowOnlyWhatLiesInsideBoth) {
    auto outer = std::make_shared<ClipGroup>();
    outer->x = 100;
    outer->y = 100;
    outer->clipWidth = 200;
    outer->clipHeight = 200;
    d.stage().insert(outer);
    auto inner = std::make_shared<ClipGroup>();
    inner->x = 150;  // 250..450 on the stage, cut at 300 by the outer box
    inner->y = 50;
    inner->clipWidth = 200;
    inner->clipHeight = 100;
    outer->insert(inner);
    auto big = d.newRect(inner.get(), 0, 0, 2000, 2000);
    big->fill = Fill::solid(kBlue);
    auto sibling = d.newRect(outer.get(), 20, 20, 60, 60);  // after the inner group, cut by the outer box again
    sibling->fill = Fill::solid(kRed);
    e.render();
    EXPECT_TRUE(near(h.pixelAt(270, 200), kBlue));
    EXPECT_TRUE(near(h.pixelAt(310, 200), kBlack));
    EXPECT_TRUE(near(h.pixelAt(270, 260), kBlack));
    EXPECT_TRUE(near(h.pixelAt(110, 110), kRed));
    EXPECT_TRUE(near(h.pixelAt(95, 110), kBlack));
    const Bounds b = outer->contentBounds();
    EXPECT_DOUBLE_EQ(b.xMin, 100);
    EXPECT_DOUBLE_EQ(b.xMax, 300);
}

TEST_F(WidgetScrollView, ContentOutsideTheViewportTakesNoTouches) {
    logger(&view->content(), "row", 150, 250, 300, 100);  // content y 200..300: below the view at rest
    h.tap(250, 350);
    EXPECT_TRUE(log.empty());
}

// ---------------------------------------------------------------- table view

struct WidgetTableView : WidgetFixture {
    std::shared_ptr<TableView> table;
    std::vector<std::string> names;
    std::vector<bool> states;
    std::vector<size_t> rendered;
    std::vector<std::string> touches;

    // 300 x 200 at (100, 100), rows 50 high: four rows in view at a time.
    void SetUp() override {
        for (int i = 0; i < 20; ++i) {
            names.push_back("item" + std::to_string(i));
            states.push_back(false);
        }
        table = newTableView(e, nullptr,
                             {.view = {.left = 100, .top = 100, .width = 300, .height = 200, .name = "list"},
                              .rowHeight = 50,
                              .onRowRender = [this](size_t i, Group& row) { renderRow(i, row); },
                              .onRowTouch = [this](size_t i, const std::string& phase) {
                                  touches.push_back(names[i] + " " + phase);
                              }});
        for (size_t i = 0; i < names.size(); ++i) table->insertRow();
    }

    void renderRow(size_t i, Group& row) {
        rendered.push_back(i);
        auto label = d.newText(&row, names[i], 150, 25, {});
        label->name = "label_" + names[i];
        newSwitch(e, &row, {.x = 30, .y = 25, .initialSwitchState = states[i], .name = "switch_" + names[i],
                            .onRelease = [this, n = names[i]](bool on) {
                                for (size_t k = 0; k < names.size(); ++k)
                                    if (names[k] == n) states[k] = on;
                            }});
    }

    // A point on row `i` (while it is in view) away from its switch.
    Point onRow(size_t i) const {
        return {300, 100 + table->rowTop(i) + 25 + table->getContentOffset().y};
    }
};

TEST_F(WidgetTableView, RowsAreDrawnWhenTheyComeIntoViewAndTapsReportTheRow) {
    EXPECT_EQ(rendered, (std::vector<size_t>{0, 1, 2, 3}));
    EXPECT_DOUBLE_EQ(table->scrollHeight(), 1000);
    EXPECT_EQ(table->rowGroup(4), nullptr);

    const Point p = onRow(2);
    h.tap(p.x, p.y);
    EXPECT_EQ(touches, (std::vector<std::string>{"item2 press", "item2 release"}));

    rendered.clear();
    table->setContentOffset(0, -500);
    EXPECT_EQ(rendered, (std::vector<size_t>{10, 11, 12, 13}));
    EXPECT_EQ(table->rowGroup(0), nullptr);
    EXPECT_FALSE(h.find("label_item0"));
    EXPECT_TRUE(h.find("label_item10"));
    touches.clear();
    h.tap(300, 110);
    EXPECT_EQ(touches, (std::vector<std::string>{"item10 press", "item10 release"}));

    rendered.clear();
    wheelAt(300, 200, 1);  // 40 up: row 14 peeks in at the bottom
    EXPECT_EQ(rendered, (std::vector<size_t>{14}));
}

TEST_F(WidgetTableView, DragOnARowScrollsAndCancelsTheRowTouch) {
    const Point p = onRow(2);
    h.drag(p.x, p.y, p.x, p.y - 120, 8);
    EXPECT_EQ(touches, (std::vector<std::string>{"item2 press", "item2 cancelled"}));
    EXPECT_DOUBLE_EQ(table->getContentOffset().y, -105);
    EXPECT_NE(table->rowGroup(5), nullptr);

    touches.clear();
    const Point q = onRow(5);
    h.press(q.x, q.y);
    h.move(700, q.y);  // sideways: the table does not scroll that way, so the row keeps the touch
    h.release(700, q.y);  // off the row and off the view: not a tap
    EXPECT_EQ(touches, (std::vector<std::string>{"item5 press", "item5 cancelled"}));
}

TEST_F(WidgetTableView, DeleteRowMovesTheRowsBelowUp) {
    names.erase(names.begin() + 1);
    table->deleteRow(1);
    EXPECT_EQ(table->numRows(), 19u);
    EXPECT_DOUBLE_EQ(table->scrollHeight(), 950);
    EXPECT_DOUBLE_EQ(table->rowTop(1), 50);
    // The former third row now sits in the second place, and a new row came into view below.
    auto label = h.find("label_item2");
    ASSERT_TRUE(label);
    EXPECT_DOUBLE_EQ(label->localToContent(0, 0).y, 100 + 50 + 25);
    EXPECT_TRUE(h.find("label_item4"));
    EXPECT_FALSE(h.find("label_item1"));
    const Point p = onRow(1);
    h.tap(p.x, p.y);
    EXPECT_EQ(touches, (std::vector<std::string>{"item2 press", "item2 release"}));

    // At the bottom, a deletion pulls the content down so no gap opens below the last row.
    table->setContentOffset(0, -1e6);
    EXPECT_DOUBLE_EQ(table->getContentOffset().y, -750);
    names.pop_back();
    table->deleteRow(18);
    EXPECT_DOUBLE_EQ(table->getContentOffset().y, -700);
    EXPECT_TRUE(h.find("label_item15"));

    table->deleteRow(99);  // no such row
    EXPECT_EQ(table->numRows(), 18u);
}

TEST_F(WidgetTableView, SwitchesInRowsTakeTheirOwnTapsAndRedrawFromTheData) {
    auto sw = std::dynamic_pointer_cast<Switch>(h.find("switch_item1"));
    ASSERT_TRUE(sw);
    ASSERT_TRUE(h.tap(sw));
    EXPECT_TRUE(sw->isOn());
    EXPECT_TRUE(states[1]);
    EXPECT_TRUE(touches.empty()) << "the switch consumed the touch";

    // A drag that starts on a switch scrolls and leaves the switch alone.
    auto sw2 = std::dynamic_pointer_cast<Switch>(h.find("switch_item2"));
    const Point c = h.centreOf(sw2);
    h.drag(c.x, c.y, c.x, c.y - 100, 8);
    EXPECT_FALSE(sw2->isOn());
    EXPECT_FALSE(states[2]);
    EXPECT_LT(table->getContentOffset().y, -50);

    // Scrolled away and back: row 1 is drawn anew, with its switch as the data says.
    table->setContentOffset(0, -600);
    EXPECT_FALSE(h.find("switch_item1"));
    table->scrollToIndex(0, 300);
    h.advance(320);
    auto again = std::dynamic_pointer_cast<Switch>(h.find("switch_item1"));
    ASSERT_TRUE(again);
    EXPECT_NE(again, sw);
    EXPECT_TRUE(again->isOn());

    states[3] = true;
    table->reloadData();
    EXPECT_TRUE(std::dynamic_pointer_cast<Switch>(h.find("switch_item3"))->isOn());
}

TEST_F(WidgetTableView, CategoryRowsTakeNoTouches) {
    table->deleteAllRows();
    EXPECT_DOUBLE_EQ(table->scrollHeight(), 0);
    names = {"Header", "first"};
    states = {false, false};
    table->insertRow({.height = 30, .isCategory = true});
    table->insertRow();
    EXPECT_TRUE(table->isCategory(0));
    EXPECT_DOUBLE_EQ(table->rowTop(1), 30);
    h.tap(300, 115);
    EXPECT_TRUE(touches.empty());
    h.tap(300, 155);
    EXPECT_EQ(touches, (std::vector<std::string>{"first press", "first release"}));
}

TEST_F(WidgetTableView, RemovedWhileScrollingToARowStaysSafe) {
    const size_t timers = e.timers.count();
    table->scrollToIndex(15, 400);
    h.advance(100);
    table->removeSelf();
    h.advance(500);
    EXPECT_EQ(e.timers.count(), timers);
    table->insertRow();  // inert, no crash
    table.reset();
    h.tap(300, 150);
}

}  // namespace
