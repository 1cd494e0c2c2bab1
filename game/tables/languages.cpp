#include "game/tables/languages.hpp"

namespace game::tables {
namespace {

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size())) s.replace(pos, from.size(), to);
}

void fillGestureWords(Json& node, const std::string& tap, const std::string& tapLower, const std::string& tapping) {
    if (node.is_string()) {
        std::string s = node.get<std::string>();
        replaceAll(s, "{Tap}", tap);
        replaceAll(s, "{tapping}", tapping);
        replaceAll(s, "{tap}", tapLower);
        node = s;
    } else if (node.is_object()) {
        for (auto& [k, v] : node.items()) fillGestureWords(v, tap, tapLower, tapping);
    }
}

}  // namespace

const std::vector<std::string>& languageKeys() {
    static const std::vector<std::string> keys = {"english", "arabic", "chineseSimplified", "chineseTraditional", "danish",
                                                  "dutch", "french", "german", "italian", "japanese", "korean", "norwegian",
                                                  "portugal", "brazil", "russian", "spanish", "swedish", "turkish"};
    return keys;
}

Json loadLanguages(const engine::Files& files, const std::string& tap, const std::string& tapLower, const std::string& tapping) {
    Json all = Json::object();
    for (const auto& key : languageKeys()) {
        Json table = files.readJson("data/lang/" + key + ".json", engine::Directory::Resource).value_or(Json::object());
        if (!table.is_object()) table = Json::object();
        for (const char* sub : {"items", "hints"})
            if (!table.contains(sub) || !table[sub].is_object()) table[sub] = Json::object();
        fillGestureWords(table, tap, tapLower, tapping);
        all[key] = std::move(table);
    }
    return all;
}

}  // namespace game::tables
