#pragma once
// Tools that serve a fixed set of uses, the flames sprite, the fire loop and the torch holder.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

// ---- tools ----

// Between two uses of its set a tool is only deselected (it serves hotspots of several scenes)
// or stays selected (it serves several hotspots of one scene, which are tapped one after another).
enum class BetweenUses { Deselect, StaySelected };

struct ToolSet {
    std::string tool;
    std::vector<std::string> flags;  // the progress flag each use sets
    BetweenUses between = BetweenUses::Deselect;
};

// Every tool of the game that serves a set of uses.
const std::vector<ToolSet>& toolSets();
const ToolSet* toolSet(const std::string& tool);
// The lit torch and the flint: every use only deselects them.
bool neverUsedUp(const std::string& tool);
// Whether the use at the site that sets `siteFlag` is the last of the tool's set: every other
// flag of the set is already set (read before the site sets its own).
bool lastUse(const Game& g, const std::string& tool, const std::string& siteFlag);

// A site of a tool: `u` with the tool as its wanted item and the set's rule for rule 2 (removed
// at the last use, otherwise deselected or left selected).
ItemUse toolUse(WorldScene& s, const std::string& tool, const std::string& siteFlag, ItemUse u);
// The rule by hand, for sites that do not go through ItemUse: removes the tool at its last use,
// otherwise deselects it or leaves it selected. True when the tool was removed.
bool applyToolRule(WorldScene& s, const std::string& tool, const std::string& siteFlag);

// ---- flames and fire ----

// The flames of a torch or a fire: frames 1 to 14 of the flames sheet over 2000 ms, looping;
// made at opacity 0 and paused. Built in any view of the game (the tutorial shows them too) or
// in a world scene, in its content group unless another parent is given.
class Flames {
public:
    Flames(Game& g, engine::Group& parent, double x, double y, double xScale, double yScale);
    Flames(WorldScene& s, double x, double y, double scale = 0.6, engine::Group* parent = nullptr);
    Flames(WorldScene& s, double x, double y, double xScale, double yScale, engine::Group* parent);
    void show();                 // opacity 1 and playing
    void fadeIn(double ms);      // playing, fading in
    void hide();                 // opacity 0 and paused
    const std::shared_ptr<engine::Sprite>& sprite() const { return sprite_; }

private:
    Game& g_;
    std::shared_ptr<engine::Sprite> sprite_;
};

// "fire" looping on a channel of the scene's own at the sound volume times the factor; hide
// "will" fades the channel out.
class FireLoop {
public:
    FireLoop(WorldScene& s, double factor = 0.2, int fromChannel = 5, double fadeOutMs = 500);
    void start(double factor = 0);  // 0: the loop's own factor
    int channel() const { return channel_; }

private:
    WorldScene& s_;
    double factor_, fadeOutMs_;
    int channel_;
    bool started_ = false;
};

// ---- torch holder ----

struct TorchHolderSpec {
    std::string torchPicture;  // the torch in the holder (hidden until a torch is placed)
    double torchX = 0, torchY = 0;
    std::string darkPicture;   // the dark overlay over the passage (visible until the torch burns)
    double darkX = 0, darkY = 0;
    double flamesX = 0, flamesY = 0, flamesScale = 0.6;
    std::string placedFlag;    // a torch is in the holder
    std::string litFlag;       // it burns
    bool takesUnlitTorch = true;  // the unlit torch can be laid in and lit there with the flint
    std::string describe = "wellTunnel1TorchHolder";
    double fireFactor = 0.2;
    double burningFireFactor = 0;  // the fire on entering with the torch already burning (0: fireFactor)
    int fireChannelFrom = 11;
    double fireFadeOutMs = 500;
    double darkFadeMs = 600;
    std::function<void()> onLit;  // the member's own lines when the torch starts to burn
};

// The holder's pictures (torch, lit-torch giver, dark overlay, flames) are made at construction;
// the hotspot by hotspot(), where the scene's drawing order puts it. Show "will" restores the
// state from the flags.
class TorchHolder {
public:
    TorchHolder(WorldScene& s, TorchHolderSpec spec, engine::Group* parent = nullptr);
    std::shared_ptr<engine::Rect> hotspot(double x, double y, double w, double h);
    bool burning() const;

    const std::shared_ptr<engine::Image>& torch() const { return torch_; }
    const std::shared_ptr<engine::Image>& dark() const { return dark_; }
    Flames& flames() { return flames_; }
    FireLoop& fire() { return fire_; }

private:
    void tap();
    void light();
    WorldScene& s_;
    TorchHolderSpec spec_;
    std::shared_ptr<engine::Image> torch_, giver_, dark_;
    Flames flames_;
    FireLoop fire_;
};

}  // namespace game::kit
