// The shared steps of play do only what a player can do: an item is selected through the
// satchel's button, waited for while the HUD comes in, and a step that finds no button to tap
// fails there, saying what is in the way.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <functional>

#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

TEST(SelectItem, WaitsForTheHudOfASceneJustEnteredAndOpensTheSatchelByItsButton) {
    GameHarness h(seeded(Json::object(), {"rope"}));
    h.enter("scenes.bow");  // no frame has run: the HUD has not come in
    ASSERT_FALSE(h.isShown("satchelClosed"));
    ASSERT_NO_FATAL_FAILURE(selectItem(h, "rope"));
    EXPECT_TRUE(h.game().inventory.itemsHolderOpen);
    EXPECT_TRUE(h.isShown("satchelOpen"));
    EXPECT_EQ(h.game().currentSelectedItem, "rope");
}

TEST(SelectItem, FailsNamingTheItemAndWhatKeepsThePlayerFromTheSatchel) {
    struct Case {
        const char* what;
        std::function<void(game::Game&)> inTheWay;
        const char* says;
    };
    const Case cases[] = {
        {"the HUD hidden", [](game::Game& g) { g.hud.hide(); }, "it is hidden"},
        {"the help dialog over it", [](game::Game& g) { g.core.showHelpDialog("a hint"); }, "reaches helpDialogBg first"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness h(seeded(Json::object(), {"rope"}));
        enterSettled(h, "scenes.bow", 1000);
        c.inTheWay(h.game());
        h.advance(600);
        testing::TestPartResultArray failures;
        {
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            selectItem(h, "rope");
        }
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures.GetTestPartResult(0).fatally_failed());
        const std::string message = failures.GetTestPartResult(0).message();
        EXPECT_NE(message.find("to select rope"), std::string::npos) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_FALSE(h.game().inventory.itemsHolderOpen);
        EXPECT_EQ(h.game().currentSelectedItem, "");
    }
}

}  // namespace
