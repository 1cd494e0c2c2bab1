/*
 * Works out how far a light beam reaches and shows it by switching between pictures made in
 * advance. The rule depends on the holder flags and the light flag alone, and refresh() turns its
 * result into alphas, so a change of flags shows after the next refresh. The arrival of the light
 * is a separate animation that sets no flag.
 */
#include "game/scenes/kit/light_beam.hpp"

#include <algorithm>

namespace game::kit {

std::vector<Beam::Look> Beam::looks(const std::vector<bool>& filled, bool lit) {
    std::vector<Look> out(filled.size(), Look::Hidden);
    if (!lit) return out;
    // Holders filled, filled, empty, filled give Short, Short, Full, Hidden. When all are filled,
    // no segment is Full.
    size_t n = 0;
    while (n < filled.size() && filled[n]) out[n++] = Look::Short;
    if (n < filled.size()) out[n] = Look::Full;
    return out;
}

bool Beam::whole(const std::vector<bool>& filled, bool lit) {
    // An empty holder list counts as filled, so the result is then just lit.
    return lit && std::all_of(filled.begin(), filled.end(), [](bool f) { return f; });
}

LightBeam::LightBeam(WorldScene& s, LightBeamSpec spec, engine::Group* parent) : s_(s), spec_(std::move(spec)) {
    auto hidden = [&](const std::string& path, engine::Point at) {
        auto p = s.picture(path, at.x, at.y, parent);
        p->alpha = 0;
        return p;
    };
    for (size_t k = 0; k < spec_.at.size(); ++k) {
        full_.push_back(hidden(spec_.prefix + std::to_string(k + 1) + "_full.png", spec_.at[k]));
        if (k == 0) {
            flash_ = hidden(spec_.prefix + "1_full.png", spec_.at[0]);
            flash_->name = "beamFlash";
        }
    }
    for (size_t k = 0; k < spec_.at.size(); ++k) short_.push_back(hidden(spec_.prefix + std::to_string(k + 1) + ".png", spec_.at[k]));
}

std::vector<bool> LightBeam::filled() const {
    std::vector<bool> out;
    for (Flag f : spec_.holders) out.push_back(s_.step(f));
    return out;
}

void LightBeam::refresh() {
    const auto looks = Beam::looks(filled(), s_.step(spec_.litFlag));
    for (size_t k = 0; k < looks.size() && k < full_.size(); ++k) {
        short_[k]->alpha = looks[k] == Beam::Look::Short ? 1 : 0;
        full_[k]->alpha = looks[k] == Beam::Look::Full ? 1 : 0;
    }
}

void LightBeam::arrive(double ms) {
    // Needs at least one segment position, or full_[0] and flash_ do not exist. With ms at 500,
    // both are fully shown at 500 and the flash is gone at 1000.
    s_.tween(full_[0], {.time = ms, .alpha = 1});
    s_.tween(flash_, {.time = ms, .alpha = 1});
    s_.tween(flash_, {.time = ms, .delay = ms, .alpha = 0});
}

std::vector<std::shared_ptr<engine::Image>> LightBeam::pictures() const {
    std::vector<std::shared_ptr<engine::Image>> out;
    for (size_t k = 0; k < full_.size(); ++k) {
        out.push_back(full_[k]);
        out.push_back(short_[k]);
    }
    return out;
}

}  // namespace game::kit
