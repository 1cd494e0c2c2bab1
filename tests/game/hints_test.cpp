/*
 * Checks which hint a player gets next, the walkthrough table behind it, and the cooldown between
 * new hints. The search tests mark goals as reached and compare the hint with a row of the table,
 * while the walkthrough tests check the order and the videos that those comparisons rely on. The
 * asking tests go through the HUD: the satchel has to be opened before the hint button is tapped,
 * and an open dialog closed before the next tap. Time moves only through the harness, so an
 * expected countdown or fade follows from the sum of the advances since the tap.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>

#include "engine/widget/widgets.hpp"
#include "game/lib/walkthrough.hpp"
#include "tests/support/game_harness.hpp"
#include "tests/support/play.hpp"

using testing_support::GameHarness;
using testing_support::GameOptions;
using testing_support::alphaOf;
using nlohmann::json;
namespace wt = game::walkthrough;

namespace {

// Every goal flag of the rows before `row` (1-based) reached.
json reachedBefore(int row) {
    // Only rows that test a flag have a goal to mark. For example, reachedBefore(42) marks rows 1
    // to 41, and reachedBefore(199) marks every flag goal in the table. Where the grappling hook
    // hangs is not part of this; the cases that need it add those flags themselves.
    json steps = json::object();
    for (const auto& r : wt::order())
        if (r.number < row && r.test == wt::Test::Flag) steps[r.goal.name()] = true;
    return steps;
}

// Rows count from 1 and the table from 0, so row 10 is entry 9. The row has to lie between 1 and
// 198. OrderAndHookMarks checks that numbers and positions agree.
std::string videoOf(int row) { return std::string(wt::order()[row - 1].video); }

// The flags go into the save file before the harness starts, so the game loads them as it would a
// saved game. A flag left out counts as not reached.
GameOptions withSteps(const json& steps) {
    GameOptions o;
    o.save("table_steps.json", steps);
    return o;
}

// ---------------------------------------------------------------- the next hint

struct ProgressCase {
    // Printed with a failure, to tell which case of the loop it was.
    const char* name;
    json steps;
    std::string currentScene;
    std::string text;
    std::string video;
};

// A row marked with a hook side can be done only with the hook hanging there. With the hook
// nowhere, the hint is to hang it; with the hook at the other side, to take it back; with the hook
// at its own side, the goal itself. With both flags set, the row is passed over. So at row 85 the
// hint names location 37, 70 or 48, or moves on to row 87.
TEST(HintFindNext, GivesTheFirstGoalNotYetReached) {
    // Each side has its own two detour videos. The takeBack of a side is about fetching the hook
    // from the other place: for trail 5 it goes with location 70, where the lagoon 2 hook hangs,
    // and its hang goes with location 37.
    const auto t5 = wt::hookSide(wt::Hook::Trail5);
    const auto l2 = wt::hookSide(wt::Hook::Lagoon2);
    // Takes the steps by value, so the caller's table stays as it was.
    auto with = [](json s, std::initializer_list<std::pair<const char*, bool>> more) {
        for (auto& [k, v] : more) s[k] = v;
        return s;
    };
    // Erasing the flag here and storing false below cover the two ways a goal can be open. Both
    // must count as not reached, even with all later goals done.
    json allButRope = reachedBefore(199);
    allButRope.erase("itemRopeTaken");
    json allButTen = reachedBefore(199);
    allButTen["itemPewterKeyTaken"] = false;

    // The last cases leave no flag goal to give. Row 197 then applies in any scene but the end
    // scene, and row 198 applies there, with a text but no video.
    const std::vector<ProgressCase> cases = {
        {"new game", json::object(), "", "An item can be found at location 13", videoOf(1)},
        {"rope taken", {{"itemRopeTaken", true}}, "", "An item can be used at location 11", videoOf(2)},
        {"a flag stored as other than true counts as not reached", {{"itemRopeTaken", "yes"}}, "",
         "An item can be found at location 13", videoOf(1)},
        {"only the first goal missing", allButRope, "scenes.trail_1", "An item can be found at location 13", videoOf(1)},
        {"a gap in the middle", allButTen, "scenes.trail_1", "An item can be found at location 18", videoOf(10)},
        {"13 or 14 is appended whole", reachedBefore(42), "", "An item can be used at location 13 or 14", videoOf(42)},
        {"row 85, hook nowhere: hang it at trail 5", reachedBefore(85), "", "An item can be used at location 37",
         std::string(t5.hang.video)},
        {"row 85, hook at lagoon 2: take it back", with(reachedBefore(85), {{"lagoon2GrapplingPlaced", true}}), "",
         "An item can be taken at location 70", std::string(t5.takeBack.video)},
        {"row 85, hook at trail 5: the goal itself", with(reachedBefore(85), {{"trail5GrapplingPlaced", true}}), "",
         "An item can be found at location 48", videoOf(85)},
        {"row 86, hook at trail 5", with(reachedBefore(86), {{"trail5GrapplingPlaced", true}}), "",
         "A clue can be found at location 48", videoOf(86)},
        {"rows 85-86, hook in both places: skipped",
         with(reachedBefore(85), {{"trail5GrapplingPlaced", true}, {"lagoon2GrapplingPlaced", true}}), "",
         "A clue can be used at location 22", videoOf(87)},
        {"reached hook goals give no detour", reachedBefore(87), "", "A clue can be used at location 22", videoOf(87)},
        {"row 116, hook nowhere: hang it at lagoon 2", reachedBefore(116), "", "An item can be used at location 70",
         std::string(l2.hang.video)},
        {"row 116, hook at trail 5: take it back", with(reachedBefore(116), {{"trail5GrapplingPlaced", true}}), "",
         "An item can be taken at location 37", std::string(l2.takeBack.video)},
        {"row 116, hook at lagoon 2: the goal itself", with(reachedBefore(116), {{"lagoon2GrapplingPlaced", true}}), "",
         "A clue can be found at location 71", videoOf(116)},
        {"row 117, hook at lagoon 2", with(reachedBefore(117), {{"lagoon2GrapplingPlaced", true}}), "",
         "An item can be used at location 71", videoOf(117)},
        {"rows 116-117, hook in both places: skipped",
         with(reachedBefore(116), {{"trail5GrapplingPlaced", true}, {"lagoon2GrapplingPlaced", true}}), "",
         "An item can be used at location 60", videoOf(118)},
        {"row 131, trail-5 side, hook at lagoon 2", with(reachedBefore(131), {{"lagoon2GrapplingPlaced", true}}), "",
         "An item can be taken at location 70", std::string(t5.takeBack.video)},
        {"row 167, lagoon-2 side, hook nowhere", reachedBefore(167), "", "An item can be used at location 70",
         std::string(l2.hang.video)},
        {"row 196, hook at trail 5", with(reachedBefore(196), {{"trail5GrapplingPlaced", true}}), "",
         "A clue can be used at location 43", videoOf(196)},
        {"rows 195-196 skipped with the hook in both places",
         with(reachedBefore(195), {{"trail5GrapplingPlaced", true}, {"lagoon2GrapplingPlaced", true}}),
         "scenes.trail_5", "Something can be done at location 43", videoOf(197)},
        {"all goals reached, away from the end", reachedBefore(197), "scenes.bow", "Something can be done at location 43",
         videoOf(197)},
        {"all goals reached, in the end scene", reachedBefore(197), "scenes.waterfall_cave_4", "You have completed the game",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, since the steps are read from its save file. The current scene
        // is set afterwards, in the live settings, where the search looks it up.
        GameHarness h(withSteps(c.steps));
        h.settings()["currentScene"] = c.currentScene;
        const game::Hint hint = h.game().hints.findNext();
        EXPECT_EQ(hint.text, c.text);
        EXPECT_EQ(hint.video, c.video);
    }
}

TEST(HintFindNext, ChangesNothing) {
    GameHarness h(withSteps(reachedBefore(85)));
    // Both are copies, so a change made by the search would show as a difference.
    const json steps = h.steps(), settings = h.settings();
    (void)h.game().hints.findNext();
    EXPECT_EQ(h.steps(), steps);
    EXPECT_EQ(h.settings(), settings);
}

TEST(HintFindNext, AMissingCategoryTextReadsNoHintFound) {
    GameHarness h(withSteps(reachedBefore(42)));
    h.settings()["language"] = "klingon";  // no such table: read as English
    EXPECT_EQ(h.game().hints.findNext().text, "An item can be used at location 13 or 14");
    h.game().languages["english"]["hints"].erase("itemCanBeUsed");
    h.settings()["language"] = "english";
    // Only the category text is replaced, and the location is still appended. The space between
    // them belongs to the category text, so none appears here.
    EXPECT_EQ(h.game().hints.findNext().text, "No hint found13 or 14");
    h.settings()["currentScene"] = "scenes.waterfall_cave_4";
    h.steps() = reachedBefore(197);
    h.game().languages["english"]["hints"].erase("gameCompleted");
    // Row 198 has no location, so the replacement text stands alone. The outer parentheses keep
    // the macro from splitting its argument at the comma.
    EXPECT_EQ(h.game().hints.findNext(), (game::Hint{"No hint found", ""}));
}

TEST(HintFindNext, FollowsTheLanguageOfTheSettings) {
    GameHarness h;
    // The text ends with a space because the location is appended directly to it.
    h.game().languages["danish"]["hints"]["itemCanBeFound"] = "Find noget ved sted ";
    h.settings()["language"] = "danish";
    EXPECT_EQ(h.game().hints.findNext().text, "Find noget ved sted 13");
}

TEST(HintWalkthrough, OrderAndHookMarks) {
    const auto& rows = wt::order();
    // Fatal if wrong, because the checks below index entries 196 and 197 directly.
    ASSERT_EQ(rows.size(), 198u);
    std::set<int> trail5, lagoon2;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].number, static_cast<int>(i) + 1);
        if (rows[i].hook == wt::Hook::Trail5) trail5.insert(rows[i].number);
        if (rows[i].hook == wt::Hook::Lagoon2) lagoon2.insert(rows[i].number);
        // Entries 0 to 195 are rows 1 to 196, which all wait for a flag. The two rows after them
        // depend on the scene, and the last one takes whatever is left.
        if (i < 196) {
            EXPECT_EQ(rows[i].test, wt::Test::Flag);
        }
    }
    EXPECT_EQ(trail5, (std::set<int>{85, 86, 131, 132, 133, 134, 135, 195, 196}));
    EXPECT_EQ(lagoon2, (std::set<int>{116, 117, 167, 168, 169}));
    EXPECT_EQ(rows[196].test, wt::Test::NotEndScene);
    EXPECT_EQ(rows[197].test, wt::Test::Otherwise);
    EXPECT_EQ(rows[197].category, "gameCompleted");
    EXPECT_EQ(rows[197].location, "");
}

TEST(HintWalkthrough, VideoIdsFollowTheSharingRules) {
    // An id has 11 characters: letters, digits, hyphens or underscores. The cast is needed because
    // isalnum is undefined for negative values, which a plain char can have.
    auto isId = [](std::string_view v) {
        if (v.size() != 11) return false;
        for (char c : v)
            if (!(isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
        return true;
    };
    // Each pair is the first and last row of a run that shares one video. {118, 122} therefore
    // means all five rows from 118 to 122, not just the two named.
    const std::vector<std::pair<int, int>> shared = {{33, 34},   {60, 61},   {63, 64},   {73, 74},   {107, 108}, {114, 115},
                                                     {118, 122}, {168, 169}, {181, 182}, {184, 185}, {189, 192}};
    std::map<std::string, std::vector<int>> byVideo;
    for (const auto& r : wt::order()) {
        if (r.number == 198) {
            EXPECT_EQ(r.video, "");
            continue;
        }
        EXPECT_TRUE(isId(r.video)) << "row " << r.number;
        // The rows are visited in order, so each list comes out ascending and can be compared with
        // the expected runs.
        byVideo[std::string(r.video)].push_back(r.number);
    }
    std::set<std::vector<int>> groups;
    for (auto& [v, rowsOfVideo] : byVideo)
        if (rowsOfVideo.size() > 1) groups.insert(rowsOfVideo);
    std::set<std::vector<int>> expected;
    for (auto [a, b] : shared) {
        std::vector<int> g;
        for (int n = a; n <= b; ++n) g.push_back(n);
        expected.insert(g);
    }
    EXPECT_EQ(groups, expected);
    // The four detour videos: one per side and kind, none shared with a row.
    std::set<std::string> detours;
    for (auto side : {wt::Hook::Trail5, wt::Hook::Lagoon2})
        for (auto v : {wt::hookSide(side).takeBack.video, wt::hookSide(side).hang.video}) {
            EXPECT_TRUE(isId(v));
            EXPECT_FALSE(byVideo.count(std::string(v)));
            detours.insert(std::string(v));
        }
    EXPECT_EQ(detours.size(), 4u);
}

// ---------------------------------------------------------------- asking, cooldown, dialog

std::string textOf(GameHarness& h, const std::string& name) {
    // The cast gives null both for a name that isn't found and for an object that isn't a text.
    // The marker then makes the comparison fail with a readable message.
    auto t = std::dynamic_pointer_cast<engine::Text>(h.find(name));
    return t ? t->text() : "<none>";
}
// A missing key reads as -1, which keeps it apart from a cooldown that has run out at 0.
int secondsLeft(GameHarness& h) { return h.settings().value("hintsCooldownSecondsLeft", -1); }

// The HUD shown with the satchel open, as in a world scene.
void openSatchel(GameHarness& h) {
    // The waits let the HUD appear before the satchel is tapped, and the satchel open before a
    // test taps the hint button. A failed ASSERT ends this helper only, not the test.
    h.game().hud.show();
    h.advance(450);
    ASSERT_TRUE(h.tap("satchelClosed"));
    h.advance(300);
}
void tapHint(GameHarness& h) { ASSERT_TRUE(h.tap("btnHUDHints")); }
void closeDialog(GameHarness& h) {
    ASSERT_TRUE(h.tap("btnHelpClose"));
    h.advance(520);
}
// Only a finished fade counts as shown, so a test has to wait about 520 ms after the tap before
// asking.
bool dialogShown(GameHarness& h) { return alphaOf(h, "groupHelpDialog") == 1; }

TEST(HintAsking, FirstTapShowsTheAlertOnceTheHintAndStartsTheCooldown) {
    GameHarness h;
    openSatchel(h);
    tapHint(h);
    ASSERT_EQ(h.engine().native.alerts().size(), 1u);
    const auto& alert = h.engine().native.alerts()[0];
    EXPECT_EQ(alert.title, "");
    EXPECT_EQ(alert.message, h.game().core.getLangText("hintsCooldownTimerSettingAlert"));
    EXPECT_FALSE(alert.message.empty());
    // The alert doesn't hold the hint back: without any answer to it, the hint below is already
    // saved and written into the dialog.
    EXPECT_EQ(alert.buttons, std::vector<std::string>{"Okay"});
    // Marked and saved before it shows.
    EXPECT_EQ(h.saved("table_settings.json")["hintsCooldownAlertShown"], true);
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));

    // The hint, new, under the alert.
    EXPECT_EQ(h.saved("table_settings.json")["lastHintShownText"], "An item can be found at location 13");
    EXPECT_EQ(h.saved("table_settings.json")["lastHintShownVideo"], videoOf(1));
    EXPECT_EQ(h.saved("table_settings.json")["hintsCooldownSecondsLeft"], 600);
    EXPECT_EQ(textOf(h, "helpDialogText"), "An item can be found at location 13");
    EXPECT_EQ(textOf(h, "helpDialogHeaderText"), "Hint");
    EXPECT_EQ(textOf(h, "helpDialogNeedMoreHelpText"), "Need more help?");
    h.advance(480);
    EXPECT_LT(alphaOf(h, "groupHelpDialog"), 1);
    h.advance(40);
    EXPECT_TRUE(dialogShown(h));

    // The button's cooldown look.
    EXPECT_EQ(textOf(h, "btnHUDHintsCooldownText"), "10:00");
    EXPECT_EQ(alphaOf(h, "btnHUDHintsCooldownText"), 1);
    EXPECT_EQ(alphaOf(h, "btnHUDHintsTransparent"), 0.5);
    EXPECT_EQ(h.find("btnHUDHints")->maskY, -10);
    EXPECT_TRUE(h.printed("Showing cooldown"));
    // Brings the time since the tap to 980 ms, just short of the first second. The next 40 ms
    // carry it to 1020 ms, where one second has been taken off.
    h.advance(1000 - 520 - 20);
    EXPECT_EQ(textOf(h, "btnHUDHintsCooldownText"), "10:00");
    h.advance(40);
    EXPECT_EQ(textOf(h, "btnHUDHintsCooldownText"), "9:59");
    EXPECT_EQ(secondsLeft(h), 599);
    // The countdown is not saved by itself.
    EXPECT_EQ(h.saved("table_settings.json")["hintsCooldownSecondsLeft"], 600);

    // Never a second alert.
    ASSERT_TRUE(h.tap("alertButton1"));
    closeDialog(h);
    tapHint(h);
    EXPECT_EQ(h.engine().native.alerts().size(), 1u);
}

TEST(HintAsking, SameTextDuringTheCooldownShowsItAgainWithoutRestart) {
    // Rows 136 to 138 read alike: each an item to use at location 6, each with its own video.
    GameHarness h(withSteps(reachedBefore(136)));
    h.settings()["hintsCooldownAlertShown"] = true;
    openSatchel(h);
    tapHint(h);
    h.advance(520);
    EXPECT_EQ(textOf(h, "helpDialogText"), "An item can be used at location 6");
    closeDialog(h);
    // With this goal reached the search moves on, but the text of the next hint is the same. The
    // text alone decides whether a hint is shown again during the cooldown.
    h.steps()["beach1Tunnel2FirewoodPlaced"] = true;
    h.advance(4000);
    // Read 5040 ms after the first ask. The wait after the second ask ends at 5560 ms, before
    // another second is due, so an equal count means that the cooldown was neither restarted nor
    // counted twice.
    const int left = secondsLeft(h);
    EXPECT_LT(left, 600);
    // The dialog is filled anew, not left as it was.
    std::dynamic_pointer_cast<engine::Text>(h.find("helpDialogText"))->setText("");
    tapHint(h);
    h.advance(520);
    EXPECT_TRUE(dialogShown(h));
    EXPECT_EQ(textOf(h, "helpDialogText"), "An item can be used at location 6");
    EXPECT_EQ(secondsLeft(h), left);
    // The tooltip is for a hint that is refused, and this one was shown.
    EXPECT_EQ(alphaOf(h, "btnHUDHintsCooldownTooltip"), 0);
    // The video stays that of the hint given as new.
    EXPECT_EQ(h.settings()["lastHintShownVideo"], videoOf(136));
    ASSERT_TRUE(h.tap("btnHelpDialogWatchVideo"));
    ASSERT_FALSE(h.openedURLs().empty());
    EXPECT_EQ(h.openedURLs().back(), std::string(EMBERWAKE_VIDEO_SITE) + "/embed/" + videoOf(136) +
                                         "?&controls=0&fs=0&modestbranding=1&rel=0&playsinline=1");
}

// The tooltip fades in over 200 ms, moves down 30 until 1200 ms, rests until 3200 ms and fades
// out. The checks fall at 180, 220, 1220, 3160 and 3500 ms after the second ask, on either side of
// those changes.
TEST(HintAsking, DifferentTextDuringTheCooldownShowsOnlyTheTooltip) {
    GameHarness h;
    h.settings()["hintsCooldownAlertShown"] = true;
    openSatchel(h);
    tapHint(h);
    h.advance(520);
    closeDialog(h);
    h.steps()["itemRopeTaken"] = true;
    auto tip = h.game().hud.btnHUDHintsCooldownTooltip.group;
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->alpha, 0);
    tapHint(h);
    // The refused hint must not be recorded. If it were, the next tap would find the same text and
    // show it in spite of the cooldown.
    EXPECT_EQ(h.settings()["lastHintShownText"], "An item can be found at location 13");
    h.advance(180);  // fading in, not yet moving
    EXPECT_GT(tip->alpha, 0);
    EXPECT_LT(tip->alpha, 1);
    EXPECT_EQ(tip->y, 0);
    h.advance(40);
    EXPECT_EQ(tip->alpha, 1);
    EXPECT_EQ(alphaOf(h, "groupHelpDialog"), 0);
    h.advance(1000);  // moved down
    EXPECT_EQ(tip->y, 30);
    h.advance(1940);  // resting
    EXPECT_EQ(tip->alpha, 1);
    h.advance(340);  // faded out, back in place (each link of the chain ends on a frame)
    EXPECT_EQ(tip->alpha, 0);
    EXPECT_EQ(tip->y, 0);
    EXPECT_FALSE(dialogShown(h));
    EXPECT_GT(secondsLeft(h), 590);
}

TEST(HintAsking, AskingWhileTheTooltipMovesStopsItWhereItIs) {
    GameHarness h;
    h.settings()["hintsCooldownAlertShown"] = true;
    openSatchel(h);
    tapHint(h);
    h.advance(520);
    closeDialog(h);
    h.steps()["itemRopeTaken"] = true;
    auto tip = h.game().hud.btnHUDHintsCooldownTooltip.group;
    ASSERT_TRUE(tip);
    tapHint(h);
    // The fade-in takes 200 ms and the move 1000 ms, so at 700 ms the tooltip is half-way through
    // its move.
    h.advance(700);  // half-way down
    const double y = tip->y;
    EXPECT_GT(y, 0);
    EXPECT_LT(y, 30);
    // This ask stops the move and starts nothing in its place, so the tooltip neither goes on down
    // nor fades, even 5 seconds later.
    tapHint(h);
    h.advance(5000);
    EXPECT_EQ(tip->y, y);
    EXPECT_EQ(tip->alpha, 1);
    // A touch on the map button, the open satchel or the camera button hides it.
    h.game().hints.hideCooldownTooltip();
    h.advance(220);
    EXPECT_EQ(tip->alpha, 0);
    EXPECT_EQ(tip->y, 0);
    // Fully hidden again: the next ask starts it afresh.
    tapHint(h);
    h.advance(220);
    EXPECT_EQ(tip->alpha, 1);
}

TEST(HintAsking, AskingWhileTheTooltipRestsKeepsItsFadeOut) {
    GameHarness h;
    h.settings()["hintsCooldownAlertShown"] = true;
    openSatchel(h);
    tapHint(h);
    h.advance(520);
    closeDialog(h);
    h.steps()["itemRopeTaken"] = true;
    auto tip = h.game().hud.btnHUDHintsCooldownTooltip.group;
    ASSERT_TRUE(tip);
    tapHint(h);
    // By now the move is over and only the fade-out is still to come. An ask at this point leaves
    // it alone, unlike one made during the move: 2200 + 1300 = 3500 ms is past its end.
    h.advance(2200);  // resting since 1200 ms
    tapHint(h);
    h.advance(1300);  // the fade-out began on time, about 3200 ms after the first ask
    EXPECT_EQ(tip->alpha, 0);
    EXPECT_EQ(tip->y, 0);
}

// Without the cooldown, the second tap may give a different text at once, and it is recorded as
// the new hint. The seconds stay at 0 and the button keeps its whole look, with its mask at -96.
TEST(HintAsking, WithTheSwitchOffEveryTapGivesANewHintAndNoCooldown) {
    GameHarness h;
    h.settings()["hintsCooldownOn"] = false;
    openSatchel(h);
    tapHint(h);
    h.advance(520);
    EXPECT_TRUE(h.engine().native.alerts().empty());
    EXPECT_EQ(textOf(h, "helpDialogText"), "An item can be found at location 13");
    EXPECT_EQ(secondsLeft(h), 0);
    EXPECT_EQ(alphaOf(h, "btnHUDHintsTransparent"), 0);
    EXPECT_EQ(h.find("btnHUDHints")->maskY, -96);
    closeDialog(h);
    h.steps()["itemRopeTaken"] = true;
    tapHint(h);
    h.advance(520);
    EXPECT_EQ(textOf(h, "helpDialogText"), "An item can be used at location 11");
    EXPECT_EQ(h.saved("table_settings.json")["lastHintShownText"], "An item can be used at location 11");
    EXPECT_EQ(h.saved("table_settings.json")["lastHintShownVideo"], videoOf(2));
    EXPECT_EQ(secondsLeft(h), 0);
    EXPECT_FALSE(h.game().hints.isCounting());
}

TEST(HintAsking, AClearedCooldownGivesANewHintAndStartsAgain) {
    GameHarness h;
    h.settings()["hintsCooldownAlertShown"] = true;
    openSatchel(h);
    tapHint(h);
    h.advance(520);
    closeDialog(h);
    h.advance(2000);
    // The game reset clears the seconds under a running countdown.
    h.settings()["hintsCooldownSecondsLeft"] = 0;
    h.advance(1020);
    EXPECT_EQ(secondsLeft(h), 0);
    EXPECT_FALSE(h.game().hints.isCounting());
    EXPECT_EQ(alphaOf(h, "btnHUDHintsCooldownText"), 0);
    h.advance(3000);
    EXPECT_EQ(secondsLeft(h), 0);
    h.steps()["itemRopeTaken"] = true;
    tapHint(h);
    h.advance(520);
    EXPECT_EQ(textOf(h, "helpDialogText"), "An item can be used at location 11");
    // The seconds left decide whether a cooldown is on. At 0 the different text is given as a new
    // hint, and a full 600 seconds begin again.
    EXPECT_EQ(secondsLeft(h), 600);
    EXPECT_TRUE(h.game().hints.isCounting());
}

TEST(HintAsking, TheDialogFollowsTheLanguage) {
    GameHarness h;
    h.settings()["hintsCooldownOn"] = false;
    // A reference into the live language table, so the texts set here are the ones the dialog is
    // filled with when the hint is asked for.
    auto& danish = h.game().languages["danish"];
    danish["titleHint"] = "Tip";
    danish["hintsNeedMoreHelp"] = "Brug for mere hjælp?";
    danish["hintsWatchVideoForHint"] = "Se videoen";
    danish["hints"]["itemCanBeFound"] = "En ting kan findes ved sted ";
    h.settings()["language"] = "danish";
    openSatchel(h);
    tapHint(h);
    h.advance(520);
    EXPECT_EQ(textOf(h, "helpDialogHeaderText"), "Tip");
    EXPECT_EQ(textOf(h, "helpDialogNeedMoreHelpText"), "Brug for mere hjælp?");
    EXPECT_EQ(textOf(h, "helpDialogText"), "En ting kan findes ved sted 13");
    ASSERT_TRUE(h.game().hud.btnHelpDialogWatchVideo);
    EXPECT_EQ(h.game().hud.btnHelpDialogWatchVideo->label(), "Se videoen");
}

TEST(HintCooldown, MaskLevelsFollowTheSecondsLeft) {
    // The pairs stand at the two ends of each level. The mask moves by 6 as each minute is passed,
    // for example from -10 at 540 to -16 at 539. The last minute is split: -64 down to 30 seconds,
    // then -68 to the end.
    const std::vector<std::pair<int, double>> levels = {
        {600, -10}, {540, -10}, {539, -16}, {480, -16}, {479, -22}, {420, -22}, {419, -28}, {360, -28}, {359, -34},
        {300, -34}, {299, -40}, {240, -40}, {239, -46}, {180, -46}, {179, -52}, {120, -52}, {119, -58}, {60, -58},
        {59, -64},  {30, -64},  {29, -68},  {2, -68},   {1, -68}};
    GameHarness h;
    for (auto [s, offset] : levels) {
        SCOPED_TRACE(s);
        h.settings()["hintsCooldownSecondsLeft"] = s;
        // Takes the seconds from the settings at each call, so the levels can be checked in turn
        // without moving the clock.
        h.game().hints.showCooldownTimer();
        EXPECT_EQ(h.find("btnHUDHints")->maskY, offset);
        EXPECT_EQ(alphaOf(h, "btnHUDHintsTransparent"), 0.5);
        EXPECT_EQ(alphaOf(h, "btnHUDHintsCooldownText"), 1);
    }
    h.game().hints.hideCooldownTimer();
    EXPECT_EQ(h.find("btnHUDHints")->maskY, -96);
    EXPECT_EQ(alphaOf(h, "btnHUDHintsTransparent"), 0);
    EXPECT_EQ(alphaOf(h, "btnHUDHintsCooldownText"), 0);
}

TEST(HintCooldown, EachSecondLowersTheCountAndTheMask) {
    GameHarness h;
    // The lowest count of the first mask level, so a single tick changes both the time, to 8
    // minutes 59, and the mask, to -16.
    h.settings()["hintsCooldownSecondsLeft"] = 540;
    h.game().hints.showCooldownTimer();
    h.game().hints.runCooldownTimer();
    EXPECT_EQ(h.find("btnHUDHints")->maskY, -10);
    h.advance(1020);
    EXPECT_EQ(secondsLeft(h), 539);
    EXPECT_EQ(textOf(h, "btnHUDHintsCooldownText"), "8:59");
    EXPECT_EQ(h.find("btnHUDHints")->maskY, -16);
}

TEST(HintCooldown, RunsOutAtZeroAndShowsTheButtonWhole) {
    GameHarness h;
    h.settings()["hintsCooldownSecondsLeft"] = 3;
    h.game().hints.showCooldownTimer();
    h.game().hints.runCooldownTimer();
    // Two ticks leave 1 second, and the cooldown look must still be there. It goes only with the
    // third tick, when the count reaches 0.
    h.advance(2020);
    EXPECT_EQ(textOf(h, "btnHUDHintsCooldownText"), "0:01");
    EXPECT_EQ(alphaOf(h, "btnHUDHintsCooldownText"), 1);
    h.advance(1000);
    EXPECT_EQ(secondsLeft(h), 0);
    // The text is still brought to 0:00, but its alpha of 0 hides it.
    EXPECT_EQ(textOf(h, "btnHUDHintsCooldownText"), "0:00");
    EXPECT_EQ(alphaOf(h, "btnHUDHintsCooldownText"), 0);
    EXPECT_EQ(alphaOf(h, "btnHUDHintsTransparent"), 0);
    EXPECT_EQ(h.find("btnHUDHints")->maskY, -96);
    EXPECT_FALSE(h.game().hints.isCounting());
    h.advance(3000);
    EXPECT_EQ(secondsLeft(h), 0);
}

TEST(HintCooldown, StopKeepsTheSecondsAndRunResumes) {
    GameHarness h;
    h.game().hints.startCooldownTimer();
    EXPECT_EQ(h.saved("table_settings.json")["hintsCooldownSecondsLeft"], 600);
    h.advance(3020);
    EXPECT_EQ(secondsLeft(h), 597);
    h.game().hints.stopCooldownTimer();
    EXPECT_FALSE(h.game().hints.isCounting());
    // Time passing while stopped is not made up for later: the count resumes at 597, and one tick
    // brings it to 596, which reads 9:56.
    h.advance(5000);
    EXPECT_EQ(secondsLeft(h), 597);
    h.game().hints.runCooldownTimer();
    h.advance(1020);
    EXPECT_EQ(secondsLeft(h), 596);
    EXPECT_EQ(textOf(h, "btnHUDHintsCooldownText"), "9:56");
    // A new start begins again at 600, with one countdown only.
    h.game().hints.startCooldownTimer();
    h.advance(1020);
    EXPECT_EQ(secondsLeft(h), 599);
}

// With the switch off, both calls drop the 300 seconds that are left, save that and leave the
// button whole, without starting a countdown.
TEST(HintCooldown, ShowOrRunWithTheSwitchOffCancels) {
    for (bool viaRun : {false, true}) {
        SCOPED_TRACE(viaRun ? "run" : "show");
        GameHarness h;
        h.settings()["hintsCooldownSecondsLeft"] = 300;
        h.settings()["hintsCooldownOn"] = false;
        // Puts the 300 into the file first, so that the 0 read from it below can only have been
        // saved by the call under test.
        h.game().core.saveSettings();
        h.clearConsole();
        if (viaRun)
            h.game().hints.runCooldownTimer();
        else
            h.game().hints.showCooldownTimer();
        EXPECT_EQ(secondsLeft(h), 0);
        EXPECT_EQ(h.saved("table_settings.json")["hintsCooldownSecondsLeft"], 0);
        EXPECT_FALSE(h.printed("Showing cooldown"));
        EXPECT_EQ(h.find("btnHUDHints")->maskY, -96);
        EXPECT_EQ(alphaOf(h, "btnHUDHintsTransparent"), 0);
        EXPECT_FALSE(h.game().hints.isCounting());
    }
}

TEST(HintCooldown, ShowingAfterARestartReadsTheSecondsLeft) {
    GameHarness h;
    // Set without any countdown running: showing needs only the stored seconds. 300 reads as 5:00
    // and is the last count of the level at -34.
    h.settings()["hintsCooldownSecondsLeft"] = 300;
    h.game().hints.showCooldownTimer();
    EXPECT_EQ(textOf(h, "btnHUDHintsCooldownText"), "5:00");
    EXPECT_EQ(h.find("btnHUDHints")->maskY, -34);
}

TEST(HintVideo, OpensTheEmbedPageOfTheLastNewHint) {
    GameHarness h;
    // With the switch off no first-time alert appears, so the video button can be tapped as soon
    // as the dialog is shown.
    h.settings()["hintsCooldownOn"] = false;
    openSatchel(h);
    tapHint(h);
    h.advance(520);
    ASSERT_TRUE(h.tap("btnHelpDialogWatchVideo"));
    ASSERT_EQ(h.openedURLs().size(), 1u);
    EXPECT_EQ(h.openedURLs()[0], std::string(EMBERWAKE_VIDEO_SITE) + "/embed/" + videoOf(1) +
                                     "?&controls=0&fs=0&modestbranding=1&rel=0&playsinline=1");
}

TEST(HintVideo, ASavedIdCannotLeaveItsPathSegment) {
    GameHarness h;
    // The id is percent-encoded as a whole, dots included: each dot becomes %2E, the slash %2F and
    // the question mark %3F. The first plain question mark in the address is then the one that
    // begins the fixed options.
    h.settings()["lastHintShownVideo"] = "../x?a=b&c";
    h.game().hints.watchVideo();
    ASSERT_EQ(h.openedURLs().size(), 1u);
    EXPECT_EQ(h.openedURLs()[0], std::string(EMBERWAKE_VIDEO_SITE) +
                                     "/embed/%2E%2E%2Fx%3Fa%3Db%26c?&controls=0&fs=0&modestbranding=1&rel=0&playsinline=1");
}

}  // namespace
