// The barred window of the second shanty: four rusty bars, cut one by one with the hacksaw.
#include <array>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/tools.hpp"

namespace game {
namespace {

// Lays four bars over an opening and makes each a spot for the hacksaw. A cut sets that bar's own
// flag and drops its picture; the cut that completes the set also raises the window flag, on which
// the exit through the opening depends. The bound functions rebuild the same view from the flags,
// while cut() plays the change live. Bars are numbered 1 to 4 and every array here is indexed with
// n - 1.
constexpr std::array<double, 4> kBarX{392, 472, 552, 632};
constexpr double kBarBottom = 600, kBarHeight = 440;

constexpr Flag kBarCut[] = {flag::shanty2WindowBar1Cut, flag::shanty2WindowBar2Cut, flag::shanty2WindowBar3Cut, flag::shanty2WindowBar4Cut};
// Bar n (1..4) sawn through.
Flag barFlag(int n) { return kBarCut[n - 1]; }

class Shanty2Window : public kit::WorldScene {
public:
    explicit Shanty2Window(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "shanty_2_window", .parent = "scenes.shanty_2_outside"}) {}

private:
    void build() override {
        background();
        for (int n = 1; n <= 4; ++n) {
            auto bar = picture("images/objects/obj_shanty_2_window_bar_" + std::to_string(n) + ".png", kBarX[n - 1], kBarBottom);
            bar->anchorY = 1;  // it falls about its bottom end
            bars_[n - 1] = bar;
            bind([this, n] {
                if (step(barFlag(n))) bars_[n - 1]->alpha = 0;
            });
        }
        opening_ = exit({.x = 512, .y = 380, .w = 400, .h = 460, .target = "scenes.shanty_2_floor_1", .name = "windowOpening",
                         .onlyWhen = flag::shanty2WindowOpen});
        // Centred at 600 - 440 / 2 = 380, level with the opening. At 70 wide and 80 apart,
        // neighbouring spots leave a gap of 10. The flag is left to cut(), hence setsDoneFlag =
        // false.
        for (int n = 1; n <= 4; ++n) {
            // The saw serves the next bar too: it stays selected until the last cut.
            barSpots_[n - 1] = itemSpot(kBarX[n - 1], kBarBottom - kBarHeight / 2, 70, kBarHeight,
                                        kit::toolUse(*this, "hacksaw", barFlag(n),
                                                     {.doneText = "shanty2WindowOtherBars",
                                                      .use = [this, n] { cut(n); },
                                                      .setsDoneFlag = false,
                                                      .describe = "shanty2WindowBars"}));
            barSpots_[n - 1]->name = "bar" + std::to_string(n);
        }
        // Bound after the loop because open() dereferences the opening and all four spots.
        bind([this] { if (step(flag::shanty2WindowOpen)) open(); });
    }

    // Bar n is skipped, so the answer is the same before and after its own flag is set.
    bool othersCut(int n) const {
        for (int m = 1; m <= 4; ++m)
            if (m != n && !step(barFlag(m))) return false;
        return true;
    }

    void cut(int n) {
        sfx("sawingPipe", 0.5);
        setStep(barFlag(n));
        duringVisit(500, [this, n] {
            tween(bars_[n - 1], {.time = 1000, .y = 1000, .rotation = 90});
        });
        // With bars 1, 2 and 4 already cut, cut(3) gets here with true and frees the way at once,
        // while bar 3 has yet to fall.
        if (othersCut(n)) {
            open();
            setStep(flag::shanty2WindowOpen);
        }
    }

    // Called from cut() and from the bound check; running it twice gives the same state.
    void open() {
        for (auto& s : barSpots_) s->isHitTestable = false;
        opening_->isHitTestable = true;
    }

    std::array<std::shared_ptr<engine::Image>, 4> bars_;
    std::array<std::shared_ptr<engine::Rect>, 4> barSpots_;
    std::shared_ptr<engine::Rect> opening_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_2_window", Shanty2Window);

}  // namespace game
