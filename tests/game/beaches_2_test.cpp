// The second beach: its sand pile and screwdriver, its ways to the tablet, the slot and back.
#include <gtest/gtest.h>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

constexpr double kSandX = 570, kSandY = 490;  // beside where the screwdriver lies

// Finding the screwdriver uses up the magnet only when the hand crank has been found before.
// Otherwise the magnet stays among the items for that other place.
TEST(Beach2, TheSandPileTakesTheMagnetOnceAndKeepsItUnlessTheShantyBeachHasHadIt) {
    struct Case {
        const char* name;
        Json steps;
        Json items;
        const char* selected;
        Json itemsAfter;
        bool found;
        const char* text;  // "" : none; "wrong" : a stock wrong-item text
    };
    // Once the screwdriver is found the pile no longer answers: even a wrong item gets no text and
    // stays where it is.
    const Case cases[] = {
        {"magnet first here", Json::object(), {"magnet"}, "magnet", {"magnet"}, true, ""},
        {"magnet second here", {{"itemHandCrankFound", true}}, {"magnet"}, "magnet", Json::array(), true, ""},
        {"another item", Json::object(), {"rope"}, "rope", {"rope"}, false, "wrong"},
        {"nothing", Json::object(), Json::array(), "", Json::array(), false,
         "There is a pile of sand here but you can't find anything"},
        {"found already, an item", {{"itemScrewdriverFound", true}}, {"rope"}, "rope", {"rope"}, true, ""},
        {"found already, nothing", {{"itemScrewdriverFound", true}}, Json::array(), "", Json::array(), true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h(seeded(c.steps, c.items));
        enterSettled(h, "scenes.beach_2");
        // An empty name ends at its first character, so those cases tap the sand with nothing
        // selected.
        if (*c.selected) selectItem(h, c.selected);
        h.advance(1000);
        // Any earlier message is cleared away, so the text checked below can only be the answer to
        // the tap on the sand.
        h.game().message.hide();
        h.advance(300);
        // Read before the tap, because afterwards the flag is set both for a new find and for an
        // old one. Only a new find plays the sound and fades the screwdriver in.
        const bool foundBefore = h.game().step(game::flag::itemScrewdriverFound);
        h.tap(kSandX, kSandY);
        EXPECT_EQ(savedFlag(h, "itemScrewdriverFound"), c.found);
        EXPECT_EQ(h.saved("table_items.json"), c.itemsAfter);
        const std::string text = std::string(c.text);
        if (text.empty()) EXPECT_FALSE(messageShown(h));
        else if (text == "wrong") EXPECT_TRUE(wrongItemText(messageText(h)));
        else EXPECT_EQ(messageText(h), text);
        if (c.found && !foundBefore) {
            EXPECT_EQ(h.game().currentSelectedItem, "");
            expectEffect(h, "moveCloth", 1);
            h.advance(200);
            // Half visible after 200 ms and fully after 420, so the find is a fade and not a jump.
            EXPECT_NEAR(alphaOf(h, "screwdriver"), 0.5, 0.1);
            h.advance(220);
            EXPECT_EQ(alphaOf(h, "screwdriver"), 1);
        }
    }
}

TEST(Beach2, TheFoundScrewdriverIsTakenOnceAndTheBeachDescribesItsFarEnd) {
    GameHarness h(seeded({{"itemScrewdriverFound", true}}));
    enterSettled(h, "scenes.beach_2");
    EXPECT_EQ(alphaOf(h, "screwdriver"), 1);
    EXPECT_EQ(h.saved("table_map.json")["beach2"], true);
    h.tap("screwdriver");
    EXPECT_EQ(messageText(h), "You take the screwdriver");
    EXPECT_TRUE(savedFlag(h, "itemScrewdriverTaken"));
    EXPECT_TRUE(holds(h, "screwdriver"));
    h.tap(750, 440);
    EXPECT_EQ(messageText(h), "The beach ends at a wall of rocks");

    GameHarness again(restartFrom(h));
    enterSettled(again, "scenes.beach_2");
    // The found flag is still saved here, but the taken flag outweighs it and keeps the
    // screwdriver hidden.
    EXPECT_EQ(alphaOf(again, "screwdriver"), 0);
}

// Three new games, one for each way. The two close-ups lie one above the other at the same x, so
// the height of the tap alone decides between the tablet at 320 and its slot at 460.
TEST(Beach2, ItsWays) {
    {
        GameHarness h(seeded());
        enterSettled(h, "scenes.beach_2");
        h.tap(240, 320);
        expectZoomTo(h, "scenes.beach_2", "scenes.beach_2_tablet_puzzle", 239, 337, 4);
        EXPECT_TRUE(h.audio().isChannelPlaying(3));  // the puzzle soundtrack
    }
    {
        GameHarness h(seeded());
        enterSettled(h, "scenes.beach_2");
        h.tap(240, 460);
        expectZoomTo(h, "scenes.beach_2", "scenes.beach_2_tablet_slot", 241, 430, 4);
        EXPECT_FALSE(h.audio().isChannelPlaying(3));  // no puzzle soundtrack
    }
    {
        GameHarness h(seeded());
        enterSettled(h, "scenes.beach_2");
        h.tap(60, 350);
        h.advance(1400);
        EXPECT_EQ(h.currentScene(), "scenes.beach_1");
    }
}

}  // namespace
