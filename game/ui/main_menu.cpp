// The main menu: the bow behind the title and the panel of buttons, the exit button and the
// maker's links at the edges, the new-game badge, and the offer of the tutorial before the
// very first game.
#include <memory>
#include <vector>

#include "engine/widget/widgets.hpp"
#include "game/game.hpp"
#include "game/lib/text_case.hpp"
#include "game/scene_registry.hpp"
#include "game/lib/ambience.hpp"
#include "game/ui/dialog_look.hpp"
#include "game/ui/maker_links.hpp"
#include "game/ui/screen.hpp"
#include "game/tables/steps.hpp"

namespace game {
namespace {

namespace ease = engine::easing;

// The analytics category for the events logged here, the taps on the maker's links included.
const char* kCategory = "Main Menu Scene";

// The scene is laid out in its starting state by build, with the exit button and the links just
// outside the screen edges. willShow starts the water and the boat, and didShow runs the entrance,
// starts the clouds and the stream sound and attaches the handlers. Later visits skip the entrance
// of the buttons, because the flag for it is kept in the game object and outlives this scene.
class MainMenu : public ui::ScreenScene {
public:
    explicit MainMenu(Game& g) : ScreenScene(g) {
        // Anything else found in items is replaced by an empty array, so the code that uses the
        // list can count on its type.
        if (!g_.items.is_array()) g_.items = Json::array();
    }

    void build(const engine::SceneEvent& e) override {
        // Scene parameters come only after a game reset, whose confirmation stopped the saving.
        gameReset_ = false;
        if (e.params.is_object() && !e.params.empty()) {
            g_.core.savePeriodically();
            // The reset is only noted here. The hidden scenes are removed in didShow, once this
            // scene is on screen.
            gameReset_ = boolean(e.params, "gameReset", false);
        }
        // Later children are drawn over earlier ones, so the order of these calls is the stacking
        // order: the bow at the back, and the offer of the tutorial last, so that it covers the
        // panel, the links and the badge.
        buildBowView();
        buildPanel();
        auto title = g_.engine.display.newImage(&view(), "images/objects/obj_main_menu_title.png");
        title->name = "obj_main_menu_title";
        title->x = 730;
        title->y = g_.screen.centerY + (wide() ? -105 : -142);
        title->setScale(wide() ? 0.48 : 0.6);
        buildExitButton();
        buildLinkRow();
        chooseMainButton();
        g_.engine.print("current scene: " + g_.setting("currentScene"));
        g_.newGameNotification.loadNewGameNotification(view(), g_.screen.screenLeft + 140, g_.screen.screenBottom - 200, -5);
        buildLearnToPlay();
    }

    void onWillShow(const engine::SceneEvent&) override { willShow(); }
    void onDidShow(const engine::SceneEvent&) override { didShow(); }

    bool onBackKey() override {
        askToExit();
        return true;
    }

    void onWillHide(const engine::SceneEvent&) override {
        g_.newGameNotification.remove();
        g_.engine.tweens.cancel(bow_);
        water_->stop();
        clouds_->stop();
        stream_->stop();
        // This handler is set on the button itself and not through listeners_, so it has to be
        // taken off by hand. didShow sets it again on the next visit.
        btnExitGame_->onRelease = nullptr;
    }

private:
    bool wide() const { return g_.device.isWide; }
    bool turkish() const { return g_.core.readingLanguage() == "turkish"; }
    void click() { g_.core.playSoundFX("menuButtonClick", 0, 1); }
    void log(const std::string& action) { g_.analytics.logEvent(kCategory, action); }

    // ---------------------------------------------------------------- building

    void buildBowView() {
        auto& d = g_.engine.display;
        bow_ = d.newGroup(&view());
        bow_->name = "bowView";
        // The clouds are created before the bow picture so that they drift behind it; the water
        // and the boat come after it and lie in front.
        clouds_ = std::make_unique<DriftingClouds>(g_, *bow_);
        auto bow = d.newImage(bow_.get(), "images/scenes/scene_bow.png");
        bow->name = "scene_bow";
        bow->x = g_.screen.centerX;
        bow->y = g_.screen.centerY;
        water_ = std::make_unique<WaterLoop>(g_, *bow_, "images/objects/obj_bow_water", g_.screen.centerX, 508, 450);
        boat_ = std::make_unique<RockingBoat>(g_, *bow_, "images/objects/obj_bow_boat.png", 540, 630);
        stream_ = std::make_unique<AmbientLoop>(g_, "abmienceWaterStream", 0.08);
        // The starting pose of the opening move: 150 units to the left and 1.3 times the size. The
        // tween in didShow brings it to x 0 and scale 1 but leaves y alone, so the 35 set for wide
        // screens stays.
        bow_->x = -150;
        bow_->setScale(1.3);
        if (wide()) bow_->y = 35;
    }

    // The language key also serves as the object's name. Upper-casing has to know about Turkish,
    // where a small i becomes a capital with a dot.
    std::shared_ptr<engine::Text> label(engine::Group& parent, const std::string& key, double y, double size) {
        auto t = g_.engine.display.newEmbossedText(&parent, upperText(g_.core.getLangText(key), turkish()), 0, y,
                                                   {g_.fontNamePhosphate, size, 0, 0, engine::Align::Center});
        t->name = key;
        return t;
    }

    void buildPanel() {
        auto& d = g_.engine.display;
        auto panel = d.newGroup(&view());
        panel->name = "menuPanel";
        panel->x = 730;
        panel->y = g_.screen.centerY + (wide() ? 85 : 100);
        if (wide()) panel->setScale(0.8);
        auto bg = d.newRoundedRect(panel.get(), 0, 0, 400, 330, 5);
        bg->setFillColor(0, 0, 0);
        bg->setStrokeColor(1, 1, 1);
        bg->strokeWidth = 2;
        bg->alpha = 0.6;
        // These three share one place on the panel, and chooseMainButton leaves exactly one of
        // them visible.
        btnResetGame_ = label(*panel, "btnResetGame", -100, 50);
        btnStart_ = label(*panel, "btnStart", -100, 60);
        btnContinue_ = label(*panel, "btnContinue", -100, 60);
        btnHowToPlay_ = label(*panel, "btnHowToPlay", -15, 38);
        btnMoreGames_ = label(*panel, "btnMoreGames", 50, 38);
        btnSettings_ = label(*panel, "btnSettings", 115, 38);
    }

    // Completion is tested first: a finished game offers the reset even if a current scene is
    // still stored. Otherwise a stored scene means Continue, and an empty one means Start.
    void chooseMainButton() {
        const bool completed = g_.step(flag::completedGame);
        const bool inGame = !g_.setting("currentScene").empty();
        btnResetGame_->isVisible = completed;
        btnStart_->isVisible = !completed && !inGame;
        btnContinue_->isVisible = !completed && inGame;
    }

    void buildExitButton() {
        // It is built 38 units above the top edge and comes to rest 38 units below it, through
        // placeAtRest or the tween in didShow.
        btnExitGame_ = engine::newButton(g_.engine, &view(),
                                         {.x = g_.screen.screenLeft + 100,
                                          .y = g_.screen.screenTop - 38,
                                          .width = 180,
                                          .height = 40,
                                          .label = upperText(g_.core.getLangText("btnExitGame"), turkish()),
                                          .font = g_.fontNamePhosphate,
                                          .fontSize = 22,
                                          .fillColor = {0, 0, 0, 0.5},
                                          .fillOverColor = {0, 0, 0, 0.75},
                                          .strokeWidth = 0,
                                          .name = "btnExitGame"});
        // The Apple mobile edition has no way to quit from within the game.
        if (g_.flags.publishForAppStore == 1 && !g_.flags.publishOnDesktop) {
            // The button is made invisible and disabled but still exists, so placeAtRest, didShow
            // and onWillHide can use it without a check.
            btnExitGame_->alpha = 0;
            btnExitGame_->setEnabled(false);
        }
    }

    void buildLinkRow() {
        // The list is refilled in the order of makerLinks(), since didShow pairs the two by index.
        // The seven pictures stand 60 units apart, from 40 to 400 units off the left edge, and
        // start 40 units below the screen.
        links_.clear();
        for (size_t i = 0; i < makerLinks().size(); ++i) {
            auto img = g_.engine.display.newImage(&view(), makerLinks()[i].picture);
            img->name = makerLinks()[i].name;
            img->setScale(0.4);
            img->x = g_.screen.screenLeft + 40 + 60 * static_cast<double>(i);
            img->y = g_.screen.screenBottom + 40;
            links_.push_back(img);
        }
    }

    void buildLearnToPlay() {
        auto& d = g_.engine.display;
        const double cx = g_.screen.centerX, cy = g_.screen.centerY;
        learnToPlay_ = d.newGroup(&view());
        learnToPlay_->name = "learnToPlayOverlay";
        // The offer is built with the scene but stays transparent until tapStart fades it in. It
        // needs no way to fade out again, because both answers leave for another scene.
        learnToPlay_->alpha = 0;
        learnToPlayBg_ = dialog_look::addDimmer(g_, *learnToPlay_, "learnToPlayOverlayBg");
        dialog_look::addDialogTitle(g_, *learnToPlay_, g_.core.getLangText("learnToPlayBeforeStarting"), cy - 75,
                                    "learnToPlayBeforeStarting");
        auto text = dialog_look::addDialogText(g_, *learnToPlay_, g_.core.getLangText("accessFromMainMenu"), cy - 10,
                                               "accessFromMainMenu");
        text->setFillColor(0.7, 0.7, 0.7);
        dialog_look::addDialogButton(g_, *learnToPlay_, {.x = cx - 150, .y = cy + 75, .label = g_.core.getLangText("btnOkay"),
                                                         .name = "btnOkay", .onRelease = [this] { answerLearnToPlay(true); }});
        dialog_look::addDialogButton(g_, *learnToPlay_,
                                     {.x = cx + 150, .y = cy + 75, .label = g_.core.getLangText("btnNoThanks"),
                                      .tone = dialog_look::Tone::Grey, .name = "btnNoThanks",
                                      .onRelease = [this] { answerLearnToPlay(false); }});
    }

    // ---------------------------------------------------------------- showing

    void placeAtRest() {
        // These are the same resting places that the tweens in didShow aim for, so the two must be
        // changed together.
        btnExitGame_->y = g_.screen.screenTop + 38;
        for (auto& l : links_) l->y = g_.screen.screenBottom - 40;
    }

    void willShow() {
        water_->start();
        boat_->start();
        // On later visits the parts are put in place before the scene is seen. The bow's tween in
        // didShow then starts at its own end values and moves nothing.
        if (g_.introAnimationCompleted) {
            bow_->x = 0;
            bow_->setScale(1);
            placeAtRest();
        }
    }

    void didShow() {
        // A reset game starts every scene afresh; by now the settings screen has been left.
        if (gameReset_) g_.engine.scenes.removeHidden();
        g_.newGameNotification.animateIn();
        auto& tw = g_.engine.tweens;
        tw.to(bow_, {.time = 3500, .easing = ease::inOutQuad, .x = 0, .xScale = 1, .yScale = 1});
        clouds_->start();
        stream_->start();
        if (!g_.introAnimationCompleted) {
            // The flag is set as the entrance begins, not when it ends, so a player who leaves
            // halfway finds everything at rest on the next visit.
            g_.introAnimationCompleted = true;
            // The links rise one after another: the first starts at 600 ms, and the seventh at 600
            // + 200 * 6 = 1800 ms, arriving at 2800 ms.
            for (size_t i = 0; i < links_.size(); ++i)
                tw.to(links_[i], {.time = 1000, .delay = 600 + 200 * static_cast<double>(i), .easing = ease::outBack,
                                  .y = g_.screen.screenBottom - 40});
            tw.to(btnExitGame_, {.time = 1000, .delay = 1200, .easing = ease::outBack, .y = g_.screen.screenTop + 38});
        }

        listeners_.onEvent("resize", [this](const engine::RuntimeEvent&) {
            // The running tweens aim at the old edges of the screen, so they are cancelled first;
            // otherwise they would pull the button and the links away from the places set below.
            g_.engine.tweens.cancel(btnExitGame_);
            for (auto& l : links_) g_.engine.tweens.cancel(l);
            placeAtRest();
            return false;
        });
        onTouch(btnStart_, [this] { tapStart(); });
        onTouch(btnContinue_, [this] { continueGame(); });
        onTouch(btnResetGame_, [this] {
            // Set before the fade, so that it is in place when the settings screen opens. The
            // Settings button goes to the same scene without setting it.
            g_.engine.scenes.setVariable("resetGameFromMainMenu", true);
            click();
            log("Pressed Reset button");
            g_.core.fadeToScene("ui.settings");
        });
        onTouch(btnHowToPlay_, [this] {
            click();
            log("Pressed How to Play button");
            g_.core.fadeToScene("ui.settings_how_to_play");
        });
        onTouch(btnMoreGames_, [this] {
            click();
            log("Pressed More Games button");
            g_.core.fadeToScene("ui.more_games");
        });
        onTouch(btnSettings_, [this] {
            click();
            g_.core.fadeToScene("ui.settings");
        });
        // This button quits at once; the question in askToExit is asked for the back key.
        btnExitGame_->onRelease = [this] {
            click();
            g_.engine.native.requestExit();
        };
        for (size_t i = 0; i < links_.size(); ++i) {
            // Holding a reference in the handler is sound because the table is static and lasts
            // until the program ends.
            const MakerLink& link = makerLinks()[i];
            onTouch(links_[i], [this, &link] { openMakerLink(g_, link, kCategory); });
        }
        // While the offer is up, nothing underneath may act.
        listeners_.onTouch(learnToPlayBg_, [](engine::TouchEvent&) { return true; });
    }

    // A tap handler on "began" that consumes the touch, on from show "did" to hide "will".
    void onTouch(const engine::ObjRef& object, std::function<void()> fn) {
        listeners_.onTap(object, std::move(fn));
    }

    // ---------------------------------------------------------------- actions

    void tapStart() {
        // Once the offer has been answered, Start goes straight into the game. newGame plays the
        // click itself, so the click below must come after this return or it would sound twice.
        if (flag(g_.settings, "overlayHowToPlayClosed")) return newGame();
        click();
        g_.engine.tweens.to(learnToPlay_, {.time = 500, .alpha = 1});
    }

    void answerLearnToPlay(bool okay) {
        // Either answer counts as final. It is stored and saved before the scene changes, so a
        // player coming back from the tutorial can press Start and begin at once.
        g_.settings["overlayHowToPlayClosed"] = true;
        g_.core.saveSettings();
        if (!okay) return newGame();
        click();
        log("Pressed How to play overlay OK button");
        g_.core.fadeToScene("ui.settings_how_to_play");
    }

    // Reached from tapStart when the offer was answered earlier, or from the answer No thanks. It
    // starts the play timer and changes the music before fading to the intro story.
    void newGame() {
        g_.core.startGameplayTimer();
        g_.core.fadeOutAudioMenu();
        g_.core.playAudioPuzzle();
        click();
        g_.core.fadeWhiteToScene("ui.story_intro", 1000);
        g_.core.playSoundFX("harp1", 0, 1);
    }

    void continueGame() {
        const std::string music = g_.setting("currentSceneMusicType");
        // Story and puzzle scenes share the puzzle music. With any other value, an empty one
        // included, the menu music is not faded out here and no new music is started.
        if (music == "main") {
            g_.core.fadeOutAudioMenu();
            g_.core.playAudioMainDelay();
        } else if (music == "story" || music == "puzzle") {
            g_.core.fadeOutAudioMenu();
            g_.core.playAudioPuzzleDelay();
        }
        // A hint cooldown that was still running when the game was left goes on from here: with 12
        // seconds stored the timer starts, with 0 or no value it does not.
        if (number(g_.settings, "hintsCooldownSecondsLeft", 0) > 0) g_.hints.runCooldownTimer();
        click();
        // A resume id that names no scene (a damaged save) would leave the player behind the
        // white curtain: such a game goes on from its first place.
        std::string target = g_.setting("currentScene");
        if (!g_.engine.scenes.isRegistered(target)) target = "scenes.bow";
        g_.core.fadeWhiteToScene(target, 1000);
        g_.core.playSoundFX("harp1", 0, 1);
    }

    void askToExit() {
        // One question at a time.
        for (const auto& a : g_.engine.native.alerts())
            if (a.id == exitAlert_ && a.open) return;
        // The callback holds the game and not this scene, because the answer may come after the
        // menu has gone.
        Game& g = g_;
        exitAlert_ = g_.engine.native.showAlert(g_.core.getLangText("btnExitGameConfirm"), "",
                                                {"Cancel", g_.core.getLangText("btnExitGame")}, [&g](int button) {
                                                    // The value 2 belongs to the second label, the exit;
                                                    // any other answer leaves the game running.
                                                    if (button == 2) g.engine.native.requestExit();
                                                });
    }

    bool gameReset_ = false;
    engine::GroupRef bow_, learnToPlay_;
    std::unique_ptr<WaterLoop> water_;
    std::unique_ptr<DriftingClouds> clouds_;
    std::unique_ptr<RockingBoat> boat_;
    std::unique_ptr<AmbientLoop> stream_;
    std::shared_ptr<engine::Text> btnStart_, btnContinue_, btnResetGame_, btnHowToPlay_, btnMoreGames_, btnSettings_;
    std::shared_ptr<engine::Button> btnExitGame_;
    std::shared_ptr<engine::Rect> learnToPlayBg_;
    std::vector<std::shared_ptr<engine::Image>> links_;
    // The id of the latest exit question, or 0 before the first one.
    int exitAlert_ = 0;
};

}  // namespace

EMBERWAKE_SCENE("ui.main_menu", MainMenu);

}  // namespace game
