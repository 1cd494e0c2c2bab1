/*
 * Turns saved JSON lists into typed values for Slot and typed values back into JSON. Each decoder
 * captures its expected length and returns nullopt on the first bad entry, which makes Slot::read
 * use the default for the whole list.
 */
#include "game/tables/slot.hpp"

namespace game::slots {

Slot<std::vector<int>>::Decode marks(size_t length) {
    // The match is exact: with length 4, [1, 0, 2, 0.5] reads as 1, 0, 0, 0.
    return numbers<int>(length, [](double v, int) { return v == 1 ? 1 : 0; });
}

Slot<std::vector<std::string>>::Decode strings(size_t length) {
    return [length](const Json& saved, const std::vector<std::string>&) -> std::optional<std::vector<std::string>> {
        // Unlike in points(), a length of 0 here accepts only an empty list.
        if (!saved.is_array() || saved.size() != length) return std::nullopt;
        std::vector<std::string> out;
        out.reserve(length);
        for (const auto& v : saved) {
            if (!v.is_string()) return std::nullopt;
            out.push_back(v.get<std::string>());
        }
        return out;
    };
}

Slot<std::vector<engine::Point>>::Decode points(size_t length) {
    return [length](const Json& saved, const std::vector<engine::Point>&) -> std::optional<std::vector<engine::Point>> {
        if (!saved.is_array() || (length && saved.size() != length)) return std::nullopt;
        std::vector<engine::Point> out;
        out.reserve(saved.size());
        for (const auto& p : saved) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return std::nullopt;
            out.push_back({p[0].get<double>(), p[1].get<double>()});
        }
        return out;
    };
}

Json number(double v) {
    // The bound keeps the cast in range: 3.0 is written as 3, while 2.5, 1e9, NaN and infinity
    // stay floating point.
    if (v == std::floor(v) && std::abs(v) < 1e9) return static_cast<long long>(v);
    return v;
}

Json numbersOf(const std::vector<double>& list) {
    Json out = Json::array();
    for (double v : list) out.push_back(number(v));
    return out;
}

Json pointsOf(const std::vector<engine::Point>& list) {
    Json out = Json::array();
    for (const auto& p : list) out.push_back({number(p.x), number(p.y)});
    return out;
}

}  // namespace game::slots
