/*
 * Decides when a tool leaves the player's hands, from progress flags alone and without a use
 * counter. A table lists the flags of each tool with several uses, and lastUse checks whether all
 * but the current one are set. toolUse packs that rule into an ItemUse, while applyToolRule
 * carries it out directly.
 */
#include "game/scenes/kit/tools.hpp"

#include "game/scenes/kit/reach.hpp"

#include <algorithm>

namespace game::kit {

// ---------------------------------------------------------------- tools

const std::vector<ToolSet>& toolSets() {
    static const std::vector<ToolSet> sets = {
        // The vines between the shanty beach and the eleventh trail are cut from either side;
        // both sides set the one flag, so the set has three uses for four sites.
        {"hatchet", {flag::shantyBeachVinesCut, flag::trail10VinesCut, flag::lagoon2TreeLimbCut}},
        {"magnet", {flag::itemHandCrankFound, flag::itemScrewdriverFound}},
        {"large_pry_bar", {flag::shanty3Inside1PryBarPlaced, flag::wellTunnel2BoardsTaken}},
        {"screwdriver", {flag::shanty1Floor2HooksScrew1Removed, flag::shanty1Floor2HooksScrew2Removed}, BetweenUses::StaySelected},
        {"hacksaw",
         {flag::shanty2WindowBar1Cut, flag::shanty2WindowBar2Cut, flag::shanty2WindowBar3Cut, flag::shanty2WindowBar4Cut},
         BetweenUses::StaySelected},
    };
    return sets;
}

// The pointer leads into the static table and stays valid; null means the tool has no set, which
// callers must handle.
const ToolSet* toolSet(const std::string& tool) {
    for (const auto& t : toolSets())
        if (t.tool == tool) return &t;
    return nullptr;
}

bool neverUsedUp(const std::string& tool) { return tool == "lit_torch" || tool == "flint"; }

bool lastUse(const Game& g, const std::string& tool, Flag siteFlag) {
    // Has to come first: these tools have no set and would otherwise count as tools of one use.
    if (neverUsedUp(tool)) return false;
    const ToolSet* set = toolSet(tool);
    if (!set) return true;  // a tool of one use
    // The site's own flag counts as set, so the answer is the same before and after the site sets
    // it. With the first screw's flag set, a use at the second is the last; with neither set, it
    // is not.
    return std::all_of(set->flags.begin(), set->flags.end(),
                       [&](Flag f) { return f == siteFlag || g.step(f); });
}

ItemUse toolUse(WorldScene& s, const std::string& tool, Flag siteFlag, ItemUse u) {
    u.wants = {tool};
    // A doneFlag the caller has already chosen is kept; wants, usedUp and staysSelected are
    // overwritten.
    if (u.doneFlag.empty()) u.doneFlag = siteFlag;
    // Worked out when called, not here, because other sites may set their flags in between. It
    // holds the scene by reference, so the scene must outlive it.
    u.usedUp = [&s, tool, siteFlag] { return lastUse(reach(s), tool, siteFlag); };
    const ToolSet* set = toolSet(tool);
    u.staysSelected = set && set->between == BetweenUses::StaySelected;
    return u;
}

bool applyToolRule(WorldScene& s, const std::string& tool, Flag siteFlag) {
    if (lastUse(reach(s), tool, siteFlag)) {
        s.take(tool);
        return true;
    }
    const ToolSet* set = toolSet(tool);
    // A tool without a set gets here only if it is never used up, and it is deselected.
    if (!set || set->between == BetweenUses::Deselect) s.deselect();
    return false;
}

}  // namespace game::kit
