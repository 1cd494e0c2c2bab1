// The remote cut-scene protocols with scenes at both ends: the stream cut scene (three tablet
// slots send, the stream plays) and the altar light cut scene (three pool cells and the altar
// send, the altar and the second hall play).
#include <gtest/gtest.h>

#include "game/scenes/kit/cut_scene.hpp"
#include "game/scenes/kit/tablet.hpp"
#include "game/tables/defaults.hpp"
#include "tests/game/kit_family_fixture.hpp"

using namespace testing_support;
using namespace kit_fixture;
using game::kit::CutSceneSender;
using game::kit::CutSceneStage;
using game::kit::Kind;

namespace {

// ---------------------------------------------------------------- the stream cut scene

GameOptions stream(GameOptions o) {
    // Each member gets its own slot scene, so any of them can be the sender. The builder runs
    // later and keeps a pointer to the member, which relies on tabletMembers() handing out a list
    // that lasts.
    for (const auto& m : game::kit::tabletMembers()) {
        const game::kit::TabletMember* mp = &m;
        addFixture(o, {.kind = Kind::CloseUp, .place = m.name + "_tablet_slot", .parent = m.location()},
                   [mp](Family& s) { s.make<game::kit::TabletSlot>(s, *mp); });
    }
    addFixture(o, {.kind = Kind::Location, .place = "village_stream"}, [](Family& s) {
        // The probe covers the whole 1024 by 768 stage and is handed to the stage as something to
        // turn off, so a tap counted anywhere means that the scene is not locked.
        auto probe = s.probe(512, 384, 1024, 768);
        s.make<CutSceneStage>(s, game::kit::streamStage({probe}));
    });
    return o;
}

// Advances in frames of `step` ms, failing if the HUD shows at any of them.
void expectNoHud(GameHarness& h, double ms, double step = 50) {
    // The HUD is looked at after each step, so 3900 ms in steps of 50 gives 78 checks. A failed
    // ASSERT here leaves only this helper, and the calling test goes on.
    for (double t = 0; t < ms; t += step) {
        h.advance(step);
        ASSERT_FALSE(hudUp(h)) << "at " << t + step << " ms";
    }
}

TEST(KitStreamCutScene, TheStagePlaysLockedAndReturnsToWhicheverSlotSentIt) {
    for (const auto& m : game::kit::tabletMembers()) {
        SCOPED_TRACE(m.name);
        Json steps = Json::object();
        // All the other tablets count as placed already, which makes the one placed by this test
        // the last and so the one that sends.
        for (const auto& other : game::kit::tabletMembers())
            if (other.name != m.name) steps[other.placedFlag.name()] = true;
        GameHarness h(stream(seeded(steps, {m.stone})));
        enterSettled(h, m.slot());
        selectItem(h, m.stone);
        h.tap(512, 300);
        h.advance(1500 + 660);
        ASSERT_EQ(h.currentScene(), "scenes.village_stream");
        // Both flags have changed on disk before the pause is over, so a game stopped while the
        // stage plays does not find it pending again.
        EXPECT_FALSE(savedFlag(h, "villageStreamLiftingRocks"));
        EXPECT_TRUE(savedFlag(h, "villageStreamRocksLifted"));
        h.tap(512, 384);
        expectNoHud(h, 3900);
        h.tap(300, 600);
        EXPECT_EQ(shownFixture(h).taps, 0);
        EXPECT_EQ(h.currentScene(), "scenes.village_stream");
        // The 3900 ms already checked and these 100 make up the stage's 4000 ms pause; the other
        // 700 leave time for the scene change.
        h.advance(100 + 700);
        EXPECT_EQ(h.currentScene(), m.slot());
        h.advance(700);  // the curtain lifts
        EXPECT_TRUE(hudUp(h));
        EXPECT_DOUBLE_EQ(alphaOf(h, "btnBack"), 1);
        // The slot must take taps again after the return. With its tablet in place it answers with
        // a message, under the same text key for every member.
        h.tap(512, 300);
        EXPECT_EQ(messageText(h), h.game().core.getLangText("pond1TabletCube"));
    }
}

TEST(KitStreamCutScene, AStoredSceneThatIsNoSenderLeavesThePlayerAtTheStream) {
    // Besides text that names no scene and values that are not strings, the list holds a sender of
    // the other cut scene and a near miss of a real slot name. None may be followed.
    const Json stored[] = {"", "scenes.bow", 7, nullptr, "scenes.temple_pool_cell_1", "../scenes.trail_3_tablet_slot"};
    for (const Json& value : stored) {
        SCOPED_TRACE(value.dump());
        GameHarness h(stream(withState({{"villageStreamLiftingRocks", true}}, Json::array(),
                                       {{"villageStreamCutSceneCurrentScene", value}})));
        enterSettled(h, "scenes.village_stream");
        expectNoHud(h, 3900);
        // The wait is long enough for a scene change and a curtain, so a wrong return would show.
        // With no valid sender the stage ends in place and gives back the HUD and the touches.
        h.advance(100 + 700 + 700);
        EXPECT_EQ(h.currentScene(), "scenes.village_stream");
        EXPECT_TRUE(hudUp(h));
        h.tap(512, 384);
        EXPECT_EQ(shownFixture(h).taps, 1);
    }
}

TEST(KitStreamCutScene, AnArrivalOnFootWithTheFlagSetPlaysOnceAndReturns) {
    // The app stopped in the pause: the player walks in later with the HUD up.
    GameHarness h(stream(withState({{"villageStreamLiftingRocks", true}}, Json::array(),
                                   {{"villageStreamCutSceneCurrentScene", "scenes.beach_2_tablet_slot"}})));
    // On this path no sender has hidden the HUD, so the stage has to hide it itself.
    h.game().hud.show();
    enterSettled(h, "scenes.village_stream");
    expectNoHud(h, 3900, 100);
    h.advance(100 + 700);
    EXPECT_EQ(h.currentScene(), "scenes.beach_2_tablet_slot");
    // The first play has used up the pending state, so on this second entry the HUD is up within
    // 800 ms and the probe takes taps. The 5000 ms that follow outlast a whole play.
    enterSettled(h, "scenes.village_stream", 800);
    EXPECT_TRUE(hudUp(h));
    h.tap(512, 384);
    EXPECT_EQ(shownFixture(h).taps, 1);
    h.advance(5000);
    EXPECT_EQ(h.currentScene(), "scenes.village_stream");
}

TEST(KitStreamCutScene, TheDoneFlagAloneKeepsTheStageFromPlayingAgain) {
    // Both flags are set and a valid sender is stored, so only the done flag can hold the stage
    // back.
    GameHarness h(stream(withState({{"villageStreamLiftingRocks", true}, {"villageStreamRocksLifted", true}}, Json::array(),
                                   {{"villageStreamCutSceneCurrentScene", "scenes.pond_1_tablet_slot"}})));
    enterSettled(h, "scenes.village_stream", 500);
    EXPECT_TRUE(hudUp(h));
    h.advance(5000);
    EXPECT_EQ(h.currentScene(), "scenes.village_stream");
}

// ---------------------------------------------------------------- the altar light cut scene

// A placing scene: its slot hotspot sets the scene's own flag, then the last-placement test.
// Gives the hotspots that the send turns off.
std::vector<engine::ObjRef> placing(Family& s, game::Flag flag,
                                    game::kit::SenderSpec (*sender)(std::vector<engine::ObjRef>)) {
    // The slot's action needs the sender, while the sender's spec needs the slot. The shared
    // pointer breaks that circle: the action captures it empty, and it is filled before this
    // function returns, ahead of any tap.
    auto probe = s.probe(900, 650, 200, 200);
    auto sends = std::make_shared<CutSceneSender*>(nullptr);
    auto slot = s.hotspot(512, 395, 170, 170, [&s, flag, sends] {
        // The flag must be set before the test for completeness, which counts it. In the other
        // order the last placement would still look missing and nothing would be sent.
        s.setStep(flag);
        (*sends)->sendIfComplete();
    });
    *sends = &s.make<CutSceneSender>(s, sender({probe, slot}));
    return {probe, slot};
}

GameOptions altarScenes(GameOptions o) {
    const std::pair<const char*, game::Flag> cells[] = {{"temple_pool_cell_1", game::flag::goldFigurePlaced},
                                                         {"temple_pool_cell_2", game::flag::obsidianFigurePlaced},
                                                         {"temple_pool_cell_3", game::flag::silverFigurePlaced}};
    // cells is local and the builders run after this function has returned, so each one captures
    // its own copy of the flag.
    for (const auto& [place, f] : cells) {
        addFixture(o, {.kind = Kind::Location, .place = place}, [f](Family& s) {
            placing(s, f, game::kit::poolCellSender);
        });
    }
    addFixture(o, {.kind = Kind::Location, .place = "temple_top_altar"}, [](Family& s) {
        // The altar is both a sender and the place of stage 1, so the same hotspots are turned off
        // by its send and by its stage.
        auto off = placing(s, game::flag::templeTopAltarDiamondPlaced, game::kit::altarSender);
        s.make<CutSceneStage>(s, game::kit::altarStage1(off));
    });
    addFixture(o, {.kind = Kind::Location, .place = "temple_inside_2"}, [](Family& s) {
        auto probe = s.probe(512, 384, 1024, 768);
        s.make<CutSceneStage>(s, game::kit::altarStage2({probe}));
    });
    return o;
}

// Each sending scene with the flag that its slot sets. The tests use it to mark chosen placements
// as done and to know where the player must end up.
const std::pair<const char*, const char*> kPlacements[] = {{"scenes.temple_pool_cell_1", "goldFigurePlaced"},
                                                           {"scenes.temple_pool_cell_2", "obsidianFigurePlaced"},
                                                           {"scenes.temple_pool_cell_3", "silverFigurePlaced"},
                                                           {"scenes.temple_top_altar", "templeTopAltarDiamondPlaced"}};

TEST(KitAltarCutScene, TheLastOfTheFourPlacementsSendsAndTheTwoStagesReturnThere) {
    for (const auto& [sender, flag] : kPlacements) {
        SCOPED_TRACE(sender);
        Json steps = Json::object();
        // Three of the four flags are set beforehand, so the single tap below completes the set.
        for (const auto& [other, f] : kPlacements)
            if (std::string(f) != flag) steps[f] = true;
        GameHarness h(altarScenes(seeded(steps)));
        enterSettled(h, sender, 500);
        h.tap(512, 395);
        // No time has passed since the tap: the return scene and the pending flag are saved, and
        // the HUD is hidden, in the tap itself. Only the scene change waits.
        EXPECT_EQ(h.saved("table_settings.json")["templeAltarCutSceneCurrentScene"], sender);
        EXPECT_TRUE(savedFlag(h, "templeTopAltarShowingCutScene"));
        EXPECT_FALSE(h.game().hud.groupHUDVisible);
        h.tap(512, 395);
        h.tap(900, 650);
        EXPECT_EQ(shownFixture(h).taps, 0);
        const bool atAltar = std::string(sender) == "scenes.temple_top_altar";
        if (atAltar) {
            auto before = h.engine().scenes.getScene(sender)->viewRef();
            // Sent from the altar, the cut scene starts by entering the same scene again, so its
            // name cannot show the change; a new view does. The old view is still there at 4950 ms
            // and replaced by 5050 ms, with no curtain.
            h.advance(4950);
            EXPECT_EQ(h.engine().scenes.getScene(sender)->viewRef(), before);
            h.advance(100);
            EXPECT_NE(h.engine().scenes.getScene(sender)->viewRef(), before);
            EXPECT_EQ(curtainChanges(h), 0);
        } else {
            h.advance(1500 + 660);
        }
        ASSERT_EQ(h.currentScene(), "scenes.temple_top_altar");
        // The pending flag has to survive stage 1, because it is also what makes stage 2 play in
        // the hall.
        EXPECT_TRUE(h.game().step(game::flag::templeTopAltarShowingCutScene));
        h.tap(900, 650);
        EXPECT_EQ(shownFixture(h).taps, 0);
        expectNoHud(h, 3900, 100);
        h.advance(100 + 660);
        ASSERT_EQ(h.currentScene(), "scenes.temple_inside_2");
        // Stage 2 settles both flags as it opens, not after its pause: the light is marked as
        // shown and the pending flag is cleared.
        EXPECT_TRUE(savedFlag(h, "templeInside2LightShown"));
        EXPECT_FALSE(savedFlag(h, "templeTopAltarShowingCutScene"));
        h.tap(512, 384);
        EXPECT_EQ(shownFixture(h).taps, 0);
        expectNoHud(h, 3900, 100);
        h.advance(100 + 660);
        EXPECT_EQ(h.currentScene(), sender);
        h.advance(700);
        EXPECT_TRUE(hudUp(h));
        h.tap(900, 650);
        EXPECT_EQ(shownFixture(h).taps, 1);
    }
}

TEST(KitAltarCutScene, APlacementWhileOthersAreMissingSendsNothing) {
    // With gold and the diamond placed, the silver figure makes three of four. The obsidian one is
    // missing, so the tap saves its own flag and the player stays with the HUD up.
    GameHarness h(altarScenes(seeded({{"goldFigurePlaced", true}, {"templeTopAltarDiamondPlaced", true}})));
    enterSettled(h, "scenes.temple_pool_cell_3", 500);
    h.tap(512, 395);
    EXPECT_TRUE(savedFlag(h, "silverFigurePlaced"));
    h.advance(3000);
    EXPECT_EQ(h.currentScene(), "scenes.temple_pool_cell_3");
    EXPECT_TRUE(hudUp(h));
    EXPECT_FALSE(h.game().step(game::flag::templeTopAltarShowingCutScene));
    EXPECT_EQ(h.game().settings["templeAltarCutSceneCurrentScene"], "");
}

TEST(KitAltarCutScene, EachStagePlaysWheneverItsSceneShowsWhileTheFlagIsSet) {
    // A game resumed at the altar plays stage 1 again; a hall reached first plays stage 2.
    for (const char* first : {"scenes.temple_top_altar", "scenes.temple_inside_2"}) {
        SCOPED_TRACE(first);
        GameHarness h(altarScenes(withState({{"templeTopAltarShowingCutScene", true}}, Json::array(),
                                            {{"templeAltarCutSceneCurrentScene", "scenes.temple_pool_cell_2"}})));
        enterSettled(h, first);
        expectNoHud(h, 3900, 100);
        h.advance(100 + 660);
        // Starting at the altar takes one stage more: another 4000 ms pause and a scene change in
        // the hall. Both starts then end at the stored pool cell with the light marked as shown.
        if (std::string(first) == "scenes.temple_top_altar") {
            ASSERT_EQ(h.currentScene(), "scenes.temple_inside_2");
            h.advance(4000 + 660);
        }
        EXPECT_EQ(h.currentScene(), "scenes.temple_pool_cell_2");
        EXPECT_TRUE(h.game().step(game::flag::templeInside2LightShown));
    }
}

TEST(KitAltarCutScene, AStoredSceneThatIsNoSenderLeavesThePlayerInTheSecondHall) {
    // A sender of the stream cut scene is refused here, and so is the hall itself, which plays a
    // stage but never sends.
    for (const Json& value : {Json(""), Json("scenes.trail_3_tablet_slot"), Json("scenes.temple_inside_2"), Json(3)}) {
        SCOPED_TRACE(value.dump());
        GameHarness h(altarScenes(withState({{"templeTopAltarShowingCutScene", true}}, Json::array(),
                                            {{"templeAltarCutSceneCurrentScene", value}})));
        enterSettled(h, "scenes.temple_inside_2");
        h.advance(4000 + 700 + 700);
        EXPECT_EQ(h.currentScene(), "scenes.temple_inside_2");
        EXPECT_TRUE(hudUp(h));
        h.tap(512, 384);
        EXPECT_EQ(shownFixture(h).taps, 1);
    }
}

TEST(KitAltarCutScene, ASecondTestNeverSendsAgain) {
    // Pending, or played already: a placing tap that finds the set complete sends nothing.
    for (const char* state : {"templeTopAltarShowingCutScene", "templeInside2LightShown"}) {
        SCOPED_TRACE(state);
        Json steps = {{state, true}};
        // All four placements are done, so the set is complete and only the state flag stands in
        // the way of a send.
        for (const auto& [scene, f] : kPlacements) steps[f] = true;
        // The stored scene is cell 1 while the tap comes in cell 3, so a second send would show up
        // as an overwritten setting.
        GameHarness h(altarScenes(withState(steps, Json::array(), {{"templeAltarCutSceneCurrentScene", "scenes.temple_pool_cell_1"}})));
        enterSettled(h, "scenes.temple_pool_cell_3", 500);
        h.tap(512, 395);
        // A send from a pool cell changes the scene within 2160 ms, so this wait would reveal one.
        h.advance(2500);
        EXPECT_EQ(h.currentScene(), "scenes.temple_pool_cell_3");
        EXPECT_EQ(h.game().settings["templeAltarCutSceneCurrentScene"], "scenes.temple_pool_cell_1");
        EXPECT_TRUE(hudUp(h));
    }
}

}  // namespace
