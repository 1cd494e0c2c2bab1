// The piano of the second shanty: seven notes open it.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/piano.hpp"

namespace game {
namespace {

// Builds a piano whose lock takes a seven-entry code, with the 7 needed twice in a row. When the
// piano calls onSolved, the scene hands solve() the flag to set, the photo to remove and the
// closing sound.
class Shanty2Floor1PianoPuzzle : public kit::WorldScene {
public:
    explicit Shanty2Floor1PianoPuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "shanty_2_floor_1_piano_puzzle", .parent = "scenes.shanty_2_floor_1"}) {}

private:
    void build() override {
        background();
        piano_ = std::make_unique<kit::Piano>(*this, kit::PianoSpec{
            .lock = {.stateKey = "puzzleShanty2Floor1Piano", .code = {2, 1, 3, 4, 7, 7, 8}},
            .onSolved = [this] {
                solve({.solvedFlag = flag::shanty2Floor1PianoPuzzleSolved, .removePhotos = {"waterfall_cave_1"}, .delay = 600,
                       .sound = "keyInSlot", .soundFactor = 1});
            }});
    }

    // Empty until build() has run; the callback it holds uses this scene, so the scene owns it.
    std::unique_ptr<kit::Piano> piano_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_2_floor_1_piano_puzzle", Shanty2Floor1PianoPuzzle);

}  // namespace game
