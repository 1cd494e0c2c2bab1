// The second pond: the stone jigsaw in the ground, the slab that rises behind it once it is
// solved and uncovers a clue, and the mouth of the pond cave.
#include <memory>

#include "game/scene_registry.hpp"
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
        slab_ = picture("images/objects/obj_pond_2_puzzle_back.png", 361, kSlabDownY);
        slab_->alpha = 0;
        completed_ = picture("images/objects/obj_pond_2_puzzle_completed.png", 374, 466);
        completed_->alpha = 0;

        hotspot(100, 400, 200, 550, [this] { slideRight("scenes.pond_1"); })->name = "toPond1";
        hotspot(740, 220, 320, 270, [this] {
            zoomTo("scenes.pond_2_cave", 713, 170);
            footsteps();
        })->name = "toCave";
        hotspot(400, 400, 200, 80, [this] {
            if (!step("pond2PuzzleSolved")) enterPuzzle("scenes.pond_2_puzzle", 410, 384);
        })->name = "jigsaw";
        clue_ = hotspot(360, 320, 170, 100, [this] { zoomTo("scenes.pond_2_clue", 366, 310); });
        clue_->name = "slabClue";
        clue_->isHitTestable = false;

        reveal({.flagA = "pond2PuzzleSolved",
                .flagB = "pond2PuzzleClueShown",
                .start = [this] { uncover(kSlabDownY); },
                .play = [this] {
                    g.core.shakeScreen(viewRef(), 120, 1);
                    sfx("rumble2", 2);
                    g.engine.tweens.to(slab_, {.time = 3000, .y = kSlabUpY});
                },
                .endState = [this] { uncover(kSlabUpY); }});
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
    std::shared_ptr<engine::Image> slab_, completed_;
    std::shared_ptr<engine::Rect> clue_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.pond_2", Pond2);

}  // namespace game
