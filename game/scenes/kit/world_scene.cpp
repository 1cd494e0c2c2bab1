/*
 * Turns the engine's scene events into one shared life for every world scene, and builds the
 * objects, touches and ways out that a scene declares. During create, build() fills lists of
 * bindings, touches and exits; show "will" then replays the bindings and show "did" attaches the
 * touches, so a view shown again follows the flags as they stand. visit_ closes at hide "will" and
 * ends the timers and listeners it owns, while module_ lets later() finish its table changes after
 * the player has gone. back(), leave() and solve() share leaving_, so the first to set it decides
 * the way out.
 */
#include "game/scenes/kit/world_scene.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/input/keys.hpp"

namespace game::kit {

using engine::Phase;

// An underscore is dropped and raises the character after it. The raise is spent on that character
// even when it is a digit, and two underscores in a row act as one: "old_pier" gives "oldPier",
// "a__b" gives "aB".
std::string camelCase(const std::string& place) {
    std::string out;
    bool upper = false;
    for (char c : place) {
        if (c == '_') { upper = true; continue; }
        // toupper is undefined for negative values, hence the cast to unsigned char first.
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}

WorldScene::WorldScene(Game& game, SceneSpec spec) : g(game), spec_(std::move(spec)) {
    // A key given in the spec wins. For the other kinds an empty key stays empty, and show "did"
    // then leaves the map alone.
    if (spec_.mapKey.empty() && (spec_.kind == Kind::Location || spec_.kind == Kind::EndScene))
        spec_.mapKey = camelCase(spec_.place);
}

bool WorldScene::hasBackButton() const {
    return spec_.kind == Kind::CloseUp || spec_.kind == Kind::ClueView || spec_.kind == Kind::Puzzle;
}

std::string WorldScene::musicType() const {
    if (!spec_.musicType.empty()) return spec_.musicType;
    return spec_.kind == Kind::Puzzle ? "puzzle" : "main";
}

// ---------------------------------------------------------------- lifecycle

void WorldScene::create(const engine::SceneEvent&) {
    // Opened before build(), because a scene may already ask for timers there and they are owned
    // by this visit.
    visit_.open();
    shown_ = false;
    leaving_ = false;
    solving_ = false;
    exitPending_ = false;
    latched_.clear();
    hudOff_ = false;
    // build() appends to these lists, so they must be empty first: the same scene object can be
    // created again, and old entries would act on objects of the former view.
    bindings_.clear();
    didBindings_.clear();
    exits_.clear();
    doorWays_.clear();
    resizeFns_.clear();
    touches_.clear();
    listening_ = false;
    ownChannels_.clear();
    takenChannels_.clear();
    backButton_.reset();
    content_.reset();
    // Must exist before build(), since content() falls back to the view itself while content_ is
    // empty and the scene's objects would land there.
    if (hasBackButton()) {
        content_ = display().newGroup(&view());
        content_->name = "content";
    }
    build();
    // The button goes into the view rather than the content group, so the shift and scale of
    // wide() do not move it.
    if (hasBackButton()) makeBackButton();
}

void WorldScene::show(const engine::SceneEvent& e) {
    if (e.phase == "will") {
        // Shown again without a new view (a change to the scene that is showing): a new visit.
        if (!visit_.isOpen()) visit_.open();
        // These run before onWillShow(), so the scene's own code there finds the declared objects
        // already matching the flags and can still override them.
        for (auto& b : bindings_) b();
        onWillShow();
        return;
    }
    if (e.phase != "did") return;
    // Set before the hooks below, because solve() takes its way out, and withoutHud() acts at
    // once, only while this is true.
    shown_ = true;
    onFirstDid();
    if (!spec_.fastTravelFlag.empty()) g.core.showFastTravelTooltip(spec_.fastTravelFlag);
    // A cut scene leaves currentScene as it was, so the settings go on naming the scene recorded
    // before it.
    if (spec_.kind != Kind::CutScene) {
        g.settings["currentScene"] = sceneId();
        g.settings["currentSceneMusicType"] = musicType();
        g.core.saveSettings();
    }
    if (!spec_.mapKey.empty()) g.core.updateMap(spec_.mapKey);
    if (hasBackButton() || !resizeFns_.empty())
        g.engine.events.on("resize", [this](const engine::RuntimeEvent&) {
            placeBackButton(false);
            for (auto& fn : resizeFns_) fn();
            return false;
        }, visit_);
    // Comes before the did-bindings and onDidShow(); from here on a touch handler declared late is
    // attached at once by onTouch().
    listenForTheVisit();
    for (auto& b : didBindings_) b();
    onDidShow();
    if (hasBackButton())
        g.engine.events.on("key", [this](const engine::RuntimeEvent& k) {
            if (!engine::isBackKeyDown(k)) return false;
            back();
            return true;
        }, visit_);
    // Decided last, so that a withoutHud() called from build() or any earlier hook of this show is
    // honoured.
    if (!spec_.showsHud || hudOff_) hideHud();
    // Arrived while already being left (the map tapped during a slide in): the HUD stays as
    // the way out left it, not over the screen that comes next.
    else if (spec_.kind != Kind::CutScene && spec_.kind != Kind::EndScene && !g.core.leavingFor(sceneId())) g.hud.show();
}

void WorldScene::hide(const engine::SceneEvent& e) {
    if (e.phase != "will") return;
    // Runs while the visit is still open and shown_ is still true, so the scene can use both for a
    // last time.
    onWillHide();
    shown_ = false;
    // The visit ends: its timers, loops and listeners go with it.
    visit_.close();
    // The closed visit took the listeners with it; clearing this lets the next show "did" attach
    // them again.
    listening_ = false;
    for (auto [ch, ms] : ownChannels_) g.core.fadeOutAudioChannel(ch, ms);
    // Only the list of playing channels is emptied. takenChannels_ stays, so the channels handed
    // out for this view are not handed out twice if it is shown again.
    ownChannels_.clear();
    if (spec_.kind != Kind::CutScene && spec_.hidesMessage) g.message.hide();
}

// Closes the visit also for a view discarded without a hide "will". module_ is left open here, so
// the tables of a pending later() still land.
void WorldScene::destroy(const engine::SceneEvent&) {
    visit_.close();
    shown_ = false;
}

void WorldScene::listenForTheVisit() {
    // A second show "did" within one visit would otherwise attach each handler twice and run it
    // twice per tap.
    if (listening_) return;
    listening_ = true;
    for (auto& t : touches_) t.object->addTouchListener(t.fn, visit_);
}

// ---------------------------------------------------------------- objects

std::shared_ptr<engine::Image> WorldScene::background(const std::string& pic) {
    auto bg = picture(pic.empty() ? scenePath() : pic, g.screen.centerX, g.screen.centerY);
    bg->name = "background";
    return bg;
}

// Without a parent the image goes into the content group. It is named after its file without
// folder or extension: "images/items/item_rope.jpg" becomes "item_rope".
std::shared_ptr<engine::Image> WorldScene::picture(const std::string& path, double x, double y, engine::Group* parent) {
    auto img = display().newImage(parent ? parent : &content(), path);
    img->x = x;
    img->y = y;
    img->name = std::filesystem::path(path).stem().string();
    return img;
}

// The flag is read only at show "will". Setting it while the scene is showing does not draw the
// image; the scene must raise the alpha itself if it should appear at once.
std::shared_ptr<engine::Image> WorldScene::overlay(const std::string& path, double x, double y, Flag flagName,
                                                   engine::Group* parent) {
    auto img = picture(path, x, y, parent);
    img->alpha = 0;
    // The binding stays in bindings_ until the next create, so it holds the image weakly and does
    // not keep it alive after its view.
    std::weak_ptr<engine::Image> weak = img;
    bind([this, weak, flagName] {
        if (auto i = weak.lock(); i && step(flagName)) i->alpha = 1;
    });
    return img;
}

std::shared_ptr<engine::Image> WorldScene::shownUntil(const std::string& path, double x, double y,
                                                      Flag flagName, engine::Group* parent) {
    auto img = picture(path, x, y, parent);
    std::weak_ptr<engine::Image> weak = img;
    bind([this, weak, flagName] {
        if (auto i = weak.lock(); i && step(flagName)) i->alpha = 0;
    });
    return img;
}

std::shared_ptr<engine::Image> WorldScene::overlayUntil(const std::string& path, double x, double y,
                                                        Flag from, Flag until,
                                                        engine::Group* parent) {
    auto img = overlay(path, x, y, from, parent);
    // With both flags set the first binding raises the alpha to 1 and this one puts it back to 0;
    // in the other order a thing already taken would reappear.
    std::weak_ptr<engine::Image> weak = img;
    // Tested after the overlay's own flag.
    bind([this, weak, until] {
        if (auto i = weak.lock(); i && step(until)) i->alpha = 0;
    });
    return img;
}

std::shared_ptr<engine::Image> WorldScene::pickup(const Pickup& p) {
    auto img = picture(p.picture.empty() ? itemPath(p.item) : p.picture, p.x, p.y, p.parent);
    img->name = p.item;
    img->alpha = p.appearsWhen.empty() ? 1 : 0;
    std::weak_ptr<engine::Image> weak = img;
    bind([this, weak, p] {
        auto i = weak.lock();
        if (!i) return;
        if (!p.appearsWhen.empty() && step(p.appearsWhen)) i->alpha = 1;
        // Tested after appearsWhen, so an item that has both appeared and been taken stays hidden.
        if (step(p.takenFlag)) i->alpha = 0;
    });
    onTouch(img, [this, weak, p](engine::TouchEvent& e) {
        if (e.phase != Phase::Began) return true;
        auto i = weak.lock();
        // An item still out of reach consumes the tap all the same, so nothing beneath it answers
        // instead.
        if (!i || (p.takeable && !p.takeable())) return true;
        say(p.takeText);
        give(p.item, i);
        // The flag is set before onTaken, so the scene's own lines already see the item as taken.
        setStep(p.takenFlag);
        if (p.onTaken) p.onTaken();
        return true;
    });
    return img;
}

std::shared_ptr<engine::Rect> WorldScene::spot(double x, double y, double w, double h, Flag offWhen,
                                               engine::Group* parent) {
    auto r = display().newRect(parent ? parent : &content(), x, y, w, h);
    r->alpha = 0;
    r->isHitTestable = true;
    // The binding only ever switches the spot off. A flag cleared again later does not bring it
    // back within the same view.
    if (!offWhen.empty()) {
        std::weak_ptr<engine::Rect> weak = r;
        bind([this, weak, offWhen] {
            if (auto s = weak.lock(); s && step(offWhen)) s->isHitTestable = false;
        });
    }
    return r;
}

std::shared_ptr<engine::Rect> WorldScene::hotspot(double x, double y, double w, double h, std::function<void()> tap,
                                                  Flag offWhen, engine::Group* parent) {
    auto r = spot(x, y, w, h, offWhen, parent);
    onTouch(r, [tap](engine::TouchEvent& e) {
        if (e.phase == Phase::Began && tap) tap();
        return true;
    });
    return r;
}

std::shared_ptr<engine::Rect> WorldScene::itemSpot(double x, double y, double w, double h, ItemUse u, engine::Group* parent) {
    // The flag reaches the spot only with offWhenDone. Otherwise the spot goes on taking touches
    // after the work is done, which the whenDone and doneText answers need.
    auto r = spot(x, y, w, h, u.offWhenDone ? u.doneFlag : Flag{}, parent);
    itemUse(r, std::move(u));
    return r;
}

// A tap is answered by the first rule that fits: the work is done, a wanted item is selected, some
// other item is selected, or else the describe text and locked sound. The selected item is read at
// each tap, not when the hotspot is declared.
void WorldScene::itemUse(const engine::ObjRef& object, ItemUse u) {
    std::weak_ptr<engine::DisplayObject> weak = object;
    if (!u.through.target.empty()) {
        // A reference, so the place and zoom point are written into u itself and reach the copy
        // that the touch handler captures below.
        Exit& t = u.through;
        t.x = object->x, t.y = object->y, t.w = object->width, t.h = object->height;
        if (t.zoomX == 0 && t.zoomY == 0) t.zoomX = t.x, t.zoomY = t.y;
        // The copy kept for the checks also carries doneFlag as a condition. The handler's own way
        // does without it, as it is tried only once the work counts as done.
        Exit declared = t;
        if (!u.doneFlag.empty() && std::find(t.openWhen.begin(), t.openWhen.end(), u.doneFlag) == t.openWhen.end())
            declared.openWhen.insert(declared.openWhen.begin(), u.doneFlag);
        doorWays_.push_back({std::move(declared), object});
    }
    // A landing on its way counts as done work for the rest of this view.
    auto landing = std::make_shared<bool>(false);
    // The landing mark is shared because the handler is copied each time it is attached; every
    // copy, on later visits of this view too, must see the same mark.
    onTouch(object, [this, weak, u, landing](engine::TouchEvent& e) {
        if (e.phase != Phase::Began) return true;
        const std::string item = selected();
        if (*landing || (!u.doneFlag.empty() && step(u.doneFlag))) {
            // An open way comes first; while its own flags keep it shut, the tap falls back to
            // whenDone, then to doneText.
            if (!u.through.target.empty() && opens(u.through)) go(u.through);
            else if (u.whenDone) u.whenDone();
            else if (!u.doneText.empty()) say(u.doneText);
            return true;
        }
        if (!item.empty() && std::find(u.wants.begin(), u.wants.end(), item) != u.wants.end()) {
            if (u.landsAfter > 0) {
                land(weak, u, item);
                *landing = true;
                return true;
            }
            // usedUp is asked before `use` runs and before the flag is set, so it sees the state
            // from before this use. staysSelected matters only when the item is kept.
            if (!u.usedUp || u.usedUp()) take(item);
            else if (!u.staysSelected) deselect();
            if (u.use) u.use();
            // Set after `use`, so code in `use` that reads doneFlag still finds it unset.
            if (u.setsDoneFlag && !u.doneFlag.empty()) setStep(u.doneFlag);
            if (u.offWhenDone)
                if (auto s = weak.lock()) s->isHitTestable = false;
            return true;
        }
        // With wrongItemText false, a wrong item drops through to the describe answer, as if
        // nothing were selected.
        if (!item.empty() && u.wrongItemText) {
            wrongItem();
            return true;
        }
        if (!u.describe.empty()) say(u.describe);
        if (!u.lockedSound.empty()) sfx(u.lockedSound, u.lockedFactor);
        if (u.onDescribe) u.onDescribe();
        return true;
    });
}

// With landsAfter 500, the tap deselects and runs `use` at 0 ms, and the flag and the item's
// removal follow at 500. A player who leaves at 300 still gets both; only the view half is
// skipped.
void WorldScene::land(const std::weak_ptr<engine::DisplayObject>& spot, const ItemUse& u, const std::string& item) {
    if (!u.staysSelected) deselect();
    if (u.use) u.use();
    // Whether the item is used up is read when the work lands, with the flags as they are then.
    later(u.landsAfter, {.tables = [this, u, item] {
                             // Read before landed.tables and doneFlag change anything, since the
                             // answer may depend on the very flags they set.
                             const bool usedUp = !u.usedUp || u.usedUp();
                             if (u.landed.tables) u.landed.tables();
                             if (u.setsDoneFlag && !u.doneFlag.empty()) setStep(u.doneFlag);
                             if (usedUp) take(item);
                         },
                         .view = [u, spot] {
                             if (u.offWhenDone)
                                 if (auto s = spot.lock()) s->isHitTestable = false;
                             if (u.landed.view) u.landed.view();
                         }});
}

engine::TouchListener WorldScene::savingOnce(engine::TouchListener fn) {
    return [this, fn = std::move(fn)](engine::TouchEvent& e) {
        // The hold is a local object, so it covers the whole of fn and is released on every way
        // out of it, an early return included.
        Core::SaveHold hold(g.core);
        return fn(e);
    };
}

// Declared before show "did", the handler only waits in the list; declared during the visit, it is
// also attached at once. Either way it stays listed and returns with the next visit.
void WorldScene::onTouch(const engine::ObjRef& object, engine::TouchListener fn) {
    touches_.push_back({object, savingOnce(std::move(fn))});
    if (listening_) object->addTouchListener(touches_.back().fn, visit_);
}

void WorldScene::onHudTouch(const engine::ObjRef& hudObject, std::function<void(engine::TouchEvent&)> fn) {
    if (!hudObject) return;
    // Returning false leaves the touch to the HUD object's own handler, so the button still does
    // its work.
    onTouch(hudObject, [fn](engine::TouchEvent& e) { fn(e); return false; });
}

// The flags give three cases: A without B plays the reveal, B set goes straight to endState, and
// neither does nothing. With setBAtOnce, B is saved before anything plays, so leaving early makes
// the next visit show the end state.
void WorldScene::reveal(Reveal r) {
    auto test = [this, r] {
        if (step(r.flagA) && !step(r.flagB)) {
            if (r.setBAtOnce) setStep(r.flagB);
            if (r.start) r.start();
            auto lands = [this, r] {
                if (!r.setBAtOnce) setStep(r.flagB);
                for (const auto& s : r.sounds) sfx(s.key, s.factor);
            };
            // Without a delay everything happens inside the show event itself, in the same order
            // as the timed case: flag and sounds first, then play.
            if (r.delay <= 0) {
                lands();
                if (r.play) r.play();
                return;
            }
            later(r.delay, {.tables = lands, .view = r.play});
        } else if (step(r.flagB) && r.endState) {
            r.endState();
        }
    };
    if (r.at == RevealAt::DidShow) bindDid(std::move(test));
    else bind(std::move(test));
}

std::shared_ptr<engine::Rect> WorldScene::exit(Exit e, engine::Group* parent) {
    // An exit with progress conditions becomes a doorway with a single way, where they are tested
    // at each tap. offWhen and onlyWhen below are read at show "will" instead.
    if (!e.openWhen.empty() || !e.closedWhen.empty()) {
        const std::string name = e.name;
        return doorway({.x = e.x, .y = e.y, .w = e.w, .h = e.h, .name = name, .ways = {std::move(e)}}, parent);
    }
    if (e.zoomX == 0 && e.zoomY == 0) {
        e.zoomX = e.x;
        e.zoomY = e.y;
    }
    // y is the centre of the band: with the visible bottom at 800 and a band of 200, y is 700 and
    // the hotspot covers 600 to 800. The resize handler below repeats the sum to keep it on the
    // edge.
    if (e.alongBottom) {
        e.h = kBottomBand;
        e.y = g.screen.screenBottom - kBottomBand / 2;
    }
    auto r = spot(e.x, e.y, e.w, e.h, e.offWhen, parent);
    // Named for where it leads, as the guides drawn without the art show it.
    r->name = !e.name.empty() ? e.name : "to " + (e.target.rfind("scenes.", 0) == 0 ? e.target.substr(7) : e.target);
    if (e.alongBottom) {
        std::weak_ptr<engine::Rect> weak = r;
        onResize([this, weak] {
            if (auto s = weak.lock()) s->y = g.screen.screenBottom - kBottomBand / 2;
        });
    }
    if (!e.onlyWhen.empty()) {
        // Starts closed, and the binding opens it at the first show "will" that finds the flag
        // set.
        r->isHitTestable = false;
        std::weak_ptr<engine::Rect> weak = r;
        bind([this, weak, flagName = e.onlyWhen] {
            if (auto s = weak.lock(); s && step(flagName)) s->isHitTestable = true;
        });
    }
    onTouch(r, [this, e](engine::TouchEvent& t) {
        if (t.phase == Phase::Began) go(e);
        return true;
    });
    // Moved only now, because the touch handler above had to copy the exit first.
    exits_.push_back(std::move(e));
    return r;
}

std::shared_ptr<engine::Rect> WorldScene::doorway(Doorway d, engine::Group* parent) {
    auto r = spot(d.x, d.y, d.w, d.h, {}, parent);
    r->name = d.name;
    // Each way takes the doorway's place and name, whatever it declared itself; only a zoom point
    // other than 0, 0 is kept.
    for (auto& w : d.ways) {
        w.x = d.x, w.y = d.y, w.w = d.w, w.h = d.h;
        if (w.zoomX == 0 && w.zoomY == 0) w.zoomX = d.x, w.zoomY = d.y;
        w.name = d.name;
    }
    onTouch(r, [this, ways = d.ways, shut = d.whenShut](engine::TouchEvent& t) {
        if (t.phase != Phase::Began) return true;
        // Declaration order decides when several ways are open, so the more specific way must come
        // before the general one.
        const auto open = std::find_if(ways.begin(), ways.end(), [this](const Exit& w) { return opens(w); });
        if (open != ways.end()) go(*open);
        else if (shut) shut();
        return true;
    });
    for (auto& w : d.ways) doorWays_.push_back({std::move(w), r});
    return r;
}

// Empty lists put up no bar, so a way without conditions is open. With openWhen {A, B} and
// closedWhen {C}, it opens once A and B are set and shuts again when C is set.
bool WorldScene::opens(const Exit& e) const {
    return std::all_of(e.openWhen.begin(), e.openWhen.end(), [this](Flag f) { return step(f); }) &&
           std::none_of(e.closedWhen.begin(), e.closedWhen.end(), [this](Flag f) { return step(f); });
}

// Does nothing on a narrow screen. Shift and scale are applied on top of the present values, so a
// second call adds to the first: a dy of 10 twice moves the group by 20.
void WorldScene::wide(double dy, double scale, double dx) {
    if (!g.device.isWide) return;
    auto& c = content();
    c.x += dx;
    c.y += dy;
    c.xScale *= scale;
    c.yScale *= scale;
}

// ---------------------------------------------------------------- back button

void WorldScene::makeBackButton() {
    backButton_ = display().newImage(&view(), "images/hud/hud_btn_back.png");
    backButton_->name = "btnBack";
    backButton_->setScale(g.device.isWide ? 0.7 : 0.8);
    placeBackButton(true);
    onTouch(backButton_, [this](engine::TouchEvent& e) {
        if (e.phase == Phase::Began) back();
        return true;
    });
}

void WorldScene::placeBackButton(bool atCreate) {
    if (!backButton_) return;
    // 60 at creation, 65 after any resize: the screen's own rule.
    backButton_->x = g.screen.screenLeft + (g.device.isWide ? 85 : (atCreate ? 60 : 65));
    backButton_->y = g.screen.screenBottom - 175;
}

void WorldScene::back() {
    leave([this] {
        onBack();
        switchMusicBack();
        sfx("menuButtonClick");
        fadeTo(spec_.parent);
    });
}

// The mark is set before `way` runs, so a way that itself leads to back() or leave() is not taken
// twice.
void WorldScene::leave(const std::function<void()>& way) {
    if (leaving_) return;
    leaving_ = true;
    way();
}

void WorldScene::switchMusicBack() {
    // Only a puzzle that changed the music changes it back; the call is harmless for the other
    // kinds, which is why back() makes it unconditionally.
    if (spec_.kind != Kind::Puzzle || !spec_.switchesMusic) return;
    g.core.fadeOutAudioPuzzle();
    g.core.playAudioMainDelay();
}

bool WorldScene::latchSolve(const SolveExit& s) {
    // Keyed by flag, so each stage of a puzzle counts once. Solves without a flag share the empty
    // one, and only the first of them in a view has an effect.
    if (solveLatched(s.solvedFlag)) return false;
    latched_.push_back(s.solvedFlag);
    // Progress first and always: a solve that lands after the player has gone still counts.
    for (const auto& p : s.removePhotos) removePhoto(p);
    if (!s.solvedFlag.empty()) setStep(s.solvedFlag);
    for (const auto& i : s.removeItems) take(i);
    return true;
}

bool WorldScene::solveLatched(Flag solvedFlag) const {
    return std::find(latched_.begin(), latched_.end(), solvedFlag) != latched_.end();
}

void WorldScene::withoutHud() {
    hudOff_ = true;
    if (shown_) hideHud();
}

void WorldScene::solve(const SolveExit& s) {
    if (solving_) return;
    solving_ = true;
    // Stands before the test for leaving, so a puzzle solved during the fade out keeps its flag
    // and used items although the way out is skipped.
    latchSolve(s);
    if (leaving_ || !shown_) return;
    leaving_ = true;
    hideHud();
    if (backButton_) backButton_->alpha = 0;
    if (s.musicAtOnce) switchMusicBack();
    if (s.atOnce) s.atOnce();
    // Copied because the caller's object may be gone by the time the delay or the animation has
    // ended.
    pendingExit_ = s;
    exitPending_ = true;
    // The way out is the visit's: its tables have landed already, and a scene left meanwhile is
    // not changed a second time.
    if (!s.waits) duringVisit(s.delay, [this] { exitAfterSolve(); });
}

void WorldScene::finishSolve() { exitAfterSolve(); }

void WorldScene::exitAfterSolve() {
    // Spent on first use, so the way out is taken once whether the timer or finishSolve() arrives,
    // and not at all after the scene is hidden.
    if (!exitPending_ || !shown_) return;
    exitPending_ = false;
    const SolveExit& s = pendingExit_;
    if (!s.musicAtOnce) switchMusicBack();
    if (!s.sound.empty()) sfx(s.sound, s.soundFactor);
    g.core.fadeToScene(s.target.empty() ? spec_.parent : s.target, s.fadeMs);
}

// ---------------------------------------------------------------- moves and state

std::string WorldScene::scenePath(const std::string& suffix, const std::string& ext) const {
    return "images/scenes/scene_" + spec_.place + suffix + ext;
}

std::string WorldScene::objectPath(const std::string& thing, const std::string& ext) const {
    return "images/objects/obj_" + spec_.place + "_" + thing + ext;
}

std::string WorldScene::itemPath(const std::string& item, const std::string& ext) { return "images/items/item_" + item + ext; }

// Runs `first`, then the move, with the sound on one side of it only: before with soundFirst,
// otherwise after. It does not test leaving_; a caller that must leave once wraps it in leave().
void WorldScene::go(const Exit& e) {
    if (e.first) e.first();
    if (!e.sound.empty() && e.soundFirst) sfx(e.sound, e.soundFactor);
    switch (e.move) {
        case Move::Fade: fadeTo(e.target, e.fadeMs); break;
        case Move::SlideLeft: slideLeft(e.target); break;
        case Move::SlideRight: slideRight(e.target); break;
        case Move::SlideUp: slideUp(e.target); break;
        case Move::SlideDown: slideDown(e.target); break;
        case Move::Zoom: zoomTo(e.target, e.zoomX, e.zoomY, e.factor); break;
        case Move::IntoPuzzle: enterPuzzle(e.target, e.zoomX, e.zoomY, e.factor); break;
        case Move::FadeWhite: g.core.fadeWhiteToScene(e.target, e.fadeMs); break;
    }
    if (!e.sound.empty() && !e.soundFirst) sfx(e.sound, e.soundFactor);
    if (e.footsteps) footsteps();
}

void WorldScene::give(const std::string& item, const std::weak_ptr<engine::DisplayObject>& picture) {
    auto p = picture.lock();
    // A picture of a view that has gone is not handed on: the satchel takes the item alone.
    if (p && p->isRemoved()) p.reset();
    g.inventory.addItemToInventory(p, item);
}

void WorldScene::take(const std::string& item) { g.inventory.removeItemFromInventory(item); }
void WorldScene::deselect() { g.inventory.clearSelectedItem(); }
void WorldScene::wrongItem() { g.message.wrongItem(); }
void WorldScene::removePhoto(const std::string& photo) { g.core.removeCameraPhoto(photo); }
void WorldScene::saveSettings() { g.core.saveSettings(); }
void WorldScene::hideHud() { g.hud.hide(); }

bool WorldScene::oneTime(const std::string& key, bool pending) {
    // On a new installation the key reads false, so oneTime(key, false) returns true once, stores
    // true, and returns false from then on. With pending true, the notice waits until something
    // has stored true under the key.
    if (boolean(g.settings, key, false) != pending) return false;
    g.settings[key] = !pending;
    saveSettings();
    return true;
}

Bubble WorldScene::makeBubble(const std::string& textKey, double x, double y, bool arrowAtRight) {
    Bubble b = g.hud.makeBubble(view(), text(textKey), x, y, arrowAtRight);
    b.group->alpha = 0;
    return b;
}

// The bubble is captured by reference, so it must outlive the wait; a member of the scene does.
// The wait id is cleared before `show`, so a later hideBubble() does not cancel a timer that has
// already run.
void WorldScene::showBubbleAfter(Bubble& b, double ms, std::function<void()> show) {
    b.wait = duringVisit(ms, [&b, show = std::move(show)] {
        b.wait = 0;
        show();
    });
}

// Works at any stage: still waiting, sliding in, already shown, or never made, in which case the
// group is empty and only the wait is cleared.
void WorldScene::hideBubble(Bubble& b) {
    if (b.wait) g.engine.timers.cancel(b.wait);
    b.wait = 0;
    if (!b.group) return;
    g.engine.tweens.cancel(b.group);
    b.group->alpha = 0;
}

void WorldScene::hideBubbleOnHudTouch(Bubble& b, const std::vector<engine::ObjRef>& buttons) {
    for (const auto& button : buttons) onHudTouch(button, [this, &b](engine::TouchEvent&) { hideBubble(b); });
}

void WorldScene::tweenSteps(const engine::ObjRef& object, std::vector<engine::TweenSpec> steps, bool withTheVisit) {
    tweenSteps(
        object,
        [steps = std::move(steps)](int i) -> std::optional<engine::TweenSpec> {
            // An index past the last step ends the chain, so an empty list plays nothing.
            if (i >= static_cast<int>(steps.size())) return std::nullopt;
            return steps[i];
        },
        withTheVisit);
}

void WorldScene::tweenSteps(const engine::ObjRef& object, engine::Tweens::ChainStep next, bool withTheVisit) {
    // The empty owner leaves the chain free of the visit, so it can run on after hide "will" for
    // as long as the object lives.
    g.engine.tweens.chain(object, std::move(next), withTheVisit ? visitOwner() : engine::Owner{});
}

void WorldScene::callOff(engine::TimerId& id) {
    if (id) g.engine.timers.cancel(id);
    id = 0;
}

void WorldScene::zoomTo(const std::string& target, double x, double y, double factor) {
    g.core.zoomFadeToScene(target, x, y, viewRef(), factor);
}

void WorldScene::fadeTo(const std::string& target, double ms) { g.core.fadeToScene(target, ms); }

void WorldScene::puzzleMusic() {
    g.core.fadeOutAudioMain();
    g.core.playAudioPuzzleDelay();
}

void WorldScene::enterPuzzle(const std::string& target, double x, double y, double factor) {
    puzzleMusic();
    zoomTo(target, x, y, factor);
}

void WorldScene::setStep(Flag f, bool value) {
    // Stored and saved with each call; several flags that belong together go through setSteps(),
    // which saves once after the last.
    g.steps[f.name()] = value;
    g.core.saveSteps();
}

void WorldScene::setSteps(const std::vector<Flag>& flags) {
    for (Flag f : flags) g.steps[f.name()] = true;
    g.core.saveSteps();
}

void WorldScene::setSteps(const std::vector<std::pair<Flag, bool>>& values) {
    for (const auto& [f, value] : values) g.steps[f.name()] = value;
    g.core.saveSteps();
}

engine::TimerId WorldScene::duringVisit(double ms, std::function<void()> fn, int iterations) {
    return g.engine.timers.performWithDelay(ms, std::move(fn), iterations, visit_);
}

engine::TimerId WorldScene::later(double ms, Late step) {
    // Copied at the request, so the view half asks about that very visit. Leaving and coming back
    // opens a new one and does not revive it.
    engine::Owner visit = visit_;
    return g.engine.timers.performWithDelay(ms, [visit, step = std::move(step)] {
        if (step.tables) step.tables();
        // Tested after the tables have run, so a table step that ends the visit also stops its
        // view half.
        if (step.view && visit.alive()) step.view();
    }, module_);
}

bool WorldScene::current() const { return game::text(g.settings, "currentScene", "") == sceneId(); }

int WorldScene::takeChannel(int from) {
    // A channel taken but not playing yet is still free to the mixer: skip the view's own.
    for (int c = g.engine.audio->findFreeChannel(from); c; c = g.engine.audio->findFreeChannel(c + 1)) {
        if (std::find(takenChannels_.begin(), takenChannels_.end(), c) != takenChannels_.end()) continue;
        takenChannels_.push_back(c);
        return c;
    }
    return 0;
}

void WorldScene::playOnChannel(int channel, const std::string& key, double factor, double fadeOutMs) {
    // Accepts the 0 that takeChannel() returns when none is free: the scene then simply stays
    // without this sound.
    if (!channel) return;
    // The factor scales the player's setting: at the default 0.75, a factor of 0.1 plays at 0.075.
    g.engine.audio->setVolume(channel, number(g.settings, "soundVolume", 0.75) * factor);
    g.engine.audio->play(g.core.soundFX(key), {.channel = channel, .loops = -1});
    // Recorded so that hide "will" fades it; with loops at -1 the sound would otherwise play on
    // into the next scene.
    ownChannels_.emplace_back(channel, fadeOutMs);
}

}  // namespace game::kit
