#pragma once
// The stone tablets: the tablet puzzle (sixteen cells cycled blank, left, right until they show
// the tablet's pattern), the tablet lift (the location raises the solved tablet and opens the
// slot beneath it) and the tablet slot (a close-up that takes the tablet's stone; the slot that
// receives the last of the three stones sends the stream cut scene).
//
// Members (one row each in tabletMembers()):
//   trail 3: scenes.trail_3, scenes.trail_3_tablet_puzzle, scenes.trail_3_tablet_slot (wind_stone)
//   beach 2: scenes.beach_2, scenes.beach_2_tablet_puzzle, scenes.beach_2_tablet_slot (fire_stone)
//   pond 1:  scenes.pond_1,  scenes.pond_1_tablet_puzzle,  scenes.pond_1_tablet_slot  (water_stone)
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/cut_scene.hpp"
#include "game/scenes/kit/glowing_socket.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct TabletMember {
    std::string name;           // "trail_3": pictures are "obj_" + name + "_tablet.jpg" and so on
    std::string stateKey;       // settings: sixteen of "blank", "left", "right"
    std::string pattern;        // sixteen of L and R, row by row from the top left
    std::string photo;          // the clue photo the solve removes
    std::string stone;          // the item the slot takes
    double tabletX = 0, tabletY = 0, raisedY = 0, maskY = 0;  // in the location
    double slotX = 0, slotY = 0;                               // open slot, stone and glow there
    Flag solvedFlag, liftedFlag, placedFlag;

    std::string location() const { return "scenes." + name; }
    std::string puzzle() const { return location() + "_tablet_puzzle"; }
    std::string slot() const { return location() + "_tablet_slot"; }
};

const std::vector<TabletMember>& tabletMembers();
const TabletMember& tabletMember(const std::string& name);

// ---------------------------------------------------------------- the puzzle

class TabletPuzzle {
public:
    // The cells at their saved states over the scene's background; they take taps only when the
    // tablet was not solved when the view was built.
    TabletPuzzle(WorldScene& s, const TabletMember& m);

    // The member's saved cells: "blank", "left" or "right" each; a damaged entry reads as "blank".
    static Slot<std::vector<std::string>> state(const TabletMember& m);
    static bool matches(const std::vector<std::string>& cells, const TabletMember& m);
    // What a tap on cell i (0-based) does.
    void tap(int i);

private:
    void showMark(int i, const std::string& state, double ms);
    WorldScene& s_;
    const TabletMember& m_;
    std::vector<engine::ObjRef> left_, right_, shadow_;
};

// ---------------------------------------------------------------- the location

class TabletLift {
public:
    // The tablet, the completed tablet, the mask, the open slot, the stone and its glow, in
    // that order, over what the scene has drawn so far. Show "will" draws the lifted end state
    // and the stone, then plays the lift once after the solve.
    TabletLift(WorldScene& s, const TabletMember& m);
    const engine::ObjRef& completed() const { return completed_; }

private:
    WorldScene& s_;
    const TabletMember& m_;
    engine::ObjRef tablet_, completed_, open_, stone_, glow_;
    std::unique_ptr<GlowingSocket> socket_;
};

// ---------------------------------------------------------------- the slot

class TabletSlot {
public:
    // The shared background, the open slot, the stone and its glow, and the slot hotspot.
    TabletSlot(WorldScene& s, const TabletMember& m);
    const std::shared_ptr<engine::Rect>& hotspot() const { return spot_; }

private:
    void lay();
    WorldScene& s_;
    const TabletMember& m_;
    engine::ObjRef open_, stone_, glow_;
    std::shared_ptr<engine::Rect> spot_;
    std::unique_ptr<GlowingSocket> socket_;
    std::unique_ptr<CutSceneSender> sender_;
};

}  // namespace game::kit
