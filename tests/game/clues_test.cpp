// The clue viewer: the picture named by its `clue` parameter, and the way back.
#include <gtest/gtest.h>

#include "tests/game/framework_fixtures.hpp"

using testing_support::GameHarness;
using testing_support::GameOptions;
using Json = nlohmann::json;

TEST(Clues, TheSatchelOpensTheClueAndCloseReturnsToTheCurrentScene) {
    GameOptions o = framework_test::startingIn("test.room");
    // Beside the clue lies an ordinary item, so the satchel holds both kinds when the clue's thumb
    // is tapped.
    o.save("table_items.json", Json{"rope", "clue_wood_disc"});
    auto probes = framework_test::addProbes(o, {"test.room"});
    GameHarness h(o);
    h.game().hud.show();
    h.advance(450);
    ASSERT_TRUE(h.tap("satchelClosed"));
    h.advance(600);
    ASSERT_TRUE(h.tap("thumb_clue_wood_disc"));
    h.advance(470);
    ASSERT_EQ(h.currentScene(), "ui.clues");
    EXPECT_NE(h.engine().scenes.getScene("ui.clues"), nullptr);
    // The viewer hides the HUD that was shown for opening the satchel.
    EXPECT_FALSE(h.game().hud.groupHUDVisible);

    auto picture = std::dynamic_pointer_cast<engine::Image>(h.find("cluePicture"));
    ASSERT_TRUE(picture);
    // The path is made from the clue's id, here clue_wood_disc, between a fixed folder and the
    // ending .jpg.
    EXPECT_EQ(picture->path(), "images/clues/clue_wood_disc.jpg");
    EXPECT_EQ(picture->x, 512);
    EXPECT_EQ(picture->y, 384);
    auto close = h.find("cluesBtnClose");
    ASSERT_TRUE(close);
    EXPECT_DOUBLE_EQ(close->xScale, 0.9);
    EXPECT_EQ(close->x, 1024 - 70);
    EXPECT_EQ(close->y, 70);
    // The close button lies above the picture.
    const auto& kids = close->parent()->children();
    EXPECT_EQ(kids.back(), close);

    h.key("escape");  // no key handling here
    h.advance(500);
    EXPECT_EQ(h.currentScene(), "ui.clues");
    ASSERT_TRUE(h.tap("cluesBtnClose"));
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
    h.advance(420);
    EXPECT_EQ(h.currentScene(), "test.room");
}

TEST(Clues, AParameterThatIsNotAClueIdShowsNoPicture) {
    // Each value breaks the rule for an id in its own way: a path, an item without the clue_
    // prefix, a path after the prefix, nothing after the prefix, a number in place of a string,
    // and no parameter at all.
    const Json params[] = {Json{{"clue", "../../secret"}}, Json{{"clue", "rope"}}, Json{{"clue", "clue_../x"}},
                           Json{{"clue", "clue_"}},        Json{{"clue", 5}},      Json::object()};
    GameOptions o;
    o.save("table_settings.json", framework_test::settingsInGame("test.room"));
    auto probes = framework_test::addProbes(o, {"test.room"});
    GameHarness h(o);
    // One game serves all the values, so a picture left over from an earlier entry would be
    // noticed as well.
    for (const auto& p : params) {
        h.enter("ui.clues", p);
        h.advance(50);
        EXPECT_FALSE(h.find("cluePicture")) << p.dump();
        // A bad parameter still leaves the player a way out.
        EXPECT_TRUE(h.isShown("cluesBtnClose"));
    }
    // A proper id with digits and several underscores does show a picture, which proves that the
    // lookups above could have found one.
    h.enter("ui.clues", Json{{"clue", "clue_well_cave_2_parchment"}});
    EXPECT_TRUE(h.isShown("cluePicture"));
}
