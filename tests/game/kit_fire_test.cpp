// Flames, the fire loop, the torch holder and the sparks, on their scenes and on a fixture.
#include <gtest/gtest.h>

#include "game/scenes/kit/fire.hpp"
#include "tests/game/kit_family_fixture.hpp"

using namespace testing_support;
using namespace kit_fixture;

namespace {

// ---------------------------------------------------------------- the fire loop's members

TEST(KitFire, EachFireLoopsOnItsOwnChannelAndFadesAsItsSceneSays) {
    // fromChannel is the first channel the fire may take, and fadeMs is how long its sound takes
    // to die away once the scene is left.
    struct Case {
        const char* scene;
        Json steps;
        int fromChannel;
        double fadeMs;
    };
    const Case cases[] = {
        {"scenes.beach_1_tunnel_1", {{"beach1Tunnel1TorchPlaced", true}}, 5, 500},
        {"scenes.beach_1_tunnel_2", {{"beach1Tunnel2FirewoodPlaced", true}, {"beach1Tunnel2FireLit", true}}, 11, 400},
        {"scenes.well_tunnel_1", {{"wellTunnel1TorchPlaced", true}, {"wellTunnel1TorchLit", true}}, 11, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // For a fromChannel of 11 this fills channels 5 to 10 with endless loops; for 5 the body
        // never runs and the fire takes channel 5 itself.
        GameHarness h(seeded(c.steps));
        // Every channel below the member's own first one is busy: it must take the first free one from there.
        for (int ch = 5; ch < c.fromChannel; ++ch) h.audio().play(h.game().core.soundFX("rumble2"), {.channel = ch, .loops = -1});
        enterSettled(h, c.scene);
        const int fire = effectChannel(h, "fire");
        EXPECT_EQ(fire, c.fromChannel);
        // A sound of factor 1 plays at 0.75 here, so the fire's factor of 0.2 gives 0.15.
        EXPECT_NEAR(h.audio().getVolume(fire), 0.75 * 0.2, 1e-9);
        auto flames = std::dynamic_pointer_cast<engine::Sprite>(h.find("flames"));
        ASSERT_TRUE(flames);
        EXPECT_EQ(flames->alpha, 1);
        EXPECT_TRUE(flames->isPlaying());
        h.enter("scenes.beach_1");
        // Halfway through an even fade 0.15 has fallen to 0.075; the tolerance of 0.02 leaves room
        // for the length of a frame.
        h.advance(c.fadeMs / 2);
        EXPECT_NEAR(h.audio().effectiveVolume(fire), 0.15 / 2, 0.02);
        h.advance(c.fadeMs / 2 + 40);
        // The channel may have gone to another sound by now, so this fails just when it still
        // plays the fire's own file.
        EXPECT_FALSE(h.audio().isChannelPlaying(fire) && h.playingOn(fire) == effectFile("fire"));
    }
}

// ---------------------------------------------------------------- a fixture

// A torch holder found burning at a lower factor, and sparks that a flag puts out.
GameOptions withFixture(Json steps = Json::object(), Json items = Json::array()) {
    // The seeded steps and items decide what the visit finds: a torch already placed, a lit torch
    // to place, sparks that are out, or sparks that go out during the show.
    GameOptions o = seeded(std::move(steps), std::move(items));
    addFixture(o, {.kind = game::kit::Kind::Location, .place = "fire_fixture"}, [](Family& s) {
        // The reference stays good inside willShow and willHide: the family keeps the object until
        // its next build, and that build clears both callbacks before they are set again.
        auto& sparks = s.make<game::kit::SparksLoop>(
            s, game::kit::SparksSpec{.frameStem = "images/objects/obj_fixture_sparks", .x = 640, .y = 371, .stoppedFlag = game::flag::hut2InsideGearPlaced});
        s.make<game::kit::TorchHolder>(
            s, game::kit::TorchHolderSpec{.torchPicture = "images/objects/obj_fixture_torch.jpg", .torchX = 768, .torchY = 300,
                                          .darkPicture = "images/objects/obj_fixture_dark.png", .darkX = 512, .darkY = 384,
                                          .flamesX = 776, .flamesY = 201, .placedFlag = game::flag::waterfallCave2TorchPlaced,
                                          .takesUnlitTorch = false, .fireFactorOnEntry = 0.1, .fireChannelFrom = 11,
                                          .fireFadeOutMs = 400})
            .hotspot(768, 300, 96, 150);
        // The sparks start before the flag is set. With stoppedFlag already up they would stay
        // dark, and goOut would have no running pass to finish.
        s.willShow = [&s, &sparks] {
            sparks.start();
            if (s.step(game::flag::hut2OutsideBridgeDown)) {
                s.setStep(game::flag::hut2InsideGearPlaced);
                sparks.goOut();
            }
        };
        s.willHide = [&sparks] { sparks.stop(); };
    });
    return o;
}

TEST(KitFire, ATorchFoundBurningLoopsAtItsEntryFactorAndALitOneAtTheFullOne) {
    {
        GameHarness h(withFixture({{"waterfallCave2TorchPlaced", true}}));
        enterSettled(h, "scenes.fire_fixture");
        // A torch found burning takes fireFactorOnEntry: 0.75 * 0.1 = 0.075, half of what a torch
        // lit during the visit gets below.
        EXPECT_NEAR(h.audio().getVolume(effectChannel(h, "fire")), 0.75 * 0.1, 1e-9);
    }
    GameHarness h(withFixture({}, {"lit_torch"}));
    enterSettled(h, "scenes.fire_fixture");
    selectItem(h, "lit_torch");
    h.tap(768, 300);
    const int fire = effectChannel(h, "fire");
    EXPECT_NEAR(h.audio().getVolume(fire), 0.75 * 0.2, 1e-9);
    h.enter("scenes.beach_1");
    // The holder's fade of 400 ms, and 40 ms more for the frame that ends it.
    h.advance(440);
    EXPECT_FALSE(h.audio().isChannelPlaying(fire) && h.playingOn(fire) == effectFile("fire"));
}

// Reads the frames by name, the file part of frameStem followed by _1 to _4, so index 0 is frame
// 1.
std::vector<double> sparkAlphas(GameHarness& h) {
    std::vector<double> a;
    for (int i = 1; i <= 4; ++i) a.push_back(alphaOf(h, "obj_fixture_sparks_" + std::to_string(i)));
    return a;
}

TEST(KitFire, SparksLightFourFramesAndPutOutThreeInEachPassWithoutAGap) {
    GameHarness h(withFixture());
    // Entered without settling, so that the 250 ms steps below count from the start of the first
    // pass.
    h.enter("scenes.fire_fixture");
    expectEffect(h, "electricSparks", 1);
    // At the end of each fade of a pass, in 250 ms steps.
    const std::vector<std::vector<double>> ends = {
        {1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}, {1, 1, 1, 0}, {1, 1, 0, 0}, {1, 0, 0, 0},
    };
    for (int pass = 0; pass < 2; ++pass)
        for (size_t k = 0; k < ends.size(); ++k) {
            // A pass is seven fades, 7 * 250 = 1750 ms. It ends with frame 1 lit, which is also
            // how the next pass's first fade ends, so a gap between passes would show from the
            // second fade on, with frame 2 lagging. The tolerance of 0.1 stands for 25 ms of a
            // fade.
            h.advance(250);
            const auto a = sparkAlphas(h);
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[i], ends[k][i], 0.1) << "pass " << pass << " fade " << k << " frame " << i + 1;
        }
    // Leaving stops the passes and the sound; the next entry starts over from dark frames.
    h.enter("scenes.beach_1");
    h.advance(450);
    EXPECT_EQ(effectCount(h, "electricSparks"), 0);
    h.enter("scenes.fire_fixture");
    // No time has passed since the entry, so the frames must read exactly 0, with nothing left
    // over from the visit before.
    EXPECT_EQ(sparkAlphas(h), (std::vector<double>{0, 0, 0, 0}));
}

TEST(KitFire, SparksThatAreOutStayDarkAndSparksGoingOutFinishTheirPass) {
    {
        GameHarness h(withFixture({{"hut2InsideGearPlaced", true}}));
        // 3000 ms is longer than a whole pass, so sparks that merely started late would be seen
        // too.
        enterSettled(h, "scenes.fire_fixture", 3000);
        EXPECT_EQ(sparkAlphas(h), (std::vector<double>{0, 0, 0, 0}));
        EXPECT_EQ(effectCount(h, "electricSparks"), 0);
    }
    GameHarness h(withFixture({{"hut2OutsideBridgeDown", true}}));
    h.enter("scenes.fire_fixture");
    // willShow has already set the flag on entry, although the first pass has only begun: the
    // saved state does not wait for the picture.
    EXPECT_TRUE(savedFlag(h, "hut2InsideGearPlaced"));
    const int ch = effectChannel(h, "electricSparks");
    ASSERT_GT(ch, 0);
    // The sound keeps its full 0.75 up to 790 ms and is falling by 1010 ms, while the frames are
    // still in their pass.
    h.advance(790);
    EXPECT_NEAR(h.audio().effectiveVolume(ch), 0.75, 1e-6);
    h.advance(220);
    EXPECT_LT(h.audio().effectiveVolume(ch), 0.75);
    // Brings the time since the entry to 1800 ms, just after the seven fades; 20 ms later the last
    // lit frame is dark as well.
    h.advance(1800 - 1010);
    EXPECT_NEAR(sparkAlphas(h)[0], 1, 1e-6);  // the first pass has ended with frame 1 lit
    h.advance(20);
    EXPECT_EQ(sparkAlphas(h), (std::vector<double>{0, 0, 0, 0}));
    // Longer than another pass, so a second one would have lit frames on the way.
    h.advance(2000);
    EXPECT_EQ(sparkAlphas(h), (std::vector<double>{0, 0, 0, 0}));
}

}  // namespace
