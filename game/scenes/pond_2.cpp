// The second pond: the stone jigsaw in the ground, the slab that rises behind it once it is
// solved and uncovers a clue, and the mouth of the pond cave.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/rumble_reveal.hpp"
#include "game/scenes/kit/water_side.hpp"

namespace game {
namespace {

constexpr double kSlabDownY = 487, kSlabUpY = 350;

class Pond2 : public kit::WorldScene {
public:
    explicit Pond2(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "pond_2"}) {}

private:
    void build() override {
        background();
        water_ = std::make_unique<kit::WaterSide>(*this, "pond_2");
        slab_ = picture(objectPath("puzzle_back", ".png"), 361, kSlabDownY);
        slab_->alpha = 0;
        completed_ = picture(objectPath("puzzle_completed", ".png"), 374, 466);
        completed_->alpha = 0;

        exit({.x = 100, .y = 400, .w = 200, .h = 550, .move = kit::Move::SlideRight, .target = "scenes.pond_1", .name = "toPond1"});
        exit({.x = 740, .y = 220, .w = 320, .h = 270, .move = kit::Move::Zoom, .target = "scenes.pond_2_cave", .zoomX = 713,
              .zoomY = 170, .footsteps = true, .name = "toCave"});
        exit({.x = 400, .y = 400, .w = 200, .h = 80, .move = kit::Move::IntoPuzzle, .target = "scenes.pond_2_puzzle", .zoomX = 410,
              .zoomY = 384, .name = "jigsaw", .closedWhen = {flag::pond2PuzzleSolved}});
        clue_ = exit({.x = 360, .y = 320, .w = 170, .h = 100, .move = kit::Move::Zoom, .target = "scenes.pond_2_clue", .zoomX = 366,
                      .zoomY = 310, .name = "slabClue", .onlyWhen = flag::pond2PuzzleClueShown});

        rumble_ = std::make_unique<kit::RumbleReveal>(*this);
        bind([this] {
            if (step(flag::pond2PuzzleClueShown)) return uncover(kSlabUpY);
            if (!step(flag::pond2PuzzleSolved)) return;
            uncover(kSlabDownY);
            rumble_->start({.flag = flag::pond2PuzzleClueShown,
                            .delay = 800,
                            .moves = {{slab_, {.time = 3000, .y = kSlabUpY}}}});
        });
    }

    // The clue can be opened as soon as the pond shows, before the slab has risen.
    void uncover(double slabY) {
        clue_->isHitTestable = true;
        completed_->alpha = 1;
        slab_->alpha = 1;
        slab_->y = slabY;
    }

    void onWillShow() override { water_->willShow(); }
    void onFirstDid() override { water_->didShow(); }
    void onWillHide() override { water_->willHide(); }

    std::unique_ptr<kit::WaterSide> water_;
    std::unique_ptr<kit::RumbleReveal> rumble_;
    std::shared_ptr<engine::Image> slab_, completed_;
    std::shared_ptr<engine::Rect> clue_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.pond_2", Pond2);

}  // namespace game
