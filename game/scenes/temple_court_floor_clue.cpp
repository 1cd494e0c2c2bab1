// Under the floor dial's board: its photo explains the door puzzle of the third waterfall cave.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/clue_view.hpp"

namespace game {
namespace {

class TempleCourtFloorClue : public kit::ClueView {
public:
    explicit TempleCourtFloorClue(Game& g)
        : ClueView(g, {.place = "temple_court_floor_clue", .parent = "scenes.temple_court_floor_puzzle",
                       .photo = "temple_court_floor", .foundFlag = flag::templeCourtFloorClueFound}) {}

private:
    // Back into the puzzle it was reached from: its music comes back.
    void onBack() override {
        ClueView::onBack();
        puzzleMusic();
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_court_floor_clue", TempleCourtFloorClue);

}  // namespace game
