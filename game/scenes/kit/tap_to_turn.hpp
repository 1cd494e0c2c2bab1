#pragma once
// Tiles that turn by a fixed step on each tap; the angles are saved after every turn and the
// puzzle is solved when every tile that matters shows an accepted angle.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct TurnTile {
    std::string picture;
    double x = 0, y = 0;
    std::vector<int> accepted;  // the angles that count as right; empty: off the path, never counted
};

struct TapToTurnSpec {
    std::vector<TurnTile> tiles;
    std::string tileName = "tile";      // tiles are named tileName + 1, 2, ...
    double step = 90;
    double turnMs = 300;
    std::string sound = "puzzleDiscTurn";
    double soundFactor = 0.2;
    std::string stateKey;               // settings entry: one angle per tile, in tile order
    std::vector<double> defaults;       // its default
    std::string solvedFlag;             // once set, taps turn nothing
    std::function<void()> onSolved;     // the member's ending, at the end of the turn that solves
};

class TapToTurn {
public:
    // The tiles are made in `parent` (default: the scene's content) at their stored angles, and
    // listen from the moment they are built.
    TapToTurn(WorldScene& s, TapToTurnSpec spec, engine::Group* parent = nullptr);

    // Whether an angle (taken modulo 360) is one of the accepted ones.
    static bool accepts(const std::vector<int>& accepted, double angle);

    std::vector<double> stored() const;  // the saved angles (damaged entries read as defaults)
    int countedTiles() const;            // tiles on the path
    int acceptedTiles() const;           // path tiles at rest on an accepted stored angle
    bool turning(int i) const { return turning_[i]; }
    const std::vector<std::shared_ptr<engine::Image>>& tiles() const { return tiles_; }
    void turn(int i);                    // what a tap on tile i does

private:
    void endTurn(int i);
    WorldScene& s_;
    TapToTurnSpec spec_;
    std::vector<std::shared_ptr<engine::Image>> tiles_;
    std::vector<bool> turning_;
    bool solved_ = false;
};

}  // namespace game::kit
