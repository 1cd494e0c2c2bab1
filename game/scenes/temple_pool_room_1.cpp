// The first pool room: two boulders hang over the passage to the second pool room until the
// button panel beside it is finished.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

namespace ease = engine::easing;

// Hangs two boulders over a passage and drops them as a harmless trap when the player tries to
// pass too early. Until the panel's button is pushed, a tap on the passage runs trap, which lets
// both fall with shadow, thud and jolt and hauls them up again. After the push the reveal lifts
// them out of view and the same passage leads on. The table of rest and drop heights serves the
// building, the fall and the test for rest alike.
struct Boulder {
    double restY, scale, shadowY, droppedY;
};
// The smaller boulder comes first and is therefore drawn behind the larger one.
const Boulder kBoulders[] = {{50, 0.7, 465, 280}, {-90, 1, 533, 270}};
constexpr double kX = 510, kShadowX = 506;

class TemplePoolRoom1 : public kit::WorldScene {
public:
    explicit TemplePoolRoom1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "temple_pool_room_1"}) {}

private:
    void build() override {
        background();
        for (int i = 0; i < 2; ++i) {
            const auto& b = kBoulders[i];
            auto shadow = picture("images/objects/obj_temple_pool_room_1_boulder_shadow.png", kShadowX, b.shadowY);
            shadow->name = "shadow" + std::to_string(i + 1);
            shadow->setScale(b.scale);
            shadow->alpha = 0;
            auto boulder = picture("images/objects/obj_temple_pool_room_1_boulder.png", kX, b.restY);
            boulder->name = "boulder" + std::to_string(i + 1);
            boulder->setScale(b.scale);
            shadows_[i] = shadow;
            boulders_[i] = boulder;
        }
        // The first boulder rises 250 pixels, from 50 to -200, and the second 200, from -90 to
        // -290. The end state hides both.
        reveal({.flagA = flag::templePoolRoom1PuzzleButtonPushed,
                .flagB = flag::templePoolRoom1BouldersLifted,
                .delay = 0,
                .start = [this] {
                    sfx("boulderLifting", 0.6);
                    tween(boulders_[0], {.time = 1500, .y = -200});
                    tween(boulders_[1], {.time = 1000, .y = -290});
                },
                .endState = [this] {
                    for (auto& b : boulders_) b->alpha = 0;
                }});

        exit({.x = 200, .y = 337, .w = 120, .h = 130, .move = kit::Move::IntoPuzzle, .target = "scenes.temple_pool_room_1_puzzle",
              .zoomX = 212, .zoomY = 340, .name = "panel", .closedWhen = {flag::templePoolRoom1PuzzleButtonPushed}});
        exit({.x = 920, .y = 350, .w = 230, .h = 600, .target = "scenes.temple_inside_1", .sound = "stepsFootsteps", .soundFactor = 0.3,
              .soundFirst = true});
        // A newly built view has no fall running, whatever an earlier one left in the flag.
        falling_ = false;
        // Opens on the push itself and not on the lifted flag, so the player need not wait for the
        // boulders to be gone.
        doorway({.x = 512, .y = 300, .w = 360, .h = 500, .name = "passage",
                 .ways = {{.move = kit::Move::Zoom, .target = "scenes.temple_pool_room_2", .zoomX = 513, .zoomY = 332,
                           .openWhen = {flag::templePoolRoom1PuzzleButtonPushed}}},
                 .whenShut = [this] {
                     // Both boulders must be exactly at their rest heights, which build sets and
                     // the haul in trap aims for. The flag covers the first 100 ms of a fall, when
                     // the heights alone would still allow a second one.
                     if (!falling_ && boulders_[0]->y == kBoulders[0].restY && boulders_[1]->y == kBoulders[1].restY) trap();
                 }});
    }

    // Both boulders drop with a thud and a jolt, and are hauled back up; at rest after 3800 ms,
    // and not sprung again before then (the first drop waits 100 ms, the boulders still rest).
    void trap() {
        falling_ = true;
        // The first boulder falls at 100 ms and is hauled up from 2800 to 3800 ms; the second
        // falls at 700 ms and is up again between 2000 and 3000 ms.
        const double dropAt[] = {100, 700}, liftAt[] = {2800, 2000};
        for (int i = 0; i < 2; ++i) {
            const auto& b = kBoulders[i];
            tween(boulders_[i], {.time = 700, .delay = dropAt[i], .easing = ease::outBounce, .y = b.droppedY});
            tween(shadows_[i], {.time = 500, .delay = dropAt[i], .alpha = 1});
            // The thud comes 200 ms into the fall and not at its end, because outBounce nears the
            // ground early and spends the remaining time bouncing.
            later(dropAt[i] + 200, {.tables = [this] { sfx("boulderHittingGround", 1); },
                                    .view = [this] { shake(5, 1); }});
            // The boulder's values and the index are captured by copy, since the loop and the
            // local arrays are gone when this runs.
            later(liftAt[i], {.tables = [this] { sfx("boulderLifting", 0.6); },
                              .view = [this, i, b] {
                                  tween(boulders_[i], {.time = 1000, .y = b.restY});
                                  tween(shadows_[i], {.time = 300, .alpha = 0});
                              }});
        }
        duringVisit(kFallMs, [this] { falling_ = false; });
    }

    // Must not be shorter than the latest haul, 2800 + 1000 ms, or the flag would clear while a
    // boulder is still moving.
    static constexpr double kFallMs = 3800;
    bool falling_ = false;  // one fall of this view at a time
    std::array<std::shared_ptr<engine::Image>, 2> boulders_, shadows_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_pool_room_1", TemplePoolRoom1);

}  // namespace game
