#pragma once
// Scroll view: a clipped viewport over a content group that drags and wheels.
//
// Offsets: the content offset is the content group's position inside the viewport (0, 0 at
// rest, negative once scrolled down or right). It stays within
//   x: min(0, width - scrollWidth) .. 0
//   y: min(topPadding, height - bottomPadding - scrollHeight) .. topPadding
// so the content never scrolls past its ends; drags, the wheel and the calls below all clamp.
//
// Taps and drags: every touch that begins on the viewport belongs to the view (it is consumed).
// The view passes it on to the content below the finger, so children get their usual phases
// and may take the focus. Once the finger has moved more than `dragThreshold` content units
// from where it began, along a direction the view scrolls, the touch becomes a drag: the child
// that took the touch (the one holding its focus, or else the one that consumed "began") gets
// "cancelled" and from then on the content follows the finger. A tap therefore reaches the
// child whole; a drag reaches it only as "began" (and small moves) followed by "cancelled".
//
// The mouse wheel scrolls vertically while the pointer lies over the view and the view is
// shown: RuntimeEvent::scrollY > 0 means the wheel turned down (towards the user), which moves
// the content up by scrollY * wheelStep. A wheel event over the view is handled there, so the
// "mouse" listeners added after the view do not see it; set mouseWheel false to wheel by hand.
// Only the player's drags and wheel turns are reported to the listener, not changes from code.
//
// Create it with newScrollView. insert() puts objects into the content (anything put straight
// into the view group is moved into the content before the next frame or touch).
#include <functional>
#include <memory>
#include <string>

#include "engine/display/shapes.hpp"
#include "engine/input/events.hpp"
#include "engine/time/timers.hpp"
#include "engine/widget/clip_group.hpp"

namespace engine {

class Engine;

struct ScrollEvent {
    std::string phase;  // "began" when a drag starts, "moved", "ended"; the wheel reports "moved"
    double x = 0, y = 0;  // the content offset after the change
};

struct ScrollViewOptions {
    double left = 0, top = 0;
    double width = 0, height = 0;              // the viewport; 0: the stage's size
    double scrollWidth = 0, scrollHeight = 0;  // the content's size; 0: the viewport's
    double topPadding = 0, bottomPadding = 0;  // room kept above and below the content
    bool horizontalScrollDisabled = false;
    bool verticalScrollDisabled = false;
    bool hideBackground = true;
    Color backgroundColor{1, 1, 1, 1};
    bool mouseWheel = true;
    double wheelStep = 40;  // content units per wheel step
    std::string name{};
    std::function<void(const ScrollEvent&)> listener{};
};

class ScrollView : public ClipGroup {
public:
    ScrollView(Engine& engine, ScrollViewOptions options);

    Group& content() { return *content_; }
    const GroupRef& contentRef() const { return content_; }
    // Into the content; the scroll size grows to hold the object.
    void insert(const ObjRef& child);

    Point getContentOffset() const { return {content_->x, content_->y}; }
    // Clamped, at once; stops a running scroll.
    void setContentOffset(double x, double y);
    // Scrolls the content to offset y (clamped) over timeMs, easing out.
    void scrollToPosition(double y, double timeMs = 400);
    bool isScrollAnimating() const { return animTimer_ != 0; }
    bool isDragging() const { return track_.scrolling; }

    double scrollWidth() const { return scrollWidth_; }
    double scrollHeight() const { return scrollHeight_; }
    void setScrollWidth(double w);
    void setScrollHeight(double h);
    double topPadding() const { return topPadding_; }
    double bottomPadding() const { return bottomPadding_; }

    void draw(RenderContext& rc, const Affine& m, double a) override;

    std::function<void(const ScrollEvent&)> listener;
    double dragThreshold = 10;
    bool horizontalScrollDisabled = false;
    bool verticalScrollDisabled = false;
    bool mouseWheel = true;
    double wheelStep = 40;

protected:
    // Once the view is owned by a shared pointer: its listeners hold it weakly.
    void init();
    friend std::shared_ptr<ScrollView> newScrollView(Engine&, Group*, ScrollViewOptions);

    // Called after every change of the content offset.
    virtual void contentMoved() {}
    void applyOffset(double x, double y);
    void animateTo(double x, double y, double timeMs);
    void stopAnimation();
    bool insideViewport(double cx, double cy) const;

    Engine& engine_;

private:
    struct Tracking {
        bool active = false;     // a touch began on the view and is down
        bool scrolling = false;  // ...and has turned into a drag
        double startX = 0, startY = 0, lastX = 0, lastY = 0;
        std::weak_ptr<DisplayObject> childFocus;   // a child that took the touch focus
        std::weak_ptr<DisplayObject> childTarget;  // the child that consumed "began"
    };

    bool shieldTouched(TouchEvent& e);
    bool passesThreshold(const TouchEvent& e) const;
    void takeOver(const TouchEvent& e);
    void dragTo(const TouchEvent& e);
    void forward(TouchEvent& e);
    bool deliverToContent(TouchEvent& e, bool began);
    bool forwardTo(const ObjRef& target, TouchEvent& e);
    bool wheel(const RuntimeEvent& e);
    void stepAnimation();
    bool isShown() const;
    void adoptStrays();
    void grow(const DisplayObject& child);
    void emit(const char* phase);
    double minX() const;
    double minY() const;

    ObjRef background_, watch_, shield_;
    GroupRef content_;
    double scrollWidth_ = 0, scrollHeight_ = 0;
    double topPadding_ = 0, bottomPadding_ = 0;
    Tracking track_;

    struct Animation {
        double fromX = 0, fromY = 0, toX = 0, toY = 0, start = 0, time = 0;
    } anim_;
    TimerId animTimer_ = 0;
};

std::shared_ptr<ScrollView> newScrollView(Engine& engine, Group* parent, ScrollViewOptions options);

}  // namespace engine
