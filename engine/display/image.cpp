/*
 * Draws pictures into the frame: whole or shaped by a mask, as one frame cut from a sheet, or as a
 * frame that moves on with the clock. The draw methods give up early when the object lands off the
 * output or its picture cannot be drawn yet, and otherwise end in drawPicture with the object's
 * local bounds. A sprite's state changes only through its own calls and update, so drawing it
 * reads the current frame and never advances it. picturesShown walks the same objects to gather
 * the pictures they hold.
 */
#include "engine/display/image.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

// A placeholder mask counts as no mask. The composite is dropped here because the values masked()
// compares say nothing of which mask it was made with.
void Image::setMask(PictureRef mask) {
    mask_ = (mask && !mask->isPlaceholder()) ? std::move(mask) : nullptr;
    maskedPic_.reset();
}

// Builds a copy of the picture with its alpha scaled by the mask, and reuses it while the mask
// offset and the object's size stay the same. Changing any of these on each frame means a full
// pass over the pixels each time.
const Picture& Image::masked() {
    if (maskedPic_ && maskedAtX_ == maskX && maskedAtY_ == maskY && maskedAtW_ == width && maskedAtH_ == height)
        return *maskedPic_;
    SDL_Surface* src = pic_->surface();
    SDL_Surface* out = newRgbaSurface(src->w, src->h);
    SDL_Surface* mk = mask_->surface();
    SDL_LockSurface(src);
    SDL_LockSurface(mk);
    SDL_LockSurface(out);
    const Bounds b = localBounds();
    // Mask pixels are local units, whatever the picture's own scale. A 100 pixel picture shown 50
    // wide about its centre has its first pixel at -24.75; a mask 40 wide starts at -20, so that
    // pixel falls at mask column -5, outside, and becomes transparent.
    const double mx0 = maskX - mk->w / 2.0, my0 = maskY - mk->h / 2.0;
    for (int iy = 0; iy < src->h; ++iy) {
        const Uint32* srow = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(src->pixels) + iy * src->pitch);
        Uint32* orow = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + iy * out->pitch);
        const double ly = b.yMin + (iy + 0.5) * b.height() / src->h;
        const int my = static_cast<int>(std::floor(ly - my0));
        for (int ix = 0; ix < src->w; ++ix) {
            const double lx = b.xMin + (ix + 0.5) * b.width() / src->w;
            const int mxi = static_cast<int>(std::floor(lx - mx0));
            double lum = 0;
            if (mxi >= 0 && my >= 0 && mxi < mk->w && my < mk->h) {
                Uint8 r, g, bl, al;
                const Uint32 mp = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(mk->pixels) + my * mk->pitch)[mxi];
                SDL_GetRGBA(mp, mk->format, &r, &g, &bl, &al);
                lum = (0.299 * r + 0.587 * g + 0.114 * bl) / 255.0 * (al / 255.0);
            }
            Uint8 r, g, bl, al;
            SDL_GetRGBA(srow[ix], src->format, &r, &g, &bl, &al);
            orow[ix] = SDL_MapRGBA(out->format, r, g, bl, static_cast<Uint8>(al * lum + 0.5));
        }
    }
    SDL_UnlockSurface(out);
    SDL_UnlockSurface(mk);
    SDL_UnlockSurface(src);
    maskedPic_ = std::make_shared<Picture>(out);
    maskedAtX_ = maskX; maskedAtY_ = maskY; maskedAtW_ = width; maskedAtH_ = height;
    return *maskedPic_;
}

void Image::draw(RenderContext& rc, const Affine& m, double a) {
    // masked() reads the pixels of both pictures, so both must be drawable before it is called.
    if (!pic_ || !landsOnOutput(rc, localBounds(), m) || !pic_->drawableNow() || (mask_ && !mask_->drawableNow()))
        return;
    const Picture& p = mask_ ? masked() : *pic_;
    drawPicture(rc, p, {}, localBounds(), m, a, tint);
}

void Image::markRemoved() {
    DisplayObject::markRemoved();
    pic_.reset();
    mask_.reset();
    maskedPic_.reset();
}

// A masked image is never a cover, as its mask may let what is below show through.
bool Image::coversOutput(const RenderContext& rc, const Affine& m, double a) const {
    // A picture still on its way (or its texture) may be left out of this frame: what is under it is drawn.
    return pic_ && !mask_ && pic_->arrive() && pictureCoversTarget(rc, *pic_, localBounds(), m, a * tint.a) &&
           pic_->drawableNow();
}

std::shared_ptr<ImageSheet> ImageSheet::grid(PictureRef pic, int fw, int fh, int numFrames) {
    std::vector<SourceRect> frames;
    // A placeholder sheet is one picture: every frame shows the whole of it.
    if (pic->isPlaceholder() || fw <= 0 || fh <= 0) {
        for (int i = 0; i < std::max(1, numFrames); ++i) frames.push_back({0, 0, pic->width(), pic->height()});
        return std::make_shared<ImageSheet>(std::move(pic), std::move(frames));
    }
    // A frame the picture does not hold (a picture of another size than its sheet) shows the
    // whole picture rather than reach past its pixels.
    const int cols = std::max(1, pic->width() / fw);
    // With a picture 100 wide and frames of 32 there are 3 columns, so frame 4 starts at 32, 32.
    for (int i = 0; i < numFrames; ++i) {
        const SourceRect f{(i % cols) * fw, (i / cols) * fh, fw, fh};
        const bool held = f.x + f.w <= pic->width() && f.y + f.h <= pic->height();
        frames.push_back(held ? f : SourceRect{0, 0, pic->width(), pic->height()});
    }
    return std::make_shared<ImageSheet>(std::move(pic), std::move(frames));
}

void SheetImage::draw(RenderContext& rc, const Affine& m, double a) {
    if (frame_ < 0 || frame_ >= sheet_->frameCount() || !landsOnOutput(rc, localBounds(), m) ||
        !sheet_->picture()->drawableNow())
        return;
    drawPicture(rc, *sheet_->picture(), sheet_->frame(frame_), localBounds(), m, a);
}

Sprite::Sprite(ImageSheetRef sheet, std::vector<SpriteSequence> sequences)
    : sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
    // Keeps sequences_ from being empty, which every use of sequences_[current_] relies on.
    if (sequences_.empty()) sequences_.push_back({"default", 1, sheet_->frameCount(), {}, 1000, 0});
}

const std::string& Sprite::sequence() const { return sequences_[current_].name; }

int Sprite::numFrames() const {
    const auto& s = sequences_[current_];
    return s.frames.empty() ? s.count : static_cast<int>(s.frames.size());
}

int Sprite::sheetFrame() const {
    const auto& s = sequences_[current_];
    // Both ways give a 1-based sheet frame: start 5 at frame_ 3 is 7, so index 6.
    const int f = s.frames.empty() ? s.start + frame_ - 1 : s.frames[frame_ - 1];
    return std::clamp(f - 1, 0, sheet_->frameCount() - 1);
}

void Sprite::play() {
    if (playing_) return;
    playing_ = true;
    // Makes the next update only note the time, so the pause before is not played through.
    lastNow_ = -1;
    if (onEvent) onEvent({"began"});
}

void Sprite::pause() { playing_ = false; }

// An unknown name keeps the current sequence but still rewinds and stops it; of several with one
// name, the last is taken. Only here is loopsDone_ cleared.
void Sprite::setSequence(const std::string& seqName) {
    for (size_t i = 0; i < sequences_.size(); ++i)
        if (sequences_[i].name == seqName) current_ = i;
    frame_ = 1;
    elapsed_ = 0;
    loopsDone_ = 0;
    playing_ = false;
}

void Sprite::setFrame(int f) {
    frame_ = std::clamp(f, 1, numFrames());
    // Time is set to the start of the frame: frame 3 of 4 in 1000 ms gives 500, and update leaves
    // it at 750.
    elapsed_ = (frame_ - 1) * sequences_[current_].time / numFrames();
}

void Sprite::update(double now) {
    if (!playing_) { lastNow_ = now; return; }
    if (lastNow_ < 0) { lastNow_ = now; return; }
    elapsed_ += (now - lastNow_) * timeScale;
    lastNow_ = now;
    const auto& s = sequences_[current_];
    const int n = numFrames();
    const double frameTime = std::max(1e-3, s.time / n);
    // A late update steps through each frame it missed, with an event for each: 600 ms into 4
    // frames of 250 goes from frame 1 to 3. playing_ is tested again since a listener may pause.
    while (elapsed_ + 1e-9 >= frameTime * frame_ && playing_) {
        if (frame_ < n) {
            ++frame_;
            if (onEvent) onEvent({"next"});
            continue;
        }
        ++loopsDone_;
        if (s.loopCount > 0 && loopsDone_ >= s.loopCount) {
            playing_ = false;
            if (onEvent) onEvent({"ended"});
            return;
        }
        frame_ = 1;
        // The excess carries over, so a loop of 1000 ms reached at 1030 goes on from 30.
        elapsed_ -= s.time;
        if (onEvent) onEvent({"loop"});
    }
}

void Sprite::draw(RenderContext& rc, const Affine& m, double a) {
    if (!landsOnOutput(rc, localBounds(), m) || !sheet_->picture()->drawableNow()) return;
    drawPicture(rc, *sheet_->picture(), sheet_->frame(sheetFrame()), localBounds(), m, a);
}

// A hidden or transparent group leaves out all it holds. The pointers are borrowed from the
// objects, and a picture shared by several is listed once for each.
void picturesShown(const DisplayObject& o, std::vector<const Picture*>& into) {
    if (!o.isVisible || o.alpha <= 0) return;
    const PictureRef* sheetPicture = nullptr;
    if (auto* img = dynamic_cast<const Image*>(&o)) {
        if (img->picture()) into.push_back(img->picture().get());
        if (img->mask()) into.push_back(img->mask().get());
    } else if (auto* frame = dynamic_cast<const SheetImage*>(&o)) {
        sheetPicture = &frame->sheet()->picture();
    } else if (auto* sprite = dynamic_cast<const Sprite*>(&o)) {
        sheetPicture = &sprite->sheet()->picture();
    }
    if (sheetPicture && *sheetPicture) into.push_back(sheetPicture->get());
    if (o.isGroup())
        for (const auto& c : static_cast<const Group&>(o).children()) picturesShown(*c, into);
}

}  // namespace engine
