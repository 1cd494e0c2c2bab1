/*
 * Runs a scene's fire effects: flames, the fire sound, a holder that takes a torch, and a spark
 * animation of four pictures. TorchHolder drives its own Flames and FireLoop, both from a tap and
 * when the scene shows with the torch already burning. Saved steps decide what is shown and what a
 * tap may do next. FireLoop and SparksLoop take a sound channel when built and play on it when
 * started.
 */
#include "game/scenes/kit/fire.hpp"

#include "game/scenes/kit/reach.hpp"

namespace game::kit {

// ---------------------------------------------------------------- flames and fire loop

Flames::Flames(WorldScene& s, double x, double y, double scale, engine::Group* parent)
    : game::Flames(reach(s), parent ? *parent : s.content(), x, y, scale, scale) {}

Flames::Flames(WorldScene& s, double x, double y, double xScale, double yScale, engine::Group* parent)
    : game::Flames(reach(s), parent ? *parent : s.content(), x, y, xScale, yScale) {}

FireLoop::FireLoop(WorldScene& s, double factor, int from, double fadeOutMs)
    : s_(s), factor_(factor), fadeOutMs_(fadeOutMs), from_(from), channel_(s.takeChannel(from)) {}

void FireLoop::start() { start(factor_); }

// A second start before stop does nothing, even with another factor, so the volume of the first
// one stays.
void FireLoop::start(double factor) {
    if (started_) return;
    started_ = true;
    // A sound played since the view was built may have landed on the channel: it is not cut
    // off, the loop takes the next free one instead.
    if (channel_ && reach(s_).engine.audio->isChannelPlaying(channel_)) channel_ = s_.takeChannel(from_);
    s_.playOnChannel(channel_, "fire", factor, fadeOutMs_);
}

// Acts only on a loop that was started here, so a sound that something else put on the channel
// beforehand is not cut off.
void FireLoop::stop() {
    if (!started_) return;
    started_ = false;
    if (channel_) reach(s_).engine.audio->stop(channel_);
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
    // A second, invisible copy of the torch: tap hands it to the inventory as the object the lit
    // torch comes from.
    giver_ = s.picture(spec_.torchPicture, spec_.torchX, spec_.torchY, parent);
    giver_->name = "litTorchGiver";
    giver_->alpha = 0;
    dark_ = s.picture(spec_.darkPicture, spec_.darkX, spec_.darkY, parent);
    dark_->name = "darkOverlay";
    auto& sprite = flames_.sprite();
    // The flames were made before the pictures, so they would lie under the dark overlay without
    // this.
    if (sprite->parent()) sprite->toFront();
    // Restores the look from the saved steps, without the placing sounds or the fade. A torch
    // placed but not lit shows alone, with the overlay still dark. An entry factor of 0 or less
    // means the usual fireFactor.
    s.bind([this] {
        if (s_.step(spec_.placedFlag)) torch_->alpha = 1;
        if (burning()) {
            torch_->alpha = 1;
            dark_->alpha = 0;
            flames_.show();
            fire_.start(spec_.fireFactorOnEntry > 0 ? spec_.fireFactorOnEntry : spec_.fireFactor);
        }
    });
}

// With no litFlag, placing and lighting are one step, and placedFlag answers for both.
bool TorchHolder::burning() const { return s_.step(spec_.litFlag.empty() ? spec_.placedFlag : spec_.litFlag); }

std::shared_ptr<engine::Rect> TorchHolder::hotspot(double x, double y, double w, double h) {
    auto r = s_.hotspot(x, y, w, h, [this] { tap(); });
    r->name = "torchHolder";
    return r;
}

// Sets no step itself. On the flint path the caller sets litFlag afterwards, so onLit runs while
// burning() is still false.
void TorchHolder::light() {
    s_.tween(dark_, {.time = spec_.darkFadeMs, .alpha = 0});
    flames_.show();
    fire_.start();
    if (spec_.onLit) spec_.onLit();
}

// The order of the cases matters: a burning holder ignores the tap, an empty one takes a torch,
// and only a placed, unlit torch answers to the flint. Any other selection, or none, gets the
// description.
void TorchHolder::tap() {
    const std::string item = s_.selected();
    const bool placed = s_.step(spec_.placedFlag);
    if (burning()) return;
    if (!placed && spec_.takesUnlitTorch && item == "unlit_torch") {
        // The unlit torch leaves the inventory, while a lit one used below only loses its
        // selection.
        reach(s_).inventory.removeItemFromInventory(item);
        s_.sfx("placeWood", 0.5);
        torch_->alpha = 1;
        s_.setStep(spec_.placedFlag);
        return;
    }
    if (!placed && item == "lit_torch") {
        torch_->alpha = 1;
        reach(s_).inventory.clearSelectedItem();
        flames_.show();
        fire_.start();
        s_.sfx("placeWood", 0.5);
        s_.sfx("flashSound1", 1);
        s_.tween(dark_, {.time = spec_.darkFadeMs, .alpha = 0});
        // Both steps are set before the one save, so a holder with a litFlag is stored as placed
        // and lit together. onLit comes after the save here.
        reach(s_).steps[spec_.placedFlag.name()] = true;
        if (!spec_.litFlag.empty()) reach(s_).steps[spec_.litFlag.name()] = true;
        reach(s_).core.saveSteps();
        if (spec_.onLit) spec_.onLit();
        return;
    }
    if (placed && spec_.takesUnlitTorch && item == "flint") {
        s_.sfx("strikeMatch", 0.5);
        reach(s_).inventory.clearSelectedItem();
        // The burning torch comes back to the satchel; nothing is added when one is held already.
        reach(s_).inventory.addItemToInventory(giver_, "lit_torch");
        light();
        s_.sfx("flashSound1", 1);
        s_.setStep(spec_.litFlag);
        return;
    }
    s_.say(spec_.describe);
}


// ---------------------------------------------------------------- sparks

SparksLoop::SparksLoop(WorldScene& s, SparksSpec spec, engine::Group* parent)
    : s_(s), spec_(std::move(spec)), channel_(s.takeChannel()) {
    // The four frames lie on the same spot, later ones on top, and stay invisible until a pass
    // fades them in.
    for (int i = 0; i < 4; ++i) {
        frames_[i] = s.picture(spec_.frameStem + "_" + std::to_string(i + 1) + ".jpg", spec_.x, spec_.y, parent);
        frames_[i]->alpha = 0;
    }
}

void SparksLoop::start() {
    if (!spec_.stoppedFlag.empty() && s_.step(spec_.stoppedFlag)) return;
    // The first pass runs at once, because the repeating timer first fires after a whole passMs.
    pass();
    s_.playOnChannel(channel_, spec_.sound, spec_.factor);
    // The flag is asked again before each repeat, so setting it ends the sparks after the pass
    // under way, even without goOut.
    repeat_ = s_.duringVisit(passMs(), [this] {
        if (spec_.stoppedFlag.empty() || !s_.step(spec_.stoppedFlag)) pass();
    }, -1);
}

// Calls off the repeat first, so no new pass begins; the sound and the frames then go out after
// their own separate delays.
void SparksLoop::goOut() {
    s_.callOff(repeat_);
    const int ch = channel_;
    s_.duringVisit(spec_.soundOutAfterMs, [this, ch] {
        if (ch) reach(s_).core.fadeOutAudioChannel(ch);
    });
    s_.duringVisit(spec_.framesOutAfterMs, [this] {
        for (auto& f : frames_) {
            // A fade still running would write over the 0 set next.
            s_.stopTweens(f);
            f->alpha = 0;
        }
    });
}

// The frames keep whatever alpha they had reached.
void SparksLoop::stop() {
    for (auto& f : frames_) s_.stopTweens(f);
}

void SparksLoop::pass() { fade(0); }

// Fades 0..3 light frames 1 to 4; fades 4..6 put out frames 4, 3 and 2.
void SparksLoop::fade(int k) {
    if (k >= kFadesPerPass) return;
    // Fade 4 takes index 7 - 4 = 3 and fade 6 takes index 1. Index 0 gets no fade-out, so the
    // first frame stays lit from one pass to the next.
    const int frame = k < 4 ? k : 7 - k;
    // Each fade starts the next from its onComplete, so the frames change one after another and
    // not together.
    s_.tween(frames_[frame], {.time = spec_.step, .alpha = k < 4 ? 1.0 : 0.0, .onComplete = [this, k] { fade(k + 1); }});
}

}  // namespace game::kit
