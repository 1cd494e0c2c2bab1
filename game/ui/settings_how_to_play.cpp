// The how-to-play tutorial: twelve slides on a strip, each a picture of a scene on which a hand
// taps before the changed picture fades in, paged by two side zones and twelve dots. It always
// goes back to the main menu and changes nothing of the game.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game.hpp"
#include "game/scene_registry.hpp"
#include "game/lib/flames.hpp"
#include "game/ui/screen.hpp"
#include "game/ui/settings_look.hpp"

namespace game {
namespace {

namespace ease = engine::easing;
namespace look = settings_look;

constexpr int kSlides = 12;
constexpr double kStripX = 239, kStripY = 200;
constexpr double kSlideScale = 0.53;
// A picture is 1024 * 0.53 = 542.72 wide on the strip, so 70 are left between neighbours.
constexpr double kPitch = 1024 * kSlideScale + 70;  // 612.72
constexpr double kCycleMs = 4000;
// The second postcard starts to fade in at 4100 and is complete at 5100, beyond the usual 4000.
// This length leaves it 1500 in full view before the cycle starts over.
constexpr double kLongCycleMs = 6600;  // the postcard slide's two presses

// One slide's script: the picture shown first, the one that fades in over it, where the hand
// rests, where it presses, and how long the fade takes.
struct Slide {
    const char* base;
    const char* after;
    double startX, startY;
    double pressX, pressY;
    double fadeMs;
};

// Pictures under images/scenes_howtoplay/; the hand's points in the slide's own 1024 x 768.
const std::array<Slide, kSlides> kSlideTable = {{
    {"scene_1.jpg", "scene_1_door_open.jpg", 810, 390, 790, 390, 1000},
    {"scene_2.jpg", "scene_2_box_open.jpg", 790, 380, 760, 380, 1000},
    {"scene_3.jpg", "scene_3_item_taken.jpg", 590, 380, 560, 380, 500},
    {"scene_4.jpg", "scene_4_after_back.jpg", 180, 480, 130, 480, 1000},
    {"scene_5.jpg", "scene_5_open_inventory.jpg", 160, 580, 100, 660, 1000},
    {"scene_5_open_inventory.jpg", "scene_6_item_selected.jpg", 490, 580, 430, 660, 1000},
    {"scene_7.jpg", "scene_7_clue.jpg", 240, 230, 210, 230, 1000},
    {"scene_5_open_inventory.jpg", "scene_8_camera.jpg", 310, 580, 250, 680, 1000},
    {"scene_9.jpg", "scene_9_postcard_1.jpg", 230, 580, 170, 660, 1000},
    {"scene_9.jpg", "scene_10_hint.jpg", 360, 580, 310, 660, 1000},
    {"scene_9.jpg", "scene_10_map.jpg", 860, 580, 1000, 660, 1000},
    {"scene_10_map.jpg", "scene_12_fast_travel.jpg", 620, 290, 580, 290, 1000},
}};

// Slide numbers counted from 1, to be compared with n and not with an index: slide 6 is
// kSlideTable[5].
constexpr int kFlamesSlide = 6, kPostcardSlide = 9;

std::string slidePicture(const char* file) { return std::string("images/scenes_howtoplay/") + file; }

// The strip moves sideways under a fixed title, caption and dots. current_ names the slide aimed
// at, and startCycle plays that slide's animation and schedules its own repeat. Every timer and
// tween belongs to the visit and is stopped in onWillHide.
class HowToPlay : public ui::ScreenScene {
public:
    explicit HowToPlay(Game& g) : ScreenScene(g) {}

    void build(const engine::SceneEvent&) override {
        // The strip is made again at its first slide, so the state left by an earlier visit has to
        // go back to slide 1 with no movement under way.
        current_ = 1;
        stripMove_ = 0;
        auto& d = g_.engine.display;
        const Screen& s = g_.screen;

        look::addScreenBackground(g_, view(), "images/scenes_core/scene_howtoplay.jpg", "howToPlayBackground");

        strip_ = d.newGroup(&view());
        strip_->name = "howToPlayStrip";
        strip_->x = kStripX;
        strip_->y = kStripY;
        for (int n = 1; n <= kSlides; ++n) buildSlide(n);

        // The wide (or desktop) column wins over the tall one.
        const bool wideLayout = wideOrDesktop();
        const bool tall = s.screenBottom - s.screenTop > 750;

        title_ = look::addTitle(g_, view(), s.centerX, s.screenTop + (wideLayout ? 35 : 50), g_.core.getLangText("btnHowToPlay"), 45);

        caption_ = d.newText(&view(), "", s.centerX, 0, {"Georgia", wideLayout ? 22.0 : 24.0, 760, 0, engine::Align::Center});
        caption_->name = "howToPlayCaption";
        caption_->y = s.screenTop + (wideLayout ? 80 : tall ? 160 : 110);

        const double dotsY = s.screenBottom - (wideLayout ? 30 : tall ? 120 : 60);
        for (int n = 1; n <= kSlides; ++n) {
            // Twelve dots 80 apart span 880, so starting 440 left of the centre puts the row in
            // the middle: n = 1 is at centerX - 440 and n = 12 at centerX + 440.
            auto dot = d.newCircle(&view(), s.centerX - 440 + 80 * (n - 1), dotsY, 16);
            dot->name = "howToPlayDot" + std::to_string(n);
            dot->setStrokeColor(1, 1, 1);
            dot->strokeWidth = 4;
            dot->isHitTestable = true;  // the hollow ones take touches too
            dots_[n - 1] = dot;
        }

        prevZone_ = zone(100, "howToPlayPrevious");
        nextZone_ = zone(924, "howToPlayNext");

        back_ = look::addCornerBackArrow(g_, view(), wideLayout);
        markSlide();
    }

    // The first slide needs no strip movement, so its cycle is started here. Later ones start when
    // goToSlide's movement is complete.
    void onWillShow(const engine::SceneEvent&) override { startCycle(1); }

    void onDidShow(const engine::SceneEvent&) override {
        listeners_.onTap(back_, [this] { leave(); });
        for (int n = 1; n <= kSlides; ++n)
            listeners_.onTap(dots_[n - 1], [this, n] {
                // A tap on the current dot does nothing, so the cycle being played is not
                // restarted.
                if (n != current_) goToSlide(n);
            });
        listeners_.onTap(prevZone_, [this] {
            // Paging stops at both ends and does not wrap round, which also keeps n within 1 to 12
            // for the table lookups.
            if (current_ != 1) goToSlide(current_ - 1);
        });
        listeners_.onTap(nextZone_, [this] {
            if (current_ != kSlides) goToSlide(current_ + 1);
        });
        listeners_.onEvent("resize", [this](const engine::RuntimeEvent&) {
            placeOnResize();
            return false;
        });
    }

    bool onBackKey() override {
        leave();
        return true;
    }

    void onWillHide(const engine::SceneEvent&) override {
        // No cycle may start or run once the screen has gone.
        for (auto id : timers_) g_.engine.timers.cancel(id);
        timers_.clear();
        // The timers went first, as their callbacks start new tweens; now the running ones can be
        // stopped. Cancelling the strip also matters for its onComplete, which would start another
        // cycle.
        if (stripMove_) g_.engine.tweens.cancel(stripMove_);
        stripMove_ = 0;
        for (auto& sl : slides_) {
            g_.engine.tweens.cancel(sl.hand);
            g_.engine.tweens.cancel(sl.after);
            if (sl.after2) g_.engine.tweens.cancel(sl.after2);
        }
    }

private:
    // What startCycle needs again from a built slide. flames exists on slide 6 only and after2 on
    // slide 9 only; elsewhere they are null and must be tested before use.
    struct SlideView {
        engine::GroupRef group;
        std::shared_ptr<engine::Image> after, after2, hand;
        std::shared_ptr<Flames> flames;
    };

    bool wideOrDesktop() const { return g_.device.isWide || g_.flags.publishOnDesktop; }

    void buildSlide(int n) {
        auto& d = g_.engine.display;
        const Slide& spec = kSlideTable[n - 1];
        SlideView& sl = slides_[n - 1];
        sl.group = d.newGroup(strip_.get());
        sl.group->name = "howToPlaySlide" + std::to_string(n);
        sl.group->x = kPitch * (n - 1);
        sl.group->setScale(kSlideScale);
        // The white outline: a frame 3 units wider on every side, behind the picture.
        auto outline = d.newRect(sl.group.get(), 512, 384, 1024 + 6, 768 + 6);
        outline->setFillColor(1, 1, 1);
        // The order of creation is the order of drawing: outline, first picture, changed picture,
        // flames or second postcard, and the hand last so that it stays above them all.
        auto base = d.newImage(sl.group.get(), slidePicture(spec.base));
        base->x = 512;
        base->y = 384;
        sl.after = d.newImage(sl.group.get(), slidePicture(spec.after));
        sl.after->name = "howToPlayAfter" + std::to_string(n);
        sl.after->x = 512;
        sl.after->y = 384;
        // Starts invisible over the first picture, in the same place, so raising alpha alone makes
        // the change.
        sl.after->alpha = 0;
        if (n == kFlamesSlide) {
            sl.flames = std::make_shared<Flames>(g_, *sl.group, 560, 350, 1.2, 1);
            sl.flames->sprite()->name = "howToPlayFlames";
        }
        if (n == kPostcardSlide) {
            sl.after2 = d.newImage(sl.group.get(), slidePicture("scene_9_postcard_2.jpg"));
            sl.after2->name = "howToPlayAfter9b";
            sl.after2->x = 512;
            sl.after2->y = 384;
            sl.after2->alpha = 0;
        }
        sl.hand = d.newImage(sl.group.get(), "images/objects_core/hand.png");
        sl.hand->name = "howToPlayHand" + std::to_string(n);
        sl.hand->x = spec.startX;
        sl.hand->y = spec.startY;
    }

    std::shared_ptr<engine::Rect> zone(double x, const char* name) {
        auto z = g_.engine.display.newRect(&view(), x, 405, 200, 330);
        z->name = name;
        // The zone is not drawn but still has to take taps, which is what isHitTestable is for. It
        // is 200 wide around its x, so the zone at 100 covers 0 to 200 and the one at 924 covers
        // 824 to 1024.
        z->alpha = 0;
        z->isHitTestable = true;
        return z;
    }

    void placeOnResize() {
        const Screen& s = g_.screen;
        if (wideOrDesktop()) {
            look::placeBackArrow(g_, *back_, true);
            title_->y = s.screenTop + 35;
            caption_->y = s.screenTop + 80;
            for (auto& dot : dots_) dot->y = s.screenBottom - 30;
        } else {
            back_->x = s.screenLeft + 70;
            back_->y = s.screenTop + 70;
            title_->y = s.screenTop + 70;
        }
    }

    void leave() {
        g_.core.playSoundFX("menuButtonClick", 0, 1);
        g_.core.fadeToScene("ui.main_menu");
    }

    // ---------------------------------------------------------------- paging

    void markSlide() {
        // Runs over all the dots, so it needs no knowledge of which one was filled before. The
        // others get a white of alpha 0, leaving just their outline.
        for (int n = 1; n <= kSlides; ++n) {
            auto& dot = dots_[n - 1];
            if (n == current_)
                dot->setFillColor(1, 1, 1);
            else
                dot->fill = engine::Fill::solid({1, 1, 1, 0});
        }
        // The text's key is made from the slide number: slide 3 shows "howToPlayText3".
        caption_->setText(g_.core.getLangText("howToPlayText" + std::to_string(current_)));
    }

    void goToSlide(int n) {
        // Changed before the strip arrives, so quick taps count from the target: two taps on the
        // next zone from slide 3 lead to slide 5. It also ends the old slide's cycle, whose repeat
        // checks current_.
        current_ = n;
        auto& tw = g_.engine.tweens;
        // A movement under way is redirected from where it is; its cycle never starts.
        if (stripMove_) tw.cancel(stripMove_);
        // For slide 3 the strip goes to 239 - 612.72 * 2 = -986.44. On arrival stripMove_ is
        // cleared first, since 0 means that no movement is under way.
        stripMove_ = tw.to(strip_, {.time = 800, .easing = ease::outCubic, .x = kStripX - kPitch * (n - 1), .onComplete = [this, n] {
                                        stripMove_ = 0;
                                        startCycle(n);
                                    }});
        markSlide();
    }

    // ---------------------------------------------------------------- slide cycles

    void after(double ms, std::function<void()> fn) {
        auto& timers = g_.engine.timers;
        // Ids of timers that have fired are dropped here, otherwise the vector would grow with
        // every cycle. The rest must stay listed, because onWillHide cancels what it finds in
        // timers_.
        std::erase_if(timers_, [&](engine::TimerId id) { return !timers.isActive(id); });
        timers_.push_back(timers.performWithDelay(ms, std::move(fn)));
    }

    // The hand goes to a point and scale; then, when given, on to a second one.
    void handTo(const std::shared_ptr<engine::Image>& hand, double ms, double x, double y, double scale,
                std::function<void()> then = {}, std::optional<double> alpha = std::nullopt) {
        // Without an alpha the hand keeps the one it has. Passing 0 lets it fade out during the
        // move.
        g_.engine.tweens.to(hand, {.time = ms, .x = x, .y = y, .xScale = scale, .yScale = scale, .alpha = alpha,
                                   .onComplete = std::move(then)});
    }

    void startCycle(int n) {
        // Marks this run of the slide as the newest; the repeat at the end compares its own copy
        // with the stored number.
        const int generation = ++generation_[n - 1];
        const Slide& spec = kSlideTable[n - 1];
        SlideView& sl = slides_[n - 1];
        auto& tw = g_.engine.tweens;
        // Cancelled before the values are reset, since a tween still running would overwrite them.
        // The same holds for the pictures below.
        tw.cancel(sl.hand);
        sl.hand->x = spec.startX;
        sl.hand->y = spec.startY;
        sl.hand->setScale(1);
        sl.hand->alpha = 1;
        tw.cancel(sl.after);
        sl.after->alpha = 0;
        if (sl.after2) {
            tw.cancel(sl.after2);
            sl.after2->alpha = 0;
        }
        if (sl.flames) sl.flames->hide();

        // The slides that press twice keep the hand visible after the first press.
        const bool keepHand = n == kFlamesSlide || n == kPostcardSlide;
        auto hand = sl.hand;
        // The hand rests for 1000, reaches the press point at 1300 slightly smaller, and is back
        // at 1600. Unless it is needed for a second press, it fades out on the way back.
        after(1000, [this, hand, spec, keepHand] {
            handTo(hand, 300, spec.pressX, spec.pressY, 0.8, [this, hand, spec, keepHand] {
                handTo(hand, 300, spec.startX, spec.startY, 1, {}, keepHand ? std::nullopt : std::optional<double>(0));
            });
        });
        auto afterPicture = sl.after;
        // Begins 200 after the press lands, while the hand is moving back. With a fade of 1000 the
        // picture is complete at 2500; slide 3, with 500, is done at 2000.
        after(1500, [&tw, afterPicture, spec] { tw.to(afterPicture, {.time = spec.fadeMs, .alpha = 1}); });

        if (n == kFlamesSlide) {
            auto flames = sl.flames;
            // The second press: the hand sets out at 2100, is over the spot at 2400 and presses at
            // 2700. The flames appear at that moment, and the hand is gone by 3000.
            after(2100, [this, hand, flames] {
                handTo(hand, 300, 610, 400, 1, [this, hand, flames] {
                    handTo(hand, 300, 580, 400, 0.8, [this, hand, flames] {
                        flames->show();
                        handTo(hand, 300, 610, 400, 1, {}, 0.0);
                    });
                });
            });
        }
        if (n == kPostcardSlide) {
            auto second = sl.after2;
            // The second press runs from 3500 to 3900, and the hand fades out until 4300. The next
            // postcard begins to appear at 4100, during that retreat.
            after(3500, [this, hand] {
                handTo(hand, 400, 400, 500, 0.8, [this, hand] { handTo(hand, 400, 230, 580, 1, {}, 0.0); });
            });
            after(4100, [&tw, second] { tw.to(second, {.time = 1000, .alpha = 1}); });
        }

        // Only the latest cycle of a slide goes on: coming back to a slide while its earlier cycle
        // still plays out must not leave two cycles running side by side.
        after(n == kPostcardSlide ? kLongCycleMs : kCycleMs, [this, n, generation] {
            // Say slide 4 starts run 1, the player goes to slide 5 and back, and run 2 starts.
            // When the timer of run 1 fires, current_ is 4 again but the stored number is 2, so
            // run 1 ends there.
            if (current_ == n && generation_[n - 1] == generation) startCycle(n);
        });
    }

    int current_ = 1;
    engine::GroupRef strip_;
    std::array<SlideView, kSlides> slides_;
    std::array<std::shared_ptr<engine::Circle>, kSlides> dots_;
    std::shared_ptr<engine::Rect> prevZone_, nextZone_;
    std::shared_ptr<engine::Text> title_, caption_;
    std::shared_ptr<engine::Image> back_;
    engine::TweenId stripMove_ = 0;
    std::vector<engine::TimerId> timers_;
    // Counts the runs of each slide. It is not reset between visits and need not be, as the
    // numbers are only compared for equality.
    std::array<int, kSlides> generation_{};
};

}  // namespace

EMBERWAKE_SCENE("ui.settings_how_to_play", HowToPlay);

}  // namespace game
