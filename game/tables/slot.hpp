#pragma once
// A puzzle's saved state: one entry of the settings, declared by the scene or family that owns
// it with its default and the rule a saved value must keep. A value that is missing, of another
// shape or that breaks the rule reads as the default, so a damaged or foreign file never leaves
// a puzzle stuck; the owner alone gives the values their meaning.
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/geometry.hpp"
#include "game/tables/state.hpp"

namespace game {

template <class T>
class Slot {
public:
    // The saved entry as a value; nothing when it is damaged as a whole. The default is at hand
    // for rules that mend a list entry by entry.
    using Decode = std::function<std::optional<T>(const Json& saved, const T& fallback)>;
    using Encode = std::function<Json(const T& value)>;

    Slot(std::string key, T fallback, Decode decode, Encode encode = [](const T& v) { return Json(v); })
        : key_(std::move(key)), fallback_(std::move(fallback)), decode_(std::move(decode)), encode_(std::move(encode)) {}

    const std::string& key() const { return key_; }
    const T& fallback() const { return fallback_; }

    T read(const Json& settings) const {
        if (!settings.is_object()) return fallback_;
        const auto it = settings.find(key_);
        if (it == settings.end()) return fallback_;
        return decode_(*it, fallback_).value_or(fallback_);
    }
    // Replaces the entry; saving the settings is the caller's.
    void write(Json& settings, const T& value) const { settings[key_] = encode_(value); }

private:
    std::string key_;
    T fallback_;
    Decode decode_;
    Encode encode_;
};

namespace slots {

// A list of numbers, `length` of them (0: any length); anything else is damaged whole. Each
// saved number is then taken by `entry`, given the default's entry at the same place (a
// default-made one past its end).
template <class E>
typename Slot<std::vector<E>>::Decode numbers(size_t length, std::function<E(double saved, const E& fallback)> entry) {
    return [length, entry = std::move(entry)](const Json& saved, const std::vector<E>& fallback) -> std::optional<std::vector<E>> {
        if (!saved.is_array() || (length && saved.size() != length)) return std::nullopt;
        std::vector<E> out;
        out.reserve(saved.size());
        for (size_t i = 0; i < saved.size(); ++i) {
            if (!saved[i].is_number()) return std::nullopt;
            out.push_back(entry(saved[i].get<double>(), i < fallback.size() ? fallback[i] : E{}));
        }
        return out;
    };
}

// `length` marks, each on (1) or off (0): anything but a stored 1 reads as off, so a damaged
// list never counts a mark by mistake.
Slot<std::vector<int>>::Decode marks(size_t length);
// A list of `length` strings.
Slot<std::vector<std::string>>::Decode strings(size_t length);
// A list of [x, y] pairs of numbers, `length` of them (0: any length).
Slot<std::vector<engine::Point>>::Decode points(size_t length);

// A decode whose whole value must also pass `ok`.
template <class T>
typename Slot<T>::Decode onlyIf(typename Slot<T>::Decode decode, std::function<bool(const T&)> ok) {
    return [decode = std::move(decode), ok = std::move(ok)](const Json& saved, const T& fallback) -> std::optional<T> {
        auto value = decode(saved, fallback);
        if (value && !ok(*value)) return std::nullopt;
        return value;
    };
}

// Whole numbers stay whole in the saved file; others keep their fraction.
Json number(double v);
Json numbersOf(const std::vector<double>& list);
Json pointsOf(const std::vector<engine::Point>& list);

}  // namespace slots
}  // namespace game
