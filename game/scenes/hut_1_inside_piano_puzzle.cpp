// The piano of the first tree hut: six notes open it.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/piano.hpp"

namespace game {
namespace {

// Puts the piano on screen with the "piano" sequence lock and, when it is solved, sets the flag
// that the hut's own scene reads to show the piano open.
class Hut1InsidePianoPuzzle : public kit::WorldScene {
public:
    explicit Hut1InsidePianoPuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "hut_1_inside_piano_puzzle", .parent = "scenes.hut_1_inside"}) {}

private:
    void build() override {
        background();
        piano_ = std::make_unique<kit::Piano>(*this, kit::PianoSpec{
            .lock = kit::sequenceLockMember("piano"),
            .onSolved = [this] {
                // Sets only the solved flag; hut1InsidePianoOpen belongs to the reveal in the hut
                // scene.
                solve({.solvedFlag = flag::hut1InsidePianoPuzzleSolved, .removePhotos = {"temple_court_wall_hole"}, .delay = 600,
                       .sound = "keyInSlot", .soundFactor = 1});
            }});
    }

    // Owned by the scene because its callback keeps a plain this pointer.
    std::unique_ptr<kit::Piano> piano_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_1_inside_piano_puzzle", Hut1InsidePianoPuzzle);

}  // namespace game
