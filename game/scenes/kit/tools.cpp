#include "game/scenes/kit/tools.hpp"

#include <algorithm>

namespace game::kit {

// ---------------------------------------------------------------- tools

const std::vector<ToolSet>& toolSets() {
    static const std::vector<ToolSet> sets = {
        // The vines between the shanty beach and the eleventh trail are cut from either side;
        // both sides set the one flag, so the set has three uses for four sites.
        {"hatchet", {"shantyBeachVinesCut", "trail10VinesCut", "lagoon2TreeLimbCut"}},
        {"magnet", {"itemHandCrankFound", "itemScrewdriverFound"}},
        {"large_pry_bar", {"shanty3Inside1PryBarPlaced", "wellTunnel2BoardsTaken"}},
        {"screwdriver", {"shanty1Floor2HooksScrew1Removed", "shanty1Floor2HooksScrew2Removed"}, BetweenUses::StaySelected},
        {"hacksaw",
         {"shanty2WindowBar1Cut", "shanty2WindowBar2Cut", "shanty2WindowBar3Cut", "shanty2WindowBar4Cut"},
         BetweenUses::StaySelected},
    };
    return sets;
}

const ToolSet* toolSet(const std::string& tool) {
    for (const auto& t : toolSets())
        if (t.tool == tool) return &t;
    return nullptr;
}

bool neverUsedUp(const std::string& tool) { return tool == "lit_torch" || tool == "flint"; }

bool lastUse(const Game& g, const std::string& tool, const std::string& siteFlag) {
    if (neverUsedUp(tool)) return false;
    const ToolSet* set = toolSet(tool);
    if (!set) return true;  // a tool of one use
    return std::all_of(set->flags.begin(), set->flags.end(),
                       [&](const std::string& f) { return f == siteFlag || g.step(f); });
}

ItemUse toolUse(WorldScene& s, const std::string& tool, const std::string& siteFlag, ItemUse u) {
    u.wants = {tool};
    if (u.doneFlag.empty()) u.doneFlag = siteFlag;
    u.usedUp = [&s, tool, siteFlag] { return lastUse(s.g, tool, siteFlag); };
    const ToolSet* set = toolSet(tool);
    u.staysSelected = set && set->between == BetweenUses::StaySelected;
    return u;
}

bool applyToolRule(WorldScene& s, const std::string& tool, const std::string& siteFlag) {
    if (lastUse(s.g, tool, siteFlag)) {
        s.take(tool);
        return true;
    }
    const ToolSet* set = toolSet(tool);
    if (!set || set->between == BetweenUses::Deselect) s.deselect();
    return false;
}

// ---------------------------------------------------------------- flames and fire

Flames::Flames(WorldScene& s, double x, double y, double scale, engine::Group* parent)
    : Flames(s.g, parent ? *parent : s.content(), x, y, scale, scale) {}

Flames::Flames(WorldScene& s, double x, double y, double xScale, double yScale, engine::Group* parent)
    : Flames(s.g, parent ? *parent : s.content(), x, y, xScale, yScale) {}

Flames::Flames(Game& g, engine::Group& parent, double x, double y, double xScale, double yScale) : g_(g) {
    auto& d = g.engine.display;
    auto sheet = d.newImageSheet("images/animations/flames.png", 100, 180, 15);
    sprite_ = d.newSprite(&parent, sheet, {{.name = "flames", .start = 1, .count = 14, .time = 2000, .loopCount = 0}});
    sprite_->name = "flames";
    sprite_->x = x;
    sprite_->y = y;
    sprite_->xScale = xScale;
    sprite_->yScale = yScale;
    sprite_->alpha = 0;
}

void Flames::show() {
    g_.engine.tweens.cancel(sprite_);
    sprite_->alpha = 1;
    sprite_->play();
}

void Flames::fadeIn(double ms) {
    sprite_->play();
    g_.engine.tweens.to(sprite_, {.time = ms, .alpha = 1});
}

void Flames::hide() {
    g_.engine.tweens.cancel(sprite_);
    sprite_->alpha = 0;
    sprite_->pause();
}

FireLoop::FireLoop(WorldScene& s, double factor, int from, double fadeOutMs)
    : s_(s), factor_(factor), fadeOutMs_(fadeOutMs), channel_(s.takeChannel(from)) {}

void FireLoop::start(double factor) {
    if (started_) return;
    started_ = true;
    s_.playOnChannel(channel_, "fire", factor > 0 ? factor : factor_, fadeOutMs_);
}

// ---------------------------------------------------------------- torch holder

TorchHolder::TorchHolder(WorldScene& s, TorchHolderSpec spec, engine::Group* parent)
    : s_(s),
      spec_(std::move(spec)),
      flames_(s, spec_.flamesX, spec_.flamesY, spec_.flamesScale, parent),
      fire_(s, spec_.fireFactor, spec_.fireChannelFrom, spec_.fireFadeOutMs) {
    // Drawing order: the torch, its giver, the dark overlay, the flames above the holder.
    torch_ = s.picture(spec_.torchPicture, spec_.torchX, spec_.torchY, parent);
    torch_->name = "torchInHolder";
    torch_->alpha = 0;
    giver_ = s.picture(spec_.torchPicture, spec_.torchX, spec_.torchY, parent);
    giver_->name = "litTorchGiver";
    giver_->alpha = 0;
    dark_ = s.picture(spec_.darkPicture, spec_.darkX, spec_.darkY, parent);
    dark_->name = "darkOverlay";
    auto& sprite = flames_.sprite();
    if (sprite->parent()) sprite->toFront();
    s.bind([this] {
        if (s_.step(spec_.placedFlag)) torch_->alpha = 1;
        if (burning()) {
            torch_->alpha = 1;
            dark_->alpha = 0;
            flames_.show();
            fire_.start(spec_.burningFireFactor);
        }
    });
}

bool TorchHolder::burning() const { return s_.step(spec_.litFlag.empty() ? spec_.placedFlag : spec_.litFlag); }

std::shared_ptr<engine::Rect> TorchHolder::hotspot(double x, double y, double w, double h) {
    auto r = s_.hotspot(x, y, w, h, [this] { tap(); });
    r->name = "torchHolder";
    return r;
}

void TorchHolder::light() {
    s_.g.engine.tweens.to(dark_, {.time = spec_.darkFadeMs, .alpha = 0});
    flames_.show();
    fire_.start();
    if (spec_.onLit) spec_.onLit();
}

void TorchHolder::tap() {
    const std::string item = s_.selected();
    const bool placed = s_.step(spec_.placedFlag);
    if (burning()) return;
    if (!placed && spec_.takesUnlitTorch && item == "unlit_torch") {
        s_.g.inventory.removeItemFromInventory(item);
        s_.sfx("placeWood", 0.5);
        torch_->alpha = 1;
        s_.setStep(spec_.placedFlag);
        return;
    }
    if (!placed && item == "lit_torch") {
        torch_->alpha = 1;
        s_.g.inventory.clearSelectedItem();
        flames_.show();
        fire_.start();
        s_.sfx("placeWood", 0.5);
        s_.sfx("flashSound1", 1);
        s_.g.engine.tweens.to(dark_, {.time = spec_.darkFadeMs, .alpha = 0});
        s_.g.steps[spec_.placedFlag] = true;
        if (!spec_.litFlag.empty()) s_.g.steps[spec_.litFlag] = true;
        s_.g.core.saveSteps();
        if (spec_.onLit) spec_.onLit();
        return;
    }
    if (placed && spec_.takesUnlitTorch && item == "flint") {
        s_.sfx("strikeMatch", 0.5);
        s_.g.inventory.clearSelectedItem();
        // The burning torch comes back to the satchel; nothing is added when one is held already.
        s_.g.inventory.addItemToInventory(giver_, "lit_torch");
        light();
        s_.sfx("flashSound1", 1);
        s_.setStep(spec_.litFlag);
        return;
    }
    s_.say(spec_.describe);
}

}  // namespace game::kit
