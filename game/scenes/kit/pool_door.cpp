/*
 * Hangs a dial between two bars and decides when the door is solved. Until the emblem is placed,
 * the socket circle takes the touches and the drag circle takes none; using the item, or entering
 * with placedFlag set, swaps the two. From then on the dial hands the angle of a release to
 * release(), which sets the pins, pushes the bars and, with both pins in, ends the puzzle.
 */
#include "game/scenes/kit/pool_door.hpp"

namespace game::kit {

PoolDoor::PoolDoor(Game& g, PoolDoorSpec spec)
    : WorldScene(g, {.kind = Kind::Puzzle, .place = "temple_pool_room_2_door_" + std::to_string(spec.number),
                     .parent = "scenes.temple_pool_room_2"}),
      door_(std::move(spec)) {}

void PoolDoor::build() {
    background("images/scenes/scene_temple_pool_room_2_door.jpg");
    leftBar_ = picture("images/objects/obj_temple_pool_room_2_door_bar.jpg", 230, 384);
    leftBar_->name = "leftBar";
    rightBar_ = picture("images/objects/obj_temple_pool_room_2_door_bar.jpg", 795, 384);
    rightBar_->name = "rightBar";
    dialGroup_ = group();
    dialGroup_->name = "dial";
    // The group's origin sits on the pivot and its pictures at 0, 0, so a rotation turns dial and
    // emblem together about that point.
    dialGroup_->x = kPivotX;
    dialGroup_->y = kPivotY;
    picture("images/objects/obj_temple_pool_room_2_door_" + std::to_string(door_.number) + "_dial.png", 0, 0, dialGroup_.get());
    emblem_ = picture(door_.emblem, 0, 0, dialGroup_.get());
    emblem_->name = "emblem";
    emblem_->alpha = 0;

    drag_ = display().newCircle(&content(), kPivotX, kPivotY, 260);
    drag_->name = "dragCircle";
    drag_->alpha = 0;
    socket_ = display().newCircle(&content(), kPivotX, kPivotY, 280);
    socket_->name = "socket";
    socket_->alpha = 0;
    socket_->isHitTestable = true;

    dial_ = std::make_unique<Dial>(*this, drag_, std::vector<engine::ObjRef>{dialGroup_},
                                   DialSpec{.pivotX = kPivotX, .pivotY = kPivotY, .onRelease = [this](double r) { release(r); }},
                                   takeChannel());
    itemUse(socket_, {.wants = {door_.item},
                      .doneFlag = door_.placedFlag,
                      .use = [this] {
                          sfx("placePryBar", 1);
                          emblem_->alpha = 1;
                          drag_->isHitTestable = true;
                          socket_->isHitTestable = false;
                      },
                      .describe = "templePoolRoom2DoorDialLocked",
                      .lockedSound = "puzzleNotch",
                      .onDescribe = [this] {
                          tween(dialGroup_, {.time = 100, .rotation = 1});
                          // Starts 1 ms after the 100 ms nudge ends, so the two tweens do not pull
                          // at the rotation together.
                          tween(dialGroup_, {.time = 100, .delay = 101, .rotation = 0});
                      }});
}

void PoolDoor::onWillShow() {
    if (!step(door_.placedFlag)) return;
    emblem_->alpha = 1;
    drag_->isHitTestable = true;
    socket_->isHitTestable = false;
}

void PoolDoor::pushBar(const std::shared_ptr<engine::Image>& bar, double x) {
    sfx("pinSlideIn", 1);
    tween(bar, {.time = 500, .x = x});
}

void PoolDoor::release(double r) {
    if (leaving()) return;
    // The pin test leaves the bar alone on a second release in the window. A release at 270 moves
    // the left bar from 230 to 300; one at 260 does nothing.
    if (inLeftWindow(r) && !leftPin_) {
        leftPin_ = true;
        pushBar(leftBar_, 300);
    }
    if (inRightWindow(r) && !rightPin_) {
        rightPin_ = true;
        pushBar(rightBar_, 725);
    }
    // The pins may be set in either order, and the flag test keeps a later release from solving
    // again.
    if (!leftPin_ || !rightPin_ || step(door_.solvedFlag)) return;
    drag_->isHitTestable = false;
    tween(dialGroup_, {.time = 1000, .rotation = 0});
    solve({.solvedFlag = door_.solvedFlag, .delay = 1000});
}

}  // namespace game::kit
