// The third shanty's front room, closed off by a barred cell door that the large pry bar lifts.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/tools.hpp"

namespace game {
namespace {

namespace ease = engine::easing;

// Shows a front room in which one spot carries the whole way to the back room. The pry bar is
// placed first, a later tap runs liftDoor(), and after that the spot leads through. Two flags hold
// these stages, and the bound function sets the door and bar to match when the lift is already
// done. Describing the secured door makes it jolt.
class Shanty3Inside1 : public kit::WorldScene {
public:
    explicit Shanty3Inside1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "shanty_3_inside_1"}) {}

private:
    void build() override {
        background();
        // The back room as it is, seen through the bars.
        shownUntil(objectPath("ladder"), 556, 240, flag::itemLadderTaken);
        // These overlays follow the same flags that the back room's cabinet and paddle use, so a
        // change made there shows here too.
        overlay(objectPath("cabinet_open"), 461, 258, flag::shanty3Inside2CabinetOpen);
        overlayUntil(objectPath("paddle"), 462, 264, flag::shanty3Inside2CabinetOpen, flag::itemPaddleTaken);

        door_ = picture(objectPath("cell_door", ".png"), 482, 422);
        // Anchored at its bottom left corner, so the lift swings the door about that corner.
        door_->anchorX = 0;
        door_->anchorY = 1;
        bar_ = overlay(objectPath("pry_bar", ".png"), 545, 433, flag::shanty3Inside1PryBarPlaced);
        bar_->anchorX = 0.12;
        bar_->anchorY = 0.99;
        // These are the values liftDoor() ends on: x 490, y 430, rotation -94 and a hidden bar.
        // Change both together, or the door will stand differently after a return.
        bind([this] {
            if (!step(flag::shanty3Inside1DoorLifted)) return;
            door_->x = 490;
            door_->y = 430;
            door_->rotation = -94;
            bar_->alpha = 0;
        });

        exit({.x = 75, .y = 320, .w = 150, .h = 500, .target = "scenes.shanty_courtyard"});
        // Placing the bar completes its use here; the lift is a later tap that needs no item.
        itemSpot(550, 270, 380, 340,
                 kit::toolUse(*this, "large_pry_bar", flag::shanty3Inside1PryBarPlaced,
                              {.whenDone = [this] { liftDoor(); },
                               .use = [this] {
                                   sfx("placePryBar", 1);
                                   bar_->alpha = 1;
                               },
                               .describe = "shanty3Inside1DoorSecured",
                               .lockedSound = "tilesLock",
                               .lockedFactor = 0.5,
                               .onDescribe = [this] { jolt(); },
                               .through = {.move = kit::Move::Zoom, .target = "scenes.shanty_3_inside_2", .zoomX = 559, .zoomY = 261,
                                           .factor = 3, .openWhen = {flag::shanty3Inside1DoorLifted}}}));
        exit({.x = 820, .y = 440, .w = 130, .h = 110, .move = kit::Move::Zoom,
              .target = "scenes.shanty_3_inside_1_shoes", .zoomX = 799, .zoomY = 403});
        hotspot(930, 250, 190, 260, [this] { say("clothes"); });
    }

    // The door shifts within 300 while its turn takes 2000, so they are two tweens started
    // together. The bar turns for the same 2000, then fades in 300. The flag is set at once,
    // before the movement ends.
    void liftDoor() {
        sfx("metalGateOpening", 1);
        tweenSteps(bar_, {{.time = 2000, .easing = ease::inCubic, .rotation = 40}, {.time = 300, .alpha = 0}});
        tween(door_, {.time = 300, .x = 490, .y = 430});
        tween(door_, {.time = 2000, .easing = ease::inCubic, .rotation = -94});
        setStep(flag::shanty3Inside1DoorLifted);
    }

    void jolt() {
        door_->x = 484;
        door_->xScale = 0.99;
        duringVisit(100, [this] {
            // If the lift began within these 100, putting x back to 482 would disturb its move to
            // 490.
            if (step(flag::shanty3Inside1DoorLifted)) return;
            door_->x = 482;
            door_->xScale = 1;
        });
    }

    std::shared_ptr<engine::Image> door_, bar_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_3_inside_1", Shanty3Inside1);

}  // namespace game
