// Damaged language files and stored names the game does not have: the main menu keeps its
// labels and its ways on, a language whose file does not read is never applied or offered, and
// the saved settings keep what the player chose.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/widget/widgets.hpp"
#include "game/tables/defaults.hpp"
#include "tests/support/play.hpp"

using testing_support::GameHarness;
using testing_support::GameOptions;
using Json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps every byte as it stands, so a damaged copy differs from the whole file only
// where the damage was done. A file that cannot be opened reads as an empty string.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

using Damage = std::function<void(const fs::path&)>;

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before a game is started on it.
void write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes; }

// Both reads finish before write() truncates the file, because arguments are evaluated before the
// call. Of 1001 bytes the first 500 stay, which leaves the JSON object without its closing brace.
const Damage kCutInHalf = [](const fs::path& p) { write(p, readAll(p).substr(0, readAll(p).size() / 2)); };
// Two stray bytes inside a text: no longer UTF-8.
const Damage kStrayBytes = [](const fs::path& p) {
    std::string t = readAll(p);
    // The pattern is four characters long, so adding 4 lands on the first character of the first
    // text: in {"a": "b"} it is found at 3 and the bytes go in at 7. 0xC3 opens a two-byte UTF-8
    // character and 0x28 cannot be its second byte. The file must contain the pattern.
    t.insert(t.find("\": \"") + 4, "\xC3\x28");
    write(p, t);
};
const Damage kEmpty = [](const fs::path& p) { write(p, ""); };
// This is valid JSON, so parsing alone does not refuse it; the reader has to notice that it is an
// array and not an object.
const Damage kNotAnObject = [](const fs::path& p) { write(p, "[\"Start\", \"Settings\"]"); };
const Damage kMissing = [](const fs::path& p) { fs::remove(p); };

// The game's own resource folder, with its language files copied so that one can be damaged.
struct Resources {
    // Holds the copied tree; from() passes on only its path, so a Resources is declared before the
    // harness that reads it and goes after it.
    testing_support::TempDir dir;
    Resources() {
        fs::copy(testing_support::sourceDir() / "data", dir.path() / "data", fs::copy_options::recursive);
        fs::copy(testing_support::sourceDir() / "assets", dir.path() / "assets", fs::copy_options::recursive);
    }
    fs::path file(const std::string& language) const { return dir.path() / "data" / "lang" / (language + ".json"); }
    void damage(const std::string& language, const Damage& how) const { how(file(language)); }
    // Puts the whole file back from the source folder. overwrite_existing is needed because every
    // damage but kMissing leaves a file behind, and copy_file would otherwise fail on it.
    void mend(const std::string& language) const {
        fs::copy_file(testing_support::sourceDir() / "data" / "lang" / (language + ".json"), file(language),
                      fs::copy_options::overwrite_existing);
    }
};

// Without settings no table_settings.json is saved, which makes the start a first one; passing the
// table saved by an earlier harness makes it a later start.
GameOptions from(const Resources& r, const std::string& locale, const Json& settings = nullptr) {
    GameOptions o = testing_support::offline();
    o.resourceDir = r.dir.path();
    o.locale = locale;
    if (!settings.is_null()) o.save("table_settings.json", settings);
    return o;
}

Json settingsWithLanguage(const std::string& language) {
    Json s = game::tables::settings();
    s["language"] = language;
    // With this false the device's locale has no say, so a test can pass fr-fr and still expect
    // the stored name to decide.
    s["checkDeviceLanguage"] = false;
    s["overlayHowToPlayClosed"] = true;
    return s;
}

// A missing label and one with no size give their own words instead of a null access or a false
// match, so a failed comparison tells which it was.
std::string menuLabel(GameHarness& h, const std::string& name) {
    auto t = std::dynamic_pointer_cast<engine::Text>(testing_support::inMenu(h, name));
    if (!t) return "(none)";
    return t->width > 0 && t->height > 0 ? t->text() : "(empty box)";
}

// The menu shows its buttons in English, Settings opens the settings and leads back, and the
// main button leads on into the game.
void expectAUsableMenu(GameHarness& h, const std::string& mainButton) {
    h.skipSplash();
    h.advance(650);
    // A failing ASSERT leaves only this helper; the calling test goes on with its own checks.
    ASSERT_EQ(h.currentScene(), "ui.main_menu");
    EXPECT_EQ(menuLabel(h, mainButton), mainButton == "btnStart" ? "START" : "CONTINUE");
    EXPECT_EQ(menuLabel(h, "btnHowToPlay"), "HOW TO PLAY");
    EXPECT_EQ(menuLabel(h, "btnMoreGames"), "MORE GAMES");
    EXPECT_EQ(menuLabel(h, "btnSettings"), "SETTINGS");
    ASSERT_TRUE(h.tap(testing_support::inMenu(h, "btnSettings")));
    h.advance(450);
    ASSERT_EQ(h.currentScene(), "ui.settings");
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(testing_support::inScene(h, "ui.settings", "title"))->text(), "Settings");
    h.key("back");
    h.advance(900);
    ASSERT_EQ(h.currentScene(), "ui.main_menu");
    ASSERT_TRUE(h.tap(testing_support::inMenu(h, mainButton)));
    h.advance(520);
    // Before the first game, Start offers the tutorial first.
    if (GameHarness::isShown(testing_support::inMenu(h, "learnToPlayOverlay"))) {
        EXPECT_FALSE(std::dynamic_pointer_cast<engine::Button>(testing_support::inMenu(h, "btnNoThanks"))->label().empty());
        ASSERT_TRUE(h.tap(testing_support::inMenu(h, "btnNoThanks")));
    }
    h.advance(1500);
    EXPECT_NE(h.currentScene(), "ui.main_menu");
}

}  // namespace

TEST(DamagedLanguages, AFirstStartOnADeviceWhoseLanguageFileDoesNotReadStaysEnglishAndAsksAgainNextTime) {
    struct Case {
        const char* name;
        std::string language, locale;
        Damage damage;
    };
    const Case cases[] = {
        {"French cut in half", "french", "fr-fr", kCutInHalf},
        {"Dutch with two stray bytes", "dutch", "nl-nl", kStrayBytes},
        {"Japanese empty", "japanese", "ja-jp", kEmpty},
        {"Korean not an object", "korean", "ko-kr", kNotAnObject},
        {"Brazilian missing", "brazil", "pt-br", kMissing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Resources r;
        r.damage(c.language, c.damage);
        // Outlives the first harness, whose settings seed the second start after the block has
        // ended that game.
        Json saved;
        {
            GameHarness h(from(r, c.locale));
            EXPECT_EQ(h.settings()["language"], "english");
            EXPECT_EQ(h.settings()["checkDeviceLanguage"], true);
            EXPECT_TRUE(h.printed("Could not read data/lang/" + c.language + ".json: the language stays english"));
            expectAUsableMenu(h, "btnStart");
            saved = h.saved("table_settings.json");
            EXPECT_EQ(saved["language"], "english");
            // An absent key passes here too; what must not be stored is false, which would keep
            // the next start from looking at the device's language.
            EXPECT_NE(saved["checkDeviceLanguage"], false);
        }
        // The file whole again, the next start adopts the device's language at last.
        r.mend(c.language);
        GameHarness h(from(r, c.locale, saved));
        EXPECT_EQ(h.settings()["language"], c.language);
        EXPECT_EQ(h.saved("table_settings.json")["checkDeviceLanguage"], false);
    }
}

TEST(DamagedLanguages, AStoredNameTheGameDoesNotHaveReadsAsEnglishAndIsKept) {
    Resources r;
    // The hint of a game that is set to English serves as the measure; its text is copied out
    // before the temporary harness goes.
    const std::string englishHint = GameHarness(from(r, "en-us", settingsWithLanguage("english"))).game().hints.findNext().text;
    // "enflish" is "english" with one bit flipped.
    for (const std::string stored : {"klingon", "English", "", "enflish"}) {
        SCOPED_TRACE("'" + stored + "'");
        GameHarness h(from(r, "fr-fr", settingsWithLanguage(stored)));
        EXPECT_EQ(h.game().core.getLangText("takeRope"), "You take the rope");
        EXPECT_FALSE(h.game().core.langNotEnglish());
        EXPECT_EQ(h.game().hints.findNext().text, englishHint);
        expectAUsableMenu(h, "btnStart");
        EXPECT_EQ(h.saved("table_settings.json")["language"], stored);
    }
}

TEST(DamagedLanguages, AGameStartedInALanguageKeepsItsSettingsWhileThatFileIsDamaged) {
    struct Case {
        std::string language, locale;
        Damage damage;
    };
    // Turkish also writes its capitals its own way: read as English, the menu must not.
    const Case cases[] = {{"french", "fr-fr", kCutInHalf}, {"dutch", "nl-nl", kStrayBytes}, {"turkish", "tr-tr", kEmpty}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Resources r;
        Json before;
        {
            GameHarness h(from(r, c.locale));
            ASSERT_EQ(h.settings()["language"], c.language);
            h.settings()["musicVolume"] = 0.6;
            h.settings()["overlayHowToPlayClosed"] = true;
            // The saved scene travels in the settings table, the only thing handed to the next
            // start, and it makes the main button Continue instead of Start.
            h.game().core.saveCurrentScene("scenes.shanty_courtyard", "main");
            before = h.saved("table_settings.json");
        }
        r.damage(c.language, c.damage);
        {
            GameHarness h(from(r, "en-us", before));
            EXPECT_EQ(h.game().core.getLangText("btnContinue"), "Continue");
            expectAUsableMenu(h, "btnContinue");
            const Json after = h.saved("table_settings.json");
            for (const char* key : {"language", "checkDeviceLanguage", "musicVolume", "soundVolume", "overlayHowToPlayClosed"})
                EXPECT_EQ(after[key], before[key]) << key;
            // The third start takes what the damaged run saved, so a language overwritten during
            // that run would show here.
            before = after;
        }
        // Whole again, the game speaks the player's language once more.
        r.mend(c.language);
        // The device says en-us, so the language can come back only from the stored settings.
        GameHarness h(from(r, "en-us", before));
        EXPECT_NE(h.game().core.getLangText("btnContinue"), "Continue");
        EXPECT_TRUE(h.game().core.langNotEnglish());
    }
}

TEST(DamagedLanguages, TheSettingsListKeepsEveryRowButOneWhoseFileDidNotReadTakesNoTap) {
    Resources r;
    r.damage("french", kCutInHalf);
    GameHarness h(from(r, "en-us", settingsWithLanguage("french")));
    h.skipSplash();
    h.advance(700);
    h.enter("ui.settings");
    h.frame();
    const std::string screen = "ui.settings";
    // Every row in its place; the marker on the language the texts are read in.
    const auto& keys = {"english", "arabic", "chineseSimplified", "chineseTraditional", "danish", "dutch",
                        "french", "german", "italian", "japanese", "korean", "norwegian",
                        "portugal", "brazil", "russian", "spanish", "swedish", "turkish"};
    // Rows start at 26 and lie 31 apart, so the list's order fixes each place: german, at index 7,
    // sits at 26 + 217 = 243.
    double y = 26;
    for (const std::string key : keys) {
        auto row = testing_support::inScene(h, screen, "language_" + key);
        ASSERT_TRUE(row) << key;
        EXPECT_DOUBLE_EQ(row->y, y) << key;
        y += 31;
    }
    // The same object is read again after each tap, so the marker has to move rather than be built
    // anew.
    auto marker = testing_support::inScene(h, screen, "languageMarker");
    EXPECT_DOUBLE_EQ(marker->y, 26);

    h.clearConsole();
    ASSERT_TRUE(testing_support::tapInScene(h, screen, "language_french"));
    EXPECT_TRUE(h.printed("Cannot change language to french: data/lang/french.json could not be read"));
    EXPECT_FALSE(h.effectPlaying("menuButtonClick"));
    EXPECT_EQ(h.settings()["language"], "french");
    EXPECT_DOUBLE_EQ(marker->y, 26);
    // A language that did load is chosen as ever, and the stored name is replaced only then.
    ASSERT_TRUE(testing_support::tapInScene(h, screen, "language_german"));
    EXPECT_EQ(h.saved("table_settings.json")["language"], "german");
    EXPECT_DOUBLE_EQ(marker->y, 26 + 7 * 31);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(testing_support::inScene(h, screen, "title"))->text(),
              h.game().languages["german"]["btnSettings"]);
}
