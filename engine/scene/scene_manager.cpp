/*
 * Moves the program between scenes and lays at most one overlay above the current one. Modules are
 * made from their factories on first use and kept, while views come and go on their own. A change
 * sends the scene events around a single shared transition, which update() advances by the engine
 * clock and whose finish callback sends the "did" events and discards what has left. Starting
 * another change completes the running transition first, so its finish is not lost. Changes and
 * waits can also hold briefly for pictures that are still decoding.
 */
#include "engine/scene/scene_manager.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/tween/easing.hpp"

namespace engine {

SceneManager::SceneManager(Display& display, const Clock& clock) : display_(display), clock_(clock) {
    layer_ = display_.newGroup(&display_.stage());
    layer_->name = "scenes";
}

SceneManager::~SceneManager() = default;

// Registering an id again replaces its factory, but a module already made stays in use until it is
// removed.
void SceneManager::registerScene(const std::string& id, Factory factory) { factories_[id] = std::move(factory); }

std::vector<std::string> SceneManager::registeredIds() const {
    std::vector<std::string> ids;
    for (auto& [id, f] : factories_) ids.push_back(id);
    return ids;
}

Scene* SceneManager::getScene(const std::string& id) const {
    auto it = modules_.find(id);
    return it == modules_.end() ? nullptr : it->second.get();
}

// Gets the module, making it on first use, and throws when the id was never registered. The
// reference stays good after the move into the map because the object itself does not move.
Scene& SceneManager::module(const std::string& id) {
    auto it = modules_.find(id);
    if (it != modules_.end()) return *it->second;
    auto f = factories_.find(id);
    if (f == factories_.end()) throw std::runtime_error("no scene named " + id);
    auto m = f->second();
    m->id_ = id;
    Scene& ref = *m;
    modules_[id] = std::move(m);
    return ref;
}

nlohmann::json SceneManager::getVariable(const std::string& name) const {
    auto it = variables_.find(name);
    return it == variables_.end() ? nlohmann::json() : it->second;
}

// A view that was kept goes back into the layer without another create. For a new one, view_ is
// set before create runs, so the scene can fill it through view().
void SceneManager::ensureView(Scene& s, const SceneEvent& e) {
    if (s.view_) {
        layer_->insert(s.view_);
        return;
    }
    s.view_ = display_.newGroup(layer_.get());
    s.view_->name = s.id_;
    s.create(e);
}

void SceneManager::discardView(Scene& s) {
    if (!s.view_) return;
    // The list of files is taken before destroy, which may empty the view; prefetchScene reads it
    // later. The view itself is removed after destroy, so the scene can still use it there.
    std::vector<const Picture*> shown;
    picturesShown(*s.view_, shown);
    filesShown_[s.id_] = display_.assets().filesOf(shown);
    SceneEvent e;
    s.destroy(e);
    s.view_->removeSelf();
    s.view_.reset();
}

void SceneManager::prefetchScene(const std::string& id) {
    auto files = filesShown_.find(id);
    // Files are known only for a scene whose view has been discarded at least once. Asking again
    // for the same id replaces the pictures held for it.
    if (files == filesShown_.end() || id == current_) return;
    std::vector<PictureRef>& held = prefetched_[id];
    held.clear();
    for (const std::string& path : files->second) {
        held.push_back(display_.assets().image(path));
        if (!held.back()->isReady()) held.back()->wanted();
    }
}

void SceneManager::dropPrefetched(const std::string& id) { prefetched_.erase(id); }

size_t SceneManager::picturesPrefetched() const {
    size_t n = 0;
    for (const auto& [id, held] : prefetched_) n += held.size();
    return n;
}

void SceneManager::gotoScene(const std::string& id, SceneOptions options) {
    if (transition_.active) completeTransition();
    if (!overlay_.empty()) removeOverlayNow();
    Scene& next = module(id);
    Scene* cur = current_.empty() ? nullptr : getScene(current_);
    SceneEvent willHide{"will", {}, {}}, didHide{"did", {}, {}};
    SceneEvent create{"", options.params, {}}, willShow{"will", options.params, {}}, didShow{"did", options.params, {}};

    if (cur == &next) {
        // The same scene again: its hide, a new view, and both show phases.
        next.hide(willHide);
        next.hide(didHide);
        discardView(next);
        ensureView(next, create);
        // Dropped after create, so that pictures the new view also uses stay held while it is
        // being built.
        prefetched_.clear();
        next.show(willShow);
        next.show(didShow);
        return;
    }
    // The new view is created before the old scene hears of its hide. During hide "will"
    // currentName() is still the old scene, and by show "will" it is the new one.
    ensureView(next, create);
    prefetched_.clear();  // the new view holds what it shows; the rest stays as the cache keeps it
    // A view kept from an earlier visit was made invisible when it was left, so it is put back to
    // its resting state.
    next.view_->isVisible = true;
    next.view_->alpha = 1;
    next.view_->x = next.view_->y = 0;
    if (cur) cur->hide(willHide);
    previous_ = current_;
    current_ = id;
    next.show(willShow);

    GroupRef fromView = cur ? cur->view_ : nullptr;
    auto finish = [this, cur, &next, didHide, didShow] {
        if (cur) {
            cur->hide(didHide);
            // With recycling the old view is destroyed; otherwise it stays built but invisible,
            // ready for ensureView to reuse.
            if (recycleOnSceneChange) discardView(*cur);
            else if (cur->view_) cur->view_->isVisible = false;
        }
        next.show(didShow);
    };
    // The length must be above zero from here on, because update() divides by it.
    if (options.effect == SceneEffect::None || options.time <= 0) {
        finish();
        return;
    }
    transition_ = {};
    transition_.active = true;
    transition_.effect = options.effect;
    transition_.start = clock_.now();
    transition_.time = options.time;
    transition_.from = fromView;
    transition_.to = next.view_;
    transition_.finish = finish;
    transition_.waitsForPictures = !picturesReady(next.view_.get());
    // Puts both views at the effect's starting point now, so the new one is not drawn at its final
    // place before the first update.
    applyTransition(0);
}

void SceneManager::applyTransition(double p) {
    Transition& t = transition_;
    const double w = 1024, h = 768;
    // Overlays ignore the chosen effect and fade their own view; the scene below is left alone.
    if (t.overlay) {
        if (t.to) t.to->alpha = t.hiding ? 1 - p : p;
        return;
    }
    const double e = easing::outQuad(p);
    switch (t.effect) {
        case SceneEffect::Fade:
            // The fade goes out, then in, without overlapping: at p = 0.25 the old view has alpha
            // 0.5 and the new one 0, at p = 0.75 the old has 0 and the new 0.5.
            if (t.from) t.from->alpha = p < 0.5 ? 1 - 2 * p : 0;
            if (t.to) t.to->alpha = p < 0.5 ? 0 : 2 * p - 1;
            break;
        case SceneEffect::SlideLeft:
            // The two views move edge to edge, one width apart: with e = 0.75 the old one is at
            // -768 and the new one at 256.
            if (t.from) t.from->x = -w * e;
            if (t.to) t.to->x = w * (1 - e);
            break;
        case SceneEffect::SlideRight:
            if (t.from) t.from->x = w * e;
            if (t.to) t.to->x = -w * (1 - e);
            break;
        case SceneEffect::SlideUp:
            if (t.from) t.from->y = -h * e;
            if (t.to) t.to->y = h * (1 - e);
            break;
        case SceneEffect::SlideDown:
            if (t.from) t.from->y = h * e;
            if (t.to) t.to->y = -h * (1 - e);
            break;
        case SceneEffect::None: break;
    }
}

void SceneManager::completeTransition() {
    if (!transition_.active) return;
    applyTransition(1);
    // The transition is moved out and cleared before its finish runs, because a scene's "did"
    // handler may start another change, which must not find this one still active or be wiped
    // afterwards.
    Transition t = std::move(transition_);
    transition_ = {};
    if (!t.overlay) {
        // A slide leaves the old view off screen and a fade leaves it transparent, so a view that
        // is kept has to be reset.
        if (t.from) { t.from->x = t.from->y = 0; t.from->alpha = 1; }
        if (t.to) { t.to->x = t.to->y = 0; t.to->alpha = 1; }
    }
    if (t.finish) invoke(t.finish);
}

bool SceneManager::picturesReady(const DisplayObject* view) {
    if (!view) return true;
    std::vector<const Picture*> shown;
    picturesShown(*view, shown);
    bool ready = true;
    // Does not stop at the first missing picture, so that each one is asked for with wanted().
    for (const Picture* p : shown)
        if (!p->isReady()) {
            p->wanted();
            ready = false;
        }
    return ready;
}

bool SceneManager::viewReady() const {
    const Scene* cur = getScene(current_);
    const Scene* over = overlay_.empty() ? nullptr : getScene(overlay_);
    return picturesReady(cur ? cur->view_.get() : nullptr) && picturesReady(over ? over->view_.get() : nullptr);
}

int SceneManager::whenViewReady(std::function<void()> then) {
    if (viewReady()) {
        invoke(then);
        return 0;
    }
    // Ids start at 1, which leaves 0 to mean that the callback has already run.
    waits_.push_back({++lastWait_, clock_.now(), std::move(then)});
    return lastWait_;
}

void SceneManager::cancelWait(int id) {
    std::erase_if(waits_, [id](const Wait& w) { return w.id == id; });
}

void SceneManager::endWaits() {
    if (waits_.empty()) return;
    const bool ready = viewReady();
    const double now = clock_.now();
    std::vector<Wait> due;
    std::erase_if(waits_, [&](Wait& w) {
        // While pictures are missing, a wait begun at 1000 stays at 1049 and falls due at 1050.
        if (!ready && now - w.since + kTimeEpsilon < kMostPictureWaitMs) return false;
        due.push_back(std::move(w));
        return true;
    });
    // Callbacks run once the list is settled, since they may themselves add or cancel waits.
    for (Wait& w : due) invoke(w.then);
}

void SceneManager::update() {
    // Waits come first, so a change started by one of their callbacks is already handled in this
    // same update.
    endWaits();
    if (!transition_.active) return;
    if (transition_.waitsForPictures) {
        const bool ready = picturesReady(transition_.to.get());
        if (!ready && clock_.now() - transition_.start + kTimeEpsilon < kMostPictureWaitMs) return;
        transition_.waitsForPictures = false;
        // The clock restarts when the hold ends, so time spent waiting does not cut the effect
        // short; movement begins with the next update.
        transition_.start = clock_.now();
        return;
    }
    const double p = (clock_.now() - transition_.start) / transition_.time;
    if (p + kTimeEpsilon >= 1) completeTransition();
    else applyTransition(std::max(0.0, p));
}

void SceneManager::showOverlay(const std::string& id, SceneOptions options) {
    if (transition_.active) completeTransition();
    if (!overlay_.empty()) removeOverlayNow();
    Scene& s = module(id);
    if (options.isModal) {
        // Added to the layer before the overlay's view, so it lies beneath it. It is invisible but
        // still hit-testable, and its listener claims the touches that reach it.
        auto blocker = display_.newRect(layer_.get(), 512, 384, 4096, 4096);
        blocker->alpha = 0;
        blocker->isHitTestable = true;
        blocker->name = "overlayBlocker";
        blocker->addTouchListener([](TouchEvent&) { return true; }, blocker);
        blocker_ = blocker;
    }
    SceneEvent create{"", options.params, current_}, will{"will", options.params, current_},
        did{"did", options.params, current_};
    // An overlay is always built afresh, even when its scene still has a view, so create sees the
    // new params.
    if (s.view_) discardView(s);
    ensureView(s, create);
    overlay_ = id;
    s.show(will);
    if (options.effect == SceneEffect::None || options.time <= 0) {
        s.show(did);
        return;
    }
    transition_ = {};
    transition_.active = true;
    transition_.overlay = true;
    transition_.start = clock_.now();
    transition_.time = options.time;
    transition_.to = s.view_;
    transition_.finish = [&s, did] { s.show(did); };
    applyTransition(0);
}

void SceneManager::removeOverlayNow() {
    Scene* s = getScene(overlay_);
    const std::string parent = current_;
    // Cleared before the hide events, so a handler that starts another change does not remove the
    // same overlay twice.
    overlay_.clear();
    if (blocker_) { blocker_->removeSelf(); blocker_.reset(); }
    if (!s) return;
    s->hide({"will", {}, parent});
    s->hide({"did", {}, parent});
    discardView(*s);
}

void SceneManager::hideOverlay(SceneEffect effect, double time) {
    if (overlay_.empty()) return;
    if (transition_.active) completeTransition();
    // Checked again because the transition just completed may have been this overlay's own
    // fade-out, which clears the name.
    if (overlay_.empty()) return;
    Scene* s = getScene(overlay_);
    if (!s) { overlay_.clear(); return; }
    if (effect == SceneEffect::None || time <= 0) {
        removeOverlayNow();
        return;
    }
    const std::string parent = current_;
    s->hide({"will", {}, parent});
    const std::string id = overlay_;
    transition_ = {};
    transition_.active = true;
    transition_.overlay = true;
    transition_.hiding = true;
    transition_.start = clock_.now();
    transition_.time = time;
    transition_.to = s->view_;
    transition_.finish = [this, s, id, parent] {
        // The name stays set during the fade, so a change begun meanwhile completes this first and
        // then finds no overlay left. If another overlay has taken the name, nothing is touched.
        if (overlay_ != id) return;
        overlay_.clear();
        if (blocker_) { blocker_->removeSelf(); blocker_.reset(); }
        s->hide({"did", {}, parent});
        discardView(*s);
    };
    applyTransition(0);
}

void SceneManager::removeScene(const std::string& id) {
    // A scene on screen is left alone. For others the module goes too, but the recorded files
    // remain, so the scene can still be prefetched.
    if (id == current_ || id == overlay_) return;
    auto it = modules_.find(id);
    if (it == modules_.end()) return;
    discardView(*it->second);
    modules_.erase(it);
}

void SceneManager::removeHidden() {
    // The ids are gathered first because removeScene erases from the map being walked.
    std::vector<std::string> ids;
    for (auto& [id, m] : modules_)
        if (id != current_ && id != overlay_) ids.push_back(id);
    for (auto& id : ids) removeScene(id);
}

}  // namespace engine
