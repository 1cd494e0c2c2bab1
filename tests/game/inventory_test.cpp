/*
 * Checks the satchel from loading the saved tables to paging, selecting, taking and removing
 * items, and the sliding drawer. The loading tests call load() by hand on a game that was not
 * started up, while the Satchel fixture saves an item list, starts a whole game on it and enters a
 * plain test scene. From there a test taps named objects or calls the inventory directly, advances
 * the clock to let transitions end, and compares the inventory's state with what the HUD shows.
 * Timing matters throughout: state such as the selected item changes at once, while alphas and
 * positions are often checked only after an advance.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/game_harness.hpp"

using testing_support::GameHarness;
using testing_support::GameOptions;
using Json = nlohmann::json;

namespace {

// A world scene of the tests: it records itself as the resume point and shows the HUD, as the
// world scenes do, and counts the taps that reach its floor.
class Room : public engine::Scene {
public:
    // The counter belongs to the fixture, so the count outlives the scene object and can be read
    // after a scene change.
    Room(game::Game& g, int& floorTaps) : g_(g), floorTaps_(floorTaps) {}
    void create(const engine::SceneEvent&) override {
        auto floor = g_.engine.display.newRect(&view(), 512, 384, 1024, 768);
        floor->setFillColor(0.2, 0.3, 0.25);
        floor->addTouchListener([this](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began) ++floorTaps_;
            // Claims every touch, so a tap that gets past the HUD ends here and is counted once,
            // on its Began phase.
            return true;
        });
    }
    void show(const engine::SceneEvent& e) override {
        // The handler can be called for more than one phase; saving and showing the HUD wait for
        // the one that ends the entry.
        if (e.phase != "did") return;
        g_.core.saveCurrentScene(sceneId(), "main");
        g_.hud.show();
    }

private:
    game::Game& g_;
    int& floorTaps_;
};

// Records the parameters it is entered with.
class ParamsProbe : public engine::Scene {
public:
    // Writes into the caller's Json on create, so that variable must still exist when the scene is
    // entered.
    explicit ParamsProbe(Json& out) : out_(out) {}
    void create(const engine::SceneEvent& e) override { out_ = e.params; }

private:
    Json& out_;
};

// Ids count from 1, as the page starts do: itemList(3) gives item_1, item_2, item_3, and 0 gives
// an empty array.
Json itemList(int n, const std::string& prefix = "item_") {
    Json list = Json::array();
    for (int i = 1; i <= n; ++i) list.push_back(prefix + std::to_string(i));
    return list;
}

class Satchel : public ::testing::Test {
protected:
    // Starts a game holding these items and waits in the test scene. Other options, such as saved
    // settings, may be passed in; the item table is added to them. It can be called again within
    // one test and then replaces the game.
    void start(const Json& items, GameOptions o = {}) {
        o.save("table_items.json", items);
        // Destroys the former game first; the assignment alone would build the new harness while
        // the old one still existed.
        h.reset();
        h = std::make_unique<GameHarness>(o);
        // Scenes are registered on the engine of this harness, so it has to be repeated after each
        // start and before the scene is entered.
        h->engine().scenes.registerScene("test.room", [this] { return std::make_unique<Room>(h->game(), floorTaps); });
        h->enter("test.room");
        h->advance(500);
    }
    game::Inventory& inv() { return h->game().inventory; }
    game::Hud& hud() { return h->game().hud; }
    // A failed ASSERT here only leaves this helper, not the test that called it, so later checks
    // may fail as a consequence. The advance is long enough for the drawer and the HUD buttons to
    // come to rest.
    void openDrawer() {
        ASSERT_TRUE(h->tap("satchelClosed"));
        h->advance(1000);
        ASSERT_TRUE(inv().itemsHolderOpen);
    }
    // The ids of the thumbnails on screen, left to right.
    std::vector<std::string> page() {
        std::vector<std::string> ids;
        for (auto& t : inv().previousItemsList) {
            EXPECT_TRUE(t->isOnStage());
            // Cuts the six characters of "thumb_", so thumb_item_2 becomes item_2.
            ids.push_back(t->name.substr(6));
        }
        return ids;
    }
    // The object must exist, since the result of find is used unchecked; tests for a missing
    // thumbnail call find themselves.
    double alphaOf(const std::string& name) { return h->find(name)->alpha; }
    std::unique_ptr<GameHarness> h;
    // Stays 0 as long as the HUD catches the taps meant for it. start() does not reset it.
    int floorTaps = 0;
};

// A table that parses but has the wrong kind of value, such as an object where the item list
// belongs, must be ignored and not replace what the game already holds.
TEST(SatchelLoading, SavedTablesOfTheWrongShapeLeaveTheDefaults) {
    struct Case {
        const char* file;
        Json saved;
    };
    const Case cases[] = {{"table_items.json", Json::object({{"rope", true}})},
                          {"table_items.json", Json("rope")},
                          {"table_steps.json", Json::array({true})},
                          {"table_settings.json", Json::array({"english"})}};
    for (const auto& c : cases) {
        // The brackets make the right side a std::string first; two plain character pointers could
        // not be added.
        SCOPED_TRACE(c.file + (" " + c.saved.dump()));
        GameOptions o;
        o.startUp = false;
        o.save(c.file, c.saved);
        GameHarness h(o);
        auto& g = h.game();
        // With startUp off nothing else is relied on to fill these, so the test sets the defaults
        // that load() has to leave alone.
        g.settings = Json::object({{"language", "english"}});
        g.steps = Json::object();
        g.items = Json::array();
        g.inventory.load();
        EXPECT_EQ(g.items, Json::array());
        EXPECT_TRUE(g.steps.is_object());
        EXPECT_EQ(g.settings["language"], "english");
    }
}

TEST(SatchelLoading, SavedItemsKeepOnlyUniqueStringsInOrder) {
    GameOptions o;
    o.startUp = false;
    // The number and the null are dropped, and so is the second rope; the first one keeps its
    // place, which leaves rope, flint, gaff.
    o.save("table_items.json", Json::array({"rope", 3, "flint", "rope", nullptr, "gaff"}));
    o.save("table_steps.json", Json::object({{"itemRopeTaken", true}}));
    o.save("table_settings.json", Json::object({{"language", "french"}}));
    GameHarness h(o);
    auto& g = h.game();
    g.inventory.load();
    EXPECT_EQ(g.items, Json::array({"rope", "flint", "gaff"}));
    EXPECT_TRUE(g.step(game::flag::itemRopeTaken));
    EXPECT_EQ(g.setting("language"), "french");
    EXPECT_EQ(g.inventory.startItemNumber, 1);
    EXPECT_FALSE(g.inventory.itemsHolderOpen);
    EXPECT_EQ(g.currentSelectedItem, "");
}

TEST(SatchelLoading, PageRuleGivesTheStartOfTheLastPage) {
    // Pages hold five, so the start is 5 * ((count - 1) / 5) + 1 in whole division: 25 gives 5 * 4
    // + 1 = 21, and 26 opens a new page at 26. No items still gives 1.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {5, 1}, {6, 6}, {10, 6}, {11, 11}, {25, 21},
                                         {26, 26}, {30, 26}, {31, 31}, {36, 36}, {67, 66}};
    for (auto [count, start] : cases) EXPECT_EQ(game::Inventory::pageStart(count), start) << count << " items";
}

TEST_F(Satchel, FirstPageShowsFiveThumbnailsAtTheirSlotsWithTheRightArrow) {
    start(itemList(7));
    EXPECT_EQ(page(), (std::vector<std::string>{"item_1", "item_2", "item_3", "item_4", "item_5"}));
    // Slots lie 100 apart from 412, so the fifth is at 812.
    const double xs[] = {412, 512, 612, 712, 812};
    for (int i = 0; i < 5; ++i) {
        auto t = inv().previousItemsList[i];
        EXPECT_EQ(t->x, xs[i]);
        EXPECT_EQ(t->y, 59);
        EXPECT_EQ(static_cast<engine::Image&>(*t).path(), "images/item_thumbs/item_" + std::to_string(i + 1) + ".jpg");
        EXPECT_EQ(t->parent(), inv().thumbnailGroup.get());
    }
    // The thumbnails hang below the drawer's group and therefore slide with it.
    EXPECT_EQ(inv().thumbnailGroup->parent(), hud().groupItemsHolder.get());
    EXPECT_EQ(alphaOf("btnItemsLeft"), 0);
    EXPECT_EQ(alphaOf("btnItemsRight"), 1);
}

TEST_F(Satchel, ArrowsTurnThePagesAndShowOnlyWhereAPageExists) {
    // Twelve items make pages that start at 1, 6 and 11, so the middle page needs both arrows and
    // the last one only the left.
    start(itemList(12));
    openDrawer();
    ASSERT_TRUE(h->tap("btnItemsRight"));
    EXPECT_EQ(inv().startItemNumber, 6);
    EXPECT_EQ(page(), (std::vector<std::string>{"item_6", "item_7", "item_8", "item_9", "item_10"}));
    EXPECT_EQ(alphaOf("btnItemsLeft"), 1);
    EXPECT_EQ(alphaOf("btnItemsRight"), 1);
    // The new page fades in.
    EXPECT_EQ(inv().thumbnailGroup->alpha, 0);
    h->advance(220);
    EXPECT_EQ(inv().thumbnailGroup->alpha, 1);

    ASSERT_TRUE(h->tap("btnItemsRight"));
    EXPECT_EQ(page(), (std::vector<std::string>{"item_11", "item_12"}));
    EXPECT_EQ(alphaOf("btnItemsRight"), 0);
    // A hidden arrow takes no touch: the tap falls on the bar's holder.
    h->tap(h->centreOf(h->find("btnItemsRight")).x, h->centreOf(h->find("btnItemsRight")).y);
    EXPECT_EQ(inv().startItemNumber, 11);

    ASSERT_TRUE(h->tap("btnItemsLeft"));
    ASSERT_TRUE(h->tap("btnItemsLeft"));
    EXPECT_EQ(inv().startItemNumber, 1);
    EXPECT_EQ(alphaOf("btnItemsLeft"), 0);
    EXPECT_EQ(floorTaps, 0);
}

TEST_F(Satchel, TurningAPageEndsTheSelection) {
    start(itemList(7));
    openDrawer();
    ASSERT_TRUE(h->tap("thumb_item_2"));
    EXPECT_EQ(h->game().currentSelectedItem, "item_2");
    ASSERT_TRUE(h->tap("btnItemsRight"));
    // The selected item would no longer be on screen, so the frame and the text go at once; only
    // the label's fade needs the advance below.
    EXPECT_EQ(h->game().currentSelectedItem, "");
    EXPECT_EQ(alphaOf("itemBorder"), 0);
    EXPECT_EQ(hud().itemLabelText->text(), "");
    h->advance(220);
    EXPECT_EQ(alphaOf("itemLabelText"), 0);
    EXPECT_EQ(alphaOf("itemLabelTextBg"), 0);
}

TEST_F(Satchel, SelectingShowsTheFrameAndTheNameAndTappingAgainDeselects) {
    start(Json::array({"rope", "flint", "gaff"}));
    openDrawer();
    ASSERT_TRUE(h->tap("thumb_flint"));
    EXPECT_EQ(h->game().currentSelectedItem, "flint");
    EXPECT_TRUE(h->effectPlaying("selectItem"));
    EXPECT_EQ(alphaOf("itemBorder"), 1);
    EXPECT_EQ(h->find("itemBorder")->x, 512);
    // The label shows the item's name from the language table, not its id, as Gaff Hook for gaff
    // shows further down.
    EXPECT_EQ(hud().itemLabelText->text(), "Flint");
    h->advance(220);
    EXPECT_EQ(alphaOf("itemLabelText"), 1);
    EXPECT_DOUBLE_EQ(alphaOf("itemLabelTextBg"), 0.7);

    // Another item moves the frame.
    ASSERT_TRUE(h->tap("thumb_gaff"));
    EXPECT_EQ(h->game().currentSelectedItem, "gaff");
    EXPECT_EQ(h->find("itemBorder")->x, 612);
    EXPECT_EQ(hud().itemLabelText->text(), "Gaff Hook");

    // The selected one again deselects.
    ASSERT_TRUE(h->tap("thumb_gaff"));
    EXPECT_EQ(h->game().currentSelectedItem, "");
    EXPECT_EQ(alphaOf("itemBorder"), 0);
    EXPECT_EQ(hud().itemLabelText->text(), "");
    h->advance(220);
    EXPECT_EQ(alphaOf("itemLabelTextBg"), 0);
    EXPECT_EQ(floorTaps, 0);
}

TEST_F(Satchel, AClueItemOpensTheClueViewerWithTheHudHidden) {
    start(Json::array({"rope", "clue_wood_disc"}));
    Json params;
    h->engine().scenes.registerScene("ui.clues", [&params] { return std::make_unique<ParamsProbe>(params); });
    openDrawer();
    // A plain item is selected first, so that the checks below prove the clue item clears a
    // selection and does not become one itself.
    ASSERT_TRUE(h->tap("thumb_rope"));
    ASSERT_TRUE(h->tap("thumb_clue_wood_disc"));
    EXPECT_EQ(h->game().currentSelectedItem, "");
    EXPECT_EQ(alphaOf("itemBorder"), 0);
    EXPECT_EQ(alphaOf("itemLabelText"), 0);
    EXPECT_FALSE(hud().groupHUDVisible);
    EXPECT_FALSE(inv().itemsHolderOpen);
    // The scene changes between 430 and 470 on the clock: the old one is still current here and
    // the viewer is after the next step.
    h->advance(430);
    EXPECT_EQ(h->currentScene(), "test.room");
    h->advance(40);
    EXPECT_EQ(h->currentScene(), "ui.clues");
    EXPECT_EQ(params, Json::object({{"clue", "clue_wood_disc"}}));
    EXPECT_EQ(hud().groupHUD->alpha, 0);
}

TEST_F(Satchel, TakingTheSixthItemOpensPageTwoWithTheFlashOnItsFirstSlot) {
    start(itemList(5));
    auto object = h->engine().display.newImage(nullptr, "images/objects/rope.png");
    // The new item is the sixth, and pageStart(6) is 6, so the bar turns to a page that holds it
    // alone in the first slot at 412.
    inv().addItemToInventory(object, "rope");
    EXPECT_EQ(object->alpha, 0);
    EXPECT_EQ(h->game().items.size(), 6u);
    EXPECT_EQ(h->saved("table_items.json").back(), "rope");
    EXPECT_TRUE(h->effectPlaying("takeItem"));
    EXPECT_EQ(inv().startItemNumber, 6);
    EXPECT_EQ(page(), std::vector<std::string>{"rope"});
    EXPECT_EQ(alphaOf("btnItemsLeft"), 1);
    EXPECT_EQ(alphaOf("btnItemsRight"), 0);
    // The drawer opened for it, and the flash stands over the new thumbnail, above the rest.
    EXPECT_TRUE(inv().itemsHolderOpen);
    auto holder = hud().itemAddedFlashHolder;
    EXPECT_EQ(holder->x, 412);
    EXPECT_EQ(holder->y, 59);
    // The last child is drawn over its siblings, so the holder has to be moved behind the
    // thumbnail just added.
    EXPECT_EQ(hud().groupItemsHolder->children().back(), holder);
    auto flash = hud().itemAddedFlash;
    h->advance(800);
    EXPECT_NEAR(flash->alpha, 1, 0.03);
    // A rotation of 18 after 800 fits a steady turn to 45 over 2000, as 45 * 800 / 2000 = 18. The
    // next check, at 2020, is just past the end.
    EXPECT_NEAR(flash->rotation, 18, 1);
    h->advance(1220);
    EXPECT_EQ(flash->alpha, 0);
    EXPECT_EQ(flash->rotation, 45);
}

TEST_F(Satchel, TakingAnItemAlreadyHeldOnlyHidesTheObject) {
    start(Json::array({"rope", "flint"}));
    // With the file gone, any save by the call would bring it back, which is how the test sees
    // that none happened.
    std::filesystem::remove(h->documents() / "table_items.json");
    auto object = h->engine().display.newImage(nullptr, "images/objects/rope.png");
    inv().addItemToInventory(object, "rope");
    EXPECT_EQ(object->alpha, 0);
    EXPECT_EQ(h->game().items, Json::array({"rope", "flint"}));
    EXPECT_FALSE(h->savedExists("table_items.json"));
    EXPECT_FALSE(h->effectPlaying("takeItem"));
    EXPECT_FALSE(inv().itemsHolderOpen);
    // A flash that had been started would be visible by now; checking without the advance could
    // miss it.
    h->advance(100);
    EXPECT_EQ(hud().itemAddedFlash->alpha, 0);
}

TEST_F(Satchel, TakingAnItemClearsTheSelection) {
    start(Json::array({"rope"}));
    openDrawer();
    ASSERT_TRUE(h->tap("thumb_rope"));
    // The picture is optional: null adds the item with nothing to hide.
    inv().addItemToInventory(nullptr, "flint");
    EXPECT_EQ(h->game().currentSelectedItem, "");
    EXPECT_EQ(alphaOf("itemBorder"), 0);
    EXPECT_EQ(alphaOf("itemLabelText"), 0);
    EXPECT_EQ(page(), (std::vector<std::string>{"rope", "flint"}));
}

TEST_F(Satchel, BeyondThirtyItemsAJumpStillShowsTheNewestItem) {
    start(itemList(30));
    inv().addItemToInventory(nullptr, "rope");
    EXPECT_EQ(inv().startItemNumber, 31);
    EXPECT_EQ(page(), std::vector<std::string>{"rope"});
    EXPECT_EQ(hud().itemAddedFlashHolder->x, 412);
    // These bring the count from 31 to 36. The last one starts a page of its own at 36, and the
    // page before it holds rope and extra_0 to extra_3.
    for (int i = 0; i < 5; ++i) inv().addItemToInventory(nullptr, "extra_" + std::to_string(i));
    EXPECT_EQ(inv().startItemNumber, 36);
    EXPECT_EQ(page(), (std::vector<std::string>{"extra_4"}));
    ASSERT_TRUE(h->tap("btnItemsLeft"));
    EXPECT_EQ(page(), (std::vector<std::string>{"rope", "extra_0", "extra_1", "extra_2", "extra_3"}));
    EXPECT_EQ(inv().previousItemsList[4]->x, 812);
}

TEST_F(Satchel, RemovingTheOnlyItemOfTheLastPageTurnsBack) {
    start(itemList(6));
    openDrawer();
    ASSERT_TRUE(h->tap("btnItemsRight"));
    ASSERT_TRUE(h->tap("thumb_item_6"));
    inv().removeItemFromInventory("item_6");
    EXPECT_EQ(h->saved("table_items.json"), itemList(5));
    // Five items are left, so a page starting at 6 would be empty and the bar falls back to 1. The
    // drawer stays open meanwhile.
    EXPECT_EQ(inv().startItemNumber, 1);
    EXPECT_EQ(page().size(), 5u);
    EXPECT_EQ(alphaOf("btnItemsLeft"), 0);
    EXPECT_EQ(alphaOf("btnItemsRight"), 0);
    EXPECT_EQ(h->game().currentSelectedItem, "");
    EXPECT_EQ(alphaOf("itemBorder"), 0);
    EXPECT_EQ(alphaOf("itemLabelText"), 0);
    EXPECT_TRUE(inv().itemsHolderOpen);
}

TEST_F(Satchel, RemovingFromAnEarlierPageKeepsThePageAndShiftsTheRest) {
    start(itemList(7));
    openDrawer();
    ASSERT_TRUE(h->tap("btnItemsRight"));
    EXPECT_EQ(page(), (std::vector<std::string>{"item_6", "item_7"}));
    // The list becomes 1, 3, 4, 5, 6, 7. The page still starts at the sixth place, where item_7
    // now stands, and item_6 has moved to the page before.
    inv().removeItemFromInventory("item_2");
    EXPECT_EQ(inv().startItemNumber, 6);
    EXPECT_EQ(page(), std::vector<std::string>{"item_7"});
    EXPECT_EQ(inv().previousItemsList[0]->x, 412);
    EXPECT_FALSE(h->find("thumb_item_6"));
}

TEST_F(Satchel, RemovingTheLastItemEmptiesTheBar) {
    start(Json::array({"rope"}));
    inv().removeItemFromInventory("rope");
    EXPECT_EQ(h->saved("table_items.json"), Json::array());
    // An empty bar keeps 1 as its start, the same value pageStart gives for no items.
    EXPECT_EQ(inv().startItemNumber, 1);
    EXPECT_TRUE(page().empty());
    EXPECT_FALSE(h->find("thumb_rope"));
}

TEST_F(Satchel, RemovingAnUnknownIdStillSavesRebuildsAndClearsTheSelection) {
    start(Json::array({"rope", "flint"}));
    openDrawer();
    ASSERT_TRUE(h->tap("thumb_flint"));
    std::filesystem::remove(h->documents() / "table_items.json");
    // Keeps the earlier thumbnails for comparison: an equal page alone would not show that the bar
    // was rebuilt.
    auto before = inv().previousItemsList;
    inv().removeItemFromInventory("hatchet");
    EXPECT_EQ(h->saved("table_items.json"), Json::array({"rope", "flint"}));
    EXPECT_EQ(h->game().currentSelectedItem, "");
    EXPECT_EQ(page(), (std::vector<std::string>{"rope", "flint"}));
    EXPECT_NE(inv().previousItemsList[0], before[0]);
    EXPECT_TRUE(before[0]->isRemoved());
}

TEST_F(Satchel, RemovingNeitherOpensNorClosesTheDrawerUnlessAsked) {
    start(Json::array({"rope", "flint"}));
    inv().removeItemFromInventory("rope");
    EXPECT_FALSE(inv().itemsHolderOpen);
    // The second argument asks for the drawer to open, and it does so even though this removal
    // empties the bar.
    inv().removeItemFromInventory("flint", true);
    EXPECT_TRUE(inv().itemsHolderOpen);
}

TEST_F(Satchel, TheDrawerSlidesOpenAndShutAndTheButtonsRiseWithIt) {
    start(Json::array({"rope"}));
    auto drawer = hud().groupItemsHolder;
    // 768 is the lower edge of the picture, so the shut drawer lies just below it; open, it stands
    // 110 higher at 658.
    EXPECT_EQ(drawer->y, 768);
    ASSERT_TRUE(h->tap("satchelClosed"));
    EXPECT_TRUE(inv().itemsHolderOpen);
    EXPECT_EQ(alphaOf("satchelClosed"), 0);
    EXPECT_EQ(alphaOf("satchelOpen"), 1);
    EXPECT_TRUE(h->effectPlaying("inventoryOpen"));
    h->advance(270);
    EXPECT_EQ(drawer->y, 658);
    h->advance(700);
    // The HUD buttons rise by 15 to make room, the hints from 55 to 40 and the camera from 100 to
    // 85. On closing they are back by the time the drawer is shut.
    EXPECT_EQ(hud().btnHUDHints->y, 40);
    EXPECT_EQ(hud().btnHUDHintsTransparent->y, 40);
    EXPECT_EQ(hud().btnHUDHintsCooldownText->y, 37);
    EXPECT_EQ(hud().btnHUDPostcard->y, 40);
    EXPECT_EQ(hud().groupHudCamera->y, 85);

    ASSERT_TRUE(h->tap("thumb_rope"));
    ASSERT_TRUE(h->tap("satchelOpen"));
    EXPECT_FALSE(inv().itemsHolderOpen);
    EXPECT_EQ(h->game().currentSelectedItem, "");
    EXPECT_EQ(alphaOf("itemLabelText"), 0);
    EXPECT_EQ(alphaOf("itemBorder"), 0);
    EXPECT_EQ(alphaOf("satchelClosed"), 1);
    EXPECT_EQ(alphaOf("satchelOpen"), 0);
    EXPECT_TRUE(h->effectPlaying("inventoryClose"));
    h->advance(270);
    EXPECT_EQ(drawer->y, 768);
    EXPECT_EQ(hud().btnHUDHints->y, 55);
    EXPECT_EQ(hud().btnHUDHintsTransparent->y, 55);
    EXPECT_EQ(hud().btnHUDHintsCooldownText->y, 52);
    EXPECT_EQ(hud().btnHUDPostcard->y, 55);
    EXPECT_EQ(hud().groupHudCamera->y, 100);
    EXPECT_EQ(floorTaps, 0);
}

TEST_F(Satchel, ClosingWhileTheButtonsStillRisePutsThemBackAtRest) {
    start(Json::array({"rope"}));
    inv().showItemsHolder();
    h->advance(300);
    inv().hideItemsHolder();
    h->advance(270);
    EXPECT_EQ(hud().btnHUDHints->y, 55);
    EXPECT_EQ(hud().groupHudCamera->y, 100);
    // Waits longer than the rise takes, to catch a transition left running from the opening that
    // would lift the buttons again.
    h->advance(1000);
    EXPECT_EQ(hud().btnHUDHints->y, 55);
    EXPECT_EQ(hud().groupHudCamera->y, 100);
}

TEST_F(Satchel, ASceneChangeClosesTheDrawer) {
    start(Json::array({"rope"}));
    openDrawer();
    h->game().core.fadeToScene("test.room");
    // The drawer counts as closed as soon as the change is asked for; only the slide takes time.
    EXPECT_FALSE(inv().itemsHolderOpen);
    h->advance(270);
    EXPECT_EQ(hud().groupItemsHolder->y, 768);
}

TEST_F(Satchel, OpeningShowsTheCooldownLookOnlyWithMoreThanOneSecondLeft) {
    const std::pair<int, double> cases[] = {{0, 0}, {1, 0}, {2, 0.5}, {300, 0.5}};
    for (auto [seconds, transparent] : cases) {
        SCOPED_TRACE(seconds);
        GameOptions o;
        // The cooldown is switched on in all four rows, so the seconds left alone decide the look:
        // 1 is already treated as over, 2 is not.
        Json s = Json::object({{"hintsCooldownOn", true}, {"hintsCooldownSecondsLeft", seconds}, {"language", "english"},
                               {"checkDeviceLanguage", false}});
        o.save("table_settings.json", s);
        start(Json::array({"rope"}), o);
        inv().showItemsHolder();
        EXPECT_EQ(hud().btnHUDHintsTransparent->alpha, transparent);
        EXPECT_EQ(hud().btnHUDHintsCooldownText->alpha, transparent > 0 ? 1 : 0);
        if (transparent == 0) {
            EXPECT_EQ(hud().btnHUDHints->maskY, -96);
        }
    }
}

TEST_F(Satchel, ClearSelectedItemKeepsTheItem) {
    start(Json::array({"rope"}));
    openDrawer();
    ASSERT_TRUE(h->tap("thumb_rope"));
    h->advance(220);
    inv().clearSelectedItem();
    EXPECT_EQ(h->game().currentSelectedItem, "");
    EXPECT_EQ(alphaOf("itemLabelText"), 0);
    EXPECT_EQ(alphaOf("itemLabelTextBg"), 0);
    EXPECT_EQ(alphaOf("itemBorder"), 0);
    // Unlike a removal, clearing the selection leaves the item list as it was.
    EXPECT_EQ(h->game().items, Json::array({"rope"}));
}

}  // namespace
