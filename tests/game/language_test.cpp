// The language: the device rules, which device value each edition reads, the one-time check,
// the repair of old stored names, and text lookup with the build's gesture words.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/tables/languages.hpp"
#include "tests/game/framework_fixtures.hpp"

using framework_test::settingsInGame;
using testing_support::GameHarness;
using testing_support::GameOptions;
using Json = nlohmann::json;

namespace {

// Each row is a device value and the settings key it must give, with an empty key where no rule
// matches. The near misses carry the rules: "DE-de" shows that case is ignored, and "pt_BR" gives
// portugal because only the hyphen form counts as Brazilian. Chinese is matched on the whole
// value, so "zh-Hant" is known while "zh-Hant-TW" and "zh-CN" give nothing. "no" has a rule and
// "nb-NO" has none.
TEST(Language, DeviceValuesFollowTheRules) {
    const std::pair<const char*, const char*> cases[] = {
        {"pt-BR", "brazil"},  {"pt-br", "brazil"},       {"pt-PT", "portugal"},          {"pt", "portugal"},
        {"pt_BR", "portugal"}, {"zh", "chineseTraditional"}, {"zh-Hant", "chineseTraditional"},
        {"zh_hant", "chineseTraditional"}, {"zh-Hans", "chineseSimplified"}, {"zh_Hans", "chineseSimplified"},
        {"zh-Hant-TW", ""},    {"zh-CN", ""},             {"en-US", ""},                  {"en", ""},
        {"pl", ""},            {"", ""},                  {"a", ""},                      {"ar-SA", "arabic"},
        {"da", "danish"},      {"nl-BE", "dutch"},        {"fr-CA", "french"},            {"DE-de", "german"},
        {"it", "italian"},     {"ja-JP", "japanese"},     {"ko", "korean"},               {"no", "norwegian"},
        {"nb-NO", ""},         {"ru", "russian"},         {"es-419", "spanish"},          {"sv-SE", "swedish"},
        {"tr", "turkish"},
    };
    for (const auto& [value, key] : cases) EXPECT_EQ(game::Localization::languageForDevice(value), key) << value;
}

// The two device values name different languages, French in the locale and German in the interface
// language, so the stored result tells which of them was read. Edition 1 must give german and
// editions 2 to 6 french.
TEST(Language, TheAppleEditionReadsTheInterfaceLanguageTheOthersTheLocale) {
    for (int edition = 1; edition <= 6; ++edition) {
        SCOPED_TRACE(edition);
        GameOptions o;
        o.flags.publishForAppStore = edition;
        o.locale = "fr-fr";
        o.preferredLanguage = "de";
        GameHarness h(o);
        EXPECT_EQ(h.settings()["language"], edition == 1 ? "german" : "french");
        // Building the harness is enough to run the check. The file is read back as well as the
        // live settings, because the choice has to survive a restart, and the cleared flag below
        // keeps the next start from asking the device again.
        EXPECT_EQ(h.saved("table_settings.json")["language"], edition == 1 ? "german" : "french");
        EXPECT_EQ(h.saved("table_settings.json")["checkDeviceLanguage"], false);
    }
}

// Each case writes a settings file, starts a game on it and compares the language that results. A
// check that is true or absent lets the device decide, but a device value without a rule leaves
// the stored language: german with "en-us" stays german. In every case the flag ends as false,
// also when nothing matched.
TEST(Language, TheDeviceIsConsultedOnlyWhileTheCheckIsPending) {
    struct Case {
        const char* name;
        Json check;  // null: the key is absent
        std::string stored, locale, expected;
    };
    const Case cases[] = {
        {"first start", true, "english", "ja-jp", "japanese"},
        {"already checked", false, "dutch", "ja-jp", "dutch"},
        {"an older save without the key", nullptr, "german", "fr", "french"},
        {"no rule matches", true, "german", "en-us", "german"},
        {"an empty value", true, "english", "", "english"},
        {"a value the rules leave alone", true, "english", "pl-pl", "english"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = game::tables::settings();
        s["language"] = c.stored;
        // The key has to be removed, not set to null, to stand for a save made without it; the
        // default table would otherwise supply a value.
        if (c.check.is_null()) s.erase("checkDeviceLanguage");
        else s["checkDeviceLanguage"] = c.check;
        GameOptions o;
        o.locale = c.locale;
        o.save("table_settings.json", s);
        GameHarness h(o);
        EXPECT_EQ(h.settings()["language"], c.expected);
        const Json file = h.saved("table_settings.json");
        EXPECT_EQ(file["checkDeviceLanguage"], false);
        // A null check differs from false too, so the file's language is compared for the pending
        // and the absent flag. For the case already checked, only the live language and the flag
        // are asserted.
        if (c.check != false) {
            EXPECT_EQ(file["language"], c.expected);
        }
    }
}

TEST(Language, ALaterStartKeepsTheLanguageOfTheFirst) {
    GameOptions first;
    first.locale = "ko-kr";
    Json saved;
    {
        // The inner scope ends the first game before the second starts, so the second can know the
        // language only through the saved JSON copied out below.
        GameHarness h(first);
        EXPECT_EQ(h.settings()["language"], "korean");
        saved = h.saved("table_settings.json");
    }
    GameOptions second;
    second.locale = "sv-se";
    // The second device is Swedish, so a repeated check would show up as "swedish" in the last
    // line.
    second.save("table_settings.json", saved);
    GameHarness h(second);
    EXPECT_EQ(h.settings()["language"], "korean");
}

// The repair and the device check are separate steps, with the repair first. With the check off,
// "portuguese" becomes brazil though the device says "es-es"; with it pending, "itailian" is
// repaired and then replaced by spanish, since "es-es" has a rule. An absent flag counts as
// pending, which is why the last row ends as russian.
TEST(Language, OldStoredNamesAreRepairedAndSaved) {
    struct Case {
        std::string stored;
        Json check;
        std::string locale, expected;
    };
    const Case cases[] = {
        {"portuguese", false, "es-es", "brazil"},
        {"itailian", false, "es-es", "italian"},
        {"portuguese", true, "en-us", "brazil"},   // the device matches no rule: the repair stays
        {"itailian", true, "es-es", "spanish"},    // repaired, then the pending check still runs
        {"portuguese", nullptr, "ru", "russian"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored + " " + c.check.dump() + " " + c.locale);
        auto s = game::tables::settings();
        s["language"] = c.stored;
        if (c.check.is_null()) s.erase("checkDeviceLanguage");
        else s["checkDeviceLanguage"] = c.check;
        GameOptions o;
        o.locale = c.locale;
        o.save("table_settings.json", s);
        GameHarness h(o);
        EXPECT_EQ(h.settings()["language"], c.expected);
        // Here the file is compared in the rows with the check off as well: the repair alone must
        // cause a save, or the old name would come back at the next start.
        EXPECT_EQ(h.saved("table_settings.json")["language"], c.expected);
    }
}

// ---------------------------------------------------------------- texts

// A resource folder holding only the given language files.
struct LanguageFiles {
    // The tests pass only this folder's path to the game, so each declares its LanguageFiles
    // before the GameHarness that reads from it; locals are destroyed in reverse order, and the
    // folder outlives the game.
    testing_support::TempDir dir;
    explicit LanguageFiles(const std::map<std::string, Json>& files) {
        std::filesystem::create_directories(dir.path() / "data" / "lang");
        // Each temporary stream closes at the end of its statement, so the files are complete on
        // disk before a game opens them.
        for (const auto& [key, table] : files) std::ofstream(dir.path() / "data" / "lang" / (key + ".json")) << table.dump();
        // Every folder also gets a danish file that cannot be parsed. It is written last, so a
        // danish table passed by a test would be overwritten.
        std::ofstream(dir.path() / "data" / "lang" / "danish.json") << "{ broken";
    }
};

TEST(Texts, LookUpInTheCurrentLanguageWithoutFallingBackToEnglish) {
    LanguageFiles files({{"english", {{"takeRope", "You take the rope"}, {"onlyEnglish", "here"}, {"items", {{"rope", "Rope"}}}}},
                         {"german", {{"takeRope", "Du nimmst das Seil"}}}});
    GameOptions o;
    o.resourceDir = files.dir.path();
    GameHarness h(o);
    auto& g = h.game();
    EXPECT_EQ(g.core.getLangText("takeRope"), "You take the rope");
    EXPECT_FALSE(g.core.langNotEnglish());
    // The language is changed in the running game without a reload: the lookup reads the setting
    // at each call, and all tables are already loaded.
    g.settings["language"] = "german";
    EXPECT_EQ(g.core.getLangText("takeRope"), "Du nimmst das Seil");
    // A key missing from a known language gives an empty text. Only an unknown language name, as
    // below, leads to the English table.
    EXPECT_EQ(g.core.getLangText("onlyEnglish"), "");
    EXPECT_TRUE(g.core.langNotEnglish());
    // A name the game does not have reads as English; English has no German fall-back.
    g.settings["language"] = "klingon";
    EXPECT_EQ(g.core.getLangText("takeRope"), "You take the rope");
    EXPECT_FALSE(g.core.langNotEnglish());
    // Only the files that read whole give tables, each with its two sub-tables.
    EXPECT_EQ(g.languages.size(), 2u);
    EXPECT_FALSE(g.languages.contains("danish")) << "a broken file";
    EXPECT_FALSE(g.languages.contains("french")) << "a missing file";
    for (const char* key : {"english", "german"}) {
        // Neither sub-table is in the German file above, and "hints" is in neither file, so
        // loading must add them. These reads come after the size and contains checks because a
        // non-const [] inserts a missing key and could change those answers.
        EXPECT_TRUE(g.languages[key]["items"].is_object()) << key;
        EXPECT_TRUE(g.languages[key]["hints"].is_object()) << key;
    }
    EXPECT_EQ(g.languages["english"]["items"]["rope"], "Rope");
}

// The files name gestures by their touch words only, and a desktop build swaps in the click words,
// form by form: "{Tap}" gives "Click", "{tapping}" gives "clicking".
TEST(Texts, GestureWordsFollowTheDesktopFlag) {
    const Json english = {{"howTo", "{Tap} the map, {tap} it again; keep {tapping}"},
                          {"hints", {{"itemCanBeUsed", "{Tap} an item, then location "}}}};
    LanguageFiles files({{"english", english}});
    for (bool desktop : {false, true}) {
        SCOPED_TRACE(desktop);
        GameOptions o;
        o.resourceDir = files.dir.path();
        o.flags.publishOnDesktop = desktop;
        GameHarness h(o);
        EXPECT_EQ(h.game().core.getLangText("howTo"), desktop ? "Click the map, click it again; keep clicking"
                                                              : "Tap the map, tap it again; keep tapping");
        // This reads the loaded table directly, not through getLangText, so it shows that the
        // words are put in when the table is loaded. The space at the end of the text must
        // survive.
        EXPECT_EQ(h.game().languages["english"]["hints"]["itemCanBeUsed"],
                  desktop ? "Click an item, then location " : "Tap an item, then location ");
    }
}

// A word is looked up in the text's own language first and in English if it is absent or empty.
// French on touch gives "Touchez, tap, touchant", since its "tap" is empty; on desktop it has no
// click words, so all three are English. Italian has no gestures table and takes English words in
// both builds.
TEST(Texts, EachLanguageTakesItsOwnGestureWordsAndEnglishsWhereItLacksThem) {
    const Json englishWords = {{"Tap", "Tap"},     {"tap", "tap"},     {"tapping", "tapping"},
                               {"Click", "Click"}, {"click", "click"}, {"clicking", "clicking"}};
    const std::string text = "{Tap}, {tap}, {tapping}";
    LanguageFiles files({
        {"english", {{"t", text}, {"gestures", englishWords}}},
        {"german", {{"t", text}, {"items", {{"rope", "{Tap} Seil"}}},
                    {"gestures", {{"Tap", "Tippe"}, {"tap", "tippe"}, {"tapping", "Tippen"},
                                  {"Click", "Klicke"}, {"click", "klicke"}, {"clicking", "Klicken"}}}}},
        // Only the touch words, one of them empty: the rest come from English.
        {"french", {{"t", text}, {"gestures", {{"Tap", "Touchez"}, {"tap", ""}, {"tapping", "touchant"}}}}},
        {"italian", {{"t", text}}},
    });
    struct Case {
        const char* language;
        bool desktop;
        const char* expected;
    };
    const Case cases[] = {
        {"english", false, "Tap, tap, tapping"},        {"english", true, "Click, click, clicking"},
        {"german", false, "Tippe, tippe, Tippen"},      {"german", true, "Klicke, klicke, Klicken"},
        {"french", false, "Touchez, tap, touchant"},    {"french", true, "Click, click, clicking"},
        {"italian", false, "Tap, tap, tapping"},        {"italian", true, "Click, click, clicking"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.desktop ? " desktop" : " touch"));
        GameOptions o;
        o.resourceDir = files.dir.path();
        o.flags.publishOnDesktop = c.desktop;
        o.locale = "en-us";
        GameHarness h(o);
        // The language is set after the start, so the device check cannot replace it.
        h.game().settings["language"] = c.language;
        EXPECT_EQ(h.game().core.getLangText("t"), c.expected);
    }
    // The words reach the sub-tables too, and the gestures table itself stays as written.
    GameOptions o;
    o.resourceDir = files.dir.path();
    GameHarness h(o);
    // This game keeps the default build flags, and the touch word "Tippe" is what they give.
    EXPECT_EQ(h.game().languages["german"]["items"]["rope"], "Tippe Seil");
    EXPECT_EQ(h.game().languages["german"]["gestures"]["click"], "klicke");
}

// ---------------------------------------------------------------- every language, from the device

struct DeviceLanguage {
    // The locale is fed to the game as the device value. The key is the expected setting and also
    // the suffix of the test's name, so it may hold only letters, digits and underscores and must
    // not repeat.
    const char* locale;
    const char* key;
};

// The fixture holds no state; it exists to hand each test its DeviceLanguage row.
class FromTheDevice : public testing::TestWithParam<DeviceLanguage> {};

// A first start on a device in each language picks that language's file, and the main menu
// shows its texts.
TEST_P(FromTheDevice, AFirstStartPicksTheLanguageAndTheMenuShowsItsTexts) {
    const auto [locale, key] = GetParam();
    GameOptions o;
    o.locale = locale;
    GameHarness h(o);
    EXPECT_EQ(h.settings()["language"], key);
    EXPECT_EQ(h.saved("table_settings.json")["language"], key);
    h.skipSplash();
    h.advance(650);
    // The steps below need the menu's view, so a wrong scene has to stop the test here.
    ASSERT_EQ(h.currentScene(), "ui.main_menu");
    auto* menu = h.engine().scenes.getScene("ui.main_menu");
    ASSERT_TRUE(menu && menu->hasView());
    for (const std::string name : {"btnStart", "btnHowToPlay", "btnMoreGames", "btnSettings"}) {
        // The cast gives null both for a missing name and for an object that is not a text, and
        // the assertion guards the dereferences after it.
        auto t = std::dynamic_pointer_cast<engine::Text>(menu->view().find(name));
        ASSERT_TRUE(t) << name;
        EXPECT_FALSE(t->text().empty()) << name;
        // A text that is not empty could still be laid out with no extent, so the width is checked
        // too.
        EXPECT_GT(t->width, 0) << name;
    }
}

// One device value per language key.
const DeviceLanguage kDeviceLanguages[] = {
    {"en-us", "english"}, {"ar-eg", "arabic"},   {"zh-hans", "chineseSimplified"}, {"zh", "chineseTraditional"},
    {"da-dk", "danish"},  {"nl-nl", "dutch"},    {"fr-fr", "french"},              {"de-de", "german"},
    {"it-it", "italian"}, {"ja-jp", "japanese"}, {"ko-kr", "korean"},              {"no-no", "norwegian"},
    {"pt-pt", "portugal"}, {"pt-br", "brazil"},  {"ru-ru", "russian"},             {"es-es", "spanish"},
    {"sv-se", "swedish"}, {"tr-tr", "turkish"},
};

// The generator names each test after its language key instead of an index, so a failure shows the
// language at once.
INSTANTIATE_TEST_SUITE_P(Languages, FromTheDevice, testing::ValuesIn(kDeviceLanguages),
                         [](const auto& info) { return std::string(info.param.key); });

// The two lists are compared as sequences, so order counts as well as content. A new language
// needs its row in kDeviceLanguages at the same position as in languageKeys(); a missing, repeated
// or moved row fails here.
TEST(FromTheDeviceTable, NamesEveryLanguageOnce) {
    std::vector<std::string> keys;
    for (const auto& d : kDeviceLanguages) keys.push_back(d.key);
    EXPECT_EQ(keys, game::tables::languageKeys());
}

}  // namespace
