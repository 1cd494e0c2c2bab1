#include "engine/display/object.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/render.hpp"

namespace engine {

const char* phaseName(Phase p) {
    switch (p) {
        case Phase::Began: return "began";
        case Phase::Moved: return "moved";
        case Phase::Ended: return "ended";
        case Phase::Cancelled: return "cancelled";
    }
    return "";
}

void DisplayObject::removeSelf() {
    if (parent_) parent_->detach(this);
    markRemoved();
}

void DisplayObject::markRemoved() {
    removed_ = true;
    touchListeners_.clear();
}

void DisplayObject::toFront() { restack(true); }
void DisplayObject::toBack() { restack(false); }

void DisplayObject::restack(bool front) {
    if (!parent_) return;
    auto& kids = parent_->children_;
    auto it = std::find_if(kids.begin(), kids.end(), [&](const ObjRef& c) { return c.get() == this; });
    if (it == kids.end()) return;
    ObjRef self = *it;
    kids.erase(it);
    kids.insert(front ? kids.end() : kids.begin(), self);
}

Affine DisplayObject::localTransform() const {
    // Most objects are not rotated: no sine and cosine for them, every frame.
    if (rotation == 0) return {xScale, 0, 0, yScale, x, y};
    return Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(xScale, yScale);
}

Affine DisplayObject::contentTransform() const {
    Affine m = localTransform();
    for (const Group* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
    return m;
}

Point DisplayObject::localToContent(double lx, double ly) const { return contentTransform().apply({lx, ly}); }
Point DisplayObject::contentToLocal(double cx, double cy) const { return contentTransform().inverse().apply({cx, cy}); }

bool DisplayObject::isOnStage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return !o->removed_ && (o->name == "stage" || o->name == "system");
}

Bounds DisplayObject::localBounds() const {
    return {-anchorX * width, -anchorY * height, (1 - anchorX) * width, (1 - anchorY) * height};
}

Bounds boundsUnder(const Affine& m, const Bounds& b) {
    const Point c[4] = {m.apply({b.xMin, b.yMin}), m.apply({b.xMax, b.yMin}), m.apply({b.xMax, b.yMax}),
                        m.apply({b.xMin, b.yMax})};
    Bounds out{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const Point& p : c) {
        out.xMin = std::min(out.xMin, p.x); out.yMin = std::min(out.yMin, p.y);
        out.xMax = std::max(out.xMax, p.x); out.yMax = std::max(out.yMax, p.y);
    }
    return out;
}

Bounds DisplayObject::contentBounds() const { return boundsUnder(contentTransform(), localBounds()); }

ListenerId DisplayObject::addTouchListener(TouchListener fn, Owner owner) {
    static ListenerId next = 1;
    if (removed_ || !owner.alive()) return 0;
    // What ended owners left behind goes here, so an object that lives long (a HUD button that
    // every visit listens to) never piles them up.
    std::erase_if(touchListeners_, [](const Listener& l) { return !l.owner.alive(); });
    touchListeners_.push_back({next, std::move(fn), std::move(owner)});
    return next++;
}

void DisplayObject::removeTouchListener(ListenerId id) {
    std::erase_if(touchListeners_, [&](const Listener& l) { return l.id == id; });
}

void DisplayObject::removeTouchListeners() { touchListeners_.clear(); }

bool DisplayObject::hasTouchListeners() const {
    return std::any_of(touchListeners_.begin(), touchListeners_.end(), [](const Listener& l) { return l.owner.alive(); });
}

size_t DisplayObject::touchListenerCount() const {
    return std::count_if(touchListeners_.begin(), touchListeners_.end(), [](const Listener& l) { return l.owner.alive(); });
}

bool DisplayObject::dispatchTouch(TouchEvent& e) {
    // Listeners run in the order they were added; a copy, since a listener may remove itself.
    std::erase_if(touchListeners_, [](const Listener& l) { return !l.owner.alive(); });
    auto listeners = touchListeners_;
    ObjRef keep = shared_from_this();
    e.target = this;
    for (auto& l : listeners) {
        if (removed_) return true;
        // An earlier listener may have ended this one's owner (a tap that leaves the visit).
        if (!l.owner.alive()) continue;
        if (l.fn(e)) return true;
    }
    return false;
}

bool DisplayObject::hitLocal(Point p) const {
    const Bounds b = localBounds();
    return p.x >= b.xMin && p.x <= b.xMax && p.y >= b.yMin && p.y <= b.yMax;
}

// ---- Group ----

void Group::insert(const ObjRef& child) { insertAt(children_.size(), child); }

void Group::insertAt(size_t index, const ObjRef& child) {
    if (!child || child.get() == this || removed_) return;
    ObjRef keep = child;
    if (child->parent_) child->parent_->detach(child.get());
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<long>(index), keep);
    keep->parent_ = this;
}

void Group::insertKeepingScreenPlace(const ObjRef& child) {
    if (!child) return;
    const Point onScreen = child->parent_ ? child->parent_->localToContent(child->x, child->y) : Point{child->x, child->y};
    insert(child);
    const Point local = contentToLocal(onScreen.x, onScreen.y);
    child->x = local.x;
    child->y = local.y;
}

void Group::detach(DisplayObject* child) {
    // Children mostly leave from the top or the bottom (a list emptied in order, the latest
    // piece taken away): those ends are looked at first.
    if (children_.empty()) return;
    auto it = children_.end() - 1;
    if (it->get() != child) {
        it = children_.begin();
        if (it->get() != child)
            it = std::find_if(children_.begin(), children_.end(), [&](const ObjRef& c) { return c.get() == child; });
    }
    if (it == children_.end()) return;
    (*it)->parent_ = nullptr;
    children_.erase(it);
}

void Group::remove(DisplayObject* child) {
    if (child && child->parent_ == this) child->removeSelf();
}

void Group::clear() {
    auto kids = std::move(children_);
    children_.clear();
    for (auto& k : kids) {
        k->parent_ = nullptr;
        k->markRemoved();
    }
}

void Group::markRemoved() {
    DisplayObject::markRemoved();
    clear();
}

Bounds Group::localBounds() const {
    bool any = false;
    Bounds out;
    for (const auto& c : children_) {
        if (!c->isVisible) continue;
        Bounds b = c->localBounds();
        if (b.empty() && !c->isGroup()) continue;
        const Bounds placed = boundsUnder(c->localTransform(), b);
        if (!any) {
            out = placed;
            any = true;
        }
        out = {std::min(out.xMin, placed.xMin), std::min(out.yMin, placed.yMin), std::max(out.xMax, placed.xMax),
               std::max(out.yMax, placed.yMax)};
    }
    return out;
}

std::optional<size_t> Group::topmostCover(const RenderContext& rc, const Affine& m, double a) const {
    // Drawing changes nothing a cover depends on, and a group is drawn with the transform and
    // alpha its parent asked it about.
    if (coverDrawing_ == rc.drawing) return cover_;
    coverDrawing_ = rc.drawing;
    cover_.reset();
    for (size_t i = children_.size(); i-- > 0;) {
        const DisplayObject* c = children_[i].get();
        if (c->isVisible && c->alpha > 0 && c->coversOutput(rc, m * c->localTransform(), a * c->alpha)) {
            cover_ = i;
            break;
        }
    }
    return cover_;
}

bool Group::coversOutput(const RenderContext& rc, const Affine& m, double a) const {
    return topmostCover(rc, m, a).has_value();
}

void Group::draw(RenderContext& rc, const Affine& m, double a) {
    // Under an opaque cover of the whole output (a scene's backdrop, a fade at its peak) nothing
    // would show: the drawing starts at the topmost such cover.
    const size_t first = topmostCover(rc, m, a).value_or(0);
    // A copy: drawing never changes the tree, but a child may hold the last reference.
    for (size_t i = first; i < children_.size(); ++i) {
        DisplayObject* c = children_[i].get();
        if (!c->isVisible || c->alpha <= 0) continue;
        c->draw(rc, m * c->localTransform(), a * c->alpha);
    }
}

ObjRef Group::find(const std::string& objectName) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if ((*it)->name == objectName) return *it;
        if ((*it)->isGroup())
            if (auto f = static_cast<Group*>(it->get())->find(objectName)) return f;
    }
    return nullptr;
}

size_t Group::touchListenersInTree() const {
    size_t n = touchListenerCount();
    for (const auto& c : children_)
        n += c->isGroup() ? static_cast<const Group&>(*c).touchListenersInTree() : c->touchListenerCount();
    return n;
}

}  // namespace engine
