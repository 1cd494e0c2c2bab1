#pragma once
// A picture in memory and its textures, one per renderer that has drawn it, with the faded and
// transformed copies drawing keeps of it. Pixels are held in the window's own layout
// (ARGB8888), so the software renderer blits them on its fast paths.
// A big picture that can be made again (a file of the game's own, a placeholder) lets its
// pixels go once a texture holds them, so that it is not held twice. One painted as rows (a
// stand-in, a smoothed shape) keeps only its distinct rows, and is drawn from them where the
// engine blends onto the output.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/decoder.hpp"

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Picture {
public:
    // Takes ownership of the surface; converts it to 32-bit ARGB.
    explicit Picture(SDL_Surface* surface, bool placeholder = false);
    // Makes the picture's pixels anew (see setSource).
    using Source = std::function<SDL_Surface*()>;
    // A picture whose rows mostly repeat (a stand-in is an edge, a flat fill and a label), kept
    // as its distinct rows, each once: a stage-sized stand-in holds a twentieth of its pixels,
    // painted in a fraction of the time. Where the engine blends onto the output, it draws
    // straight from them.
    struct Rows {
        int width = 0;
        std::vector<std::uint32_t> pixels;  // the distinct rows, `width` each, ARGB8888
        std::vector<std::uint32_t> rowOf;   // for each row of the picture, which distinct row it is
        std::vector<const std::uint32_t*> starts;  // where each row of the picture starts, made by finish()
        void finish();
        size_t bytes() const;
    };
    // Paints every pixel of the picture into a surface of its size, in the pictures' layout or
    // in the same without alpha (what was there before is not known); false when it cannot.
    using Painter = std::function<bool(SDL_Surface* into)>;
    // A picture of a known size painted when it is first needed (a stand-in that never shows
    // costs nothing), straight into its texture where the renderer lets it be written: no
    // pixels held beside it, none copied.
    Picture(int width, int height, Painter painter, bool placeholder);
    // Paints the rows of a picture of its size (`width` set, `rowOf` one per row, every one the
    // first distinct row); false when it cannot.
    using RowPainter = std::function<bool(Rows& into)>;
    // Likewise, painted as its rows, and from them into a texture or surface wherever one is needed.
    Picture(int width, int height, RowPainter painter, bool placeholder);
    // The rows of a picture painted as rows, painted at the first call; null for any other.
    const Rows* rows() const;
    // A picture of a file a worker decodes (its size read from the file's header): its pixels
    // arrive later, made again by `source` once let go. Whatever needs them first waits for them,
    // so it is never drawn half-decoded nor as anything else; a file that turns out broken
    // becomes `broken`'s placeholder (of the size its header gave).
    using Broken = std::function<void(Picture&)>;
    Picture(int width, int height, PictureDecoder::JobRef pixels, Source source, Broken broken);
    // Takes the pixels once the worker is done with them (waits for it with `wait`); false while
    // they are still to come.
    bool arrive(bool wait = false) const;
    // Whether the picture can be drawn without waiting for a worker or making its texture: its
    // pixels have come and the texture it is first drawn from is made (or it was never sent
    // to a worker).
    bool isReady() const { return !job_ && !toPrepare_; }
    // A worker is decoding its pixels.
    bool decodeUnderWay() const { return job_ && job_->underWay(); }
    // Whether a draw may show the picture now: its pixels have come, or this is the
    // kFramesAwaited-th frame it is drawn in on the screen while on its way, no worker has begun
    // it, and its decode is done here. Until then a draw leaves it out: a picture shown before it
    // has come (asked for at once, or behind a curtain that lifted at its bound) comes in a few
    // frames late rather than cost a frame its decode, and never shows half-decoded or as
    // anything else. One a worker is decoding is never waited for: it would come no sooner
    // than the frame after the worker is done.
    // Likewise, once they have come, it is left out while its texture is still being filled in
    // bands, up to kFramesUploaded frames (room for a screen of four maps at the bands' rate: a
    // curtain lifts after a bounded wait, and what it shows comes in as it fades), then what is
    // left is uploaded in the frame; one waited for in the frame is drawn at once.
    bool drawableNow() const;
    static constexpr std::uint64_t kFramesAwaited = 3;
    static constexpr std::uint64_t kFramesUploaded = 24;
    static constexpr std::uint64_t kFramesFaulted = 1;
    // Makes that texture ahead of its first draw, once the pixels have come: made once, then
    // filled a band of rows at a time, at most `most` bytes a call (a row at least), so that a
    // big picture's upload spreads over frames; the bytes it uploaded, and a fresh texture's size
    // as it is made (fresh memory costs more than the copy). The texture shows only once it is
    // whole: a draw before then uploads the rest first.
    size_t prepare(SDL_Renderer* r, size_t most = SIZE_MAX) const;
    // Someone waits for the picture to be ready (a scene change): it goes before the others.
    void wanted() const { wanted_ = true; }
    bool isWanted() const { return wanted_; }
    // Turns the picture into a painted one (a file that would not decode).
    void paintInstead(RowPainter painter);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels, made again from the source if they were let go; they stay until the picture
    // next makes a texture.
    SDL_Surface* surface() const;
    bool isPlaceholder() const { return placeholder_; }
    // The surface's pixels changed: textures are rebuilt at their next use, and the pixels are
    // kept from then on (the source no longer makes them).
    void touch();

    // The colour a painted picture is mostly painted in (ARGB8888): drawn in its place while the
    // frame has no room left to paint it.
    void setFlatColour(std::uint32_t argb) { flatColour_ = argb; hasFlatColour_ = true; }
    std::uint32_t flatColour() const { return flatColour_; }
    // Painting pictures for the first time costs a frame: fresh memory and a pass over it, or,
    // kept as rows, a stand-in's label set in letters (a picture counts its size either way). While
    // a budget is set for a renderer, the first picture painted in a frame always is, and those
    // after it only as long as the frame has painted fewer than `pixels`; null sets none (every
    // picture is painted when it is needed). Display sets it for the frames it draws one after
    // another on the window, nowhere the pixels are needed now.
    static void setPaintBudget(SDL_Renderer* r, size_t pixels);
    // Whether drawing the picture on this renderer now would paint it and the frame has no room
    // left for that: it is drawn as its flat colour instead and painted in a later frame. A
    // picture that is painted is counted against the frame's budget.
    bool waitsToPaint(SDL_Renderer* r) const;

    // How to make the same pixels again (in any layout; null when that fails). A picture with a
    // source lets its pixels go once a texture holds them, if it is big enough to matter.
    void setSource(Source source) { source_ = std::move(source); }
    // Whether the pixels are in memory now (else the textures alone hold the picture).
    bool holdsPixels() const { return surface_ != nullptr; }

    // Every pixel fully opaque: such a picture may be copied without blending.
    bool isOpaque() const;
    // The maker knows whether every pixel is opaque: no pass over them to find out.
    void setOpaque(bool opaque) const;
    // Memory the picture holds: its pixels, its textures and its faded copies.
    size_t bytes() const;

    // The picture with its alpha channel, for every way of drawing it.
    SDL_Texture* texture(SDL_Renderer* r) const;
    // An opaque picture without an alpha channel, for straight copies: faded by the renderer's
    // own alpha modulation, which the software renderer does on a fast path for such pixels.
    // Null for a picture that is not opaque.
    SDL_Texture* opaqueTexture(SDL_Renderer* r) const;
    // Whether a translucent picture drawn at this copy level should come from a pre-faded copy
    // on the software renderer (such a copy blends several times faster than the renderer
    // modulates per-pixel alpha). Small pictures always do; a big one only once its level holds
    // from one draw to the next (a dimmed backdrop): while it fades, copies would cost more
    // than they save, and the renderer's own alpha modulation draws it. Where the engine blends
    // the copy itself (`engineBlends`), fading costs it little and a big one never does.
    bool fadesByCopy(std::uint8_t level, bool engineBlends = false) const;
    // The picture with its alpha already scaled by level / 255. Levels are steps of
    // fadeLevel(), so a fade passes through a bounded set of copies that later fades reuse;
    // copies are kept within fadedBudget(), least recently used first out.
    SDL_Texture* fadedTexture(SDL_Renderer* r, std::uint8_t level) const;
    // The copy level that stands for an alpha: steps of 4 out of 255, which no eye tells apart,
    // 255 kept exact; 0 draws nothing.
    static std::uint8_t fadeLevel(std::uint8_t alpha);
    // How many bytes of faded copies the picture may keep.
    size_t fadedBudget() const;
    // Faded copies made so far (each costs a pass over the pixels and a new texture).
    std::uint64_t fadedCopiesMade() const { return fadedMade_; }
    // How one draw puts the picture on the output, bar its place: the texture it copies from
    // (plain, opaque or faded), the source rectangle, the output size, the turn and the flip.
    struct Placement {
        const SDL_Texture* from = nullptr;
        int level = 255;  // the fade level of `from`
        int sx = 0, sy = 0, sw = 0, sh = 0;
        float w = 0, h = 0;
        double angle = 0;
        bool flip = false;
        bool operator==(const Placement&) const = default;
    };
    // The copy held of the picture as a placement draws it (cut, scaled and turned already), so
    // that the software renderer blits it as it is rather than transforming the picture every
    // frame; null while the placement is new. A placement asked for on two draws running is
    // worth holding: `make` makes its copy (of `bytes`) then. One copy per picture, all of them
    // together within kHeldBudget bytes: room is made from copies not drawn in this frame or the
    // last, the least recently used first, and where there is none the draw goes on unheld
    // (rather than copies taking each other's place every frame). Past its first, a frame makes
    // copies of kHeldMadePerFrame bytes at most; the others are made in the frames after.
    using MakeCopy = std::function<SDL_Texture*()>;
    SDL_Texture* heldCopy(SDL_Renderer* r, const Placement& p, size_t bytes, const MakeCopy& make) const;
    static constexpr size_t kHeldBudget = size_t(24) << 20;
    static constexpr size_t kHeldMadePerFrame = size_t(1) << 20;
    // A new frame is being drawn (held copies drawn in the last one are kept).
    static void nextFrame();
    // Copies held so far.
    std::uint64_t heldCopiesMade() const { return heldMade_; }
    // The textures of painted pictures that went, kept a little while (see paintedTexture).
    static size_t spareBytes();
    // Memory every live picture holds with those spare textures, and how many pictures there
    // are (for benchmarks).
    static size_t liveBytes(size_t* count = nullptr);
    // A renderer is going away: drop its textures from every live picture.
    static void forgetRenderer(SDL_Renderer* r);

private:
    struct Tex {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        bool reusable = false;  // streaming: a spare for another picture of its size once this one goes
        int rowsDone = 0;       // rows uploaded so far; a texture is drawn only once all are
    };
    struct Faded {
        SDL_Renderer* renderer = nullptr;
        std::uint8_t level = 0;
        std::uint64_t version = 0, lastUse = 0;
        SDL_Texture* texture = nullptr;
    };
    struct Held {
        SDL_Renderer* renderer = nullptr;
        Placement placement;
        std::uint64_t version = 0, lastUse = 0, lastFrame = 0;
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
    };
    void dropHeld() const;
    SDL_Texture* cachedTexture(std::map<SDL_Renderer*, Tex>& in, SDL_Renderer* r, bool withAlpha) const;
    // Makes the texture, empty; false when it cannot be made. `fresh`: set when it is new memory
    // rather than a spare's.
    bool startTexture(Tex& t, SDL_Renderer* r, bool withAlpha, bool* fresh = nullptr) const;
    // No texture is made ahead any more (it is made, given up, or made at a draw): its pixels
    // no longer count as awaiting one.
    void stopPreparing() const;
    // Whether a texture of the picture may be made now: a big one's memory is faulted in by a
    // worker first, waited for up to kFramesFaulted frames.
    bool memoryFaultedIn(SDL_Renderer* r, bool withAlpha) const;
    // A new texture of the picture's size, in the memory faulted in for it where there is some.
    SDL_Texture* makeTexture(SDL_Renderer* r, std::uint32_t format, int access, bool* fresh) const;
    // Uploads the next rows of the pixels, at most `rows`; the bytes uploaded.
    size_t uploadRows(Tex& t, int rows) const;
    size_t pixelBytes() const;
    // A texture the painter painted into, or null. Fresh memory costs a frame far more than
    // painting does (a stage-sized stand-in on the software renderer: about 2.5 ms into a new
    // texture, 0.6 ms into one already faulted in), so a spare texture of the same size and
    // layout, left by a painted picture that went, is painted into first.
    SDL_Texture* paintedTexture(SDL_Renderer* r, std::uint32_t format) const;
    // Frees the pixels where a texture holds them and the source can make them again.
    void letPixelsGo() const;

    void usePainter(Painter painter);
    void useRowPainter(RowPainter painter);
    mutable SDL_Surface* surface_ = nullptr;
    int width_ = 1, height_ = 1;
    Source source_;
    Painter painter_;
    RowPainter rowPainter_;
    mutable PictureDecoder::JobRef job_;  // the pixels on their way
    mutable FaultedBlock block_;          // memory for its texture, faulted in ahead
    mutable std::shared_ptr<BlockOnItsWay> blockComing_;
    mutable AwaitingTexture awaiting_;
    mutable std::uint64_t blockAskedAt_ = 0;  // the frame its texture's memory was first asked for
    Broken broken_;
    mutable bool toPrepare_ = false, wanted_ = false;
    mutable std::optional<std::uint64_t> firstDrawnAt_;  // while its pixels were on their way
    mutable std::uint64_t arrivedAtFrame_ = 0;
    mutable std::optional<std::uint64_t> drawableAtFrame_;
    mutable std::unique_ptr<Rows> rows_;
    mutable bool rowsFailed_ = false;
    mutable bool placeholder_ = false;
    bool hasFlatColour_ = false;
    std::uint32_t flatColour_ = 0;
    std::uint64_t version_ = 1;
    mutable std::uint64_t opaqueVersion_ = 0;
    mutable bool opaque_ = false;
    mutable std::map<SDL_Renderer*, Tex> textures_, opaqueTextures_;
    mutable std::vector<Faded> faded_;
    mutable std::uint64_t fadedUses_ = 0, fadedMade_ = 0;
    mutable int lastLevel_ = -1;  // the level a big picture was last drawn at
    mutable Held held_;
    mutable Placement lastPlacement_;  // the placement of the last draw, held or not
    mutable SDL_Renderer* lastPlacementRenderer_ = nullptr;
    mutable std::uint64_t heldMade_ = 0;
};

using PictureRef = std::shared_ptr<Picture>;

// A new blank RGBA surface (transparent).
SDL_Surface* newRgbaSurface(int w, int h);

}  // namespace engine
