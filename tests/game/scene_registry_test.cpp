// Every scene of the registry, one after another: it is built, shown, left and discarded without
// harm, its back button leads to its parent and its exits to scenes the game knows.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

bool known(const std::string& id) {
    const auto& ids = game::knownSceneIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::vector<std::string> worldSceneIds() {
    std::vector<std::string> out;
    for (const auto& e : game::sceneRegistry())
        if (e.id.rfind("scenes.", 0) == 0) out.push_back(e.id);
    return out;
}

// Every id the game names has a module of its own, and only one: there is no stand-in.
TEST(SceneRegistry, EveryKnownIdHasExactlyOneModule) {
    std::vector<std::string> seen;
    for (const auto& e : game::sceneRegistry()) {
        EXPECT_TRUE(known(e.id)) << e.id;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), e.id), 0) << e.id << " is registered twice";
        seen.push_back(e.id);
    }
    for (const auto& id : game::knownSceneIds())
        EXPECT_EQ(std::count(seen.begin(), seen.end(), id), 1) << id << " has no module";
}

TEST(SceneRegistry, EverySceneShowsHidesAndIsDiscardedCleanly) {
    for (const auto& e : game::sceneRegistry()) {
        SCOPED_TRACE(e.id);
        GameHarness h;
        h.skipSplash();
        h.enter(e.id);
        // Long enough for its first steps, short of the splash's own way on.
        h.advance(1500);
        ASSERT_TRUE(h.engine().scenes.getScene(e.id)) << "not made";
        const std::string away = e.id == "scenes.bow" ? "scenes.shanty_courtyard" : "scenes.bow";
        h.enter(away);
        h.advance(50);
        h.engine().scenes.removeHidden();
        EXPECT_EQ(h.engine().scenes.getScene(e.id), nullptr);
        // Whatever the scene left pending runs out without it.
        h.advance(10000);
        EXPECT_EQ(h.currentScene(), away);
    }
}

TEST(SceneRegistry, EveryBackButtonLeadsToItsParentAndEveryExitToAKnownScene) {
    for (const auto& id : worldSceneIds()) {
        SCOPED_TRACE(id);
        GameHarness h(seeded({}, {}, nullptr));
        h.enter(id);
        h.advance(50);
        auto* s = dynamic_cast<game::kit::WorldScene*>(h.engine().scenes.getScene(id));
        if (!s) continue;  // a scene of its own make
        for (const auto& exit : s->exits()) EXPECT_TRUE(known(exit.target)) << exit.target;
        if (!s->hasBackButton()) continue;
        const std::string parent = s->spec().parent;
        EXPECT_TRUE(known(parent)) << parent;
        ASSERT_TRUE(h.tap(s->backButton()));
        h.advance(450);
        EXPECT_EQ(h.currentScene(), parent);
    }
}

}  // namespace

// The close-ups whose leaving lets a text on the message line run out its own time.
TEST(SceneRegistry, TheCloseUpsThatLeaveTheMessageLineLeaveIt) {
    for (const char* scene : {"scenes.village_dial_puzzle", "scenes.hut_3_top_tree_puzzle", "scenes.temple_top_altar_puzzle",
                              "scenes.hut_inside_2_crate_puzzle"}) {
        SCOPED_TRACE(scene);
        GameHarness h;
        enterSettled(h, scene, 500);
        h.game().message.show("A text of the close-up");
        h.advance(300);
        ASSERT_TRUE(messageShown(h));
        h.key("back");
        h.advance(1000);
        ASSERT_NE(h.currentScene(), scene);
        EXPECT_TRUE(messageShown(h));
    }
}
