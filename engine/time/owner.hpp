#pragma once
// Lifetimes that timers, tween chains and listeners can belong to. What belongs to a closed
// scope, or to an object that has left the stage, ends silently: it never runs again.
#include <memory>

namespace engine {

class DisplayObject;

// A lifetime with a beginning and an end: a scene visit, a screen, a module.
class Scope {
public:
    Scope() = default;
    ~Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // A fresh lifetime; whatever belonged to the previous one has ended.
    void open() { token_ = std::make_shared<char>(0); }
    void close() { token_.reset(); }
    bool isOpen() const { return token_ != nullptr; }

private:
    friend class Owner;
    std::shared_ptr<char> token_ = std::make_shared<char>(0);
};

// What something belongs to: nothing (it lives until it ends by itself), the scope's present
// lifetime, or a display object while it has not been removed.
class Owner {
public:
    Owner() = default;
    Owner(const Scope& scope);                            // NOLINT: a scope is an owner
    Owner(const std::shared_ptr<DisplayObject>& object);  // NOLINT: so is an object
    template <class T>
    Owner(const std::shared_ptr<T>& object) : Owner(std::static_pointer_cast<DisplayObject>(object)) {}  // NOLINT

    bool alive() const;

private:
    enum class Kind { None, Scope, Object } kind_ = Kind::None;
    std::weak_ptr<char> scope_;
    std::weak_ptr<DisplayObject> object_;
};

}  // namespace engine
