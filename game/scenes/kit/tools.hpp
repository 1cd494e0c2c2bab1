#pragma once
// Tools that serve a fixed set of uses.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/fire.hpp"  // the torch sites reach the fire through the tools
#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

// ---- tools ----

// Between two uses of its set a tool is only deselected (it serves hotspots of several scenes)
// or stays selected (it serves several hotspots of one scene, which are tapped one after another).
enum class BetweenUses { Deselect, StaySelected };

struct ToolSet {
    std::string tool;
    std::vector<Flag> flags;         // the progress flag each use sets
    BetweenUses between = BetweenUses::Deselect;
};

// Every tool of the game that serves a set of uses.
const std::vector<ToolSet>& toolSets();
const ToolSet* toolSet(const std::string& tool);
// The lit torch and the flint: every use only deselects them.
bool neverUsedUp(const std::string& tool);
// Whether the use at the site that sets `siteFlag` is the last of the tool's set: every other
// flag of the set is already set (read before the site sets its own).
bool lastUse(const Game& g, const std::string& tool, Flag siteFlag);

// A site of a tool: `u` with the tool as its wanted item and the set's rule for rule 2 (removed
// at the last use, otherwise deselected or left selected).
ItemUse toolUse(WorldScene& s, const std::string& tool, Flag siteFlag, ItemUse u);
// The rule by hand, for sites that do not go through ItemUse: removes the tool at its last use,
// otherwise deselects it or leaves it selected. True when the tool was removed.
bool applyToolRule(WorldScene& s, const std::string& tool, Flag siteFlag);

}  // namespace game::kit
