#include "game/tables/defaults.hpp"

namespace game::tables {

Json steps() {
    static const char* const flags[] = {
        "completedGame",
        "shantyCourtyardFastTravelClosed", "hutOutsideFastTravelClosed", "trail5FastTravelClosed",
        "trail11FastTravelClosed", "hut1OutsideFastTravelClosed", "hut3OutsideFastTravelClosed",
        "lagoon2FastTravelClosed", "templeOutsideFastTravelClosed", "templePoolRoom2FastTravelClosed",
    };
    Json s = Json::object();
    for (const char* f : flags) s[f] = false;
    return s;
}

}  // namespace game::tables
