#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/display/object.hpp"
#include "engine/display/picture.hpp"
#include "engine/display/render.hpp"
#include "engine/io/files.hpp"

namespace engine {

class Image : public DisplayObject {
public:
    Image(PictureRef pic, std::string path) : pic_(std::move(pic)), path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    const PictureRef& picture() const { return pic_; }
    const PictureRef& mask() const { return mask_; }
    bool isPlaceholder() const { return pic_ && pic_->isPlaceholder(); }
    Color tint{1, 1, 1, 1};
    void setFillColor(double r, double g, double b, double a = 1) { tint = {r, g, b, a}; }

    // A picture whose luminance decides what shows; centred on the object and moved by
    // maskX / maskY; outside it nothing shows. A missing mask picture masks nothing.
    void setMask(PictureRef mask);
    bool hasMask() const { return mask_ != nullptr; }

    void draw(RenderContext& rc, const Affine& m, double a) override;
    bool coversOutput(const RenderContext& rc, const Affine& m, double a) const override;
    // Removed for good (its view discarded): its pictures go, though a scene's module may still
    // hold the object, so that a view left holds no pixels or textures.
    void markRemoved() override;

private:
    const Picture& masked();
    PictureRef pic_;
    std::string path_;
    PictureRef mask_;
    PictureRef maskedPic_;
    double maskedAtX_ = 0, maskedAtY_ = 0, maskedAtW_ = 0, maskedAtH_ = 0;
};

// Frames cut from one picture, in reading order.
class ImageSheet {
public:
    ImageSheet(PictureRef pic, std::vector<SourceRect> frames) : pic_(std::move(pic)), frames_(std::move(frames)) {}
    // A grid of equal frames, left to right, top to bottom.
    static std::shared_ptr<ImageSheet> grid(PictureRef pic, int frameWidth, int frameHeight, int numFrames);

    const PictureRef& picture() const { return pic_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    const SourceRect& frame(int index) const { return frames_[index]; }  // 0-based

private:
    PictureRef pic_;
    std::vector<SourceRect> frames_;
};
using ImageSheetRef = std::shared_ptr<ImageSheet>;

// One frame of a sheet as a picture object.
class SheetImage : public DisplayObject {
public:
    SheetImage(ImageSheetRef sheet, int frame) : sheet_(std::move(sheet)), frame_(frame) {}
    void draw(RenderContext& rc, const Affine& m, double a) override;
    const ImageSheetRef& sheet() const { return sheet_; }

private:
    ImageSheetRef sheet_;
    int frame_;
};

struct SpriteSequence {
    std::string name;
    int start = 1;              // 1-based sheet frame, with `count`...
    int count = 1;
    std::vector<int> frames;    // ...or an explicit list of 1-based sheet frames
    double time = 1000;         // for the whole sequence
    int loopCount = 0;          // 0: for ever
};

struct SpriteEvent {
    std::string phase;  // "began", "next", "loop", "ended"
};

class Sprite : public DisplayObject {
public:
    Sprite(ImageSheetRef sheet, std::vector<SpriteSequence> sequences);

    void play();
    void pause();
    void setSequence(const std::string& name);  // stops at the first frame of that sequence
    void setFrame(int frameInSequence);         // 1-based
    int frame() const { return frame_; }
    int numFrames() const;
    bool isPlaying() const { return playing_; }
    const std::string& sequence() const;
    double timeScale = 1;
    std::function<void(const SpriteEvent&)> onEvent;

    const ImageSheetRef& sheet() const { return sheet_; }
    // Advanced by the engine clock.
    void update(double nowMs);
    void draw(RenderContext& rc, const Affine& m, double a) override;

private:
    int sheetFrame() const;  // 0-based
    ImageSheetRef sheet_;
    std::vector<SpriteSequence> sequences_;
    size_t current_ = 0;
    int frame_ = 1;
    bool playing_ = false;
    double lastNow_ = -1;
    double elapsed_ = 0;
    int loopsDone_ = 0;
};

// The pictures an object draws as it is now, its own and those of all it holds that show (visible,
// not transparent), whether on the output or not: what a change of scene waits for.
void picturesShown(const DisplayObject& object, std::vector<const Picture*>& into);

}  // namespace engine
