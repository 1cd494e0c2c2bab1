// The second pool room: three stone doors, each locked by a dial, with a pool cell behind it.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

// Three sliding doors are built from one table, a row for each door with its picture names,
// positions, flags and zoom points. The placed flag shows the emblem, the solved flag calls for
// the door and emblem to slide up together, and the lifted flag switches the tap area from the
// close-up of the dial to the cell behind. The loop index alone ties a row to its cell, while the
// close-up is found by the row's door name.
struct PoolRoomDoor {
    std::string door, emblem, mask;
    double doorX, doorY, emblemX, emblemY;
    Flag placedFlag, solvedFlag, liftedFlag;
    double spotX, spotY, spotW, spotH;
    double cellZoomX, cellZoomY, doorZoomX, doorZoomY;
};

// Values are given by position in the order of the struct's members: in the first row 165, 242
// places the door and 156, 304 its emblem. The row order chooses the cell, and the loop in build()
// runs to a fixed 3, so a change in the number of rows needs a change there too.
const PoolRoomDoor kDoors[] = {
    {"door_1", "cube", "door_1_mask", 165, 242, 156, 304, flag::templePoolRoom2Door1CubePlaced, flag::templePoolRoom2Door1PuzzleSolved,
     flag::templePoolRoom2Door1Lifted, 170, 310, 190, 360, 168, 263, 158, 304},
    {"door_2", "star", "door_2_mask", 507, 211, 507, 283, flag::templePoolRoom2Door2StarPlaced, flag::templePoolRoom2Door2PuzzleSolved,
     flag::templePoolRoom2Door2Lifted, 500, 300, 210, 360, 509, 251, 507, 282},
    {"door_3", "hexagon", "door_3_mask", 845, 242, 847, 304, flag::templePoolRoom2Door3HexagonPlaced,
     flag::templePoolRoom2Door3PuzzleSolved, flag::templePoolRoom2Door3Lifted, 825, 310, 190, 360, 839, 258, 841, 303},
};

// Door and emblem travel the same distance, so they move as one piece: door 1 goes from y 242 to
// -138 and its emblem from 304 to -76.
constexpr double kRise = 380;

class TemplePoolRoom2 : public kit::WorldScene {
public:
    explicit TemplePoolRoom2(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Location, .place = "temple_pool_room_2",
                         .fastTravelFlag = flag::templePoolRoom2FastTravelClosed}) {}

private:
    void build() override {
        background();
        const std::string objects = "images/objects/obj_temple_pool_room_2_";
        std::vector<std::shared_ptr<engine::Image>> doors, emblems;
        // Three separate passes set the stacking: all doors, then the emblems on them, then the
        // masks over both.
        for (const auto& d : kDoors) doors.push_back(picture(objects + d.door + ".png", d.doorX, d.doorY));
        for (const auto& d : kDoors) emblems.push_back(overlay(objects + d.emblem + ".jpg", d.emblemX, d.emblemY, d.placedFlag));
        for (const auto& d : kDoors) picture(objects + d.mask + ".png", d.doorX, d.doorY);

        for (size_t i = 0; i < 3; ++i) {
            const auto& d = kDoors[i];
            auto door = doors[i], emblem = emblems[i];
            reveal({.flagA = d.solvedFlag,
                    .flagB = d.liftedFlag,
                    .sounds = {{"heavyDoorSliding", 0.6}},
                    .play = [this, door, emblem, d] {
                        // The lambda holds its own copies of the row and the pictures, because the
                        // loop's locals are gone by the time it runs.
                        tween(door, {.time = 3000, .y = d.doorY - kRise});
                        tween(emblem, {.time = 3000, .y = d.emblemY - kRise});
                    },
                    .endState = [door, emblem] { door->alpha = emblem->alpha = 0; }});
            // The index counts from 0 and the cells from 1, so the first row gives
            // temple_pool_cell_1.
            const std::string cell = "scenes.temple_pool_cell_" + std::to_string(i + 1);
            const std::string closeUp = "scenes.temple_pool_room_2_" + d.door;
            // Both ways depend on the lifted flag in opposite senses, so just one of them is open
            // at a time.
            doorway({.x = d.spotX, .y = d.spotY, .w = d.spotW, .h = d.spotH, .name = d.door,
                     .ways = {{.move = kit::Move::Zoom, .target = cell, .zoomX = d.cellZoomX, .zoomY = d.cellZoomY, .openWhen = {d.liftedFlag}},
                              {.move = kit::Move::IntoPuzzle, .target = closeUp, .zoomX = d.doorZoomX, .zoomY = d.doorZoomY,
                               .closedWhen = {d.liftedFlag}}}});
        }
        exit({.x = 512, .y = 650, .w = 1024, .h = 220, .target = "scenes.temple_pool_room_1"});
        exit({.x = 980, .y = 290, .w = 78, .h = 100, .move = kit::Move::Zoom, .target = "scenes.temple_pool_room_2_clue", .zoomX = 890,
              .zoomY = 293, .name = "clueSpot"});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_pool_room_2", TemplePoolRoom2);

}  // namespace game
