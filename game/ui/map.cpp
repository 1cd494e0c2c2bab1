// The map: the whole world as one picture under tile covers, a pulsing you-are-here marker,
// panning that stops one tile beyond the edges, zoom in nine whole steps, and fast travel to
// the nine places that allow it.
#include <algorithm>
#include <cmath>

#include "game/game.hpp"
#include "game/scene_registry.hpp"
#include "game/ui/map_tiles.hpp"
#include "game/ui/screen.hpp"
#include "game/ui/settings_look.hpp"

namespace game {
namespace {

using engine::Phase;

// The scale is a whole number of tenths, so nine steps land exactly on 0.2 ... 1.0 however
// often the player zooms.
constexpr int kMinStep = 2, kMaxStep = 10, kDefaultStep = 6;
constexpr double kTapSlop = 5;  // content units an end point may lie from the start for a tap
constexpr double kStageWidth = 1024, kStageHeight = 768;
// Opacity of the zoom buttons; the dimmed value marks the end of the range, where a further tap
// does nothing.
constexpr double kButtonShown = 0.8, kButtonDimmed = 0.3;

// The zoom step is the one source of the scale, and the pan limits are derived from it, so they
// must be computed again whenever it changes. Positions on the map are kept in map units and
// turned into stage units by multiplying by the scale and adding the position of mapGroup_.
class MapScreen : public ui::ScreenScene {
public:
    explicit MapScreen(Game& g) : ScreenScene(g) {}

    void build(const engine::SceneEvent&) override {
        auto& d = g_.engine.display;
        // This has to come before scale(), which reads step_.
        step_ = savedStep();
        busy_ = false;
        const double s = scale();

        mapGroup_ = d.newGroup(&view());
        mapGroup_->name = "mapGroup";
        mapGroup_->setScale(s);
        const double qw = map::kMapWidth / 2, qh = map::kMapHeight / 2;
        // The four pictures fill a two by two grid, row by row, and are placed by their centres.
        // For i = 2 the column is 0 and the row is 1, so map_3 is the lower left quarter.
        for (int i = 0; i < 4; ++i) {
            auto q = d.newImageRect(mapGroup_.get(), "images/map/map_" + std::to_string(i + 1) + ".jpg", qw, qh);
            q->name = "mapQuadrant" + std::to_string(i + 1);
            q->x = qw * (i % 2) + qw / 2;
            q->y = qh * (i / 2) + qh / 2;
        }
        covers_.clear();
        // onWillShow finds the cover of tile n at covers_[n - 1], so the table must list the tiles
        // in the order of their numbers, starting from 1, and a cover must be added for every one.
        for (const auto& tile : map::tiles()) {
            const engine::Point c = map::tileCentre(tile.number);
            engine::ObjRef cover;
            if (tile.location) {
                cover = d.newImage(mapGroup_.get(), "images/map/mask.png");
            } else {
                auto r = d.newRect(mapGroup_.get(), 0, 0, map::kTileWidth, map::kTileHeight);
                r->setFillColor(0, 0, 0);
                r->alpha = 0.6;
                cover = r;
            }
            cover->x = c.x;
            cover->y = c.y;
            cover->name = "mapTile" + std::to_string(tile.number);
            covers_.push_back(cover);
        }
        // The marker is added after the covers so that a covered tile cannot hide it.
        marker_ = d.newGroup(mapGroup_.get());
        marker_->name = "mapMarker";
        glow_ = d.newImage(marker_.get(), "images/map/glow.png");
        glow_->name = "mapGlow";
        glow2_ = d.newImage(marker_.get(), "images/map/glow2.png");
        glow2_->name = "mapGlow2";
        glow2_->setScale(1.2);
        glow_->alpha = glow2_->alpha = 0;

        shadow_ = d.newImage(&view(), "images/hud/hud_bg_shadow_right.png");
        shadow_->name = "mapCloseShadow";
        close_ = d.newImage(&view(), "images/hud/hud_map.png");
        close_->name = "mapBtnClose";
        close_->setScale(0.4);
        zoomIn_ = d.newImage(&view(), "images/map/btn_zoom_in.png");
        zoomIn_->name = "mapBtnZoomIn";
        zoomIn_->setScale(0.6);
        // Steps are whole numbers from 2 to 10, so this dims the button at 10 only, and the test
        // for zooming out below does so at 2 only.
        zoomIn_->alpha = step_ > 9 ? kButtonDimmed : kButtonShown;
        zoomOut_ = d.newImage(&view(), "images/map/btn_zoom_out.png");
        zoomOut_->name = "mapBtnZoomOut";
        zoomOut_->setScale(0.6);
        zoomOut_->alpha = step_ < 3 ? kButtonDimmed : kButtonShown;
        placeButtons();
    }

    void onWillShow(const engine::SceneEvent&) override {
        pulse();
        const int tile = map::markerTile(g_.setting("currentScene"));
        // Tile 0 means that the current scene has no place on the map; the marker and the view
        // then go to the map's upper left corner, as far as the limits allow.
        const engine::Point m = tile ? map::tileCentre(tile) : engine::Point{0, 0};
        marker_->x = m.x;
        marker_->y = m.y;
        if (g_.mapScenes.is_object())
            for (const auto& [key, marked] : g_.mapScenes.items())
                if (marked.is_boolean() && marked.get<bool>())
                    for (int n : map::tilesUncoveredBy(key)) covers_[n - 1]->alpha = 0;
        // Bounds follow the scale and the screen, both of which may have changed since the
        // last visit.
        computeBounds();
        // To bring a map point to the middle, its scaled position is subtracted from the centre of
        // the screen. At scale 0.6 a point at 1000 lies 600 units into the picture, so with the
        // centre at 512 the group goes to x = -88, unless the limits stop it earlier.
        const double s = scale();
        mapGroup_->x = clampX(g_.screen.centerX - m.x * s);
        mapGroup_->y = clampY(g_.screen.centerY - m.y * s);
        centerPointX = m.x;
        centerPointY = m.y;
    }

    void onDidShow(const engine::SceneEvent&) override {
        g_.engine.tweens.to(close_, {.time = 400, .xScale = 1, .yScale = 1});
        listeners_.onEvent("resize", [this](const engine::RuntimeEvent&) {
            placeButtons();
            // The horizontal limits depend on the scale and fixed sizes alone, so a resize changes
            // only the vertical ones, which use the top of the screen.
            computeVerticalBounds();
            return false;
        });
        listeners_.onTap(zoomIn_, [this] { zoom(+1); });
        listeners_.onTap(zoomOut_, [this] { zoom(-1); });
        listeners_.onTap(close_, [this] { closeMap(); });
        listeners_.onTouch(mapGroup_, [this](engine::TouchEvent& t) { return touchMap(t); });
    }

    void onWillHide(const engine::SceneEvent&) override {
        auto& tw = g_.engine.tweens;
        // pulse() starts itself again from the end of its own tween, so without these cancels it
        // would go on running behind the next scene.
        tw.cancel(glow_);
        tw.cancel(glow2_);
        // If the player is still holding the map, the touch focus must be given up, or later
        // touches would keep going to a hidden scene.
        if (g_.engine.touch.focus() == mapGroup_) g_.engine.touch.clearFocus();
        dragging_ = false;
        // A zoom cut short by leaving must not keep the next visit from zooming.
        tw.cancel(mapGroup_);
        busy_ = false;
    }

    // The point of the map, in map units, that the view keeps at the stage centre.
    double centerPointX = 0, centerPointY = 0;

private:
    double scale() const { return step_ / 10.0; }

    // A saved scale that is missing, not a number or off the steps reads as the nearest step.
    int savedStep() const {
        const double v = number(g_.settings, "mapScale", kDefaultStep / 10.0);
        // A value that is not finite is caught before the rounding, which has no defined result
        // for it. Other values are rounded and then limited: 0.64 gives step 6, and 1.7 gives 17
        // and so step 10.
        if (!std::isfinite(v)) return kDefaultStep;
        return static_cast<int>(std::clamp<long>(std::lround(v * 10), kMinStep, kMaxStep));
    }

    void placeButtons() {
        const Screen& s = g_.screen;
        shadow_->x = close_->x = s.screenRight - 45;
        shadow_->y = close_->y = s.screenBottom - 50;
        zoomIn_->x = s.screenLeft + 55;
        zoomOut_->x = s.screenLeft + 130;
        zoomIn_->y = zoomOut_->y = s.screenBottom - 55;
    }

    void pulse() {
        auto& tw = g_.engine.tweens;
        tw.to(glow_, {.time = 1000, .alpha = 1});
        // Both glows take 1000 ms, so the end of the second one's tween can drive them both: up
        // together, down together, then the next pulse, 2000 ms in all.
        tw.to(glow2_, {.time = 1000, .alpha = 1, .onComplete = [this, &tw] {
                           tw.to(glow_, {.time = 1000, .alpha = 0});
                           tw.to(glow2_, {.time = 1000, .alpha = 0, .onComplete = [this] { pulse(); }});
                       }});
    }

    // ---- bounds: one tile of margin around the map, at the current scale ----
    void computeBounds() {
        const double s = scale();
        maxX_ = map::kTileWidth * s;
        // At this x the right edge of the map lies one scaled tile short of the stage's right
        // edge. maxX_ is the same margin on the left.
        minX_ = kStageWidth - (map::kMapWidth + map::kTileWidth) * s;
        computeVerticalBounds();
    }
    void computeVerticalBounds() {
        const double s = scale(), top = g_.screen.screenTop;
        maxY_ = top + map::kTileHeight * s;
        // The bottom of the screen is taken as the mirror of the top: with a top of -20 it lies at
        // 768 + 20 = 788, and the map may end one scaled tile above that.
        minY_ = kStageHeight - (map::kMapHeight + map::kTileHeight) * s - top;
    }
    // Lower bound first, then the upper: where they cross, the map rests one tile from the edge.
    double clampX(double x) const { return std::min(std::max(x, minX_), maxX_); }
    double clampY(double y) const { return std::min(std::max(y, minY_), maxY_); }

    // ---- panning and tapping ----
    bool touchMap(engine::TouchEvent& t) {
        auto& touch = g_.engine.touch;
        if (t.phase == Phase::Began) {
            // With the focus set, the later phases of this touch come here even when the finger
            // leaves the map.
            touch.setFocus(mapGroup_);
            dragging_ = true;
            // The distance from the group's origin to the finger is kept, so the spot that was
            // grabbed stays under the finger while the map moves.
            offsetX_ = t.x - mapGroup_->x;
            offsetY_ = t.y - mapGroup_->y;
            startX_ = lastX_ = t.x;
            startY_ = lastY_ = t.y;
            return true;
        }
        // A phase without a beginning of its own, for example after onWillHide has ended the drag,
        // is consumed but moves nothing.
        if (!dragging_) return true;
        if (t.phase == Phase::Moved) {
            lastX_ = t.x;
            lastY_ = t.y;
            mapGroup_->x = clampX(t.x - offsetX_);
            mapGroup_->y = clampY(t.y - offsetY_);
            return true;
        }
        // A cancelled touch carries no point of its own: it ends where it was last seen.
        const double endX = t.phase == Phase::Ended ? t.x : lastX_;
        const double endY = t.phase == Phase::Ended ? t.y : lastY_;
        dragging_ = false;
        const double s = scale();
        // The map moves with the finger, so the centre point moves the other way, and dividing by
        // the scale gives map units: a drag of 60 to the left at scale 0.6 moves it 100 to the
        // right.
        centerPointX += (startX_ - endX) / s;
        centerPointY += (startY_ - endY) / s;
        touch.clearFocus();
        // Only the start and the end are compared, so a drag that comes back to within 5 units of
        // its start also counts as a tap.
        if (std::abs(endX - startX_) <= kTapSlop && std::abs(endY - startY_) <= kTapSlop) tapAt(endX, endY);
        return true;
    }

    void tapAt(double x, double y) {
        // The group's own scale is read here and not step_, because during a zoom tween the two
        // differ and the tap must match what is drawn.
        const double s = mapGroup_->xScale, gx = mapGroup_->x, gy = mapGroup_->y;
        for (const auto& p : map::fastTravelPoints()) {
            const engine::Point c = map::tileCentre(p.tile);
            const bool inside = x >= gx + (c.x - map::kTravelBoxHalfWidth) * s &&
                                x <= gx + (c.x + map::kTravelBoxHalfWidth) * s &&
                                y >= gy + (c.y - map::kTravelBoxHalfHeight) * s &&
                                y <= gy + (c.y + map::kTravelBoxHalfHeight) * s;
            // Being inside the box is not enough: the place must also be marked in mapScenes. The
            // first point that passes both tests is taken.
            if (inside && flag(g_.mapScenes, p.key)) {
                travel(p.target);
                return;
            }
        }
    }

    void travel(const std::string& target) {
        Core& core = g_.core;
        zoomIn_->alpha = zoomOut_->alpha = close_->alpha = 0;
        core.playSoundFX("button3", 0, 1);
        core.playSoundFX("mapOpen", 0, 0.3);
        core.fadeOutAudioMenu();
        core.fadeOutAudioMain();
        core.fadeOutAudioPuzzle();
        // The timer holds the core and not this scene, since the sound comes 200 ms later, when
        // the change of scene is already under way.
        g_.engine.timers.performWithDelay(200, [&core] { core.playSoundFX("flash1", 0, 1); });
        core.playAudioMainDelay();
        core.fadeWhiteToScene(target, 800);
    }

    // ---- zoom ----
    void zoom(int direction) {
        const int next = step_ + direction;
        // Taps are ignored beyond either end of the range and while an earlier zoom is still
        // running.
        if (next < kMinStep || next > kMaxStep || busy_) return;
        busy_ = true;
        if (direction < 0) {
            // Reaching the last step dims this button. Any other step restores both, which also
            // lights up the opposite button after leaving its end.
            if (next < 3) zoomOut_->alpha = kButtonDimmed;
            else zoomIn_->alpha = zoomOut_->alpha = kButtonShown;
        } else {
            if (next > 9) zoomIn_->alpha = kButtonDimmed;
            else zoomIn_->alpha = zoomOut_->alpha = kButtonShown;
        }
        // The step has to change before scale() and computeBounds() are called, because the target
        // position below is clamped to the limits of the new scale.
        step_ = next;
        const double s = scale();
        g_.settings["mapScale"] = s;
        g_.core.saveSettings();
        computeBounds();
        auto& tw = g_.engine.tweens;
        tw.cancel(mapGroup_);
        // Position and scale run in one tween of equal length, so the map slides and grows as a
        // single movement. busy_ is released at its end.
        tw.to(mapGroup_, {.time = 200,
                          .x = clampX(g_.screen.centerX - centerPointX * s),
                          .y = clampY(g_.screen.centerY - centerPointY * s),
                          .xScale = s,
                          .yScale = s,
                          .onComplete = [this] { busy_ = false; }});
    }

    void closeMap() {
        if (close_->xScale != 1) return;  // still growing, or already closing
        auto& tw = g_.engine.tweens;
        tw.cancel(close_);
        tw.to(close_, {.time = 400, .xScale = 0.4, .yScale = 0.4});
        g_.core.playSoundFX("mapOpen", 0, 0.3);
        g_.core.fadeToScene(settings_look::sceneToReturnTo(g_));
    }

    int step_ = kDefaultStep;
    bool busy_ = false;
    // Limits for the position of mapGroup_ in stage units, valid for the current step only.
    double minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
    engine::GroupRef mapGroup_, marker_;
    // One cover for each tile, at index tile number minus 1; uncovering sets its alpha to 0 and
    // keeps the object.
    std::vector<engine::ObjRef> covers_;
    std::shared_ptr<engine::Image> glow_, glow2_, shadow_, close_, zoomIn_, zoomOut_;
    bool dragging_ = false;
    // The drag in progress, in stage units: where the finger holds the map, where it came down and
    // where it was last seen.
    double offsetX_ = 0, offsetY_ = 0, startX_ = 0, startY_ = 0, lastX_ = 0, lastY_ = 0;
};

}  // namespace

EMBERWAKE_SCENE("ui.map", MapScreen);

}  // namespace game
