// Arbitrary bytes as one of the six save files, through start-up, the migration and a few
// seconds of play. The first byte picks the file and the build flags; the rest is the file.
// Damaged saves must leave start-up normal: no crash, no unhandled error, tables of the right
// shape, and a sound file at the next save.
#include <cstdint>
#include <string>

#include "tests/fuzz/table_checks.hpp"
#include "tests/support/game_harness.hpp"

using fuzz_checks::fail;
using fuzz_checks::kFiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const unsigned pick = data[0];
    testing_support::GameOptions o;
    o.flags.appSkipIntro = (pick / 6) % 2;
    o.flags.publishForAppStore = 1 + static_cast<int>((pick / 12) % 6);
    o.flags.publishOnDesktop = (pick / 72) % 2;
    o.documents[kFiles[pick % 6]] = std::string(reinterpret_cast<const char*>(data + 1), size - 1);

    testing_support::GameHarness h(o);
    auto& g = h.game();
    fuzz_checks::expectTablesInShape(g);
    if (h.currentScene().empty()) fail("no first scene");

    h.advance(3500);  // the splash and its fade, or a few seconds of the resumed scene
    h.suspend();
    h.resume();
    h.advance(500);
    const auto file = h.saved("table_settings.json");
    if (!file.is_object()) fail("the saved settings are not an object");
    if (!h.engine().unhandledErrors.empty()) fail("unhandled error: " + h.engine().unhandledErrors.front());
    return 0;
}
