// The third waterfall cave: the coal, the obsidian figure and the final door with its timed lock.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class WaterfallCave3 : public kit::WorldScene {
public:
    explicit WaterfallCave3(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "waterfall_cave_3"}) {}

private:
    void build() override {
        background();
        overlay(objectPath("medallion"), 508, 295, flag::waterfallCave3PuzzleMedallionPlaced);
        auto door = overlay(objectPath("door_open"), 660, 289, flag::waterfallCave3DoorOpen);
        exit({.x = 100, .y = 384, .w = 200, .h = 480, .move = kit::Move::SlideRight, .target = "scenes.waterfall_cave_2", .name = "back"});
        doorway({.x = 510, .y = 296, .w = 360, .h = 400, .name = "door",
                 .ways = {{.move = kit::Move::FadeWhite, .target = "scenes.waterfall_cave_4", .fadeMs = 1200, .sound = "findTreasure",
                           .soundFirst = true, .openWhen = {flag::waterfallCave3DoorOpen},
                           // The HUD stays hidden through the final chamber.
                           .first = [this] { hideHud(); }},
                          {.move = kit::Move::IntoPuzzle, .target = "scenes.waterfall_cave_3_door_puzzle", .zoomX = 507, .zoomY = 295,
                           .closedWhen = {flag::waterfallCave3DoorOpen}}}});
        hotspot(870, 540, 310, 250, [this] { say("waterfallCave3Coal"); })->name = "coalHeap";
        pickup({.item = "coal", .x = 820, .y = 540, .takeText = "takeCoal",
                .takenFlag = flag::itemCoalTaken});
        pickup({.item = "obsidian_figure", .x = 217, .y = 166,
                .takeText = "takeObsidianFigure", .takenFlag = flag::itemObsidianFigureTaken});
        // The door opens while the curtain of the fade from the puzzle still clears.
        reveal({.flagA = flag::waterfallCave3PuzzleSolved, .flagB = flag::waterfallCave3DoorOpen, .delay = 0,
                .start = [this, door] {
                    sfx("metalGateOpening", 1);
                    tween(door, {.time = 500, .alpha = 1});
                }});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.waterfall_cave_3", WaterfallCave3);

}  // namespace game
