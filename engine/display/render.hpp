#pragma once
// Drawing primitives shared by the display objects. Pictures go through the renderer's copy
// path whenever their transform is a scale plus a rotation (that path is much faster on the
// software renderer); only a skew falls back to textured triangles.
#include <cstdint>

#include "engine/core/geometry.hpp"
#include "engine/display/object.hpp"
#include "engine/display/picture.hpp"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Assets;

struct RenderContext {
    SDL_Renderer* renderer = nullptr;
    Assets* assets = nullptr;
    double pixelScale = 1;  // output pixels per content unit
    bool software = false;  // the software renderer: faded pictures draw from pre-faded copies
    SDL_Surface* output = nullptr;  // its output, where the engine blends copies itself
    // A frame of a run someone watches: held copies are made off the frame (render_held.hpp).
    bool heldLater = false;
    Bounds target;          // the output, in pixels
    // Counters of the last frame, for benchmarks and tests.
    int copyCalls = 0, geometryCalls = 0;
    // This drawing's own number: what a group learns of its children while drawing holds for
    // this drawing alone.
    std::uint64_t drawing = newDrawing();
    static std::uint64_t newDrawing();
};

// Fills in `software`, `target` and `output` (where the engine can blend onto it) from the renderer.
RenderContext makeRenderContext(SDL_Renderer* renderer, Assets* assets, double pixelScale,
                                SDL_Surface* output = nullptr);

struct SourceRect {
    int x = 0, y = 0, w = 0, h = 0;  // w == 0: the whole picture
};

// Whether `box` placed by `m` reaches the part of the output drawn on: a picture that does not
// is neither waited for nor hurried (a strip's slides far off the screen).
bool landsOnOutput(const RenderContext& rc, const Bounds& box, const Affine& m);
void drawPicture(RenderContext& rc, const Picture& pic, const SourceRect& src, const Bounds& box,
                 const Affine& m, double alpha, const Color& tint = {1, 1, 1, 1});
// `lasting`: the fill is drawn over many frames, so a big translucent one may be copied from a
// solid picture of its colour where the engine does not blend it itself.
void fillBox(RenderContext& rc, const Bounds& box, const Affine& m, const Fill& fill, double alpha,
             bool lasting = true);
// Whether fillBox would paint every pixel of the output opaquely.
bool fillCoversTarget(const RenderContext& rc, const Bounds& box, const Affine& m, const Fill& fill, double alpha);
// Whether drawPicture would: the picture opaque at full alpha, its copy upright over every whole
// pixel of the output.
bool pictureCoversTarget(const RenderContext& rc, const Picture& pic, const Bounds& box, const Affine& m,
                         double alpha);
// The whole output made opaque black, as a frame starts where nothing covers it.
void clearOutput(RenderContext& rc);
// Lets go of what drawing keeps for a renderer that is about to go.
void forgetScratch(SDL_Renderer* r);
// A thick segment from p to q in local coordinates.
void drawSegment(RenderContext& rc, Point p, Point q, double width, const Affine& m, const Color& c, double alpha);

}  // namespace engine
