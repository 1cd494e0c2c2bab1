#include "game/scenes/kit/world_scene.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace game::kit {

using engine::Phase;

std::string camelCase(const std::string& place) {
    std::string out;
    bool upper = false;
    for (char c : place) {
        if (c == '_') { upper = true; continue; }
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}

WorldScene::WorldScene(Game& game, SceneSpec spec) : g(game), spec_(std::move(spec)) {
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
    visit_.open();
    shown_ = false;
    leaving_ = false;
    solving_ = false;
    exitPending_ = false;
    bindings_.clear();
    resizeFns_.clear();
    armed_.clear();
    ownChannels_.clear();
    backButton_.reset();
    content_.reset();
    if (hasBackButton()) {
        content_ = display().newGroup(&view());
        content_->name = "content";
    }
    build();
    if (hasBackButton()) makeBackButton();
}

void WorldScene::show(const engine::SceneEvent& e) {
    if (e.phase == "will") {
        // Shown again without a new view (a change to the scene that is showing): a new visit.
        if (!visit_.isOpen()) visit_.open();
        for (auto& b : bindings_) b();
        onWillShow();
        return;
    }
    if (e.phase != "did") return;
    shown_ = true;
    onFirstDid();
    if (!spec_.fastTravelFlag.empty()) g.core.showFastTravelTooltip(spec_.fastTravelFlag);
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
    arm();
    onDidShow();
    if (hasBackButton())
        g.engine.events.on("key", [this](const engine::RuntimeEvent& k) {
            if (k.phase != "down" || (k.keyName != "back" && k.keyName != "escape")) return false;
            back();
            return true;
        }, visit_);
    if (spec_.kind != Kind::CutScene && spec_.kind != Kind::EndScene) g.hud.show();
}

void WorldScene::hide(const engine::SceneEvent& e) {
    if (e.phase != "will") return;
    onWillHide();
    shown_ = false;
    // The visit ends: its timers, loops and listeners go with it.
    visit_.close();
    for (auto [ch, ms] : ownChannels_) g.core.fadeOutAudioChannel(ch, ms);
    ownChannels_.clear();
    disarm();
    if (spec_.kind != Kind::CutScene) g.message.hide();
}

void WorldScene::destroy(const engine::SceneEvent&) {
    visit_.close();
    shown_ = false;
}

void WorldScene::arm() {
    for (auto& a : armed_)
        if (!a.id && !a.object->isRemoved()) a.id = a.object->addTouchListener(a.fn);
}

void WorldScene::disarm() {
    for (auto& a : armed_)
        if (a.id) {
            a.object->removeTouchListener(a.id);
            a.id = 0;
        }
    // The view's own objects go with it; HUD objects stay, so their handlers must go now.
    std::erase_if(armed_, [](const Armed& a) { return a.hud; });
}

// ---------------------------------------------------------------- objects

std::shared_ptr<engine::Image> WorldScene::background(const std::string& pic) {
    auto bg = picture(pic.empty() ? "images/scenes/scene_" + spec_.place + ".jpg" : pic, g.screen.centerX, g.screen.centerY);
    bg->name = "background";
    return bg;
}

std::shared_ptr<engine::Image> WorldScene::picture(const std::string& path, double x, double y, engine::Group* parent) {
    auto img = display().newImage(parent ? parent : &content(), path);
    img->x = x;
    img->y = y;
    img->name = std::filesystem::path(path).stem().string();
    return img;
}

std::shared_ptr<engine::Image> WorldScene::overlay(const std::string& path, double x, double y, const std::string& flagName,
                                                   engine::Group* parent) {
    auto img = picture(path, x, y, parent);
    img->alpha = 0;
    std::weak_ptr<engine::Image> weak = img;
    bind([this, weak, flagName] {
        if (auto i = weak.lock(); i && step(flagName)) i->alpha = 1;
    });
    return img;
}

std::shared_ptr<engine::Image> WorldScene::pickup(const Pickup& p) {
    auto img = picture(p.picture, p.x, p.y, p.parent);
    img->name = p.item;
    img->alpha = p.appearsWhen.empty() ? 1 : 0;
    std::weak_ptr<engine::Image> weak = img;
    bind([this, weak, p] {
        auto i = weak.lock();
        if (!i) return;
        if (!p.appearsWhen.empty() && step(p.appearsWhen)) i->alpha = 1;
        if (step(p.takenFlag)) i->alpha = 0;
    });
    onTouch(img, [this, weak, p](engine::TouchEvent& e) {
        if (e.phase != Phase::Began) return true;
        auto i = weak.lock();
        if (!i || (p.takeable && !p.takeable())) return true;
        say(p.takeText);
        g.inventory.addItemToInventory(i, p.item);
        setStep(p.takenFlag);
        if (p.onTaken) p.onTaken();
        return true;
    });
    return img;
}

std::shared_ptr<engine::Rect> WorldScene::spot(double x, double y, double w, double h, const std::string& offWhen,
                                               engine::Group* parent) {
    auto r = display().newRect(parent ? parent : &content(), x, y, w, h);
    r->alpha = 0;
    r->isHitTestable = true;
    r->name = "hotspot";
    if (!offWhen.empty()) {
        std::weak_ptr<engine::Rect> weak = r;
        bind([this, weak, offWhen] {
            if (auto s = weak.lock(); s && step(offWhen)) s->isHitTestable = false;
        });
    }
    return r;
}

std::shared_ptr<engine::Rect> WorldScene::hotspot(double x, double y, double w, double h, std::function<void()> tap,
                                                  const std::string& offWhen, engine::Group* parent) {
    auto r = spot(x, y, w, h, offWhen, parent);
    onTouch(r, [tap](engine::TouchEvent& e) {
        if (e.phase == Phase::Began && tap) tap();
        return true;
    });
    return r;
}

std::shared_ptr<engine::Rect> WorldScene::itemSpot(double x, double y, double w, double h, ItemUse u, engine::Group* parent) {
    auto r = spot(x, y, w, h, u.offWhenDone ? u.doneFlag : "", parent);
    itemUse(r, std::move(u));
    return r;
}

void WorldScene::itemUse(const engine::ObjRef& object, ItemUse u) {
    std::weak_ptr<engine::DisplayObject> weak = object;
    onTouch(object, [this, weak, u](engine::TouchEvent& e) {
        if (e.phase != Phase::Began) return true;
        const std::string item = selected();
        if (!u.doneFlag.empty() && step(u.doneFlag)) {
            if (u.whenDone) u.whenDone();
            else if (!u.doneText.empty()) say(u.doneText);
            return true;
        }
        if (!item.empty() && std::find(u.wants.begin(), u.wants.end(), item) != u.wants.end()) {
            if (!u.usedUp || u.usedUp()) g.inventory.removeItemFromInventory(item);
            else if (!u.staysSelected) g.inventory.clearSelectedItem();
            if (u.use) u.use();
            if (u.setsDoneFlag && !u.doneFlag.empty()) setStep(u.doneFlag);
            if (u.offWhenDone)
                if (auto s = weak.lock()) s->isHitTestable = false;
            return true;
        }
        if (!item.empty() && u.wrongItemText) {
            g.message.wrongItem();
            return true;
        }
        if (!u.describe.empty()) say(u.describe);
        if (!u.lockedSound.empty()) sfx(u.lockedSound, u.lockedFactor);
        if (u.onDescribe) u.onDescribe();
        return true;
    });
}

void WorldScene::onTouch(const engine::ObjRef& object, engine::TouchListener fn) {
    armed_.push_back({object, std::move(fn), 0, false});
    if (shown_) arm();
}

void WorldScene::onHudTouch(const engine::ObjRef& hudObject, std::function<void(engine::TouchEvent&)> fn) {
    if (!hudObject) return;
    armed_.push_back({hudObject, [fn](engine::TouchEvent& e) { fn(e); return false; }, 0, true});
    if (shown_) arm();
}

void WorldScene::reveal(Reveal r) {
    bind([this, r] {
        if (step(r.flagA) && !step(r.flagB)) {
            if (r.setBAtOnce) setStep(r.flagB);
            if (r.start) r.start();
            later(r.delay, {.tables = [this, r] { if (!r.setBAtOnce) setStep(r.flagB); }, .view = r.play});
        } else if (step(r.flagB) && r.endState) {
            r.endState();
        }
    });
}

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
    if (leaving_) return;
    leaving_ = true;
    onBack();
    switchMusicBack();
    sfx("menuButtonClick");
    fadeTo(spec_.parent);
}

void WorldScene::switchMusicBack() {
    if (spec_.kind != Kind::Puzzle || !spec_.switchesMusic) return;
    g.core.fadeOutAudioPuzzle();
    g.core.playAudioMainDelay();
}

void WorldScene::solve(const SolveExit& s) {
    if (solving_) return;
    solving_ = true;
    // Progress first and always: a solve that lands after the player has gone still counts.
    for (const auto& p : s.removePhotos) g.core.removeCameraPhoto(p);
    if (!s.solvedFlag.empty()) setStep(s.solvedFlag);
    for (const auto& i : s.removeItems) g.inventory.removeItemFromInventory(i);
    if (leaving_ || !shown_) return;
    leaving_ = true;
    g.hud.hide();
    if (backButton_) backButton_->alpha = 0;
    if (s.musicAtOnce) switchMusicBack();
    if (s.atOnce) s.atOnce();
    pendingExit_ = s;
    exitPending_ = true;
    if (!s.waits) after(s.delay, [this] { exitAfterSolve(); });
}

void WorldScene::finishSolve() { exitAfterSolve(); }

void WorldScene::exitAfterSolve() {
    if (!exitPending_ || !shown_) return;
    exitPending_ = false;
    const SolveExit& s = pendingExit_;
    if (!s.musicAtOnce) switchMusicBack();
    if (!s.sound.empty()) sfx(s.sound, s.soundFactor);
    g.core.fadeToScene(s.target.empty() ? spec_.parent : s.target, s.fadeMs);
}

// ---------------------------------------------------------------- moves and state

void WorldScene::zoomTo(const std::string& target, double x, double y, double factor) {
    g.core.zoomFadeToScene(target, x, y, viewRef(), factor);
}

void WorldScene::fadeTo(const std::string& target, double ms) { g.core.fadeToScene(target, ms); }

void WorldScene::enterPuzzle(const std::string& target, double x, double y, double factor) {
    g.core.fadeOutAudioMain();
    g.core.playAudioPuzzleDelay();
    zoomTo(target, x, y, factor);
}

void WorldScene::setStep(const std::string& flagName, bool value) {
    g.steps[flagName] = value;
    g.core.saveSteps();
}

engine::TimerId WorldScene::after(double ms, std::function<void()> fn, int iterations) {
    return g.engine.timers.performWithDelay(ms, std::move(fn), iterations, visit_);
}

engine::TimerId WorldScene::later(double ms, Late step) {
    engine::Owner visit = visit_;
    return g.engine.timers.performWithDelay(ms, [visit, step = std::move(step)] {
        if (step.tables) step.tables();
        if (step.view && visit.alive()) step.view();
    }, module_);
}

int WorldScene::takeChannel(int from) { return g.engine.audio->findFreeChannel(from); }

void WorldScene::playOnChannel(int channel, const std::string& key, double factor, double fadeOutMs) {
    if (!channel) return;
    g.engine.audio->setVolume(channel, number(g.settings, "soundVolume", 0.75) * factor);
    g.engine.audio->play(g.core.soundFX(key), {.channel = channel, .loops = -1});
    ownChannels_.emplace_back(channel, fadeOutMs);
}

}  // namespace game::kit
