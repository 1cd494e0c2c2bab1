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
    tweens_.erase(it);
    finishCancelled(gone);
}

void Tweens::cancel(const DisplayObject* target) {
    std::vector<Tween> gone;
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        auto obj = it->second.target.lock();
        if (!obj || obj.get() == target) { gone.push_back(std::move(it->second)); it = tweens_.erase(it); }
        else ++it;
    }
    finishCancelled(gone);
}

void Tweens::cancelTag(const std::string& tag) {
    std::vector<Tween> gone;
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        if (it->second.tag == tag) { gone.push_back(std::move(it->second)); it = tweens_.erase(it); }
        else ++it;
    }
    finishCancelled(gone);
}

void Tweens::cancelAll() {
    std::vector<Tween> gone;
    for (auto& [id, t] : tweens_) gone.push_back(std::move(t));
    tweens_.clear();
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
    return std::count_if(tweens_.begin(), tweens_.end(), [&](auto& kv) { return kv.second.target.lock().get() == target; });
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
            tweens_.erase(it);
            continue;
        }
        if (t.paused || now + kTimeEpsilon < t.start) continue;
        if (!t.begun) begin(t, *obj);
        const double elapsed = std::max(0.0, now - t.start);
        if (elapsed + kTimeEpsilon >= t.time) {
            for (auto& p : t.props) (*obj).*(p.member) = p.to;
            if (t.onComplete) completions.push_back(std::move(t.onComplete));
            tweens_.erase(it);
            continue;
        }
        const double e = t.curve(elapsed / t.time);
        for (auto& p : t.props) (*obj).*(p.member) = p.from + (p.to - p.from) * e;
    }
    // Completions run after every tween of the frame has moved, in start order.
    for (auto& fn : completions) invoke(fn);
}

}  // namespace engine
