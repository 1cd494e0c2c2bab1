// The glowing socket on a fixture scene: the laying with and without its wait, and later shows.
#include <gtest/gtest.h>

#include "game/scenes/kit/glowing_socket.hpp"
#include "tests/game/kit_family_fixture.hpp"

using namespace testing_support;
using namespace kit_fixture;
using game::kit::GlowingSocket;
using game::kit::SocketSpec;

namespace {

// A socket whose tap lays the object, with the member's own laying.
GameOptions socketRoom(SocketSpec spec) {
    // The spec is captured by value because the scene is built after this function has returned.
    // Both pictures start hidden, and the socket made from them decides from the flag whether they
    // show.
    GameOptions o = seeded();
    addFixture(o, {.kind = game::kit::Kind::Location, .place = "kit_socket"}, [spec](Family& s) {
        auto figure = s.picture("images/objects/obj_kit_figure.jpg", 512, 381);
        figure->name = "figure";
        figure->alpha = 0;
        auto glow = s.picture("images/objects/obj_kit_glow.jpg", 502, 173);
        glow->name = "glow";
        glow->alpha = 0;
        auto& socket = s.make<GlowingSocket>(s, figure, glow, spec);
        // The flag saved by the tap is what a later visit reads to find the object already laid.
        s.hotspot(512, 395, 170, 170, [&s, &socket, spec] {
            socket.lay();
            s.setStep(spec.flag);
        });
    });
    return o;
}

TEST(KitGlowingSocket, TheLayingStartsTheGlowFromHiddenAfterTheMembersWait) {
    struct Case {
        const char* member;
        SocketSpec spec;
    };
    // The first member waits 500 ms between the laying and the glow. The second sets no delay, so
    // its sound is expected right after the tap.
    const Case cases[] = {
        {"tablet slot", {.flag = game::flag::pond1TabletCubePlaced, .glowSound = "flashSound1", .glowSoundFactor = 0.5, .glowDelay = 500}},
        {"pool cell", {.flag = game::flag::pond1TabletCubePlaced, .glowSound = "flashSound1", .glowSoundFactor = 0.8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        GameHarness h(socketRoom(c.spec));
        enterSettled(h, "scenes.kit_socket");
        h.tap(512, 395);
        // The object appears at once, even where the glow still has to wait.
        EXPECT_DOUBLE_EQ(alphaOf(h, "figure"), 1);
        if (c.spec.glowDelay > 0) {
            // Looks on both sides of the wait: at 480 ms there is no glow and no sound (a volume
            // of -1), at 520 ms the sound has started.
            h.advance(c.spec.glowDelay - 20);
            EXPECT_DOUBLE_EQ(alphaOf(h, "glow"), 0);
            EXPECT_EQ(effectVolume(h, "flashSound1"), -1);
            h.advance(40);
        }
        expectEffect(h, "flashSound1", c.spec.glowSoundFactor);
        // From hidden, the first rise to 0.5 .. 1 takes 1000 to 2000 ms.
        h.advance(900);
        EXPECT_LT(alphaOf(h, "glow"), 0.5);
        // Watches ten seconds of flicker. Until the first rise is surely over the glow may be
        // anywhere from 0; from i = 5, at 900 + 6 * 250 = 2400 ms, it must never drop below 0.5
        // again.
        for (int i = 0; i < 40; ++i) {
            h.advance(250);
            ASSERT_GE(alphaOf(h, "glow"), i < 5 ? 0 : 0.5);
            ASSERT_LE(alphaOf(h, "glow"), 1);
        }
    }
}

TEST(KitGlowingSocket, ALaterShowFlickersFromHalfAtOnce) {
    GameHarness h(socketRoom({.flag = game::flag::pond1TabletCubePlaced}));
    // The step is set before the entry, so the build finds the object laid and no tap is needed.
    h.game().steps["pond1TabletCubePlaced"] = true;
    h.enter("scenes.kit_socket");
    EXPECT_DOUBLE_EQ(alphaOf(h, "figure"), 1);
    EXPECT_DOUBLE_EQ(alphaOf(h, "glow"), 0.5);
    // The glow must have left its starting value of 0.5, or a picture standing still at half would
    // pass.
    h.advance(3000);
    EXPECT_GE(alphaOf(h, "glow"), 0.5);
    EXPECT_NE(alphaOf(h, "glow"), 0.5);
}

}  // namespace
