#include "game/lib/localization.hpp"

#include <algorithm>
#include <cctype>

#include "game/game.hpp"
#include "game/tables/languages.hpp"

namespace game {
namespace {

// Each language's own code (BCP 47): the device's language is recognised by it, and texts are
// drawn in the letters of its region.
const std::pair<const char*, const char*> kCodes[] = {
    {"english", "en"},   {"arabic", "ar"},    {"chineseSimplified", "zh-Hans"}, {"chineseTraditional", "zh-Hant"},
    {"danish", "da"},    {"dutch", "nl"},     {"french", "fr"},                 {"german", "de"},
    {"italian", "it"},   {"japanese", "ja"},  {"korean", "ko"},                 {"norwegian", "no"},
    {"portugal", "pt-PT"}, {"brazil", "pt-BR"}, {"russian", "ru"},              {"spanish", "es"},
    {"swedish", "sv"},   {"turkish", "tr"}};

}  // namespace

std::string Localization::codeOf(const std::string& key) {
    for (const auto& [k, code] : kCodes)
        if (key == k) return code;
    return "";
}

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
    // By the first two letters, of every language but English (which changes nothing), Chinese
    // (whose values are whole) and Brazilian Portuguese (whose "pt" is Portugal's).
    for (const auto& [key, code] : kCodes) {
        const std::string k = key;
        if (k == "english" || k == "chineseSimplified" || k == "chineseTraditional" || k == "brazil") continue;
        if (v.compare(0, 2, code, 2) == 0) return k;
    }
    return "";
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
