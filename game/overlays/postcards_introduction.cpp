// The postcards introduction: a hand shows on the tutorial picture how a postcard is made;
// OK closes it for good.
#include <array>

#include "game/game.hpp"
#include "game/scene_registry.hpp"
#include "game/ui/dialog_look.hpp"
#include "game/ui/screen.hpp"

namespace game {
namespace {

namespace look = dialog_look;

// The rest position of the hand, in the coordinates of the 1024 by 768 tutorial picture rather
// than of the screen, because the hand is a child of the scaled picture group. build(),
// startCycle() and the way back in press() share it.
constexpr double kHandX = 230, kHandY = 580;
// Must outlast the last step: the second postcard picture starts to fade in at 4100 ms and takes
// 1000 ms, so the finished picture stands from 5100 to 6600 ms before the cycle restarts.
constexpr double kCycleMs = 6600;

// build() lays the pictures out with the hand at rest, onDidShow() starts the first cycle, and
// startCycle() resets hand and pictures before it queues the steps, so a cycle can begin from any
// state.
class PostcardsIntroduction : public ui::ScreenScene {
public:
    explicit PostcardsIntroduction(Game& g) : ScreenScene(g) {}

    void build(const engine::SceneEvent&) override {
        auto& d = g_.engine.display;
        const double cx = g_.screen.centerX, cy = g_.screen.centerY;
        closed_ = false;
        auto bg = look::addDimmer(g_, view(), "postcardsIntroductionBg");
        bg->addTouchListener([](engine::TouchEvent&) { return true; }, viewOwner());

        auto content = d.newGroup(&view());
        content->name = "postcardsIntroductionContent";
        if (g_.device.isWide) {
            // Scaling draws the content toward the group's origin; the offsets push it back by
            // about half of what 0.8 takes from 1024 by 768: 1024 * 0.2 / 2 = 102.4 and 768 * 0.2
            // / 2 = 76.8.
            content->setScale(0.8);
            content->x = 102;
            content->y = 77;
        }
        auto picture = d.newGroup(content.get());
        picture->name = "postcardsIntroductionPicture";
        // At 0.53 the picture measures about 543 by 407, so the offsets of 270 and 200 are about
        // half its size and centre it on the screen.
        picture->setScale(0.53);
        picture->x = cx - 270;
        picture->y = cy - 200;
        auto scene = d.newImageRect(picture.get(), "images/scenes_howtoplay/scene_9.jpg", 1024, 768);
        scene->name = "postcardsIntroductionScene";
        scene->x = 512;
        scene->y = 384;
        for (int i = 0; i < 2; ++i) {
            steps_[i] = d.newImageRect(picture.get(),
                                       "images/scenes_howtoplay/scene_9_postcard_" + std::to_string(i + 1) + ".jpg", 1024, 768);
            steps_[i]->name = "postcardsIntroductionStep" + std::to_string(i + 1);
            steps_[i]->x = 512;
            steps_[i]->y = 384;
            steps_[i]->alpha = 0;
        }
        auto border = d.newRect(picture.get(), 512, 384, 1024, 768);
        border->setFillColor(0, 0, 0, 0);
        border->strokeWidth = 1;
        border->setStrokeColor(1, 1, 1);
        hand_ = d.newImage(picture.get(), "images/objects_core/hand.png");
        hand_->name = "postcardsIntroductionHand";
        hand_->x = kHandX;
        hand_->y = kHandY;

        look::addDialogTitle(g_, *content, g_.core.getLangText("postcardDialogHeader"), cy - 240, "postcardsIntroductionTitle");
        look::addDialogText(g_, *content, g_.core.getLangText("howToPlayText9"), cy - 190, "postcardsIntroductionText");
        look::addDialogButton(g_, *content, {.x = cx, .y = cy + 220, .label = g_.core.getLangText("btnOkay"), .rounded = false,
                                             .name = "btnOkay", .onRelease = [this] { ok(); }});
    }

    void onDidShow(const engine::SceneEvent&) override { startCycle(); }

    void onWillHide(const engine::SceneEvent&) override { g_.engine.print("hiding overlay"); }

private:
    // One cycle of the hand; the last timer starts the next. Its steps end with the visit.
    void startCycle() {
        auto& tw = g_.engine.tweens;
        auto& timers = g_.engine.timers;
        cancelTimers();
        // Cancel before resetting, since a tween still running would overwrite the values set
        // below. Setting alpha to 1 also undoes the fade that ends the previous cycle.
        tw.cancel(hand_);
        hand_->x = kHandX;
        hand_->y = kHandY;
        hand_->setScale(1);
        hand_->alpha = 1;
        for (auto& s : steps_) {
            tw.cancel(s);
            s->alpha = 0;
        }
        const engine::Owner visit = visitOwner();
        // All delays count from the start of the cycle, not from one another. The first press goes
        // out from 1000 to 1300 ms and is back by 1600 ms, while its postcard picture begins to
        // appear at 1500 ms.
        timers_[0] = timers.performWithDelay(1000, [this] { press(170, 660, 300, false); }, visit);
        timers_[1] = timers.performWithDelay(1500, [this] { g_.engine.tweens.to(steps_[0], {.time = 1000, .alpha = 1}); }, visit);
        timers_[2] = timers.performWithDelay(3500, [this] { press(400, 500, 400, true); }, visit);
        timers_[3] = timers.performWithDelay(4100, [this] { g_.engine.tweens.to(steps_[1], {.time = 1000, .alpha = 1}); }, visit);
        timers_[4] = timers.performWithDelay(kCycleMs, [this] { startCycle(); }, visit);
    }

    // The hand goes to a spot while shrinking, then back to its rest at full size.
    void press(double x, double y, double ms, bool fadeOut) {
        auto& tw = g_.engine.tweens;
        auto hand = hand_;
        // The way back starts when the way out completes, so a press lasts twice ms: 400 gives 800
        // in all. The callback keeps its own pointer to the image, and the way back touches alpha
        // only when fadeOut is set.
        tw.to(hand, {.time = ms, .x = x, .y = y, .xScale = 0.8, .yScale = 0.8, .onComplete = [&tw, hand, ms, fadeOut] {
                         engine::TweenSpec back{.time = ms, .x = kHandX, .y = kHandY, .xScale = 1, .yScale = 1};
                         if (fadeOut) back.alpha = 0;
                         tw.to(hand, back);
                     }});
    }

    void cancelTimers() {
        for (auto& t : timers_) {
            if (t) g_.engine.timers.cancel(t);
            // Zero marks an empty slot, as in the array's initial state, so the check above skips
            // timers already cancelled.
            t = 0;
        }
    }

    void ok() {
        if (closed_) return;  // a second tap while it fades out
        closed_ = true;
        g_.settings["overlayPostcardsFeatureClosed"] = true;
        look::closeOverlay(g_);
    }

    std::array<std::shared_ptr<engine::Image>, 2> steps_{};
    std::shared_ptr<engine::Image> hand_;
    std::array<engine::TimerId, 5> timers_{};
    bool closed_ = false;
};

}  // namespace

EMBERWAKE_SCENE("overlays.postcards_introduction", PostcardsIntroduction);

}  // namespace game
