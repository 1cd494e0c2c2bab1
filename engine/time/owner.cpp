#include "engine/time/owner.hpp"

#include "engine/display/object.hpp"

namespace engine {

// A closed scope hands out an owner that is already dead.
Owner::Owner(const Scope& scope) : kind_(Kind::Scope), scope_(scope.token_) {}

Owner::Owner(const std::shared_ptr<DisplayObject>& object) : kind_(Kind::Object), object_(object) {}

bool Owner::alive() const {
    switch (kind_) {
        case Kind::None: return true;
        case Kind::Scope: return !scope_.expired();
        case Kind::Object: {
            auto o = object_.lock();
            return o && !o->isRemoved();
        }
    }
    return false;
}

}  // namespace engine
