/*
 * Lets pieces be dragged over a board and keeps their places in a saved list. A touch runs through
 * drag, which moves the piece and at the end calls release; release picks the snap point, stores
 * the result and tests for the solve. The saved list, not the pictures, is what counts: layOut,
 * isSolved and the slide back all read it. Where touch shapes are given they take the touches, so
 * place moves picture and shape together.
 */
#include "game/scenes/kit/drag_snap.hpp"

#include "game/scenes/kit/reach.hpp"

#include <cmath>

namespace game::kit {

using engine::Phase;
using engine::Point;

DragSnap::DragSnap(WorldScene& s, DragSnapSpec spec, engine::Group* parent)
    : s_(s),
      spec_(std::move(spec)),
      // A damaged or foreign entry reads as the homes, whole.
      state_(spec_.stateKey, spec_.homes, slots::points(spec_.homes.size()), slots::pointsOf),
      parent_(parent ? parent : &s.content()) {
    marks_.resize(spec_.pictures.size());
    for (size_t i = 0; i < spec_.pictures.size(); ++i) {
        const Point home = i < spec_.homes.size() ? spec_.homes[i] : Point{};
        auto piece = s.picture(spec_.pictures[i], home.x, home.y, parent_);
        piece->name = spec_.pieceName + std::to_string(i + 1);
        pieces_.push_back(piece);
        // Once any shapes are given no picture listens, so a piece without a shape of its own
        // cannot be dragged.
        if (spec_.touchShapes.empty())
            s.onTouch(piece, [this, i](engine::TouchEvent& e) { return drag(static_cast<int>(i), e); });
    }
    // Touch shapes lie above every picture and move with their piece.
    for (size_t i = 0; i < spec_.touchShapes.size() && i < pieces_.size(); ++i) {
        auto shape = s.display().newPolygon(parent_, pieces_[i]->x, pieces_[i]->y, spec_.touchShapes[i]);
        shape->name = spec_.pieceName + std::to_string(i + 1) + "Shape";
        shape->alpha = 0;
        // The shape is invisible at alpha 0 and still has to take touches, so this is set
        // explicitly.
        shape->isHitTestable = true;
        shapes_.push_back(shape);
        s.onTouch(shape, [this, i](engine::TouchEvent& e) { return drag(static_cast<int>(i), e); });
    }
    // The pieces are made at their homes; this brings them to their saved places when the scene
    // shows.
    s.bind([this] { layOut(); });
}

void DragSnap::place(int i, Point p) {
    pieces_[i]->x = p.x;
    pieces_[i]->y = p.y;
    if (static_cast<size_t>(i) < shapes_.size()) {
        shapes_[i]->x = p.x;
        shapes_[i]->y = p.y;
    }
}

// The shapes come to the front after all the pictures, so no picture ends up above a shape.
void DragSnap::restack() {
    for (auto& piece : pieces_) piece->toFront();
    for (auto& shape : shapes_) shape->toFront();
}

// The catching area is a square with its edges left out: with half 35 an offset of 34 in both x
// and y is caught, an offset of 35 in either is not. Where squares overlap, the first point in the
// list wins, not the nearest.
int DragSnap::catchingPoint(const std::vector<Point>& points, double half, double x, double y) {
    for (size_t k = 0; k < points.size(); ++k)
        if (std::abs(x - points[k].x) < half && std::abs(y - points[k].y) < half) return static_cast<int>(k);
    return -1;
}

std::vector<Point> DragSnap::stored() const { return s_.saved(state_); }

// Exact equality can work because release stores the target point itself, not the spot where the
// finger let go. Lists of different length count as unsolved.
bool DragSnap::isSolved() const {
    const auto at = stored();
    if (at.size() != spec_.solution.size()) return false;
    for (size_t i = 0; i < at.size(); ++i)
        if (at[i].x != spec_.solution[i].x || at[i].y != spec_.solution[i].y) return false;
    return true;
}

void DragSnap::layOut() {
    const auto at = stored();
    for (size_t i = 0; i < pieces_.size() && i < at.size(); ++i) {
        // Otherwise a piece still sliding back would be moved off its place again.
        s_.stopTweens(pieces_[i]);
        place(static_cast<int>(i), at[i]);
    }
}

void DragSnap::store(int i, Point p) {
    auto at = stored();
    at.at(static_cast<size_t>(i)) = p;
    s_.save(state_, at);
}

// solved_ is left alone, so a board solved through this object does not call onSolved again after
// a reset.
void DragSnap::reset() {
    s_.save(state_, spec_.homes);
    layOut();
}

bool DragSnap::drag(int i, engine::TouchEvent& e) {
    auto& piece = pieces_[i];
    auto& touch = reach(s_).engine.touch;
    // A solved board's pieces take no more part: the touch goes on to what lies below.
    const bool over = solved_ || (!spec_.solvedFlag.empty() && s_.step(spec_.solvedFlag));
    if (over && !spec_.liveAfterSolve) return false;
    // The focus goes to the object that has the handler: the shape if there is one, else the
    // picture.
    const engine::ObjRef holder = static_cast<size_t>(i) < shapes_.size() ? engine::ObjRef(shapes_[i]) : engine::ObjRef(piece);
    const bool focused = touch.focus().get() == holder.get();
    switch (e.phase) {
        case Phase::Began:
            touch.setFocus(holder);
            s_.stopTweens(piece);
            // Taken after the tween is stopped, so the mark does not go stale. A piece at x 100
            // touched at 110 and dragged to 140 goes to 100 + 30 = 130, keeping its offset from
            // the finger.
            marks_[i] = {piece->x, piece->y};
            piece->setScale(spec_.liftScale);
            piece->toFront();
            if (holder != piece) holder->toFront();
            break;
        case Phase::Moved:
            if (!focused) break;
            place(i, {marks_[i].x + (e.x - e.xStart), marks_[i].y + (e.y - e.yStart)});
            break;
        case Phase::Ended:
        case Phase::Cancelled:
            if (!focused) break;
            // A cancelled touch skips this and releases the piece where the last move left it.
            if (e.phase == Phase::Ended) place(i, {marks_[i].x + (e.x - e.xStart), marks_[i].y + (e.y - e.yStart)});
            touch.clearFocus();
            piece->setScale(1);
            if (spec_.restacks) restack();
            release(i);
            break;
    }
    return true;
}

void DragSnap::release(int i) {
    auto& piece = pieces_[i];
    const Point at{piece->x, piece->y};
    int k = -1;
    // k ends up as an index into targets, so here the piece's own number stands for its own point
    // of the solution.
    if (spec_.ownPointOnly) {
        if (static_cast<size_t>(i) < spec_.solution.size() && catchingPoint({spec_.solution[i]}, spec_.snapHalf, at.x, at.y) == 0)
            k = i;
    } else {
        k = catchingPoint(spec_.points, spec_.snapHalf, at.x, at.y);
    }
    const auto& targets = spec_.ownPointOnly ? spec_.solution : spec_.points;
    if (k >= 0) {
        place(i, targets[k]);
        s_.sfx(spec_.snapSound, spec_.snapFactor);
        store(i, targets[k]);
    } else if (spec_.staysWhereDropped) {
        s_.sfx(spec_.snapSound, spec_.snapFactor);
        store(i, at);
    } else {
        // Nothing is saved during a drag, so the stored place is still the one where the piece
        // last rested.
        const Point back = stored()[i];
        s_.tween(piece, {.time = spec_.returnMs, .x = back.x, .y = back.y});
    }
    const bool solvedBefore = !spec_.solvedFlag.empty() && s_.step(spec_.solvedFlag);
    if (!solved_ && !solvedBefore && isSolved()) {
        // Set before the callback, so a release that comes during or after it cannot report the
        // solve twice.
        solved_ = true;
        if (spec_.onSolved) spec_.onSolved();
    }
}

std::shared_ptr<engine::Image> resetButton(WorldScene& s, std::function<void()> reset) {
    auto btn = s.display().newImage(&s.view(), "images/hud/hud_btn_reset.png");
    btn->name = "btnReset";
    btn->setScale(s.isWide() ? 0.7 : 0.8);
    // The resize handler holds the button weakly and does nothing once it is gone.
    std::weak_ptr<engine::Image> weak = btn;
    auto place = [&s, weak] {
        if (auto b = weak.lock()) {
            b->x = s.screen().screenRight - (s.isWide() ? 85 : 70);
            b->y = s.screen().screenTop + 70;
        }
    };
    place();
    s.onResize(place);
    s.onTouch(btn, [&s, reset](engine::TouchEvent& e) {
        if (e.phase != Phase::Began) return true;
        s.sfx("menuButtonClick");
        if (reset) reset();
        return true;
    });
    return btn;
}

}  // namespace game::kit
