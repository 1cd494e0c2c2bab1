/*
 * Drives scenes built on the kit through a simulated game and checks what the player would see,
 * hear and find saved. A test usually hands `withFixture` a `build` callback that declares the
 * stage, seeds flags and items with `seeded`, enters the scene, taps or presses keys, and moves
 * time on by hand with `h.advance`. The results are then read from several sides: the live
 * objects, the audio channels, the current scene and the saved tables. Where a test runs a table
 * of cases, a fresh harness for each row keeps state from leaking between them. The last two tests
 * play a scene of the game itself, and the one before them reads the scene sources as text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>

#include "game/scenes/kit/reach.hpp"
#include "game/scenes/kit/world_scene.hpp"
#include "tests/game/kit_fixture.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;
using namespace kit_fixture;
namespace kit = game::kit;

namespace {

// The hotspot's position and the point tapped are the same pair, so moving the spot moves the taps
// with it.
constexpr double kSpotX = 500, kSpotY = 400;
const std::string kDescribe = "shanty2Sign", kDoneText = "shanty2DoorLocked";

// An underscore is dropped and the letter after it raised, while digits pass through: in
// "shanty_1_floor_1" the "_1" becomes "1" and "_f" becomes "F". A name without underscores comes
// back unchanged.
TEST(SceneKit, CamelCaseMapKeys) {
    EXPECT_EQ(kit::camelCase("shanty_1_floor_1"), "shanty1Floor1");
    EXPECT_EQ(kit::camelCase("bow"), "bow");
    EXPECT_EQ(kit::camelCase("trail_10_cave"), "trail10Cave");
}

// ---------------------------------------------------------------- item use

TEST(SceneKitItemUse, DecidesInTheOrderDoneWantedOtherNothing) {
    // The first fields are the situation, those from `message` on the outcome. An empty `message`
    // means that the row makes no claim about the text, not that the line must be blank.
    struct Case {
        const char* name;
        bool done;
        const char* select;   // "" : nothing selected
        bool usedUp, staysSelected, wrongItemText;
        // what follows
        std::string message;  // text key, or "wrong"
        bool flagSet, holdsRope;
        const char* selectionAfter;
        bool used;            // the use's own lines ran
    };
    // The rows separate the questions an item spot asks. With the flag already set, even the
    // wanted rope gets the done text and stays both held and selected, so done is tested before
    // wanted. The last two rows keep the rope because `usedUp` answers false; they differ only in
    // `staysSelected`, which leaves the rope in hand for the next tap.
    const Case cases[] = {
        {"nothing selected", false, "", true, false, true, kDescribe, false, true, "", false},
        {"the wanted item", false, "rope", true, false, true, "", true, false, "", true},
        {"another item", false, "magnet", true, false, true, "wrong", false, true, "magnet", false},
        {"another item, no wrong-item step", false, "magnet", true, false, false, kDescribe, false, true, "magnet", false},
        {"done, with the wanted item", true, "rope", true, false, true, kDoneText, true, true, "rope", false},
        {"a tool that serves again", false, "rope", false, false, true, "", true, true, "", true},
        {"a tool for the next hotspot", false, "rope", false, true, true, "", true, true, "rope", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The callbacks hold this counter by reference. It is declared before the harness, so it
        // is destroyed after it and no callback can reach a dead variable; the other tests with
        // counters keep the same order.
        int used = 0;
        GameHarness h(withFixture(seeded({{"hut2InsideDrawerOpen", c.done}}, {"rope", "magnet"}),
                                  {.build = [&](Fixture& s) {
                                      // Designated initialisers must follow the order in which the
                                      // struct declares its fields, so a field added here has to
                                      // go in at its declared place.
                                      s.itemSpot(kSpotX, kSpotY, 200, 200,
                                                 {.wants = {"rope"},
                                                  .doneFlag = game::flag::hut2InsideDrawerOpen,
                                                  .doneText = kDoneText,
                                                  .usedUp = [u = c.usedUp] { return u; },
                                                  .staysSelected = c.staysSelected,
                                                  .use = [&used] { ++used; },
                                                  .wrongItemText = c.wrongItemText,
                                                  .describe = kDescribe,
                                                  .lockedSound = "chestLocked"});
                                  }}));
        enterSettled(h, kScene);
        // An empty C string starts with its terminator, so the test on the first character skips
        // the selection for the rows with nothing in hand.
        if (*c.select) selectItem(h, c.select);
        h.tap(kSpotX, kSpotY);
        // "wrong" is a marker of this table and not a text key. The helper `wrongItemText` judges
        // the displayed line, whereas the other rows compare with the text of one exact key.
        if (c.message == "wrong") {
            EXPECT_TRUE(wrongItemText(messageText(h))) << messageText(h);
        } else if (!c.message.empty()) {
            EXPECT_EQ(messageText(h), langText(h, c.message));
        }
        // The flag is read from the saved table and not from memory, so a use that set it without
        // saving would fail here.
        EXPECT_EQ(savedFlag(h, "hut2InsideDrawerOpen"), c.flagSet);
        EXPECT_EQ(holds(h, "rope"), c.holdsRope);
        EXPECT_EQ(h.game().currentSelectedItem, c.selectionAfter);
        EXPECT_EQ(used, c.used ? 1 : 0);
        // The locked sound belongs to the description alone: the two rows answered with
        // `kDescribe` expect it once, while the done text, the wrong-item text and a successful
        // use expect silence.
        EXPECT_EQ(effectCount(h, "chestLocked"), c.message == kDescribe ? 1 : 0);
    }
}

// With `landsAfter`, a use is split in two. The tap only deselects the item and marks the spot as
// busy; the flag, the loss of the item and the `landed` callbacks follow 400 ms later.
TEST(SceneKitItemUse, AnEffectThatLandsLaterLandsOnceAlsoAfterLeaving) {
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "left before it lands" : "stayed");
        int tables = 0, view = 0, done = 0;
        GameHarness h(withFixture(seeded({}, {"rope"}),
                                  {.build = [&](Fixture& s) {
                                      s.itemSpot(kSpotX, kSpotY, 200, 200,
                                                 {.wants = {"rope"},
                                                  .doneFlag = game::flag::hut2InsideDrawerOpen,
                                                  .whenDone = [&done] { ++done; },
                                                  .landsAfter = 400,
                                                  .landed = {.tables = [&] { ++tables; }, .view = [&] { ++view; }}});
                                  }}));
        enterSettled(h, kScene);
        selectItem(h, "rope");
        h.tap(kSpotX, kSpotY);
        // The tap: the item is deselected, nothing is written yet.
        EXPECT_EQ(h.game().currentSelectedItem, "");
        EXPECT_TRUE(holds(h, "rope"));
        EXPECT_FALSE(savedFlag(h, "hut2InsideDrawerOpen"));
        // Meanwhile the hotspot answers as done.
        h.tap(kSpotX, kSpotY);
        // The flag was still unsaved a moment ago, yet the second tap gets the done answer.
        // Without that, a quick second tap could start the same use again.
        EXPECT_EQ(done, 1);
        // Leaving must not cancel the landing, or the player would lose the progress of a use
        // already made. Just the `view` half is dropped, since its picture is no longer shown.
        if (leave) enterSettled(h, kHome);
        // The 450 ms reach past the 400 ms of `landsAfter` however little time the steps before
        // have taken.
        h.advance(450);
        EXPECT_EQ(tables, 1);
        EXPECT_EQ(view, leave ? 0 : 1);
        EXPECT_TRUE(savedFlag(h, "hut2InsideDrawerOpen"));
        EXPECT_FALSE(holds(h, "rope"));
        // A further second gives a duplicate landing time to show up, for instance one scheduled
        // by the second tap.
        h.advance(1000);
        EXPECT_EQ(tables, 1);
    }
}

// ---------------------------------------------------------------- pictures that follow flags

TEST(SceneKitPictures, FollowTheirFlagsAtShow) {
    // The three numbers are expected alphas. `pickup` serves twice: the item to be picked up and
    // the `overlayUntil` picture both appear with the first flag and go with the second.
    struct Case {
        const char* name;
        bool flag, taken;
        double overlay, shownUntil, pickup;
    };
    // Both flags are seeded before the scene is entered, so the rows check what is worked out at
    // show. With the flag set and the item not taken, the overlay reads 1, the `shownUntil`
    // picture 0 and the pickup 1; taking the item changes just the last to 0.
    const Case cases[] = {
        {"fresh", false, false, 0, 1, 0},
        {"flag set", true, false, 1, 0, 1},
        {"flag set, item taken", true, true, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(withFixture(seeded({{"beach1DoorOpen", c.flag}, {"itemRopeTaken", c.taken}}),
                                  {.build = [](Fixture& s) {
                                      s.overlay(s.objectPath("open"), 100, 100, game::flag::beach1DoorOpen);
                                      s.shownUntil(s.objectPath("closed"), 300, 100, game::flag::beach1DoorOpen);
                                      s.overlayUntil(s.objectPath("between"), 500, 100, game::flag::beach1DoorOpen,
                                                     game::flag::itemRopeTaken);
                                      s.pickup({.item = "rope", .x = 600, .y = 600, .takeText = "takeRope",
                                                .takenFlag = game::flag::itemRopeTaken, .appearsWhen = game::flag::beach1DoorOpen});
                                  }}));
        enterSettled(h, kScene);
        EXPECT_EQ(alphaOf(h, "obj_kit_fixture_open"), c.overlay);
        EXPECT_EQ(alphaOf(h, "obj_kit_fixture_closed"), c.shownUntil);
        // The pickup is found on the stage under its item's name, "rope", while the object
        // pictures are found under their file names without folder and extension.
        EXPECT_EQ(alphaOf(h, "rope"), c.pickup);
        EXPECT_EQ(alphaOf(h, "obj_kit_fixture_between"), c.pickup);
        // The background has no flag and must stay visible in each row, whatever the pictures
        // above it do.
        EXPECT_EQ(alphaOf(h, "background"), 1);
        h.tap(600, 600);
        // A hidden pickup must not react to the tap at its position. In the third row the rope is
        // marked as taken but was not seeded as held, so the tap must not hand it out a second
        // time.
        EXPECT_EQ(holds(h, "rope"), c.pickup == 1);
    }
}

// A scene names its assets by its place and a suffix, so the paths must come out exactly as the
// files are named. The extension is .jpg unless the caller passes another, as the .png cases do.
TEST(SceneKitPictures, AssetPathsComeFromThePlace) {
    GameHarness h(withFixture({}, {}));
    enterSettled(h, kScene);
    auto* s = fixture(h);
    EXPECT_EQ(s->scenePath(), "images/scenes/scene_kit_fixture.jpg");
    EXPECT_EQ(s->scenePath("_inside", ".png"), "images/scenes/scene_kit_fixture_inside.png");
    EXPECT_EQ(s->objectPath("door_open"), "images/objects/obj_kit_fixture_door_open.jpg");
    EXPECT_EQ(kit::WorldScene::itemPath("z_key", ".png"), "images/items/item_z_key.png");
}

// Taking an item that is already held still gives the text, sets the flag and hides the picture.
// What is left out is the arrival: no second "rope" in the table, no sound, and the satchel stays
// shut.
TEST(SceneKitPictures, AnItemAlreadyInTheSatchelIsOnlyHiddenWhenTaken) {
    GameHarness h(withFixture(seeded({}, {"rope"}), {.build = [](Fixture& s) {
                                  s.pickup({.item = "rope", .x = 600, .y = 600, .takeText = "takeRope", .takenFlag = game::flag::itemRopeTaken});
                              }}));
    enterSettled(h, kScene);
    h.tap(600, 600);
    EXPECT_EQ(messageText(h), langText(h, "takeRope"));
    EXPECT_TRUE(savedFlag(h, "itemRopeTaken"));
    EXPECT_EQ(alphaOf(h, "rope"), 0);
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"rope"}));
    EXPECT_EQ(effectCount(h, "takeItem"), 0);
    EXPECT_FALSE(h.game().inventory.itemsHolderOpen);
}

// ---------------------------------------------------------------- exits

TEST(SceneKitExits, EachMoveLeadsToItsTarget) {
    // `ms` is a deadline for the target to be the current scene, not the exact length of the move.
    // The white fade brings its own length, 1200 ms, and is looked at after 1250.
    struct Case {
        const char* name;
        kit::Exit exit;
        double ms;  // by when the target shows
        bool switchesMusic;
    };
    const Case cases[] = {
        {"fade", {.move = kit::Move::Fade}, 450, false},
        {"slide left", {.move = kit::Move::SlideLeft}, 1350, false},
        {"slide right", {.move = kit::Move::SlideRight}, 1350, false},
        {"slide up", {.move = kit::Move::SlideUp}, 1350, false},
        {"slide down", {.move = kit::Move::SlideDown}, 1350, false},
        {"zoom", {.move = kit::Move::Zoom}, 900, false},
        {"into a puzzle", {.move = kit::Move::IntoPuzzle}, 900, true},
        {"white fade", {.move = kit::Move::FadeWhite, .fadeMs = 1200}, 1250, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A row names just the move. The place, target and sound are the same for each and are
        // filled in on a copy, because the table is const.
        kit::Exit e = c.exit;
        e.x = 700, e.y = 300, e.w = 100, e.h = 100, e.target = kAway, e.sound = "doorOpen", e.soundFactor = 0.5;
        GameHarness h(withFixture({}, {.build = [e](Fixture& s) { s.exit(e); }}));
        // The main soundtrack has to be sounding before the exit is used. Otherwise channel 2
        // would be idle in any case, and the rows that expect no change of music would fail.
        h.game().core.playAudioMain();
        enterSettled(h, kScene);
        h.tap(700, 300);
        expectEffect(h, "doorOpen", 0.5);
        h.advance(c.ms);
        EXPECT_EQ(h.currentScene(), kAway);
        // Switched music shows in either of two ways: channel 2 turned down to zero or stopped.
        // Both are accepted, so the check does not depend on which of them the move uses.
        EXPECT_EQ(h.audio().getVolume(2) == 0 || !h.audio().isChannelPlaying(2), c.switchesMusic);
    }
}

TEST(SceneKitExits, AZoomCentresTheHotspotUnlessGivenAPoint) {
    for (const bool point : {false, true}) {
        SCOPED_TRACE(point);
        // The zoom aims at the exit's own position, 700, 300, as long as `zoomX` and `zoomY` are
        // left unset. In the second pass they replace it with 650, 280, while the tap stays on the
        // hotspot.
        kit::Exit e{.x = 700, .y = 300, .w = 100, .h = 100, .move = kit::Move::Zoom, .target = kAway, .factor = 3};
        if (point) e.zoomX = 650, e.zoomY = 280;
        GameHarness h(withFixture({}, {.build = [e](Fixture& s) { s.exit(e); }}));
        enterSettled(h, kScene);
        h.tap(700, 300);
        expectZoomTo(h, kScene, kAway, point ? 650 : 700, point ? 280 : 300, 3);
    }
}

TEST(SceneKitExits, FlagsSwitchAnExitOnOrOff) {
    struct Case {
        bool flag;
        bool offWhenTakes, onlyWhenTakes;
    };
    // The same flag drives two opposite exits. With it clear, the `offWhen` exit takes touches and
    // the `onlyWhen` one does not; with it set, they change places.
    for (const auto& c : {Case{false, true, false}, Case{true, false, true}}) {
        SCOPED_TRACE(c.flag);
        GameHarness h(withFixture(seeded({{"beach1DoorOpen", c.flag}}), {.build = [](Fixture& s) {
                                      s.exit({.x = 100, .y = 100, .w = 50, .h = 50, .target = kAway, .name = "off", .offWhen = game::flag::beach1DoorOpen});
                                      s.exit({.x = 300, .y = 100, .w = 50, .h = 50, .target = kAway, .name = "on", .onlyWhen = game::flag::beach1DoorOpen});
                                  }}));
        enterSettled(h, kScene);
        EXPECT_EQ(takesTouches(h, "off"), c.offWhenTakes);
        EXPECT_EQ(takesTouches(h, "on"), c.onlyWhenTakes);
        // Both exits stay listed whichever of them is switched off, so code that reads `exits()`
        // sees the declaration and not the present state.
        EXPECT_EQ(fixture(h)->exits().size(), 2u);
    }
}

// A doorway's ways are chosen by the tables as they stand at the tap, the first open one first.
TEST(SceneKitDoorways, TheTapTakesTheFirstOpenWayOrGivesTheShutAnswer) {
    // `leadsTo` names the scene expected after the tap, and `shutAnswers` how often `whenShut`
    // runs. The two go together: the fallback runs exactly when the player stays where he is.
    struct Case {
        const char* name;
        bool open, solved;     // beach1DoorOpen, beach1DoorPuzzleSolved
        bool setAfterShow;     // the flags set during the visit, after the scene was built
        std::string leadsTo;   // kScene: it stays
        int shutAnswers;
    };
    // In the fourth row the first way lacks its open flag and the second is closed by the solved
    // flag, so neither can be taken and `whenShut` runs once. With both flags clear, the second
    // way has nothing against it and leads to `kHome`.
    const Case cases[] = {
        {"nothing set: the lock", false, false, false, kHome, 0},
        {"open: through the door", true, false, false, kAway, 0},
        {"open and solved: the first way wins", true, true, false, kAway, 0},
        {"solved, not open: every way shut", false, true, false, kScene, 1},
        {"opened during the visit", true, false, true, kAway, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int shut = 0, firsts = 0;
        // For the row that changes during the visit, the flags are seeded as false here, so that
        // the scene is built with the door still shut.
        const Json steps = {{"beach1DoorOpen", c.open && !c.setAfterShow}, {"beach1DoorPuzzleSolved", c.solved && !c.setAfterShow}};
        GameHarness h(withFixture(seeded(steps), {.build = [&shut, &firsts](Fixture& s) {
                                      s.doorway({.x = 500, .y = 300, .w = 100, .h = 100, .name = "door",
                                                 .ways = {{.target = kAway,
                                                           .openWhen = {game::flag::beach1DoorOpen},
                                                           .first = [&firsts] { ++firsts; }},
                                                          {.target = kHome,
                                                           .closedWhen = {game::flag::beach1DoorOpen, game::flag::beach1DoorPuzzleSolved}}},
                                                 .whenShut = [&shut] { ++shut; }});
                                  }}));
        enterSettled(h, kScene);
        // The steps table is changed behind the scene's back, with no new show. If the ways were
        // chosen when the scene was built, the tap would still lead to `kHome`.
        if (c.setAfterShow) h.steps()["beach1DoorOpen"] = c.open, h.steps()["beach1DoorPuzzleSolved"] = c.solved;
        ASSERT_TRUE(h.tap("door"));
        h.advance(900);
        EXPECT_EQ(h.currentScene(), c.leadsTo);
        EXPECT_EQ(shut, c.shutAnswers);
        // `first` belongs to one way and must stay silent when the tap takes the other way or
        // none.
        EXPECT_EQ(firsts, c.leadsTo == kAway ? 1 : 0) << "the way's own lines run with its move only";
    }
}

// What the graph of the island reads: each way with its flags and the one hotspot they share; an
// exit with flags of its own is a doorway, and an item's way on once done adds the done flag.
TEST(SceneKitDoorways, TheDeclaredWaysKeepTheirFlagsAndTheirHotspot) {
    // Three kinds of declaration feed one list: a doorway with two ways, an exit with `openWhen`,
    // and an item spot with `through`. The indexes below rely on the ways being kept in the order
    // of declaration.
    GameHarness h(withFixture({}, {.build = [](Fixture& s) {
                                  s.doorway({.x = 500, .y = 300, .w = 100, .h = 100, .name = "door",
                                             .ways = {{.target = kAway, .openWhen = {game::flag::beach1DoorOpen}},
                                                      {.target = kHome, .closedWhen = {game::flag::beach1DoorOpen}}}});
                                  s.exit({.x = 100, .y = 100, .w = 50, .h = 50, .target = kAway, .name = "hall",
                                          .openWhen = {game::flag::wellTunnel1TorchLit}});
                                  s.itemSpot(800, 300, 100, 100,
                                             {.wants = {"rope"}, .doneFlag = game::flag::wellRopePlaced,
                                              .through = {.target = kAway, .openWhen = {game::flag::shanty2DoorOpen}}})
                                      ->name = "hole";
                              }}));
    enterSettled(h, kScene);
    const auto& ways = fixture(h)->doorWays();
    ASSERT_EQ(ways.size(), 4u);
    // The "hall" exit carries `openWhen` and so counts among the ways, not here. That differs from
    // exits with `offWhen` or `onlyWhen`, which stay in `exits()`.
    EXPECT_TRUE(fixture(h)->exits().empty());
    using game::Flag;
    using Flags = std::vector<Flag>;
    EXPECT_EQ(ways[0].way.openWhen, Flags{game::flag::beach1DoorOpen});
    EXPECT_EQ(ways[1].way.closedWhen, Flags{game::flag::beach1DoorOpen});
    // The ways hold their hotspot weakly, so it is locked before it is compared. Equal pointers
    // prove that the two ways of the door share one object and not two with the same name.
    EXPECT_EQ(ways[0].hotspot.lock(), ways[1].hotspot.lock());
    EXPECT_EQ(ways[0].hotspot.lock()->name, "door");
    EXPECT_EQ(ways[2].hotspot.lock()->name, "hall");
    // The done flag comes first, followed by the way's own flags. The extra parentheses are needed
    // because the macro would otherwise take the comma inside the braces as the end of an
    // argument.
    EXPECT_EQ(ways[3].way.openWhen, (Flags{game::flag::wellRopePlaced, game::flag::shanty2DoorOpen}));
    EXPECT_EQ(ways[3].hotspot.lock()->name, "hole");
}

// Once an item's work is done, its tap takes the way on while the way's own flags let it, and
// otherwise answers as a done hotspot does.
TEST(SceneKitDoorways, AnItemsWayOnOpensOnceDoneAndItsOwnFlagsAllow) {
    // No row selects an item, so the tap tests only what the spot answers by itself. The three
    // outcomes exclude one another: a description, the done callback, or the move to `leadsTo`.
    struct Case {
        const char* name;
        bool done, lifted;  // wellRopePlaced, shanty3Inside1DoorLifted
        std::string leadsTo;
        int whenDone;
        std::string message;
    };
    // In the first row the way's own flag is already set, yet the spot still describes itself: the
    // item's work has to be done before `through` counts at all. The second row is the reverse,
    // with the work done and the way shut, and gets `whenDone` instead of a move.
    const Case cases[] = {
        {"not done: described", false, true, kScene, 0, kDescribe},
        {"done, its way shut: the done answer", true, false, kScene, 1, ""},
        {"done and open: through", true, true, kAway, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int done = 0;
        GameHarness h(withFixture(seeded({{"wellRopePlaced", c.done}, {"shanty3Inside1DoorLifted", c.lifted}}),
                                  {.build = [&done](Fixture& s) {
                                      s.itemSpot(kSpotX, kSpotY, 200, 200,
                                                 {.wants = {"rope"},
                                                  .doneFlag = game::flag::wellRopePlaced,
                                                  .whenDone = [&done] { ++done; },
                                                  .describe = kDescribe,
                                                  .through = {.target = kAway, .openWhen = {game::flag::shanty3Inside1DoorLifted}}});
                                  }}));
        enterSettled(h, kScene);
        h.tap(kSpotX, kSpotY);
        // The wait gives a move time to finish, so a row that expects to stay would also catch a
        // move that started late.
        h.advance(900);
        EXPECT_EQ(h.currentScene(), c.leadsTo);
        EXPECT_EQ(done, c.whenDone);
        if (!c.message.empty()) EXPECT_EQ(messageText(h), langText(h, c.message));
    }
}

// An open satchel covers the strip at the bottom edge where such an exit is tapped. The exit must
// therefore reach higher than the satchel, on narrow and wide screens and after a change of size.
TEST(SceneKitExits, ABottomExitIsReachableAboveTheOpenSatchel) {
    struct Case {
        const char* name;
        std::string scene, target;
        bool wide, resized;  // wide from the start, or made wide after the scene was built
    };
    // The first three rows use the fixture's exit. The others enter scenes of the game by name, so
    // the exits those scenes declare are held to the same rule.
    const Case cases[] = {
        {"fixture", kScene, kAway, false, false},
        {"fixture, wide", kScene, kAway, true, false},
        {"fixture, resized", kScene, kAway, false, true},
        {"second shanty outside", "scenes.shanty_2_outside", "scenes.shanty_courtyard", false, false},
        {"second shanty outside, wide", "scenes.shanty_2_outside", "scenes.shanty_courtyard", true, false},
        {"second cave", "scenes.well_cave_2", "scenes.well_tunnel_2", false, false},
        {"second cave, wide", "scenes.well_cave_2", "scenes.well_tunnel_2", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameOptions o = withFixture(seeded({}, {"rope"}), {.build = [](Fixture& s) {
                                        // Neither `y` nor `h` is given: `alongBottom` leaves the
                                        // vertical placing to the kit, which has to follow the
                                        // screen.
                                        s.exit({.x = 512, .w = 800, .target = kAway, .alongBottom = true});
                                    }});
        if (c.wide) o.width = 2048, o.height = 1024;
        GameHarness h(o);
        enterSettled(h, c.scene);
        // The resize comes after the scene is built, so an exit placed once and for all at build
        // time would be left at the old bottom edge.
        if (c.resized) {
            h.resize(2048, 1024);
            h.advance(50);
        }
        if (!c.resized) {
            ASSERT_EQ(h.game().device.isWide, c.wide);
        }
        h.game().inventory.showItemsHolder();
        h.advance(400);
        // Read after any resize, since both taps are measured upward from the present bottom edge.
        const double bottom = h.game().screen.screenBottom;
        // Where the closed satchel leaves the bottom edge free, the open one lies.
        h.tap(512, bottom - 40);
        h.advance(450);
        // The tap 40 units above the edge lands on the satchel and must not pass through to the
        // exit beneath it.
        EXPECT_EQ(h.currentScene(), c.scene);
        // y grows downward, so the bottom edge less `kBottomBand` is the top of the band, and 30
        // more is a point just inside it, clear of the satchel.
        h.tap(512, bottom - kit::WorldScene::kBottomBand + 30);
        h.advance(450);
        EXPECT_EQ(h.currentScene(), c.target);
    }
}

// ---------------------------------------------------------------- two-flag reveal

TEST(SceneKitReveal, PlaysOnceWhenDueAndShowsTheEndStateAfter) {
    // A reveal is due when flag A is set and flag B is not; B then records that it has been
    // played. `setBAtOnce` chooses whether B is saved at the show or when the delay has run out,
    // and `plays` tells whether the visible part was still seen.
    struct Case {
        const char* name;
        kit::RevealAt at;
        double delay;
        bool setBAtOnce;
        bool leaveEarly;
        bool bBeforeDue;  // B saved before the reveal falls due
        int plays;        // in the first visit
    };
    // Leaving early costs the player just the visible part: `plays` falls to 0 while B is saved
    // all the same. The last row sets `setBAtOnce` to false and still finds B saved early, because
    // a delay of 0 falls due at once.
    const Case cases[] = {
        {"will, 800 ms", kit::RevealAt::WillShow, 800, true, false, true, 1},
        {"will, left early", kit::RevealAt::WillShow, 800, true, true, true, 0},
        {"will, B when it plays", kit::RevealAt::WillShow, 800, false, false, false, 1},
        {"will, B when it plays, left early", kit::RevealAt::WillShow, 800, false, true, false, 0},
        {"did, with a delay", kit::RevealAt::DidShow, 500, true, false, true, 1},
        {"did, at once", kit::RevealAt::DidShow, 0, true, false, true, 1},
        {"will, at once", kit::RevealAt::WillShow, 0, false, false, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int starts = 0, plays = 0, ends = 0;
        kit::Reveal r{.flagA = game::flag::beach1DoorPuzzleSolved, .flagB = game::flag::hut1InsideCabinetOpen, .delay = c.delay, .setBAtOnce = c.setBAtOnce,
                      .sounds = {{"doorOpen", 0.3}}, .start = [&] { ++starts; }, .endState = [&] { ++ends; }, .at = c.at};
        r.play = [&] { ++plays; };
        // The reveal is captured by copy, so the scene has its own; the counters inside its
        // callbacks still refer to the variables above.
        GameHarness h(withFixture(seeded({{"beach1DoorPuzzleSolved", true}}), {.build = [r](Fixture& s) { s.reveal(r); }}));
        // Plain `enter` with a short step is used so that little of the delay has passed when B is
        // checked. A long settling time could run into the moment when the reveal falls due.
        h.enter(kScene);
        h.advance(20);
        if (c.delay == 0) {
            EXPECT_EQ(plays, 1);
        }
        EXPECT_EQ(savedFlag(h, "hut1InsideCabinetOpen"), c.bBeforeDue);
        if (c.leaveEarly) h.enter(kHome);
        bool heard = false;
        // The sound may be shorter than the wait, so a single look at the end could miss it.
        // Looking each 10 ms catches it: with a delay of 800 the loop runs 85 times and covers 850
        // ms.
        for (double t = 0; t < c.delay + 50; t += 10) {
            heard = heard || h.effectPlaying("doorOpen");
            h.advance(10);
        }
        EXPECT_TRUE(heard || h.effectPlaying("doorOpen")) << "its sounds come also after leaving";
        // `start` has run once even where the scene was left early, unlike `play`, which needs the
        // scene to be on show when the delay ends.
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(plays, c.plays);
        EXPECT_TRUE(savedFlag(h, "hut1InsideCabinetOpen"));
        // With B saved, the second visit finds the reveal over: it goes straight to the end state
        // and plays nothing, even for a player who missed it the first time. The single count in
        // `ends` also proves that the first visit did not call it.
        h.enter(kScene);
        h.advance(c.delay + 50);
        EXPECT_EQ(plays, c.plays);
        EXPECT_EQ(ends, 1);
    }
}

// ---------------------------------------------------------------- solving

TEST(SceneKitSolve, ALatchStaysAndAnExitLeavesOnce) {
    // `latchOnly` picks `latchSolve`, which records the solution and lets the player stay, over
    // `solve`, which also leads away. `twice` repeats the call with no time between.
    struct Case {
        const char* name;
        bool latchOnly;
        bool twice;
        bool leaveFirst;  // the solve lands after the player has gone
    };
    const Case cases[] = {
        {"latch", true, false, false},
        {"latch twice", true, true, false},
        {"solve exit", false, false, false},
        {"solve exit twice", false, true, false},
        {"solve after leaving", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(withFixture(seeded({}, {"clue_kit"}), {.spec = {.kind = kit::Kind::Puzzle}}));
        // The photo is put straight into the slideshow in memory, so that the solve has something
        // to remove besides the seeded item.
        h.game().slideshow = {"kit_photo"};
        enterSettled(h, kScene, 400);
        auto* s = fixture(h);
        const kit::SolveExit exit{.solvedFlag = game::flag::beach1DoorPuzzleSolved, .removePhotos = {"kit_photo"}, .removeItems = {"clue_kit"},
                                  .delay = 300, .sound = "keyInSlot", .target = kAway};
        // Going back first puts the solve after the end of the visit. `s` can still be used then,
        // because a scene that was left stays in memory until the hidden scenes are removed.
        if (c.leaveFirst) {
            s->back();
            h.advance(450);
        }
        // The cast gives both arms of the conditional the type void, as `solve` returns nothing.
        for (int i = 0; i < (c.twice ? 2 : 1); ++i) c.latchOnly ? (void)s->latchSolve(exit) : s->solve(exit);
        EXPECT_TRUE(savedFlag(h, "beach1DoorPuzzleSolved"));
        EXPECT_FALSE(holds(h, "clue_kit"));
        EXPECT_TRUE(h.game().slideshow.empty());
        // A late solve still saves its flag and clears the clue, but must not pull the player out
        // of the scene he has gone to. Two seconds are well past the 300 ms of the exit's delay.
        if (c.leaveFirst) {
            h.advance(2000);
            EXPECT_EQ(h.currentScene(), kHome);
            continue;
        }
        // A solve takes away the HUD and the back button at once, so the player cannot leave by
        // another way while the exit is pending. A latch leaves both in place.
        EXPECT_EQ(h.game().hud.groupHUDVisible, c.latchOnly);
        EXPECT_EQ(s->backButton()->alpha, c.latchOnly ? 1 : 0);
        h.advance(350);
        // The sound waits for the delay of 300 ms. Solving twice still gives one sound, which
        // shows that the second call scheduled no exit of its own.
        EXPECT_EQ(effectCount(h, "keyInSlot"), c.latchOnly ? 0 : 1);
        h.advance(1500);
        EXPECT_EQ(h.currentScene(), c.latchOnly ? kScene : kAway);
        if (c.latchOnly) {
            // The latched puzzle still leaves by its back button.
            h.key("escape");
            h.advance(450);
            EXPECT_EQ(h.currentScene(), kHome);
        }
    }
}

// One tap changes several tables through three separate calls, and each file must still be written
// just once, with the final values. This pins saving to a point after the handler instead of
// inside each call.
TEST(SceneKitSolve, ASolvingTapSavesEachTableOnceWithWhatItSetLast) {
    GameHarness h(withFixture(seeded({}, {"clue_kit"}), {.spec = {.kind = kit::Kind::Puzzle}, .build = [](Fixture& s) {
                                  s.hotspot(kSpotX, kSpotY, 100, 100, [scene = &s] {
                                      scene->setStep(game::flag::beach1DoorOpen);
                                      scene->saveSettings();
                                      scene->solve({.solvedFlag = game::flag::beach1DoorPuzzleSolved, .removePhotos = {"kit_photo"},
                                                    .removeItems = {"clue_kit"}, .target = kAway});
                                  })->name = "solving";
                              }}));
    h.game().slideshow = {"kit_photo"};
    enterSettled(h, kScene, 400);
    const char* const files[] = {"table_settings.json", "table_steps.json", "table_items.json", "table_slideshow.json"};
    std::map<std::string, int> before;
    // Entering the scene has already caused saves, so the counts are compared with this snapshot
    // and not with zero.
    for (const char* f : files) before[f] = h.timesSaved(f);
    ASSERT_TRUE(h.tap("solving"));
    // One frame is enough for the gathered saves to reach the files; a scene that waited for the
    // end of its exit would show no writes here.
    h.frame();
    for (const char* f : files) EXPECT_EQ(h.timesSaved(f) - before[f], 1) << f;
    // This flag was set by `setStep` before the solve and the next one by the solve itself. Both
    // have to be in the one write of the steps table.
    EXPECT_TRUE(savedFlag(h, "beach1DoorOpen"));
    EXPECT_TRUE(savedFlag(h, "beach1DoorPuzzleSolved"));
    EXPECT_EQ(h.saved("table_settings.json")["cameraSlideNumber"], "");
    EXPECT_EQ(h.saved("table_slideshow.json"), Json::array());
}

// ---------------------------------------------------------------- the back button and keys

TEST(SceneKitBack, KeysLeaveACloseUpOnlyByBackOrEscape) {
    struct Case {
        kit::Kind kind;
        const char* key;
        bool leaves;
    };
    // The close-up rows show that an ordinary key does nothing, and the location row that escape
    // has no effect where there is no back button.
    const Case cases[] = {
        {kit::Kind::CloseUp, "escape", true}, {kit::Kind::CloseUp, "back", true},  {kit::Kind::CloseUp, "a", false},
        {kit::Kind::Puzzle, "back", true},    {kit::Kind::Location, "escape", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.kind == kit::Kind::Location ? " in a location" : ""));
        GameHarness h(withFixture({}, {.spec = {.kind = c.kind}}));
        enterSettled(h, kScene);
        h.key(c.key);
        // The click is checked before any time passes, so it has to come with the key itself and
        // not with the end of the move.
        EXPECT_EQ(effectCount(h, "menuButtonClick"), c.leaves ? 1 : 0);
        h.advance(450);
        EXPECT_EQ(h.currentScene(), c.leaves ? kHome : kScene);
    }
}

TEST(SceneKitBack, TheButtonAndTheKeysTogetherLeaveOnce) {
    GameHarness h(withFixture({}, {.spec = {.kind = kit::Kind::Puzzle}}));
    enterSettled(h, kScene);
    // Entering has settled by now, so what it printed is dropped before the leaving begins.
    h.clearConsole();
    h.key("back");
    h.advance(100);
    // The button still takes this tap 100 ms after the key, so it is the scene's own guard that
    // keeps the second request from starting another move.
    ASSERT_TRUE(h.tap("btnBack"));
    h.key("escape");
    // `mainStarts` also moves the time on, by 3000 ms, and must therefore come before the checks
    // of where the game ended up.
    EXPECT_EQ(mainStarts(h, 3000), 1);
    EXPECT_EQ(curtainChanges(h), 1);
    EXPECT_EQ(h.currentScene(), kHome);
    EXPECT_EQ(h.settings()["currentSceneMusicType"], "main");
}

TEST(SceneKitBack, TheScenesOwnWayOutRunsOncePerVisitAndNotAfterBack) {
    GameHarness h(withFixture({}, {.spec = {.kind = kit::Kind::CloseUp}}));
    enterSettled(h, kScene);
    int ways = 0;
    // `leave` runs its action only for the first way out of a visit. The second call is ignored,
    // and so is the back key after it, which would otherwise start a competing move.
    fixture(h)->leave([&] { ++ways; });
    fixture(h)->leave([&] { ++ways; });
    EXPECT_EQ(ways, 1);
    h.key("back");
    EXPECT_EQ(effectCount(h, "menuButtonClick"), 0) << "the back action after the scene's own way out";

    // The next visit opens the ways out again, and its back action goes first.
    h.enter(kHome);
    // The count of ways out belongs to the visit and not to the scene object, so entering again
    // has to clear it; without that, the player could not leave a scene he had left once before.
    enterSettled(h, kScene);
    h.key("back");
    fixture(h)->leave([&] { ++ways; });
    EXPECT_EQ(ways, 1);
    EXPECT_EQ(effectCount(h, "menuButtonClick"), 1);
}

TEST(SceneKitBack, TheButtonStandsAtItsPlaceAndMovesOnAResize) {
    struct Case {
        bool wide, resized;
        double dx, scale;  // from the visible left edge
    };
    // On a narrow screen the button stands 60 from the visible left edge when built but 65 after a
    // resize, even though the size may be the same. On a wide one it is 85 both times, at the
    // smaller scale.
    const Case cases[] = {{false, false, 60, 0.8}, {false, true, 65, 0.8}, {true, false, 85, 0.7}, {true, true, 85, 0.7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.wide ? "wide" : "narrow") + (c.resized ? ", resized" : ""));
        GameOptions o = withFixture({}, {.spec = {.kind = kit::Kind::CloseUp}});
        if (c.wide) o.width = 2048, o.height = 1024;
        GameHarness h(o);
        enterSettled(h, kScene);
        if (c.resized) {
            // The new size keeps the proportions of the row, so what is checked is the placing on
            // a resize and not a change between narrow and wide.
            h.resize(c.wide ? 2048 : 1024, c.wide ? 1024 : 768);
            h.advance(50);
        }
        auto button = fixture(h)->backButton();
        const auto& screen = h.game().screen;
        // The position is measured from the visible edges of the screen and not from 0, because
        // the visible area can begin outside the stage's own origin.
        EXPECT_DOUBLE_EQ(button->x, screen.screenLeft + c.dx);
        EXPECT_DOUBLE_EQ(button->y, screen.screenBottom - 175);
        EXPECT_DOUBLE_EQ(button->xScale, c.scale);
    }
}

// Going back from a puzzle starts the main soundtrack again, but only if the puzzle had its own
// music. A close-up leaves the music alone even with `switchesMusic` set, as its third row shows.
TEST(SceneKitBack, APuzzleSwitchesTheMusicBackUnlessItRunsUnderTheMainSoundtrack) {
    struct Case {
        const char* name;
        kit::Kind kind;
        bool switchesMusic;
        int mainStarts;
    };
    const Case cases[] = {
        {"puzzle", kit::Kind::Puzzle, true, 1},
        {"puzzle under the main soundtrack", kit::Kind::Puzzle, false, 0},
        {"close-up", kit::Kind::CloseUp, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(withFixture({}, {.spec = {.kind = c.kind, .switchesMusic = c.switchesMusic}}));
        // The puzzle music is started by hand so that it is playing in each row, even those whose
        // scene would not have asked for it.
        h.game().core.playAudioPuzzle();
        enterSettled(h, kScene, 2100);
        h.key("escape");
        EXPECT_EQ(mainStarts(h, 2500), c.mainStarts);
        // Channel 3 carries the puzzle music here. It has to fall silent where the main soundtrack
        // takes over and play on where it does not.
        EXPECT_EQ(h.audio().isChannelPlaying(3), c.mainStarts == 0);
        EXPECT_EQ(h.currentScene(), kHome);
    }
}

// ---------------------------------------------------------------- show "did"

TEST(SceneKitShow, RecordsItselfItsMusicAndItsMapKeyByKind) {
    struct Case {
        kit::Kind kind;
        const char* music;
        bool mapKey, backButton;
    };
    // Only a location enters itself in the map, under the camel-case form of its place,
    // "kitFixture". The other kinds get a back button instead, and the puzzle alone records the
    // puzzle music.
    const Case cases[] = {
        {kit::Kind::Location, "main", true, false},
        {kit::Kind::CloseUp, "main", false, true},
        {kit::Kind::ClueView, "main", false, true},
        {kit::Kind::Puzzle, "puzzle", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.music + std::string(c.mapKey ? " location" : " close-up"));
        GameHarness h(withFixture({}, {.spec = {.kind = c.kind}}));
        enterSettled(h, kScene);
        EXPECT_EQ(h.saved("table_settings.json")["currentScene"], kScene);
        EXPECT_EQ(h.saved("table_settings.json")["currentSceneMusicType"], c.music);
        EXPECT_EQ(h.saved("table_map.json").contains("kitFixture"), c.mapKey);
        EXPECT_EQ(h.find("btnBack") != nullptr, c.backButton);
        EXPECT_TRUE(h.game().hud.groupHUDVisible);
    }
}

TEST(SceneKitShow, AFastTravelPointShowsItsTooltipOnTheFirstVisitOnly) {
    GameHarness h(withFixture({}, {.spec = {.fastTravelFlag = game::flag::hut1OutsideFastTravelClosed}}));
    enterSettled(h, kScene);
    // The flag is saved when the tooltip shows and not when it is dismissed, so a player who
    // leaves at once will not see it again.
    EXPECT_TRUE(savedFlag(h, "hut1OutsideFastTravelClosed"));
    expectEffect(h, "bling1", 0.6);
    h.advance(2000);
    h.enter(kHome);
    h.advance(50);
    h.enter(kScene);
    h.advance(50);
    // The second visit finds the flag set and shows no tooltip, so its sound must be absent as
    // well.
    EXPECT_EQ(effectCount(h, "bling1"), 0);
}

TEST(SceneKitShow, LeavingHidesTheMessageLine) {
    // `stays` is the expected result: the line survives if the scene is declared with
    // `hidesMessage` false, or if it is a cut scene, whatever that field says.
    struct Case {
        const char* name;
        kit::Kind kind;
        bool hidesMessage;
        bool stays;
    };
    for (const Case c : {Case{"location", kit::Kind::Location, true, false}, Case{"cut scene", kit::Kind::CutScene, true, true},
                         Case{"close-up that leaves it", kit::Kind::Puzzle, false, true}}) {
        SCOPED_TRACE(c.name);
        GameHarness h(withFixture({}, {.spec = {.kind = c.kind, .hidesMessage = c.hidesMessage}, .build = [](Fixture& s) {
                                      s.hotspot(500, 400, 100, 100, [scene = &s] { scene->say(kDescribe); });
                                  }}));
        enterSettled(h, kScene);
        h.tap(500, 400);
        h.advance(300);
        // The line has to be up before the scene is left, otherwise a row that expects it to be
        // gone would pass without showing anything.
        ASSERT_TRUE(messageShown(h));
        h.enter(kHome);
        h.advance(600);
        // A cut-scene stage, and a close-up declared so, leave the line to whoever comes next.
        EXPECT_EQ(messageShown(h), c.stays);
    }
}

// ---------------------------------------------------------------- the HUD

TEST(SceneKitHud, ShowsUnlessTheSceneOrTheVisitGoesWithoutIt) {
    struct Case {
        const char* name;
        kit::Kind kind;
        bool showsHud, withoutHud;
        bool shown;
    };
    // There are three ways to go without the HUD: by the kind of scene, by the declaration in
    // `showsHud`, and by a call to `withoutHud` while the scene is built.
    const Case cases[] = {
        {"location", kit::Kind::Location, true, false, true},
        {"close-up", kit::Kind::CloseUp, true, false, true},
        {"cut scene", kit::Kind::CutScene, true, false, false},
        {"end scene", kit::Kind::EndScene, true, false, false},
        {"a stage without the HUD", kit::Kind::Location, false, false, false},
        {"a visit without the HUD", kit::Kind::Location, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(withFixture({}, {.spec = {.kind = c.kind, .showsHud = c.showsHud}, .build = [w = c.withoutHud](Fixture& s) {
                                           if (w) s.withoutHud();
                                       }}));
        // The scene is entered with the HUD first hidden and then shown, because a scene that
        // merely leaves it as it was would look right in one of the two.
        for (const bool before : {false, true}) {
            SCOPED_TRACE(before ? "after a scene with the HUD" : "after one without");
            if (before) h.game().hud.show();
            else h.game().hud.hide();
            enterSettled(h, kScene);
            // A scene without the HUD hides it; the cut scene and the end scene leave it to their callers.
            const bool left = c.kind == kit::Kind::CutScene || c.kind == kit::Kind::EndScene;
            // A location passes with the HUD up in both rounds. A cut scene expects it hidden in
            // the first and visible in the second, since it does not touch the HUD; a stage
            // declared without it expects it hidden in both.
            EXPECT_EQ(h.game().hud.groupHUDVisible, c.shown || (before && left));
        }
    }
}

TEST(SceneKitHud, AHudHandlerRunsOncePerTouchWhileTheSceneIsShownAndOnEveryVisit) {
    int touched = 0;
    GameHarness h(withFixture({}, {.build = [&touched](Fixture& s) {
                                      s.onHudTouch(kit::reach(s).hud.satchelOpen, [&touched](engine::TouchEvent& e) {
                                          // One touch reports several phases to the handler.
                                          // Counting just the first makes one tap add exactly one.
                                          if (e.phase == engine::Phase::Began) ++touched;
                                      });
                                  }}));
    // An ASSERT may only stand in a function returning void, as this lambda is; a failure leaves
    // the lambda but not the test.
    auto touchSatchel = [&] {
        h.game().inventory.showItemsHolder();
        h.advance(600);
        ASSERT_TRUE(h.tap("satchelOpen"));
        h.advance(600);
    };
    // After visit 1 the count is 1 and after visit 2 it is 2. A handler left behind by the first
    // visit would raise it during the stay at `kHome`, and one added twice would make the second
    // visit count double.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        enterSettled(h, kScene);
        touchSatchel();
        EXPECT_EQ(touched, visit);
        enterSettled(h, kHome);
        touchSatchel();  // gone with the scene
        EXPECT_EQ(touched, visit);
    }
}

// ---------------------------------------------------------------- sound channels

TEST(SceneKitChannels, NoFreeChannelPlaysNothingAndStopsNothing) {
    GameHarness h(withFixture({}, {.build = [](Fixture& s) {
                                  // The scene asks for a free channel from 5 upward and passes on
                                  // whatever it gets without a check, so `playOnChannel` itself
                                  // has to cope with having none.
                                  const int ch = s.takeChannel(5);
                                  s.playOnChannel(ch, "fire", 0.5);
                              }}));
    h.game().core.playAudioMain();
    auto& audio = h.audio();
    // Every channel the scene could take is busy.
    for (int ch = 5; ch <= engine::Audio::kChannels; ++ch)
        audio.play(h.game().core.soundFX("harp1"), {.channel = ch, .loops = -1});
    enterSettled(h, kScene);
    EXPECT_EQ(effectCount(h, "fire"), 0);
    h.enter(kHome);
    h.advance(600);
    EXPECT_TRUE(audio.isChannelPlaying(2));
    EXPECT_TRUE(audio.isChannelPlaying(5));
    // The fade that a scene would ask for with the channel it did not get.
    h.game().core.fadeOutAudioChannel(0, 100);
    h.advance(200);
    EXPECT_TRUE(audio.isChannelPlaying(2));
    EXPECT_TRUE(audio.isChannelPlaying(5));
}

TEST(SceneKitChannels, AnOwnChannelLoopsWhileShownAndFadesOnLeaving) {
    int channel = 0;
    GameHarness h(withFixture({}, {.build = [&channel](Fixture& s) {
                                  channel = s.takeChannel(7);
                                  s.playOnChannel(channel, "fire", 0.5, 300);
                              }}));
    enterSettled(h, kScene);
    // The argument of `takeChannel` is the lowest channel allowed, not the one that will be given.
    EXPECT_GE(channel, 7);
    EXPECT_EQ(effectChannel(h, "fire"), channel);
    // A volume of 0.5 asked for arrives as 0.375, so the argument is a factor on the game's effect
    // volume and not the final value.
    EXPECT_NEAR(h.audio().getVolume(channel), 0.375, 1e-9);
    h.enter(kHome);
    // The loop was started with 300 ms as its last argument, and 50 ms more are allowed before the
    // channel must be free again.
    h.advance(350);
    EXPECT_FALSE(h.audio().isChannelPlaying(channel));
}

TEST(SceneKitChannels, TwoLoopsOfOneViewNeverShareAChannel) {
    // Both are taken while the view is built, before either plays.
    int first = 0, second = 0;
    GameHarness h(withFixture({}, {.build = [&](Fixture& s) {
                                  // `takeChannel` has to reserve what it hands out. If it only
                                  // looked for a channel that is silent at the moment, both calls
                                  // would return the same one, and the second loop would lose its
                                  // place.
                                  first = s.takeChannel(7);
                                  second = s.takeChannel(7);
                                  s.playOnChannel(first, "fire", 0.5);
                                  s.playOnChannel(second, "harp1", 0.5);
                              }}));
    enterSettled(h, kScene);
    EXPECT_GE(first, 7);
    EXPECT_GE(second, 7);
    EXPECT_NE(first, second);
    EXPECT_EQ(effectChannel(h, "fire"), first);
    EXPECT_EQ(effectChannel(h, "harp1"), second);
}

// ---------------------------------------------------------------- time

TEST(SceneKitTime, StepsOfTheVisitEndWithItAndLateTablesLandUnlessTheGameIsReset) {
    // The enumeration separates leaving from resetting, because they differ in one respect:
    // whether table changes that are still waiting will land.
    enum class Leave { Stay, Leave, Reset };
    for (const Leave leave : {Leave::Stay, Leave::Leave, Leave::Reset}) {
        SCOPED_TRACE(static_cast<int>(leave));
        int visitSteps = 0, tables = 0, views = 0;
        GameHarness h(withFixture({}, {.build = [&](Fixture& s) {
                                      // Two kinds of delayed work with the same 300 ms:
                                      // `duringVisit` ends with the visit as a whole, while
                                      // `later` loses just its `view` part and still writes its
                                      // tables.
                                      s.duringVisit(300, [&visitSteps] { ++visitSteps; });
                                      s.later(300, {.tables = [&tables] { ++tables; }, .view = [&views] { ++views; }});
                                  }}));
        enterSettled(h, kScene);
        // Both ways of leaving go to `kHome` first, and the delayed work must still be pending
        // here, or `visitSteps` would already be 1.
        if (leave != Leave::Stay) h.enter(kHome);
        // A game reset discards every scene held in memory, and their late steps with them.
        if (leave == Leave::Reset) h.engine().scenes.removeHidden();
        h.advance(400);
        EXPECT_EQ(visitSteps, leave == Leave::Stay ? 1 : 0);
        EXPECT_EQ(views, leave == Leave::Stay ? 1 : 0);
        // After a reset the late tables must not land, because they would write progress of the
        // old game into the new one.
        EXPECT_EQ(tables, leave == Leave::Reset ? 0 : 1);
    }
}

// ---------------------------------------------------------------- the verbs

// The fixture scene with one picture, "ropePicture", seen through `pic`.
testing_support::GameOptions withRopePicture(std::weak_ptr<engine::DisplayObject>& pic) {
    return withFixture({}, {.build = [&pic](Fixture& s) {
                                auto p = s.picture(s.itemPath("rope"), 600, 600);
                                // The name lets `alphaOf` find the picture. `pic` is weak so that
                                // a test can watch the object without keeping it alive, and it has
                                // to be declared before the harness because the callback refers to
                                // it.
                                p->name = "ropePicture";
                                pic = p;
                            }});
}

TEST(SceneKitVerbs, GiveTakesThePictureOnlyWhileItIsOnTheStage) {
    std::weak_ptr<engine::DisplayObject> pic;
    GameHarness h(withRopePicture(pic));
    enterSettled(h, kScene);
    auto* s = fixture(h);
    // `give` does two things: it adds the item and hides the picture it came from, if that picture
    // is still on the stage.
    s->give("rope", pic);
    EXPECT_TRUE(holds(h, "rope"));
    EXPECT_EQ(alphaOf(h, "ropePicture"), 0);
    // A picture of a view that has gone: the item still arrives.
    auto kept = pic.lock();
    // `kept` is a strong reference, so the picture object outlives its view. It is off the stage
    // all the same, which is the case that `give` must handle without losing the item.
    h.enter(kHome);
    h.advance(50);
    s->give("gaff", kept);
    EXPECT_TRUE(holds(h, "gaff"));
    s->take("rope");
    EXPECT_FALSE(holds(h, "rope"));
}

TEST(SceneKitVerbs, ABlinkGoesToItsAlphaAndBackAndEndsWithItsObject) {
    std::weak_ptr<engine::DisplayObject> pic;
    GameHarness h(withRopePicture(pic));
    enterSettled(h, kScene);
    auto* s = fixture(h);
    // The time given is for one direction: at 300 ms the alpha is at 0.2, and at 620 ms it is back
    // at 1 and the object no longer counts as tweening.
    s->blink(pic.lock(), 0.2, 1, 300);
    EXPECT_TRUE(s->tweening(pic.lock()));
    h.advance(300);
    EXPECT_NEAR(alphaOf(h, "ropePicture"), 0.2, 0.01);
    h.advance(320);
    EXPECT_NEAR(alphaOf(h, "ropePicture"), 1, 0.01);
    EXPECT_FALSE(s->tweening(pic.lock()));
    // Its object gone halfway, the blink goes with it.
    s->blink(pic.lock(), 0, 1, 300);
    h.enter(kHome);
    h.advance(700);
    // Nothing but the view may own the picture. A blink that held a strong reference would keep it
    // alive here, halfway through its change.
    EXPECT_TRUE(pic.expired());
}

TEST(SceneKitVerbs, TweenStepsRunOneAfterAnotherAndThoseOfTheVisitEndWithIt) {
    std::weak_ptr<engine::DisplayObject> pic;
    GameHarness h(withRopePicture(pic));
    enterSettled(h, kScene);
    auto* s = fixture(h);
    std::vector<std::string> done;
    // The second step starts when the first has ended. After 210 ms the alpha is at 0.5 and only
    // "faded" is noted; after 420 ms the picture has moved to y 50 as well.
    s->tweenSteps(pic.lock(), {{.time = 200, .alpha = 0.5, .onComplete = [&] { done.push_back("faded"); }},
                               {.time = 200, .y = 50, .onComplete = [&] { done.push_back("moved"); }}});
    h.advance(210);
    EXPECT_EQ(done, std::vector<std::string>{"faded"});
    EXPECT_NEAR(alphaOf(h, "ropePicture"), 0.5, 0.01);
    h.advance(210);
    EXPECT_EQ(done, (std::vector<std::string>{"faded", "moved"}));
    EXPECT_NEAR(pic.lock()->y, 50, 0.01);

    // The last argument ties the steps to the visit. Their `onComplete` must then not run after
    // leaving, so the list stays at two entries.
    s->tweenSteps(pic.lock(), {{.time = 200, .alpha = 1, .onComplete = [&] { done.push_back("late"); }}}, true);
    h.enter(kHome);
    h.advance(400);
    EXPECT_EQ(done.size(), 2u) << "nothing of a visit's steps runs once it is over";
}

// `pending` is the stored value that means the notice is still due, so the same call serves
// settings that count either way. A missing entry is read as false.
TEST(SceneKitVerbs, AOneTimeNoticeComesOnceAndIsSavedBeforeItShows) {
    struct Case {
        bool pending;
        Json stored;  // null: missing
        bool first;
    };
    // The notice is due when the stored value equals `pending`. Missing with `pending` false is a
    // match and gives the notice; missing with `pending` true is not, so nothing shows until
    // something has stored true.
    const Case cases[] = {{false, nullptr, true}, {false, false, true}, {false, true, false},
                          {true, nullptr, false}, {true, true, true},   {true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pending ? "pending true" : "pending false") + ", stored " + c.stored.dump());
        GameHarness h(withFixture({}, {}));
        // The null rows leave the entry out altogether; storing a null would be a different case
        // from a missing one.
        if (!c.stored.is_null()) h.settings()["kitNotice"] = c.stored;
        enterSettled(h, kScene);
        auto* s = fixture(h);
        EXPECT_EQ(s->oneTime("kitNotice", c.pending), c.first);
        if (c.first) {
            // No frame has passed since the call, so the opposite value must already be in the
            // saved table when `oneTime` returns. A game closed while the notice is up will not
            // show it again.
            EXPECT_EQ(h.saved("table_settings.json")["kitNotice"], !c.pending);
        }
        EXPECT_FALSE(s->oneTime("kitNotice", c.pending));
    }
}

// ---------------------------------------------------------------- the built scenes on the kit

// A scene file is a declaration over the kit's verbs: the kit's own way to the game stays
// inside the kit.
TEST(SceneKitHouse, NoSceneFileIncludesTheKitsWayToTheGame) {
    namespace fs = std::filesystem;
    // The path is fixed when the test is built, so the source tree has to be present where the
    // test runs.
    const fs::path scenes = fs::path(EMBERWAKE_SOURCE_DIR) / "game" / "scenes";
    auto text = [](const fs::path& p) {
        std::ifstream in(p);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    };
    // The closing quote ties the match to the end of an include, and the missing start lets it
    // catch the header under a longer path as well.
    const std::string include = "kit/reach.hpp\"";
    int sceneFiles = 0;
    for (const auto& e : fs::directory_iterator(scenes)) {
        // The iterator does not go into subfolders, and a folder is no regular file, so the kit's
        // own sources are left out and may include the header.
        if (!e.is_regular_file()) continue;
        ++sceneFiles;
        EXPECT_EQ(text(e.path()).find(include), std::string::npos) << e.path().filename();
    }
    // A wrong path or a moved folder would give few files or none and make the loop above pass
    // with nothing checked. The lower bound turns that into a failure.
    EXPECT_GE(sceneFiles, 140);
}

TEST(ShantyCourtyard, DoorOpensOnTheFirstTapAndLeadsInOnTheSecond) {
    GameHarness h;
    h.enter("scenes.shanty_courtyard");
    EXPECT_EQ(h.settings()["currentScene"], "scenes.shanty_courtyard");
    EXPECT_EQ(h.saved("table_map.json")["shantyCourtyard"], true);
    h.advance(1300);  // the fast-travel tooltip swallows touches while it comes up
    h.tap(10, 10);    // dismiss it
    // The first tap only opens the door: the flag is set and saved, but the scene stays. The
    // second tap at the same point then finds it open and goes through.
    h.tap(680, 293);
    EXPECT_TRUE(h.game().step(game::flag::shanty1DoorOpen));
    EXPECT_EQ(h.saved("table_steps.json")["shanty1DoorOpen"], true);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_courtyard");
    h.tap(680, 293);
    h.advance(900);
    EXPECT_EQ(h.currentScene(), "scenes.shanty_1_floor_1");
}

TEST(ShantyCourtyard, WellLeadsDownTheRopeOnceItIsTied) {
    // The fast-travel flag is seeded along with the rope, so no tooltip comes up to swallow the
    // tap on the well.
    GameHarness h(seeded({{"wellRopePlaced", true}, {"shantyCourtyardFastTravelClosed", true}}));
    h.enter("scenes.shanty_courtyard");
    h.tap(336, 455);
    h.advance(1400);
    EXPECT_EQ(h.currentScene(), "scenes.well_tunnel_1");
}

}  // namespace
