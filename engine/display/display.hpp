#pragma once
// Factories for display objects, the stage and the system layer above it, and drawing.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/assets.hpp"
#include "engine/display/image.hpp"
#include "engine/display/object.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/text.hpp"

struct SDL_Renderer;

namespace engine {

// Where the 1024 x 768 content lies in a window: scaled uniformly to fill it.
struct Viewport {
    double contentWidth = 1024, contentHeight = 768;
    int pixelWidth = 1024, pixelHeight = 768;
    double scale = 1, offsetX = 0, offsetY = 0;  // pixel = offset + scale * content

    static Viewport fill(double contentW, double contentH, int pixelW, int pixelH);
    // Visible edges in content units.
    double screenLeft() const { return -offsetX / scale; }
    double screenTop() const { return -offsetY / scale; }
    double screenRight() const { return (pixelWidth - offsetX) / scale; }
    double screenBottom() const { return (pixelHeight - offsetY) / scale; }
    double visibleWidth() const { return screenRight() - screenLeft(); }
    double visibleHeight() const { return screenBottom() - screenTop(); }
    Point toContent(double px, double py) const { return {(px - offsetX) / scale, (py - offsetY) / scale}; }
};

class Display {
public:
    explicit Display(Assets& assets);
    ~Display();

    Group& stage() { return *stage_; }
    const GroupRef& stageRef() const { return stage_; }
    // Above the stage: the engine's own alerts and text fields.
    Group& systemLayer() { return *system_; }
    Assets& assets() { return assets_; }

    std::shared_ptr<Group> newGroup(Group* parent = nullptr);
    std::shared_ptr<Image> newImage(Group* parent, const std::string& path, Directory dir = Directory::Resource);
    std::shared_ptr<Image> newImageRect(Group* parent, const std::string& path, double w, double h,
                                        Directory dir = Directory::Resource);
    std::shared_ptr<Rect> newRect(Group* parent, double x, double y, double w, double h);
    std::shared_ptr<RoundedRect> newRoundedRect(Group* parent, double x, double y, double w, double h, double radius);
    std::shared_ptr<Circle> newCircle(Group* parent, double x, double y, double radius);
    std::shared_ptr<Polygon> newPolygon(Group* parent, double x, double y, const std::vector<Point>& vertices);
    std::shared_ptr<Line> newLine(Group* parent, double x1, double y1, double x2, double y2);
    std::shared_ptr<Text> newText(Group* parent, const std::string& text, double x, double y, TextStyle style);
    std::shared_ptr<Text> newEmbossedText(Group* parent, const std::string& text, double x, double y, TextStyle style);

    ImageSheetRef newImageSheet(const std::string& path, int frameWidth, int frameHeight, int numFrames,
                                Directory dir = Directory::Resource);
    std::shared_ptr<SheetImage> newSheetImage(Group* parent, const ImageSheetRef& sheet, int frame);  // 1-based
    std::shared_ptr<Sprite> newSprite(Group* parent, const ImageSheetRef& sheet, std::vector<SpriteSequence> sequences);
    // Called every step of the game's clock, which the display also keeps for its frames.
    void updateSprites(double nowMs);

    // The on-screen part of an object, drawn alone (transparent elsewhere) at one pixel per
    // content unit. capture() places the picture on the stage over what it shows.
    std::shared_ptr<Image> capture(const ObjRef& object, const Viewport& vp);
    // Saves that picture as a PNG in a directory; false when it could not be written.
    bool save(const ObjRef& object, const Viewport& vp, const std::string& fileName, Directory dir);

    // Draws the stage and the system layer. A render that follows the last one by a few frames
    // of the clock is one of a run of frames someone watches: it paints at most a budget of
    // new stand-ins and shows the others flat until a following frame. One after a longer
    // wait (or at the same moment) paints every picture it shows.
    // `output`: the surface a software renderer draws into, if the engine may draw on it too.
    void render(SDL_Renderer* renderer, const Viewport& vp, SDL_Surface* output = nullptr);

    // Without the art, the invisible spots that take touches (hotspots, exits, puzzle controls)
    // are outlined and named faintly, so that the game can be played by sight. Only a layer of
    // the stage (a scene's view, the HUD) that shows a placeholder picture gets them: over real
    // art nothing of this is drawn.
    bool guidesWithoutArt = true;
    int lastGuides() const { return guides_; }
    int lastCopyCalls() const { return copyCalls_; }
    int lastGeometryCalls() const { return geometryCalls_; }

private:
    PictureRef renderAlone(const ObjRef& object, const Viewport& vp, Bounds& area);
    void drawGuides(RenderContext& rc, const Affine& view, const DisplayObject& object);
    template <class T>
    std::shared_ptr<T> place(Group* parent, std::shared_ptr<T> obj);
    Assets& assets_;
    GroupRef stage_, system_;
    std::vector<std::weak_ptr<Sprite>> sprites_;
    int copyCalls_ = 0, geometryCalls_ = 0, guides_ = 0;
    // The game's clock now and at the last render (negative before the first).
    double nowMs_ = 0, lastRenderMs_ = -1;
};

}  // namespace engine
