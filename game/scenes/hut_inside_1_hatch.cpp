// The lock of the floor hatch in the hut's lower room: the rusty key turns in it.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/key_lock.hpp"

namespace game {
namespace {

// The close-up leaves the whole exchange to the key lock and only supplies its key, pictures and
// places. The result reaches the room through the lock's flag, which HutInside1 waits for to open
// the hatch.
class HutInside1Hatch : public kit::WorldScene {
public:
    explicit HutInside1Hatch(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "hut_inside_1_hatch", .parent = "scenes.hut_inside_1"}) {}

private:
    void build() override {
        background();
        // The key pictures and the hole have separate positions: the key is placed 36 left of the
        // hole and 63 above it, (476, 367) against (512, 430).
        lock_ = std::make_unique<kit::KeyLock>(*this, kit::KeyLockSpec{.key = "rusty_key",
                                                                       .flag = flag::hutInside1HatchLockCompleted,
                                                                       .keyPicture = "images/objects/obj_hut_inside_1_hatch_key_1.jpg",
                                                                       .turnedPicture = "images/objects/obj_hut_inside_1_hatch_key_2.jpg",
                                                                       .keyX = 476,
                                                                       .keyY = 367,
                                                                       .holeX = 512,
                                                                       .holeY = 430,
                                                                       .lockedText = "hutInside1HatchLock"});
        // Called on the finished lock, so it must follow the construction above.
        lock_->keyhole();
    }

    // The lock is given this scene by reference; as a member it is destroyed before the scene's
    // base part.
    std::unique_ptr<kit::KeyLock> lock_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_inside_1_hatch", HutInside1Hatch);

}  // namespace game
