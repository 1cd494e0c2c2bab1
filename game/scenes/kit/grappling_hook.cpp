/*
 * Hangs the grappling hook at a place, lets the player climb from there and gives the hook back.
 * Both hotspots lead to tap(), which goes by the place's flag first: set, the target leads on and
 * the post returns the hook; unset, either one accepts a throw. hurl() and the take-back move the
 * item, the rope and the flag together, so they must stay in step.
 */
#include "game/scenes/kit/grappling_hook.hpp"

namespace game::kit {

namespace {
const std::string kItem = "grappling";
}

const HookPlace& trail5Hook() {
    static const HookPlace p{.flag = flag::trail5GrapplingPlaced,
                             .targetX = 560, .targetY = 250, .targetW = 200, .targetH = 200,
                             .postX = 725, .postY = 400, .postW = 70, .postH = 260,
                             .rope = "images/objects/obj_trail_5_grappling.jpg", .ropeX = 647, .ropeY = 268,
                             .climbSound = "climbUpRope", .climbFactor = 0.6,
                             .leadsTo = "scenes.waterfall_cave_outside", .zoomX = 511, .zoomY = 255,
                             .targetText = "trail5CaveEntrance"};
    return p;
}

const HookPlace& lagoon2Hook() {
    static const HookPlace p{.flag = flag::lagoon2GrapplingPlaced,
                             .targetX = 290, .targetY = 200, .targetW = 270, .targetH = 140,
                             .postX = 340, .postY = 400, .postW = 70, .postH = 120,
                             .rope = "images/objects/obj_lagoon_2_grappling.jpg", .ropeX = 312, .ropeY = 250,
                             .leadsTo = "scenes.lagoon_2_tree", .zoomX = 275, .zoomY = 148,
                             .targetText = "lagoon2Tree"};
    return p;
}

// The place is kept by reference and must outlive this object; the two places above are function
// statics, which do.
GrapplingHook::GrapplingHook(WorldScene& s, const HookPlace& place) : s_(s), p_(place) {
    rope_ = s.overlay(place.rope, place.ropeX, place.ropeY, place.flag);
    rope_->name = "rope";
    // Stays invisible at the rope's position and serves only as the picture passed to give().
    takeBack_ = s.picture(place.takeBack, place.ropeX, place.ropeY);
    takeBack_->name = kItem;
    takeBack_->alpha = 0;
    target_ = s.hotspot(place.targetX, place.targetY, place.targetW, place.targetH, [this] { tap(true); });
    target_->name = "hookTarget";
    post_ = s.hotspot(place.postX, place.postY, place.postW, place.postH, [this] { tap(false); });
    post_->name = "hookPost";
}

void GrapplingHook::tap(bool atTarget) {
    // Where the hook hangs, the selected item does not matter.
    if (s_.step(p_.flag)) {
        if (atTarget) {
            // climbing_ is not cleared again, so further taps start no second sound or zoom.
            if (climbing_) return;
            climbing_ = true;
            if (!p_.climbSound.empty()) s_.play(p_.climbSound, p_.climbFactor);
            s_.zoomTo(p_.leadsTo, p_.zoomX, p_.zoomY, p_.zoomFactor);
            return;
        }
        // A hook taken back within 500 ms of the throw is still fading in; the tween would bring
        // the rope back into sight.
        s_.stopTweens(rope_);
        rope_->alpha = 0;
        s_.setStep(p_.flag, false);
        s_.say("takeGrappling");
        s_.give(kItem, takeBack_);
        return;
    }
    const std::string item = s_.selected();
    if (item == kItem) hurl();
    else if (!item.empty()) s_.wrongItem();
    else s_.say(atTarget ? p_.targetText : p_.postText);
}

void GrapplingHook::hurl() {
    s_.play("throwGrappling", 0.5);
    s_.tween(rope_, {.time = 500, .alpha = 1});
    s_.take(kItem);
    s_.setStep(p_.flag);
}

}  // namespace game::kit
