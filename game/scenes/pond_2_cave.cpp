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
        hotspot(310, 350, 185, 380, [this, drawer] {
            if (step(flag::pond2CaveTrunkDrawerOpen)) return zoomTo("scenes.pond_2_cave_drawer", 342, 310);
            if (!step(flag::pond2CaveTrunkOpen)) return toLock();
            sfx("woodDoorSlide", 0.5);
            tween(drawer, {.time = 200, .alpha = 1});
            setStep(flag::pond2CaveTrunkDrawerOpen);
        })->name = "trunkLeft";
        hotspot(495, 350, 185, 380, [this] {
            if (step(flag::pond2CaveTrunkOpen)) say("pond2CaveClothes");
            else toLock();
        })->name = "trunkRight";
    }

    void toLock() { zoomTo("scenes.pond_2_cave_trunk_lock", 455, 305); }
};

}  // namespace

EMBERWAKE_SCENE("scenes.pond_2_cave", Pond2Cave);

}  // namespace game
