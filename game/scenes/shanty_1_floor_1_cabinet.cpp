// The ground floor's cabinet: a drawer with the rusty key and a locked door that the brass key opens.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

// Runs two small steps on one piece of furniture: a tap opens the drawer and shows the rusty key,
// and the brass key used on the lock fades the door away from the tablet. build() draws whatever
// state the flags record, while openDrawer() and unlock() animate the change to that same state
// during a visit, which is why their pictures are kept as fields.
class Shanty1Floor1Cabinet : public kit::WorldScene {
public:
    explicit Shanty1Floor1Cabinet(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "shanty_1_floor_1_cabinet", .parent = "scenes.shanty_1_floor_1"}) {}

private:
    void build() override {
        background();
        door_ = shownUntil(objectPath("door"), 807, 512, flag::shanty1Floor1CabinetOpen);
        drawer_ = overlay(objectPath("drawer_open"), 430, 338, flag::shanty1Floor1DrawerOpen);
        lock_ = picture("images/objects/obj_shanty_1_floor_1_lock.jpg", 630, 479);
        // Starts unseen; flashLock() lights it for a moment when the lock gives its description
        // instead of opening.
        lock_->alpha = 0;

        drawerSpot_ = hotspot(430, 300, 330, 110, [this] { openDrawer(); }, flag::shanty1Floor1DrawerOpen);
        itemSpot(620, 486, 110, 160,
                 {.wants = {"brass_key"},
                  .doneFlag = flag::shanty1Floor1CabinetOpen,
                  .use = [this] { unlock(); },
                  .offWhenDone = true,
                  .describe = "shanty1Floor1CabinetLocked",
                  .lockedSound = "chestLocked",
                  .lockedFactor = 0.3,
                  .onDescribe = [this] { flashLock(); }});

        key_ = pickup({.item = "rusty_key", .picture = "images/items/item_rusty_key.png", .x = 370, .y = 308,
                       .takeText = "takeRustyKey", .takenFlag = flag::itemRustyKeyTaken, .appearsWhen = flag::shanty1Floor1DrawerOpen});
        tablet_ = pickup({.item = "clue_shanty_1_floor_1_cabinet_tablet",
                          .picture = "images/items/item_shanty_1_floor_1_cabinet_tablet.jpg", .x = 787, .y = 472,
                          .takeText = "takeShanty1Floor1Tablet", .takenFlag = flag::itemShanty1Floor1TabletTaken,
                          .appearsWhen = flag::shanty1Floor1CabinetOpen});
        wide(-30);
    }

    void openDrawer() {
        // Keeps the fades from running again: a second run would bring the key's picture back to
        // alpha 1 even after the key was taken.
        if (step(flag::shanty1Floor1DrawerOpen)) return;
        sfx("woodDoorSlide", 0.5);
        tween(drawer_, {.time = 400, .alpha = 1});
        tween(key_, {.time = 400, .alpha = 1});
        setStep(flag::shanty1Floor1DrawerOpen);
        drawerSpot_->isHitTestable = false;
    }

    // The flag is saved at once, the door opens a moment later.
    void unlock() {
        sfx("turnCrankHandle", 0.5);
        // The sound and both fades start at 200 ms and the fades last 200 ms, so the door is gone
        // and the tablet fully visible 400 ms after the key is used.
        later(200, {.tables = [this] { sfx("doorOpen", 0.3); },
                    .view = [this] {
                        tween(door_, {.time = 200, .alpha = 0});
                        tween(tablet_, {.time = 200, .alpha = 1});
                    }});
    }

    // One flash at a time.
    void flashLock() {
        // Both tests are needed: a blink that has just started may not have changed the alpha from
        // 0 yet.
        if (lock_->alpha != 0 || tweening(lock_)) return;
        blink(lock_, 1, 0, 200);
    }

    std::shared_ptr<engine::Image> door_, drawer_, lock_, key_, tablet_;
    std::shared_ptr<engine::Rect> drawerSpot_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_1_floor_1_cabinet", Shanty1Floor1Cabinet);

}  // namespace game
