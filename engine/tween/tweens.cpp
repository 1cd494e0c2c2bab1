/*
 * Moves numeric display-object properties over time and reports when each move ends. A spec
 * becomes a Tween in tweens_, with its id also listed under its object in byTarget_; the two must
 * change together. update() walks the tweens, writes the eased values and collects completions,
 * which run only after the walk. Cancelling likewise takes tweens out of both containers before
 * any onCancel runs, so callbacks find consistent state and may start new tweens.
 */
#include "engine/tween/tweens.hpp"

#include <algorithm>

namespace engine {
namespace {

// Pairs each property set in the spec with its member pointer, so the rest of the code handles
// them in one loop. A new tweenable property needs a line here and one in from().
std::vector<std::pair<double DisplayObject::*, double>> targets(const TweenSpec& s) {
    std::vector<std::pair<double DisplayObject::*, double>> out;
    auto add = [&](const std::optional<double>& v, double DisplayObject::*m) { if (v) out.emplace_back(m, *v); };
    add(s.x, &DisplayObject::x);
    add(s.y, &DisplayObject::y);
    add(s.xScale, &DisplayObject::xScale);
    add(s.yScale, &DisplayObject::yScale);
    add(s.rotation, &DisplayObject::rotation);
    add(s.alpha, &DisplayObject::alpha);
    add(s.width, &DisplayObject::width);
    add(s.height, &DisplayObject::height);
    add(s.maskX, &DisplayObject::maskX);
    add(s.maskY, &DisplayObject::maskY);
    return out;
}

}  // namespace

// Returns 0 and starts nothing for a null or removed target. Negative delays and times count as
// zero.
TweenId Tweens::to(const ObjRef& target, TweenSpec spec) {
    if (!target || target->isRemoved()) return 0;
    Tween t;
    t.target = target;
    t.start = clock_.now() + std::max(0.0, spec.delay);
    t.time = std::max(0.0, spec.time);
    t.curve = spec.easing ? spec.easing : easing::linear;
    for (auto& [m, v] : targets(spec)) t.props.push_back({m, 0, v});
    t.onComplete = std::move(spec.onComplete);
    t.onCancel = std::move(spec.onCancel);
    t.tag = std::move(spec.tag);
    // Without a delay the start values are read now, so changes made to the object before the next
    // update do not alter them. With a delay, update() reads them when the delay is over.
    if (spec.delay <= 0) begin(t, *target);
    t.key = target.get();
    tweens_.tidy();
    const TweenId id = tweens_.add(std::move(t));
    byTarget_[target.get()].push_back(id);
    return id;
}

// Because the jump happens here, a delayed tween leaves the object at the given values until the
// delay has passed.
TweenId Tweens::from(const ObjRef& target, TweenSpec spec) {
    if (!target || target->isRemoved()) return 0;
    TweenSpec back = spec;
    for (auto& [m, v] : targets(spec)) {
        const double current = (*target).*m;
        (*target).*m = v;
        // The tween runs back to where the object was.
        auto set = [&](std::optional<double>& field, double DisplayObject::*mm) { if (mm == m) field = current; };
        set(back.x, &DisplayObject::x); set(back.y, &DisplayObject::y);
        set(back.xScale, &DisplayObject::xScale); set(back.yScale, &DisplayObject::yScale);
        set(back.rotation, &DisplayObject::rotation); set(back.alpha, &DisplayObject::alpha);
        set(back.width, &DisplayObject::width); set(back.height, &DisplayObject::height);
        set(back.maskX, &DisplayObject::maskX); set(back.maskY, &DisplayObject::maskY);
    }
    return to(target, std::move(back));
}

void Tweens::chain(const ObjRef& target, ChainStep next, Owner owner) {
    // Only the pending step holds the chain, so a chain whose object goes is freed with it.
    chainStep(std::make_shared<Chain>(Chain{target, std::move(next), std::move(owner), 0}));
}

// Starts one step and hangs the next on its onComplete. Cancelling the pending step drops that
// callback, and the chain with it. A following step first moves in a later update, even if its
// time is zero.
void Tweens::chainStep(const std::shared_ptr<Chain>& chain) {
    auto obj = chain->target.lock();
    if (!obj || obj->isRemoved() || !chain->owner.alive()) return;
    auto spec = chain->next(chain->step++);
    if (!spec) return;
    spec->onComplete = [this, chain, own = std::move(spec->onComplete)] {
        if (own) own();
        chainStep(chain);
    };
    to(obj, std::move(*spec));
}

void Tweens::begin(Tween& t, const DisplayObject& obj) {
    for (auto& p : t.props) p.from = obj.*(p.member);
    t.begun = true;
}

// Looks up by the stored key rather than the weak target, which may already have expired.
void Tweens::unindex(TweenId id, const Tween& t) {
    if (auto k = byTarget_.find(t.key); k != byTarget_.end()) {
        std::erase(k->second, id);
        if (k->second.empty()) byTarget_.erase(k);
    }
}

Tweens::Tween Tweens::take(size_t place) {
    unindex(tweens_.at(place).id, tweens_.at(place).item);
    return tweens_.takeAt(place);
}

// Expects tweens already taken out of both containers. The callback is skipped when the object has
// gone or was removed.
void Tweens::finishCancelled(std::vector<Tween>& cancelled) {
    for (auto& t : cancelled) {
        auto obj = t.target.lock();
        if (t.onCancel && obj && !obj->isRemoved()) invoke(t.onCancel);
    }
}

void Tweens::cancel(TweenId id) {
    std::optional<Tween> t = tweens_.take(id);
    if (!t) return;
    unindex(id, *t);
    std::vector<Tween> gone;
    gone.push_back(std::move(*t));
    finishCancelled(gone);
}

void Tweens::cancel(const DisplayObject* target) {
    auto k = byTarget_.find(target);
    if (k == byTarget_.end()) return;
    // Ids grow with time: sorted, the tweens are cancelled in the order they were started.
    std::vector<TweenId> ids = std::move(k->second);
    // The whole entry goes at once, so the tweens below are taken by id without unindex.
    byTarget_.erase(k);
    std::sort(ids.begin(), ids.end());
    std::vector<Tween> gone;
    // A tween of a gone object whose address a new one took ends too, silently.
    for (TweenId id : ids)
        if (auto t = tweens_.take(id)) gone.push_back(std::move(*t));
    finishCancelled(gone);
}

void Tweens::cancelTag(const std::string& tag) {
    std::vector<Tween> gone;
    for (size_t i = 0; i < tweens_.places(); ++i)
        if (tweens_.at(i).live && tweens_.at(i).item.tag == tag) gone.push_back(take(i));
    finishCancelled(gone);
}

// Both containers are emptied before the callbacks, so a tween started by an onCancel survives.
void Tweens::cancelAll() {
    std::vector<Tween> gone;
    for (size_t i = 0; i < tweens_.places(); ++i)
        if (tweens_.at(i).live) gone.push_back(std::move(tweens_.at(i).item));
    tweens_.clear();
    byTarget_.clear();
    finishCancelled(gone);
}

void Tweens::pause(TweenId id) {
    Tween* t = tweens_.find(id);
    if (!t || t->paused) return;
    t->paused = true;
    t->pausedAt = clock_.now();
}

// Shifts the start by the length of the pause. With start 1000, paused at 1200 and resumed at
// 1700, the start becomes 1500 and 200 ms still count as elapsed.
void Tweens::resume(TweenId id) {
    Tween* t = tweens_.find(id);
    if (!t || !t->paused) return;
    t->paused = false;
    t->start += clock_.now() - t->pausedAt;
}

bool Tweens::isActive(TweenId id) const { return tweens_.find(id) != nullptr; }

size_t Tweens::countFor(const DisplayObject* target) const {
    auto k = byTarget_.find(target);
    if (k == byTarget_.end()) return 0;
    // The address alone is not enough: an earlier object's tweens may still be listed under it,
    // and their expired targets do not match.
    return std::count_if(k->second.begin(), k->second.end(), [&](TweenId id) {
        const Tween* t = tweens_.find(id);
        return t && t->target.lock().get() == target;
    });
}

void Tweens::update() {
    const double now = clock_.now();
    std::vector<std::function<void()>> completions;
    // Nothing runs during the walk that could start or cancel a tween.
    tweens_.sweep([&](TweenId id, Tween& t) {
        auto obj = t.target.lock();
        if (!obj || obj->isRemoved()) {  // its object is gone: the tween ends with it
            unindex(id, t);
            return false;
        }
        // A tween that is paused or still in its delay stays in the list and leaves the object
        // untouched.
        if (t.paused || now + kTimeEpsilon < t.start) return true;
        if (!t.begun) begin(t, *obj);
        const double elapsed = std::max(0.0, now - t.start);
        // The end writes the exact target values instead of the curve's result. A zero time also
        // ends here, so the division below never sees it.
        if (elapsed + kTimeEpsilon >= t.time) {
            for (auto& p : t.props) (*obj).*(p.member) = p.to;
            // Moved out first, because returning false drops the tween.
            if (t.onComplete) completions.push_back(std::move(t.onComplete));
            unindex(id, t);
            return false;
        }
        const double e = t.curve(elapsed / t.time);
        for (auto& p : t.props) (*obj).*(p.member) = p.from + (p.to - p.from) * e;
        return true;
    });
    // Completions run after every tween of the frame has moved, in start order.
    for (auto& fn : completions) invoke(fn);
}

}  // namespace engine
