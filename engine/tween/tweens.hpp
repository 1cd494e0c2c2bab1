#pragma once
// Tweens of display-object properties on the engine clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/display/object.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/owner.hpp"
#include "engine/time/start_order.hpp"
#include "engine/tween/easing.hpp"

namespace engine {

using TweenId = std::uint64_t;  // 0 = none

// Fields in declaration order, so designated initialisers read naturally:
//   tweens.to(obj, {.time = 500, .alpha = 1, .onComplete = [] { ... }});
struct TweenSpec {
    double time = 500;
    double delay = 0;
    easing::Curve easing = easing::linear;
    std::optional<double> x, y, xScale, yScale, rotation, alpha, width, height, maskX, maskY;
    std::function<void()> onComplete;
    std::function<void()> onCancel;
    std::string tag;
};

class Tweens {
public:
    explicit Tweens(const Clock& clock) : clock_(clock) {}

    // Start values are taken when the tween starts moving (after its delay).
    TweenId to(const ObjRef& target, TweenSpec spec);
    // The object jumps to the given values and tweens back to its current ones.
    TweenId from(const ObjRef& target, TweenSpec spec);
    // One tween after another on one object: `next(i)` gives step i when step i - 1 has ended
    // (step 0 at once); nullopt ends the chain. It ends with its object, as a tween does, and
    // with its owner; a step's own onComplete runs before the next step starts.
    using ChainStep = std::function<std::optional<TweenSpec>(int step)>;
    void chain(const ObjRef& target, ChainStep next, Owner owner = {});

    // Cancelling runs onCancel; a tween whose object was removed ends silently.
    void cancel(TweenId id);
    void cancel(const DisplayObject* target);
    void cancel(const ObjRef& target) { cancel(target.get()); }
    void cancelTag(const std::string& tag);
    void cancelAll();
    void pause(TweenId id);
    void resume(TweenId id);
    bool isActive(TweenId id) const;
    size_t count() const { return tweens_.size(); }
    size_t countFor(const DisplayObject* target) const;

    void update();

    std::function<void(const std::function<void()>&)> invoke = [](const std::function<void()>& f) { f(); };

private:
    struct Prop {
        double DisplayObject::*member;
        double from = 0, to = 0;
    };
    struct Tween {
        std::weak_ptr<DisplayObject> target;
        double start = 0;  // when it starts moving
        double time = 0;
        easing::Curve curve = easing::linear;
        bool begun = false;
        bool paused = false;
        double pausedAt = 0;
        std::vector<Prop> props;
        std::function<void()> onComplete, onCancel;
        std::string tag;
        const DisplayObject* key = nullptr;  // its object, as indexed
    };
    struct Chain {
        std::weak_ptr<DisplayObject> target;
        ChainStep next;
        Owner owner;
        int step = 0;
    };
    void chainStep(const std::shared_ptr<Chain>& chain);
    void begin(Tween& t, const DisplayObject& obj);
    void finishCancelled(std::vector<Tween>& cancelled);
    // Every removal goes through here, so the index by object stays whole.
    void unindex(TweenId id, const Tween& t);
    Tween take(size_t place);

    const Clock& clock_;
    StartOrder<Tween> tweens_;
    // The tweens of each object, so cancelling one object's tweens does not walk them all.
    std::unordered_map<const DisplayObject*, std::vector<TweenId>> byTarget_;
};

}  // namespace engine
