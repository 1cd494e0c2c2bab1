#include "game/lib/localization.hpp"

#include <algorithm>
#include <cctype>
#include <map>

#include "game/game.hpp"
#include "game/tables/languages.hpp"

namespace game {

void Localization::load() {
    if (g_.setting("language") == "portuguese") {
        g_.settings["language"] = "brazil";
        g_.core.saveSettings();
    }
}

std::string Localization::languageForDevice(const std::string& raw) {
    std::string v = raw;
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (v == "zh-hans" || v == "zh_hans") return "chineseSimplified";
    if (v == "zh-hant" || v == "zh_hant" || v == "zh") return "chineseTraditional";
    if (v == "pt-br") return "brazil";
    static const std::map<std::string, std::string> byPrefix = {
        {"ar", "arabic"}, {"da", "danish"},  {"nl", "dutch"},     {"fr", "french"},  {"de", "german"},
        {"it", "italian"}, {"ja", "japanese"}, {"ko", "korean"},  {"no", "norwegian"}, {"pt", "portugal"},
        {"ru", "russian"}, {"es", "spanish"}, {"sv", "swedish"}, {"tr", "turkish"}};
    auto it = byPrefix.find(v.substr(0, 2));
    return it == byPrefix.end() ? "" : it->second;
}

void Localization::loadLanguage() {
    if (g_.setting("language") == "itailian") {
        g_.settings["language"] = "italian";
        g_.core.saveSettings();
    }
    if (!g_.settings.contains("checkDeviceLanguage") || boolean(g_.settings, "checkDeviceLanguage", true)) {
        // The Apple edition asks the user interface's language, the others the locale's.
        const auto& sys = g_.engine.system;
        const std::string device = g_.flags.publishForAppStore == 1 ? sys.preferredLanguage : sys.locale;
        const std::string chosen = languageForDevice(device);
        if (!chosen.empty() && !g_.languages.contains(chosen)) {
            // Not applied, and the device is asked again at the next start, when the file may be whole.
            g_.engine.print("Could not read " + tables::languageFile(chosen) + ": the language stays " + g_.setting("language"));
            return;
        }
        if (!chosen.empty()) {
            g_.settings["language"] = chosen;
            g_.core.saveSettings();
        }
        g_.settings["checkDeviceLanguage"] = false;
        g_.core.saveSettings();
    }
}

}  // namespace game
