// The rumble reveal on a fixture scene, with its members' timings as rows.
#include <gtest/gtest.h>

#include "game/scenes/kit/rumble_reveal.hpp"
#include "tests/game/kit_family_fixture.hpp"

using namespace testing_support;
using namespace kit_fixture;
using game::kit::RumbleReveal;
using game::kit::RumbleSpec;

namespace {

// A scene with a stone; a tap on the stone starts the rumble that the test hands in.
GameOptions rumbleRoom(std::shared_ptr<RumbleSpec> spec) {
    // Builds a one-stone room around a spec that the test has written before the scene exists. The
    // spec is shared because the scene's builder and the tap handler both outlive this function.
    GameOptions o = seeded();
    addFixture(o, {.kind = game::kit::Kind::Location, .place = "kit_rumble_room"}, [spec](Family& s) {
        auto stone = s.picture("images/objects/obj_kit_stone.png", 500, 400);
        stone->name = "stone";
        auto& reveal = s.make<RumbleReveal>(s);
        s.hotspot(500, 400, 200, 200, [&reveal, spec, stone] {
            // Works on a copy, since the moves can only be given their object once the stone has
            // been made. The shared spec keeps its null object and can serve another harness.
            RumbleSpec r = *spec;
            for (auto& m : r.moves) m.object = stone;
            reveal.start(r);
        });
    });
    return o;
}

// True as soon as the current scene's view differs from its resting place or scale. It asks for
// the current scene each time, so after a change of scene it looks at the new view.
bool shaking(GameHarness& h) {
    auto view = h.engine().scenes.getScene(h.currentScene())->viewRef();
    return view->xScale != 1 || view->x != 0 || view->y != 0;
}

TEST(KitRumbleReveal, EachMemberSavesItsFlagAtOnceAndRumblesAfterItsDelay) {
    // The delay counts from the tap, while moveAt and the times of the sounds count from the start
    // of the rumble. For the platform, a sound at 1500 is due 2000 ms after the tap.
    struct Case {
        const char* member;
        double delay;
        std::vector<game::kit::RumbleSound> sounds;
        double moveAt, moveMs, toY;
    };
    const Case cases[] = {
        {"the stream's rocks", 0, {}, 1000, 3000, 370},
        {"the pond's slab", 800, {}, 0, 3000, 263},
        {"the first hall's water", 0, {}, 1500, 4500, 595},
        {"the second hall's platform", 500, {{0, "flashSound1", 1}, {1500, "stoneSlidesDown", 1}}, 1500, 2000, 355},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        auto spec = std::make_shared<RumbleSpec>(RumbleSpec{
            .flag = game::flag::beach1Tunnel2DiamondRevealed,
            .delay = c.delay,
            .sounds = c.sounds,
            .moves = {{nullptr, {.time = c.moveMs, .delay = c.moveAt, .y = c.toY}}}});
        GameHarness h(rumbleRoom(spec));
        enterSettled(h, "scenes.kit_rumble_room");
        h.tap(500, 400);
        // The flag is saved before any time has passed, even in the rows whose rumble is still to
        // come.
        EXPECT_TRUE(savedFlag(h, "beach1Tunnel2DiamondRevealed"));
        if (c.delay > 0) {
            // Together with the next 40 ms this brackets the start: 780 ms is still quiet and 820
            // ms has rumbled for a delay of 800.
            h.advance(c.delay - 20);
            EXPECT_EQ(effectVolume(h, "rumble2"), -1);
            EXPECT_FALSE(shaking(h));
        }
        h.advance(40);
        expectEffect(h, "rumble2", 2);
        EXPECT_TRUE(shaking(h));
        for (const auto& s : c.sounds)
            if (s.at == 0) expectEffect(h, s.key, s.factor);
        // Time already passed since the rumble began, so that later waits can be worked out from
        // the spec's own times.
        double since = 20;  // from the rumble
        for (const auto& s : c.sounds) {
            if (s.at <= 0) continue;
            // Stops 40 ms short of the sound, and the 80 ms after it end 40 ms past. For a sound
            // at 1500 that is 1440 to reach 1460, then 1540, which becomes the new value of since.
            h.advance(s.at - since - 40);
            EXPECT_EQ(effectVolume(h, s.key), -1) << s.key;
            h.advance(80);
            expectEffect(h, s.key, s.factor);
            since = s.at + 40;
        }
        // Runs to 100 ms past the end of the move, whatever has been used up: 1500 + 2000 + 100 -
        // 1540 = 2060 for the platform.
        h.advance(c.moveAt + c.moveMs + 100 - since);
        EXPECT_DOUBLE_EQ(h.find("stone")->y, c.toY);
        h.advance(4000);
        EXPECT_FALSE(shaking(h));  // 50 + 121 × 30 ms, then back at rest
    }
}

TEST(KitRumbleReveal, ItStartsOnceAndNotAtAllOnceItsFlagIsSaved) {
    auto spec = std::make_shared<RumbleSpec>(RumbleSpec{.flag = game::flag::beach1Tunnel2DiamondRevealed});
    GameHarness h(rumbleRoom(spec));
    enterSettled(h, "scenes.kit_rumble_room");
    h.tap(500, 400);
    h.advance(100);
    // The flag is already saved by the first tap, so this one must not start a second rumble over
    // the first.
    h.tap(500, 400);
    h.advance(100);
    EXPECT_EQ(effectCount(h, "rumble2"), 1);

    GameHarness later(rumbleRoom(spec));
    // Set in the game's steps before the scene is entered, as if the reveal had happened on an
    // earlier visit.
    later.game().steps["beach1Tunnel2DiamondRevealed"] = true;
    enterSettled(later, "scenes.kit_rumble_room");
    later.tap(500, 400);
    later.advance(100);
    EXPECT_EQ(effectVolume(later, "rumble2"), -1);
}

TEST(KitRumbleReveal, LeavingBeforeTheDelayKeepsTheFlagAndTheSoundsButNotTheShake) {
    auto spec = std::make_shared<RumbleSpec>(
        RumbleSpec{.flag = game::flag::beach1Tunnel2DiamondRevealed, .delay = 800, .sounds = {{1500, "stoneSlidesDown", 1}}});
    GameHarness h(rumbleRoom(spec));
    enterSettled(h, "scenes.kit_rumble_room");
    h.tap(500, 400);
    // Leaves inside the 800 ms delay, so both the rumble and the later sound come due in another
    // scene.
    h.enter("scenes.bow");
    h.advance(820);
    expectEffect(h, "rumble2", 2);
    EXPECT_FALSE(shaking(h)) << "the shake was the left view's";
    // Brings the clock to 2320 ms after the tap; the second sound is due at 800 + 1500 = 2300.
    h.advance(1500);
    expectEffect(h, "stoneSlidesDown", 1);
    EXPECT_TRUE(savedFlag(h, "beach1Tunnel2DiamondRevealed"));
    // The delayed work ran after its scene had been left, and must not have failed on the view or
    // the stone it started from.
    EXPECT_TRUE(h.engine().unhandledErrors.empty());
}

}  // namespace
