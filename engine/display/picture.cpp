#include "engine/display/picture.hpp"

#include <SDL.h>

#include <algorithm>
#include <set>

#include "engine/display/frame_work.hpp"
#include "engine/display/render.hpp"
#include "engine/display/render_held.hpp"
#include "engine/display/row_bands.hpp"

namespace engine {
namespace {

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// A texture of the software renderer is a surface whichever its access; made streaming, its
// pixels can be read by the engine's own blend.
int readableAccess(SDL_Renderer* r) {
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    return software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
}

constexpr Uint32 kAlphaMask = 0xff000000u;  // ARGB8888, read as one word

std::set<const Picture*>& livePictures() {
    static std::set<const Picture*> live;
    return live;
}

// Bytes of every picture's held copy together, and a clock of their uses.
size_t heldTotal = 0;
size_t heldMadeThisFrame = 0;  // bytes of held copies made in this frame
std::uint64_t heldUses = 0, frames = 1;

// The frame's budget for painting pictures: on which renderer, how many pixels, how many painted.
SDL_Renderer* budgetRenderer = nullptr;
size_t budgetPixels = 0, paintedPixels = 0;

// Textures of pictures that went, newest last: painted or copied into again by the next picture
// of their size within a few seconds' frames, and within two stages' worth of bytes (one is painted a frame).
struct Spare {
    SDL_Renderer* renderer = nullptr;
    Uint32 format = 0;
    int w = 0, h = 0;
    SDL_Texture* texture = nullptr;
    std::uint64_t frame = 0;
    size_t bytes() const { return static_cast<size_t>(w) * h * 4; }
};
// Never destroyed: a picture that goes at exit still leaves its texture here.
std::vector<Spare>& spares = *new std::vector<Spare>;
constexpr size_t kSpareBytes = size_t(8) << 20;
constexpr std::uint64_t kSpareFrames = 180;

// A texture held copies may still be reading out (they read after the frame, while the main
// thread sleeps) is let go only once they are done with it.
void destroyTexture(SDL_Texture* t) {
    finishHeldCopying();
    SDL_DestroyTexture(t);
}

size_t spareTotal() {
    size_t n = 0;
    for (const Spare& s : spares) n += s.bytes();
    return n;
}

void keepSpare(SDL_Renderer* r, Uint32 format, int w, int h, SDL_Texture* tex) {
    finishHeldCopying();  // a spare is painted into again
    const Spare spare{r, format, w, h, tex, frames};
    if (spare.bytes() > kSpareBytes) {
        destroyTexture(tex);
        return;
    }
    while (!spares.empty() && spareTotal() + spare.bytes() > kSpareBytes) {
        destroyTexture(spares.front().texture);
        spares.erase(spares.begin());
    }
    spares.push_back(spare);
}

// The latest spare that a texture of this renderer, layout and size may be.
std::vector<Spare>::reverse_iterator findSpare(SDL_Renderer* r, Uint32 format, int w, int h) {
    return std::find_if(spares.rbegin(), spares.rend(), [&](const Spare& s) {
        return s.renderer == r && s.format == format && s.w == w && s.h == h;
    });
}

bool hasSpare(SDL_Renderer* r, Uint32 format, int w, int h) { return findSpare(r, format, w, h) != spares.rend(); }

SDL_Texture* takeSpare(SDL_Renderer* r, Uint32 format, int w, int h) {
    const auto it = findSpare(r, format, w, h);
    if (it == spares.rend()) return nullptr;
    SDL_Texture* tex = it->texture;
    spares.erase(std::next(it).base());
    // As a new texture would be: drawing sets what it needs, but never assumes.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return tex;
}

// Big pictures count as such for their faded copies' steps and budget.
constexpr size_t kBigPixels = 256 * 256;

}  // namespace

SDL_Surface* newRgbaSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w < 1 ? 1 : w, h < 1 ? 1 : h, 32, SDL_PIXELFORMAT_RGBA32);
}

namespace {

// The surface in the pictures' own layout (the one given is freed); null stays null.
SDL_Surface* inPictureLayout(SDL_Surface* surface) {
    if (!surface || surface->format->format == kPixelFormat) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0);
    SDL_FreeSurface(surface);
    return converted;
}

}  // namespace

Picture::Picture(SDL_Surface* surface, bool placeholder) : placeholder_(placeholder) {
    surface_ = inPictureLayout(surface);
    if (!surface_) surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, kPixelFormat);
    width_ = surface_->w;
    height_ = surface_->h;
    livePictures().insert(this);
}

void Picture::Rows::finish() {
    starts.resize(rowOf.size());
    for (size_t y = 0; y < rowOf.size(); ++y) starts[y] = pixels.data() + size_t(rowOf[y]) * width;
}

size_t Picture::Rows::bytes() const {
    return pixels.size() * sizeof(std::uint32_t) + rowOf.size() * sizeof(std::uint32_t) +
           starts.size() * sizeof(const std::uint32_t*);
}

namespace {

// The rows laid out whole into pixels of their size, in the pictures' layout or the same
// without alpha (the words are the same).
void copyRows(const Picture::Rows& rows, void* pixels, int pitch) {
    for (size_t y = 0; y < rows.starts.size(); ++y)
        std::copy_n(rows.starts[y], rows.width, reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch));
}

}  // namespace

Picture::Picture(int width, int height, Painter painter, bool placeholder)
    : width_(std::max(1, width)), height_(std::max(1, height)), placeholder_(placeholder) {
    usePainter(std::move(painter));
    livePictures().insert(this);
}

void Picture::usePainter(Painter painter) {
    painter_ = std::move(painter);
    source_ = [paint = painter_, w = width_, h = height_]() -> SDL_Surface* {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kPixelFormat);
        if (s && !paint(s)) {
            SDL_FreeSurface(s);
            s = nullptr;
        }
        return s;
    };
}

void Picture::useRowPainter(RowPainter painter) {
    usePainter([this](SDL_Surface* into) {
        const Rows* r = rows();
        if (!r || into->w != r->width || into->h != static_cast<int>(r->starts.size())) return false;
        const bool locked = SDL_MUSTLOCK(into);
        if (locked && SDL_LockSurface(into) != 0) return false;
        copyRows(*r, into->pixels, into->pitch);
        if (locked) SDL_UnlockSurface(into);
        return true;
    });
    rowPainter_ = std::move(painter);
}

Picture::Picture(int width, int height, RowPainter painter, bool placeholder)
    : width_(std::max(1, width)), height_(std::max(1, height)), placeholder_(placeholder) {
    useRowPainter(std::move(painter));
    livePictures().insert(this);
}

Picture::Picture(int width, int height, PictureDecoder::JobRef pixels, Source source, Broken broken)
    : width_(std::max(1, width)), height_(std::max(1, height)), source_(std::move(source)),
      job_(std::move(pixels)), broken_(std::move(broken)), toPrepare_(true) {
    livePictures().insert(this);
}

bool Picture::drawableNow() const {
    // Asked again in the frame (whether it covers the output, then to draw it), the same answer.
    if (drawableAtFrame_ == frames) return true;
    if (job_) {
        const bool coming = !job_->done();
        if (coming) job_->hurry();
        if (!firstDrawnAt_) firstDrawnAt_ = frames;
        const bool due = frames + 1 >= *firstDrawnAt_ + kFramesAwaited;
        const bool decodedHere = due && coming && job_->decodeHereIfUnbegun();
        if (decodedHere) ++frame_work::picturesDecoded;  // the frame's cost
        if (!arrive()) return false;
        if (decodedHere) {  // its decode was this frame's already: its upload too
            drawableAtFrame_ = frames;
            return true;
        }
    }
    if (!toPrepare_ || frames >= arrivedAtFrame_ + kFramesUploaded) {
        drawableAtFrame_ = frames;
        return true;
    }
    wanted_ = true;  // shown: its bands go first
    return false;
}

bool Picture::arrive(bool wait) const {
    if (!job_) return true;
    if (!job_->done()) {
        if (!wait) return false;
        ++frame_work::picturesDecoded;  // waited for in the frame: its cost is the frame's
    }
    PictureDecoder::JobRef job = std::move(job_);
    job_.reset();
    arrivedAtFrame_ = frames;
    SDL_Surface* s = job->take();
    // What the header said and what decoded must agree, or the picture is not the file's.
    if (s && (s->w != width_ || s->h != height_)) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    if (!s) {
        stopPreparing();
        auto* self = const_cast<Picture*>(this);
        if (self->broken_) self->broken_(*self);
        return true;
    }
    surface_ = s;
    setOpaque(job->opaque());
    blockComing_ = job->takeBlock();
    awaiting_ = job->takeAwaiting();
    if (blockComing_) blockAskedAt_ = frames;
    return true;
}

void Picture::paintInstead(RowPainter painter) {
    job_.reset();
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    stopPreparing();
    blockComing_.reset();
    placeholder_ = true;
    ++version_;
    useRowPainter(std::move(painter));
}

size_t Picture::prepare(SDL_Renderer* r, size_t most) const {
    if (!toPrepare_ || !arrive()) return 0;
    if (!r) {
        stopPreparing();
        blockComing_.reset();
        return 0;
    }
    const bool withAlpha = !isOpaque();
    Tex& t = (withAlpha ? textures_ : opaqueTextures_)[r];
    size_t made = 0;
    if (!t.texture || t.version != version_) {
        if (!memoryFaultedIn(r, withAlpha)) return 0;
        bool fresh = false;
        if (!startTexture(t, r, withAlpha, &fresh)) {
            stopPreparing();  // drawing makes what it can
            return 0;
        }
        // Fresh texture memory costs the frame more than a copy into it: it counts as its size.
        if (fresh) made += pixelBytes();
    }
    const size_t rowBytes = size_t(width_) * 4;
    const size_t left = most > made ? most - made : 0;
    made += uploadRows(t, static_cast<int>(std::clamp<size_t>(left / rowBytes, 1, height_)));
    if (t.rowsDone >= height_) {
        stopPreparing();
        letPixelsGo();
    }
    return made;
}

const Picture::Rows* Picture::rows() const {
    if (rows_ || rowsFailed_ || !rowPainter_) return rows_.get();
    auto made = std::make_unique<Rows>();
    made->width = width_;
    made->rowOf.assign(height_, 0);
    // Rows that would point past the distinct ones are a painter's fault, never drawn from.
    const bool valid = rowPainter_(*made) && made->width == width_ && made->rowOf.size() == size_t(height_) &&
                       made->pixels.size() % width_ == 0 &&
                       std::all_of(made->rowOf.begin(), made->rowOf.end(),
                                   [&](std::uint32_t i) { return i < made->pixels.size() / width_; });
    if (!valid) {
        rowsFailed_ = true;
        return nullptr;
    }
    made->finish();
    rows_ = std::move(made);
    frame_work::rowBytesMade += rows_->bytes();
    return rows_.get();
}

Picture::~Picture() {
    livePictures().erase(this);
    for (auto* in : {&textures_, &opaqueTextures_})
        for (auto& [r, t] : *in) {
            if (!t.texture) continue;
            if (t.reusable)
                keepSpare(r, in == &textures_ ? kPixelFormat : Uint32(SDL_PIXELFORMAT_RGB888), width_, height_, t.texture);
            else
                destroyTexture(t.texture);
        }
    for (auto& f : faded_)
        if (f.texture) destroyTexture(f.texture);
    dropHeld();
    if (surface_) SDL_FreeSurface(surface_);
}

size_t Picture::pixelBytes() const { return static_cast<size_t>(width_) * height_ * 4; }

SDL_Surface* Picture::surface() const {
    arrive(true);
    if (surface_) return surface_;
    SDL_Surface* again = source_ ? inPictureLayout(source_()) : nullptr;
    // A source that no longer gives the same picture (a file gone since) leaves it blank rather
    // than drawn at another size.
    if (again && (again->w != width_ || again->h != height_)) {
        SDL_FreeSurface(again);
        again = nullptr;
    }
    if (!again) {
        again = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, kPixelFormat);
        if (again) SDL_FillRect(again, nullptr, 0);
    }
    surface_ = again;
    return surface_;
}

void Picture::touch() {
    surface();  // whoever changed the pixels holds them; never let a blank stand in for them
    ++version_;
    source_ = nullptr;
    painter_ = nullptr;
    rowPainter_ = nullptr;
    rows_.reset();
}

void Picture::letPixelsGo() const {
    if (!surface_ || !source_ || static_cast<size_t>(width_) * height_ <= kBigPixels) return;
    bool held = false;
    for (auto* in : {&textures_, &opaqueTextures_})
        for (auto& [r, t] : *in) held = held || (t.texture && t.version == version_ && t.rowsDone >= height_);
    if (!held) return;
    isOpaque();  // known before the pixels go, so no later draw has to make them again for it
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

bool Picture::isOpaque() const {
    arrive(true);
    if (opaqueVersion_ == version_) return opaque_;
    opaque_ = true;
    SDL_Surface* px = surface();
    SDL_LockSurface(px);
    for (int y = 0; y < px->h && opaque_; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(px->pixels) + y * px->pitch);
        for (int x = 0; x < px->w; ++x)
            if ((row[x] & kAlphaMask) != kAlphaMask) { opaque_ = false; break; }
    }
    SDL_UnlockSurface(px);
    opaqueVersion_ = version_;
    return opaque_;
}

void Picture::setOpaque(bool opaque) const {
    opaque_ = opaque;
    opaqueVersion_ = version_;
}

size_t Picture::bytes() const {
    size_t n = surface_ ? static_cast<size_t>(surface_->pitch) * surface_->h : 0;
    for (auto* in : {&textures_, &opaqueTextures_})
        for (auto& [r, t] : *in)
            if (t.texture) n += pixelBytes();
    for (auto& f : faded_)
        if (f.texture) n += pixelBytes();
    if (rows_) n += rows_->bytes();
    return n + held_.bytes;
}

SDL_Texture* Picture::cachedTexture(std::map<SDL_Renderer*, Tex>& in, SDL_Renderer* r, bool withAlpha) const {
    arrive(true);
    stopPreparing();
    Tex& t = in[r];
    if (t.texture && t.version == version_) {
        blockComing_.reset();
        // Part of it uploaded ahead: the rest now, so that it never shows half-made.
        if (t.rowsDone < height_) {
            uploadRows(t, height_);
            letPixelsGo();
        }
        return t.texture;
    }
    if (!surface_ && painter_) {
        if (t.texture) destroyTexture(t.texture);
        if ((t.texture = paintedTexture(r, withAlpha ? kPixelFormat : Uint32(SDL_PIXELFORMAT_RGB888)))) {
            SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            t.version = version_;
            t.reusable = true;
            t.rowsDone = height_;
            return t.texture;
        }
    }
    if (!startTexture(t, r, withAlpha)) return nullptr;
    uploadRows(t, height_);
    letPixelsGo();
    return t.texture;
}

bool Picture::startTexture(Tex& t, SDL_Renderer* r, bool withAlpha, bool* fresh) const {
    if (t.texture) destroyTexture(t.texture);
    t.texture = nullptr;
    t.reusable = false;
    t.rowsDone = 0;
    t.version = version_;
    const Uint32 format = withAlpha ? kPixelFormat : Uint32(SDL_PIXELFORMAT_RGB888);
    // Made now: memory asked for and not come yet is not waited for.
    if (blockComing_ && !block_) block_ = blockComing_->take();
    blockComing_.reset();
    // Memory already faulted in costs a copy a fraction of what fresh memory costs: a spare
    // texture of the size, left by a picture that went, goes first.
    const bool streaming = readableAccess(r) == SDL_TEXTUREACCESS_STREAMING;
    if (streaming && (t.texture = takeSpare(r, format, width_, height_))) {
        ++frame_work::texturesReused;
    } else if ((t.texture = makeTexture(r, format, readableAccess(r), fresh))) {
        ++frame_work::texturesMade;
    } else if (withAlpha && (t.texture = SDL_CreateTextureFromSurface(r, surface()))) {
        ++frame_work::texturesMade;
        frame_work::textureBytesMade += pixelBytes();
        t.rowsDone = height_;  // made whole from the pixels
    }
    block_ = {};  // what it was not taken for goes
    if (!t.texture) return false;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    t.reusable = streaming;
    return true;
}

void Picture::stopPreparing() const {
    toPrepare_ = false;
    awaiting_.release();
}

bool Picture::memoryFaultedIn(SDL_Renderer* r, bool withAlpha) const {
    if (block_ || pixelBytes() < kFaultedFrom || readableAccess(r) != SDL_TEXTUREACCESS_STREAMING ||
        hasSpare(r, withAlpha ? kPixelFormat : Uint32(SDL_PIXELFORMAT_RGB888), width_, height_))
        return true;
    if (!blockComing_ && (blockComing_ = faultInAhead(pixelBytes()))) blockAskedAt_ = frames;
    // No room yet: those asked for first are taken first (or made without it at the deadline).
    if (!blockComing_) return false;
    if (blockComing_->arrived()) {
        block_ = blockComing_->take();
        blockComing_.reset();
        return true;
    }
    // Waited for a frame: made then, whether or not it came (faulting in a map's texture takes
    // a worker a few milliseconds), so that it is never waited for in the frame.
    if (frames < blockAskedAt_ + kFramesFaulted) return false;
    blockComing_.reset();
    return true;
}

SDL_Texture* Picture::makeTexture(SDL_Renderer* r, std::uint32_t format, int access, bool* fresh) const {
    const OfferedBlock offer(block_);
    SDL_Texture* tex = SDL_CreateTexture(r, format, access, width_, height_);
    if (tex && fresh) *fresh = !offer.taken();
    return tex;
}

size_t Picture::uploadRows(Tex& t, int rows) const {
    const int n = std::min(rows, height_ - t.rowsDone);
    if (n <= 0 || !t.texture) return 0;
    SDL_Surface* px = surface();
    SDL_LockSurface(px);
    const SDL_Rect band{0, t.rowsDone, width_, n};
    const Uint8* from = static_cast<const Uint8*>(px->pixels) + size_t(t.rowsDone) * px->pitch;
    // A streaming texture's rows are written where they are, shared out like a copy onto the output.
    void* into = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t.texture, &band, &into, &pitch) == 0) {
        const size_t rowBytes = size_t(width_) * 4;
        inRowBands(0, n, long(width_) * n, [&](int first, int end) {
            for (int y = first; y < end; ++y)
                std::copy_n(from + size_t(y) * px->pitch, rowBytes, static_cast<Uint8*>(into) + size_t(y) * pitch);
        });
        SDL_UnlockTexture(t.texture);
    } else {
        SDL_UpdateTexture(t.texture, &band, from, px->pitch);
    }
    SDL_UnlockSurface(px);
    t.rowsDone += n;
    const size_t bytes = size_t(width_) * n * 4;
    frame_work::textureBytesMade += bytes;
    return bytes;
}

void Picture::setPaintBudget(SDL_Renderer* r, size_t pixels) {
    budgetRenderer = r;
    budgetPixels = pixels;
    paintedPixels = 0;
}

bool Picture::waitsToPaint(SDL_Renderer* r) const {
    if (!r || r != budgetRenderer || !painter_ || !hasFlatColour_ || surface_ || rows_) return false;
    // Pixels already made for this renderer in any form: nothing is painted.
    for (auto* in : {&textures_, &opaqueTextures_})
        if (auto it = in->find(r); it != in->end() && it->second.texture && it->second.version == version_) return false;
    for (const Faded& f : faded_)
        if (f.renderer == r && f.version == version_ && f.texture) return false;
    const size_t pixels = static_cast<size_t>(width_) * height_;
    if (paintedPixels > 0 && paintedPixels + pixels > budgetPixels) return true;
    paintedPixels += pixels;
    return false;
}

SDL_Texture* Picture::paintedTexture(SDL_Renderer* r, Uint32 format) const {
    SDL_Texture* tex = takeSpare(r, format, width_, height_);
    if (tex) {
        ++frame_work::texturesReused;
    } else if ((tex = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STREAMING, width_, height_))) {
        ++frame_work::texturesMade;
        frame_work::textureBytesMade += pixelBytes();
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (!tex || SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) {
        if (tex) destroyTexture(tex);
        return nullptr;
    }
    SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width_, height_, 32, pitch, format);
    const bool painted = into && painter_(into);
    if (into) SDL_FreeSurface(into);
    SDL_UnlockTexture(tex);
    if (painted) return tex;
    destroyTexture(tex);
    return nullptr;
}

SDL_Texture* Picture::texture(SDL_Renderer* r) const { return cachedTexture(textures_, r, true); }

SDL_Texture* Picture::opaqueTexture(SDL_Renderer* r) const {
    return isOpaque() ? cachedTexture(opaqueTextures_, r, false) : nullptr;
}

bool Picture::fadesByCopy(std::uint8_t level, bool engineBlends) const {
    if (static_cast<size_t>(width_) * height_ <= kBigPixels) return true;
    if (engineBlends) return false;
    const bool held = lastLevel_ == level;
    lastLevel_ = level;
    return held;
}

std::uint8_t Picture::fadeLevel(std::uint8_t alpha) {
    if (alpha == 255) return 255;
    return static_cast<std::uint8_t>(std::min(252, (alpha + 2) / 4 * 4));
}

size_t Picture::fadedBudget() const {
    // Room for every step of a small picture's fade, or for a few pictures of a bigger one.
    return std::max<size_t>(1 << 20, 4 * pixelBytes());
}

SDL_Texture* Picture::fadedTexture(SDL_Renderer* r, std::uint8_t level) const {
    ++fadedUses_;
    for (auto& f : faded_)
        if (f.renderer == r && f.level == level && f.version == version_ && f.texture) {
            f.lastUse = fadedUses_;
            return f.texture;
        }
    std::erase_if(faded_, [this](const Faded& f) {  // copies of pixels that have changed since
        if (f.version == version_) return false;
        if (f.texture) destroyTexture(f.texture);
        return true;
    });
    SDL_Surface* px = surface();
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, kPixelFormat);
    if (!copy) return nullptr;
    SDL_LockSurface(px);
    for (int y = 0; y < height_; ++y) {
        const Uint32* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(px->pixels) + y * px->pitch);
        Uint32* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
        for (int x = 0; x < width_; ++x) {
            const Uint32 a = ((in[x] >> 24) * level + 127) / 255;
            out[x] = (in[x] & ~kAlphaMask) | (a << 24);
        }
    }
    SDL_UnlockSurface(px);
    letPixelsGo();
    SDL_Texture* tex = SDL_CreateTexture(r, kPixelFormat, readableAccess(r), copy->w, copy->h);
    if (tex) SDL_UpdateTexture(tex, nullptr, copy->pixels, copy->pitch);
    else tex = SDL_CreateTextureFromSurface(r, copy);
    SDL_FreeSurface(copy);
    if (!tex) return nullptr;
    ++fadedMade_;
    ++frame_work::texturesMade;
    frame_work::textureBytesMade += pixelBytes();
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // The least recently used copies make room for the new one.
    const size_t kept = std::max<size_t>(1, fadedBudget() / pixelBytes());
    while (faded_.size() >= kept) {
        auto oldest = std::min_element(faded_.begin(), faded_.end(),
                                       [](const Faded& a, const Faded& b) { return a.lastUse < b.lastUse; });
        if (oldest->texture) destroyTexture(oldest->texture);
        faded_.erase(oldest);
    }
    faded_.push_back({r, level, version_, fadedUses_, tex});
    return tex;
}

void Picture::dropHeld() const {
    if (held_.texture) destroyTexture(held_.texture);
    heldTotal -= held_.bytes;
    held_ = {};
}

SDL_Texture* Picture::heldCopy(SDL_Renderer* r, const Placement& p, size_t bytes, const MakeCopy& make) const {
    if (held_.texture && (held_.renderer != r || held_.version != version_)) dropHeld();
    if (held_.texture && held_.placement == p) {
        held_.lastUse = ++heldUses;
        held_.lastFrame = frames;
        return held_.texture;
    }
    const bool repeated = lastPlacementRenderer_ == r && lastPlacement_ == p;
    lastPlacement_ = p;
    lastPlacementRenderer_ = r;
    if (!repeated) return nullptr;
    // Each copy is a smooth transform into fresh memory: past the first, a frame makes no more
    // than its share, and the rest are made in the frames after (drawn unheld meanwhile).
    if (heldMadeThisFrame > 0 && heldMadeThisFrame + bytes > kHeldMadePerFrame) return nullptr;
    dropHeld();
    while (heldTotal + bytes > kHeldBudget) {
        const Picture* oldest = nullptr;
        for (const Picture* q : livePictures())
            if (q->held_.texture && q->held_.lastFrame + 1 < frames &&
                (!oldest || q->held_.lastUse < oldest->held_.lastUse))
                oldest = q;
        if (!oldest) return nullptr;
        oldest->dropHeld();
    }
    SDL_Texture* tex = make();
    if (!tex) return nullptr;
    held_ = {r, p, version_, ++heldUses, frames, tex, bytes};
    heldTotal += bytes;
    heldMadeThisFrame += bytes;
    ++heldMade_;
    ++frame_work::texturesMade;
    frame_work::textureBytesMade += bytes;
    return tex;
}

void Picture::nextFrame() {
    ++frames;
    heldMadeThisFrame = 0;
    std::erase_if(spares, [](const Spare& s) {
        if (s.frame + kSpareFrames > frames) return false;
        destroyTexture(s.texture);
        return true;
    });
}

size_t Picture::spareBytes() { return spareTotal(); }

size_t Picture::liveBytes(size_t* count) {
    size_t n = 0;
    for (const Picture* p : livePictures()) n += p->bytes();
    if (count) *count = livePictures().size();
    return n + spareTotal();
}

void Picture::forgetRenderer(SDL_Renderer* r) {
    finishHeldCopying();  // the renderer takes its textures with it
    forgetScratch(r);
    if (budgetRenderer == r) budgetRenderer = nullptr;
    std::erase_if(spares, [r](const Spare& s) {
        if (s.renderer != r) return false;
        destroyTexture(s.texture);
        return true;
    });
    for (const Picture* p : livePictures()) {
        if (p->held_.renderer == r) p->dropHeld();
        if (p->lastPlacementRenderer_ == r) p->lastPlacementRenderer_ = nullptr;
        std::erase_if(p->faded_, [r](const Faded& f) {
            if (f.renderer != r) return false;
            if (f.texture) destroyTexture(f.texture);
            return true;
        });
        for (auto* in : {&p->textures_, &p->opaqueTextures_}) {
            auto it = in->find(r);
            if (it == in->end()) continue;
            if (it->second.texture) destroyTexture(it->second.texture);
            in->erase(it);
        }
    }
}

}  // namespace engine
