/*
 * Pairs a looping water picture with its sound for a named place, with position, timing and volume
 * factor taken from a fixed table. The constructor builds both loops, and the show and hide calls
 * then drive them. The sound starts in either willShow or didShow, depending on soundOnDid.
 */
#include "game/scenes/kit/water_side.hpp"

#include <stdexcept>
#include <vector>

namespace game::kit {

// The name must match a row exactly. The result points into the static table, or is null for an
// unknown place.
const WaterSideSpec* waterSide(const std::string& place) {
    // x 512 is the centre of the stage.
    static const std::vector<WaterSideSpec> rows = {
        {"village_stream", 651, 511, 350, "rushingWater", 0.2},
        {"beach_1", 512, 666, 450, "abmienceWaterStream", 0.1},
        {"beach_2", 512, 623, 450, "abmienceWaterStream", 0.1},
        {"pond_1", 813, 337, 450, "abmienceWaterStream", 0.1, true},
        {"pond_2", 270, 337, 450, "abmienceWaterStream", 0.1, true},
        {"lagoon_1", 512, 351, 450, "abmienceWaterStream", 0.1},
        {"lagoon_1_canoe", 512, 336, 450, "abmienceWaterStream", 0.1},
        {"lagoon_2", 512, 667, 450, "abmienceWaterStream", 0.1},
    };
    for (const auto& r : rows)
        if (r.place == place) return &r;
    return nullptr;
}

WaterSide::WaterSide(WorldScene& s, const std::string& place, engine::Group* parent) {
    const WaterSideSpec* row = waterSide(place);
    // Thrown before either loop is made, so a misspelt place fails at construction.
    if (!row) throw std::invalid_argument("no water at " + place);
    spec_ = *row;
    // The place name also forms the picture path: pond_1 gives images/objects/obj_pond_1_water.
    water_ = std::make_unique<WaterLoop>(s, "images/objects/obj_" + place + "_water", spec_.x, spec_.y, spec_.step, parent);
    sound_ = std::make_unique<AmbientLoop>(s, spec_.sound, spec_.factor);
}

void WaterSide::willShow() {
    water_->start();
    if (!spec_.soundOnDid) sound_->start();
}

void WaterSide::didShow() {
    if (spec_.soundOnDid) sound_->start();
}

// Stops the picture loop only; the sound loop gets no stop call from this class.
void WaterSide::willHide() { water_->stop(); }

}  // namespace game::kit
