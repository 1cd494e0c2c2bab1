// The game reset: what it keeps and what it throws away, the files it deletes and leaves, the
// return to the main menu, its confirmation (from the screen and from the main menu), and a
// screen left while the reset runs.
#include <gtest/gtest.h>

#include "game/lib/game_reset.hpp"
#include "tests/game/settings_fixtures.hpp"

using settings_test::inScene;
using settings_test::offline;
using testing_support::tapInScene;
using testing_support::GameHarness;
using testing_support::GameOptions;
using Json = nlohmann::json;

namespace {

const std::string kScreen = "ui.settings";

// A game well under way, with every option away from its default.
Json playedSettings() {
    // Starting from the default table keeps the keys not listed below present, so later
    // comparisons cover the whole table. The values set here have to differ from the defaults and
    // from what a reset writes; otherwise a test couldn't tell a kept value from a reset one.
    Json s = game::tables::settings();
    s["currentScene"] = "scenes.well_cave_2";
    s["currentSceneMusicType"] = "puzzle";
    s["previousScene"] = "scenes.well";
    s["previousSceneMusicType"] = "main";
    s["language"] = "german";
    s["checkDeviceLanguage"] = false;
    s["gameplayTimerTime"] = 987654;
    s["timestampGameStarted"] = 1700000000;
    s["timestampGameCompleted"] = 1700005000;
    s["overlayWasHUDOpen"] = true;
    s["overlayHowToPlayClosed"] = true;
    s["overlayPostcardSceneCount"] = 7;
    s["overlayPostcardsFeatureClosed"] = true;
    s["overlayRateAppSceneCount"] = 42;
    s["overlayRateAppClosed"] = true;
    s["soundVolume"] = 0.4;
    s["musicVolume"] = 0.1;
    s["tooltipTouchPathShown"] = true;
    s["showTooltipTouchCamera"] = false;
    s["showTooltipBackButton"] = false;
    s["mapScale"] = 0.9;
    s["cameraSlideNumber"] = 3;
    s["hintsCooldownSecondsLeft"] = 321;
    s["hintsCooldownOn"] = false;
    s["hintsCooldownAlertShown"] = true;
    s["lastHintShownText"] = "someHint";
    s["lastHintShownVideo"] = "abc123";
    s["templeAltarCutSceneCurrentScene"] = "scenes.temple_top";
    s["villageStreamCutSceneCurrentScene"] = "scenes.village_stream";
    // These puzzle states are unlike the starting ones: the default of puzzleTrail4Door1 begins
    // with 0 and not 1, and a reset puts puzzleTempleCourtFloorLastArrowMoving to 3 where it is 1
    // here.
    s["puzzleTrail4Door1"] = {1, 2, 3, 4, 5, 6, 7, 0};
    s["puzzleWellCaveBox"] = Json::array();
    s["puzzleTempleCourtFloorLastArrowMoving"] = 1;
    s["puzzleTrail3Tablet"] = Json::array({"sun"});
    return s;
}

// Adds saved tables to the played settings, so that a reset has progress to remove. The postcard
// name stands both in the table and among the documents, which lets a test check that the list and
// the picture survive together.
GameOptions playedGame() {
    GameOptions o = offline(playedSettings());
    Json steps = game::tables::steps();
    steps["completedGame"] = true;
    steps["itemRopeTaken"] = true;
    steps["shantyCourtyardFastTravelClosed"] = true;
    o.save("table_steps.json", steps);
    o.save("table_items.json", Json::array({"rope", "rusty_key", "mirror_1", "flag", "coal", "cork", "crank"}));
    o.save("table_slideshow.json", Json::array({"beach_1_tunnel_2", "village_dial"}));
    o.save("table_map.json", Json{{"beach1", true}, {"shantyCourtyard", true}});
    o.save("table_postcards.json", Json::array({"postcard_2026-1-2_3.4.5.png"}));
    o.documents["postcard_2026-1-2_3.4.5.png"] = "png";
    return o;
}

// Into the settings screen and its confirmation, fully shown.
void openConfirmation(GameHarness& h) {
    // A failed ASSERT returns from this helper only, and the calling test goes on after it. The
    // 520 ms let the dialog finish its fade, because the last check wants an alpha of exactly 1.
    settings_test::enterFromMenu(h, kScreen);
    ASSERT_TRUE(tapInScene(h, kScreen, "btnReset"));
    h.advance(520);
    ASSERT_DOUBLE_EQ(inScene(h, kScreen, "resetDialog")->alpha, 1);
}

// "Saving settings file" lines: the periodic save's sign of life while a countdown is left.
int cooldownSaves(GameHarness& h) {
    int n = 0;
    // A result of 0 from rfind with start position 0 means that the line begins with the text,
    // whatever follows it.
    for (const auto& l : h.console()) n += l.rfind("Saving settings file ", 0) == 0;
    return n;
}

// Tells whether the periodic save is running by waiting a little over 30 seconds for its console
// line. The 90 seconds outlast that wait, and clearing the console leaves out earlier saves. It
// overwrites two cooldown settings, so a snapshot meant for comparison has to be taken after this
// call.
bool periodicSaveRuns(GameHarness& h) {
    h.settings()["hintsCooldownOn"] = true;
    h.settings()["hintsCooldownSecondsLeft"] = 90;
    h.clearConsole();
    h.advance(30100);
    return cooldownSaves(h) > 0;
}

TEST(GameReset, KeepsTheOptionsAndThrowsTheProgressAway) {
    GameHarness h(playedGame());
    // Moved off 1, so that the check for 1 after the reset proves something.
    h.game().inventory.startItemNumber = 6;
    openConfirmation(h);
    // A copy, taken before the tap: the reset changes the live table, and the kept options are
    // compared with this.
    const Json before = h.settings();
    ASSERT_TRUE(tapInScene(h, kScreen, "btnResetGame"));
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));

    // All of it at once, before the resetting text is even fully shown.
    const Json& s = h.settings();
    // A cleared setting stays in the table as an empty string; its key is not removed.
    for (const auto& key : game::resetClearedSettings()) EXPECT_EQ(s[key], "") << key;
    EXPECT_EQ(s["currentSceneMusicType"], "");  // not the default "story"
    // The seconds become the number 0 and not an empty string, because the cooldown goes on
    // counting with them.
    EXPECT_EQ(s["hintsCooldownSecondsLeft"], 0);
    const Json puzzles = game::tables::puzzleStates();
    // The count is checked first, since the loop below would pass without testing anything if the
    // table were empty.
    EXPECT_EQ(puzzles.size(), 39u);
    for (const auto& [key, value] : puzzles.items()) EXPECT_EQ(s[key], value) << key;
    EXPECT_EQ(s["puzzleTempleCourtFloorLastArrowMoving"], 3);
    // These must come through with the played values. For example, musicVolume stays at 0.1 and
    // hintsCooldownOn stays false, though both were moved away from their defaults.
    for (const char* kept : {"language", "checkDeviceLanguage", "gameplayTimerTime", "timestampGameStarted",
                             "timestampGameCompleted", "overlayWasHUDOpen", "overlayHowToPlayClosed",
                             "overlayPostcardSceneCount", "overlayPostcardsFeatureClosed", "overlayRateAppSceneCount",
                             "overlayRateAppClosed", "soundVolume", "musicVolume", "tooltipTouchPathShown",
                             "showTooltipTouchCamera", "showTooltipBackButton", "mapScale", "cameraSlideNumber",
                             "hintsCooldownOn", "hintsCooldownAlertShown"})
        EXPECT_EQ(s[kept], before[kept]) << kept;
    // The file already matches the table in memory, so the reset saves by itself and doesn't wait
    // for the periodic save.
    EXPECT_EQ(h.saved("table_settings.json"), s);

    // The settings file is rewritten, as checked above, while the files in this list are gone. The
    // postcards stay on disk and in memory.
    for (const auto& file : game::resetDeletedFiles()) EXPECT_FALSE(h.savedExists(file)) << file;
    EXPECT_TRUE(h.savedExists("table_postcards.json"));
    EXPECT_TRUE(h.savedExists("postcard_2026-1-2_3.4.5.png"));
    EXPECT_EQ(h.game().postcards, Json::array({"postcard_2026-1-2_3.4.5.png"}));

    EXPECT_EQ(h.steps(), game::tables::steps());
    EXPECT_FALSE(h.game().step(game::flag::completedGame));
    EXPECT_EQ(h.game().items, Json::array());
    EXPECT_EQ(h.game().slideshow, Json::array());
    // The map scenes are an object and the other lists are arrays; an empty array would not
    // compare equal here.
    EXPECT_EQ(h.game().mapScenes, Json::object());
    EXPECT_EQ(h.game().inventory.startItemNumber, 1);
    EXPECT_TRUE(h.game().inventory.previousItemsList.empty());
    EXPECT_EQ(h.game().hud.btnItemsLeft->alpha, 0);
    EXPECT_EQ(h.game().hud.btnItemsRight->alpha, 0);

    // The tables are new ones: play that changes them in place leaves the defaults alone.
    h.settings()["puzzleTrail4Door1"][0] = 9;
    h.steps()["completedGame"] = true;
    EXPECT_EQ(game::tables::puzzleStates()["puzzleTrail4Door1"][0], 0);
    EXPECT_EQ(game::tables::steps()["completedGame"], false);
}

// Follows the time after the tap: 220 ms for the dialog's fade, 3980 ms with no change yet, 4040
// ms with the screen fade begun, 4400 ms still on the settings screen and 4500 ms in the main
// menu. The change falls at about 4000 + 450 = 4450 ms, so the checks stand close on both sides of
// it.
TEST(GameReset, ReturnsToTheMainMenuFourSecondsLaterAsAResetGame) {
    GameHarness h(playedGame());
    // A module that the main menu must discard: the more-settings screen's count of touches.
    settings_test::enterFromMenu(h, "ui.settings_more_settings");
    // The scene has to be loaded now, or finding it gone later would prove nothing.
    ASSERT_NE(h.engine().scenes.getScene("ui.settings_more_settings"), nullptr);
    openConfirmation(h);
    ASSERT_TRUE(tapInScene(h, kScreen, "btnResetGame"));
    h.advance(220);
    EXPECT_DOUBLE_EQ(inScene(h, kScreen, "resetConfirmation")->alpha, 0);
    EXPECT_DOUBLE_EQ(inScene(h, kScreen, "btnResetting")->alpha, 1);
    // The backdrop keeps the screen out of reach meanwhile.
    ASSERT_TRUE(tapInScene(h, kScreen, "btnMoreSettings"));
    h.advance(3980 - 220);
    EXPECT_EQ(h.currentScene(), kScreen);
    EXPECT_DOUBLE_EQ(h.game().core.fadeRect->alpha, 0);
    h.advance(60);  // past 4000: the 450 ms fade has begun
    EXPECT_GT(h.game().core.fadeRect->alpha, 0);
    h.advance(360);
    EXPECT_EQ(h.currentScene(), kScreen);
    h.advance(100);
    EXPECT_EQ(h.currentScene(), "ui.main_menu");
    h.frame();
    EXPECT_EQ(h.engine().scenes.getScene("ui.settings_more_settings"), nullptr);
    // Nothing else follows.
    h.advance(6000);
    EXPECT_EQ(h.currentScene(), "ui.main_menu");
    // Start is offered again.
    EXPECT_TRUE(GameHarness::isShown(inScene(h, "ui.main_menu", "btnStart")));
    // The confirmation had stopped the periodic save, so the way back to the menu has to start it
    // again.
    EXPECT_TRUE(periodicSaveRuns(h));
}

TEST(GameReset, AResetWithNoGameInProgressRunsTheSameWay) {
    GameHarness h(offline());
    openConfirmation(h);
    ASSERT_TRUE(tapInScene(h, kScreen, "btnResetGame"));
    EXPECT_EQ(h.settings()["currentScene"], "");
    EXPECT_EQ(h.settings()["currentSceneMusicType"], "");
    // The wait of 4000 ms, the fade of 450 ms and 100 ms to spare.
    h.advance(4000 + 450 + 100);
    EXPECT_EQ(h.currentScene(), "ui.main_menu");
}

TEST(GameReset, TheConfirmationStopsThePeriodicSaveAndCancelRestartsIt) {
    GameOptions o = offline(playedSettings());
    GameHarness h(o);
    openConfirmation(h);
    EXPECT_FALSE(periodicSaveRuns(h));
    // The volume sliders are out of reach while it shows.
    const double music = h.settings()["musicVolume"].get<double>();
    // The press starts where the later drag does, and that one moves the music volume to 1. An
    // unchanged volume here is therefore due to the dialog and not to a missed slider.
    h.press(600, 260);
    h.move(650, 260);
    h.release(650, 260);
    EXPECT_DOUBLE_EQ(h.settings()["musicVolume"].get<double>(), music);

    // Taken after periodicSaveRuns, which changed the cooldown settings. The 90 seconds it left
    // there also let the restarted save print its line.
    const Json settingsBefore = h.settings();
    const Json stepsBefore = h.steps();
    h.clearConsole();
    ASSERT_TRUE(tapInScene(h, kScreen, "btnCancel"));
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
    EXPECT_EQ(cooldownSaves(h), 1);  // the restart saves at once
    // The confirmation group goes to 0 at once, while the dialog needs its fade and is checked 220
    // ms later.
    EXPECT_DOUBLE_EQ(inScene(h, kScreen, "resetConfirmation")->alpha, 0);
    h.advance(220);
    EXPECT_DOUBLE_EQ(inScene(h, kScreen, "resetDialog")->alpha, 0);
    EXPECT_EQ(h.settings(), settingsBefore);
    EXPECT_EQ(h.steps(), stepsBefore);
    EXPECT_EQ(h.currentScene(), kScreen);
    EXPECT_TRUE(periodicSaveRuns(h));

    // The sliders answer again, and the back arrow leads to the menu as usual.
    h.press(600, 260);
    h.move(674, 260);
    h.release(674, 260);
    EXPECT_DOUBLE_EQ(h.settings()["musicVolume"].get<double>(), 1);
    ASSERT_TRUE(tapInScene(h, kScreen, "btnBack"));
    h.advance(420);
    EXPECT_EQ(h.currentScene(), "ui.main_menu");
}

TEST(GameReset, TheMainMenusResetOpensTheConfirmationAtOnce) {
    GameOptions o = playedGame();
    GameHarness h(o);
    h.skipSplash();
    h.advance(700);
    ASSERT_TRUE(h.tap(inScene(h, "ui.main_menu", "btnResetGame")));
    h.advance(420);
    ASSERT_EQ(h.currentScene(), kScreen);
    // The menu's request is used up on arrival. If it stayed true, the next ordinary visit would
    // open the dialog again.
    EXPECT_EQ(h.engine().scenes.getVariable("resetGameFromMainMenu"), false);
    auto dialog = inScene(h, kScreen, "resetDialog");
    // An alpha between 0 and 1 shows the fade under way, although btnReset was never tapped on
    // this screen.
    EXPECT_GT(dialog->alpha, 0);
    EXPECT_LT(dialog->alpha, 1);
    h.advance(500);
    EXPECT_DOUBLE_EQ(dialog->alpha, 1);
    EXPECT_FALSE(periodicSaveRuns(h));

    // Cancel stays here; a later visit by the Settings button shows no dialog.
    ASSERT_TRUE(tapInScene(h, kScreen, "btnCancel"));
    h.advance(300);
    EXPECT_EQ(h.currentScene(), kScreen);
    h.key("back");
    h.advance(420);
    ASSERT_EQ(h.currentScene(), "ui.main_menu");
    h.enter(kScreen);
    h.advance(600);
    EXPECT_DOUBLE_EQ(inScene(h, kScreen, "resetDialog")->alpha, 0);
}

// The open confirmation has stopped the periodic save, and neither of its buttons is tapped here.
// Leaving the screen must restart the save by itself and must not reset the game.
TEST(GameReset, LeavingTheConfirmationByTheKeysKeepsSaving) {
    GameHarness h(offline(playedSettings()));
    openConfirmation(h);
    h.key("escape");
    h.advance(420);
    ASSERT_EQ(h.currentScene(), "ui.main_menu");
    EXPECT_EQ(h.settings()["currentScene"], "scenes.well_cave_2");
    EXPECT_TRUE(periodicSaveRuns(h));
}

TEST(GameReset, TheKeysDuringTheResetBringTheReturnForward) {
    GameHarness h(playedGame());
    settings_test::enterFromMenu(h, "ui.settings_more_settings");
    openConfirmation(h);
    ASSERT_TRUE(tapInScene(h, kScreen, "btnResetGame"));
    h.advance(1000);
    h.key("back");
    h.key("back");  // once is enough
    // Only the 450 ms fade is left to wait for: the menu is reached by 1480 ms after the reset
    // tap, not at about 4450 ms.
    h.advance(480);
    EXPECT_EQ(h.currentScene(), "ui.main_menu");
    h.frame();
    // Entered as a reset game: every hidden scene is discarded.
    EXPECT_EQ(h.engine().scenes.getScene("ui.settings_more_settings"), nullptr);
    // The pending return does not fire a second change.
    h.enter("ui.settings_credits");
    // Runs past the moment when the return set by the reset tap would have come due.
    h.advance(4000);
    EXPECT_EQ(h.currentScene(), "ui.settings_credits");
    EXPECT_TRUE(periodicSaveRuns(h));
}

TEST(GameReset, AScreenLeftDuringTheResetIsNotChangedAgainAndSavingGoesOn) {
    GameHarness h(playedGame());
    openConfirmation(h);
    ASSERT_TRUE(tapInScene(h, kScreen, "btnResetGame"));
    h.advance(1000);
    h.enter("ui.settings_credits");
    // This ends 6000 ms after the tap, well past the planned return at 4000 ms. The clear fade
    // rectangle shows that no scene change has even begun.
    h.advance(5000);
    EXPECT_EQ(h.currentScene(), "ui.settings_credits");
    EXPECT_DOUBLE_EQ(h.game().core.fadeRect->alpha, 0);
    EXPECT_TRUE(periodicSaveRuns(h));
}

TEST(GameReset, ARunningHintCountdownStopsAtZero) {
    Json s = playedSettings();
    // The played settings have the switch off, and running the countdown with it off would cancel
    // it at once.
    s["hintsCooldownOn"] = true;
    s["hintsCooldownSecondsLeft"] = 100;
    GameHarness h(offline(s));
    h.game().hints.runCooldownTimer();
    ASSERT_TRUE(h.game().hints.isCounting());
    openConfirmation(h);
    ASSERT_TRUE(tapInScene(h, kScreen, "btnResetGame"));
    EXPECT_EQ(h.settings()["hintsCooldownSecondsLeft"], 0);
    // One tick falls in this wait. It must find the 0, stop the countdown and not go on to -1.
    h.advance(1100);
    EXPECT_EQ(h.settings()["hintsCooldownSecondsLeft"], 0);
    EXPECT_FALSE(h.game().hints.isCounting());
    h.advance(5000);
    EXPECT_EQ(h.settings()["hintsCooldownSecondsLeft"], 0);
}

}  // namespace
