/*
 * Scrolls a content group inside a clipped viewport by drag, wheel or timed animation. An
 * invisible shield above the content receives each touch first and passes it on to the children
 * until the finger has moved far enough; then the child gets a Cancelled event and the view
 * scrolls. Drags, wheel steps, animation steps and setters all move the content through
 * applyOffset(), which keeps it within its limits. Construction has two stages: init() adds the
 * listeners and needs the view to be owned by a shared_ptr already.
 */
#include "engine/widget/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"

namespace engine {
namespace {

// Tells its owner when the tree it sits in is removed (display objects have no removal event).
class RemovalWatch : public DisplayObject {
public:
    std::function<void()> onRemoved;
    bool hitLocal(Point) const override { return false; }

protected:
    // Reports only the first removal. The callback is moved out before it runs, so it cannot run
    // twice and its captures are freed afterwards.
    void markRemoved() override {
        const bool first = !isRemoved();
        DisplayObject::markRemoved();
        if (first && onRemoved) {
            auto fn = std::move(onRemoved);
            onRemoved = nullptr;
            fn();
        }
    }
};

// An object counts as within itself.
bool isWithin(const DisplayObject* o, const DisplayObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

ScrollView::ScrollView(Engine& engine, ScrollViewOptions o) : engine_(engine) {
    Display& d = engine_.display;
    name = o.name;
    x = o.left;
    y = o.top;
    clipWidth = o.width > 0 ? o.width : engine_.config().contentWidth;
    clipHeight = o.height > 0 ? o.height : engine_.config().contentHeight;
    // A scroll size left at zero starts as the viewport size, so there is nothing to scroll until
    // content makes it grow.
    scrollWidth_ = o.scrollWidth > 0 ? o.scrollWidth : clipWidth;
    scrollHeight_ = o.scrollHeight > 0 ? o.scrollHeight : clipHeight;
    topPadding_ = o.topPadding;
    bottomPadding_ = o.bottomPadding;
    horizontalScrollDisabled = o.horizontalScrollDisabled;
    verticalScrollDisabled = o.verticalScrollDisabled;
    mouseWheel = o.mouseWheel;
    wheelStep = o.wheelStep;
    listener = std::move(o.listener);

    if (!o.hideBackground) {
        auto bg = d.newRect(this, 0, 0, clipWidth, clipHeight);
        bg->anchorX = bg->anchorY = 0;
        bg->fill = Fill::solid(o.backgroundColor);
        background_ = bg;
    }
    watch_ = std::make_shared<RemovalWatch>();
    // Group::insert puts the watch directly under the view; the view's own insert() would use
    // content_, which does not exist yet.
    Group::insert(watch_);
    content_ = d.newGroup(this);
    content_->y = topPadding_;
    // Over the content, so every touch on the viewport comes here first.
    auto shield = d.newRect(this, 0, 0, clipWidth, clipHeight);
    shield->anchorX = shield->anchorY = 0;
    // Fully transparent, so the shield needs isHitTestable to keep receiving touches.
    shield->alpha = 0;
    shield->isHitTestable = true;
    shield_ = shield;
}

// Must run once, after make_shared and before use: shared_from_this() does not work in the
// constructor.
void ScrollView::init() {
    std::weak_ptr<ScrollView> weak = std::static_pointer_cast<ScrollView>(shared_from_this());
    shield_->addTouchListener([weak](TouchEvent& e) {
        auto self = weak.lock();
        return self ? self->shieldTouched(e) : false;
    }, shared_from_this());
    Engine* engine = &engine_;
    // The handler needs its own id to unsubscribe, but the id is known only after on() returns, so
    // both share this holder.
    auto id = std::make_shared<ListenerId>(0);
    *id = engine_.events.on("mouse", [weak, engine, id](const RuntimeEvent& e) {
        auto self = weak.lock();
        if (!self || self->isRemoved()) {
            engine->events.off(*id);
            return false;
        }
        return self->wheel(e);
    });
    // Unsubscribes as soon as the view is removed, without waiting for another mouse event. The
    // cast relies on the constructor having made watch_ a RemovalWatch.
    static_cast<RemovalWatch&>(*watch_).onRemoved = [engine, id] { engine->events.off(*id); };
}

// ---- offsets ----

double ScrollView::minX() const { return std::min(0.0, clipWidth - scrollWidth_); }
// Lowest content y, reached when the end of the content plus the padding meets the bottom edge.
// With a clip height of 400, padding 20 and 30 and a scroll height of 1000 it is -630; for a
// height of 100 it is 20, the top position, so short content stays put.
double ScrollView::minY() const { return std::min(topPadding_, clipHeight - bottomPadding_ - scrollHeight_); }

// minX() is at most 0 and minY() at most topPadding_, which std::clamp needs for its bounds.
// contentMoved() runs even if clamping leaves the position unchanged.
void ScrollView::applyOffset(double nx, double ny) {
    content_->x = std::clamp(nx, minX(), 0.0);
    content_->y = std::clamp(ny, minY(), topPadding_);
    contentMoved();
}

// A running animation would overwrite the new offset at its next step, so it is stopped first.
void ScrollView::setContentOffset(double nx, double ny) {
    stopAnimation();
    applyOffset(nx, ny);
}

void ScrollView::setScrollWidth(double w) {
    scrollWidth_ = std::max(0.0, w);
    // Applied again because a smaller size may put the current offset outside the limits.
    applyOffset(content_->x, content_->y);
}

void ScrollView::setScrollHeight(double h) {
    scrollHeight_ = std::max(0.0, h);
    applyOffset(content_->x, content_->y);
}

void ScrollView::insert(const ObjRef& child) {
    if (!child) return;
    content_->insert(child);
    grow(*child);
}

// Transforms all four corners, since rotation can make any of them the farthest. The size only
// grows: a corner at y 1200 raises a scroll height of 1000 to 1200, while a smaller child changes
// nothing.
void ScrollView::grow(const DisplayObject& child) {
    const Bounds b = child.localBounds();
    const Affine m = child.localTransform();
    for (Point p : {Point{b.xMin, b.yMin}, Point{b.xMax, b.yMin}, Point{b.xMax, b.yMax}, Point{b.xMin, b.yMax}}) {
        const Point q = m.apply(p);
        scrollWidth_ = std::max(scrollWidth_, q.x);
        scrollHeight_ = std::max(scrollHeight_, q.y);
    }
}

// Moves children added directly to the view into the content, where they scroll and count towards
// its size. They are collected first because insert() changes the list being walked.
void ScrollView::adoptStrays() {
    std::vector<ObjRef> strays;
    for (const ObjRef& c : children())
        if (c != background_ && c != watch_ && c != content_ && c != shield_) strays.push_back(c);
    for (const ObjRef& s : strays) insert(s);
}

void ScrollView::draw(RenderContext& rc, const Affine& m, double a) {
    adoptStrays();
    ClipGroup::draw(rc, m, a);
}

// ---- animation ----

void ScrollView::scrollToPosition(double ny, double timeMs) { animateTo(content_->x, ny, timeMs); }

// Replaces any running animation. The goal is clamped at the start, so the easing covers the
// distance really travelled; without a positive time the content jumps there.
void ScrollView::animateTo(double nx, double ny, double timeMs) {
    stopAnimation();
    if (timeMs <= 0 || isRemoved()) {
        applyOffset(nx, ny);
        return;
    }
    anim_ = {content_->x, content_->y, std::clamp(nx, minX(), 0.0), std::clamp(ny, minY(), topPadding_),
             engine_.getTimer(), timeMs};
    std::weak_ptr<ScrollView> weak = std::static_pointer_cast<ScrollView>(shared_from_this());
    Engine* engine = &engine_;
    // Shared with the callback, which compares it with animTimer_: a timer that is no longer the
    // current one cancels itself.
    auto id = std::make_shared<TimerId>(0);
    // A frame timer rather than a tween, so a table view can fill in rows at every step.
    *id = engine_.timers.performWithDelay(
        engine_.frameMs(),
        [weak, engine, id] {
            auto self = weak.lock();
            if (!self || self->isRemoved() || self->animTimer_ != *id) {
                engine->timers.cancel(*id);
                return;
            }
            self->stepAnimation();
        },
        0);
    animTimer_ = *id;
}

// Going from 0 to -200 in 400 ms, at 200 ms p is 0.5, outQuad gives 0.75 and the offset is -150.
// animateTo() lets only positive times through, so the division holds.
void ScrollView::stepAnimation() {
    const double p = std::clamp((engine_.getTimer() - anim_.start) / anim_.time, 0.0, 1.0);
    const double e = p >= 1 ? 1 : easing::outQuad(p);
    // The timer repeats for ever, so it has to be stopped here. Stopping before the last
    // applyOffset() keeps an animation started from contentMoved() alive.
    if (p >= 1) stopAnimation();
    applyOffset(anim_.fromX + (anim_.toX - anim_.fromX) * e, anim_.fromY + (anim_.toY - anim_.fromY) * e);
}

void ScrollView::stopAnimation() {
    if (animTimer_) engine_.timers.cancel(animTimer_);
    animTimer_ = 0;
}

// ---- touches ----

bool ScrollView::insideViewport(double cx, double cy) const { return admitsTouch(contentToLocal(cx, cy)); }

// track_ holds one touch from Began to Ended or Cancelled. While scrolling is false the children
// get the events; once it is true only the view does.
bool ScrollView::shieldTouched(TouchEvent& e) {
    switch (e.phase) {
        case Phase::Began:
            adoptStrays();
            stopAnimation();
            track_ = {};
            track_.active = true;
            track_.startX = track_.lastX = e.x;
            track_.startY = track_.lastY = e.y;
            deliverToContent(e, true);
            // Taken after the children have seen Began, so later events still come through the
            // shield. A child's handler may have removed the view, hence the check.
            if (!isRemoved()) engine_.touch.setFocus(shield_);
            return true;
        case Phase::Moved:
            if (!track_.active) return true;
            if (track_.scrolling)
                dragTo(e);
            else if (passesThreshold(e))
                takeOver(e);
            else
                forward(e);
            return true;
        case Phase::Ended:
        case Phase::Cancelled: {
            if (!track_.active) return true;
            if (!track_.scrolling) {
                // A cancelled touch has no place: only the child holding the focus hears of it.
                if (e.phase == Phase::Ended)
                    forward(e);
                else if (auto f = track_.childFocus.lock())
                    forwardTo(f, e);
            }
            const bool wasScrolling = track_.scrolling;
            // Cleared before the listener hears "ended", so it finds the view idle.
            track_ = {};
            if (wasScrolling) emit("ended");
            return true;
        }
    }
    return true;
}

// Distance is measured from where the touch began, each axis on its own. A disabled axis cannot
// start a scroll, so its movement keeps going to the children.
bool ScrollView::passesThreshold(const TouchEvent& e) const {
    const bool h = !horizontalScrollDisabled && std::abs(e.x - track_.startX) > dragThreshold;
    const bool v = !verticalScrollDisabled && std::abs(e.y - track_.startY) > dragThreshold;
    return h || v;
}

// Prefers the child that took the focus over the one that merely consumed Began, and sends it
// Cancelled so that it drops its pressed state.
void ScrollView::takeOver(const TouchEvent& e) {
    ObjRef child = track_.childFocus.lock();
    if (!child) child = track_.childTarget.lock();
    track_.scrolling = true;
    if (child && !child->isRemoved()) {
        TouchEvent c = e;
        c.phase = Phase::Cancelled;
        forwardTo(child, c);
    }
    // Reset after the cancel, because forwardTo() may have stored a new focus.
    track_.childFocus.reset();
    track_.childTarget.reset();
    // The content follows the finger from here, without a jump.
    track_.lastX = e.x;
    track_.lastY = e.y;
    emit("began");
}

// Both points are converted to local coordinates before subtracting, so a view scaled by 2 moves
// its content 5 units for a drag of 10.
void ScrollView::dragTo(const TouchEvent& e) {
    const Point a = contentToLocal(track_.lastX, track_.lastY);
    const Point b = contentToLocal(e.x, e.y);
    // Updated even when the content is held at a limit, so it moves at once when the finger turns
    // back.
    track_.lastX = e.x;
    track_.lastY = e.y;
    const double dx = horizontalScrollDisabled ? 0 : b.x - a.x;
    const double dy = verticalScrollDisabled ? 0 : b.y - a.y;
    applyOffset(content_->x + dx, content_->y + dy);
    emit("moved");
}

// A child with the focus gets the event wherever the finger is; without one, the objects under the
// finger are tried again.
void ScrollView::forward(TouchEvent& e) {
    if (auto f = track_.childFocus.lock()) {
        if (!f->isRemoved()) {
            forwardTo(f, e);
            return;
        }
        track_.childFocus.reset();
    }
    deliverToContent(e, false);
}

// Offers the touch to listening objects inside the content until one consumes it. The consumer of
// Began is remembered so that takeOver() can cancel it.
bool ScrollView::deliverToContent(TouchEvent& e, bool began) {
    if (!insideViewport(e.x, e.y)) return false;
    for (const ObjRef& o : engine_.touch.hitObjects(e.x, e.y)) {
        if (o == shield_ || !isWithin(o.get(), content_.get())) continue;
        if (o->isRemoved() || !o->hasTouchListeners()) continue;
        if (forwardTo(o, e)) {
            if (began) track_.childTarget = o;
            return true;
        }
        // The handler just called may have removed the view, so no further object is tried.
        if (isRemoved()) return false;
    }
    return false;
}

bool ScrollView::forwardTo(const ObjRef& target, TouchEvent& e) {
    TouchEvent copy = e;
    bool consumed = false;
    engine_.touch.invoke([&] { consumed = target->dispatchTouch(copy); });
    // A child that takes (or drops) the focus keeps getting this touch through the view.
    ObjRef f = engine_.touch.focus();
    // A Button, for example, takes the focus on Began: it is noted as childFocus and the shield
    // gets the focus back. If the child dropped the focus, childFocus becomes empty.
    if (f != shield_) {
        track_.childFocus = f;
        if (!isRemoved()) engine_.touch.setFocus(shield_);
    }
    return consumed;
}

void ScrollView::emit(const char* phase) {
    // Calls a copy, so the listener may replace or clear itself.
    if (auto fn = listener) fn({phase, content_->x, content_->y});
}

// ---- wheel ----

bool ScrollView::isShown() const {
    if (!isOnStage()) return false;
    for (const DisplayObject* p = this; p; p = p->parent())
        if (!p->isVisible || p->alpha <= 0) return false;
    return true;
}

// A positive scrollY moves the content up: from -100, a scrollY of 1 with a step of 40 gives -140.
// The event counts as handled even at a limit, and the listener hears only "moved".
bool ScrollView::wheel(const RuntimeEvent& e) {
    if (!mouseWheel || verticalScrollDisabled || e.scrollY == 0) return false;
    if (!isShown() || !insideViewport(e.x, e.y)) return false;
    stopAnimation();
    applyOffset(content_->x, content_->y - e.scrollY * wheelStep);
    emit("moved");
    return true;
}

std::shared_ptr<ScrollView> newScrollView(Engine& engine, Group* parent, ScrollViewOptions options) {
    auto v = std::make_shared<ScrollView>(engine, std::move(options));
    // Listeners are in place before the view joins its parent, or the stage when there is none.
    v->init();
    (parent ? parent : &engine.display.stage())->insert(v);
    return v;
}

}  // namespace engine
