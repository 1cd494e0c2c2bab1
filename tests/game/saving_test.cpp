// The saved tables: first start, the migration of old saves, damaged files, the three file
// operations, the throttled cooldown save, the periodic save and the saves on suspend and exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "tests/game/framework_fixtures.hpp"

using framework_test::addProbes;
using framework_test::countLines;
using framework_test::settingsInGame;
using framework_test::startingIn;
using testing_support::GameHarness;
using testing_support::GameOptions;
using Json = nlohmann::json;

namespace {

const char* const kFiles[] = {"table_settings.json", "table_steps.json", "table_items.json",
                              "table_slideshow.json", "table_map.json", "table_postcards.json"};

// Sorted because a directory is listed in no particular order; two listings of an unchanged folder
// then compare equal.
std::vector<std::string> documentNames(const GameHarness& h) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(h.documents())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Saving, AFirstStartKeepsEveryDefault) {
    GameHarness h;
    auto& g = h.game();
    auto settings = game::tables::settings();
    // Start-up itself clears this key, so it is the one difference between a first start and the
    // declared defaults.
    settings["checkDeviceLanguage"] = false;  // the device was consulted once
    EXPECT_EQ(g.settings, settings);
    EXPECT_EQ(g.steps, game::tables::steps());
    EXPECT_EQ(g.items, Json::array());
    EXPECT_EQ(g.slideshow, Json::array());
    EXPECT_EQ(g.mapScenes, Json::object());
    EXPECT_EQ(g.postcards, Json::array());
    EXPECT_EQ(h.saved("table_settings.json"), settings);
    // The satchel's file is not in this list, because the migration writes that one at start-up
    // even when there was none.
    for (const char* f : {"table_steps.json", "table_slideshow.json", "table_map.json", "table_postcards.json"})
        EXPECT_FALSE(h.savedExists(f)) << f;
    // The way to the main menu counts nothing while no game is in progress.
    h.skipSplash();
    EXPECT_EQ(h.saved("table_settings.json"), settings);
}

TEST(Saving, EveryProgressFlagStartsFalse) {
    const Json steps = game::tables::steps();
    ASSERT_TRUE(steps.is_object());
    // Named one by one because the loop below would also pass on an empty table.
    for (const char* flag : {"completedGame", "itemRopeTaken", "trail5GrapplingPlaced", "lagoon2GrapplingPlaced",
                             "shantyCourtyardFastTravelClosed", "templePoolRoom2FastTravelClosed", "movingToLagoon1"}) {
        ASSERT_TRUE(steps.contains(flag)) << flag;
    }
    for (const auto& [flag, value] : steps.items()) EXPECT_EQ(value, false) << flag;
    // A fresh copy each time: a game reset never gets an instance that play has changed.
    Json changed = game::tables::steps();
    changed["itemRopeTaken"] = true;
    EXPECT_EQ(game::tables::steps()["itemRopeTaken"], false);
}

TEST(Saving, TheTypedFlagsAreTheKeysOfANewGamesStepsOneToOne) {
    const Json steps = game::tables::steps();
    // The sizes must agree before the walk: the loop moves through both in step, and a shorter
    // steps table would take the iterator past its end.
    ASSERT_EQ(steps.size(), game::flag::all.size());
    // The JSON object iterates its keys in sorted order, so the list of flags has to be sorted the
    // same way for position i to match in both.
    auto key = steps.begin();
    for (size_t i = 0; i < game::flag::all.size(); ++i, ++key) {
        const game::Flag f = game::flag::all[i];
        SCOPED_TRACE(f.name());
        // Sorted and once each, so the table reads as the file is written.
        if (i > 0) EXPECT_LT(game::flag::all[i - 1], f);
        EXPECT_EQ(key.key(), f.name());
        // Looking a flag up by its own name must lead back to the same flag.
        EXPECT_EQ(game::flag::named(f.name()), f);
    }
    // Near misses of a real name: one letter short, one letter too many, a capital first letter. A
    // lookup that matched prefixes or ignored case would accept one of them.
    for (const char* name : {"", "trail4DoorOpe", "trail4DoorOpenX", "Trail4DoorOpen", "zzz"})
        EXPECT_FALSE(game::flag::named(name)) << name;
    EXPECT_TRUE(game::Flag{}.empty());
    EXPECT_FALSE(game::flag::trail4DoorOpen.empty());
}

TEST(Saving, ASavedStepsTableKeepsEveryKeyAndItsBytesWhenSavedAgain) {
    // A save of another version: a key the table does not declare, and flags already set.
    Json saved = game::tables::steps();
    // Two flags differ from a new game, so a start that fell back to the defaults would be noticed
    // as well as one that dropped the unknown key.
    saved["itemRopeTaken"] = true;
    saved["wellRopePlaced"] = true;
    saved["aFlagOfAnotherVersion"] = true;
    GameHarness h(GameOptions{}.save("table_steps.json", saved));
    EXPECT_EQ(h.game().steps, saved);
    EXPECT_TRUE(h.game().step(game::flag::itemRopeTaken));

    // Used as the game's own way to write the steps: it sets the flag it is given and saves the
    // table, so the expected copy needs just that one change.
    h.game().core.showFastTravelTooltip(game::flag::shantyCourtyardFastTravelClosed);
    saved["shantyCourtyardFastTravelClosed"] = true;
    // Bytes and not values are compared. Keys are dumped in sorted order without spaces, so equal
    // tables give equal text and the unknown key must be in its place too.
    EXPECT_EQ(h.readDocument("table_steps.json"), saved.dump());
}

// ---------------------------------------------------------------- migration

TEST(Migration, OldResumeSceneIdsAreRewrittenAndSaved) {
    // A plain change of prefix is not enough. "scene_bow" becomes "scenes.bow", but the intro, the
    // related games, the exit story and the thank-you page move to "ui.". Ids already in the new
    // form, and the empty one, must come through unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"scene_shanty_courtyard", "scenes.shanty_courtyard"},
        {"scene_story_intro", "ui.story_intro"},
        {"scene_related_games", "ui.related_games"},
        {"scene_story_exit", "ui.story_exit"},
        {"scene_thank_you", "ui.thank_you"},
        {"scene_bow", "scenes.bow"},
        {"scenes.bow", "scenes.bow"},
        {"ui.map", "ui.map"},
        {"", ""},
    };
    for (const auto& [old, now] : cases) {
        SCOPED_TRACE(old);
        GameOptions o;
        o.save("table_settings.json", settingsInGame(old));
        GameHarness h(o);
        // Checked in memory and in the file: a rewrite that stayed in memory would have to be made
        // again at each start.
        EXPECT_EQ(h.settings()["currentScene"], now);
        EXPECT_EQ(h.saved("table_settings.json")["currentScene"], now);
    }
}

TEST(Migration, CameraAndHintsLeaveTheSatchelAndTheRestKeepTheirOrder) {
    GameOptions o;
    // The camera is listed twice, first and last, so a migration that removed one match and
    // stopped would leave the second behind.
    o.save("table_items.json", {"camera", "rope", "hints", "gaff", "camera"});
    GameHarness h(o);
    EXPECT_EQ(h.game().items, Json::array({"rope", "gaff"}));
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"rope", "gaff"}));
}

TEST(Migration, MissingCooldownKeysAreAddedAndWrittenBack) {
    const char* const added[] = {"hintsCooldownSecondsLeft", "hintsCooldownOn", "hintsCooldownAlertShown",
                                 "lastHintShownText", "lastHintShownVideo"};
    {
        SCOPED_TRACE("an old save without them");
        auto s = settingsInGame("scenes.bow");
        for (const char* k : added) s.erase(k);
        GameOptions o;
        o.save("table_settings.json", s);
        GameHarness h(o);
        // What a save without these keys must get: no seconds left, the cooldown switched on, no
        // alert shown and no last hint.
        const Json expected = {{"hintsCooldownSecondsLeft", 0}, {"hintsCooldownOn", true}, {"hintsCooldownAlertShown", false},
                               {"lastHintShownText", ""},       {"lastHintShownVideo", ""}};
        const Json file = h.saved("table_settings.json");
        for (const auto& [k, v] : expected.items()) {
            EXPECT_EQ(h.settings()[k], v) << k;
            EXPECT_EQ(file[k], v) << k;
        }
    }
    {
        SCOPED_TRACE("values of a newer save stay");
        auto s = settingsInGame("scenes.bow");
        // Each of these values differs from the default that would be added, so a migration that
        // wrote over existing keys would show.
        s["hintsCooldownOn"] = false;
        s["hintsCooldownSecondsLeft"] = 120;
        s["lastHintShownText"] = "Look around 13";
        GameOptions o;
        o.save("table_settings.json", s);
        GameHarness h(o);
        EXPECT_EQ(h.settings()["hintsCooldownOn"], false);
        EXPECT_EQ(h.settings()["hintsCooldownSecondsLeft"], 120);
        EXPECT_EQ(h.settings()["lastHintShownText"], "Look around 13");
    }
}

TEST(Migration, AnUpToDateSaveIsLeftAsItWas) {
    auto settings = settingsInGame("scenes.bow");
    settings["language"] = "german";
    // The steps table holds two flags and no more. It must come back with those two, since missing
    // steps are not filled in from the defaults the way missing cooldown settings are.
    const std::map<std::string, Json> tables = {
        {"table_settings.json", settings},
        {"table_steps.json", {{"itemRopeTaken", true}, {"wellRopePlaced", false}}},
        {"table_items.json", {"rope", "gaff"}},
        {"table_slideshow.json", {"trail_6"}},
        {"table_map.json", {{"bow", true}, {"shantyCourtyard", true}}},
        {"table_postcards.json", {"postcard_2026-1-2_3.4.5.png"}},
    };
    GameOptions o;
    // Indented, unlike the game's own files: a file that is rewritten would change its bytes.
    for (const auto& [file, value] : tables) o.documents[file] = value.dump(2);
    GameHarness h(o);
    // Time for a save made shortly after start-up to reach the files before they are compared.
    h.advance(1000);
    for (const auto& [file, value] : tables) {
        SCOPED_TRACE(file);
        EXPECT_EQ(h.saved(file), value);
        // The satchel is written again at start-up whatever it holds, so its indentation is lost
        // and its content alone can be compared.
        if (file != "table_items.json") {
            EXPECT_EQ(h.readDocument(file), value.dump(2));
        }
    }
    EXPECT_EQ(h.game().steps, tables.at("table_steps.json"));
    EXPECT_EQ(h.game().mapScenes, tables.at("table_map.json"));
    EXPECT_EQ(h.game().slideshow, tables.at("table_slideshow.json"));
    EXPECT_EQ(h.game().postcards, tables.at("table_postcards.json"));
    EXPECT_EQ(h.settings(), settings);
}

// A game saved by play (steps, the satchel, photos, the map, puzzle states part way through and
// the settings), each file as the game writes it today.
std::map<std::string, std::string> savedByPlay() {
    // File name to raw bytes, in the form the harness takes as its starting documents.
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(EMBERWAKE_TEST_DATA) / "saved_game")) {
        // Binary mode keeps line ends as they are; the test compares bytes, and a translated
        // newline would count as a change.
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

TEST(Migration, AGameSavedByPlayIsSavedBackByteForByte) {
    const auto files = savedByPlay();
    // Five tables are expected. Without this check an empty folder would leave the final loop with
    // nothing to compare, and the test would pass.
    ASSERT_EQ(files.size(), 5u);
    GameOptions o;
    o.documents = files;
    GameHarness h(o);
    h.advance(1000);
    auto& g = h.game();
    // Each of the five files is written again from memory, so what is compared below is the game's
    // own output and not the bytes that were put there.
    g.core.saveSettings();
    g.core.saveSteps();
    g.core.saveTable(g.items, "table_items.json");
    g.core.saveTable(g.slideshow, "table_slideshow.json");
    g.core.saveTable(g.mapScenes, "table_map.json");
    for (const auto& [file, bytes] : files) EXPECT_EQ(h.readDocument(file), bytes) << file;
    // The save has no postcards, and saving the other tables must not create a file for them.
    EXPECT_FALSE(h.savedExists("table_postcards.json"));
}

// ---------------------------------------------------------------- damaged saves

struct TableCase {
    // One row for each saved table, used by both damage tests: the first feeds in damaged text and
    // the wrong shape, the second the wrong types.
    std::string file;
    Json good;        // a sound save
    Json wrongShape;  // valid JSON of the other shape
    Json wrongTypes;  // the right shape with values of the wrong types
};

std::vector<TableCase> tableCases() {
    // The lists with wrong types show what is kept: from a number, null, an object, "rope", "rope"
    // and an array the satchel keeps one "rope"; from true, "trail_6" and 7 the slideshow keeps
    // "trail_6"; from null and 2 the postcards keep nothing. For the two flag tables the values
    // are read as unset where they are not a JSON boolean.
    return {
        {"table_settings.json", settingsInGame("scenes.probe_room"), Json::array({1, 2}),
         {{"currentScene", 5},
          {"currentSceneMusicType", Json::array()},
          {"language", {{"x", 1}}},
          {"checkDeviceLanguage", "no"},
          {"musicVolume", "loud"},
          {"soundVolume", nullptr},
          {"overlayPostcardSceneCount", "19"},
          {"overlayRateAppSceneCount", Json::array({150})},
          {"hintsCooldownSecondsLeft", "9"},
          {"hintsCooldownOn", 1},
          {"gameplayTimerTime", "x"},
          {"cameraSlideNumber", 3}}},
        {"table_steps.json", {{"itemRopeTaken", true}}, "text", {{"itemRopeTaken", "true"}, {"wellRopePlaced", 1}, {"x", nullptr}}},
        {"table_items.json", {"rope"}, {{"rope", 1}}, {1, nullptr, {{"a", 1}}, "rope", "rope", Json::array()}},
        {"table_slideshow.json", {"trail_6"}, 42, {true, "trail_6", 7}},
        {"table_map.json", {{"bow", true}}, Json::array({"bow"}), {{"bow", "yes"}, {"trail1", 1}}},
        {"table_postcards.json", {"postcard_2026-1-2_3.4.5.png"}, {{"a", "b"}}, {nullptr, 2}},
    };
}

// What the table must hold once start-up is over, which for the settings is not quite what the
// table declares: the device language has been consulted by then.
Json defaultFor(const std::string& file) {
    if (file == "table_settings.json") {
        auto s = game::tables::settings();
        s["checkDeviceLanguage"] = false;
        return s;
    }
    if (file == "table_steps.json") return game::tables::steps();
    if (file == "table_map.json") return Json::object();
    return Json::array();
}

// Gives the live table and not a copy, so a caller may compare it or hand it back to be saved. A
// name not listed here falls through to the postcards, so a new table needs its own branch.
Json& tableFor(game::Game& g, const std::string& file) {
    if (file == "table_settings.json") return g.settings;
    if (file == "table_steps.json") return g.steps;
    if (file == "table_items.json") return g.items;
    if (file == "table_slideshow.json") return g.slideshow;
    if (file == "table_map.json") return g.mapScenes;
    return g.postcards;
}

// The game's own writer of each table, where it has one here; checks the file it writes.
void saveThroughTheGameAndCheck(GameHarness& h, const std::string& file) {
    // Returns nothing because the ASSERT macros need a void function. A failed one leaves this
    // function alone, and the calling test goes on.
    auto& g = h.game();
    if (file == "table_settings.json") {
        // Suspending is what writes the settings. The game is resumed afterwards so that its
        // timers run again in the time the caller lets pass.
        h.suspend();
        const Json s = h.saved(file);
        ASSERT_TRUE(s.is_object());
        EXPECT_TRUE(s.contains("currentScene"));
        h.resume();
    } else if (file == "table_steps.json") {
        g.core.showFastTravelTooltip(game::flag::trail5FastTravelClosed);
        const Json s = h.saved(file);
        ASSERT_TRUE(s.is_object());
        EXPECT_EQ(s["trail5FastTravelClosed"], true);
    } else if (file == "table_slideshow.json") {
        // Showing a camera slide adds its name to the list. The last entry is checked, as the list
        // may already hold one that survived the damage.
        g.core.showCameraAnimation("beach_1_tunnel_2");
        const Json s = h.saved(file);
        ASSERT_TRUE(s.is_array());
        EXPECT_EQ(s.back(), "beach_1_tunnel_2");
    } else if (file == "table_map.json") {
        g.core.updateMap("beach1");
        const Json s = h.saved(file);
        ASSERT_TRUE(s.is_object());
        EXPECT_EQ(s["beach1"], true);
    } else if (file == "table_items.json") {
        // The migration has already rewritten it.
        EXPECT_TRUE(h.saved(file).is_array());
        EXPECT_EQ(h.saved(file), g.items);
    } else {
        // Written by the postcards: what they would write must be a list.
        EXPECT_TRUE(tableFor(g, file).is_array());
    }
}

TEST(DamagedSaves, StartUpGoesOnWithTheDefaultsAndTheNextSaveIsSound) {
    for (const auto& c : tableCases()) {
        const std::string good = c.good.dump();
        // Five kinds of damage. No value stands for no file at all, which differs from an empty
        // file. Half of a dumped object or list has lost its closing bracket, so it cannot be
        // parsed.
        const std::pair<std::string, std::optional<std::string>> damages[] = {
            {"missing", std::nullopt},
            {"empty", ""},
            {"truncated", good.substr(0, good.size() / 2)},
            {"not JSON", std::string("\x00\xff{{ not json", 14)},
            {"wrong shape", c.wrongShape.dump()},
        };
        for (const auto& [kind, content] : damages) {
            SCOPED_TRACE(c.file + ": " + kind);
            // One table is damaged at a time and the other five have no file, so a failure points
            // at the table named in the trace.
            GameOptions o;
            addProbes(o, {"scenes.probe_room"});
            if (content) o.documents[c.file] = *content;
            GameHarness h(o);
            EXPECT_EQ(h.currentScene(), "app.launch");
            // Compared before play has touched anything, so this is what loading alone produced.
            EXPECT_EQ(tableFor(h.game(), c.file), defaultFor(c.file));
            h.skipSplash();
            EXPECT_EQ(h.currentScene(), "ui.main_menu");
            // The damage must not live on in memory: a table that kept the wrong shape would fail
            // here, when the game adds to it and writes it.
            saveThroughTheGameAndCheck(h, c.file);
            // Nine seconds in the menu, so that work started by timers also meets the replaced
            // table.
            h.advance(9000);
            EXPECT_TRUE(h.engine().unhandledErrors.empty());
        }
    }
}

TEST(DamagedSaves, ValuesOfTheWrongTypeReadAsTheirDefaults) {
    for (const auto& c : tableCases()) {
        SCOPED_TRACE(c.file);
        GameOptions o;
        o.flags.appSkipIntro = true;
        addProbes(o, {"scenes.probe_room"});
        o.save(c.file, c.wrongTypes);
        GameHarness h(o);
        auto& g = h.game();
        EXPECT_EQ(h.currentScene(), "app.launch");  // no usable resume scene
        h.skipSplash();
        EXPECT_EQ(h.currentScene(), "ui.main_menu");
        if (c.file == "table_settings.json") {
            // The saved volumes were "loud" and null. Channels 1 and 10 must start at the default
            // levels, 0.25 and 0.75.
            EXPECT_DOUBLE_EQ(h.audio().getVolume(1), 0.25);
            EXPECT_DOUBLE_EQ(h.audio().getVolume(10), 0.75);
            // The saved language is an object. Looking up a text must still give an empty string
            // and not throw, and the language counts as English.
            EXPECT_EQ(g.core.getLangText("noSuchKey"), "");
            EXPECT_FALSE(g.core.langNotEnglish());
        }
        if (c.file == "table_steps.json") {
            // The file holds the string "true" for one flag and the number 1 for the other.
            // Neither is the boolean true, so neither step counts as done.
            EXPECT_FALSE(g.step(game::flag::itemRopeTaken));
            EXPECT_FALSE(g.step(game::flag::wellRopePlaced));
        }
        if (c.file == "table_items.json") {
            EXPECT_EQ(g.items, Json::array({"rope"}));
        }
        if (c.file == "table_slideshow.json") {
            EXPECT_EQ(g.slideshow, Json::array({"trail_6"}));
        }
        if (c.file == "table_postcards.json") {
            EXPECT_EQ(g.postcards, Json::array());
        }
        saveThroughTheGameAndCheck(h, c.file);
        h.advance(9000);
        EXPECT_TRUE(h.engine().unhandledErrors.empty());
    }
}

// A file the game cannot use is damaged: it starts on that table's defaults, keeps the file aside
// once before its first save replaces it, and loses nothing of the other tables.
TEST(DamagedSaves, ADamagedFileIsKeptAsideOnceAndNothingElseIsLost) {
    const std::map<std::string, Json> tables = {
        {"table_settings.json", settingsInGame("scenes.bow")},
        {"table_steps.json", {{"itemRopeTaken", true}, {"wellRopePlaced", false}}},
        {"table_items.json", {"rope", "gaff"}},
        {"table_slideshow.json", {"trail_6"}},
        {"table_map.json", {{"bow", true}, {"shantyCourtyard", true}}},
        {"table_postcards.json", {"postcard_2026-1-2_3.4.5.png"}},
    };
    for (const auto& [file, good] : tables) {
        // 2 << 20 is 2,097,152 characters, so the file is over 2 MiB.
        const std::string pad(2u << 20, 'x');
        // The first three are well-formed JSON, so a parser's complaint is not what rules them
        // out: one is too deep, one too large though of the right shape, and one is a good save
        // whose reading fails. The fourth cannot be parsed.
        const std::pair<std::string, std::string> damages[] = {
            {"nested 80000 deep", "{\"x\":" + std::string(80000, '[') + std::string(80000, ']') + "}"},
            {"far larger than any save", good.is_object() ? Json{{"pad", pad}}.dump() : Json{pad}.dump()},
            {"unreadable", good.dump()},
            {"not JSON", "{{"},
        };
        for (const auto& [kind, content] : damages) {
            SCOPED_TRACE(file + ": " + kind);
            GameOptions o;
            // All six tables are written whole first, then one is replaced, so the test can tell
            // whether damage to one costs anything in the others.
            for (const auto& [name, value] : tables) o.documents[name] = value.dump();
            o.documents[file] = content;
            const bool unreadable = kind == "unreadable";
            // A named copy, because before C++20 a lambda may not capture a structured binding.
            const std::string damagedFile = file;
            if (unreadable)
                o.beforeStartUp = [damagedFile](game::Game& g) {
                    // Set before start-up, so the very first read of this file fails. The whole
                    // file name is compared, so the copy with ".damaged" at its end is not
                    // affected.
                    g.engine.files.failRead = [damagedFile](const std::filesystem::path& p) {
                        return p.filename() == damagedFile;
                    };
                };
            GameHarness h(o);
            h.advance(1000);
            auto& g = h.game();
            // Pending file work is finished before the read failure is lifted, so that it all ran
            // under the same conditions.
            g.engine.files.flush();
            g.engine.files.failRead = nullptr;
            for (const auto& [name, value] : tables) {
                if (name == file) continue;
                EXPECT_EQ(tableFor(g, name), value) << name;
                EXPECT_EQ(h.saved(name), value) << name;
            }
            // Lifting the failure does not bring the old values back: the table stays on its
            // defaults until the game saves it.
            EXPECT_EQ(tableFor(g, file), defaultFor(file));

            // The first save over the damaged file. Its old bytes must turn up under the second
            // name, the unreadable file's too, although the game had no content to show for it.
            g.core.saveTable(tableFor(g, file), file);
            EXPECT_EQ(h.saved(file), tableFor(g, file));
            EXPECT_EQ(h.readDocument(file + ".damaged"), content);
            // Kept aside once: later saves leave the copy alone.
            g.core.saveTable(tableFor(g, file), file);
            g.engine.files.flush();
            EXPECT_EQ(h.readDocument(file + ".damaged"), content);
            EXPECT_TRUE(h.engine().unhandledErrors.empty());
        }
    }
}

// 60 rounds of 1,000 ids make 60,000 entries, of which the first 1,000 must remain. Sorting to
// find the repeats would fail: "item10" sorts before "item2" but comes after it in the list.
TEST(DamagedSaves, RepeatedIdsInALongListAreKeptOnceInTheirFirstOrder) {
    Json items = Json::array(), expected = Json::array();
    for (int i = 0; i < 1000; ++i) expected.push_back("item" + std::to_string(i));
    for (int round = 0; round < 60; ++round)
        for (const auto& id : expected) items.push_back(id);
    GameOptions o;
    o.save("table_items.json", items);
    GameHarness h(o);
    EXPECT_EQ(h.game().items, expected);
}

// ---------------------------------------------------------------- file operations

TEST(TableFiles, RoundTripInTheWritableDirectories) {
    GameHarness h;
    auto& core = h.game().core;
    const Json t = {{"a", {1, 2}}, {"b", "c"}};
    // The order matters: the load after the delete shows that the file is really gone, and the
    // second delete then meets a missing file.
    for (auto d : {engine::Directory::Documents, engine::Directory::Caches, engine::Directory::Temporary}) {
        SCOPED_TRACE(static_cast<int>(d));
        core.saveTable(t, "probe_table.json", d);
        EXPECT_EQ(core.loadTable("probe_table.json", d), t);
        EXPECT_TRUE(core.deleteTable("probe_table.json", d));
        EXPECT_EQ(core.loadTable("probe_table.json", d), std::nullopt);
        EXPECT_TRUE(core.deleteTable("probe_table.json", d));  // a missing file is no error
    }
    // The directory defaults to the documents.
    core.saveTable(t, "probe_table.json");
    EXPECT_EQ(h.saved("probe_table.json"), t);
    EXPECT_EQ(core.loadTable("probe_table.json"), t);
    core.deleteTable("probe_table.json");
    EXPECT_FALSE(h.savedExists("probe_table.json"));
}

// A file cut short, plain text and a file that is not there give the same answer, so a caller
// cannot tell from the result which of them it met.
TEST(TableFiles, UndecodableOrMissingFilesLoadAsNothing) {
    GameOptions o;
    o.documents["broken.json"] = "{\"a\": ";
    o.documents["text.json"] = "hello";
    GameHarness h(o);
    auto& core = h.game().core;
    EXPECT_EQ(core.loadTable("broken.json"), std::nullopt);
    EXPECT_EQ(core.loadTable("text.json"), std::nullopt);
    EXPECT_EQ(core.loadTable("absent.json"), std::nullopt);
}

TEST(TableFiles, TheResourceDirectoryIsReadOnly) {
    testing_support::TempDir resources;
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the game starts.
    std::ofstream(resources.path() / "resource_table.json") << R"({"r":1})";
    GameOptions o;
    o.resourceDir = resources.path();
    GameHarness h(o);
    auto& core = h.game().core;
    // The extra parentheses keep the macro from splitting the braces at their comma.
    EXPECT_EQ(core.loadTable("resource_table.json", engine::Directory::Resource), (Json{{"r", 1}}));
    // A save here is dropped without an error and a delete even reports success, so neither result
    // says anything about the file. Loading it again, with r still 1, is the proof that nothing
    // changed.
    EXPECT_NO_THROW(core.saveTable({{"r", 2}}, "resource_table.json", engine::Directory::Resource));
    EXPECT_TRUE(core.deleteTable("resource_table.json", engine::Directory::Resource));
    EXPECT_EQ(core.loadTable("resource_table.json", engine::Directory::Resource), (Json{{"r", 1}}));
}

TEST(TableFiles, AnInvalidDirectoryRaisesAndTouchesNothing) {
    GameHarness h;
    auto& core = h.game().core;
    const auto before = documentNames(h);
    for (int raw : {4, 99, -1}) {
        SCOPED_TRACE(raw);
        const auto bad = static_cast<engine::Directory>(raw);
        // Turns a call into the text of its error. Just runtime_error is caught, so an exception
        // of another kind would leave the lambda and fail the test.
        auto message = [](const std::function<void()>& f) {
            try {
                f();
            } catch (const std::runtime_error& e) {
                return std::string(e.what());
            }
            return std::string("no error");
        };
        // An existing table's name is used on purpose: a call that fell back to the documents
        // would find a real file there to replace or delete.
        EXPECT_EQ(message([&] { core.saveTable({{"a", 1}}, "table_settings.json", bad); }),
                  "Attempted to save a table to an invalid location");
        EXPECT_EQ(message([&] { core.loadTable("table_settings.json", bad); }),
                  "Attempted to load a table from an invalid location");
        EXPECT_EQ(message([&] { core.deleteTable("table_settings.json", bad); }),
                  "Attempted to delete a table from an invalid location");
    }
    EXPECT_EQ(documentNames(h), before);
    EXPECT_TRUE(h.saved("table_settings.json").is_object());
}

TEST(TableFiles, AFailedWriteIsSkippedAndTheNextSaveWritesTheWholeTable) {
    GameHarness h;
    auto& g = h.game();
    const Json before = h.saved("table_settings.json");
    // All writes fail from here on, whatever the path.
    g.engine.files.failWrite = [](const std::filesystem::path&) { return true; };
    g.settings["musicVolume"] = 0.1;
    EXPECT_NO_THROW(g.core.saveSettings());
    // The failed save must leave the old file whole, not empty or half written.
    EXPECT_EQ(h.saved("table_settings.json"), before);
    // A second change on top of the one that was not saved. The next save must carry both, 0.1 and
    // 0.2, because it writes the table from memory and not just the latest change.
    g.settings["soundVolume"] = 0.2;
    g.engine.files.failWrite = nullptr;
    g.core.saveSettings();
    const Json after = h.saved("table_settings.json");
    EXPECT_EQ(after["musicVolume"], 0.1);
    EXPECT_EQ(after["soundVolume"], 0.2);
}

// ---------------------------------------------------------------- throttled and periodic saves

GameOptions cooldownRunning(int edition, double secondsLeft = 300, bool on = true) {
    auto s = settingsInGame("scenes.probe_a");
    s["hintsCooldownSecondsLeft"] = secondsLeft;
    s["hintsCooldownOn"] = on;
    GameOptions o = startingIn("scenes.probe_a", s);
    o.flags.publishForAppStore = edition;
    return o;
}

// The times (ms) at which the throttled save wrote, while `step` runs every `everyMs` until `untilMs`.
std::vector<double> throttledSaves(GameHarness& h, double everyMs, double untilMs, const std::function<void(int)>& step) {
    // Works from the console: each throttled save prints one line, so new lines since the last
    // look are new saves. A time is the end of the step in which the line appeared, so it is no
    // finer than everyMs.
    std::vector<double> times;
    auto count = [&] {
        int n = 0;
        // rfind from position 0 can match just at the start, which makes this a test for the
        // prefix.
        for (const auto& l : h.console()) n += l.rfind("Saving settings file ", 0) == 0;
        return n;
    };
    int seen = count();
    // A save made during start-up comes before the first step, so it is entered here with the
    // present time.
    if (seen) times.push_back(std::round(h.engine().getTimer()));
    for (int i = 1; i * everyMs <= untilMs; ++i) {
        h.advance(everyMs);
        // Called after the clock has moved, so what round i sets off is stamped i * everyMs: with
        // 5000, round 3 is stamped 15000.
        step(i);
        for (int n = count(); seen < n; ++seen) times.push_back(std::round(h.engine().getTimer()));
    }
    return times;
}

TEST(CooldownSave, WritesOnlyOnTheEditionsWithIsAndroid) {
    for (int edition = 1; edition <= 6; ++edition) {
        SCOPED_TRACE(edition);
        GameOptions o = cooldownRunning(edition);
        auto probes = addProbes(o, {"scenes.probe_a", "scenes.probe_b"});
        GameHarness h(o);
        // Editions 1 and 5 are the two that do not write; 2, 3, 4 and 6 do.
        const bool writes = edition != 1 && edition != 5;
        EXPECT_EQ(countLines(h.console(), "Saving settings file 300"), writes ? 1 : 0);  // at the end of start-up
        // The countdown runs in memory; the next scene change more than 10 s later writes it.
        h.settings()["hintsCooldownSecondsLeft"] = 288;
        h.advance(12000);
        h.game().core.fadeToScene("scenes.probe_b");
        EXPECT_EQ(h.saved("table_settings.json")["hintsCooldownSecondsLeft"], writes ? 288 : 300);
        EXPECT_EQ(countLines(h.console(), "Saving settings file 288"), writes ? 1 : 0);
    }
}

TEST(CooldownSave, WritesAtMostOnceInAnyElevenWallClockSeconds) {
    GameOptions o = cooldownRunning(2);
    auto probes = addProbes(o, {"scenes.probe_a", "scenes.probe_b"});
    GameHarness h(o);
    // A scene change every 5 s. After the save at 0 those at 5 s and 10 s come too soon and the
    // one at 15 s writes; the same pattern repeats up to 60 s, and 65 s is too early again.
    auto times = throttledSaves(h, 5000, 65000, [&](int i) {
        h.game().core.fadeToScene(i % 2 ? "scenes.probe_b" : "scenes.probe_a");
    });
    // With no saves, or just one, the loop below would compare nothing and pass.
    ASSERT_GE(times.size(), 4u);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 11000) << i;
    EXPECT_EQ(times, (std::vector<double>{0, 15000, 30000, 45000, 60000}));
}

TEST(CooldownSave, NeedsTheCooldownSwitchedOnWithSecondsLeft) {
    // One condition is missing in each case: seconds are left but the cooldown is off, or it is on
    // with none left.
    const std::pair<double, bool> cases[] = {{300, false}, {0, true}};
    for (const auto& [left, on] : cases) {
        SCOPED_TRACE(std::to_string(left) + (on ? " on" : " off"));
        GameOptions o = cooldownRunning(2, left, on);
        addProbes(o, {"scenes.probe_a", "scenes.probe_b"});
        GameHarness h(o);
        // Steps of 12 s are longer than the throttle, so it cannot be the reason that nothing is
        // written. Each step tries both a fade and a slide.
        auto times = throttledSaves(h, 12000, 72000, [&](int i) {
            h.game().core.fadeToScene(i % 2 ? "scenes.probe_b" : "scenes.probe_a");
            h.game().core.slideLeftToScene(i % 2 ? "scenes.probe_a" : "scenes.probe_b", 100);
        });
        EXPECT_TRUE(times.empty());
    }
}

TEST(PeriodicSave, RunsEveryThirtySecondsAndRestsWhileSuspended) {
    GameOptions o = cooldownRunning(2);
    addProbes(o, {"scenes.probe_a"});
    GameHarness h(o);
    // The step does nothing, so no scene change can cause a save: after the one at start-up, these
    // come from the periodic run.
    auto times = throttledSaves(h, 1000, 61000, [](int) {});
    EXPECT_EQ(times, (std::vector<double>{0, 30000, 60000}));
    h.settings()["hintsCooldownSecondsLeft"] = 240;
    // Suspending at 61 s writes 240 to the file itself. The console is cleared after that, so the
    // counts below start from nothing.
    h.suspend();
    EXPECT_EQ(h.saved("table_settings.json")["hintsCooldownSecondsLeft"], 240);
    h.clearConsole();
    // 100 s would hold three periodic runs if they went on while suspended.
    h.advance(100000);
    EXPECT_EQ(countLines(h.console(), "Saving settings file 240"), 0);
    h.resume();  // at 161 s: at once, then every 30 s
    EXPECT_EQ(countLines(h.console(), "Saving settings file 240"), 1);
    // 50 ms beyond the period, so the next run has surely come.
    h.advance(30000 + 50);
    EXPECT_EQ(countLines(h.console(), "Saving settings file 240"), 2);
}

TEST(PeriodicSave, StartingAgainReplacesThePendingRun) {
    GameOptions o = cooldownRunning(2);
    addProbes(o, {"scenes.probe_a"});
    GameHarness h(o);
    auto times = throttledSaves(h, 1000, 80000, [&](int i) {
        // Called again at 15 s, it saves at once and counts 30 s from there: 45 s and 75 s. Had
        // the old run stayed pending, it would have written at 30 s as well, 15 s after the last
        // save and so past the throttle.
        if (i == 15) h.game().core.savePeriodically();
    });
    EXPECT_EQ(times, (std::vector<double>{0, 15000, 45000, 75000}));
}

TEST(SuspendAndExit, SaveTheSettingsAsTheyAreInMemory) {
    for (bool exiting : {false, true}) {
        SCOPED_TRACE(exiting ? "exit" : "suspend");
        GameOptions o = cooldownRunning(1);  // no throttled save on this edition
        addProbes(o, {"scenes.probe_a"});
        GameHarness h(o);
        h.advance(20000);
        // Changed in memory alone. With no throttled save on this edition, 42 can reach the file
        // just through the suspend or the exit.
        h.settings()["hintsCooldownSecondsLeft"] = 42;
        if (exiting) h.exitApp();
        else h.suspend();
        EXPECT_EQ(h.saved("table_settings.json")["hintsCooldownSecondsLeft"], 42);
    }
}

}  // namespace

// ---------------------------------------------------------------- a folder that refuses saves

namespace {

// Something in a table's place that no save can replace: a folder of the same name.
void block(const GameHarness& h, const std::string& file) {
    // The file has to go first, since a folder cannot take a name that is in use. Removing a file
    // that is not there is no error.
    std::filesystem::remove(h.documents() / file);
    std::filesystem::create_directory(h.documents() / file);
}
// remove() takes away an empty folder and refuses one with something in it, so nothing may be put
// inside while the table is blocked.
void unblock(const GameHarness& h, const std::string& file) { std::filesystem::remove(h.documents() / file); }

// The console line in full. The texts here and in savedAgain must match the game's word for word,
// or a count of 0 would seem to prove that nothing was said.
std::string refused(const GameHarness& h, const std::string& file, const std::string& reason) {
    return "Could not save " + (h.documents() / file).string() + ": " + reason;
}
std::string savedAgain(const GameHarness& h, const std::string& file) {
    return "Saved " + (h.documents() / file).string() + " again";
}

}  // namespace

TEST(RefusedSaves, TheConsoleTellsOnceWhenATableStopsSavingAndOnceWhenItIsSavedAgain) {
    GameHarness h;
    auto& g = h.game();
    // The system's own text for the error, asked for here because its wording differs between
    // platforms.
    const std::string isADirectory = std::error_code(EISDIR, std::generic_category()).message();
    block(h, "table_steps.json");
    h.clearConsole();
    // Three saves in a row are refused, yet the console may say so once.
    for (bool taken : {true, false, true}) {
        g.steps["itemRopeTaken"] = taken;
        g.core.saveSteps();
        (void)h.documents();
        g.core.saveSettings();  // the next save of any table tells what the last ones met
    }
    EXPECT_EQ(countLines(h.console(), refused(h, "table_steps.json", isADirectory)), 1);
    EXPECT_EQ(countLines(h.console(), savedAgain(h, "table_steps.json")), 0);
    EXPECT_EQ(h.engine().unhandledErrors.size(), 0u);

    // The folder accepts the table again: the next save writes it whole, and says so once.
    unblock(h, "table_steps.json");
    g.steps["itemGaffTaken"] = true;
    g.core.saveSteps();
    // The file must hold the whole table, with the changes from the refused saves as well as the
    // new flag.
    EXPECT_EQ(h.saved("table_steps.json"), g.steps);
    // More saves after the recovery, to show that the good news is not repeated.
    for (int i = 0; i < 3; ++i) {
        g.core.saveSettings();
        (void)h.documents();
    }
    EXPECT_EQ(countLines(h.console(), savedAgain(h, "table_steps.json")), 1);
    // Counted over the whole run: the recovery must not have brought a second refusal with it.
    EXPECT_EQ(countLines(h.console(), refused(h, "table_steps.json", isADirectory)), 1);
}

TEST(RefusedSaves, AFullDiskIsToldOncePerTableAndThePeriodicSaveTellsItWithoutAnotherSave) {
    GameHarness h;
    auto& g = h.game();
    g.engine.files.failWrite = [](const std::filesystem::path&) { return true; };
    h.clearConsole();
    for (int i = 0; i < 2; ++i) {
        g.core.saveSettings();
        g.core.saveSteps();
        // Another place each round, so the map has something new to save both times.
        g.core.updateMap(i == 0 ? "bow" : "shantyCourtyard");
    }
    (void)h.documents();
    g.engine.files.failWrite = nullptr;
    // Just over one 30 s period. The failures were met by the last saves, and it is left to the
    // periodic run to report them.
    h.advance(30100);  // no save of the game's own in this while but the periodic one
    // A failed write set through the hook is reported as a full disk, so this is the reason each
    // line must give. Two failures for each of three tables, one line for each table.
    const std::string full = std::error_code(ENOSPC, std::generic_category()).message();
    for (const char* file : {"table_settings.json", "table_steps.json", "table_map.json"})
        EXPECT_EQ(countLines(h.console(), refused(h, file, full)), 1) << file;
}

TEST(RefusedSaves, AtExitATableWhoseLastSaveFailedIsTriedOnceMore) {
    struct Case {
        // The name goes to the trace; the flag says whether the folder is out of the way when the
        // game exits.
        const char* name;
        bool acceptsByExit;
    };
    for (const Case c : {Case{"the folder accepts it by then", true}, Case{"still refused", false}}) {
        SCOPED_TRACE(c.name);
        GameHarness h;
        auto& g = h.game();
        block(h, "table_steps.json");
        g.steps["itemRopeTaken"] = true;
        // This save is refused, so the change lives in memory alone until the exit.
        g.core.saveSteps();
        (void)h.documents();
        if (c.acceptsByExit) unblock(h, "table_steps.json");
        // Drops the refusal already reported, so that what is counted below was printed during the
        // exit.
        h.clearConsole();
        h.exitApp();
        const std::string unsaved = "Still unsaved at exit: " + (h.documents() / "table_steps.json").string() + " (" +
                                    std::error_code(EISDIR, std::generic_category()).message() + ")";
        if (c.acceptsByExit) {
            // No save was asked for after the folder was removed, so the file can come just from
            // the retry at exit.
            EXPECT_EQ(h.saved("table_steps.json"), g.steps);
            EXPECT_EQ(countLines(h.console(), savedAgain(h, "table_steps.json")), 1);
            EXPECT_EQ(countLines(h.console(), unsaved), 0);
        } else {
            // With the folder still there the retry fails too, and the exit must name the table
            // and the reason once.
            EXPECT_EQ(countLines(h.console(), unsaved), 1);
        }
    }
}
