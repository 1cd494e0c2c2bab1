/*
 * Moves a lift cabin between two scenes that meet through saved flags. A row of data describes
 * both ends, and a Lift object in each scene plays its own end. A ride sets a Moving flag, slides
 * the cabin to awayY and fades to the other scene, whose entry step finds that flag, clears it and
 * slides its own cabin in from createdY. Flags are saved before the cabin's tweens are made, so
 * the stored state does not wait for the picture. An entry without a ride leaves the cabin out of
 * sight or settles it at rest, as the row says.
 */
#include "game/scenes/kit/lift.hpp"

#include "game/scenes/kit/reach.hpp"

namespace game::kit {

const LiftMember& waterfallBasketLift() {
    // Built on the first call and kept until the program ends: Lift stores a reference to the row,
    // which must outlive it.
    static const LiftMember m = [] {
        const std::string basket = "images/objects/obj_waterfall_cave_1_basket.png";
        const LiftPicture shaft{"images/objects/obj_waterfall_cave_1_shadow_top.png", 455, 30};
        return LiftMember{
            .basket = {flag::waterfallCave1BasketUp, flag::waterfallCave1BasketDown, flag::waterfallCave1BasketMovingUp,
                       flag::waterfallCave1BasketMovingDown},
            .startFlag = flag::waterfallCave1WallPuzzleButtonPushed,
            .shownFlag = flag::waterfallCave1BasketShown,
            .rideSound = {"basketUpDown", 0, 0.8},
            .callSound = {"basketUpDown", 0, 0.8},
            .top = {.scene = "scenes.waterfall_cave_1",
                    .cabin = {{basket, 454, 570, 30, 570}},
                    .spotX = 460, .spotY = 530, .spotW = 300, .spotH = 280,
                    .over = {shaft},
                    .notReadyText = "waterfallCave1BasketHole",
                    .settle = Settle::WhenStarted,
                    .firstStart = true},
            .bottom = {.scene = "scenes.waterfall_cave_2",
                       .cabin = {{basket, 454, -580, 30, -580}},
                       .spotX = 460, .spotY = 450, .spotW = 300, .spotH = 350,
                       .over = {shaft},
                       .shadow = "images/objects/obj_waterfall_cave_2_basket_shadow.jpg",
                       .shadowAt = {"", 450, 571}}};
    }();
    return m;
}

const LiftMember& villageBasketLift() {
    // A larger y is lower on the screen: a ride down takes the top cabin from 10 to 540, then the
    // bottom cabin comes in from -580 to -90. With no shownFlag in this row, enter() skips the
    // first start.
    static const LiftMember m = [] {
        const std::string basket = "images/objects/obj_village_trail_basket.png";
        return LiftMember{
            .basket = {flag::villageTrailBasketUp, flag::villageTrailBasketDown, flag::villageTrailBasketMovingUp,
                       flag::villageTrailBasketMovingDown},
            .startFlag = flag::villageTrailHandCrankTurned,
            .rideSound = {"basketUpDown", 0, 0.8},
            .callSound = {"basketUpDown", 0, 0.8},
            .top = {.scene = "scenes.hut_1_outside",
                    .cabin = {{basket, 800, 180, 10, 540}},
                    .spotX = 800, .spotY = 460, .spotW = 200, .spotH = 260,
                    .over = {{"images/objects/obj_hut_1_outside_basket_mask.png", 757, 513}},
                    .settle = Settle::Always},
            .bottom = {.scene = "scenes.village_trail",
                       .cabin = {{basket, 640, -580, -90, -580}},
                       .spotX = 640, .spotY = 360, .spotW = 200, .spotH = 260,
                       .shadow = "images/objects/obj_village_trail_basket_shadow.jpg",
                       .shadowAt = {"", 637, 454},
                       .rideNeedsStart = true,
                       .settle = Settle::WhenStarted}};
    }();
    return m;
}

const LiftMember& platformLift() {
    // The two pictures share one duration, so they must cover equal distances: leaving the top,
    // the back goes from 375 to 735 and the front from 432 to 792, 360 each, and the gap of 57
    // holds. With no callSound, the first start is heard through arrivalSound alone.
    static const LiftMember m = [] {
        const std::string back = "images/objects/obj_hut_3_inside_2_platform_back.png";
        const std::string front = "images/objects/obj_hut_3_inside_2_platform_front.png";
        return LiftMember{
            .basket = {flag::hut3Inside2BasketUp, flag::hut3Inside2BasketDown, flag::hut3Inside2BasketMovingUp,
                       flag::hut3Inside2BasketMovingDown},
            .startFlag = flag::hut3Inside2PuzzleSolved,
            .shownFlag = flag::hut3Inside2BasketShown,
            .rideMs = 3000,
            .rideSound = {"gearTurning", 1, 0.8},
            .arrivalSound = {"gearTurning", 1, 0.8},
            .top = {.scene = "scenes.hut_3_top",
                    .cabin = {{back, 450, 735, 375, 735}, {front, 451, 792, 432, 792}},
                    .spotX = 450, .spotY = 460, .spotW = 500, .spotH = 270,
                    .over = {{"images/objects/obj_hut_3_top_mask.png", 454, 615}}},
            .bottom = {.scene = "scenes.hut_3_inside_2",
                       .cabin = {{back, 450, -197, 435, -197}, {front, 451, -140, 492, -140}},
                       .spotX = 450, .spotY = 490, .spotW = 500, .spotH = 270,
                       .firstStart = true}};
    }();
    return m;
}

Lift::Lift(WorldScene& s, const LiftMember& m, LiftEnd end) : s_(s), m_(m), end_(end) {
    const LiftEndSpec& e = here();
    if (!e.shadow.empty()) {
        shadow_ = s.picture(e.shadow, e.shadowAt.x, e.shadowAt.y);
        shadow_->alpha = 0;
    }
    // From here on cabin_[i] pairs with here().cabin[i]; the tweens and the rest test rely on both
    // lists having the same order and length.
    for (const auto& c : e.cabin) cabin_.push_back(s.picture(c.path, c.x, c.createdY));
    for (const auto& p : e.over) s.picture(p.path, p.x, p.y);
    spot_ = s.hotspot(e.spotX, e.spotY, e.spotW, e.spotH, [this] { ride(); });
    spot_->name = "cabin";
    s.bind([this] { enter(); });
}

void Lift::enter() {
    const bool top = end_ == LiftEnd::Top;
    const LiftEndSpec& e = here();
    // The shown flag is set right after the call, so later entries skip the first start.
    if (e.firstStart && !m_.shownFlag.empty() && started() && !s_.step(m_.shownFlag)) {
        call();
        s_.setStep(m_.shownFlag);
    }
    // While a ride is being received this end's resting flag is still clear, so the cabin stays at
    // createdY for arrive(). A ride down, for example, leaves up and movingDown set and down
    // clear.
    if (s_.step(top ? m_.up() : m_.down())) placeAtRest();
    // A ride from the other end is received here; otherwise the cabin may wait here anyway.
    if (s_.step(top ? m_.down() : m_.up()) && s_.step(top ? m_.movingUp() : m_.movingDown())) {
        arrive();
    } else if (e.settle == Settle::Always || (e.settle == Settle::WhenStarted && started())) {
        // Settling turns on this end's resting flag alone, unlike arrive(), which rewrites all
        // four flags.
        placeAtRest();
        s_.setStep(top ? m_.up() : m_.down());
    }
}

void Lift::placeAtRest() {
    const auto& pics = here().cabin;
    for (size_t i = 0; i < cabin_.size(); ++i) cabin_[i]->y = pics[i].restY;
    if (shadow_) shadow_->alpha = 1;
}

// The comparison is exact because placeAtRest() and the arrival tween both aim at restY itself; a
// cabin still sliding in fails it. The row needs at least one cabin picture, as back() on an empty
// list is undefined.
bool Lift::atRest() const { return cabin_.back()->y == here().cabin.back().restY; }

bool Lift::canCall() const {
    // Unlike in started(), an empty startFlag gives false here.
    return !m_.startFlag.empty() && s_.step(m_.startFlag) && s_.step(end_ == LiftEnd::Top ? m_.down() : m_.up());
}

void Lift::call() {
    play(m_.callSound);
    arrive();
}

void Lift::arrive() {
    const bool top = end_ == LiftEnd::Top;
    // Clearing the Moving flag keeps the next entry from receiving the same ride again.
    setFlags(top, !top, false, false);
    play(m_.arrivalSound);
        const auto& pics = here().cabin;
    for (size_t i = 0; i < cabin_.size(); ++i) s_.tween(cabin_[i], {.time = m_.rideMs, .y = pics[i].restY});
    // The wait and the fade take 1000 ms each, so with the default rideMs of 2000 the shadow is
    // complete as the cabin stops.
    if (shadow_ && shadow_->alpha < 1)
        s_.duringVisit(1000, [this] { s_.tween(shadow_, {.time = 1000, .alpha = 1}); });
}

void Lift::ride() {
    // ride() is public, so this also stops callers that do not come through the hotspot.
    if (riding_) return;
    const LiftEndSpec& e = here();
    // A refused ride changes no flag, and it is silent where the row has no notReadyText.
    if (!atRest() || (e.rideNeedsStart && !started())) {
        if (!e.notReadyText.empty()) s_.say(e.notReadyText);
        return;
    }
    riding_ = true;
    const bool top = end_ == LiftEnd::Top;
    s_.hideHud();
    for (auto& o : offDuringRide_)
        if (o) o->isHitTestable = false;
    spot_->isHitTestable = false;
    play(m_.rideSound);
    // The departure end keeps its resting flag; the Moving flag tells the far end to receive.
    if (top) setFlags(true, false, false, true);
    else setFlags(false, true, true, false);
        for (size_t i = 0; i < cabin_.size(); ++i) s_.tween(cabin_[i], {.time = m_.rideMs, .y = e.cabin[i].awayY});
    if (shadow_) s_.tween(shadow_, {.time = 1000, .alpha = 0});
    // The way there belongs to the visit: a player who has gone into a puzzle during the ride
    // (the tree beside the platform stays live) is not pulled out of it with its music playing.
    // The flags are already saved, so the far end receives the cabin on its next show.
    const std::string to = top ? m_.bottom.scene : m_.top.scene;
    // The delay equals the cabin's tween time, so the fade begins when the cabin has reached
    // awayY.
    s_.duringVisit(m_.rideMs, [this, to] { s_.fadeTo(to); });
}

void Lift::play(const LiftSound& sound) {
    // LiftSound lists loops before factor; the scene's play() takes factor first.
    if (!sound.key.empty()) s_.play(sound.key, sound.factor, sound.loops);
}

void Lift::setFlags(bool up, bool down, bool movingUp, bool movingDown) {
    // False values are written too, so no flag of an earlier ride lingers, and one save covers all
    // four.
    reach(s_).steps[m_.up().name()] = up;
    reach(s_).steps[m_.down().name()] = down;
    reach(s_).steps[m_.movingUp().name()] = movingUp;
    reach(s_).steps[m_.movingDown().name()] = movingDown;
    reach(s_).core.saveSteps();
}

}  // namespace game::kit
