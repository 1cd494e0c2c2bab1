/*
 * Starts the game through the harness with default options and checks what a first launch prints,
 * shows and saves, then moves the simulated clock on until the splash has given way to the main
 * menu.
 */
#include <gtest/gtest.h>

#include "tests/support/game_harness.hpp"

using testing_support::GameHarness;
using testing_support::GameOptions;

namespace {

TEST(StartUp, FirstRunPrintsTheBannerAndEntersTheSplash) {
    GameHarness h;
    const std::vector<std::string> banner = {std::string(53, '-'), "BUILD SETTINGS", "Store:.......Google",
                                             "Desktop:.....false", "Skip Intro:..false", "Show Errors:.true",
                                             std::string(53, '-')};
    // A shorter console has to stop the test here, because begin() + 7 below would run past its
    // end.
    ASSERT_GE(h.console().size(), banner.size());
    EXPECT_EQ(std::vector<std::string>(h.console().begin(), h.console().begin() + 7), banner);
    EXPECT_EQ(h.currentScene(), "app.launch");
    EXPECT_EQ(h.settings()["currentScene"], "");
    EXPECT_EQ(h.settings()["language"], "english");
    EXPECT_EQ(h.settings()["checkDeviceLanguage"], false);
    // The migration rewrote the empty satchel.
    EXPECT_EQ(h.saved("table_items.json"), nlohmann::json::array());
}

TEST(StartUp, SplashLeavesForTheMainMenuAfterItsAnimationAndAFade) {
    GameHarness h;
    h.advance(3100);  // 2500 ms of animation, then the black fade
    EXPECT_EQ(h.currentScene(), "app.launch");
    // The extra frame lets a change that falls due at the 50 ms mark be carried out.
    h.advance(50 + h.engine().frameMs());
    EXPECT_EQ(h.currentScene(), "ui.main_menu");
}

}  // namespace
