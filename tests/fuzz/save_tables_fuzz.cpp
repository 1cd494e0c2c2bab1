// Arbitrary bytes as one of the six save files, straight through the reader, the shape checks,
// the migration and the next save, on one game started once: thousands of inputs a second, where
// the start-up target runs a handful. The first byte picks the file, as in the start-up target,
// so both share their seeds.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/app/patchfile.hpp"
#include "game/tables/defaults.hpp"
#include "game/tables/slot.hpp"
#include "tests/fuzz/table_checks.hpp"
#include "tests/support/game_harness.hpp"

namespace {

using fuzz_checks::fail;
using fuzz_checks::kFiles;

game::Json& tableFor(game::Game& g, unsigned file) {
    game::Json* tables[] = {&g.settings, &g.steps, &g.items, &g.slideshow, &g.mapScenes, &g.postcards};
    return *tables[file];
}

testing_support::GameHarness& harness() {
    static auto* h = new testing_support::GameHarness();
    return *h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    auto& h = harness();
    auto& g = h.game();
    const unsigned file = data[0] % 6;
    const std::filesystem::path path = h.documents() / kFiles[file];
    g.engine.files.flush();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data + 1),
                                                                  static_cast<std::streamsize>(size - 1));
    namespace t = game::tables;
    g.settings = t::settings();
    g.steps = t::steps();
    g.items = t::items();
    g.slideshow = t::slideshow();
    g.mapScenes = t::map();
    g.postcards = t::postcards();

    g.loadSavedTables();
    game::patchfile::apply(g);

    fuzz_checks::expectTablesInShape(g);
    // Every setting the game knows reads as some value of its kind, whatever the file held.
    const game::Json known = t::settings();
    for (const auto& [key, value] : known.items()) {
        (void)game::number(g.settings, key, 0);
        (void)game::text(g.settings, key);
        (void)game::boolean(g.settings, key, false);
        (void)game::Slot<std::vector<double>>(key, {}, game::slots::numbers<double>(3, [](double v, double) { return v; })).read(g.settings);
    }

    // The next save of the table is sound and reads back as it was.
    g.core.saveTable(tableFor(g, file), kFiles[file]);
    const auto back = g.engine.files.loadJson(kFiles[file], engine::Directory::Documents);
    if (back.status != engine::JsonFile::Status::Loaded) fail(std::string(kFiles[file]) + " was saved unreadable");
    if (back.value != tableFor(g, file)) fail(std::string(kFiles[file]) + " did not read back as it was saved");
    if (!h.engine().unhandledErrors.empty()) fail("unhandled error: " + h.engine().unhandledErrors.front());

    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::filesystem::remove(path.string() + ".damaged", ec);
    return 0;
}
