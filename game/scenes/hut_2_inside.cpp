// Inside the second tree hut: the bridge mechanism (gear and crank), the tangram table, the
// drawer it opens and the first half of the clay tablet.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/joined_clue.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Hut2Inside : public kit::WorldScene {
public:
    explicit Hut2Inside(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_2_inside"}) {}

private:
    void build() override {
        background();
        lowerGear_ = picture("images/objects/obj_hut_2_inside_gear.png", 680, 535);
        lowerGear_->name = "lowerGear";
        picture("images/objects/obj_hut_2_inside_gear_mask.png", 684, 564);
        wheel_ = picture("images/objects/obj_hut_2_inside_gear_2.png", 808, 361);
        fittedGear_ = overlay("images/objects/obj_hut_2_inside_gear.png", 654, 393, "hut2InsideGearPlaced");
        fittedGear_->name = "fittedGear";
        handle_ = overlay("images/objects/obj_hut_2_inside_handle.png", 809, 362, "hut2InsideHandlePlaced");
        overlay("images/objects/obj_hut_2_inside_puzzle_completed.jpg", 236, 324, "hut2InsidePuzzleSolved");
        drawer_ = overlay("images/objects/obj_hut_2_inside_drawer.jpg", 245, 431, "hut2InsideDrawerOpen");

        hotspot(230, 320, 150, 70, [this] { enterPuzzle("scenes.hut_2_inside_table_puzzle", 237, 324); },
                "hut2InsidePuzzleSolved")->name = "table";
        hotspot(240, 430, 170, 100, [this] {
            if (step("hut2InsideDrawerOpen")) zoomTo("scenes.hut_2_inside_drawer", 242, 403);
        })->name = "drawer";
        itemSpot(650, 390, 120, 110, {.wants = {"gear"}, .doneFlag = "hut2InsideGearPlaced", .use = [this] {
            sfx("placeWood");
            fittedGear_->alpha = 1;
        }, .describe = "hut2InsideMissingGear"})->name = "gearSlot";
        hotspot(812, 360, 170, 160, [this] { crank(); })->name = "crank";
        hotspot(512, 660, 1024, 200, [this] { fadeTo("scenes.hut_2_outside"); });
        kit::clueHalf(*this, kit::clayTabletHalf(1));

        reveal({.flagA = "hut2InsidePuzzleSolved", .flagB = "hut2InsideDrawerOpen", .play = [this] {
            sfx("woodDoorSlide", 0.5);
            g.engine.tweens.to(drawer_, {.time = 400, .alpha = 1});
        }});
    }

    void crank() {
        if (step("hut2OutsideBridgeDown")) return;
        if (step("hut2InsideGearPlaced") && step("hut2InsideHandlePlaced")) return turn();
        if (selected() == "t_handle") {
            g.inventory.removeItemFromInventory("t_handle");
            sfx("grapplingOnBar", 0.5);
            handle_->alpha = 1;
            setStep("hut2InsideHandlePlaced");
            return;
        }
        say("hut2InsideCrankGear");
    }

    void turn() {
        g.hud.hide();
        sfx("gearTurning", 0.8, 2);
        for (const auto& part : {wheel_, handle_, lowerGear_}) g.engine.tweens.to(part, {.time = 3900, .rotation = 360});
        g.engine.tweens.to(fittedGear_, {.time = 3900, .rotation = -360});
        setStep("hut2OutsideBridgeDown");
        // The bridge is down whatever happens; the cut scene plays only if the hut is still shown.
        after(2000, [this] { fadeTo("scenes.hut_2_outside_bridge_cut_scene"); });
    }

    std::shared_ptr<engine::Image> lowerGear_, wheel_, fittedGear_, handle_, drawer_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_2_inside", Hut2Inside);

}  // namespace game
