// The camera album: where it opens, paging with wrap-around, the one-photo notice, the empty
// album and the way back; the game's own photos, the only ones a saved album may show.
#include <gtest/gtest.h>

#include <set>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/clue_view.hpp"
#include "game/tables/defaults.hpp"
#include "game/tables/photos.hpp"
#include "tests/game/framework_fixtures.hpp"
#include "tests/support/play.hpp"

using testing_support::GameHarness;
using testing_support::GameOptions;
using Json = nlohmann::json;

namespace {

const std::vector<std::string> kPhotos = {"beach_1_tunnel_2", "village_dial", "trail_6", "trail_10_cave",
                                          "waterfall_cave_1"};

// The first n photos in the order of kPhotos. n must lie between 0 and 5, as the iterator may not
// go past the end.
Json firstPhotos(int n) { return Json(std::vector<std::string>(kPhotos.begin(), kPhotos.begin() + n)); }

// The album opened from test.room with a given list of photos and saved position. Both tables are
// written before the harness is built, so they go through the game's own loading. A null position
// stands for a save that lacks the key altogether.
struct InTheAlbum {
    std::shared_ptr<framework_test::Probes> probes;
    std::unique_ptr<GameHarness> h;

    InTheAlbum(const Json& slideshow, const Json& savedSlide) {
        GameOptions o;
        auto s = framework_test::settingsInGame("test.room");
        if (savedSlide.is_null()) s.erase("cameraSlideNumber");
        else s["cameraSlideNumber"] = savedSlide;
        o.save("table_settings.json", s);
        o.save("table_slideshow.json", slideshow);
        probes = framework_test::addProbes(o, {"test.room"});
        h = std::make_unique<GameHarness>(o);
        h->enter("ui.camera");
        h->advance(50);
    }
    std::string counter() { return std::dynamic_pointer_cast<engine::Text>(h->find("cameraSlideCounter"))->text(); }
    // Photos are counted from 1, as on the counter, hence the shift by one.
    double alphaOf(int photo) { return h->find("cameraPhoto_" + kPhotos[photo - 1])->alpha; }
    // Photos 1..current opaque, the rest transparent: the topmost opaque one is what shows.
    void expectShowing(int current, int n) {
        EXPECT_EQ(counter(), std::to_string(current) + " / " + std::to_string(n));
        for (int i = 1; i <= n; ++i) EXPECT_EQ(alphaOf(i), i <= current ? 1 : 0) << "photo " << i << " of " << n;
    }
    void next() {
        // An ASSERT only leaves the function it stands in, so a missed tap is reported here while
        // the calling test carries on.
        ASSERT_TRUE(h->tap("cameraBtnNext"));
    }
    void previous() {
        ASSERT_TRUE(h->tap("cameraBtnPrevious"));
    }
    // Reads the file, not the live settings, so it shows what was truly written. A key that is
    // missing there comes back as null.
    Json savedSlide() { return h->saved("table_settings.json")["cameraSlideNumber"]; }
};

}  // namespace

TEST(CameraAlbum, OpensAtTheSavedSlideOnlyWhenItIsInRange) {
    struct Case {
        int photos;
        Json saved;
        int opensAt;
    };
    // Whole numbers from 1 to the number of photos are taken, and so is the text "4". Anything
    // else opens at 1: 3 of 2, 7 of 5, zero, 2.5, "x", true, an empty string or no value.
    const Case cases[] = {{1, "", 1}, {1, 7, 1},     {2, 2, 2},   {2, 3, 1},   {5, 2, 2},       {5, 5, 5},
                          {5, 7, 1},  {5, "", 1},    {5, 0, 1},   {5, 2.5, 1}, {5, "4", 4},     {5, nullptr, 1},
                          {5, "x", 1}, {5, true, 1}};
    for (const auto& c : cases) {
        InTheAlbum a(firstPhotos(c.photos), c.saved);
        SCOPED_TRACE(std::to_string(c.photos) + " photos, saved " + c.saved.dump());
        a.expectShowing(c.opensAt, c.photos);
        // Opening never writes the position.
        EXPECT_EQ(a.savedSlide(), c.saved);
    }
}

TEST(CameraAlbum, NextWrapsFromTheLastToTheFirst) {
    InTheAlbum a(firstPhotos(5), 5);
    a.expectShowing(5, 5);
    a.next();
    // Counter and saved position change with the tap, before the fade is over.
    EXPECT_EQ(a.counter(), "1 / 5");
    EXPECT_EQ(a.savedSlide(), 1);
    EXPECT_TRUE(a.h->effectPlaying("selectItem"));
    // Photos 2 to 4 go at once; the last fades, uncovering the first.
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(a.alphaOf(i), 0);
    a.h->advance(150);
    EXPECT_GT(a.alphaOf(5), 0.2);
    a.h->advance(170);
    a.expectShowing(1, 5);
    a.next();
    a.h->advance(320);
    a.expectShowing(2, 5);
    EXPECT_EQ(a.savedSlide(), 2);
}

TEST(CameraAlbum, PreviousWrapsFromTheFirstToTheLastAndThenStepsBack) {
    InTheAlbum a(firstPhotos(5), "");
    a.previous();
    EXPECT_EQ(a.counter(), "5 / 5");
    EXPECT_EQ(a.savedSlide(), 5);
    a.h->advance(150);
    // Photos 2 to 4 lie above photo 1, so making them opaque at once would cover it abruptly. They
    // may only turn opaque when the last photo hides them, which is the state checked at 320 ms.
    EXPECT_EQ(a.alphaOf(3), 0);  // still over photo 1 while the last fades in
    a.h->advance(170);
    a.expectShowing(5, 5);
    a.previous();
    a.h->advance(320);
    a.expectShowing(4, 5);
    EXPECT_EQ(a.savedSlide(), 4);
}

TEST(CameraAlbum, TwoPhotosTurnBothWays) {
    InTheAlbum a(firstPhotos(2), "");
    // With two photos both buttons lead to the other one, but by different routes: next steps up
    // and then wraps, previous wraps, steps back and wraps again.
    const std::pair<const char*, int> turns[] = {{"next", 2}, {"next", 1}, {"previous", 2}, {"previous", 1}, {"previous", 2}};
    for (const auto& [dir, expected] : turns) {
        if (std::string(dir) == "next") a.next();
        else a.previous();
        a.h->advance(320);
        SCOPED_TRACE(dir);
        a.expectShowing(expected, 2);
        EXPECT_EQ(a.savedSlide(), expected);
    }
}

TEST(CameraAlbum, QuickTurnsStillLeaveTheCurrentPhotoOnTop) {
    InTheAlbum a(firstPhotos(5), "");
    // Each sequence is tapped faster than a fade lasts; the album must settle on its last page.
    const std::vector<std::pair<std::vector<std::string>, int>> sequences = {
        {{"previous", "previous"}, 4},
        {{"next", "next"}, 1},
        {{"previous", "next"}, 1},
        {{"next", "next", "previous"}, 2},
        {{"previous", "previous", "previous", "next"}, 5},
    };
    // The sequences share one album and each starts where the last one settled. From 4, two taps
    // on next go to 5 and 1. From 2, three on previous and one on next go 1, 5, 4, 5.
    for (const auto& [taps, expected] : sequences) {
        for (const auto& t : taps) {
            if (t == "next") a.next();
            else a.previous();
            // 50 ms is well inside a fade, so the next tap has to deal with one that is still
            // running. The 400 ms afterwards let the last one finish.
            a.h->advance(50);
        }
        a.h->advance(400);
        a.expectShowing(expected, 5);
    }
}

TEST(CameraAlbum, OnePhotoShowsTheNoticeForAboutThreeSecondsAndTurnsNothing) {
    for (const char* area : {"cameraBtnNext", "cameraBtnPrevious"}) {
        InTheAlbum a(firstPhotos(1), 7);
        EXPECT_EQ(a.h->find("cameraNoImages")->alpha, 0);
        ASSERT_TRUE(a.h->tap(area));
        EXPECT_TRUE(a.h->effectPlaying("selectItem"));
        a.h->advance(220);
        EXPECT_EQ(a.h->find("cameraNoImages")->alpha, 1);
        a.expectShowing(1, 1);
        // The album opened at 1 because 7 is out of range, yet the 7 stays saved: the notice turns
        // no page and so writes no position.
        EXPECT_EQ(a.savedSlide(), 7);
        a.h->advance(2760);  // 2980 ms
        EXPECT_EQ(a.h->find("cameraNoImages")->alpha, 1);
        // 3780 ms after the tap the notice is caught halfway through its fade, and at 4580 ms it
        // is gone.
        a.h->advance(800);
        EXPECT_GT(a.h->find("cameraNoImages")->alpha, 0.2);
        EXPECT_LT(a.h->find("cameraNoImages")->alpha, 0.8);
        a.h->advance(800);
        EXPECT_EQ(a.h->find("cameraNoImages")->alpha, 0);
    }
}

TEST(CameraAlbum, AnEmptyAlbumShowsTheBackgroundAlone) {
    InTheAlbum a(Json::array(), 3);
    EXPECT_EQ(a.counter(), "");
    EXPECT_TRUE(a.h->isShown("cameraBackground"));
    // Both buttons still click, but there is no page to turn and the notice for a single photo
    // must not appear either.
    a.next();
    a.previous();
    EXPECT_TRUE(a.h->effectPlaying("selectItem"));
    a.h->advance(300);
    EXPECT_EQ(a.h->find("cameraNoImages")->alpha, 0);
    EXPECT_EQ(a.counter(), "");
    EXPECT_EQ(a.savedSlide(), 3);
}

TEST(CameraAlbum, OnlyPhotoIdsOfTheGamesOwnFormAreShown) {
    // Only two of the seven entries are photos of the game. The others are dropped without leaving
    // a gap, so village_dial becomes the second page. The number must not upset the reading of the
    // list.
    InTheAlbum a(Json{"beach_1_tunnel_2", "../../secret", "Village", "", 12, "village_dial", "a/b"}, "");
    EXPECT_EQ(a.counter(), "1 / 2");
    auto second = std::dynamic_pointer_cast<engine::Image>(a.h->find("cameraPhoto_village_dial"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->path(), "images/camera/slideshow/village_dial.jpg");
    EXPECT_EQ(second->x, 359);
    EXPECT_EQ(second->y, 416);
    EXPECT_FALSE(a.h->find("cameraPhoto_../../secret"));
}

TEST(CameraAlbum, CloseReturnsToTheCurrentSceneWithoutChangingTheMusic) {
    InTheAlbum a(firstPhotos(3), 2);
    // The music is started first so that its channel can be checked after the album has closed.
    a.h->game().core.playAudioMain();
    a.h->key("back");  // the keys do nothing here
    a.h->advance(500);
    EXPECT_EQ(a.h->currentScene(), "ui.camera");
    ASSERT_TRUE(a.h->tap("cameraBtnClose"));
    EXPECT_TRUE(a.h->effectPlaying("menuButtonClick"));
    a.h->advance(420);
    EXPECT_EQ(a.h->currentScene(), "test.room");
    EXPECT_EQ(a.h->playingOn(2), "soundtrack_main.mp3");
    EXPECT_EQ(a.savedSlide(), 2);
}

TEST(CameraAlbum, TheHudCameraButtonOpensItAtTheSavedPhoto) {
    GameOptions o = framework_test::startingIn("test.room");
    auto s = framework_test::settingsInGame("test.room");
    s["cameraSlideNumber"] = 2;
    o.save("table_settings.json", s);
    o.save("table_slideshow.json", firstPhotos(3));
    auto probes = framework_test::addProbes(o, {"test.room"});
    GameHarness h(o);
    h.game().hud.show();
    // The waits let the HUD and then the satchel finish opening, because the camera button is
    // reached through the open satchel.
    h.advance(450);
    ASSERT_TRUE(h.tap("satchelClosed"));
    h.advance(600);
    ASSERT_TRUE(h.tap("btnHUDCamera"));
    h.advance(420);
    ASSERT_EQ(h.currentScene(), "ui.camera");
    EXPECT_FALSE(h.game().hud.groupHUDVisible);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(h.find("cameraSlideCounter"))->text(), "2 / 3");
}

// ---------------------------------------------------------------- the game's photos

// Every photo the game's scenes file: each world scene entered in a fresh game (a clue view files
// its photo on the first visit), then again with every puzzle solved (the two puzzles that
// uncover a clue file theirs on an entry after the solve, should it not have come yet).
namespace {

std::set<std::string> photosTheScenesFile() {
    std::set<std::string> filed;
    for (bool solved : {false, true}) {
        // A fresh game for each pass, since an album or steps carried over would hide which pass
        // filed a photo. Within a pass the steps and the album build up from scene to scene.
        Json steps = game::tables::steps();
        if (solved)
            for (auto& [flag, value] : steps.items())
                if (flag.size() > 6 && flag.compare(flag.size() - 6, 6, "Solved") == 0) value = true;
        GameHarness h(testing_support::seeded(steps));
        h.skipSplash();
        for (const auto& e : game::sceneRegistry()) {
            if (e.id.rfind("scenes.", 0) != 0) continue;
            h.enter(e.id);
            // A clue view files its photo only after its delay, so the album is read 100 ms later
            // than that. The album is read whole each time and the set drops the repeats.
            h.advance(game::kit::ClueView::kPhotoDelayMs + 100);
            for (const auto& id : game::stringList(h.game().slideshow)) filed.insert(id);
        }
    }
    return filed;
}

}  // namespace

TEST(CameraPhotos, TheTableHoldsExactlyThePhotosTheScenesFile) {
    const auto& table = game::tables::photoIds();
    EXPECT_EQ(photosTheScenesFile(), std::set<std::string>(table.begin(), table.end()));
    // The comparison of sets cannot see an id listed twice in the table, but the size can.
    EXPECT_EQ(table.size(), 19u);
}

TEST(CameraPhotos, ASavedAlbumOfManyUnknownAndRepeatedIdsOpensWithTheGamesPhotosOnly) {
    // Well under the size limit of a save, and far more ids than the game has photos.
    Json saved = Json::array();
    for (int i = 0; i < 60000; ++i) {
        saved.push_back("p" + std::to_string(i));
        // Adds 60 known ids among the unknown ones, 20 times trail_6 and 40 times village_dial.
        // trail_6 comes first at i = 0 and village_dial at i = 1000, which gives the order
        // expected below.
        if (i % 1000 == 0) saved.push_back(i % 3000 == 0 ? "trail_6" : "village_dial");
    }
    saved.push_back("pond_2");
    ASSERT_LT(saved.dump().size(), 1u << 20);
    InTheAlbum a(saved, "");
    // Each known id is kept once, at the place where it first occurs.
    EXPECT_EQ(a.h->game().slideshow, (Json{"trail_6", "village_dial", "pond_2"}));
    EXPECT_EQ(a.counter(), "1 / 3");
    EXPECT_TRUE(a.h->find("cameraPhoto_pond_2"));
    EXPECT_FALSE(a.h->find("cameraPhoto_p0"));
    // The next photo filed writes the album back with the game's photos alone.
    a.h->game().core.showCameraAnimation("lagoon_2_tree");
    EXPECT_EQ(a.h->saved("table_slideshow.json"), (Json{"trail_6", "village_dial", "pond_2", "lagoon_2_tree"}));
}
