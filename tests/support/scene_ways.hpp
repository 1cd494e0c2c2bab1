#pragma once
// The ways of the island as data: for every world scene, its ways out. The back button, the
// declared exits and the doorways (with the flags that open and close each of their ways) are
// read from the scene; the lifts' and the hook's rides from the kit's models; the doors that lead
// elsewhere by hand are found the player's way, by tapping what a scene shows in a new game, in a
// late game and, for each way with flags that open it, in a new game with those flags, and
// watching for the scene change (the canoe's rides, which its shores take by their own lines,
// are declared ways of their hotspot); all are checked against the game in the graph test.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/object.hpp"

namespace testing_support {

class GameHarness;

enum class WayKind {
    Back,      // the back button (or the back key)
    Exit,      // a declared exit
    Door,      // a hotspot that leads elsewhere by its own lines
    ByItself,  // the scene moves on without a tap (a cut scene's end)
};

struct Way {
    std::string from, to;
    WayKind kind = WayKind::Exit;
    std::string name;              // the hotspot's name ("" for an unnamed door)
    std::vector<size_t> path;      // the hotspot's place in the scene's view: child indices from the view
    engine::Bounds area;           // the hotspot on the stage, as found
    engine::Point tapAt{};         // where a tap reached it when it was found
    // The tables that open it: every onlyWhen flag set, no offWhen flag set.
    std::vector<std::string> onlyWhen, offWhen;
    std::string why;               // for a door: what its condition stands for
    bool known = true;             // false: it opens with the game, and the table does not say how
    bool walks = true;             // false: its tap is also a step of the game (it sets a flag)
    bool tappedTo = false;         // a back button or exit: a tap where it shows led to its target
    bool declaredDoor = false;     // a scene's doorway: its flags are the scene's declaration
};

// A door's condition, by the scene it is in and where it leads (and its hotspot's name, when
// one scene has two doors to the same place). For a declared exit that the scene also turns off
// by hand, what it needs besides its own flags.
struct DoorCondition {
    std::string from, to;
    std::vector<std::string> onlyWhen, offWhen;
    std::string why;
    std::string name;  // "" : any hotspot of `from` that leads to `to`
    bool walks = true; // false: the tap is a step of the game that also leads out
};
// The conditions of the rides the kit's models describe (the lifts, the hook).
const std::vector<DoorCondition>& modelConditions();
// Those and every doorway's ways as the scenes declare them.
const std::vector<DoorCondition>& doorConditions();

// Every world scene's id, in the registry's order.
std::vector<std::string> worldSceneIds();

// The tables of a game late on: every progress flag set (doors opened, puzzles solved, pieces
// placed, the grappling hook hanging at both of its places, each lift's cabin resting at both
// ends), no ride, crossing or remote cut scene under way, and the game not yet completed. More
// than one game can hold at once, so that every way that opens with the game is open together.
nlohmann::json lateGameSteps();

struct Island {
    std::vector<Way> ways;
    // A tap or an entry that threw or in whose handlers the engine caught an error, a declared
    // way leading elsewhere.
    std::vector<std::string> failures;
};
// Every way of every world scene, found once and kept for the test run.
const Island& island();
const std::vector<Way>& sceneWays();
std::vector<const Way*> waysFrom(const std::string& scene);

// Whether a way is open in these saved steps.
bool isOpen(const Way& w, const nlohmann::json& steps);

// The object of a way in the scene shown now (nullptr when it is not there).
engine::ObjRef liveHotspot(GameHarness& h, const Way& w);
// A point of the object where a tap reaches it first, within the visible stage; false when
// every point of it is covered or off the stage.
bool tapPoint(GameHarness& h, const engine::ObjRef& object, engine::Point& at);

// For probing, not for play: the scene entered afresh (its module made again) in these steps and
// an empty satchel, any move under way dropped. False when it did not show.
bool enterSceneAfresh(GameHarness& h, const std::string& id, const nlohmann::json& steps);
// The same, then a tap on the way's hotspot where it shows: the scene it leads to ("" if none).
std::string tryWay(GameHarness& h, const Way& w, const nlohmann::json& steps);

// The fast-travel tooltip swallows taps while it comes in, then closes on the next tap and lets
// it through: waits until it is in.
void letTooltipIn(GameHarness& h);

// What each kind is called in a route's description.
std::string describe(const Way& w);

}  // namespace testing_support
