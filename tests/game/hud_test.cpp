/*
 * Runs the game in a harness and checks its HUD: layer order, fades, buttons, the satchel drawer,
 * dialogs, tooltips, placement at the screen edges and the message line. The Hud fixture registers
 * two small scenes, enters the room and then drives the game by taps, keys and an advancing clock
 * in milliseconds. The room reports what reaches it through a RoomLog that the fixture owns, so an
 * unchanged floorTaps after a tap means that the HUD took the touch. Waits sit just before and
 * just after the end of a fade to pin down its length. The last test does without the fixture and
 * uses scenes of the game itself.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/game_harness.hpp"
#include "tests/support/play.hpp"

using testing_support::GameHarness;
using testing_support::GameOptions;
using Json = nlohmann::json;

namespace {

// A world scene of the tests: it records itself as the resume point and shows the HUD, and
// counts the taps and the back keys that reach it.
struct RoomLog {
    int floorTaps = 0;
    int backKeys = 0;
};

// Holds references to the game and to the fixture's log, so counts survive when the scene is left
// and built again.
class Room : public engine::Scene {
public:
    Room(game::Game& g, RoomLog& log) : g_(g), log_(log) {}
    void create(const engine::SceneEvent&) override {
        // The floor covers the whole 1024 x 768 stage and lies in the scene's view. Any touch that
        // the HUD lets through on the stage lands here and is counted once, at its Began phase.
        auto floor = g_.engine.display.newRect(&view(), 512, 384, 1024, 768);
        floor->name = "roomFloor";
        floor->setFillColor(0.25, 0.3, 0.28);
        floor->addTouchListener([this](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began) ++log_.floorTaps;
            return true;
        });
    }
    void show(const engine::SceneEvent& e) override {
        // The event comes once per phase. Acting on one of them keeps the key listener from being
        // added twice, which would count each key double and lose the first listener's id.
        if (e.phase != "did") return;
        g_.core.saveCurrentScene(sceneId(), "main");
        g_.hud.show();
        keys_ = g_.engine.events.on("key", [this](const engine::RuntimeEvent& k) {
            if (k.phase == "down" && (k.keyName == "back" || k.keyName == "escape")) ++log_.backKeys;
            return true;
        });
    }
    void hide(const engine::SceneEvent& e) override {
        // Removed as soon as the scene starts to leave: the listener captures this scene, and keys
        // pressed during the change must not be counted.
        if (e.phase == "will") g_.engine.events.off(keys_);
    }

private:
    game::Game& g_;
    RoomLog& log_;
    engine::ListenerId keys_ = 0;
};

// A scene with a message line of its own, as the final chamber has.
class Cave : public engine::Scene {
public:
    explicit Cave(game::Game& g) : g_(g) {}
    // Loading the message line into this view gives the scene a bar of its own, which takes the
    // place of the HUD's bar for as long as the scene is there.
    void create(const engine::SceneEvent&) override { g_.message.load(view()); }

private:
    game::Game& g_;
};

class Hud : public ::testing::Test {
protected:
    // Starts a game with the given options and waits in the room until the HUD has faded in. It
    // may be called several times in one test, but the log is not cleared, so floorTaps and
    // backKeys keep adding up across calls.
    void start(GameOptions o = {}) {
        // The old game has to go first. Assigning the new one directly would build it while the
        // old one still existed.
        h.reset();
        h = std::make_unique<GameHarness>(o);
        h->engine().scenes.registerScene("test.room", [this] { return std::make_unique<Room>(h->game(), log); });
        h->engine().scenes.registerScene("test.cave", [this] { return std::make_unique<Cave>(h->game()); });
        h->enter("test.room");
        h->advance(500);
    }
    game::Hud& hud() { return h->game().hud; }
    game::Game& g() { return h->game(); }
    double alphaOf(const std::string& name) { return h->find(name)->alpha; }
    // The wait lets the drawer finish its slide, since its buttons can be tapped only once they
    // are in place. A failed assertion here ends this helper, not the test that called it.
    void openDrawer() {
        ASSERT_TRUE(h->tap("satchelClosed"));
        h->advance(1000);
    }
    // Children are stored in drawing order, so a higher index lies further in front. A missing
    // name fails the test and yields the number of children; a fatal assertion is not possible in
    // a function that returns a value.
    size_t indexIn(const engine::Group& group, const std::string& name) {
        const auto& kids = group.children();
        auto it = std::find_if(kids.begin(), kids.end(), [&](const engine::ObjRef& o) { return o->name == name; });
        EXPECT_NE(it, kids.end()) << name;
        return it - kids.begin();
    }
    std::unique_ptr<GameHarness> h;
    RoomLog log;
};

TEST_F(Hud, LayersLieInTheirOrderAboveTheCurtains) {
    // Built without entering a scene, since the room would show the HUD and the hidden start
    // values below could not be seen.
    h = std::make_unique<GameHarness>();
    auto& stage = h->engine().display.stage();
    const char* stageOrder[] = {"fadeRect", "fadeWhiteRect", "groupHUD", "groupPostcardDialog",
                                "fastTravelTooltipToucharea", "fastTravelTooltip"};
    // On the stage only the relative order counts, so other objects may lie between these. The two
    // groups below are stricter: each named child must have exactly the index of its place in the
    // list.
    for (size_t i = 1; i < std::size(stageOrder); ++i)
        EXPECT_LT(indexIn(stage, stageOrder[i - 1]), indexIn(stage, stageOrder[i])) << stageOrder[i];
    const char* hudOrder[] = {"groupItemsHolder", "groupHUDBtnMap", "groupHUDBtnSatchel", "btnSettings",
                              "groupHelpDialog", "groupUserDisplayMessage"};
    for (size_t i = 0; i < std::size(hudOrder); ++i) EXPECT_EQ(indexIn(*hud().groupHUD, hudOrder[i]), i) << hudOrder[i];
    const char* drawerOrder[] = {"itemsHolder", "btnItemsLeft", "btnItemsRight", "itemBorder", "itemLabelTextBg",
                                 "itemLabelText", "itemAddedFlashHolder", "btnHUDHintsTransparent", "btnHUDHints",
                                 "btnHUDHintsCooldownText", "btnHUDHintsCooldownTooltip", "btnHUDPostcard",
                                 "groupHudCamera", "inventoryThumbnails"};
    for (size_t i = 0; i < std::size(drawerOrder); ++i)
        EXPECT_EQ(indexIn(*hud().groupItemsHolder, drawerOrder[i]), i) << drawerOrder[i];
    // Built hidden.
    EXPECT_EQ(hud().groupHUD->alpha, 0);
    EXPECT_FALSE(hud().groupHUDVisible);
    for (const char* hidden : {"groupHelpDialog", "groupPostcardDialog", "fastTravelTooltip", "btnHUDHintsCooldownTooltip",
                               "satchelOpen", "btnItemsLeft", "btnItemsRight", "itemBorder", "btnHUDHintsTransparent",
                               "btnHUDHintsCooldownText", "hudCameraCountBubble", "postcardBtnAllCountBubble"})
        EXPECT_EQ(alphaOf(hidden), 0) << hidden;
    EXPECT_FALSE(hud().fastTravelTooltipToucharea->isHitTestable);
    EXPECT_EQ(hud().btnHUDHints->maskY, -96);
    EXPECT_EQ(hud().btnHUDHintsCooldownText->text(), "10:00");
}

TEST_F(Hud, ShowFadesInOnceAndHideFadesOut) {
    h = std::make_unique<GameHarness>();
    hud().show();
    EXPECT_TRUE(hud().groupHUDVisible);
    h->advance(380);
    EXPECT_GT(hud().groupHUD->alpha, 0.8);
    EXPECT_LT(hud().groupHUD->alpha, 1);
    h->advance(40);
    EXPECT_EQ(hud().groupHUD->alpha, 1);
    // Shown already: no new fade, but the label still goes and the photo count follows.
    hud().itemLabelText->alpha = 1;
    // Changed behind the HUD's back, so the count of 2 can come only from the second show().
    g().slideshow = Json::array({"bow", "well"});
    hud().show();
    // A repeated show must not start another fade on the group, which would make a visible HUD
    // flicker. The repeated hide further down is held to the same rule.
    EXPECT_EQ(h->engine().tweens.countFor(hud().groupHUD.get()), 0u);
    EXPECT_EQ(hud().itemLabelText->alpha, 0);
    EXPECT_EQ(hud().hudCameraCountText->text(), "2");
    EXPECT_EQ(hud().hudCameraCountText->alpha, 1);
    EXPECT_EQ(hud().hudCameraCountBubble->alpha, 1);

    hud().hide();
    EXPECT_FALSE(hud().groupHUDVisible);
    // Hiding takes about 200 ms, half the time of showing: something is left at 180 and nothing at
    // 220.
    h->advance(180);
    EXPECT_GT(hud().groupHUD->alpha, 0);
    h->advance(40);
    EXPECT_EQ(hud().groupHUD->alpha, 0);
    hud().hide();
    EXPECT_EQ(h->engine().tweens.countFor(hud().groupHUD.get()), 0u);

    g().slideshow = Json::array();
    hud().show();
    EXPECT_EQ(hud().hudCameraCountText->alpha, 0);
    EXPECT_EQ(hud().hudCameraCountBubble->alpha, 0);
}

TEST_F(Hud, AHiddenHudTakesNoTouches) {
    start();
    hud().hide();
    // Once the fade is over the group's alpha is 0, and the tap at the satchel's place goes
    // through to the floor.
    h->advance(250);
    ASSERT_TRUE(h->tap("satchelClosed"));
    EXPECT_FALSE(g().inventory.itemsHolderOpen);
    EXPECT_EQ(log.floorTaps, 1);
}

TEST_F(Hud, MapButtonShrinksOnceAndFadesToTheMap) {
    start();
    ASSERT_TRUE(h->tap("btnMap"));
    // The flag drops at the tap, before the fade has run, so code that asks whether the HUD is
    // visible gets the new state at once.
    EXPECT_FALSE(hud().groupHUDVisible);
    EXPECT_TRUE(h->effectPlaying("mapOpen"));
    h->advance(100);
    // A second tap while it shrinks is swallowed and changes nothing.
    ASSERT_TRUE(h->tap("btnMap"));
    EXPECT_EQ(log.floorTaps, 0);
    // Together with the 100 ms above this makes 420, just past the 400 ms change of scene. The
    // scale is still exactly 0.4, so the second tap did not shrink the button again.
    h->advance(320);
    EXPECT_EQ(hud().btnMap->xScale, 0.4);
    EXPECT_EQ(h->currentScene(), "ui.map");
    // Shrunk until the next show, which brings it back.
    hud().show();
    h->advance(420);
    EXPECT_EQ(hud().btnMap->xScale, 1);
    EXPECT_EQ(hud().btnMap->yScale, 1);
}

TEST_F(Hud, ListenersThatAScenePutsOnTheButtonsStillRun) {
    start();
    openDrawer();
    int seen = 0;
    // The added listeners return false and so do not claim the touch. Both must happen on one tap:
    // the counter goes up and the button still does its own work, closing the drawer or leaving
    // for the map.
    for (const auto& button : {hud().btnMap, hud().btnHUDCamera, hud().satchelOpen})
        button->addTouchListener([&seen](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began) ++seen;
            return false;
        });
    ASSERT_TRUE(h->tap("satchelOpen"));
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(g().inventory.itemsHolderOpen);
    ASSERT_TRUE(h->tap("btnMap"));
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(log.floorTaps, 0);
    h->advance(420);
    EXPECT_EQ(h->currentScene(), "ui.map");
}

TEST_F(Hud, CameraButtonHidesTheHudAndFadesToTheAlbum) {
    start();
    openDrawer();
    ASSERT_TRUE(h->tap("btnHUDCamera"));
    EXPECT_FALSE(hud().groupHUDVisible);
    EXPECT_TRUE(h->effectPlaying("menuButtonClick"));
    EXPECT_EQ(log.floorTaps, 0);
    h->advance(420);
    EXPECT_EQ(h->currentScene(), "ui.camera");
}

TEST_F(Hud, TouchesOnTheCameraSatchelAndMapHideTheCooldownTooltip) {
    for (const char* button : {"btnHUDCamera", "satchelOpen", "btnMap"}) {
        SCOPED_TRACE(button);
        // A new game for each button, because the camera and the map leave the scene and the
        // satchel closes the drawer. The tooltip is fetched again for the same reason.
        start();
        openDrawer();
        g().hints.showCooldownTooltip();
        h->advance(1300);
        auto tip = hud().btnHUDHintsCooldownTooltip.group;
        ASSERT_EQ(tip->alpha, 1);
        ASSERT_TRUE(h->tap(button));
        h->advance(220);
        EXPECT_EQ(tip->alpha, 0);
    }
}

TEST_F(Hud, SettingsButtonPausesTheCooldownSwapsTheMusicAndGoesToTheMainMenu) {
    start();
    auto& audio = h->audio();
    // Channel 1 is silenced so that whatever plays there later was started by the settings button.
    audio.stop(1);
    g().core.playAudioMain();
    h->advance(1100);
    ASSERT_EQ(h->playingOn(2), "soundtrack_main.mp3");
    g().settings["hintsCooldownOn"] = true;
    g().settings["hintsCooldownSecondsLeft"] = 300;
    g().hints.runCooldownTimer();
    h->advance(2010);
    // Two whole seconds have passed, so 300 has become 298. The extra 10 ms keep the check clear
    // of the tick itself.
    ASSERT_EQ(g().settings["hintsCooldownSecondsLeft"], 298);

    ASSERT_TRUE(h->tap("btnSettings"));
    EXPECT_FALSE(hud().groupHUDVisible);
    // The file is read straight after the tap, with no time advanced: the remaining cooldown has
    // to be saved at once, not when the main menu opens.
    EXPECT_EQ(h->saved("table_settings.json")["hintsCooldownSecondsLeft"], 298);
    EXPECT_TRUE(h->effectPlaying("menuButtonClick"));
    h->advance(250);
    // The channel's set volume stays as it was while the audible one drops, so the fade shows as a
    // difference between the two.
    EXPECT_LT(audio.effectiveVolume(2), audio.getVolume(2));
    EXPECT_EQ(h->currentScene(), "test.room");
    h->advance(170);
    EXPECT_EQ(h->currentScene(), "ui.main_menu");
    h->advance(110);
    EXPECT_FALSE(audio.isChannelPlaying(2));
    // The tap was 580 ms ago and the old track has stopped, but the menu track waits a little
    // longer and is playing by 620.
    h->advance(50);
    EXPECT_EQ(h->playingOn(1), "");
    h->advance(40);
    EXPECT_EQ(h->playingOn(1), "soundtrack_menu.mp3");
    h->advance(3000);
    // Still 298 after more than three seconds in the menu; a cooldown that kept running would be
    // at 295 or below.
    EXPECT_EQ(g().settings["hintsCooldownSecondsLeft"], 298);
    EXPECT_EQ(log.floorTaps, 0);
}

TEST_F(Hud, HintButtonOpensTheHelpDialogWhichBackClosesOnlyWhenFullyShown) {
    GameOptions o;
    // The save is written before the game starts, so the hint button is free to open the dialog
    // from the first tap.
    o.save("table_settings.json", Json::object({{"hintsCooldownOn", false}, {"language", "english"},
                                                 {"checkDeviceLanguage", false}}));
    start(o);
    openDrawer();
    ASSERT_TRUE(h->tap("btnHUDHints"));
    auto dialog = hud().groupHelpDialog;
    EXPECT_NE(hud().helpDialogText->text(), "");
    // Half of the 500 ms fade. A dialog that is not fully opaque leaves the back key to the scene,
    // so the count below goes up.
    h->advance(250);
    ASSERT_GT(dialog->alpha, 0);
    ASSERT_LT(dialog->alpha, 1);
    h->key("back");
    EXPECT_EQ(log.backKeys, 1);  // passed on to the scene
    h->advance(270);
    ASSERT_EQ(dialog->alpha, 1);
    // While it shows, its background swallows every touch.
    h->tap(100, 400);
    EXPECT_EQ(log.floorTaps, 0);
    h->key("escape");
    EXPECT_EQ(log.backKeys, 1);  // handled by the dialog
    EXPECT_TRUE(h->effectPlaying("menuButtonClick"));
    h->advance(520);
    EXPECT_EQ(dialog->alpha, 0);
    // With the dialog gone the key reaches the scene again, which shows that closing it also ended
    // its hold on the back key.
    h->key("back");
    EXPECT_EQ(log.backKeys, 2);
}

TEST_F(Hud, HelpDialogCloseButtonFadesItOut) {
    start();
    g().core.showHelpDialog("A hint");
    h->advance(520);
    EXPECT_EQ(hud().helpDialogText->text(), "A hint");
    EXPECT_EQ(hud().helpDialogHeaderText->text(), "Hint");
    ASSERT_TRUE(h->tap("btnHelpClose"));
    h->advance(520);
    EXPECT_EQ(hud().groupHelpDialog->alpha, 0);
    EXPECT_EQ(log.floorTaps, 0);
}

TEST_F(Hud, VideoButtonActsOnReleaseInsideIt) {
    start();
    // Set before the dialog opens, so that the watch button belongs to this video and its id can
    // be found in the opened address.
    g().settings["lastHintShownVideo"] = "abcdefghijk";
    g().core.showHelpDialog("A hint");
    h->advance(520);
    auto button = h->find("btnHelpDialogWatchVideo");
    ASSERT_TRUE(button);
    const auto c = h->centreOf(button);
    h->press(c.x, c.y);
    EXPECT_TRUE(h->openedURLs().empty());
    h->release(c.x, c.y);
    ASSERT_EQ(h->openedURLs().size(), 1u);
    EXPECT_NE(h->openedURLs()[0].find("/embed/abcdefghijk?"), std::string::npos);
    // Pressed, then let go elsewhere: nothing.
    h->press(c.x, c.y);
    // The finger leaves the button before it is lifted. The number of opened addresses must stay
    // at 1 and the dialog must stay open.
    h->move(c.x, c.y + 200);
    h->release(c.x, c.y + 200);
    EXPECT_EQ(h->openedURLs().size(), 1u);
    EXPECT_EQ(hud().groupHelpDialog->alpha, 1);
}

TEST_F(Hud, PostcardDialogShowsTheCountBubbleOnlyWithPostcards) {
    start();
    openDrawer();
    ASSERT_TRUE(h->tap("btnHUDPostcard"));
    h->advance(520);
    EXPECT_EQ(alphaOf("groupPostcardDialog"), 1);
    EXPECT_EQ(alphaOf("postcardBtnAllCountBubble"), 0);
    EXPECT_EQ(alphaOf("postcardBtnAllCountText"), 0);
    EXPECT_EQ(hud().postcardDialogHeaderText->text(), "Postcards");
    EXPECT_EQ(hud().postcardBtnAllText->text(), "My Postcards");
    ASSERT_TRUE(h->tap("btnPostcardDialogClose"));
    h->advance(520);
    EXPECT_EQ(alphaOf("groupPostcardDialog"), 0);

    // Added while the dialog is closed: the bubble and its number are brought up to date on
    // opening, so the same dialog now shows 2.
    g().postcards = Json::array({"postcard_1.png", "postcard_2.png"});
    ASSERT_TRUE(h->tap("btnHUDPostcard"));
    h->advance(520);
    EXPECT_EQ(alphaOf("postcardBtnAllCountBubble"), 1);
    EXPECT_EQ(alphaOf("postcardBtnAllCountText"), 1);
    EXPECT_EQ(hud().postcardBtnAllCountText->text(), "2");
    EXPECT_EQ(log.floorTaps, 0);
}

TEST_F(Hud, MyPostcardsCardHidesEverythingAndFadesToTheGallery) {
    start();
    openDrawer();
    ASSERT_TRUE(h->tap("btnHUDPostcard"));
    h->advance(520);
    ASSERT_TRUE(h->tap("postcardBtnAll1"));
    // No time has passed since the tap, so the dialog vanishes at once here, unlike the close
    // button, which fades it out.
    EXPECT_EQ(alphaOf("groupPostcardDialog"), 0);
    EXPECT_FALSE(hud().groupHUDVisible);
    h->advance(420);
    EXPECT_EQ(h->currentScene(), "ui.postcards");
}

TEST_F(Hud, CreateCardHidesTheDialogAtOnceAndStaysInTheScene) {
    start();
    openDrawer();
    ASSERT_TRUE(h->tap("btnHUDPostcard"));
    h->advance(520);
    ASSERT_TRUE(h->tap("postcardBtnAdd"));
    EXPECT_EQ(alphaOf("groupPostcardDialog"), 0);
    h->advance(500);
    // Longer than the 400 ms change of scene, so a fade to another scene would have finished by
    // now.
    EXPECT_EQ(h->currentScene(), "test.room");
    EXPECT_EQ(log.floorTaps, 0);
}

struct Placement {
    int width, height;
    bool desktop;
    // The inset is one number for both axes: the button lies that far from the left edge and that
    // far from the top edge.
    double settingsInset, settingsScale;
};

TEST_F(Hud, CornersFollowTheVisibleEdges) {
    const Placement cases[] = {
        {1024, 768, false, 40, 0.5},   // visible height 768
        {1366, 768, false, 45, 0.65},  // visible height 576
        {1366, 768, true, 40, 0.5},    // desktop builds always use the small button
        {1024, 960, false, 40, 0.5},   // taller than the stage: a band left and right is cut
    };
    // At 1366 x 768 the 1024 units of width fill the window, which leaves 768 * 1024 / 1366, about
    // 576, units of height. That is below 720 and selects the larger button, unless it is a
    // desktop build.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        GameOptions o = testing_support::onWindow(c.width, c.height, c.desktop);
        start(o);
        const auto& s = g().screen;
        EXPECT_EQ(hud().btnSettings->xScale, c.settingsScale);
        EXPECT_DOUBLE_EQ(hud().btnSettings->x, s.screenLeft + c.settingsInset);
        EXPECT_DOUBLE_EQ(hud().btnSettings->y, s.screenTop + c.settingsInset);
        EXPECT_DOUBLE_EQ(hud().groupHUDBtnMap->x, s.screenRight - 45);
        EXPECT_DOUBLE_EQ(hud().groupHUDBtnMap->y, s.screenBottom - 50);
        EXPECT_DOUBLE_EQ(hud().groupHUDBtnSatchel->x, s.screenLeft + 50);
        EXPECT_DOUBLE_EQ(hud().groupHUDBtnSatchel->y, s.screenBottom - 55);
        EXPECT_DOUBLE_EQ(hud().groupItemsHolder->y, s.screenBottom);
        EXPECT_DOUBLE_EQ(hud().fastTravelBubble.bg->y, s.screenBottom - 223);
    }
}

TEST_F(Hud, ResizeAcrossTheHeightOf720MovesTheSettingsButtonButKeepsItsScale) {
    GameOptions o;
    o.width = 1024;
    o.height = 768;
    start(o);
    openDrawer();
    ASSERT_EQ(hud().btnSettings->xScale, 0.5);
    h->resize(1366, 768);  // visible height 576
    const auto& s = g().screen;
    // Guards the premise: if the visible height were not below 720, the inset of 45 would be the
    // wrong one to expect.
    ASSERT_LT(s.screenBottom - s.screenTop, 720);
    EXPECT_DOUBLE_EQ(hud().btnSettings->x, s.screenLeft + 45);
    EXPECT_DOUBLE_EQ(hud().btnSettings->y, s.screenTop + 45);
    // The inset is chosen anew on every resize, but the scale is fixed when the button is built.
    // The next test checks the same rule in the other direction.
    EXPECT_EQ(hud().btnSettings->xScale, 0.5);
    EXPECT_DOUBLE_EQ(hud().groupHUDBtnMap->x, s.screenRight - 45);
    EXPECT_DOUBLE_EQ(hud().groupHUDBtnMap->y, s.screenBottom - 50);
    EXPECT_DOUBLE_EQ(hud().groupHUDBtnSatchel->y, s.screenBottom - 55);
    // The open drawer stays open at the new bottom edge.
    EXPECT_DOUBLE_EQ(hud().groupItemsHolder->y, s.screenBottom - 110);
    // The fast-travel bubble, its pointer and its text move together.
    auto& b = hud().fastTravelBubble;
    EXPECT_DOUBLE_EQ(b.bg->y, s.screenBottom - 223);
    EXPECT_DOUBLE_EQ(b.arrow->y, b.bg->y + 59);
    EXPECT_DOUBLE_EQ(b.arrow->x, 965);
    EXPECT_DOUBLE_EQ(b.text->y, b.bg->y);
    EXPECT_DOUBLE_EQ(b.text->x, b.bg->x);

    h->resize(1024, 768);
    EXPECT_DOUBLE_EQ(hud().btnSettings->x, 40);
    EXPECT_DOUBLE_EQ(hud().btnSettings->y, 40);
    // The visible bottom is 768 again and an open drawer lies 110 above it: 768 - 110 = 658.
    EXPECT_DOUBLE_EQ(hud().groupItemsHolder->y, 658);
}

TEST_F(Hud, ASettingsButtonBuiltOnAShortScreenKeepsItsLargerScaleWhenTheScreenGrows) {
    GameOptions o;
    o.width = 1366;
    o.height = 768;
    start(o);
    ASSERT_EQ(hud().btnSettings->xScale, 0.65);
    h->resize(1024, 768);
    EXPECT_DOUBLE_EQ(hud().btnSettings->x, 40);
    EXPECT_DOUBLE_EQ(hud().btnSettings->y, 40);
    EXPECT_EQ(hud().btnSettings->xScale, 0.65);
}

TEST_F(Hud, ResizeDuringTheDrawerSlideEndsItAtTheNewEdge) {
    start();
    openDrawer();
    ASSERT_TRUE(h->tap("satchelOpen"));
    // The resize has to come in the middle of the closing slide, whose target was worked out from
    // the old bottom edge.
    h->advance(100);
    h->resize(1366, 768);
    h->advance(300);
    EXPECT_DOUBLE_EQ(hud().groupItemsHolder->y, g().screen.screenBottom);
    // These positions are relative to the drawer group, so the new screen edge does not enter into
    // them.
    EXPECT_EQ(hud().btnHUDHints->y, 55);
    EXPECT_EQ(hud().groupHudCamera->y, 100);
}

TEST_F(Hud, PhotoCountFollowsTheAlbumWhenTheSatchelOpens) {
    start();
    // Put straight into the album while the drawer is closed; opening it must read the number
    // afresh. The removals below go through the core and update the open drawer without another
    // opening.
    g().slideshow = Json::array({"bow", "well", "trail_6"});
    openDrawer();
    EXPECT_EQ(hud().hudCameraCountText->text(), "3");
    EXPECT_EQ(alphaOf("hudCameraCountText"), 1);
    EXPECT_EQ(alphaOf("hudCameraCountBubble"), 1);
    g().core.removeCameraPhoto("bow");
    EXPECT_EQ(hud().hudCameraCountText->text(), "2");
    g().core.removeCameraPhoto("well");
    g().core.removeCameraPhoto("trail_6");
    EXPECT_EQ(alphaOf("hudCameraCountText"), 0);
    EXPECT_EQ(alphaOf("hudCameraCountBubble"), 0);
}

TEST_F(Hud, FastTravelTooltipTakesTouchesThroughItsArea) {
    start();
    // The tooltip brings its own touch area, which takes touches across the screen and not just on
    // the bubble. What it does with them depends on whether the tooltip has finished appearing.
    g().core.showFastTravelTooltip(game::flag::shantyCourtyardFastTravelClosed);
    EXPECT_TRUE(hud().fastTravelTooltipToucharea->isHitTestable);
    h->advance(600);
    h->tap(200, 300);  // still coming up: swallowed
    EXPECT_EQ(log.floorTaps, 0);
    h->advance(700);
    h->tap(200, 300);  // dismisses and passes on
    EXPECT_EQ(hud().fastTravelTooltip->alpha, 0);
    EXPECT_EQ(log.floorTaps, 1);
}

TEST_F(Hud, TheMessageLineReturnsToTheHudOnceASceneBarIsGone) {
    start();
    // Looked up inside the HUD group, so it remains the HUD's own bar whichever one the message
    // line is using at the moment.
    auto hudBar = hud().groupHUD->find("groupUserDisplayMessage");
    h->enter("test.cave");
    g().message.show("A cold draught");
    EXPECT_NE(g().message.groupUserDisplayMessage, hudBar);
    h->enter("test.room");
    h->advance(300);
    g().message.show("You take the rope");
    EXPECT_EQ(g().message.groupUserDisplayMessage, hudBar);
    EXPECT_EQ(g().message.userDisplayMessageText->text(), "You take the rope");
    h->advance(220);
    EXPECT_EQ(hudBar->alpha, 1);
}

TEST_F(Hud, ATimerLeftOnTheHudBarDoesNotCutTheNextBarShort) {
    start();
    g().message.show("You take the rope");  // its fade-out falls due at 4000
    h->advance(1000);
    h->enter("test.cave");
    g().message.show("A cold draught");  // due at 5000
    auto caveBar = g().message.groupUserDisplayMessage;
    // The clock is now near 4500. The first message's timer has run out at 4000 while the cave's
    // bar was in use.
    h->advance(3500);
    g().message.show("The water is deep");  // on a shown bar: the time counts from here
    // Now near 6200, past both earlier due times. The bar must still be fully shown, since the
    // third message started its time again at 4500, and the HUD's bar must have been hidden by its
    // own timer.
    h->advance(1700);
    EXPECT_EQ(caveBar->alpha, 1);
    EXPECT_EQ(hud().groupHUD->find("groupUserDisplayMessage")->alpha, 0);
}

}  // namespace

// Leaving for the map as a place is still being arrived at: the HUD that the tap hid stays
// hidden over the map, whether the arriving scene finishes coming in or the postcard editor,
// opened as the curtain closed, is put away over the map.
TEST(HudLeavingForTheMap, TheHudStaysHiddenOverTheMap) {
    for (const bool withEditor : {false, true}) {
        SCOPED_TRACE(withEditor ? "the editor put away over the map" : "a slide in cut short");
        GameHarness h(testing_support::seeded());
        h.enter("scenes.shanty_courtyard");
        h.advance(1500);
        if (withEditor) {
            // The postcard button lies in the drawer, so the drawer has to be open before the map
            // is tapped.
            ASSERT_TRUE(h.tap("satchelClosed"));
            h.advance(1000);
        } else {
            h.game().core.slideLeftToScene("scenes.shanty_2_outside");
            // Cuts into the slide, so the new scene is still coming in when the map button is
            // tapped and finishes its arrival afterwards.
            h.advance(300);
        }
        ASSERT_TRUE(h.tap("btnMap"));
        if (withEditor) {
            // The HUD takes touches while it fades out; the postcard dialog lies outside it.
            h.advance(50);
            ASSERT_TRUE(h.tap("btnHUDPostcard"));
            h.advance(100);
            // About 150 ms after the map tap, so the editor opens while the change to the map is
            // still under way.
            ASSERT_TRUE(h.tap("postcardBtnAdd"));
            ASSERT_TRUE(h.find("postcardEditor"));
        }
        h.advance(2000);
        ASSERT_EQ(h.currentScene(), "ui.map");
        if (withEditor) {
            h.key("back");
            h.advance(1000);
        }
        EXPECT_FALSE(h.game().hud.groupHUDVisible);
        // The map's close button must still take a tap, so nothing left over from the editor or
        // the arriving scene covers it.
        EXPECT_TRUE(h.tap("mapBtnClose"));
    }
}
