#pragma once
// Reading the saved tables safely: a saved file may come from an older version or be damaged,
// so a missing key or a value of the wrong type reads as the caller's default.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

using Json = nlohmann::json;

// Progress flags: only a stored true is true.
bool flag(const Json& table, const std::string& key);
bool boolean(const Json& table, const std::string& key, bool fallback);
double number(const Json& table, const std::string& key, double fallback);
std::string text(const Json& table, const std::string& key, const std::string& fallback = "");

// Lists of ids (items, photos, postcards): the strings of an array, each once, in order.
std::vector<std::string> stringList(const Json& list);
bool contains(const Json& list, const std::string& id);
void append(Json& list, const std::string& id);
bool removeAll(Json& list, const std::string& id);

}  // namespace game
