#pragma once
// Pieces dragged onto a board of fixed points: let go near a point a piece snaps onto it,
// anywhere else it goes back to where it last rested; solved when every piece rests on its own
// point. And the reset button that puts every piece back on its starting place.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct DragSnapSpec {
    std::vector<std::string> pictures;     // one per piece, in piece order
    std::string pieceName = "piece";       // pieces are named pieceName + 1, 2, ...
    std::vector<engine::Point> homes;      // the starting places (the state's default)
    std::vector<engine::Point> points;     // the board's fixed points, tried in this order
    std::vector<engine::Point> solution;   // each piece's own point
    double snapHalf = 35;                  // a point catches a piece closer than this in x and in y
    double liftScale = 1.2;                // while dragged
    double returnMs = 200;                 // back to the stored place when nothing catches it
    std::string snapSound = "placeBall";
    double snapFactor = 0.9;
    std::string stateKey;                  // settings entry: the pieces' stored places, [[x, y], ...]
    Flag solvedFlag;                       // once set, the pieces take no more part
    std::function<void()> onSolved;        // the member's ending, after the release that solves
    // The tangram's own rules:
    std::vector<std::vector<engine::Point>> touchShapes;  // per piece, an invisible polygon about its
                                           // centre that takes the touches instead of the picture
    bool ownPointOnly = false;             // a piece is caught only by its own point of `solution`
    bool staysWhereDropped = false;        // caught by nothing, it stays (and is stored) where dropped,
                                           // and the sound plays on every drop
    bool restacks = false;                 // on release, every piece back to piece order, the touch
                                           // shapes above all pictures
    bool liveAfterSolve = false;           // pieces still drag after the solve (it never comes twice)
};

class DragSnap {
public:
    // The pieces are made in `parent` (default: the scene's content); a dragged piece comes to
    // the front of that group. Show "will" lays them out from the stored state.
    DragSnap(WorldScene& s, DragSnapSpec spec, engine::Group* parent = nullptr);

    // The point that catches a piece released at (x, y), or -1.
    static int catchingPoint(const std::vector<engine::Point>& points, double half, double x, double y);

    std::vector<engine::Point> stored() const;  // the saved places (the homes when unreadable)
    bool isSolved() const;                      // every stored place is its piece's own point
    void layOut();                              // every piece on its stored place, at once
    void reset();                               // the homes stored and saved, pieces there at once
    const std::vector<std::shared_ptr<engine::Image>>& pieces() const { return pieces_; }
    const std::vector<std::shared_ptr<engine::Polygon>>& shapes() const { return shapes_; }

private:
    bool drag(int i, engine::TouchEvent& e);
    void release(int i);
    void store(int i, engine::Point p);
    WorldScene& s_;
    DragSnapSpec spec_;
    const Slot<std::vector<engine::Point>> state_;  // the pieces' places
    engine::Group* parent_;
    void place(int i, engine::Point p);
    void restack();
    std::vector<std::shared_ptr<engine::Image>> pieces_;
    std::vector<std::shared_ptr<engine::Polygon>> shapes_;
    std::vector<engine::Point> marks_;
    bool solved_ = false;
};

// The reset button of the drag-and-snap puzzles: top right, above the puzzle, placed again on
// resize; a tap plays the click and runs `reset`.
std::shared_ptr<engine::Image> resetButton(WorldScene& s, std::function<void()> reset);

}  // namespace game::kit
