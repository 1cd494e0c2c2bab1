// The lock of the trunk in the pond cave, which takes the z-shaped key.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/key_lock.hpp"

namespace game {
namespace {

// Shows the trunk's lock in close-up and lets the key turn in it. A KeyLock does the work, given
// the key's name, its two pictures and the flag that records the unlocking; the cave scene reads
// the same flag to open the lid. An invisible rectangle over the keyhole silences it once that
// flag is set.
class Pond2CaveTrunkLock : public kit::WorldScene {
public:
    explicit Pond2CaveTrunkLock(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "pond_2_cave_trunk_lock", .parent = "scenes.pond_2_cave"}) {}

private:
    void build() override {
        background();
        lock_ = std::make_unique<kit::KeyLock>(*this, kit::KeyLockSpec{.key = "z_key",
                                                                       .flag = flag::pond2CaveTrunkUnlocked,
                                                                       .keyPicture = "images/objects/obj_pond_2_cave_trunk_key_1.jpg",
                                                                       .turnedPicture = "images/objects/obj_pond_2_cave_trunk_key_2.jpg",
                                                                       .keyX = 710,
                                                                       .keyY = 390,
                                                                       .holeX = 653,
                                                                       .holeY = 370,
                                                                       .lockedText = "pond2CaveTrunkLocked"});
        lock_->keyhole();
        // Once the key has turned the trunk is not locked any more: the keyhole says nothing.
        auto quiet = display().newRect(&content(), 653, 370, 150, 150);
        quiet->name = "unlockedKeyhole";
        quiet->alpha = 0;
        // At alpha 0 the rectangle would get no touches unless it is marked as hit-testable.
        quiet->isHitTestable = true;
        // True ends the touch here; before the unlocking it is false and the tap goes on to the
        // keyhole, so the rectangle has to be made after keyhole().
        onTouch(quiet, [this](engine::TouchEvent&) { return step(flag::pond2CaveTrunkUnlocked); });
    }

    std::unique_ptr<kit::KeyLock> lock_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.pond_2_cave_trunk_lock", Pond2CaveTrunkLock);

}  // namespace game
