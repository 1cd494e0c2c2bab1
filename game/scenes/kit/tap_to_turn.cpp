#include "game/scenes/kit/tap_to_turn.hpp"

#include <algorithm>
#include <cmath>

namespace game::kit {

TapToTurn::TapToTurn(WorldScene& s, TapToTurnSpec spec, engine::Group* parent) : s_(s), spec_(std::move(spec)) {
    engine::Group* into = parent ? parent : &s.content();
    const auto angles = stored();
    turning_.assign(spec_.tiles.size(), false);
    for (size_t i = 0; i < spec_.tiles.size(); ++i) {
        const TurnTile& t = spec_.tiles[i];
        auto tile = s.picture(t.picture, t.x, t.y, into);
        tile->name = spec_.tileName + std::to_string(i + 1);
        tile->rotation = angles[i];
        tiles_.push_back(tile);
        tile->addTouchListener([this, i](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began) turn(static_cast<int>(i));
            return true;
        });
    }
}

bool TapToTurn::accepts(const std::vector<int>& accepted, double angle) {
    double a = std::fmod(angle, 360.0);
    if (a < 0) a += 360;
    return std::any_of(accepted.begin(), accepted.end(), [a](int v) { return std::abs(a - v) < 1e-6; });
}

std::vector<double> TapToTurn::stored() const {
    auto angles = numbers(s_.g.settings, spec_.stateKey, spec_.defaults, spec_.tiles.size());
    angles.resize(spec_.tiles.size(), 0);
    // An angle off the steps would leave its tile stuck: it reads as the default.
    for (size_t i = 0; i < angles.size(); ++i) {
        const double a = angles[i];
        if (a < 0 || a >= 360 || std::fmod(a, spec_.step) != 0) angles[i] = i < spec_.defaults.size() ? spec_.defaults[i] : 0;
    }
    return angles;
}

int TapToTurn::countedTiles() const {
    return static_cast<int>(std::count_if(spec_.tiles.begin(), spec_.tiles.end(), [](const TurnTile& t) { return !t.accepted.empty(); }));
}

int TapToTurn::acceptedTiles() const {
    const auto angles = stored();
    int n = 0;
    for (size_t i = 0; i < spec_.tiles.size(); ++i)
        // A tile in mid-turn shows no angle yet: it counts when its turn ends.
        if (!spec_.tiles[i].accepted.empty() && !turning_[i] && accepts(spec_.tiles[i].accepted, angles[i])) ++n;
    return n;
}

void TapToTurn::turn(int i) {
    if (solved_ || (!spec_.solvedFlag.empty() && s_.step(spec_.solvedFlag))) return;
    auto& tile = tiles_[i];
    if (tile->rotation >= 360) tile->rotation = 0;
    if (turning_[i] || std::fmod(tile->rotation, spec_.step) != 0) return;
    turning_[i] = true;
    s_.g.engine.tweens.to(tile, {.time = spec_.turnMs, .rotation = tile->rotation + spec_.step, .onComplete = [this, i] { endTurn(i); }});
    s_.sfx(spec_.sound, spec_.soundFactor);
}

void TapToTurn::endTurn(int i) {
    auto& tile = tiles_[i];
    turning_[i] = false;
    double a = std::round(tile->rotation);
    if (a >= 360) a -= 360;
    tile->rotation = a;
    auto angles = stored();
    angles[i] = a;
    Json list = Json::array();
    for (double v : angles) list.push_back(v == std::floor(v) ? Json(static_cast<long long>(v)) : Json(v));
    s_.g.settings[spec_.stateKey] = list;
    s_.g.core.saveSettings();
    // The solve comes once: a tile that ends its turn after the solving one only saves.
    if (solved_ || (!spec_.solvedFlag.empty() && s_.step(spec_.solvedFlag))) return;
    if (acceptedTiles() == countedTiles()) {
        solved_ = true;
        if (spec_.onSolved) spec_.onSolved();
    }
}

}  // namespace game::kit
