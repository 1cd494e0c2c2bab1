// The ring door between the beach tunnels: three rings turned clockwise by taps on half-disc
// areas that turn with them; the photo of the third tree hut's table gives their angles.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/tap_to_turn.hpp"

namespace game {
namespace {

const std::string kFolder = "images/puzzles/beach_1_tunnel_1_door/";
constexpr double kX = 512, kY = 385;

class Beach1Tunnel1DoorPuzzle : public kit::WorldScene {
public:
    explicit Beach1Tunnel1DoorPuzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "beach_1_tunnel_1_door_puzzle", .parent = "scenes.beach_1_tunnel_1"}) {}

private:
    void build() override {
        background();
        rings_ = std::make_unique<kit::TapToTurn>(*this, kit::TapToTurnSpec{
            .tiles = {{.picture = kFolder + "dial_1.png", .x = kX, .y = kY, .accepted = {225},
                       .area = {{0, -275}, {100, -255}, {200, -185}, {255, -75}, {270, -15}, {255, 105}, {200, 185}, {100, 255}, {0, 275}}},
                      {.picture = kFolder + "dial_2.png", .x = kX, .y = kY, .accepted = {270},
                       .area = {{0, -182.5}, {0, 182.5}, {-70, 163.5}, {-140, 111.5}, {-170, 53.5}, {-180, 4.5}, {-170, -69.5},
                                {-140, -122.5}, {-70, -170.5}}},
                      {.picture = kFolder + "dial_3.png", .x = kX, .y = kY, .accepted = {180},
                       .area = {{0, -90}, {33, -83}, {66, -66}, {90, -34}, {92, -2}, {90, 24}, {66, 65}, {33, 84}, {0, 90}}}},
            .tileName = "ring",
            .mode = kit::TurnMode::Restart,
            .step = 45,
            .turnMs = 300,
            .sound = "pinSlideIn",
            .soundFactor = 1,
            .stateKey = "puzzleBeach1Tunnel1Door",
            .defaults = {0, 0, 0},
            .solvedFlag = flag::beach1Tunnel1DoorPuzzleSolved,
            // The rings still turn during the way out.
            .liveAfterSolve = true,
            .onSolved = [this] {
                solve({.solvedFlag = flag::beach1Tunnel1DoorPuzzleSolved, .removePhotos = {"hut_3_inside_1_table"}, .delay = 300,
                       .sound = "turnCrankHandle", .soundFactor = 0.5});
            },
            // Discs that swallow taps inside the inner rings, so a tap turns at most one ring.
            .afterArea = [this](int ring) {
                if (ring == 3) return;
                auto disc = display().newCircle(&content(), kX, kY, ring == 1 ? 180 : 90);
                disc->name = "disc" + std::to_string(ring);
                disc->alpha = 0;
                disc->isHitTestable = true;
                onTouch(disc, [](engine::TouchEvent&) { return true; });
            }});
    }

    std::unique_ptr<kit::TapToTurn> rings_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.beach_1_tunnel_1_door_puzzle", Beach1Tunnel1DoorPuzzle);

}  // namespace game
