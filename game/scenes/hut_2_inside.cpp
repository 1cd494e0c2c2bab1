// Inside the second tree hut: the bridge mechanism (gear and crank), the tangram table, the
// drawer it opens and the first half of the clay tablet.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/joined_clue.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

// Holds two separate chains of progress. The gear and the handle are fitted in either order, after
// which crank() calls turn(), which sets the bridge flag and fades to the cut scene. The table
// leads to its puzzle, whose solved flag makes the reveal show the drawer and so opens the way
// into it. Flags shared with the neighbouring scenes carry the results out of this room.
class Hut2Inside : public kit::WorldScene {
public:
    explicit Hut2Inside(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_2_inside"}) {}

private:
    void build() override {
        background();
        lowerGear_ = picture(objectPath("gear", ".png"), 680, 535);
        lowerGear_->name = "lowerGear";
        picture(objectPath("gear_mask", ".png"), 684, 564);
        wheel_ = picture(objectPath("gear_2", ".png"), 808, 361);
        fittedGear_ = overlay(objectPath("gear", ".png"), 654, 393, flag::hut2InsideGearPlaced);
        fittedGear_->name = "fittedGear";
        handle_ = overlay(objectPath("handle", ".png"), 809, 362, flag::hut2InsideHandlePlaced);
        overlay(objectPath("puzzle_completed"), 236, 324, flag::hut2InsidePuzzleSolved);
        drawer_ = overlay(objectPath("drawer"), 245, 431, flag::hut2InsideDrawerOpen);

        // The reveal comes first: the drawer takes touches from the show that opens it.
        reveal({.flagA = flag::hut2InsidePuzzleSolved, .flagB = flag::hut2InsideDrawerOpen, .sounds = {{"woodDoorSlide", 0.5}}, .play = [this] {
            tween(drawer_, {.time = 400, .alpha = 1});
        }});
        // The table's exit closes on the solved flag, while the drawer's exit waits for the later
        // open flag, so the two never lead on at the same time.
        exit({.x = 230, .y = 320, .w = 150, .h = 70, .move = kit::Move::IntoPuzzle, .target = "scenes.hut_2_inside_table_puzzle",
              .zoomX = 237, .zoomY = 324, .name = "table", .offWhen = flag::hut2InsidePuzzleSolved});
        exit({.x = 240, .y = 430, .w = 170, .h = 100, .move = kit::Move::Zoom, .target = "scenes.hut_2_inside_drawer",
              .zoomX = 242, .zoomY = 403, .name = "drawer", .onlyWhen = flag::hut2InsideDrawerOpen});
        // The callback only plays the sound and shows the gear; the flag is handed to the spot as
        // doneFlag. The handle has no such spot, so crank() sets its flag itself.
        itemSpot(650, 390, 120, 110, {.wants = {"gear"}, .doneFlag = flag::hut2InsideGearPlaced, .use = [this] {
            sfx("placeWood");
            fittedGear_->alpha = 1;
        }, .describe = "hut2InsideMissingGear"})->name = "gearSlot";
        hotspot(812, 360, 170, 160, [this] { crank(); })->name = "crank";
        exit({.x = 512, .w = 1024, .target = "scenes.hut_2_outside", .name = "bottomEdge", .alongBottom = true});
        kit::clueHalf(*this, kit::clayTabletHalf(1));
    }

    // The order of the tests matters: a lowered bridge ends everything, then two fitted parts
    // turn, then a selected handle is fitted. Fitting it returns at once, so turning needs another
    // touch. With the handle on but no gear, a touch with nothing selected falls through to the
    // hint.
    void crank() {
        if (step(flag::hut2OutsideBridgeDown)) return;
        if (step(flag::hut2InsideGearPlaced) && step(flag::hut2InsideHandlePlaced)) return turn();
        if (selected() == "t_handle") {
            take("t_handle");
            sfx("grapplingOnBar", 0.5);
            handle_->alpha = 1;
            setStep(flag::hut2InsideHandlePlaced);
            return;
        }
        say("hut2InsideCrankGear");
    }

    void turn() {
        hideHud();
        sfx("gearTurning", 0.8, 2);
        for (const auto& part : {wheel_, handle_, lowerGear_}) tween(part, {.time = 3900, .rotation = 360});
        // Turns against the other parts, as a gear meshing with its neighbour does.
        tween(fittedGear_, {.time = 3900, .rotation = -360});
        // Set before the fade, so a further touch on the crank stops at its first test. The fade
        // starts at 2000 ms, well inside the 3900 ms turn, so the wheels are still moving as the
        // scene changes.
        setStep(flag::hut2OutsideBridgeDown);
        // The bridge is down whatever happens; the cut scene plays only if the hut is still shown.
        duringVisit(2000, [this] { fadeTo("scenes.hut_2_outside_bridge_cut_scene"); });
    }

    std::shared_ptr<engine::Image> lowerGear_, wheel_, fittedGear_, handle_, drawer_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_2_inside", Hut2Inside);

}  // namespace game
