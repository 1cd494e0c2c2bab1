// The cave beside the second pond: the hatchet free to take and a trunk locked by the z-shaped
// key, whose drawer holds the second half of the clay tablet.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class Pond2Cave : public kit::WorldScene {
public:
    explicit Pond2Cave(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "pond_2_cave"}) {}

private:
    void build() override {
        background();
        auto trunk = overlay(objectPath("trunk"), 405, 329, flag::pond2CaveTrunkOpen);
        auto drawer = overlay(objectPath("trunk_drawer"), 352, 361, flag::pond2CaveTrunkDrawerOpen);
        pickup({.item = "hatchet", .x = 802, .y = 488, .takeText = "takeHatchet",
                .takenFlag = flag::itemHatchetTaken});
        // The trunk counts as shut until its lid has opened.
        reveal({.flagA = flag::pond2CaveTrunkUnlocked, .flagB = flag::pond2CaveTrunkOpen, .setBAtOnce = false,
                .sounds = {{"chestOpen", 0.4}}, .play = [this, trunk] {
                    tween(trunk, {.time = 500, .alpha = 1});
                }});

        exit({.x = 512, .w = 790, .move = kit::Move::Fade, .target = "scenes.pond_2", .footsteps = true, .name = "wayOut",
              .alongBottom = true});
        const kit::Exit toLock = {.move = kit::Move::Zoom, .target = "scenes.pond_2_cave_trunk_lock", .zoomX = 455, .zoomY = 305,
                                  .closedWhen = {flag::pond2CaveTrunkOpen}};
        kit::Exit toLockUntilTheDrawer = toLock;
        toLockUntilTheDrawer.closedWhen.push_back(flag::pond2CaveTrunkDrawerOpen);
        // Once the trunk is open, its first tap opens the drawer.
        doorway({.x = 310, .y = 350, .w = 185, .h = 380, .name = "trunkLeft",
                 .ways = {{.move = kit::Move::Zoom, .target = "scenes.pond_2_cave_drawer", .zoomX = 342, .zoomY = 310,
                           .openWhen = {flag::pond2CaveTrunkDrawerOpen}},
                          toLockUntilTheDrawer},
                 .whenShut = [this, drawer] {
                     sfx("woodDoorSlide", 0.5);
                     tween(drawer, {.time = 200, .alpha = 1});
                     setStep(flag::pond2CaveTrunkDrawerOpen);
                 }});
        doorway({.x = 495, .y = 350, .w = 185, .h = 380, .name = "trunkRight", .ways = {toLock},
                 .whenShut = [this] { say("pond2CaveClothes"); }});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.pond_2_cave", Pond2Cave);

}  // namespace game
