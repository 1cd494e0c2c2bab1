#include "engine/tween/tweens.hpp"

#include <algorithm>

namespace engine {
namespace {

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
    if (spec.delay <= 0) begin(t, *target);
    const TweenId id = next_++;
    t.key = target.get();
    byTarget_[t.key].push_back(id);
    tweens_.emplace(id, std::move(t));
    return id;
}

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

std::map<TweenId, Tweens::Tween>::iterator Tweens::erase(std::map<TweenId, Tween>::iterator it) {
    if (auto k = byTarget_.find(it->second.key); k != byTarget_.end()) {
        std::erase(k->second, it->first);
        if (k->second.empty()) byTarget_.erase(k);
    }
    return tweens_.erase(it);
}

void Tweens::finishCancelled(std::vector<Tween>& cancelled) {
    for (auto& t : cancelled) {
        auto obj = t.target.lock();
        if (t.onCancel && obj && !obj->isRemoved()) invoke(t.onCancel);
    }
}

void Tweens::cancel(TweenId id) {
    auto it = tweens_.find(id);
    if (it == tweens_.end()) return;
    std::vector<Tween> gone;
    gone.push_back(std::move(it->second));
    erase(it);
    finishCancelled(gone);
}

void Tweens::cancel(const DisplayObject* target) {
    auto k = byTarget_.find(target);
    if (k == byTarget_.end()) return;
    // Ids grow with time: sorted, the tweens are cancelled in the order they were started.
    std::vector<TweenId> ids = k->second;
    std::sort(ids.begin(), ids.end());
    std::vector<Tween> gone;
    for (TweenId id : ids) {
        auto it = tweens_.find(id);
        if (it == tweens_.end()) continue;
        // A tween of a gone object whose address a new one took ends too, silently.
        gone.push_back(std::move(it->second));
        erase(it);
    }
    finishCancelled(gone);
}

void Tweens::cancelTag(const std::string& tag) {
    std::vector<Tween> gone;
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        if (it->second.tag == tag) { gone.push_back(std::move(it->second)); it = erase(it); }
        else ++it;
    }
    finishCancelled(gone);
}

void Tweens::cancelAll() {
    std::vector<Tween> gone;
    for (auto& [id, t] : tweens_) gone.push_back(std::move(t));
    tweens_.clear();
    byTarget_.clear();
    finishCancelled(gone);
}

void Tweens::pause(TweenId id) {
    auto it = tweens_.find(id);
    if (it == tweens_.end() || it->second.paused) return;
    it->second.paused = true;
    it->second.pausedAt = clock_.now();
}

void Tweens::resume(TweenId id) {
    auto it = tweens_.find(id);
    if (it == tweens_.end() || !it->second.paused) return;
    it->second.paused = false;
    it->second.start += clock_.now() - it->second.pausedAt;
}

bool Tweens::isActive(TweenId id) const { return tweens_.count(id) > 0; }

size_t Tweens::countFor(const DisplayObject* target) const {
    auto k = byTarget_.find(target);
    if (k == byTarget_.end()) return 0;
    return std::count_if(k->second.begin(), k->second.end(), [&](TweenId id) {
        auto it = tweens_.find(id);
        return it != tweens_.end() && it->second.target.lock().get() == target;
    });
}

void Tweens::update() {
    const double now = clock_.now();
    std::vector<TweenId> ids;
    ids.reserve(tweens_.size());
    for (auto& [id, t] : tweens_) ids.push_back(id);
    std::vector<std::function<void()>> completions;
    for (TweenId id : ids) {
        auto it = tweens_.find(id);
        if (it == tweens_.end()) continue;
        Tween& t = it->second;
        auto obj = t.target.lock();
        if (!obj || obj->isRemoved()) {  // its object is gone: the tween ends with it
            erase(it);
            continue;
        }
        if (t.paused || now + kTimeEpsilon < t.start) continue;
        if (!t.begun) begin(t, *obj);
        const double elapsed = std::max(0.0, now - t.start);
        if (elapsed + kTimeEpsilon >= t.time) {
            for (auto& p : t.props) (*obj).*(p.member) = p.to;
            if (t.onComplete) completions.push_back(std::move(t.onComplete));
            erase(it);
            continue;
        }
        const double e = t.curve(elapsed / t.time);
        for (auto& p : t.props) (*obj).*(p.member) = p.from + (p.to - p.from) * e;
    }
    // Completions run after every tween of the frame has moved, in start order.
    for (auto& fn : completions) invoke(fn);
}

}  // namespace engine
