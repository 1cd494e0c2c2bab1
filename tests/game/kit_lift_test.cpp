// The lift family on fixture scenes at both ends of each member: the entry rules, the ride, the
// arrival, the call and the first start, by the members' own rows.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/scenes/kit/lift.hpp"
#include "tests/game/kit_family_fixture.hpp"

using namespace testing_support;
using namespace kit_fixture;
using game::kit::Lift;
using game::kit::LiftEnd;
using game::kit::LiftMember;

namespace {

// Both ends of every member; each end's fixture has an exit (the probe) that a ride turns off.
GameOptions lifts(GameOptions o) {
    // Three members times two ends give six fixtures, so a ride can leave one scene and really
    // arrive in the other within the same harness.
    for (const LiftMember* m : {&game::kit::waterfallBasketLift(), &game::kit::villageBasketLift(), &game::kit::platformLift()})
        for (const LiftEnd end : {LiftEnd::Top, LiftEnd::Bottom}) {
            const std::string id = end == LiftEnd::Top ? m->top.scene : m->bottom.scene;
            // The place is the scene id without its first seven characters, the length of
            // "scenes.", so "scenes.bow" would become "bow". The lambda copies m and end because
            // both are loop variables that are gone once this function has returned.
            addFixture(o, {.kind = game::kit::Kind::Location, .place = id.substr(7)}, [m, end](Family& s) {
                auto exit = s.probe(100, 250, 80, 80);
                auto& lift = s.make<Lift>(s, *m, end);
                lift.offDuringRide({exit});
            });
        }
    return o;
}

// The field order matters: flagsOf and the case tables fill it by position, and show() prints it
// in the same order. {0, 1, 1, 0} is a cabin last at rest below with a ride up under way.
struct Flags {
    bool up, down, movingUp, movingDown;
    bool operator==(const Flags&) const = default;
};
Flags flagsOf(GameHarness& h, const LiftMember& m) {
    return {savedFlag(h, m.up()), savedFlag(h, m.down()), savedFlag(h, m.movingUp()), savedFlag(h, m.movingDown())};
}
// The tests compare this text so that a failure prints the four flags together, for example "0110"
// against "1000".
std::string show(const Flags& f) {
    return std::to_string(f.up) + std::to_string(f.down) + std::to_string(f.movingUp) + std::to_string(f.movingDown);
}

// A picture's name: its file name without the folder and the extension.
std::string stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// The y of the cabin's last picture.
double cabinY(GameHarness& h, const LiftMember& m) { return h.find(stem(m.top.cabin.back().path))->y; }

const LiftMember& waterfall = game::kit::waterfallBasketLift();
const LiftMember& village = game::kit::villageBasketLift();
const LiftMember& platform = game::kit::platformLift();

// Each row seeds flags, enters one end and checks the cabin, the flags and the sound, first at the
// entry and again after a full ride time.
TEST(KitLift, EachEndOfEachMemberFollowsItsEntryRules) {
    struct Case {
        const char* what;
        const LiftMember& m;
        LiftEnd end;
        std::vector<game::Flag> set;  // flags before the entry
        // The two values differ where the entry plays an arrival: cave 1 receiving a ride up
        // starts the cabin at 570 and brings it to 30. They are in the coordinates of the entered
        // scene, so the village cabin rests at 10 in the top scene and at -90 in the bottom one.
        double yAtOnce, ySettled;      // the cabin right after show "will" and once moves have ended
        Flags after;
        const char* sound;             // "" : silent
    };
    const game::Flag pushed = game::flag::waterfallCave1WallPuzzleButtonPushed, crank = game::flag::villageTrailHandCrankTurned,
                     solved = game::flag::hut3Inside2PuzzleSolved;
    // An end takes in a ride that heads for it: Down with MovingUp, entered at the top, becomes Up
    // alone. A plain entry at the village top with Down set adds Up and keeps Down, giving {1, 1,
    // 0, 0}. MovingDown seen from the top is not an arrival there, so it stays set and the cabin
    // stands still.
    const Case cases[] = {
        {"cave 1 before the push", waterfall, LiftEnd::Top, {}, 570, 570, {0, 0, 0, 0}, ""},
        {"cave 1 first call", waterfall, LiftEnd::Top, {pushed}, 30, 30, {1, 0, 0, 0}, "basketUpDown"},
        {"cave 1 on foot, cabin below", waterfall, LiftEnd::Top, {pushed, game::flag::waterfallCave1BasketShown, waterfall.down()}, 30, 30, {1, 1, 0, 0}, ""},
        {"cave 1 after an app stop mid-ride down", waterfall, LiftEnd::Top, {pushed, game::flag::waterfallCave1BasketShown, waterfall.up(), waterfall.movingDown()}, 30, 30, {1, 0, 0, 1}, ""},
        {"cave 1 receives a ride up", waterfall, LiftEnd::Top, {pushed, game::flag::waterfallCave1BasketShown, waterfall.down(), waterfall.movingUp()}, 570, 30, {1, 0, 0, 0}, ""},
        {"cave 2 receives a ride down", waterfall, LiftEnd::Bottom, {pushed, waterfall.up(), waterfall.movingDown()}, -580, 30, {0, 1, 0, 0}, ""},
        {"cave 2 with the cabin there", waterfall, LiftEnd::Bottom, {pushed, waterfall.down()}, 30, 30, {0, 1, 0, 0}, ""},
        {"village bottom before the crank", village, LiftEnd::Bottom, {}, -580, -580, {0, 0, 0, 0}, ""},
        {"village bottom once cranked", village, LiftEnd::Bottom, {crank, village.up()}, -90, -90, {1, 1, 0, 0}, ""},
        {"village bottom receives", village, LiftEnd::Bottom, {crank, village.up(), village.movingDown()}, -580, -90, {0, 1, 0, 0}, ""},
        {"village top on foot", village, LiftEnd::Top, {}, 10, 10, {1, 0, 0, 0}, ""},
        {"village top by the map after a ride down", village, LiftEnd::Top, {crank, village.down()}, 10, 10, {1, 1, 0, 0}, ""},
        {"village top receives", village, LiftEnd::Top, {crank, village.down(), village.movingUp()}, 180, 10, {1, 0, 0, 0}, ""},
        {"platform first start", platform, LiftEnd::Bottom, {solved}, 492, 492, {0, 1, 0, 0}, "gearTurning"},
        {"platform bottom, platform up", platform, LiftEnd::Bottom, {solved, game::flag::hut3Inside2BasketShown, platform.up()}, -140, -140, {1, 0, 0, 0}, ""},
        {"platform bottom receives", platform, LiftEnd::Bottom, {solved, game::flag::hut3Inside2BasketShown, platform.up(), platform.movingDown()}, -140, 492, {0, 1, 0, 0}, "gearTurning"},
        {"platform top", platform, LiftEnd::Top, {solved, platform.up()}, 432, 432, {1, 0, 0, 0}, ""},
        {"platform top receives", platform, LiftEnd::Top, {solved, platform.down(), platform.movingUp()}, 792, 432, {1, 0, 0, 0}, "gearTurning"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Json steps = Json::object();
        for (const auto f : c.set) steps[f.name()] = true;
        GameHarness h(lifts(seeded(steps)));
        // The position and the flags are read before the clock is advanced, since an arrival would
        // soon move the cabin off its exact first value.
        h.enter(c.end == LiftEnd::Top ? c.m.top.scene : c.m.bottom.scene);
        EXPECT_DOUBLE_EQ(cabinY(h, c.m), c.yAtOnce);
        EXPECT_EQ(show(flagsOf(h, c.m)), show(c.after));
        h.advance(20);
        // A volume of 0 or more means the effect has started, and -1 that it has not.
        if (*c.sound) { EXPECT_GE(effectVolume(h, c.sound), 0); }
        // The std::string makes this a comparison of text, not of pointers. For a silent row ""
        // matches neither key, so both must be at -1; for a "gearTurning" row it is basketUpDown
        // that must stay silent.
        for (const char* key : {"basketUpDown", "gearTurning"})
            if (std::string(key) != c.sound) { EXPECT_EQ(effectVolume(h, key), -1) << key; }
        // With the 20 ms above, this is 120 ms past the ride time, so a move begun at the entry
        // has ended.
        h.advance(c.m.rideMs + 100);
        EXPECT_DOUBLE_EQ(cabinY(h, c.m), c.ySettled);
    }
}

// No start flag is seeded in either harness, so neither cabin can ride: the waterfall top answers
// with its text and the village bottom with nothing.
TEST(KitLift, ATapOnTheCabinThatCannotRideOnlyAnswersWhereTheMemberHasAText) {
    GameHarness h(lifts(seeded()));
    enterSettled(h, waterfall.top.scene);
    h.tap(460, 530);
    EXPECT_EQ(messageText(h), h.game().core.getLangText("waterfallCave1BasketHole"));
    EXPECT_EQ(show(flagsOf(h, waterfall)), "0000");

    GameHarness v(lifts(seeded()));
    enterSettled(v, village.bottom.scene);
    v.tap(640, 360);
    EXPECT_FALSE(messageShown(v));
    // A ride would end in a change of scene, so the village bottom must still be shown after the
    // wait.
    v.advance(2500);
    EXPECT_EQ(v.currentScene(), village.bottom.scene);
}

// The ride is followed across both scenes: the tap, the locked input, the change of scene and the
// cabin coming to rest at the far end.
TEST(KitLift, ARideFromEitherEndOfEachMemberEndsInAnArrivalAtTheOther) {
    struct Case {
        const LiftMember& m;
        LiftEnd from;
        std::vector<game::Flag> set;
        double spotX, spotY;
        Flags riding, arrived;
        // awayY is where the cabin leaves to, in the scene of departure; restThereY is its rest in
        // the scene of arrival. A way out need not mirror the way in: at the village top the cabin
        // leaves to 540 but arrives from 180.
        double awayY, restThereY;
    };
    // While riding, the flag of the end left behind stays set beside the moving one, {0, 1, 1, 0}
    // for a ride up. The arrival replaces both with the flag of the new end, {1, 0, 0, 0}.
    const Case cases[] = {
        {waterfall, LiftEnd::Top, {game::flag::waterfallCave1WallPuzzleButtonPushed, game::flag::waterfallCave1BasketShown, waterfall.up()}, 460, 530, {1, 0, 0, 1}, {0, 1, 0, 0}, 570, 30},
        {waterfall, LiftEnd::Bottom, {game::flag::waterfallCave1WallPuzzleButtonPushed, waterfall.down()}, 460, 450, {0, 1, 1, 0}, {1, 0, 0, 0}, -580, 30},
        {village, LiftEnd::Bottom, {game::flag::villageTrailHandCrankTurned, village.down()}, 640, 360, {0, 1, 1, 0}, {1, 0, 0, 0}, -580, 10},
        // Both resting flags set (the player came back by the map): the ride clears Down.
        {village, LiftEnd::Top, {game::flag::villageTrailHandCrankTurned, village.up(), village.down()}, 800, 460, {1, 0, 0, 1}, {0, 1, 0, 0}, 540, -90},
        {platform, LiftEnd::Bottom, {game::flag::hut3Inside2PuzzleSolved, game::flag::hut3Inside2BasketShown, platform.down()}, 450, 490, {0, 1, 1, 0}, {1, 0, 0, 0}, -140, 432},
        {platform, LiftEnd::Top, {game::flag::hut3Inside2PuzzleSolved, game::flag::hut3Inside2BasketShown, platform.up()}, 450, 460, {1, 0, 0, 1}, {0, 1, 0, 0}, 792, 492},
    };
    for (const auto& c : cases) {
        const bool top = c.from == LiftEnd::Top;
        const std::string from = top ? c.m.top.scene : c.m.bottom.scene, to = top ? c.m.bottom.scene : c.m.top.scene;
        SCOPED_TRACE(from);
        Json steps = Json::object();
        for (const auto f : c.set) steps[f.name()] = true;
        GameHarness h(lifts(seeded(steps)));
        enterSettled(h, from, 500);
        // Without this the check after the tap could pass on a HUD that had never been up.
        ASSERT_TRUE(hudUp(h));
        h.tap(c.spotX, c.spotY);
        EXPECT_FALSE(h.game().hud.groupHUDVisible);
        EXPECT_EQ(show(flagsOf(h, c.m)), show(c.riding));
        expectEffect(h, c.m.rideSound.key, c.m.rideSound.factor);
        h.tap(c.spotX, c.spotY);  // a second tap rides nothing
        h.tap(100, 250);          // nor does the exit take it
        EXPECT_EQ(shownFixture(h).taps, 0);
        EXPECT_EQ(effectCount(h, c.m.rideSound.key), 1);
        // The steps bracket the end of the ride: at rideMs - 50 the old scene is still shown, at
        // rideMs + 50 the cabin has reached awayY, and at rideMs + 500 the other scene must be
        // there.
        h.advance(c.m.rideMs - 50);
        EXPECT_EQ(h.currentScene(), from);
        h.advance(100);
        EXPECT_DOUBLE_EQ(cabinY(h, c.m), c.awayY);
        h.advance(400 + 50);
        ASSERT_EQ(h.currentScene(), to);
        // The flags already show the arrival here, before the cabin has finished coming in.
        EXPECT_EQ(show(flagsOf(h, c.m)), show(c.arrived));
        EXPECT_EQ(curtainChanges(h), 1);
        h.advance(c.m.rideMs + 400);
        EXPECT_DOUBLE_EQ(cabinY(h, c.m), c.restThereY);
        EXPECT_TRUE(hudUp(h));
    }
}

TEST(KitLift, TheFloorShadowFollowsTheCabinAtTheBottomEnds) {
    for (const LiftMember* m : {&waterfall, &village}) {
        SCOPED_TRACE(m->top.scene);
        const std::string shadow = stem(m->bottom.shadow);
        // Up with MovingDown makes the entry at the bottom receive a ride, which is what brings
        // the shadow in.
        GameHarness h(lifts(seeded({{m->startFlag.name(), true}, {m->up().name(), true}, {m->movingDown().name(), true}})));
        h.enter(m->bottom.scene);
        h.advance(950);
        EXPECT_DOUBLE_EQ(alphaOf(h, shadow), 0);
        // Now 1500 ms after the entry. The shadow is absent at 950, half there at 1500 and full at
        // 2100, which fits a fade from about 1000 to 2000 ms.
        h.advance(550);
        EXPECT_NEAR(alphaOf(h, shadow), 0.5, 0.05);
        h.advance(600);
        EXPECT_DOUBLE_EQ(alphaOf(h, shadow), 1);
        // The ride up takes it away in its first second.
        h.tap(m->bottom.spotX, m->bottom.spotY);
        h.advance(500);
        EXPECT_NEAR(alphaOf(h, shadow), 0.5, 0.05);
        h.advance(550);
        EXPECT_DOUBLE_EQ(alphaOf(h, shadow), 0);
    }
}

TEST(KitLift, ATapWhileTheCabinArrivesDoesNotRide) {
    GameHarness h(lifts(seeded({{"villageTrailHandCrankTurned", true}, {village.down().name(), true}, {village.movingUp().name(), true}})));
    // After one second the cabin is still coming in, although the entry has already set Up. The
    // resting flag alone must therefore not allow a ride.
    enterSettled(h, village.top.scene, 1000);
    h.tap(800, 460);
    EXPECT_EQ(effectVolume(h, "basketUpDown"), -1);
    EXPECT_EQ(show(flagsOf(h, village)), "1000");
    h.advance(1200);
    h.tap(800, 460);
    EXPECT_EQ(show(flagsOf(h, village)), "1001");
}

TEST(KitLift, LeavingMidRideKeepsThePlayerWhereHeWentAndTheFarEndReceivesLater) {
    GameHarness h(lifts(seeded({{"hut3Inside2PuzzleSolved", true}, {"hut3Inside2BasketShown", true}, {platform.down().name(), true}})));
    enterSettled(h, platform.bottom.scene, 500);
    h.tap(450, 490);
    h.advance(1000);
    h.enter("scenes.bow");
    // The ride time runs out in another scene: the player is not pulled to the top, and "0110"
    // stays saved until the top end is entered.
    h.advance(4000);
    EXPECT_EQ(h.currentScene(), "scenes.bow");
    EXPECT_EQ(show(flagsOf(h, platform)), "0110");
    enterSettled(h, platform.top.scene, 20);
    EXPECT_EQ(show(flagsOf(h, platform)), "1000");
    EXPECT_GE(effectVolume(h, "gearTurning"), 0);
}

// A call fetches the cabin without moving the player, so the flags go straight to rest at the
// calling end with no moving flag between.
TEST(KitLift, ACallBringsTheCabinToTheCallingEnd) {
    struct Case {
        const LiftMember& m;
        LiftEnd end;
        std::vector<game::Flag> set;
        const char* sound;
        double yBefore, yAfter;
        Flags after;
    };
    // At the waterfall and village ends the cabin's y is the same before and after, so the sound
    // and the flags carry the proof: the entry there leaves Up and Down both set, and the call
    // clears the far one. On the platform the cabin also travels, from -140 to 492.
    const Case cases[] = {
        {waterfall, LiftEnd::Top, {game::flag::waterfallCave1WallPuzzleButtonPushed, game::flag::waterfallCave1BasketShown, waterfall.down()}, "basketUpDown", 30, 30, {1, 0, 0, 0}},
        {village, LiftEnd::Bottom, {game::flag::villageTrailHandCrankTurned, village.up()}, "basketUpDown", -90, -90, {0, 1, 0, 0}},
        {platform, LiftEnd::Bottom, {game::flag::hut3Inside2PuzzleSolved, game::flag::hut3Inside2BasketShown, platform.up()}, "gearTurning", -140, 492, {0, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        const std::string at = c.end == LiftEnd::Top ? c.m.top.scene : c.m.bottom.scene;
        SCOPED_TRACE(at);
        Json steps = Json::object();
        for (const auto f : c.set) steps[f.name()] = true;
        GameHarness h(lifts(seeded(steps)));
        enterSettled(h, at, 100);
        Lift& lift = shownPart<Lift>(h);
        EXPECT_DOUBLE_EQ(cabinY(h, c.m), c.yBefore);
        ASSERT_TRUE(lift.canCall());
        lift.call();  // what the scene's own trigger (panel, crank slot, tree) does
        EXPECT_EQ(effectCount(h, c.sound), 1);
        // The flags change within the call itself, before any time passes, and that end cannot
        // call again while the cabin is still on its way.
        EXPECT_EQ(show(flagsOf(h, c.m)), show(c.after));
        EXPECT_FALSE(lift.canCall());
        h.advance(c.m.rideMs + 100);
        EXPECT_DOUBLE_EQ(cabinY(h, c.m), c.yAfter);
    }
}

}  // namespace
