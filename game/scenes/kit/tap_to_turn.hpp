#pragma once
// Tiles that turn by a fixed step on each tap; the angles are saved after every turn and the
// puzzle is solved when every tile that matters shows an accepted angle.
//
// Members: scenes.well_cave_2_box_puzzle, scenes.trail_1_totem_2_puzzle,
// scenes.trail_7_wall_puzzle (stage 1: a water picture per pipe, an untappable start tile, live
// only between the handle's turn and the solve), scenes.waterfall_cave_3_door_puzzle (dials that
// ride on the disc, saved nowhere, live while the disc turns, all turned back at the run-down),
// scenes.village_dial_puzzle (stage 1, live after its solve), scenes.hut_4_inside_chair_puzzle
// (knobs that flip between two angles and test at once), scenes.beach_1_tunnel_1_door_puzzle
// (rings with turning half-disc touch areas that restart their turn on a second tap).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/grid_cells.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct TurnTile {
    std::string picture;
    double x = 0, y = 0;
    std::vector<int> accepted;        // the angles that count as right; empty: off the path, never counted
    std::string second;               // a second picture at the same place and angle, hidden (a pipe's water)
    bool tappable = true;             // false: never turned (an inlet)
    std::vector<engine::Point> area;  // a touch area about the centre that turns with the tile; the
                                      // picture itself then takes no taps
};

enum class TurnMode {
    Step,     // a tap turns a tile at rest on by the step; a tile in mid-turn ignores taps
    Restart,  // a tap in mid-turn starts the turn again, to the same target, with the sound again
    Flip,     // each tile switches between its default angle and the default plus the step; the
              // new angle is stored at the tap and the test runs at once, while the tile turns
};

struct TapToTurnSpec {
    std::vector<TurnTile> tiles;
    std::string tileName = "tile";      // tiles are named tileName + 1, 2, ...; second pictures
                                        // tileName + i + "Second", touch areas tileName + i + "Area"
    TurnMode mode = TurnMode::Step;
    double step = 90;
    double turnMs = 300;
    std::string sound = "puzzleDiscTurn";
    double soundFactor = 0.2;
    std::string stateKey;               // settings entry: one angle per tile, in tile order;
                                        // "" : the angles live in the view only and start at the defaults
    std::vector<double> defaults;       // the default angles (missing ones: 0)
    Flag solvedFlag;                    // once set, taps turn nothing (unless liveAfterSolve)
    bool liveAfterSolve = false;        // taps still turn and save after the solve; it never comes twice
    std::function<bool()> live;         // taps act only while this holds (default: always)
    std::function<void()> onSolved;     // the member's ending, at the end of the turn that solves
    std::function<void(int)> afterArea; // draws the member's own objects above touch area i (1-based)
};

class TapToTurn {
public:
    // The tiles are made in `parent` (default: the scene's content) at their stored angles, then
    // their touch areas above them; they listen from the moment they are built.
    TapToTurn(WorldScene& s, TapToTurnSpec spec, engine::Group* parent = nullptr);

    // Whether an angle (taken modulo 360) is one of the accepted ones.
    static bool accepts(const std::vector<int>& accepted, double angle);

    std::vector<double> stored() const;  // the saved angles (damaged entries read as defaults)
    const std::vector<double>& angles() const { return angles_; }  // the angles at rest, as saved
    int countedTiles() const;            // tiles on the path
    int acceptedTiles() const;           // path tiles at rest on an accepted angle
    bool turning(int i) const { return turning_[i]; }
    const std::vector<std::shared_ptr<engine::Image>>& tiles() const { return tiles_; }
    const std::vector<std::shared_ptr<engine::Image>>& seconds() const { return seconds_; }
    void turn(int i);                    // what a tap on tile i (0-based) does
    // Every tile back to 0 over `ms`, a turn in progress cut short (the disc's run-down).
    void resetAll(double ms);
    bool solved() const { return solved_; }

private:
    bool solvedBefore() const;
    void startTurn(int i, double target);
    void endTurn(int i);
    void store();
    void test();
    void setRotation(int i, double r);
    WorldScene& s_;
    TapToTurnSpec spec_;
    const Slot<std::vector<double>> state_;  // one angle per tile
    std::vector<std::shared_ptr<engine::Image>> tiles_, seconds_;
    std::vector<engine::GroupRef> areas_;
    std::vector<double> angles_;
    std::vector<double> targets_;
    std::vector<bool> turning_;
    bool solved_ = false;
};

}  // namespace game::kit
