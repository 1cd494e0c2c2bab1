#pragma once
// The retained display list. Objects are shared: the game may hold any object after it was
// removed; a removed object is inert (changes do nothing visible, it takes no touches, its
// tweens end), so late callbacks can never draw into a discarded view.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/geometry.hpp"
#include "engine/input/touch.hpp"
#include "engine/time/owner.hpp"

namespace engine {

class Group;
struct RenderContext;

struct Bounds {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
    bool empty() const { return xMax <= xMin || yMax <= yMin; }
};

// The upright box around `b` placed by `m`.
Bounds boundsUnder(const Affine& m, const Bounds& b);

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    virtual ~DisplayObject() = default;

    double x = 0, y = 0;
    double rotation = 0;  // degrees, clockwise on screen
    double xScale = 1, yScale = 1;
    double alpha = 1;
    double anchorX = 0.5, anchorY = 0.5;  // ignored by groups
    bool isVisible = true;
    bool isHitTestable = false;  // takes touches even when invisible or at alpha 0
    std::string name;            // how tests and tools find an object

    // Size of the drawn box in local units (images, rects, texts; groups report bounds).
    double width = 0, height = 0;
    // Mask offset (only pictures draw through a mask).
    double maskX = 0, maskY = 0;

    Group* parent() const { return parent_; }
    bool isRemoved() const { return removed_; }
    virtual bool isGroup() const { return false; }

    void removeSelf();
    void toFront();
    void toBack();
    void translate(double dx, double dy) { x += dx; y += dy; }
    void scale(double sx, double sy) { xScale *= sx; yScale *= sy; }
    void setScale(double s) { xScale = yScale = s; }

    // Local: object's own coordinates (origin at its anchor point, or a group's origin).
    Affine localTransform() const;    // local -> parent
    Affine contentTransform() const;  // local -> content (stage) coordinates
    Point localToContent(double lx, double ly) const;
    Point contentToLocal(double cx, double cy) const;
    // True when the object and all its ancestors are on the stage (not removed, attached).
    bool isOnStage() const;

    // The drawn box in local coordinates.
    virtual Bounds localBounds() const;
    // Bounds in content coordinates (axis-aligned box around the transformed shape).
    Bounds contentBounds() const;

    // Touch listeners run in the order they were added; one returning true consumes the touch.
    // With an owner, the listener goes silently once its owner has ended (also in the middle of
    // a touch's dispatch); an owner that has already ended is given nothing (0).
    ListenerId addTouchListener(TouchListener fn, Owner owner = {});
    void removeTouchListener(ListenerId id);
    void removeTouchListeners();
    // Live listeners only: one whose owner has ended no longer counts.
    bool hasTouchListeners() const;
    size_t touchListenerCount() const;
    bool dispatchTouch(TouchEvent& e);

    // Whether a point given in local coordinates lies on the object's hit area.
    virtual bool hitLocal(Point p) const;

    // Drawing: `m` maps local coordinates to output pixels; `a` is the accumulated alpha.
    virtual void draw(RenderContext& rc, const Affine& m, double a) {}
    // Whether drawing so paints the whole output opaquely (what lies beneath is then not drawn).
    virtual bool coversOutput(const RenderContext& rc, const Affine& m, double a) const { return false; }

protected:
    friend class Group;
    Group* parent_ = nullptr;
    bool removed_ = false;
    virtual void markRemoved();

private:
    void restack(bool front);  // to the top of the parent, or to the bottom
    struct Listener {
        ListenerId id;
        TouchListener fn;
        Owner owner;
    };
    std::vector<Listener> touchListeners_;
};

using ObjRef = std::shared_ptr<DisplayObject>;

class Group : public DisplayObject {
public:
    bool isGroup() const override { return true; }

    // Appends on top; takes the child from its old parent.
    void insert(const ObjRef& child);
    // Inserts at a 0-based position (clamped), 0 = bottom.
    void insertAt(size_t index, const ObjRef& child);
    // Moves a child here keeping its place on the screen.
    void insertKeepingScreenPlace(const ObjRef& child);
    void remove(DisplayObject* child);
    // Bottom to top. A deque: children removed one by one from either end go in constant time.
    const std::deque<ObjRef>& children() const { return children_; }
    size_t numChildren() const { return children_.size(); }
    ObjRef child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    void clear();  // removes every child

    Bounds localBounds() const override;
    bool hitLocal(Point p) const override { return false; }
    // Whether touches at a local point may reach the children (a clipping group refuses its outside).
    virtual bool admitsTouch(Point local) const { return true; }
    void draw(RenderContext& rc, const Affine& m, double a) override;
    // A group covers the output where one of its children does.
    bool coversOutput(const RenderContext& rc, const Affine& m, double a) const override;

    // Depth-first search by name (this group included).
    ObjRef find(const std::string& objectName) const;
    // The touch listeners of this group and of everything in it.
    size_t touchListenersInTree() const;

private:
    friend class DisplayObject;
    void markRemoved() override;
    void detach(DisplayObject* child);
    // The topmost child that covers the output, if one does. Asked of a group while its parent
    // looks for a cover, then again as it is drawn: the answer is kept for the drawing it was
    // found in, so a deep tree is walked once a frame rather than once per level.
    std::optional<size_t> topmostCover(const RenderContext& rc, const Affine& m, double a) const;
    mutable std::uint64_t coverDrawing_ = 0;
    mutable std::optional<size_t> cover_;
    std::deque<ObjRef> children_;
};

using GroupRef = std::shared_ptr<Group>;

}  // namespace engine
