#pragma once
// The skeleton every world scene follows: its kind, the lifecycle, hotspots, the back button,
// item pickup and item use, the music switch, the solve exit, the two-flag reveal, fast travel,
// the map key and the wide-screen layout. A scene file declares its objects and its own lines.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/game.hpp"
#include "game/lib/continue_button.hpp"
#include "game/tables/slot.hpp"

namespace game::kit {

enum class Kind { Location, CloseUp, ClueView, Puzzle, CutScene, EndScene };

struct SceneSpec {
    Kind kind = Kind::Location;
    std::string place;           // "shanty_courtyard": the id is "scenes." + place
    std::string parent;          // where the back button leads
    Flag fastTravelFlag;         // fast-travel points only
    std::string musicType;       // "" : "puzzle" for puzzle close-ups, else "main"
    bool switchesMusic = true;   // a puzzle close-up switches back to the main soundtrack on leaving
    std::string mapKey;          // "" : the place in lower camel case (locations and the end scene)
    bool showsHud = true;        // false: the HUD stays hidden while the scene shows (cut-scene stages)
    bool hidesMessage = true;    // false: a text shown here stays over the next scene for its time
};

// "shanty_1_floor_1" -> "shanty1Floor1".
std::string camelCase(const std::string& place);

// A late step in two halves. `tables` runs when it falls due, whether the scene is still shown
// or not (a reveal's flag and sound, a crossing's fade to the other shore); `view` then runs only
// while the visit that asked for it lasts.
struct LateStep {
    std::function<void()> tables;
    std::function<void()> view;
};

// The ways from one scene to the next.
enum class Move { Fade, SlideLeft, SlideRight, SlideUp, SlideDown, Zoom, IntoPuzzle, FadeWhite };

// A hotspot that leads elsewhere, as one declaration.
struct Exit {
    double x = 0, y = 0, w = 0, h = 0;  // the hotspot
    Move move = Move::Fade;
    std::string target;
    double zoomX = 0, zoomY = 0;        // a zoom's fixed point (default: the hotspot's centre)
    double factor = 4;                  // a zoom's factor
    double fadeMs = 400;                // a fade's time each way
    std::string sound;                  // played with the move: before it with soundFirst, else after
    double soundFactor = 1;
    bool soundFirst = false;
    bool footsteps = false;             // a random gravel step right after the move begins
    std::string name;                   // the hotspot's name ("" : "to " and the target's place)
    Flag offWhen;                       // the hotspot stops taking touches once this flag is set
    Flag onlyWhen;                      // it takes touches only once this flag is set
    // A door the game's progress opens and closes, checked at the tap (the hotspot takes every
    // touch either way): it leads on only while every flag of `openWhen` is set and none of
    // `closedWhen`.
    std::vector<Flag> openWhen, closedWhen;
    // A way out along the bottom edge: its band (y and h are the kit's) reaches from the visible
    // bottom edge to above the open satchel, so it is reachable with the satchel open, and it
    // follows that edge on a resize.
    bool alongBottom = false;
    std::function<void()> first;  // the scene's own lines at the tap, before the move
};

// One hotspot with ways the tables choose between at the tap: the first open way is taken, and
// with every way shut the tap does `whenShut`. Each way declares its whole condition (openWhen,
// closedWhen); its place is the doorway's.
struct Doorway {
    double x = 0, y = 0, w = 0, h = 0;
    std::string name;
    std::vector<Exit> ways;
    std::function<void()> whenShut;  // default: nothing
};

struct Pickup {
    std::string item;        // the item id it gives
    std::string picture;     // its picture ("" : images/items/item_ + item + .jpg)
    double x = 0, y = 0;
    std::string takeText;    // text key shown when taken
    Flag takenFlag;          // progress flag set when taken
    Flag appearsWhen; // shown only once this flag is set ("" : from the start)
    std::function<void()> onTaken;  // the scene's own lines after the pickup
    std::function<bool()> takeable; // false: a tap does nothing (drawn, but still out of reach)
    engine::Group* parent = nullptr;  // default: the content group
};

struct ItemUse {
    std::vector<std::string> wants;   // the item (or items) the hotspot takes
    Flag doneFlag;                    // set by the use; when set, the work is done
    std::function<void()> whenDone;   // rule 1: what a tap does once done (default: nothing)
    std::string doneText;             // rule 1 alternative: a text key
    std::function<bool()> usedUp;     // rule 2: true removes the item, false only deselects (default: true)
    bool staysSelected = false;       // rule 2, not used up: the tool stays selected for the scene's next
                                      // hotspot instead (the screwdriver's two screws, the hacksaw's bars)
    std::function<void()> use;        // rule 2: sound and change of scenery
    bool setsDoneFlag = true;         // rule 2 sets doneFlag and saves the steps after `use`
    bool offWhenDone = false;         // the hotspot stops taking touches once done
    bool wrongItemText = true;        // rule 3; false: any item answers like no item
    std::string describe;             // rule 4: the describe text key
    std::string lockedSound;          // rule 4: a locked sound, with its factor
    double lockedFactor = 1;
    std::function<void()> onDescribe; // rule 4: the scene's own extra (a jolt)
    // Rule 2 with a landing: the item is deselected and `use` runs at the tap; the work lands
    // `landsAfter` ms later, also when the player has left by then: the item's removal (when
    // used up), doneFlag and `landed.tables`, then `landed.view` while the visit lasts. From the
    // tap on, the hotspot answers by rule 1.
    double landsAfter = 0;
    LateStep landed;
    // Rule 1 as a way on: once done, a tap takes this way while its own flags let it (its
    // openWhen and closedWhen, besides doneFlag), else whenDone or doneText; its place is the
    // hotspot's. No target: none.
    Exit through;
};

struct SolveExit {
    Flag solvedFlag;
    std::vector<std::string> removePhotos;  // clue photos the puzzle explains
    std::vector<std::string> removeItems;   // clue items it uses up
    double delay = 0;                       // before the way out
    std::string sound;                      // the closing sound, after the delay
    double soundFactor = 1;
    std::string target;                     // default: the parent
    double fadeMs = 650;
    std::function<void()> atOnce;           // the scene's own lines at the solving move
    bool waits = false;                     // the way out waits for finishSolve() (the end of the
                                            // scene's own animation) instead of the delay
    bool musicAtOnce = false;               // the music switches back at the solving move, not on the way out
};

// An effect played with a step: its key and volume factor.
struct Sound {
    std::string key;
    double factor = 1;
};

// When a two-flag reveal is tested.
enum class RevealAt { WillShow, DidShow };

struct Reveal {
    Flag flagA, flagB;
    double delay = 800;              // 0: `play` runs at once, right after `start`
    bool setBAtOnce = true;          // false: B is set when the reveal plays (also after leaving)
    std::vector<Sound> sounds;       // played when the reveal plays, also once the player has left
    std::function<void()> start;     // at once, when the reveal falls due
    std::function<void()> play;      // after the delay, only while the scene is still shown
    std::function<void()> endState;  // later visits: the end state at once
    RevealAt at = RevealAt::WillShow;
};

class Reach;  // the kit's way to the game (kit/reach.hpp), which scene files never include

class WorldScene : public engine::Scene {
public:
    WorldScene(Game& g, SceneSpec spec);

    void create(const engine::SceneEvent& e) final;
    void show(const engine::SceneEvent& e) final;
    void hide(const engine::SceneEvent& e) final;
    void destroy(const engine::SceneEvent& e) final;

    const SceneSpec& spec() const { return spec_; }
    bool hasBackButton() const;
    std::string musicType() const;
    const std::shared_ptr<engine::Image>& backButton() const { return backButton_; }

protected:
    // The scene's own parts of the lifecycle.
    virtual void build() = 0;       // create: objects in order (the back button comes after)
    virtual void onWillShow() {}    // show "will", after the declared objects follow the flags
    virtual void onDidShow() {}     // show "did", after the touches are on, before the HUD shows
    virtual void onFirstDid() {}    // show "did", before the current scene is recorded
    virtual void onWillHide() {}    // hide "will", before the touches go off
    virtual void onBack() {}        // the back action, once, before its click and fade

public:
    // The toolkit below serves the scene itself and the families of the kit.
    engine::Display& display() { return g.engine.display; }
    engine::Group& content() { return content_ ? *content_ : view(); }
    engine::GroupRef contentRef() { return content_ ? content_ : viewRef(); }

    // The stage's geometry, to read.
    const Screen& screen() const { return g.screen; }
    bool isWide() const { return g.device.isWide; }

    // ---- objects ----
    std::shared_ptr<engine::Image> background(const std::string& picture = "");
    std::shared_ptr<engine::Image> picture(const std::string& path, double x, double y, engine::Group* parent = nullptr);
    // Drawn once `flag` is set (at opacity 0 until then).
    std::shared_ptr<engine::Image> overlay(const std::string& path, double x, double y, Flag flag,
                                           engine::Group* parent = nullptr);
    // Drawn once `from` is set until `until` is set (a thing that appears, then is taken).
    std::shared_ptr<engine::Image> overlayUntil(const std::string& path, double x, double y, Flag from, Flag until,
                                                engine::Group* parent = nullptr);
    // Drawn until `flag` is set (at opacity 0 from then on).
    std::shared_ptr<engine::Image> shownUntil(const std::string& path, double x, double y, Flag flag,
                                              engine::Group* parent = nullptr);
    // A group of the scene's own (a board, a door that moves as one), in the content group unless
    // another parent is given.
    engine::GroupRef group(engine::Group* parent = nullptr) { return display().newGroup(parent ? parent : &content()); }
    std::shared_ptr<engine::Image> pickup(const Pickup& p);
    // A rectangle at opacity 0 that takes touches; `tap` runs on "began" and the touch is consumed.
    // With `offWhen`, it stops taking touches once that flag is set.
    std::shared_ptr<engine::Rect> hotspot(double x, double y, double w, double h, std::function<void()> tap,
                                          Flag offWhen = {}, engine::Group* parent = nullptr);
    std::shared_ptr<engine::Rect> itemSpot(double x, double y, double w, double h, ItemUse use,
                                           engine::Group* parent = nullptr);
    // The same rules on an object that is its own hotspot (a screw, a bar).
    void itemUse(const engine::ObjRef& object, ItemUse use);
    // Any object's own touch handler, on from show "did" to hide "will": declared with the view,
    // it listens for each visit, owned by it.
    void onTouch(const engine::ObjRef& object, engine::TouchListener fn);
    // A handler that listens from now until the view is discarded, hide or not (the pieces a
    // family makes and listens to from its construction).
    void listen(const engine::ObjRef& object, engine::TouchListener fn) {
        object->addTouchListener(savingOnce(std::move(fn)), viewRef());
    }
    // A handler on a HUD object while the scene is shown (declared with the view, it is taken
    // off the HUD at every hide and put back at every show); it never consumes the touch.
    void onHudTouch(const engine::ObjRef& hudObject, std::function<void(engine::TouchEvent&)> fn);
    // Runs in show "will" in declaration order (after the declared objects).
    void bind(std::function<void()> fn) { bindings_.push_back(std::move(fn)); }
    // Runs in show "did", after the touches are on and before onDidShow.
    void bindDid(std::function<void()> fn) { didBindings_.push_back(std::move(fn)); }
    // A hotspot that leads to `e.target`; the declared exits are kept for the registry's checks.
    std::shared_ptr<engine::Rect> exit(Exit e, engine::Group* parent = nullptr);
    // (An exit with openWhen or closedWhen is a doorway of that one way.)
    const std::vector<Exit>& exits() const { return exits_; }
    // The hotspot of ways that the game's progress opens and closes; the declared ways are kept,
    // each with its hotspot, for the checks of the island's ways.
    std::shared_ptr<engine::Rect> doorway(Doorway d, engine::Group* parent = nullptr);
    struct DoorWay {
        Exit way;
        std::weak_ptr<engine::DisplayObject> hotspot;
        bool step = false;  // its tap is also a step of the game: a walk never takes it
    };
    const std::vector<DoorWay>& doorWays() const { return doorWays_; }
    // A way out that a family's own tap takes as a step of the game (the push that ends a
    // puzzle), declared with its flags for the same checks; the family checks them at the tap.
    void declareStep(Exit way, const engine::ObjRef& hotspot) { doorWays_.push_back({std::move(way), hotspot, true}); }
    // A way out that a family's ride takes on the scene's own tap (the canoe's crossing),
    // declared with its flags for the same checks; the scene checks them at the tap.
    void declareWay(Exit way, const engine::ObjRef& hotspot) { doorWays_.push_back({std::move(way), hotspot, false}); }
    // Whether a way's flags let it lead on now.
    bool opens(const Exit& e) const;
    // The band of a bottom exit: the open satchel's height, and as much again that it leaves free.
    static constexpr double kBottomBand = 200;
    void reveal(Reveal r);
    // The Continue button of the game's end (the letters' own) in the view, waiting below the
    // visible bottom edge; its resting place, and its slide there.
    engine::GroupRef continueButton(double x) { return newContinueButton(g, view(), x); }
    double continueButtonRestY() const { return game::continueButtonRestY(g); }
    void slideContinueButtonIn(const engine::GroupRef& button) { game::slideContinueButtonIn(g, button); }
    // The wide-screen layout of the content group: shift, then scale.
    void wide(double dy, double scale = 1, double dx = 0);

    // ---- asset paths from the scene's place ----
    // "images/scenes/scene_" + place + suffix + ext.
    std::string scenePath(const std::string& suffix = "", const std::string& ext = ".jpg") const;
    // "images/objects/obj_" + place + "_" + thing + ext.
    std::string objectPath(const std::string& thing, const std::string& ext = ".jpg") const;
    // "images/items/item_" + item + ext.
    static std::string itemPath(const std::string& item, const std::string& ext = ".jpg");

    // ---- moves ----
    // The move of an exit, without its hotspot (for a hotspot that decides where it leads).
    void go(const Exit& e);
    void zoomTo(const std::string& target, double x, double y, double factor = 4);
    void fadeTo(const std::string& target, double ms = 400);
    void slideLeft(const std::string& target) { g.core.slideLeftToScene(target); }
    void slideRight(const std::string& target) { g.core.slideRightToScene(target); }
    void slideUp(const std::string& target) { g.core.slideUpToScene(target); }
    void slideDown(const std::string& target) { g.core.slideDownToScene(target); }
    // A puzzle close-up's soundtrack back to the main one (its back and solve do this already),
    // for a way out that leads on to a place.
    void switchMusicBack();
    // The main soundtrack out and the puzzle one in (a puzzle's own music, back from its clue).
    void puzzleMusic();
    // Into a puzzle close-up: the puzzle's music, then the zoom.
    void enterPuzzle(const std::string& target, double x, double y, double factor = 4);
    // The back action of the back button and the back/escape keys.
    void back();
    // A way out of the scene's own (a Continue): it runs once per visit, and not after the back
    // action or a solve has taken the scene out.
    void leave(const std::function<void()>& way);
    // The solving move. Its table changes always happen, also when the move lands after the
    // player has left (a turn that ends during the back fade); the rest only while shown.
    void solve(const SolveExit& s);
    // The way out of a solve with `waits`, when its animation has ended (ignored once gone).
    void finishSolve();
    // True once the scene is on its way out (back or solve): later ways out are ignored.
    bool leaving() const { return leaving_; }
    // The solve's table changes alone, once per solved flag and view: flag, photos, items. The
    // scene stays, with its HUD and back button (a puzzle that stays on screen, a lock inside a
    // location, each stage of a two-stage puzzle). True the first time; solve() after a latch
    // still takes the way out.
    bool latchSolve(const SolveExit& s);
    bool solveLatched(Flag solvedFlag = {}) const;
    // This visit shows without the HUD (hides it at once when already shown).
    void withoutHud();

    // ---- state ----
    bool step(Flag f) const { return g.step(f); }
    void setStep(Flag f, bool value = true);
    // Several flags set and saved together, in one save.
    void setSteps(const std::vector<Flag>& flags);
    // Flags set to their own values (some on, some off), saved once.
    void setSteps(const std::vector<std::pair<Flag, bool>>& values);
    // A puzzle's saved state through its slot, and a new state written and saved at once.
    template <class T>
    T saved(const Slot<T>& slot) const { return slot.read(g.settings); }
    template <class T>
    void save(const Slot<T>& slot, const T& value) {
        slot.write(g.settings, value);
        saveSettings();
    }
    std::string selected() const { return g.currentSelectedItem; }
    void say(const std::string& textKey) { g.message.show(g.core.getLangText(textKey)); }
    int sfx(const std::string& key, double factor = 1, int loops = 0) { return g.core.playSoundFX(key, loops, factor); }
    // The forest's falling leaves over what the scene has drawn so far (its content unless another
    // group is given), and their opacity (hidden while a scene fades in).
    void fallingLeaves(engine::Group* parent = nullptr) { g.core.showFallingLeaves(parent ? *parent : content()); }
    void setFallingLeavesAlpha(double alpha) {
        for (const auto& leaf : g.core.objFallingLeaf)
            if (leaf) leaf->alpha = alpha;
    }
    // "footstepsGravel" + 1..5 at 0.6 and friends.
    void footsteps() { sfx("footstepsGravel" + std::to_string(g.randomInt(1, 5)), 0.6); }

    // ---- verbs: what a scene asks of the game ----
    int play(const std::string& soundKey, double factor = 1, int loops = 0) { return sfx(soundKey, factor, loops); }
    // Into the satchel; the picture (when still on the stage) goes to opacity 0.
    void give(const std::string& item, const std::weak_ptr<engine::DisplayObject>& picture = {});
    // Out of the satchel (which also clears the selection).
    void take(const std::string& item);
    void deselect();
    // One of the three stock texts; the selection stays.
    void wrongItem();
    void removePhoto(const std::string& photo);
    void saveSettings();
    // A one-time notice kept in the settings: true while `key` still reads `pending` (a missing
    // key reads false). It is then flipped and saved at once, before anything shows, so the
    // notice comes once per installation whatever happens next.
    bool oneTime(const std::string& key, bool pending);
    void hideHud();
    // The message line shows in this view rather than the HUD's (until the view is gone).
    void messageLineHere() { g.message.load(view()); }
    // The play-time record ends (the game's end).
    void endGameplayTimer() { g.core.endGameplayTimer(); }
    // The scene's view shakes (a thud, a rumble).
    void shake(int steps, double amplitude) { g.core.shakeScreen(viewRef(), steps, amplitude); }
    std::string text(const std::string& textKey) const { return g.core.getLangText(textKey); }
    // A hint bubble in the scene's view, hidden until brought in.
    Bubble makeBubble(const std::string& textKey, double x, double y, bool arrowAtRight = false);
    // The bubbles' fade-in and slide, owned by the visit.
    void bringBubbleIn(const Bubble& b, engine::TweenSpec slide) { g.hud.bringBubbleIn(b.group, std::move(slide), visit_); }
    // A bubble brought in after a wait (`show` brings it in): a tap that puts it away early
    // ends the wait and the slide together, and both end with the visit.
    void showBubbleAfter(Bubble& b, double ms, std::function<void()> show);
    void hideBubble(Bubble& b);
    // The bubble goes, and its wait ends, when any of these HUD buttons is touched while the
    // scene is shown.
    void hideBubbleOnHudTouch(Bubble& b, const std::vector<engine::ObjRef>& buttons);
    void hideBubbleOnMapButton(Bubble& b) { hideBubbleOnHudTouch(b, {g.hud.btnMap}); }
    // The tween of an object of the view, dropped with the object.
    engine::TweenId tween(const engine::ObjRef& object, engine::TweenSpec spec) { return g.engine.tweens.to(object, std::move(spec)); }
    // The object's tweens stop where they are.
    void stopTweens(const engine::ObjRef& object) { g.engine.tweens.cancel(object); }
    bool tweening(const engine::ObjRef& object) const { return g.engine.tweens.countFor(object.get()) > 0; }
    // Tweens of one object one after another, each as the one before ends (a step's own
    // onComplete runs first). They end with the object, as a tween does, and with the visit
    // too where `withTheVisit`.
    void tweenSteps(const engine::ObjRef& object, std::vector<engine::TweenSpec> steps, bool withTheVisit = false);
    // The same with each step asked for as the one before ends (`next(i)`, nullopt ends them), so
    // a step may act as it begins; nothing is asked for once the steps have ended.
    void tweenSteps(const engine::ObjRef& object, engine::Tweens::ChainStep next, bool withTheVisit = false);
    // The object's alpha goes to `to` and then back to `back`, `ms` each way (a flash, a blink).
    void blink(const engine::ObjRef& object, double to, double back, double ms) {
        tweenSteps(object, {{.time = ms, .alpha = to}, {.time = ms, .alpha = back}});
    }

    // ---- time ----
    // Two kinds of delayed step; the form at the call says which one survives a departure.
    // duringVisit: owned by the visit, wholly. It runs only while the visit that asked for it
    // lasts (from create to hide "will" or the view's discard) and ends silently after that: for
    // what only the view shows, and for the few steps that must not outlast the visit (ambience,
    // a way out that would change the scene a second time).
    engine::TimerId duringVisit(double ms, std::function<void()> fn, int iterations = 1);
    // later: a late step (see LateStep). Its `tables` half lands when it falls due, also after the
    // player has left (flags, items, photos, saves, sounds, a timed scene change); its `view`
    // half runs only while the visit that asked for it lasts. Neither half runs once the module
    // itself is discarded (a game reset).
    using Late = LateStep;
    engine::TimerId later(double ms, Late step);
    // A step asked for with duringVisit() or later() is called off (both halves of a late step),
    // and its id cleared.
    void callOff(engine::TimerId& id);
    // True while the game's recorded current scene is this one (a sound meant only for a player
    // who is still here, or back here, when it falls due).
    bool current() const;
    // The present visit, as an owner of timers, tween chains and listeners.
    engine::Owner visitOwner() const { return visit_; }
    bool shown() const { return shown_; }
    // A sound channel of the scene's own, taken when the view is built; never one it has taken
    // already for this view, playing or not. 0 when none is free.
    int takeChannel(int from = 5);
    // Hide "will" fades the channel out over `fadeOutMs`.
    void playOnChannel(int channel, const std::string& key, double factor, double fadeOutMs = 400);
    void fadeOutChannel(int channel, double ms) { g.core.fadeOutAudioChannel(channel, ms); }
    // Runs on every resize while the scene is shown (after the back button is placed again).
    void onResize(std::function<void()> fn) { resizeFns_.push_back(std::move(fn)); }

private:
    // Every table a touch saves is written once, when the touch's handler returns.
    engine::TouchListener savingOnce(engine::TouchListener fn);
    friend class Reach;
    Game& g;  // the kit's own way to the game (kit/reach.hpp)
    struct DeclaredTouch {
        engine::ObjRef object;
        engine::TouchListener fn;
    };
    std::shared_ptr<engine::Rect> spot(double x, double y, double w, double h, Flag offWhen,
                                       engine::Group* parent);
    void land(const std::weak_ptr<engine::DisplayObject>& spot, const ItemUse& u, const std::string& item);
    void makeBackButton();
    void placeBackButton(bool atCreate);
    // The declared touches start listening, owned by the present visit.
    void listenForTheVisit();

    SceneSpec spec_;
    engine::GroupRef content_;
    std::shared_ptr<engine::Image> backButton_;
    std::vector<std::function<void()>> bindings_, didBindings_;
    std::vector<Exit> exits_;
    std::vector<DoorWay> doorWays_;
    std::vector<DeclaredTouch> touches_;
    bool listening_ = false;  // the declared touches listen for the present visit
    std::vector<std::pair<int, double>> ownChannels_;
    std::vector<int> takenChannels_;  // handed out for this view
    std::vector<std::function<void()>> resizeFns_;
    SolveExit pendingExit_;
    void exitAfterSolve();
    engine::Scope visit_;   // one visit: create (or a new show) to hide "will" or the discard
    engine::Scope module_;  // the module's own life: ends when removeHidden discards it
    bool shown_ = false;
    bool leaving_ = false;
    bool solving_ = false;
    bool exitPending_ = false;
    std::vector<Flag> latched_;
    bool hudOff_ = false;
};

}  // namespace game::kit
