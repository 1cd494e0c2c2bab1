// Arbitrary bytes as one language file, through the loader and the language choice of a first
// start on a device in that language, on one game started once. The first byte picks the
// language; the rest is its file. Whatever the file holds, every table that loads is whole, a
// language that did not load is never chosen, and the texts stay readable in English.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "game/tables/languages.hpp"
#include "tests/fuzz/table_checks.hpp"
#include "tests/support/game_harness.hpp"

namespace fs = std::filesystem;
using fuzz_checks::fail;

namespace {

// A device value that picks each language.
const std::map<std::string, std::string> kDevice = {
    {"english", "en-us"}, {"arabic", "ar-eg"},  {"chineseSimplified", "zh-hans"}, {"chineseTraditional", "zh"},
    {"danish", "da-dk"},  {"dutch", "nl-nl"},   {"french", "fr-fr"},              {"german", "de-de"},
    {"italian", "it-it"}, {"japanese", "ja-jp"}, {"korean", "ko-kr"},             {"norwegian", "no-no"},
    {"portugal", "pt-pt"}, {"brazil", "pt-br"}, {"russian", "ru-ru"},             {"spanish", "es-es"},
    {"swedish", "sv-se"}, {"turkish", "tr-tr"}};

struct Game {
    testing_support::TempDir resources;
    std::unique_ptr<testing_support::GameHarness> h;
    Game() {
        fs::copy(testing_support::sourceDir() / "data", resources.path() / "data", fs::copy_options::recursive);
        fs::copy(testing_support::sourceDir() / "assets", resources.path() / "assets", fs::copy_options::recursive);
        testing_support::GameOptions o;
        o.resourceDir = resources.path();
        h = std::make_unique<testing_support::GameHarness>(o);
    }
    fs::path file(const std::string& key) const { return resources.path() / game::tables::languageFile(key); }
};

Game& running() {
    static auto* g = new Game();
    return *g;
}

void expectWholeTables(const game::Json& languages) {
    if (!languages.is_object()) fail("the languages are not an object");
    const auto& keys = game::tables::languageKeys();
    for (const auto& [key, table] : languages.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) fail("a table for " + key);
        if (!table.is_object()) fail(key + " is not an object");
        for (const char* sub : {"items", "hints"})
            if (!table.contains(sub) || !table[sub].is_object()) fail(key + " lacks its " + sub);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    auto& run = running();
    auto& g = run.h->game();
    const auto& keys = game::tables::languageKeys();
    const std::string key = keys[data[0] % keys.size()];
    const bool desktop = (data[0] / keys.size()) % 2;
    const fs::path file = run.file(key);
    const std::string whole = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data + 1),
                                                                  static_cast<std::streamsize>(size - 1));

    g.languages = game::tables::loadLanguages(g.engine.files, desktop);
    expectWholeTables(g.languages);
    const bool loaded = g.languages.contains(key);

    // A first start on a device in that language.
    g.settings["language"] = "english";
    g.settings["checkDeviceLanguage"] = true;
    g.engine.system.locale = g.engine.system.preferredLanguage = kDevice.at(key);
    g.localization.loadLanguage();
    // English has no device rule; any other language that did not load leaves the check pending.
    if (!loaded && key != "english") {
        if (g.settings["language"] != "english") fail("a language that did not load was chosen");
        if (g.settings["checkDeviceLanguage"] != true) fail("the device is not asked again");
        if (g.core.getLangText("btnSettings").empty()) fail("the menu's texts read empty");
    }
    // Every text of the table that lookups read is a text.
    for (const auto& [k, v] : game::tables::readingTable(g.languages, g.setting("language")).items())
        (void)g.core.getLangText(k);
    (void)g.hints.findNext();
    if (!run.h->engine().unhandledErrors.empty()) fail("unhandled error: " + run.h->engine().unhandledErrors.front());

    std::ofstream(file, std::ios::binary | std::ios::trunc) << whole;
    return 0;
}
