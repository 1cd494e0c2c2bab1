// The button panel of the first pool room: four buttons pressed in the order of the lagoon
// tree's marks bring up the push-to-finish button.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/push_button.hpp"
#include "game/scenes/kit/sequence_lock.hpp"

namespace game {
namespace {

// A press on one of four invisible pictures flashes it and passes its number, 1 to 4, to the
// sequence lock. When the lock accepts the code, the solved flag is set, the four pictures stop
// taking touches and the finishing button is brought in. That flag is what press() and the bound
// block both read, so a solved panel takes no further presses.
const engine::Point kButtons[] = {{272, 240}, {518, 240}, {272, 486}, {518, 486}};

class TemplePoolRoom1Puzzle : public kit::WorldScene {
public:
    explicit TemplePoolRoom1Puzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "temple_pool_room_1_puzzle", .parent = "scenes.temple_pool_room_1"}),
          lock_(g, {.stateKey = "puzzleTemplePoolRoom1", .code = {4, 4, 1, 3}}) {}

private:
    void build() override {
        background();
        // Emptied first so that press() still finds button b at index b - 1 if build() runs again.
        buttons_.clear();
        for (int b = 1; b <= 4; ++b) {
            auto lit = picture("images/puzzles/temple_pool_room_1/btn_" + std::to_string(b) + ".jpg", kButtons[b - 1].x,
                               kButtons[b - 1].y);
            lit->name = "button" + std::to_string(b);
            lit->alpha = 0;
            // The picture is fully transparent until pressed and must take touches all the same,
            // so hit testing is switched on explicitly.
            lit->isHitTestable = true;
            buttons_.push_back(lit);
            onTouch(lit, [this, b](engine::TouchEvent& e) {
                if (e.phase == engine::Phase::Began) press(b);
                return true;
            });
        }
        finish_ = std::make_unique<kit::PushButton>(*this, kit::PushButtonSpec{.picture = "images/puzzles/temple_pool_room_1/btn.jpg",
                                                                               .x = 758,
                                                                               .y = 365,
                                                                               .solvedFlag = flag::templePoolRoom1PuzzleSolved,
                                                                               .pushedFlag = flag::templePoolRoom1PuzzleButtonPushed,
                                                                               .hideMs = 300,
                                                                               .fadeMs = 650});
        bind([this] {
            if (step(flag::templePoolRoom1PuzzleSolved))
                for (auto& b : buttons_) b->isHitTestable = false;
        });
    }

    void press(int b) {
        if (step(flag::templePoolRoom1PuzzleSolved)) return;
        sfx("buttonPress", 0.3);
        auto lit = buttons_[b - 1];
        // The second fade starts only when the first has ended, so one press gives a flash of 600
        // ms in all.
        tween(lit, {.time = 300, .alpha = 1, .onComplete = [this, lit] {
            tween(lit, {.time = 300, .alpha = 0});
        }});
        // Each press is recorded, and only a true result goes on. The code 4, 4, 1, 3 means bottom
        // right twice, then top left, then bottom left, as the numbers follow the order of
        // kButtons.
        if (!lock_.record(b)) return;
        removePhoto("lagoon_2_tree");
        setStep(flag::templePoolRoom1PuzzleSolved);
        sfx("keyInSlot", 1);
        for (auto& button : buttons_) button->isHitTestable = false;
        finish_->bringIn();
    }

    kit::SequenceLock lock_;
    std::vector<std::shared_ptr<engine::Image>> buttons_;
    std::unique_ptr<kit::PushButton> finish_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_pool_room_1_puzzle", TemplePoolRoom1Puzzle);

}  // namespace game
