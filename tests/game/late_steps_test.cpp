// Delayed steps that run on after the player has left: for each, the player leaves right after
// asking for it, and what it keeps (flags, items, photos, sounds, scene changes) still lands,
// while nothing of the view he left is drawn again.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

struct LateCase {
    std::string name;
    GameOptions options;
    std::string scene;
    std::function<void(GameHarness&)> ask;  // the taps that ask for the step
    // The way out, taken at once: a tap on the stage, or (when no tap is given) a jump to `away`.
    std::optional<engine::Point> leaveBy;
    std::string away;
    double wait;                      // from the leaving on
    std::string sound;                // heard although the player has gone
    std::vector<std::string> flags;   // set
    std::vector<std::string> gone;    // items no longer in the satchel
    std::string endsIn;               // the scene at the end ("" : where the player went)
    std::string viewObject;           // an object of the view that was left
    double settle = 600;              // in the scene before the step is asked for
};

Json chairAlmostSolved() {
    // Every knob at its target but the first, which one tap turns there.
    return Json::array({90, 315, 180, 225, 90, 135, 0, 225});
}

std::vector<LateCase> cases() {
    std::vector<LateCase> out;

    // The canoe carries the player over although he has tapped the way back meanwhile.
    out.push_back({.name = "canoe crossing",
                   .options = seeded({{"lagoon1PaddlePlaced", true}, {"lagoon1CorkPlaced", true}}),
                   .scene = "scenes.lagoon_1",
                   .ask = [](GameHarness& h) { h.tap(240, 430); },
                   .leaveBy = engine::Point{512, 660},
                   .wait = 3000,
                   .endsIn = "scenes.lagoon_2",
                   .viewObject = "farShore"});

    GameOptions chair = seeded({}, {"clue_trail_1_wood_tablet"});
    chair.save("table_settings.json", {{"puzzleHut4InsideChair", chairAlmostSolved()}});
    out.push_back({.name = "chair solve",
                   .options = chair,
                   .scene = "scenes.hut_4_inside_chair_puzzle",
                   .ask = [](GameHarness& h) { h.tap("knob1"); },
                   .away = "scenes.hut_4_inside",
                   .wait = 700,
                   .sound = "slideWoodDoors",
                   .flags = {"hut4InsidePuzzleSolved"},
                   .gone = {"clue_trail_1_wood_tablet"},
                   .viewObject = "door"});

    GameOptions gongs = seeded({}, {"mallet"});
    gongs.save("table_settings.json", {{"puzzleHutAltarGong", Json::array({1, 1, 2, 3, 2})}});
    gongs.save("table_slideshow.json", Json::array({"beach_1_tunnel_2"}));
    out.push_back({.name = "gong solve",
                   .options = gongs,
                   .scene = "scenes.hut_altar",
                   .ask = [](GameHarness& h) {
                       selectItem(h, "mallet");
                       h.tap(510, 300);
                   },
                   .away = "scenes.hut_2_outside",
                   .wait = 700,
                   .sound = "slideWoodDoors",
                   .flags = {"hutAltarGongPuzzleSolved"},
                   .gone = {"mallet"},
                   .viewObject = "floorCover"});

    out.push_back({.name = "boulder trap",
                   .options = seeded(),
                   .scene = "scenes.temple_pool_room_1",
                   .ask = [](GameHarness& h) { h.tap(512, 300); },
                   .away = "scenes.temple_inside_1",
                   .wait = 400,
                   .sound = "boulderHittingGround",
                   .viewObject = "boulder1"});

    // A location's two-flag reveal: its sound comes over the scene then showing.
    out.push_back({.name = "hatch reveal",
                   .options = seeded({{"hutInside1HatchLockCompleted", true}}),
                   .scene = "scenes.hut_inside_1",
                   .ask = [](GameHarness&) {},
                   .away = "scenes.hut_outside",
                   .wait = 900,
                   .sound = "openHatch",
                   .flags = {"hutInside1HatchOpen"},
                   .viewObject = "obj_hut_inside_1_hatch_open",
                   .settle = 50});

    // The totem breaks 2000 ms after both wings have risen.
    out.push_back({.name = "totem break",
                   .options = seeded({{"trail1Totem1PuzzleSolved", true}, {"trail1Totem2PuzzleSolved", true}}),
                   .scene = "scenes.trail_1",
                   .ask = [](GameHarness&) {},
                   .away = "scenes.shanty_courtyard",
                   .wait = 3200,
                   .sound = "boardHittingGround",
                   .flags = {"trail1LeftWingLifted", "trail1RightWingLifted"},
                   .viewObject = "obj_trail_1_tablet_clue_falling",
                   .settle = 50});

    // The crank's first turn brings the basket down.
    out.push_back({.name = "crank's first start",
                   .options = seeded({{"villageTrailHandCrankPlaced", true}}),
                   .scene = "scenes.village_trail",
                   .ask = [](GameHarness& h) { h.tap(390, 340); },
                   .away = "scenes.trail_10",
                   .wait = 700,
                   .sound = "basketUpDown",
                   .flags = {"villageTrailHandCrankTurned"},
                   .viewObject = "crankSlot"});
    return out;
}

TEST(LateSteps, WhatTheStepKeepsLandsAfterThePlayerHasLeft) {
    for (auto& c : cases()) {
        SCOPED_TRACE(c.name);
        GameHarness h(c.options);
        enterSettled(h, c.scene, c.settle);
        c.ask(h);
        h.frame();
        if (c.leaveBy) h.tap(c.leaveBy->x, c.leaveBy->y);
        else h.enter(c.away);
        bool heard = c.sound.empty();
        for (double t = 0; t < c.wait; t += 20) {
            h.advance(20);
            heard = heard || h.effectPlaying(c.sound);
        }
        EXPECT_TRUE(heard) << c.sound;
        for (const auto& f : c.flags) EXPECT_TRUE(savedFlag(h, f)) << f;
        for (const auto& i : c.gone) EXPECT_FALSE(holds(h, i)) << i;
        if (!c.endsIn.empty()) {
            EXPECT_EQ(h.currentScene(), c.endsIn);
        } else if (!c.away.empty()) {
            EXPECT_EQ(h.currentScene(), c.away);
        }
        EXPECT_EQ(h.find(c.viewObject), nullptr) << "the view that was left is gone";
        EXPECT_TRUE(h.engine().unhandledErrors.empty());
    }
}

}  // namespace
