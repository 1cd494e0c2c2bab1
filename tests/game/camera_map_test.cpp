// Camera photos, map marks, the fast-travel notice, the screen effects and the play-time record.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "tests/game/framework_fixtures.hpp"

using framework_test::addProbes;
using framework_test::Probes;
using framework_test::settingsInGame;
using framework_test::startingIn;
using testing_support::GameHarness;
using testing_support::GameOptions;
using Json = nlohmann::json;

namespace {

// A running game that starts in scenes.probe_a, with scenes.probe_b as a second scene to move to.
// The probes are shared with the scenes, so a test can read the taps and the view a scene
// received, or set its onCreate before entering it.
struct Room {
    std::shared_ptr<Probes> probes;
    std::unique_ptr<GameHarness> h;
    explicit Room(Json settings = settingsInGame("scenes.probe_a"),
                  std::function<void(GameOptions&)> tweak = nullptr) {
        GameOptions o = startingIn("scenes.probe_a", std::move(settings));
        // The tweak runs on the finished options but before the harness is built from them, so a
        // table it saves replaces the default one and is what the game loads.
        if (tweak) tweak(o);
        probes = addProbes(o, {"scenes.probe_a", "scenes.probe_b"});
        h = std::make_unique<GameHarness>(o);
    }
    game::Game& g() { return h->game(); }
    game::Core& core() { return h->game().core; }
    Json& settings() { return h->settings(); }
    framework_test::Probe& probe(const std::string& id = "scenes.probe_a") { return (*probes)[id]; }
};

// The channel (5 and up) playing a file, 0 if none.
int channelPlaying(GameHarness& h, const std::string& file) {
    // kChannels is itself a valid channel, hence the <=. The lowest matching channel wins if the
    // file plays on several.
    for (int ch = 5; ch <= engine::Audio::kChannels; ++ch)
        if (h.audio().isChannelPlaying(ch) && h.playingOn(ch) == file) return ch;
    return 0;
}

// Position among the direct children of the stage, or -1 for an object that is nested deeper or
// not there. A camera group missing from the stage would therefore fail a "greater than the HUD"
// check.
int stageIndex(GameHarness& h, const engine::DisplayObject* o) {
    const auto& ch = h.engine().display.stage().children();
    for (size_t i = 0; i < ch.size(); ++i)
        if (ch[i].get() == o) return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------- camera photos

TEST(CameraPhoto, FilesAPhotoOnceButAnimatesEveryTime) {
    Room r;
    r.core().showCameraAnimation("trail_6");
    EXPECT_EQ(r.g().slideshow, Json::array({"trail_6"}));
    EXPECT_EQ(r.h->saved("table_slideshow.json"), Json::array({"trail_6"}));
    EXPECT_TRUE(r.h->find("cameraGroup"));
    r.h->advance(8100);
    EXPECT_FALSE(r.h->find("cameraGroup"));
    EXPECT_FALSE(r.core().cameraGroup);
    // Deleting the file makes a later write visible: if it exists again after the second call, the
    // album was saved again. The same trick is used for the map below.
    r.core().deleteTable("table_slideshow.json");
    r.core().showCameraAnimation("trail_6");
    EXPECT_EQ(r.g().slideshow, Json::array({"trail_6"}));
    EXPECT_FALSE(r.h->savedExists("table_slideshow.json"));  // nothing new to write
    EXPECT_TRUE(r.h->find("cameraGroup"));
    r.core().showCameraAnimation("village_dial");
    EXPECT_EQ(r.g().slideshow, Json::array({"trail_6", "village_dial"}));
}

// The advances are relative and the trailing comments give the running total since the call. For
// example 870 + 1115 + 1035 = 3020 ms. Changing one step shifts all the later ones, so the next
// step has to make up the difference.
TEST(CameraPhoto, TheAnimationTimeline) {
    Room r;
    r.core().showCameraAnimation("beach_1_tunnel_2");
    // These references are kept because the core gives up its group when the animation ends, and
    // the last check still needs the camera object to ask whether it was removed.
    auto camera = r.core().cameraTakePhotoAnimation;
    auto viewfinder = r.core().cameraViewfinder;
    auto flash = r.core().cameraFlash;
    ASSERT_TRUE(camera && viewfinder && flash);
    EXPECT_GT(stageIndex(*r.h, r.core().cameraGroup.get()), stageIndex(*r.h, r.g().hud.groupHUD.get()));
    EXPECT_DOUBLE_EQ(camera->x, 1280);
    EXPECT_DOUBLE_EQ(camera->y, 120);
    EXPECT_DOUBLE_EQ(camera->rotation, 25);
    EXPECT_DOUBLE_EQ(camera->alpha, 0.5);
    EXPECT_DOUBLE_EQ(viewfinder->x, 512);
    EXPECT_DOUBLE_EQ(viewfinder->y, 384);

    r.h->advance(870);
    const int swipeOn = channelPlaying(*r.h, "camera_swipe_on.mp3");
    ASSERT_NE(swipeOn, 0);
    // 0.75 is the factor shared with the swipe off further down and 0.12 belongs to this clip,
    // which makes 0.09. The swipe off comes to 0.75 * 0.15 = 0.1125.
    EXPECT_NEAR(r.h->audio().getVolume(swipeOn), 0.75 * 0.12, 1e-9);
    r.h->advance(1985 - 870);  // the camera has all but arrived; at 2000 it starts to grow
    EXPECT_NEAR(camera->x, 645, 2);
    EXPECT_NEAR(camera->y, 500, 2);
    EXPECT_NEAR(camera->rotation, 0, 0.2);
    EXPECT_NEAR(camera->alpha, 1, 0.01);
    // Position, rotation and opacity are compared with a tolerance because they are still 15 ms
    // short of their targets. The scale has to be exactly 1, since growing must not have begun.
    EXPECT_DOUBLE_EQ(camera->xScale, 1);
    EXPECT_DOUBLE_EQ(viewfinder->alpha, 0);
    r.h->advance(1035);  // 3020
    EXPECT_DOUBLE_EQ(camera->xScale, 15);
    EXPECT_DOUBLE_EQ(camera->x, 2500);
    EXPECT_DOUBLE_EQ(camera->y, 1965);
    r.h->advance(500);  // 3520
    EXPECT_DOUBLE_EQ(viewfinder->alpha, 1);
    r.h->advance(600);  // 4120
    const int shutter = channelPlaying(*r.h, "camera_photo.mp3");
    ASSERT_NE(shutter, 0);
    EXPECT_NEAR(r.h->audio().getVolume(shutter), 0.375, 1e-9);
    r.h->advance(80);  // 4200
    // The flash is caught here while it is still bright. 130 ms later it must be fully gone, so
    // its whole life is held between the shutter sound and 4330 ms.
    EXPECT_GT(flash->alpha, 0.7);
    r.h->advance(130);  // 4330
    EXPECT_DOUBLE_EQ(flash->alpha, 0);
    r.h->advance(1700);  // 6030
    EXPECT_DOUBLE_EQ(camera->xScale, 1);
    EXPECT_DOUBLE_EQ(viewfinder->alpha, 0);
    r.h->advance(490);  // 6520
    const int swipeOff = channelPlaying(*r.h, "camera_swipe_off.mp3");
    ASSERT_NE(swipeOff, 0);
    EXPECT_NEAR(r.h->audio().getVolume(swipeOff), 0.75 * 0.15, 1e-9);
    r.h->advance(1460);  // 7980
    // The group is still there at 7980 ms and gone at 8020 ms, which pins the end to a window of
    // 40 ms around 8 seconds.
    EXPECT_TRUE(r.h->find("cameraGroup"));
    r.h->advance(40);
    EXPECT_FALSE(r.h->find("cameraGroup"));
    EXPECT_FALSE(r.h->find("cameraPreventTouch"));
    EXPECT_TRUE(camera->isRemoved());
}

TEST(CameraPhoto, TheAnimationClosesTheSatchel) {
    Room r;
    r.g().inventory.showItemsHolder();
    r.h->advance(1000);
    // Without an open satchel the last check would pass whatever the animation did. That check
    // follows the call with no advance between, so the flag has to drop within the call itself.
    ASSERT_TRUE(r.g().inventory.itemsHolderOpen);
    r.core().showCameraAnimation("trail_6");
    EXPECT_FALSE(r.g().inventory.itemsHolderOpen);
}

TEST(CameraPhoto, TheBlockerSwallowsTouchesUntil4800ms) {
    Room r;
    r.core().showCameraAnimation("trail_6");
    for (double t : {100.0, 2000.0, 4000.0, 4700.0}) {
        // The times in the list are absolute, so the timer is subtracted to get the step: going
        // from 100 to 2000 advances 1900 ms. This works because the animation is started at the
        // very beginning of the room's time.
        r.h->advance(t - r.h->engine().getTimer());
        r.h->tap(300, 300);
    }
    EXPECT_EQ(r.probe().taps, 0);
    // 20 ms past the limit the same tap gets through. The count becomes exactly 1, which also
    // shows that the four swallowed taps were not delivered late.
    r.h->advance(4820 - r.h->engine().getTimer());
    r.h->tap(300, 300);
    EXPECT_EQ(r.probe().taps, 1);
}

// The group is not tied to the view of the scene that started it. It is still found at 6000 ms in
// the second scene, and is gone at 5000 + 1000 + 2020 = 8020 ms, the same end as without a scene
// change.
TEST(CameraPhoto, ASceneChangeLeavesTheAnimationToEndByItself) {
    Room r;
    r.core().showCameraAnimation("trail_6");
    r.h->advance(5000);
    r.core().fadeToScene("scenes.probe_b");
    r.h->advance(1000);
    EXPECT_EQ(r.h->currentScene(), "scenes.probe_b");
    EXPECT_TRUE(r.h->find("cameraGroup"));
    r.h->advance(2020);
    EXPECT_FALSE(r.h->find("cameraGroup"));
}

TEST(CameraPhoto, TwoOverlappingAnimationsEachRemoveTheirOwn) {
    Room r;
    r.core().showCameraAnimation("trail_6");
    r.h->advance(1000);
    r.core().showCameraAnimation("village_dial");
    auto second = r.core().cameraGroup;
    // The first animation ran from 0 to about 8000 ms and the second runs from 1000 to about 9000
    // ms. At 8020 ms the first one's clean-up must leave cameraGroup alone, because by then it
    // refers to the second. At 9020 ms it is empty.
    r.h->advance(7020);  // the first has gone
    EXPECT_EQ(r.core().cameraGroup, second);
    EXPECT_TRUE(second->isOnStage());
    r.h->advance(1000);
    EXPECT_FALSE(r.core().cameraGroup);
    EXPECT_FALSE(r.h->find("cameraGroup"));
}

TEST(CameraPhoto, RemovingAPhotoKeepsTheOthersInOrderAndResetsTheAlbum) {
    Room r(settingsInGame("scenes.probe_a"), [](GameOptions& o) {
        // Settings are built afresh here because the tweak gets only the options. Slide 2 is a
        // real position, so the reset to an empty string after the removal can be told from a
        // value that was never set.
        auto s = settingsInGame("scenes.probe_a");
        s["cameraSlideNumber"] = 2;
        o.save("table_settings.json", s);
        o.save("table_slideshow.json", {"shanty_2_floor_2", "trail_6", "village_dial"});
    });
    // The photo in the middle is removed, so both a wrong order and a wrong neighbour would show
    // in the remaining two.
    r.core().removeCameraPhoto("trail_6");
    EXPECT_EQ(r.g().slideshow, Json::array({"shanty_2_floor_2", "village_dial"}));
    EXPECT_EQ(r.g().hud.hudCameraCountText->text(), "2");
    EXPECT_DOUBLE_EQ(r.g().hud.hudCameraCountText->alpha, 1);
    EXPECT_DOUBLE_EQ(r.g().hud.hudCameraCountBubble->alpha, 1);
    EXPECT_EQ(r.h->saved("table_slideshow.json"), Json::array({"shanty_2_floor_2", "village_dial"}));
    EXPECT_EQ(r.settings()["cameraSlideNumber"], "");
    EXPECT_EQ(r.h->saved("table_settings.json")["cameraSlideNumber"], "");
    // A photo that is not there still saves the album and the settings.
    r.core().deleteTable("table_slideshow.json");
    // With the album file deleted and the slide set to 1, both writes can be seen even though the
    // list itself does not change.
    r.settings()["cameraSlideNumber"] = 1;
    r.core().removeCameraPhoto("no_such_photo");
    EXPECT_EQ(r.h->saved("table_slideshow.json"), Json::array({"shanty_2_floor_2", "village_dial"}));
    EXPECT_EQ(r.h->saved("table_settings.json")["cameraSlideNumber"], "");
    // The last one hides the count.
    r.core().removeCameraPhoto("shanty_2_floor_2");
    r.core().removeCameraPhoto("village_dial");
    // An emptied album is saved as an empty array, not as null and not by deleting the file.
    EXPECT_EQ(r.h->saved("table_slideshow.json"), Json::array());
    EXPECT_DOUBLE_EQ(r.g().hud.hudCameraCountText->alpha, 0);
    EXPECT_DOUBLE_EQ(r.g().hud.hudCameraCountBubble->alpha, 0);
}

// ---------------------------------------------------------------- map and fast travel

TEST(MapMarks, AKeyIsMarkedAndWrittenOnlyTheFirstTime) {
    Room r;
    r.core().updateMap("bow");
    EXPECT_EQ(r.h->saved("table_map.json"), (Json{{"bow", true}}));
    r.core().deleteTable("table_map.json");
    r.core().updateMap("bow");
    EXPECT_FALSE(r.h->savedExists("table_map.json"));
    r.core().updateMap("shantyCourtyard");
    // Each write holds the whole table, so the first mark is back in the file although it was
    // deleted in between.
    EXPECT_EQ(r.h->saved("table_map.json"), (Json{{"bow", true}, {"shantyCourtyard", true}}));
    EXPECT_EQ(r.g().mapScenes, (Json{{"bow", true}, {"shantyCourtyard", true}}));
}

// touchFastTravelToucharea returns true to swallow a touch and false to let it go on to what lies
// beneath. The test calls it directly to see both answers for the began and ended phases, while
// the next two tests go through real taps.
TEST(FastTravelTooltip, ComesUpOnceAndIsDismissedByTheFirstTouchOnceUp) {
    Room r;
    auto& tip = *r.g().hud.fastTravelTooltip;
    auto& area = *r.g().hud.fastTravelTooltipToucharea;
    r.core().showFastTravelTooltip(game::flag::shantyCourtyardFastTravelClosed);
    // The step is set and saved as soon as the tooltip is called for, before it has been seen or
    // dismissed. That is what stops a second showing.
    EXPECT_TRUE(r.g().step(game::flag::shantyCourtyardFastTravelClosed));
    EXPECT_EQ(r.h->saved("table_steps.json")["shantyCourtyardFastTravelClosed"], true);
    const int bling = channelPlaying(*r.h, "bling_1.mp3");
    ASSERT_NE(bling, 0);
    EXPECT_NEAR(r.h->audio().getVolume(bling), 0.45, 1e-9);
    EXPECT_TRUE(area.isHitTestable);
    EXPECT_DOUBLE_EQ(tip.y, 0);

    engine::TouchEvent began;
    began.phase = engine::Phase::Began;
    r.h->advance(600);
    // The tooltip is already fully opaque at 600 ms but still sliding from y 0 to y 30. Touches
    // are held back until the slide is over, not until the tooltip can be seen.
    EXPECT_DOUBLE_EQ(tip.alpha, 1);
    EXPECT_TRUE(r.core().touchFastTravelToucharea(began));  // still coming up: swallowed
    r.h->advance(620);                                       // 1220: up
    EXPECT_DOUBLE_EQ(tip.y, 30);
    engine::TouchEvent ended;
    ended.phase = engine::Phase::Ended;
    // The end of a touch passes through and dismisses nothing. Only a new touch that begins once
    // the tooltip is up takes it away.
    EXPECT_FALSE(r.core().touchFastTravelToucharea(ended));
    EXPECT_DOUBLE_EQ(tip.alpha, 1);
    EXPECT_FALSE(r.core().touchFastTravelToucharea(began));  // dismissed, and the touch goes on
    EXPECT_DOUBLE_EQ(tip.alpha, 0);
    EXPECT_FALSE(area.isHitTestable);

    // Each point announces itself once per game.
    r.h->advance(2000);
    r.core().showFastTravelTooltip(game::flag::shantyCourtyardFastTravelClosed);
    r.h->advance(1300);
    EXPECT_DOUBLE_EQ(tip.alpha, 0);
    EXPECT_FALSE(area.isHitTestable);
    EXPECT_EQ(channelPlaying(*r.h, "bling_1.mp3"), 0);
}

// The taps fall at 100, 1100 and 1250 ms. The first two come during the slide and do not reach the
// scene. The third dismisses the tooltip and also counts as a tap on the scene. By the fourth the
// touch area is off, so the tap goes straight through.
TEST(FastTravelTooltip, TouchesAreSwallowedWhileItComesUpAndTheDismissingOneGoesThrough) {
    Room r;
    r.core().showFastTravelTooltip(game::flag::trail5FastTravelClosed);
    r.h->advance(100);
    r.h->tap(300, 300);
    r.h->advance(1000);  // 1100
    r.h->tap(300, 300);
    EXPECT_EQ(r.probe().taps, 0);
    EXPECT_DOUBLE_EQ(r.g().hud.fastTravelTooltip->alpha, 1);
    r.h->advance(150);  // 1250: up
    r.h->tap(300, 300);
    EXPECT_EQ(r.probe().taps, 1);
    EXPECT_DOUBLE_EQ(r.g().hud.fastTravelTooltip->alpha, 0);
    r.h->tap(300, 300);
    EXPECT_EQ(r.probe().taps, 2);
}

TEST(FastTravelTooltip, ADismissingTouchOnTheBubbleItselfGoesThroughToo) {
    Room r;
    r.core().showFastTravelTooltip(game::flag::hutOutsideFastTravelClosed);
    r.h->advance(1250);  // up
    // y is 768 - 223 = 545, which lands on the bubble itself, unlike the taps at (300, 300) in the
    // test before.
    r.h->tap(820, 768 - 223);
    EXPECT_EQ(r.probe().taps, 1);
    EXPECT_DOUBLE_EQ(r.g().hud.fastTravelTooltip->alpha, 0);
}

// ---------------------------------------------------------------- screen effects

TEST(Shake, EndsExactlyAtTheStartAfterItsTime) {
    struct Case {
        int count;
        double amplitude, totalMs;
    };
    // The three totals all fit 30 ms for each count plus 80 ms: 120 * 30 + 80 = 3680, 5 * 30 + 80
    // = 230 and 60 * 30 + 80 = 1880. The amplitude plays no part in the time.
    for (const Case c : {Case{120, 1, 3680}, Case{5, 1, 230}, Case{60, 7, 1880}}) {
        SCOPED_TRACE(c.count);
        Room r;
        auto view = r.probe().view;
        // A start away from zero tells a return to the starting place apart from a reset to the
        // origin.
        view->x = 10;
        view->y = 20;
        view->setScale(1);
        EXPECT_TRUE(r.core().shakeScreen(view, c.count, c.amplitude));
        double minX = 10, minY = 20;
        // Sampling stops 40 ms before the end so that the return to rest is not measured. In the
        // shortest case that leaves about 190 ms of frames.
        while (r.h->engine().getTimer() < c.totalMs - 40) {
            r.h->frame();
            if (r.h->engine().getTimer() > 60) {
                EXPECT_NEAR(view->xScale, 1.005, 1e-9);
            }
            minX = std::min(minX, view->x);
            minY = std::min(minY, view->y);
            // The view moves only left and up from its start, by no more than the amplitude.
            // Together with the slight enlargement to 1.005 these are the bounds a change to the
            // shake must keep.
            ASSERT_LE(view->x, 10);
            ASSERT_LE(view->y, 20);
        }
        EXPECT_GE(minX, 10 - c.amplitude);
        EXPECT_GE(minY, 20 - c.amplitude);
        // A transition must still be running here, otherwise a shake that ended too soon would
        // pass the checks on the resting place as well.
        EXPECT_GT(r.h->engine().tweens.countFor(view.get()), 0u);
        r.h->advance(c.totalMs + 20 - r.h->engine().getTimer());
        EXPECT_EQ(r.h->engine().tweens.countFor(view.get()), 0u);
        EXPECT_DOUBLE_EQ(view->x, 10);
        EXPECT_DOUBLE_EQ(view->y, 20);
        EXPECT_DOUBLE_EQ(view->xScale, 1);
        EXPECT_DOUBLE_EQ(view->yScale, 1);
    }
}

TEST(Shake, LeavingTheSceneMidwayEndsIt) {
    Room r;
    auto view = r.probe().view;
    r.core().shakeScreen(view, 120, 1);
    r.h->advance(1000);
    r.h->enter("scenes.probe_b");
    EXPECT_TRUE(view->isRemoved());
    // The full shake would last 3680 ms, so 4000 ms more covers every step that was still to come.
    // None may start on the removed view or raise an error.
    r.h->advance(4000);
    EXPECT_EQ(r.h->engine().tweens.countFor(view.get()), 0u);
    EXPECT_TRUE(r.h->engine().unhandledErrors.empty());
}

TEST(Glow, RisesFromNoughtAndThenWandersBetweenHalfAndFull) {
    Room r;
    auto dot = r.h->engine().display.newRect(&*r.probe().view, 100, 100, 10, 10);
    dot->alpha = 0;
    r.core().glow(dot);
    r.h->advance(990);
    // 990 ms / 2000 ms per unit gives 0.495.
    EXPECT_NEAR(dot->alpha, 0.495, 0.01);  // 2000 ms per unit of opacity
    double low = 1, high = 0;
    for (int i = 0; i < 1200; ++i) {  // 20 s
        r.h->frame();
        // The first 2 seconds are left out because the rise from 0 passes below one half. A rise
        // all the way to 1 takes 2000 ms at that speed, so afterwards the lower bound of 0.5 has
        // to hold.
        if (r.h->engine().getTimer() > 2000) {
            low = std::min(low, dot->alpha);
            high = std::max(high, dot->alpha);
        }
    }
    EXPECT_GE(low, 0.5 - 1e-9);
    EXPECT_LE(high, 1);
    EXPECT_GT(high - low, 0.05);  // it keeps moving
    // Each wander has to start the next one, so removing the dot must break the chain and leave no
    // transition behind.
    dot->removeSelf();
    r.h->advance(3000);
    EXPECT_EQ(r.h->engine().tweens.countFor(dot.get()), 0u);
}

// Walks the whole stage, parents before children, and collects the objects whose names begin with
// objFallingLeaf. It sees what is really on display, whichever view holds it, where the core's own
// array would show just the latest set.
std::vector<engine::ObjRef> leaves(GameHarness& h) {
    std::vector<engine::ObjRef> out;
    // The lambda calls itself, so it needs a declared type: with auto it could not be named inside
    // its own body.
    std::function<void(const engine::ObjRef&)> walk = [&](const engine::ObjRef& o) {
        if (o->name.rfind("objFallingLeaf", 0) == 0) out.push_back(o);
        if (o->isGroup())
            for (const auto& c : std::static_pointer_cast<engine::Group>(o)->children()) walk(c);
    };
    walk(h.engine().display.stageRef());
    return out;
}

TEST(FallingLeaves, FallFromAboveTheScreenAndTheSecondFallsOnce) {
    Room r;
    // The hook has to be set before the scene is entered, since the leaves are made while its view
    // is being created.
    r.probe("scenes.probe_b").onCreate = [](game::Game& g, engine::Group& view) { g.core.showFallingLeaves(view); };
    r.h->enter("scenes.probe_b");
    const auto& s = r.g().screen;
    auto all = leaves(*r.h);
    ASSERT_EQ(all.size(), 5u);
    auto leaf1 = r.core().objFallingLeaf[0], leaf2 = r.core().objFallingLeaf[1];
    EXPECT_EQ(leaf1->parent(), r.probe("scenes.probe_b").view.get());
    EXPECT_DOUBLE_EQ(leaf1->y, s.screenTop - 70);
    EXPECT_DOUBLE_EQ(leaf1->xScale, 0.4);
    EXPECT_DOUBLE_EQ(leaf1->alpha, 1);
    const double x1 = leaf1->x, turn1 = leaf1->rotation, turn2 = leaf2->rotation;
    EXPECT_GE(x1, 20);
    EXPECT_LE(x1, 1000);
    // Leaf 1 still waits above the screen at 180 ms and is falling by 480 ms, so its delay ends in
    // between.
    r.h->advance(180);
    EXPECT_DOUBLE_EQ(leaf1->y, s.screenTop - 70);
    r.h->advance(300);
    EXPECT_GT(leaf1->y, s.screenTop - 70);
    // The step subtracts the 480 ms already passed and ends at 8200 ms, just after 600 + 7500 =
    // 8100.
    r.h->advance(8200 - 480);  // every first fall is over: 600 + 7500 at most for leaf 2
    EXPECT_DOUBLE_EQ(leaf2->y, s.screenBottom + 70);
    EXPECT_DOUBLE_EQ(leaf2->rotation, turn2 - 60);
    EXPECT_LT(leaf1->y, s.screenBottom + 70);  // leaf 1 is on its next fall
    // Time for several more falls. Leaf 2 must stay where it landed, while leaf 1 has already been
    // seen above the bottom again.
    r.h->advance(20000);
    EXPECT_DOUBLE_EQ(leaf2->y, s.screenBottom + 70);
    (void)turn1;
}

TEST(FallingLeaves, ANewCallReplacesTheLeavesOfTheLastOne) {
    Room r;
    r.probe("scenes.probe_b").onCreate = [](game::Game& g, engine::Group& view) { g.core.showFallingLeaves(view); };
    r.h->enter("scenes.probe_b");
    r.h->advance(300);
    r.h->enter("scenes.probe_b");  // entered again at once: a new view
    // 1500 frames at 60 a second are 25 seconds, enough for falls to end and new ones to start. A
    // leftover chain from the first call would show up as more than five leaves or as a second
    // transition on one leaf.
    for (int i = 0; i < 60 * 25; ++i) {
        r.h->frame();
        auto now = leaves(*r.h);
        ASSERT_EQ(now.size(), 5u);
        for (const auto& l : now) ASSERT_LE(r.h->engine().tweens.countFor(l.get()), 1u) << l->name;
    }
    // Leaving the scene ends them.
    r.h->enter("scenes.probe_a");
    r.h->advance(12000);
    EXPECT_TRUE(leaves(*r.h).empty());
}

// ---------------------------------------------------------------- play time

TEST(PlayTime, IsBookedOnSuspendAndExitAndClosedByTheEnd) {
    // The time stamps are in seconds and gameplayTimerTime is in milliseconds. The 5000 already
    // saved stands for earlier play that has to be kept and added to.
    auto s = settingsInGame("scenes.probe_a");
    s["gameplayTimerTime"] = 5000;
    Room r(s);
    const double base = 1798286400;  // the harness's wall clock at 0 ms
    r.h->advance(10000);
    r.core().startGameplayTimer();
    EXPECT_EQ(r.h->saved("table_settings.json")["timestampGameStarted"], base + 10);
    r.h->advance(60000);
    r.h->suspend();
    // Only the 60000 ms since the timer was started are added. The 10000 ms before it are not play
    // time.
    EXPECT_NEAR(r.h->saved("table_settings.json")["gameplayTimerTime"].get<double>(), 5000 + 60000, 1e-6);
    r.h->resume();
    r.h->advance(30000);
    r.core().endGameplayTimer();
    EXPECT_TRUE(r.g().step(game::flag::completedGame));
    EXPECT_EQ(r.h->saved("table_steps.json")["completedGame"], true);
    const Json file = r.h->saved("table_settings.json");
    // 10 + 60 + 30 = 100 seconds after the base.
    EXPECT_EQ(file["timestampGameCompleted"], base + 100);
    EXPECT_NEAR(file["gameplayTimerTime"].get<double>(), 5000 + 90000, 1e-6);  // each stretch of play counted once
    r.h->advance(5000);
    r.h->exitApp();
    // The end of the game does not stop the count: the 5000 ms played after it are booked on exit,
    // giving 90000 + 5000 on top of the saved 5000.
    EXPECT_NEAR(r.h->saved("table_settings.json")["gameplayTimerTime"].get<double>(), 5000 + 95000, 1e-6);
}

TEST(PlayTime, AnOldSaveWithoutTheRecordOnlyGetsTheStartTime) {
    auto s = settingsInGame("scenes.probe_a");
    // The missing key is what marks such a save. Neither suspending nor ending may create it, and
    // ending then leaves the completion time at 0 and the completed step unset.
    s.erase("gameplayTimerTime");
    Room r(s);
    r.h->advance(2000);
    r.core().startGameplayTimer();
    r.h->suspend();
    r.core().endGameplayTimer();
    const Json file = r.h->saved("table_settings.json");
    EXPECT_FALSE(file.contains("gameplayTimerTime"));
    EXPECT_EQ(file["timestampGameStarted"], 1798286400 + 2);
    EXPECT_EQ(file["timestampGameCompleted"], 0);
    EXPECT_FALSE(r.g().step(game::flag::completedGame));
}

}  // namespace
