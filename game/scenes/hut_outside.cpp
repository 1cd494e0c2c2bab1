// The clearing before the trail hut: the way in, the pot, and a carving too high to reach by hand.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"
#include "game/scenes/kit/shifted_content.hpp"

namespace game {
namespace {

class HutOutside : public kit::WorldScene {
public:
    explicit HutOutside(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_outside", .fastTravelFlag = flag::hutOutsideFastTravelClosed}) {}

private:
    void build() override {
        background();
        // Everything but the background shrinks about the stage centre on a wide screen.
        auto* c = kit::shiftedContent(*this, 38, 0.9, 51);
        picture(objectPath("bg", ".png"), screen().centerX, screen().centerY, c);
        auto carving = shownUntil(itemPath("stone_carving_1"), 514, 147, flag::itemStoneCarving1Taken, c);
        carving->name = "stone_carving_1";
        onTouch(carving, [this, carving](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began) reach(carving);
            return true;
        });
        fallingLeaves(c);

        exit({.x = 515, .y = 470, .w = 110, .h = 190, .move = kit::Move::Zoom, .target = "scenes.hut_inside_1", .zoomX = 521,
              .zoomY = 452, .sound = "ladderFootsteps", .soundFactor = 0.5, .name = "door"}, c);
        exit({.x = 520, .y = 670, .w = 340, .h = 200, .target = "scenes.trail_2", .sound = "ladderFootsteps", .soundFactor = 0.5,
              .name = "path"}, c);
        exit({.x = 670, .y = 530, .w = 120, .h = 110, .move = kit::Move::Zoom, .target = "scenes.hut_outside_pot", .zoomX = 653,
              .zoomY = 515, .name = "pot"}, c);
    }

    // Only the gaff reaches the carving; the ladder falls short and stays in hand.
    void reach(const std::shared_ptr<engine::Image>& carving) {
        const std::string item = selected();
        if (item == "ladder") return say("ladderNotTallEnough");
        if (item == "gaff") {
            take(item);
            say("takeStoneCarving");
            give("stone_carving_1", carving);
            setStep(flag::itemStoneCarving1Taken);
            return;
        }
        if (!item.empty()) return wrongItem();
        say("hutOutsideCarving");
    }

    void onWillShow() override { kit::startBirdsong(*this); }
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_outside", HutOutside);

}  // namespace game
