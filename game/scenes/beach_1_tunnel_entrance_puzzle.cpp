// The lock of the tunnel door on the first beach: three reels stepped by arrows, tested by the
// lever; the code stands on the joined clay tablet.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/digit_reels.hpp"

namespace game {
namespace {

const std::string kEntranceFolder = "images/puzzles/beach_1_tunnel_entrance/";

class Beach1TunnelEntrancePuzzle : public kit::WorldScene {
public:
    explicit Beach1TunnelEntrancePuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "beach_1_tunnel_entrance_puzzle", .parent = "scenes.beach_1"}) {}

private:
    void build() override {
        background();
        // Made afresh, up, on every entry.
        lever_ = std::make_unique<kit::Lever>(*this, kit::LeverSpec{.picture = kEntranceFolder + "lever.png", .x = 630, .y = 400,
                                                                    .onPull = [this] { return pulled(); }});
        reels_ = std::make_unique<kit::DigitReels>(*this, kit::DigitReelsSpec{
            .strip = kEntranceFolder + "numbers.jpg",
            .shadow = kEntranceFolder + "number_shadow.png",
            .reels = {{310, 771, 310, 385}, {460, 771, 460, 385}, {610, 771, 610, 385}},
            .frame = {{kEntranceFolder + "mask_lever.png", 693, 383}, {kEntranceFolder + "mask_top.jpg", 460, 171},
                      {kEntranceFolder + "mask_bottom.jpg", 460, 598}},
            .stateKey = "puzzleBeach1TunnelEntrance",
            .pressSound = "puzzleButton",
            .pressFactor = 0.5,
            .code = {2, 6, 8}});
        for (int r = 1; r <= 3; ++r) {
            const std::string n = std::to_string(r);
            reels_->arrows(r, {.up = kEntranceFolder + "btn_" + n + "_top.jpg", .down = kEntranceFolder + "btn_" + n + "_bottom.jpg",
                               .x = 159.0 + 150 * r, .upY = 290, .downY = 483});
        }
    }

    void onWillShow() override { reels_->place(); }
    void onWillHide() override { lever_->stop(); }

    bool pulled() {
        if (!reels_->showsCode()) {
            reels_->zero();
            return false;
        }
        // The code alone opens the lock; the tablet goes if it is in the satchel.
        solve({.solvedFlag = flag::beach1DoorPuzzleSolved,
               .removeItems = {"clue_clay_tablet_both"},
               .delay = 1600,
               .sound = "turnCrankHandle",
               .soundFactor = 0.5,
               .atOnce = [this] {
                   reels_->freeze();
                   lever_->freeze();
               }});
        return true;
    }

    std::unique_ptr<kit::Lever> lever_;
    std::unique_ptr<kit::DigitReels> reels_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.beach_1_tunnel_entrance_puzzle", Beach1TunnelEntrancePuzzle);

}  // namespace game
