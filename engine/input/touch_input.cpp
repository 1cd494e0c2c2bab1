/*
 * Finds the objects under a point and offers them the touch in turn, or sends it straight to the
 * focused object. A press records the start point and opens the touch; moves, releases and cancels
 * do nothing unless one is open. The down flag, start point and focus are shared by all ids.
 */
#include "engine/input/touch_input.hpp"

#include <algorithm>
#include <unordered_set>

namespace engine {
namespace {
bool takesTouches(const DisplayObject& o) { return o.isHitTestable || (o.isVisible && o.alpha > 0); }
}  // namespace

// m takes the child's local space to content space, so its inverse brings p into local space. Only
// leaves are added; a group that does not admit the point keeps its whole subtree out.
void TouchInput::collect(const Group& g, const Affine& parent, Point p, std::vector<ObjRef>& out) const {
    const auto& kids = g.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const ObjRef& c = *it;
        if (!takesTouches(*c)) continue;
        const Affine m = parent * c->localTransform();
        if (c->isGroup()) {
            const auto& group = static_cast<const Group&>(*c);
            if (group.admitsTouch(m.inverse().apply(p))) collect(group, m, p, out);
            continue;
        }
        if (c->hitLocal(m.inverse().apply(p))) out.push_back(c);
    }
}

std::vector<ObjRef> TouchInput::hitObjects(double x, double y) const {
    std::vector<ObjRef> leaves;
    for (Group* root : roots_)
        if (takesTouches(*root)) collect(*root, root->localTransform(), {x, y}, leaves);
    // Each leaf is followed by the groups that hold it, each object once.
    std::vector<ObjRef> out;
    std::unordered_set<const DisplayObject*> seen;
    // Leaves a and b in one group G give a, G, b: G follows its first leaf, so it gets the touch
    // before b.
    for (auto& leaf : leaves) {
        if (seen.insert(leaf.get()).second) out.push_back(leaf);
        // Ends at a group without a parent, so the roots themselves are not listed.
        for (Group* g = leaf->parent(); g && g->parent(); g = g->parent()) {
            // A group met before holds its own parents too: the rest of the way is listed.
            if (!seen.insert(g).second) break;
            out.push_back(g->shared_from_this());
        }
    }
    return out;
}

void TouchInput::deliver(Phase phase, double x, double y, int id) {
    TouchEvent e;
    e.phase = phase;
    e.x = x;
    e.y = y;
    e.xStart = xStart_;
    e.yStart = yStart_;
    e.id = id;
    // The focused object gets the event wherever the point is, and its answer is not used. Once it
    // is removed or destroyed, hit-testing takes over again.
    if (auto f = focus_.lock()) {
        if (!f->isRemoved()) {
            invoke([&] { f->dispatchTouch(e); });
            return;
        }
        focus_.reset();
    }
    for (auto& o : hitObjects(x, y)) {
        // An earlier listener may have removed this object; the list still holds a reference, so
        // asking it is valid.
        if (!o->hasTouchListeners() || o->isRemoved()) continue;
        bool consumed = false;
        invoke([&] { consumed = o->dispatchTouch(e); });
        if (consumed) return;
    }
}

void TouchInput::press(double x, double y, int id) {
    down_ = true;
    xStart_ = x;
    yStart_ = y;
    focus_.reset();
    deliver(Phase::Began, x, y, id);
}

void TouchInput::move(double x, double y, int id) {
    if (!down_) return;
    deliver(Phase::Moved, x, y, id);
}

void TouchInput::release(double x, double y, int id) {
    if (!down_) return;
    // Cleared first, so isDown() is already false in the listeners. The focus goes last, because
    // deliver routes Ended by it.
    down_ = false;
    deliver(Phase::Ended, x, y, id);
    focus_.reset();
}

void TouchInput::cancel(int id) {
    if (!down_) return;
    down_ = false;
    // There is no point to hit-test with, so only a focused object hears of the cancel.
    if (auto f = focus_.lock()) {
        TouchEvent e;
        e.phase = Phase::Cancelled;
        e.xStart = xStart_;
        e.yStart = yStart_;
        invoke([&] { f->dispatchTouch(e); });
    }
    focus_.reset();
}

void TouchInput::setFocus(const ObjRef& object) { focus_ = object; }

}  // namespace engine
