/*
 * Walks a table of exits, one tap in a new game per row, and checks the sound of the step, the
 * scene change and the switch to the puzzle soundtrack. Rows carry the steps that open a way, so
 * one point can appear twice with different targets. The order inside the loop matters: the sound
 * is read right after the tap, and expectWay then moves the clock through the transition it
 * measures.
 */
#include <gtest/gtest.h>

#include "tests/game/trails_fixtures.hpp"

using namespace trails_test;

namespace {

// One exit: the scene and steps to start from, the point to tap, and what should follow.
struct ExitCase {
    const char* scene;
    Json steps;
    // The tapped point, which need not match the zoom's own point inside way. The first row taps
    // 450, 400 and expects a zoom at 385, 348.
    double x, y;
    Way way;
    const char* sound;  // "gravel" for the random gravel step, "" for none
    // Volume of a named effect. The gravel rows are judged by gravelStep, which compares with 0.6
    // itself.
    double factor;
    bool intoPuzzle;    // the music switch to the puzzle soundtrack
};

// Every way out of the trail's locations: where it leads, how, and what it sounds like.
TEST(TrailsExits, EveryWayOutLeadsToItsSceneWithItsMoveAndStep) {
    // The bridge and the niche are ways out only after these steps, so their rows share them.
    const Json boards = {{"bridgeBoardsPlaced", true}};
    const Json torch = {{"itemTorchTaken", true}};
    // The carved door shows how steps change an exit: 608, 290 on the fourth trail zooms to the
    // puzzle in a new game and slides to the fifth trail once the door is open. The tablet of the
    // third trail is listed twice for the opposite reason, since it leads to its puzzle before and
    // after it is lifted. The bridge zooms give 3 as their last number in place of the default
    // factor 4.
    const ExitCase cases[] = {
        {"scenes.trail_1", {}, 450, 400, {Move::Zoom, "scenes.trail_2", 385, 348}, "gravel", 0.6, false},
        {"scenes.trail_1", {}, 560, 650, {Move::Fade, "scenes.shanty_courtyard"}, "gravel", 0.6, false},
        {"scenes.trail_1", {}, 890, 370, {Move::Fade, "scenes.shanty_courtyard"}, "gravel", 0.6, false},
        {"scenes.trail_1", {}, 244, 408, {Move::Zoom, "scenes.trail_1_totem_1_puzzle", 244, 409}, "", 0, true},
        {"scenes.trail_1", {}, 661, 408, {Move::Zoom, "scenes.trail_1_totem_2_puzzle", 660, 408}, "", 0, true},
        {"scenes.trail_2", {}, 550, 280, {Move::Zoom, "scenes.trail_3", 501, 164}, "gravel", 0.6, false},
        {"scenes.trail_2", {}, 510, 610, {Move::Fade, "scenes.trail_1"}, "gravel", 0.6, false},
        {"scenes.trail_2", {}, 210, 280, {Move::Zoom, "scenes.hut_outside", 130, 180}, "ladderFootsteps", 0.5, false},
        {"scenes.trail_3", {}, 668, 278, {Move::Zoom, "scenes.trail_4", 649, 110}, "ladderFootsteps", 0.4, false},
        {"scenes.trail_3", {}, 510, 650, {Move::Fade, "scenes.trail_2"}, "gravel", 0.6, false},
        {"scenes.trail_3", {}, 286, 290, {Move::Zoom, "scenes.trail_3_tablet_puzzle", 286, 314}, "", 0, true},
        {"scenes.trail_3", {{"trail3TabletPuzzleSolved", true}, {"trail3TabletPuzzleLifted", true}}, 286, 290,
         {Move::Zoom, "scenes.trail_3_tablet_puzzle", 286, 314}, "", 0, true},
        {"scenes.trail_3", {}, 284, 460, {Move::Zoom, "scenes.trail_3_tablet_slot", 284, 451}, "", 0, false},
        {"scenes.trail_4", {}, 608, 290, {Move::Zoom, "scenes.trail_4_door_puzzle", 606, 238}, "", 0, true},
        {"scenes.trail_4", {{"trail4DoorPuzzleSolved", true}, {"trail4DoorOpen", true}}, 608, 290, {Move::SlideLeft, "scenes.trail_5"}, "", 0, false},
        {"scenes.trail_4", {}, 450, 630, {Move::Fade, "scenes.trail_3"}, "ladderFootsteps", 0.4, false},
        {"scenes.trail_5", {{"trail5FastTravelClosed", true}}, 90, 420, {Move::SlideRight, "scenes.trail_4"}, "", 0, false},
        {"scenes.trail_5", {{"trail5FastTravelClosed", true}}, 920, 380, {Move::SlideLeft, "scenes.trail_6"}, "", 0, false},
        {"scenes.trail_5", {{"trail5FastTravelClosed", true}, {"trail5GrapplingPlaced", true}}, 560, 250,
         {Move::Zoom, "scenes.waterfall_cave_outside", 511, 255}, "climbUpRope", 0.6, false},
        {"scenes.trail_6", {}, 65, 420, {Move::SlideRight, "scenes.trail_5"}, "", 0, false},
        {"scenes.trail_6", {}, 210, 558, {Move::SlideRight, "scenes.trail_5"}, "", 0, false},
        {"scenes.trail_6", boards, 540, 420, {Move::Zoom, "scenes.trail_7", 740, 260, 3}, "ladderFootsteps", 0.2, false},
        {"scenes.trail_6", boards, 830, 280, {Move::Zoom, "scenes.trail_7", 740, 260, 3}, "ladderFootsteps", 0.2, false},
        {"scenes.trail_6", torch, 193, 425, {Move::Zoom, "scenes.trail_6_clue", 192, 426}, "", 0, false},
        {"scenes.trail_7", {}, 320, 650, {Move::Fade, "scenes.trail_6"}, "ladderFootsteps", 0.2, false},
        {"scenes.trail_7", {}, 920, 400, {Move::SlideLeft, "scenes.trail_8"}, "gravel", 0.6, false},
        {"scenes.trail_7", {}, 700, 280, {Move::Zoom, "scenes.trail_7_wall_puzzle", 681, 294}, "", 0, true},
        {"scenes.trail_8", {}, 100, 400, {Move::SlideRight, "scenes.trail_7"}, "gravel", 0.6, false},
        {"scenes.trail_8", {}, 920, 340, {Move::Fade, "scenes.trail_9"}, "gravel", 0.6, false},
        {"scenes.trail_8", {}, 800, 620, {Move::Fade, "scenes.trail_9"}, "gravel", 0.6, false},
        {"scenes.trail_8", {}, 384, 414, {Move::Zoom, "scenes.temple_trail_1", 393, 388}, "gravel", 0.6, false},
        {"scenes.trail_9", {{"trail9LadderPlaced", true}}, 520, 600, {Move::Fade, "scenes.trail_10"}, "gravel", 0.6, false},
        {"scenes.trail_9", {}, 522, 312, {Move::Zoom, "scenes.trail_8", 486, 304}, "gravel", 0.6, false},
        {"scenes.trail_10", {}, 522, 200, {Move::Zoom, "scenes.trail_9", 510, 160}, "gravel", 0.6, false},
        {"scenes.trail_10", {}, 870, 300, {Move::SlideLeft, "scenes.village_trail"}, "", 0, false},
        {"scenes.trail_10", {{"trail10VinesCut", true}}, 170, 390, {Move::SlideRight, "scenes.trail_10_cave"}, "", 0, false},
        {"scenes.trail_10", {}, 530, 640, {Move::Fade, "scenes.trail_11"}, "gravel", 0.6, false},
        {"scenes.trail_10_cave", {}, 800, 340, {Move::SlideLeft, "scenes.trail_10"}, "", 0, false},
        {"scenes.trail_10_cave", {}, 470, 240, {Move::Zoom, "scenes.trail_10_cave_clue", 473, 247}, "", 0, false},
        {"scenes.trail_11", {}, 500, 220, {Move::Zoom, "scenes.trail_10", 455, 152}, "gravel", 0.6, false},
        {"scenes.trail_11", {}, 900, 350, {Move::SlideLeft, "scenes.pond_1"}, "", 0, false},
        {"scenes.trail_11", {{"shantyBeachVinesCut", true}}, 130, 350, {Move::SlideRight, "scenes.shanty_beach"}, "gravel", 0.6, false},
        {"scenes.trail_11", {}, 520, 640, {Move::Fade, "scenes.beach_1"}, "gravel", 0.6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " to " + c.way.to);
        GameHarness h(seeded(c.steps));
        enterSettled(h, c.scene, 3000);  // its own first sounds are over
        // Silences the channels from 5 up, so an effect found below was started by the tap and not
        // left over from the arrival. Channels are counted from 1, hence the inclusive end. The
        // lower ones keep running, among them channel 3, which is checked for the puzzle music.
        for (int ch = 5; ch <= engine::Audio::kChannels; ++ch) h.audio().stop(ch);
        h.tap(c.x, c.y);
        h.frame();
        // The gravel step is one of five picked at random, so any of them will do. A row without a
        // sound requires that none of the five plays, but says nothing about other effects.
        if (std::string(c.sound) == "gravel") EXPECT_TRUE(gravelStep(h));
        else if (*c.sound) expectEffect(h, c.sound, c.factor);
        else for (int i = 1; i <= 5; ++i) EXPECT_EQ(effectChannel(h, "footstepsGravel" + std::to_string(i)), 0);
        // Must come straight after the tap. For a slide it looks 400 ms in and expects the new
        // view to be still more than 100 away from its place, so extra time spent before this call
        // could let the slide finish unseen.
        expectWay(h, c.scene, c.way);
        if (c.intoPuzzle) {
            // Read after the transition and another 600 ms, which leaves the new soundtrack time
            // to start on channel 3.
            h.advance(600);
            EXPECT_TRUE(h.audio().isChannelPlaying(3));
        }
    }
}

}  // namespace
