// The clearing before the trail hut: the way in, the pot, and a carving too high to reach by hand.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"

namespace game {
namespace {

class HutOutside : public kit::WorldScene {
public:
    explicit HutOutside(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_outside", .fastTravelFlag = "hutOutsideFastTravelClosed"}) {}

private:
    void build() override {
        background();
        // Everything but the background shrinks about the stage centre on a wide screen.
        auto group = display().newGroup(&view());
        group->name = "content";
        if (g.device.isWide) {
            group->setScale(0.9);
            group->x = 51;
            group->y = 38;
        }
        auto* c = group.get();
        picture("images/objects/obj_hut_outside_bg.png", g.screen.centerX, g.screen.centerY, c);
        auto carving = picture("images/items/item_stone_carving_1.jpg", 514, 147, c);
        carving->name = "stone_carving_1";
        bind([this, carving] {
            if (step("itemStoneCarving1Taken")) carving->alpha = 0;
        });
        onTouch(carving, [this, carving](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began) reach(carving);
            return true;
        });
        g.core.showFallingLeaves(*c);

        hotspot(515, 470, 110, 190, [this] {
            zoomTo("scenes.hut_inside_1", 521, 452, 4);
            sfx("ladderFootsteps", 0.5);
        }, "", c)->name = "door";
        hotspot(520, 670, 340, 200, [this] {
            fadeTo("scenes.trail_2");
            sfx("ladderFootsteps", 0.5);
        }, "", c)->name = "path";
        hotspot(670, 530, 120, 110, [this] { zoomTo("scenes.hut_outside_pot", 653, 515, 4); }, "", c)->name = "pot";
    }

    // Only the gaff reaches the carving; the ladder falls short and stays in hand.
    void reach(const std::shared_ptr<engine::Image>& carving) {
        const std::string item = selected();
        if (item == "ladder") return say("ladderNotTallEnough");
        if (item == "gaff") {
            g.inventory.removeItemFromInventory(item);
            say("takeStoneCarving");
            g.inventory.addItemToInventory(carving, "stone_carving_1");
            setStep("itemStoneCarving1Taken");
            return;
        }
        if (!item.empty()) {
            g.message.wrongItem();
            return;
        }
        say("hutOutsideCarving");
    }

    void onWillShow() override { kit::startBirdsong(*this); }
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_outside", HutOutside);

}  // namespace game
