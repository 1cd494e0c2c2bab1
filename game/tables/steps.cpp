#include "game/tables/defaults.hpp"
#include "game/tables/steps.hpp"

namespace game::tables {

// A new game starts with every flag of the table false.
Json steps() {
    Json s = Json::object();
    for (Flag f : flag::all) s[f.name()] = false;
    return s;
}

}  // namespace game::tables
