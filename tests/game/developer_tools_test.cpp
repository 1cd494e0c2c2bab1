// The developer tools: the items, flags and resume scene it edits and the files that follow,
// the state it keeps from its first opening, and its pages and ways out.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/widget/widgets.hpp"
#include "tests/game/settings_fixtures.hpp"

using settings_test::inScene;
using settings_test::inSceneAs;
using settings_test::offline;
using testing_support::tapInScene;
using testing_support::GameHarness;
using testing_support::GameOptions;
using Json = nlohmann::json;

namespace {

const std::string kScreen = "ui.settings_developer_tools";

// Starts with the given items in the satchel's saved table.
GameOptions withItems(const Json& items) {
    GameOptions o = offline();
    o.save("table_items.json", items);
    return o;
}

// Opens a page from the main one and waits for its slide to end, with the title as proof of
// arrival. A failed ASSERT leaves only this helper, so the calling test goes on.
void openList(GameHarness& h, const std::string& label) {
    ASSERT_TRUE(tapInScene(h, kScreen, "devToolsRow_" + label));
    h.advance(620);
    EXPECT_EQ(inSceneAs<engine::Text>(h, kScreen, "devToolsTitle")->text(), label);
}

// Scrolls a list to bring the row holding `name` to its top; that object, or null.
engine::ObjRef showRow(GameHarness& h, const std::string& list, const std::string& name) {
    auto table = inSceneAs<engine::TableView>(h, kScreen, list);
    if (!table) return nullptr;
    // Rows are built as they come into view, so each one is scrolled to the top before it is
    // searched. The offset is the row's top made negative: a row starting at 120 needs -120. A
    // later call scrolls again, so an object returned earlier may no longer be the one on screen.
    for (size_t i = 0; i < table->numRows(); ++i) {
        table->setContentOffset(0, -table->rowTop(i));
        if (auto row = table->rowGroup(i))
            if (auto found = row->find(name)) return found;
    }
    return nullptr;
}

// Null when no row holds the name, or when the object with that name is not a switch.
std::shared_ptr<engine::Switch> rowSwitch(GameHarness& h, const std::string& list, const std::string& name) {
    return std::dynamic_pointer_cast<engine::Switch>(showRow(h, list, name));
}

TEST(DeveloperTools, AnItemTurnedOnIsSavedAndOneTurnedOffIsRemoved) {
    GameHarness h(withItems(Json::array({"coal"})));
    settings_test::enterFromMenu(h, kScreen);
    openList(h, "Items");
    auto rope = rowSwitch(h, "devToolsItems", "itemSwitch_rope");
    ASSERT_TRUE(rope);
    EXPECT_FALSE(rope->isOn());
    EXPECT_TRUE(rowSwitch(h, "devToolsItems", "itemSwitch_coal")->isOn());

    // Fetched anew because looking for the coal scrolled the list away from the rope's row.
    rope = rowSwitch(h, "devToolsItems", "itemSwitch_rope");
    ASSERT_TRUE(h.tap(rope));
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
    // A new item goes to the end, after the coal that was there already.
    EXPECT_EQ(h.game().items, Json::array({"coal", "rope"}));
    // What the list shows is what a restart finds.
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"coal", "rope"}));
    // The HUD's satchel follows at once, without waiting for a restart.
    ASSERT_TRUE(h.game().hud.groupItemsHolder->find("thumb_rope"));

    auto coal = rowSwitch(h, "devToolsItems", "itemSwitch_coal");
    ASSERT_TRUE(h.tap(coal));
    EXPECT_EQ(h.game().items, Json::array({"rope"}));
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"rope"}));

    // Only the items table is carried over, so the restarted game has nothing else to take the
    // rope from.
    GameOptions again;
    again.save("table_items.json", h.saved("table_items.json"));
    GameHarness restarted(again);
    EXPECT_EQ(restarted.game().items, Json::array({"rope"}));
}

TEST(DeveloperTools, TheMarksAreTakenAtTheFirstOpeningAndNeverAddTwice) {
    GameHarness h(offline());
    settings_test::enterFromMenu(h, kScreen);
    // Taken in play after the screen's state was built.
    h.game().inventory.addItemToInventory(nullptr, "flag");
    // Leaving and returning does not take the marks again, so the flag item picked up in between
    // is held but still shown as off.
    h.enter("ui.settings");
    h.enter(kScreen);
    h.frame();
    openList(h, "Items");
    auto flag = rowSwitch(h, "devToolsItems", "itemSwitch_flag");
    ASSERT_TRUE(flag);
    EXPECT_FALSE(flag->isOn());
    // The switch turns on for an item that is already held. The list keeps a single entry where a
    // plain append would give two.
    ASSERT_TRUE(h.tap(flag));
    EXPECT_EQ(h.game().items, Json::array({"flag"}));
    EXPECT_EQ(h.saved("table_items.json"), Json::array({"flag"}));
}

TEST(DeveloperTools, AFlagTurnedOffIsStoredAsFalse) {
    auto steps = game::tables::steps();
    // Set in a copy of the default table, so that the list contains the other flags too.
    steps["itemRopeTaken"] = true;
    GameOptions o = offline();
    o.save("table_steps.json", steps);
    GameHarness h(o);
    settings_test::enterFromMenu(h, kScreen);
    openList(h, "Steps");
    auto rope = rowSwitch(h, "devToolsSteps", "stepSwitch_itemRopeTaken");
    ASSERT_TRUE(rope);
    EXPECT_TRUE(rope->isOn());
    ASSERT_TRUE(h.tap(rope));
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
    Json file = h.saved("table_steps.json");
    // The flag must stay in the file as false. An erased key would read as null and should not
    // pass for one turned off.
    ASSERT_TRUE(file.contains("itemRopeTaken"));
    EXPECT_EQ(file["itemRopeTaken"], false);

    // Another flag in the opposite direction, checked both in the file and in the running game.
    auto completed = rowSwitch(h, "devToolsSteps", "stepSwitch_completedGame");
    ASSERT_TRUE(completed);
    ASSERT_TRUE(h.tap(completed));
    EXPECT_EQ(h.saved("table_steps.json")["completedGame"], true);
    EXPECT_TRUE(h.game().step(game::flag::completedGame));
}

TEST(DeveloperTools, FlagsAddedAfterTheFirstOpeningAreNotListed) {
    GameHarness h(offline());
    settings_test::enterFromMenu(h, kScreen);
    // Put straight into the live table once the screen has taken its list of flags.
    h.steps()["aFlagFromLater"] = true;
    h.enter("ui.settings");
    h.enter(kScreen);
    h.frame();
    openList(h, "Steps");
    EXPECT_FALSE(showRow(h, "devToolsSteps", "stepSwitch_aFlagFromLater"));
    // A flag from the start is still found, so the search works and the missing one is really not
    // listed.
    EXPECT_TRUE(showRow(h, "devToolsSteps", "stepSwitch_completedGame"));
}

TEST(DeveloperTools, TheLastSceneTappedIsTheResumeScene) {
    auto s = game::tables::settings();
    s["checkDeviceLanguage"] = false;
    // The resume scene and a music type that differs from the usual one are set, so the test can
    // see the first change and the second stay.
    s["currentScene"] = "scenes.well";
    s["currentSceneMusicType"] = "puzzle";
    GameHarness h(offline(s));
    settings_test::enterFromMenu(h, kScreen);
    openList(h, "Scenes");
    EXPECT_TRUE(rowSwitch(h, "devToolsScenes", "sceneSwitch_well")->isOn());

    // Rows close together, so both are drawn at once.
    auto b = rowSwitch(h, "devToolsScenes", "sceneSwitch_shanty_1_floor_1");
    // Looked up without scrolling: another scroll could take the first row, and the switch held
    // for it, out of view.
    auto a = std::dynamic_pointer_cast<engine::Switch>(inScene(h, kScreen, "sceneSwitch_shanty_1_outside"));
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    ASSERT_TRUE(h.tap(a));
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
    EXPECT_TRUE(a->isOn());
    EXPECT_EQ(h.settings()["currentScene"], "scenes.shanty_1_outside");
    ASSERT_TRUE(h.tap(b));
    // Only one scene can be the resume scene, so turning one on turns the other off.
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    // Tapping the one that is on leaves it on.
    ASSERT_TRUE(h.tap(b));
    EXPECT_TRUE(b->isOn());
    Json file = h.saved("table_settings.json");
    EXPECT_EQ(file["currentScene"], "scenes.shanty_1_floor_1");
    // Choosing a scene leaves the stored music type alone.
    EXPECT_EQ(file["currentSceneMusicType"], "puzzle");
    // The old choice is off when its row is drawn again.
    EXPECT_FALSE(rowSwitch(h, "devToolsScenes", "sceneSwitch_well")->isOn());
}

TEST(DeveloperTools, TheSceneListNamesTheWorldScenesInOrder) {
    GameHarness h(offline());
    settings_test::enterFromMenu(h, kScreen);
    auto table = inSceneAs<engine::TableView>(h, kScreen, "devToolsScenes");
    ASSERT_TRUE(table);
    std::vector<std::string> names;
    // Visits the rows one by one, because a row has to be in view before its label can be read.
    for (size_t i = 0; i < table->numRows(); ++i) {
        table->setContentOffset(0, -table->rowTop(i));
        auto row = table->rowGroup(i);
        ASSERT_TRUE(row);
        for (const auto& child : row->children())
            if (child->name.rfind("sceneLabel_", 0) == 0) names.push_back(child->name.substr(11));
    }
    // One label for each row; a row without a label, or with two, would shift this count.
    ASSERT_EQ(names.size(), table->numRows());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_NE(std::find(names.begin(), names.end(), "bow"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "shanty_1_outside"), names.end());
    // The list leaves out the scenes. prefix, and with it put back each name must be a scene the
    // engine knows, or resuming there would fail.
    for (const auto& n : names) EXPECT_TRUE(h.engine().scenes.isRegistered("scenes." + n)) << n;
}

TEST(DeveloperTools, ThePagesSlideInAndTheWaysBack) {
    GameHarness h(offline());
    settings_test::enterFromMenu(h, kScreen);
    const auto& s = h.game().screen;
    auto main = inScene(h, kScreen, "devToolsMain");
    auto items = inScene(h, kScreen, "devToolsItems");
    EXPECT_DOUBLE_EQ(main->x, s.screenLeft);
    // The pages wait beyond the right edge, ready to slide in.
    EXPECT_DOUBLE_EQ(items->x, s.screenRight);
    EXPECT_EQ(inSceneAs<engine::Text>(h, kScreen, "devToolsTitle")->text(), "Developer Tools");
    openList(h, "Items");
    // The main page leaves to the left by a full screen: on one 1024 wide with its centre at 512
    // it ends at -512 - 512 = -1024.
    EXPECT_DOUBLE_EQ(main->x, -s.centerX - s.screenWidth / 2);
    EXPECT_DOUBLE_EQ(items->x, s.screenLeft);

    // The back key returns to the main page without a click.
    h.advance(1000);
    // The second of waiting before this lets the click from opening the list die away, or the next
    // check would hear that one.
    h.key("back");
    EXPECT_FALSE(h.effectPlaying("menuButtonClick"));
    h.advance(620);
    EXPECT_EQ(inSceneAs<engine::Text>(h, kScreen, "devToolsTitle")->text(), "Developer Tools");
    EXPECT_DOUBLE_EQ(main->x, s.screenLeft);
    // On the same 1024 screen this is 1024 + 512 - 512 = 1024, the place where the page waited
    // before.
    EXPECT_DOUBLE_EQ(items->x, s.screenRight + s.centerX - s.screenWidth / 2);
    EXPECT_EQ(h.currentScene(), kScreen);

    // The back button does the same from a list, with a click.
    openList(h, "Steps");
    ASSERT_TRUE(tapInScene(h, kScreen, "btnDevToolsBack"));
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
    h.advance(620);
    EXPECT_DOUBLE_EQ(main->x, s.screenLeft);
    EXPECT_EQ(h.currentScene(), kScreen);

    // From the main page: the button to more settings, the key to settings.
    ASSERT_TRUE(tapInScene(h, kScreen, "btnDevToolsBack"));
    h.advance(420);
    EXPECT_EQ(h.currentScene(), "ui.settings_more_settings");
    // Enters the screen again, since the button has just left it and the key needs its own start
    // from the main page.
    h.enter(kScreen);
    h.frame();
    h.key("escape");
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
    h.advance(420);
    EXPECT_EQ(h.currentScene(), "ui.settings");
}

TEST(DeveloperTools, TheResumeSceneChosenHereIsWhereContinueGoes) {
    GameHarness h(offline());
    settings_test::enterFromMenu(h, kScreen);
    openList(h, "Scenes");
    auto sw = rowSwitch(h, "devToolsScenes", "sceneSwitch_bow");
    ASSERT_TRUE(sw);
    ASSERT_TRUE(h.tap(sw));
    // The keys lead back one step at a time: from the list to the main page, then to settings,
    // then to the main menu.
    h.key("back");
    h.advance(700);
    h.key("escape");
    h.advance(420);
    ASSERT_EQ(h.currentScene(), "ui.settings");
    h.key("back");
    h.advance(420);
    ASSERT_EQ(h.currentScene(), "ui.main_menu");
    // With a resume scene chosen, the main menu offers the continue button.
    EXPECT_TRUE(GameHarness::isShown(inScene(h, "ui.main_menu", "btnContinue")));
}

}  // namespace
