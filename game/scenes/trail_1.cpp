// The foot of the forest trail: two totems, each with a wing that rises when its puzzle is solved;
// with both wings up the left one breaks open and drops the wooden tablet.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"
#include "game/scenes/kit/bird_flock.hpp"

namespace game {
namespace {

namespace ease = engine::easing;

// Two solved totems become two raised wings, and two raised wings become a broken wing and a
// fallen tablet. build() makes the parts in their starting state, with the wings turned down and
// the broken parts hidden. onWillShow() first restores what earlier visits achieved, then lets
// rise() lift a newly solved wing and has breakOpenLater() schedule the break. The lifted flags
// are saved as a rise starts, so they also keep the movements from being played again.
class Trail1 : public kit::WorldScene {
public:
    explicit Trail1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "trail_1"}) {}

    // The break waits exactly as long as a wing takes to rise, so the wing is in place when it
    // breaks; change the two together.
    static constexpr double kRiseMs = 2000, kBreakDelayMs = 2000, kFallDelayMs = 100, kFallMs = 1000;

private:
    void build() override {
        background();
        // Created before the wings and totems, so the tablet is drawn behind them as it begins to
        // fall.
        falling_ = picture(objectPath("tablet_clue_falling", ".png"), 421, 179);
        falling_->alpha = 0;
        broken_ = picture(objectPath("wing_left_broken", ".png"), 270, 188);
        // The pivot is on the left edge, as for the whole wing, and the position of 270, 188 is
        // where raise() and rise() leave that wing, so one picture can replace the other without a
        // jump.
        broken_->anchorX = 0;
        broken_->alpha = 0;
        piece_ = picture(objectPath("wing_left_piece", ".png"), 393, 210);
        piece_->anchorX = 0;
        // The loose piece swings about a point on its left edge, 80 percent of the way down.
        piece_->anchorY = 0.8;
        piece_->alpha = 0;
        onTouch(piece_, [this](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began) say("trail1WingPiece");
            return true;
        });
        leftWing_ = picture(objectPath("wing_left", ".png"), 265, 188);
        leftWing_->anchorX = 0;
        leftWing_->rotation = 95;
        rightWing_ = picture(objectPath("wing_right", ".png"), 642, 188);
        // Mirrors the left wing: the pivot is on the right edge and the starting turn is -95, and
        // the rise moves it from x 642 to 630.
        rightWing_->anchorX = 1;
        rightWing_->rotation = -95;
        picture(objectPath("totem_1", ".png"), 242, 322);
        picture(objectPath("totem_2", ".png"), 661, 322);
        overlay(objectPath("totem_1_amulet_placed"), 244, 408, flag::trail1Totem1AmuletPlaced);
        overlay(objectPath("totem_2_amulet_placed"), 659, 408, flag::trail1Totem2AmuletPlaced);
        overlay(objectPath("totem_1_puzzle_completed"), 244, 408, flag::trail1Totem1PuzzleSolved);
        overlay(objectPath("totem_2_puzzle_completed"), 659, 408, flag::trail1Totem2PuzzleSolved);

        flock_ = std::make_unique<kit::BirdFlock>(
            *this,
            kit::BirdFlockSpec{.sheet = "images/animations/bird_flying_right.png",
                               .birds = {{{730, 768, 214, 248, 0.5, 825},
                                          {783, 833, 416, 442, 0.5, 909},
                                          {915, 980, 354, 380, 0.5, 830, "images/animations/bird_flying_left.png"}}}},
            birdsFlown_);

        exit({.x = 450, .y = 400, .w = 270, .h = 280, .move = kit::Move::Zoom, .target = "scenes.trail_2", .zoomX = 385,
              .zoomY = 348, .footsteps = true, .name = "pathOn"});
        exit({.x = 560, .y = 650, .w = 900, .h = 210, .target = "scenes.shanty_courtyard", .footsteps = true, .name = "wayBack"});
        exit({.x = 890, .y = 370, .w = 250, .h = 450, .target = "scenes.shanty_courtyard", .footsteps = true, .name = "wayBackRight"});
        // A solved totem takes the tap and does nothing: its puzzle is not entered again.
        exit({.x = 244, .y = 408, .w = 110, .h = 150, .move = kit::Move::IntoPuzzle, .target = "scenes.trail_1_totem_1_puzzle",
              .zoomX = 244, .zoomY = 409, .name = "totem1", .closedWhen = {flag::trail1Totem1PuzzleSolved}});
        exit({.x = 661, .y = 408, .w = 110, .h = 150, .move = kit::Move::IntoPuzzle, .target = "scenes.trail_1_totem_2_puzzle",
              .zoomX = 660, .zoomY = 408, .name = "totem2", .closedWhen = {flag::trail1Totem2PuzzleSolved}});

        tablet_ = pickup({.item = "clue_trail_1_wood_tablet", .picture = "images/items/item_trail_1_wood_tablet.jpg", .x = 418, .y = 530,
                          .takeText = "takeWoodTablet", .takenFlag = flag::itemTrail1TabletTaken});
        // No appearance flag is given to this pickup, so it is hidden by hand here and shown
        // either by onWillShow() or at the end of the fall.
        tablet_->alpha = 0;
    }

    void onWillShow() override {
        // The end state first, from the flags as they stood when the player arrived.
        if (step(flag::trail1LeftWingLifted)) raise(leftWing_, 270);
        if (step(flag::trail1RightWingLifted)) raise(rightWing_, 630);
        // Tested before the calls to rise(), so only wings lifted on an earlier visit lead
        // straight to the broken state. A second wing solved just now still gets its rise and the
        // break.
        if (step(flag::trail1LeftWingLifted) && step(flag::trail1RightWingLifted)) {
            leftWing_->alpha = 0;
            broken_->alpha = 1;
            piece_->alpha = 1;
            piece_->rotation = 120;
            tablet_->alpha = step(flag::itemTrail1TabletTaken) ? 0 : 1;
        }
        // The wings rise at once, without the usual wait; the break follows once.
        const bool left = rise(flag::trail1Totem1PuzzleSolved, flag::trail1LeftWingLifted, leftWing_, 270);
        // Both calls are made before their results are combined, because rise() has effects of its
        // own: inside a single || the second wing would be skipped whenever the first one rose.
        const bool right = rise(flag::trail1Totem2PuzzleSolved, flag::trail1RightWingLifted, rightWing_, 630);
        // With the left wing already up and totem 2 just solved, left is false and right is true,
        // both flags are set, and the break follows. On the next visit both are false, so it does
        // not repeat.
        if ((left || right) && step(flag::trail1LeftWingLifted) && step(flag::trail1RightWingLifted))
            breakOpenLater();
        flock_->start();
        kit::startBirdsong(*this);
    }

    void onWillHide() override { flock_->stop(); }

    static void raise(const std::shared_ptr<engine::Image>& wing, double x) {
        wing->x = x;
        wing->rotation = 0;
    }

    // The companion flag is saved as the rise starts, so leaving midway loses nothing.
    bool rise(Flag solved, Flag lifted, const std::shared_ptr<engine::Image>& wing, double x) {
        // True is returned only when a rise starts now, not when the wing is already up.
        if (!step(solved) || step(lifted)) return false;
        setStep(lifted);
        sfx("stoneSlidesDown", 1);
        // Ends at the same x and rotation that raise() sets directly, so an animated wing and a
        // restored one look alike.
        tween(wing, {.time = kRiseMs, .x = x, .rotation = 0});
        return true;
    }

    // The break and the tablet's fall are heard also by a player who has left meanwhile.
    void breakOpenLater() {
        later(kBreakDelayMs, {.tables = [this] { sfx("totemBreakingOpen", 0.8); }, .view = [this] { breakOpen(); }});
        // Timed to the end of the fall in breakOpen(): 2000 + 100 + 1000 = 3100 ms from now.
        later(kBreakDelayMs + kFallDelayMs + kFallMs, {.tables = [this] { sfx("boardHittingGround", 0.8); }});
    }

    void breakOpen() {
        // The whole wing is exchanged for its broken half and the loose piece in one step, with
        // the piece at rotation 0 ready to swing.
        falling_->alpha = 1;
        leftWing_->alpha = 0;
        broken_->alpha = 1;
        piece_->alpha = 1;
        piece_->rotation = 0;
        // The elastic easing carries the piece past 120 and back before it settles on the angle
        // that onWillShow() restores.
        tween(piece_, {.time = 3000, .easing = ease::outElastic, .rotation = 120});
        tween(falling_, {.time = kFallMs, .delay = kFallDelayMs, .y = 520, .xScale = 1.4, .yScale = 1.4, .rotation = -60,
                         .onComplete = [this] {
                             falling_->alpha = 0;
                             // The falling picture gives way to the real pickup, which lies close
                             // to where the fall ends. The check keeps a tablet that has already
                             // been taken from appearing again.
                             if (!step(flag::itemTrail1TabletTaken)) tablet_->alpha = 1;
                         }});
    }

    bool birdsFlown_ = false;  // once per run of the app; never saved
    std::unique_ptr<kit::BirdFlock> flock_;
    std::shared_ptr<engine::Image> falling_, broken_, piece_, leftWing_, rightWing_, tablet_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_1", Trail1);

}  // namespace game
