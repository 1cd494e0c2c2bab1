#pragma once
// Fire in the world: the flames sprite, the fire loop on a channel of the scene's own, the torch
// holder that lights a dark passage, and the sparks of a broken wire.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/lib/flames.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

// The flames in a world scene, in its content group unless another parent is given.
class Flames : public game::Flames {
public:
    Flames(WorldScene& s, double x, double y, double scale = 0.6, engine::Group* parent = nullptr);
    Flames(WorldScene& s, double x, double y, double xScale, double yScale, engine::Group* parent);
};

// "fire" looping on a channel of the scene's own at the sound volume times the factor; hide
// "will" fades the channel out. The channel is taken when the view is built.
class FireLoop {
public:
    FireLoop(WorldScene& s, double factor = 0.2, int fromChannel = 5, double fadeOutMs = 500);
    void start();                 // at the loop's own factor; a burning loop goes on as it is
    void start(double factor);    // at another factor (a fire found burning on entry)
    void stop();                  // at once (a fire put out in play)
    bool burning() const { return started_; }
    int channel() const { return channel_; }

private:
    WorldScene& s_;
    double factor_, fadeOutMs_;
    int from_;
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
    Flag placedFlag;           // a torch is in the holder
    Flag litFlag;              // it burns ("" : it burns once placed)
    bool takesUnlitTorch = true;  // the unlit torch can be laid in and lit there with the flint
    std::string describe = "wellTunnel1TorchHolder";
    double fireFactor = 0.2;
    double fireFactorOnEntry = 0;  // the loop's factor when found burning on entry (0 : fireFactor)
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

// ---- sparks ----

struct SparksSpec {
    std::string frameStem;     // frames frameStem + "_1.jpg" .. "_4.jpg"
    double x = 0, y = 0;
    double step = 250;         // each fade of a pass
    std::string sound = "electricSparks";
    double factor = 1;
    Flag stoppedFlag;          // once set, the sparks are out for good
    double soundOutAfterMs = 800;   // when they go out during a visit
    double framesOutAfterMs = 1801; // just after the pass that was running
};

// Sparks flickering in passes: frames 1 to 4 fade in one after another, then 4, 3 and 2 fade
// out again, frame 1 staying lit; a repeating timer starts the next pass without a gap. Their
// sound loops on a channel of the scene's own. Build the frames directly above the background.
class SparksLoop {
public:
    SparksLoop(WorldScene& s, SparksSpec spec, engine::Group* parent = nullptr);
    static constexpr int kFadesPerPass = 7;
    double passMs() const { return kFadesPerPass * spec_.step; }

    void start();    // show "will": a pass at once and the sound, unless the sparks are out
    void goOut();    // the sparks go out during this visit: the sound fades, the frames go dark
    void stop();     // hide "will": the fades end
    const std::array<std::shared_ptr<engine::Image>, 4>& frames() const { return frames_; }

private:
    void pass();
    void fade(int k);
    WorldScene& s_;
    SparksSpec spec_;
    std::array<std::shared_ptr<engine::Image>, 4> frames_;
    int channel_;
    engine::TimerId repeat_ = 0;
};

}  // namespace game::kit
