/*
 * Reads single values and id lists out of JSON without throwing on a wrong type. The value readers
 * check in the same order: the table is an object, the key exists, the type fits; otherwise the
 * fallback is returned. The list functions treat anything but an array as empty.
 */
#include "game/tables/state.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_set>

namespace game {

bool flag(const Json& t, const std::string& key) {
    if (!t.is_object()) return false;
    auto it = t.find(key);
    return it != t.end() && it->is_boolean() && it->get<bool>();
}

bool boolean(const Json& t, const std::string& key, bool fallback) {
    if (!t.is_object()) return fallback;
    auto it = t.find(key);
    return it != t.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

double number(const Json& t, const std::string& key, double fallback) {
    if (!t.is_object()) return fallback;
    auto it = t.find(key);
    if (it == t.end() || !it->is_number()) return fallback;
    const double v = it->get<double>();
    // A NaN or infinity counts as a number in Json, so it is turned away separately.
    return std::isfinite(v) ? v : fallback;
}

std::string text(const Json& t, const std::string& key, const std::string& fallback) {
    if (!t.is_object()) return fallback;
    auto it = t.find(key);
    return it != t.end() && it->is_string() ? it->get<std::string>() : fallback;
}

std::vector<std::string> stringList(const Json& list) {
    std::vector<std::string> out;
    if (!list.is_array()) return out;
    // A set of what is kept: a long saved list must not take quadratic time at start.
    std::unordered_set<std::string_view> seen;
    seen.reserve(list.size());
    for (const auto& v : list) {
        if (!v.is_string()) continue;
        const auto& id = v.get_ref<const std::string&>();
        // The view points into list, which does not change during the loop. A view into out could
        // dangle when out grows and moves its short strings.
        if (seen.insert(id).second) out.push_back(id);
    }
    return out;
}

bool contains(const Json& list, const std::string& id) {
    if (!list.is_array()) return false;
    return std::any_of(list.begin(), list.end(), [&](const Json& v) { return v.is_string() && v.get<std::string>() == id; });
}

void append(Json& list, const std::string& id) {
    // Null or a value of another type is replaced by a new array. Duplicates are not checked for.
    if (!list.is_array()) list = Json::array();
    list.push_back(id);
}

bool removeAll(Json& list, const std::string& id) {
    if (!list.is_array()) return false;
    const size_t before = list.size();
    Json kept = Json::array();
    for (auto& v : list)
        if (!(v.is_string() && v.get<std::string>() == id)) kept.push_back(v);
    list = std::move(kept);
    // True when something was removed: taking "a" from ["a","b","a"] leaves one of three entries.
    return list.size() != before;
}

}  // namespace game
