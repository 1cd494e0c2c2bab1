#pragma once
// Held copies made off the frame. Transforming a big picture smooth costs the software renderer
// several milliseconds (a map quadrant scaled down, a stage-sized cut-out zoomed), and a new
// texture for it as much again in fresh memory: too much for one frame. In a run of frames
// someone watches, where the engine blends onto the output, a big copy is made on a worker, by
// a software renderer of its own doing what the window's would, from the part of the picture the
// copy reads (copied out by other workers while the frame draws on and after it), into pixels the
// engine draws from. The draw goes on unheld meanwhile, and the copy
// shows a fixed number of draws after it was first asked for (waited for then, if need be), so
// what each frame shows never depends on how fast the worker was.
#include <SDL.h>

#include <cstddef>

#include "engine/display/picture.hpp"
#include "engine/display/render.hpp"
#include "engine/display/software_blend.hpp"

namespace engine {

// How a held copy is made: from `s` of `from`, smooth, to `at` on a frame of w x h (clear
// elsewhere), turned by `angle` and mirrored where asked, opaque or translucent.
struct HeldDrawing {
    SDL_Texture* from = nullptr;
    SDL_Rect s{};
    SDL_FRect at{};
    double angle = 0;
    bool flip = false, straight = true, opaque = false;
    int w = 0, h = 0;
};

enum class HeldLater {
    Drawn,   // drawn from the copy made off the frame
    Unheld,  // the copy is on its way, or waits for room: the caller draws unheld
    Cannot,  // not a copy made so (the caller holds it as in any other frame)
};

// Draws the picture placed as `p` from its copy made off the frame, at `to` on the output within
// `clip`, with `mod` (`replace`: an opaque copy neither faded nor tinted, copied as it is), or
// says why not. A placement is asked for its copy once it is drawn in two frames running.
HeldLater drawHeldLater(RenderContext& rc, const SDL_Rect& clip, const Picture& pic, const Picture::Placement& p,
                        const HeldDrawing& d, const SDL_Rect& to, BlendMod mod, bool replace);
// The draws of a placement, one a frame, from the one that asks for its copy to the one that shows it.
constexpr int kHeldDrawsOnTheWay = 3;
// Bytes of copies made off the frame kept at once, as many as held textures may take.
constexpr size_t kHeldLaterBudget = Picture::kHeldBudget;
// A frame is being drawn: copies not drawn in the last one are let go.
void nextHeldFrame();
// Waits until the workers have copied out what they read of the pictures. They read on after the
// frame (while the main thread sleeps till the next one): a texture they may read is freed, or
// painted into again, only after this.
void finishHeldCopying();
// While held, the workers copy out no source (a test's, of a copy on its way).
void holdHeldCopying(bool held);
// Copies the workers have not finished yet (a benchmark paces its frames while there are), and
// the bytes of those kept.
size_t heldCopiesComing();
size_t heldLaterBytes();

}  // namespace engine
