#include "game/scenes/kit/key_lock.hpp"

namespace game::kit {

KeyLock::KeyLock(WorldScene& s, KeyLockSpec spec) : s_(s), spec_(std::move(spec)) {
    key_ = s.picture(spec_.keyPicture, spec_.keyX, spec_.keyY);
    key_->name = "key";
    key_->alpha = 0;
    turned_ = s.picture(spec_.turnedPicture, spec_.keyX, spec_.keyY);
    turned_->name = "keyTurned";
    turned_->alpha = 0;
}

std::shared_ptr<engine::Rect> KeyLock::keyhole() {
    auto hole = s_.itemSpot(spec_.holeX, spec_.holeY, spec_.holeW, spec_.holeH,
                            {.wants = {spec_.key},
                             .use = [this] { turn(); },
                             .describe = spec_.lockedText,
                             .lockedSound = spec_.lockedSound,
                             .lockedFactor = spec_.lockedFactor});
    hole->name = "keyhole";
    return hole;
}

void KeyLock::turn() {
    // Nothing is locked while the key turns: the HUD, the back button and the keyhole stay live.
    s_.sfx(spec_.sound, spec_.soundFactor);
    s_.setStep(spec_.flag);
    key_->alpha = 1;
    auto turned = turned_;
    s_.duringVisit(spec_.turnAfter, [this, turned] { s_.tween(turned, {.time = spec_.turnMs, .alpha = 1}); });
    if (turnedOnce_) return;
    turnedOnce_ = true;
    // The way back is the visit's: a player who has gone back already is not sent there twice.
    s_.duringVisit(spec_.leaveAfter, [this] {
        if (!s_.leaving()) s_.fadeTo(s_.spec().parent, spec_.fadeMs);
    });
}

}  // namespace game::kit
