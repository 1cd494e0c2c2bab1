/*
 * Builds display objects, updates the sprites among them and draws frames. A new object goes into
 * the given group or, with no parent, into the stage; the system group is a second root drawn over
 * the stage. updateSprites() sets the clock that render() compares with the last render's, so it
 * comes first in a frame. render() fits the content through a Viewport, draws both roots and then
 * the guides over spots nobody can see. renderAlone() draws one object to a surface of its own,
 * for capture() to put on the stage and save() to write as a PNG.
 */
#include "engine/display/display.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/display/render.hpp"
#include "engine/display/render_held.hpp"

namespace engine {

Viewport Viewport::fill(double cw, double ch, int pw, int ph) {
    Viewport v;
    v.contentWidth = cw;
    v.contentHeight = ch;
    v.pixelWidth = std::max(1, pw);
    v.pixelHeight = std::max(1, ph);
    // The larger ratio covers the whole output, and the overhang is split evenly. Content of 1024
    // by 768 on 1920 by 1080 has ratios 1.875 and 1.406; at 1.875 it is 1440 high, so offsetY is
    // -180. cw and ch must not be zero.
    v.scale = std::max(v.pixelWidth / cw, v.pixelHeight / ch);
    v.offsetX = (v.pixelWidth - cw * v.scale) / 2;
    v.offsetY = (v.pixelHeight - ch * v.scale) / 2;
    return v;
}

Display::Display(Assets& assets) : assets_(assets), stage_(std::make_shared<Group>()), system_(std::make_shared<Group>()) {
    stage_->name = "stage";
    system_->name = "system";
}

Display::~Display() {
    stage_->clear();
    system_->clear();
}

template <class T>
std::shared_ptr<T> Display::place(Group* parent, std::shared_ptr<T> obj) {
    (parent ? parent : stage_.get())->insert(obj);
    return obj;
}

std::shared_ptr<Group> Display::newGroup(Group* parent) { return place(parent, std::make_shared<Group>()); }

std::shared_ptr<Image> Display::newImage(Group* parent, const std::string& path, Directory dir) {
    auto pic = assets_.image(path, dir);
    auto img = std::make_shared<Image>(pic, path);
    img->width = pic->width();
    img->height = pic->height();
    return place(parent, img);
}

std::shared_ptr<Image> Display::newImageRect(Group* parent, const std::string& path, double w, double h, Directory dir) {
    auto img = std::make_shared<Image>(assets_.image(path, dir), path);
    img->width = w;
    img->height = h;
    return place(parent, img);
}

std::shared_ptr<Rect> Display::newRect(Group* parent, double x, double y, double w, double h) {
    auto r = std::make_shared<Rect>();
    r->x = x; r->y = y; r->width = w; r->height = h;
    return place(parent, r);
}

std::shared_ptr<RoundedRect> Display::newRoundedRect(Group* parent, double x, double y, double w, double h, double radius) {
    auto r = std::make_shared<RoundedRect>();
    r->x = x; r->y = y; r->width = w; r->height = h; r->cornerRadius = radius;
    return place(parent, r);
}

std::shared_ptr<Circle> Display::newCircle(Group* parent, double x, double y, double radius) {
    auto c = std::make_shared<Circle>();
    c->x = x; c->y = y; c->radius = radius; c->width = c->height = 2 * radius;
    return place(parent, c);
}

std::shared_ptr<Polygon> Display::newPolygon(Group* parent, double x, double y, const std::vector<Point>& vertices) {
    auto p = std::make_shared<Polygon>();
    p->x = x; p->y = y;
    p->setVertices(vertices);
    return place(parent, p);
}

std::shared_ptr<Line> Display::newLine(Group* parent, double x1, double y1, double x2, double y2) {
    auto l = std::make_shared<Line>();
    l->anchorX = l->anchorY = 0;
    l->x = x1; l->y = y1;
    // Points are relative to the start: a line from (10, 20) to (40, 60) sits at (10, 20) with
    // points (0, 0) and (30, 40).
    l->points = {{0, 0}, {x2 - x1, y2 - y1}};
    return place(parent, l);
}

std::shared_ptr<Text> Display::newText(Group* parent, const std::string& text, double x, double y, TextStyle style) {
    auto t = std::make_shared<Text>(assets_.fonts(), text, std::move(style));
    t->x = x; t->y = y;
    return place(parent, t);
}

std::shared_ptr<Text> Display::newEmbossedText(Group* parent, const std::string& text, double x, double y, TextStyle style) {
    // Measured with the emboss from the start (it adds to the width and height).
    auto t = std::make_shared<Text>(assets_.fonts(), text, std::move(style), true);
    t->x = x; t->y = y;
    return place(parent, t);
}

ImageSheetRef Display::newImageSheet(const std::string& path, int fw, int fh, int numFrames, Directory dir) {
    return ImageSheet::grid(assets_.image(path, dir), fw, fh, numFrames);
}

std::shared_ptr<SheetImage> Display::newSheetImage(Group* parent, const ImageSheetRef& sheet, int frame) {
    auto img = std::make_shared<SheetImage>(sheet, frame - 1);
    // frame counts from 1 and the sheet from 0. The clamp serves the size: on a sheet of 12, frame
    // 15 takes the size of index 11. The sheet must have at least one frame.
    const SourceRect& f = sheet->frame(std::clamp(frame - 1, 0, sheet->frameCount() - 1));
    img->width = f.w;
    img->height = f.h;
    return place(parent, img);
}

std::shared_ptr<Sprite> Display::newSprite(Group* parent, const ImageSheetRef& sheet, std::vector<SpriteSequence> seqs) {
    auto s = std::make_shared<Sprite>(sheet, std::move(seqs));
    const SourceRect& f = sheet->frame(0);
    s->width = f.w;
    s->height = f.h;
    sprites_.push_back(s);
    return place(parent, s);
}

void Display::updateSprites(double now) {
    nowMs_ = now;
    std::erase_if(sprites_, [](auto& w) { auto s = w.lock(); return !s || s->isRemoved(); });
    // A copy, because a sprite made during an update would add to sprites_ and upset the loop; it
    // gets its first update in the next call.
    auto live = sprites_;
    for (auto& w : live)
        if (auto s = w.lock()) s->update(now);
}

namespace {

bool showsPlaceholder(const DisplayObject& o) {
    if (!o.isVisible) return false;
    if (o.isGroup()) {
        for (const auto& c : static_cast<const Group&>(o).children())
            if (showsPlaceholder(*c)) return true;
        return false;
    }
    auto* image = dynamic_cast<const Image*>(&o);
    return image && image->isPlaceholder() && o.alpha > 0;
}

// An object nobody can see that still takes touches: what a player without the art cannot find.
bool invisibleSpot(const DisplayObject& o) { return o.isHitTestable && !o.isGroup() && (!o.isVisible || o.alpha <= 0); }

}  // namespace

namespace {

// The longest wait between two renders that are frames of one run (the main loop steps the clock
// a few frames at most between them), and how many stand-in pixels one such frame paints: a
// stand-in as big as the stage, or a few smaller ones.
constexpr double kRunOfFramesMs = 100;
constexpr size_t kPaintPixelsPerFrame = 1024 * 768;

}  // namespace

void Display::render(SDL_Renderer* r, const Viewport& vp, SDL_Surface* output) {
    Picture::nextFrame();
    // A run needs the clock to have moved, and by at most 100 ms: from 1000 to 1016 counts, a
    // second render at 1000 or one at 1200 does not. Outside a run the paint budget is given no
    // renderer.
    const bool inARun = lastRenderMs_ >= 0 && nowMs_ > lastRenderMs_ && nowMs_ - lastRenderMs_ <= kRunOfFramesMs;
    lastRenderMs_ = nowMs_;
    Picture::setPaintBudget(inARun ? r : nullptr, kPaintPixelsPerFrame);
    RenderContext rc = makeRenderContext(r, &assets_, vp.scale, output);
    rc.heldLater = inARun;
    nextHeldFrame();
    // Scaled first, then moved by an offset in output pixels: with scale 1.875 and offsetY -180,
    // content y 96 lands on row 0.
    const Affine view = Affine::translate(vp.offsetX, vp.offsetY) * Affine::scale(vp.scale, vp.scale);
    // Under a stage that covers the whole output (a scene's backdrop) the clear would never show.
    const bool covered = stage_->isVisible && stage_->alpha > 0 &&
                         stage_->coversOutput(rc, view * stage_->localTransform(), stage_->alpha);
    if (!covered) clearOutput(rc);
    for (Group* root : {stage_.get(), system_.get()})
        if (root->isVisible && root->alpha > 0) root->draw(rc, view * root->localTransform(), root->alpha);
    guides_ = 0;
    // Guides come after both roots, so they lie over the system group too, and just for layers of
    // the stage that show a placeholder.
    if (guidesWithoutArt && stage_->isVisible)
        for (const auto& layer : stage_->children())
            if (layer->isGroup() && layer->isVisible && showsPlaceholder(*layer)) drawGuides(rc, view, *layer);
    Picture::setPaintBudget(nullptr, 0);
    copyCalls_ = rc.copyCalls;
    geometryCalls_ = rc.geometryCalls;
    assets_.frameDrawn();
}

// Walks down to the leaves. A hidden group is skipped with all it holds, while a hidden leaf that
// takes touches is just what is looked for.
void Display::drawGuides(RenderContext& rc, const Affine& view, const DisplayObject& object) {
    if (object.isGroup()) {
        if (!object.isVisible) return;
        for (const auto& c : static_cast<const Group&>(object).children()) drawGuides(rc, view, *c);
        return;
    }
    if (!invisibleSpot(object)) return;
    const Bounds b = object.contentBounds();
    if (b.empty()) return;
    ++guides_;
    const Color ink{1, 0.95, 0.55, 1};
    // Divided by the scale so that the line stays 2 output pixels wide: at a scale of 2 it is 1
    // content unit.
    const double line = 2 / rc.pixelScale, faint = 0.55;
    const Point corners[4] = {{b.xMin, b.yMin}, {b.xMax, b.yMin}, {b.xMax, b.yMax}, {b.xMin, b.yMax}};
    for (int i = 0; i < 4; ++i) drawSegment(rc, corners[i], corners[(i + 1) % 4], line, view, ink, faint);
    // A name only where it leaves the spot's own content readable (not on a row of a list).
    if (object.name.empty() || b.height() < 50) return;
    if (PictureRef label = assets_.label(object.name)) {
        // The label is cut, not squeezed: source and target have the same width. A label 90 wide
        // in a spot 60 wide shows its first 54, and a spot 14 wide or less shows none.
        const double w = std::min<double>(label->width(), b.width() - 6), h = label->height();
        if (w > 8) drawPicture(rc, *label, {0, 0, static_cast<int>(w), static_cast<int>(h)},
                               {b.xMin + 3, b.yMin + 3, b.xMin + 3 + w, b.yMin + 3 + h}, view, 0.7);
    }
}

PictureRef Display::renderAlone(const ObjRef& object, const Viewport& vp, Bounds& area) {
    const Bounds b = object->contentBounds();
    area = {std::max(b.xMin, vp.screenLeft()), std::max(b.yMin, vp.screenTop()), std::min(b.xMax, vp.screenRight()),
            std::min(b.yMax, vp.screenBottom())};
    // Rounded outwards to whole units, so that partly covered edges are kept: 10.4 to 20.2 becomes
    // 10 to 21, a surface 11 wide. area is set even where null is returned.
    area = {std::floor(area.xMin), std::floor(area.yMin), std::ceil(area.xMax), std::ceil(area.yMax)};
    if (area.empty() || !object->isVisible) return nullptr;
    SDL_Surface* surface = newRgbaSurface(static_cast<int>(area.width()), static_cast<int>(area.height()));
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) { SDL_FreeSurface(surface); return nullptr; }
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    // Scale 1 gives one pixel to a content unit, whatever the viewport's scale.
    RenderContext rc = makeRenderContext(r, &assets_, 1);
    object->draw(rc, Affine::translate(-area.xMin, -area.yMin) * object->contentTransform(), object->alpha);
    SDL_RenderPresent(r);
    // Done while the renderer still exists, as SDL destroys a renderer's textures with it. The
    // surface outlives it and goes to the Picture.
    Picture::forgetRenderer(r);
    SDL_DestroyRenderer(r);
    return std::make_shared<Picture>(surface);
}

std::shared_ptr<Image> Display::capture(const ObjRef& object, const Viewport& vp) {
    Bounds area;
    PictureRef pic = renderAlone(object, vp, area);
    if (!pic) return nullptr;
    auto img = std::make_shared<Image>(pic, "");
    img->width = pic->width();
    img->height = pic->height();
    img->x = (area.xMin + area.xMax) / 2;
    img->y = (area.yMin + area.yMax) / 2;
    return place(nullptr, img);
}

bool Display::save(const ObjRef& object, const Viewport& vp, const std::string& fileName, Directory dir) {
    Bounds area;
    PictureRef pic = renderAlone(object, vp, area);
    auto path = assets_.files().pathFor(fileName, dir);
    if (!pic || !path) return false;
    // Written beside the target and renamed, like every save.
    const std::string tmp = path->string() + ".tmp-png";
    if (IMG_SavePNG(pic->surface(), tmp.c_str()) != 0) { std::remove(tmp.c_str()); return false; }
    std::error_code ec;
    std::filesystem::rename(tmp, *path, ec);
    if (ec) { std::remove(tmp.c_str()); return false; }
    // After the rename, so that the next image() for this path reads the new file and not the
    // cached picture.
    assets_.forget(fileName, dir);
    return true;
}

}  // namespace engine
