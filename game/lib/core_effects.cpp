// Camera photos, map marks, the fast-travel notice, screen effects and the play-time record.
#include <algorithm>
#include <cmath>

#include "game/game.hpp"
#include "game/lib/core.hpp"
#include "game/tables/steps.hpp"

namespace game {

using engine::Phase;
namespace ease = engine::easing;

// A photo already in the slideshow is neither added nor saved again, but its animation still
// plays.
void Core::showCameraAnimation(const std::string& photoId) {
    if (!contains(g_.slideshow, photoId)) {
        append(g_.slideshow, photoId);
        saveTable(g_.slideshow, "table_slideshow.json");
    }
    takePhoto(photoId);
}

// Schedules the whole sequence up front and returns at once. Every delay counts from this call,
// not from the step before, so changing one duration means checking the delays that follow it. The
// sequence ends at 8000 ms, when the group is removed.
bool Core::takePhoto(const std::string& photoId) {
    auto& d = g_.engine.display;
    auto& tw = g_.engine.tweens;
    auto& timers = g_.engine.timers;
    const double cx = g_.screen.centerX, cy = g_.screen.centerY;

    auto group = d.newGroup();
    group->name = "cameraGroup";
    auto blocker = d.newRect(group.get(), cx, cy, 1024, 768);
    blocker->alpha = 0;
    blocker->isHitTestable = true;
    blocker->name = "cameraPreventTouch";
    // Swallows the start of each touch that reaches it, so the view below cannot be tapped while
    // the photo is taken.
    blocker->addTouchListener([](engine::TouchEvent& e) { return e.phase == Phase::Began; }, group);
    auto camera = d.newImage(group.get(), "images/camera/obj_camera.png");
    camera->name = "cameraTakePhotoAnimation";
    camera->x = 1280;
    camera->y = 120;
    camera->rotation = 25;
    camera->alpha = 0.5;
    auto viewfinder = d.newImage(group.get(), "images/camera/viewfinder/" + photoId + ".jpg");
    viewfinder->name = "cameraViewfinder";
    viewfinder->x = cx;
    viewfinder->y = cy;
    viewfinder->alpha = 0;
    auto flash = d.newRect(group.get(), cx, cy, 1024, 768);
    flash->name = "cameraFlash";
    flash->alpha = 0;
    cameraGroup = group;
    cameraPreventTouch = blocker;
    cameraTakePhotoAnimation = camera;
    cameraViewfinder = viewfinder;
    cameraFlash = flash;

    tw.to(camera, {.time = 2000, .easing = ease::inOutBack, .x = 645, .y = 500, .rotation = 0, .alpha = 1});
    g_.inventory.hideItemsHolder();
    // Each step holds its own objects, so a second photo never disturbs the first.
    timers.performWithDelay(850, [this] { playSoundFX("cameraSwipeOn", 0, 0.12); });
    // Starts as the 2000 ms swing-in ends. The camera grows to 15 times its size while the
    // viewfinder picture fades in over it.
    timers.performWithDelay(2000, [&tw, camera] { tw.to(camera, {.time = 1000, .x = 2500, .y = 1965, .xScale = 15, .yScale = 15}); });
    timers.performWithDelay(2100, [&tw, viewfinder] { tw.to(viewfinder, {.time = 1400, .alpha = 1}); });
    timers.performWithDelay(4100, [this, &tw, flash] {
        playSoundFX("cameraPhoto", 0, 0.5);
        tw.to(flash, {.time = 100, .alpha = 1});
    });
    timers.performWithDelay(4200, [&tw, flash] { tw.to(flash, {.time = 100, .alpha = 0}); });
    // Touches are let through again here, although the picture takes until 5900 ms to fade and the
    // camera until 8000 ms to leave.
    timers.performWithDelay(4800, [&tw, viewfinder, blocker] {
        tw.to(viewfinder, {.time = 1100, .alpha = 0});
        blocker->isHitTestable = false;
    });
    timers.performWithDelay(5000, [&tw, camera] { tw.to(camera, {.time = 1000, .x = 645, .y = 500, .xScale = 1, .yScale = 1}); });
    timers.performWithDelay(6000, [&tw, camera] {
        tw.to(camera, {.time = 2000, .easing = ease::inOutBack, .x = 1290, .y = 120, .rotation = 25, .alpha = 0.5});
    });
    timers.performWithDelay(6500, [this] { playSoundFX("cameraSwipeOff", 0, 0.15); });
    timers.performWithDelay(8000, [this, group] {
        group->removeSelf();
        // A later photo may have put its own objects in these members, so they are cleared only
        // while they still belong to this one.
        if (cameraGroup == group) {
            cameraGroup.reset();
            cameraPreventTouch.reset();
            cameraTakePhotoAnimation.reset();
            cameraViewfinder.reset();
            cameraFlash.reset();
        }
    });
    return true;
}

void Core::removeCameraPhoto(const std::string& photoId) {
    removeAll(g_.slideshow, photoId);
    saveTable(g_.slideshow, "table_slideshow.json");
    g_.hud.refreshPhotoCount();
    g_.settings["cameraSlideNumber"] = "";
    saveSettings();
}

void Core::updateMap(const std::string& mapKey) {
    // Anything but a JSON object is replaced by an empty one, so that the key can be looked up and
    // set below.
    if (!g_.mapScenes.is_object()) g_.mapScenes = Json::object();
    if (g_.mapScenes.contains(mapKey)) return;
    g_.mapScenes[mapKey] = true;
    saveTable(g_.mapScenes, "table_map.json");
}

// Shows the notice once per flag: the step is recorded and saved before the bubble appears, so it
// does not come back even if the player never dismisses it.
void Core::showFastTravelTooltip(Flag f) {
    if (g_.step(f)) return;
    g_.steps[f.name()] = true;
    saveSteps();
    playSoundFX("bling1", 0, 0.6);
    auto tip = g_.hud.fastTravelTooltip;
    auto& tw = g_.engine.tweens;
    tw.cancel(tip);
    tip->y = 0;
    tip->alpha = 0;
    // Active before the bubble has arrived, which is what lets touchFastTravelToucharea swallow
    // touches on the way up.
    g_.hud.fastTravelTooltipToucharea->isHitTestable = true;
    g_.hud.bringBubbleIn(tip, {.y = 30});
}

bool Core::touchFastTravelToucharea(engine::TouchEvent& e) {
    if (e.phase != Phase::Began) return false;
    // The bubble and the area beneath it share this listener: once a touch on the bubble has
    // dismissed the tooltip, the area lets that same touch go on.
    if (!g_.hud.fastTravelTooltipToucharea->isHitTestable) return false;
    auto tip = g_.hud.fastTravelTooltip;
    // The bubble counts as arrived only at exactly the y of 30 that showFastTravelTooltip passes
    // to bringBubbleIn; change the two together.
    if (tip->alpha == 1 && tip->y == 30) {
        g_.engine.tweens.cancel(tip);
        tip->alpha = 0;
        g_.hud.fastTravelTooltipToucharea->isHitTestable = false;
        return false;  // the touch goes on to what lies below
    }
    return true;  // still coming up: swallowed
}

void Core::glow(const engine::ObjRef& object, double lower, double upper) { glowStep(object, lower, upper); }

// Each step starts the next when its tween completes, so the glow has no end of its own. The weak
// pointer keeps the loop from holding the object alive and stops it once the object is gone.
void Core::glowStep(const std::weak_ptr<engine::DisplayObject>& weak, double lower, double upper) {
    auto obj = weak.lock();
    if (!obj || obj->isRemoved()) return;
    const double target = std::clamp(g_.random(), lower, upper);
    // The speed is constant at 2000 ms per full unit of opacity: going from 1 to 0.6 takes 800 ms.
    double ms = 2000 * std::fabs(target - obj->alpha);
    // An unchanged target would give a tween of 0 ms, so the glow rests for a random while
    // instead.
    if (target == obj->alpha) ms = g_.randomInt(500, 800);
    g_.engine.tweens.to(obj, {.time = ms, .alpha = target, .onComplete = [this, weak] { glowStep(weak, 0.5, 1); }});
}

bool Core::shakeScreen(const engine::ObjRef& object, int count, double amplitude) {
    if (!object) return true;
    // The resting position and scale are read once. Every offset is taken from them, so the object
    // does not drift, and the last step restores them exactly.
    const double x = object->x, y = object->y, xs = object->xScale, ys = object->yScale;
    // Steps are timed from the start of the shake: chained tweens end on frame boundaries, and
    // 120 steps of 30 ms would otherwise run a frame late each.
    auto due = std::make_shared<double>(g_.engine.getTimer());
    // Gives a step only the time left until its due moment. If the first step, due at 50 ms, ends
    // at 60, the next is due at 80 and gets 20 ms; one already overdue gets 0.
    auto stepTime = [this, due](double ms) {
        *due += ms;
        return std::max(0.0, *due - g_.engine.getTimer());
    };
    auto offset = [this, amplitude] { return -static_cast<double>(g_.randomInt(0, static_cast<int>(amplitude))); };
    // Captures by value because the chain outlives this call. With a count of 60, step 0 also
    // enlarges the object, steps 1 to 60 shake it, step 61 restores it and step 62 ends the chain,
    // about 1880 ms in all.
    g_.engine.tweens.chain(object, [=](int step) -> std::optional<engine::TweenSpec> {
        if (step == 0)
            return engine::TweenSpec{.time = stepTime(50), .x = x + offset(), .y = y + offset(), .xScale = xs * 1.005,
                                     .yScale = ys * 1.005};
        if (step <= count) return engine::TweenSpec{.time = stepTime(30), .x = x + offset(), .y = y + offset()};
        if (step == count + 1) return engine::TweenSpec{.time = stepTime(30), .x = x, .y = y, .xScale = xs, .yScale = ys};
        return std::nullopt;
    });
    return true;
}

void Core::showFallingLeaves(engine::Group& group) {
    // The previous leaves are stopped before their slots are reused. Completion handlers know a
    // leaf only by index, so an old tween left running would restart the new leaf in that slot.
    for (int i = 0; i < 5; ++i) {
        if (leafTimer[i]) g_.engine.timers.cancel(leafTimer[i]);
        leafTimer[i] = 0;
        if (objFallingLeaf[i]) g_.engine.tweens.cancel(objFallingLeaf[i]);
    }
    for (int i = 0; i < 5; ++i) {
        auto leaf = g_.engine.display.newImage(&group, "images/objects_core/obj_leaf_" + std::to_string(i + 1) + ".png");
        leaf->name = "objFallingLeaf" + std::to_string(i + 1);
        leaf->x = g_.screen.centerX;
        leaf->y = g_.screen.screenTop - 70;
        leaf->alpha = 0;
        objFallingLeaf[i] = leaf;
    }
    for (int i = 0; i < 5; ++i) startLeaf(i);
}

// Puts the leaf back above the top edge, then waits a random delay before the fall. The fall's
// completion calls this again, which makes the loop.
void Core::startLeaf(int i) {
    auto leaf = objFallingLeaf[i];
    if (!leaf || leaf->isRemoved()) return;
    const int fall = g_.randomInt(6500, 7500);
    leaf->setScale(0.4);
    leaf->alpha = 1;
    leaf->rotation = g_.randomInt(-45, 45);
    leaf->x = g_.randomInt(20, 1000);
    leaf->y = g_.screen.screenTop - 70;
    static const int delays[5][2] = {{200, 200}, {300, 600}, {2000, 3000}, {6000, 10000}, {3000, 6000}};
    const int delay = g_.randomInt(delays[i][0], delays[i][1]);
    std::weak_ptr<engine::DisplayObject> weak = leaf;
    leafTimer[i] = g_.engine.timers.performWithDelay(delay, [this, i, weak, fall] {
        leafTimer[i] = 0;
        auto l = weak.lock();
        // The leaf may have been removed, or its slot given to a newer leaf, during the delay.
        if (!l || l->isRemoved() || objFallingLeaf[i] != l) return;
        const double turn = (i % 2 == 0) ? 60 : -60;  // leaves 1, 3 and 5 turn one way, 2 and 4 the other
        // The leaf at index 1 falls once; the others start over.
        g_.engine.tweens.to(l, {.time = static_cast<double>(fall), .x = l->x + g_.randomInt(-40, 40),
                                .y = g_.screen.screenBottom + 70, .rotation = l->rotation + turn,
                                .onComplete = [this, i] { if (i != 1) startLeaf(i); }});
    });
}

void Core::startGameplayTimer() {
    g_.settings["timestampGameStarted"] = std::floor(g_.engine.wallTime());
    saveSettings();
    if (g_.settings.contains("gameplayTimerTime")) {
        // Takes off the time since the last booking, which the next booking will add back. With
        // nothing stored, a last booking at 0 and a start at 12000, this stores -12000; a booking
        // at 20000 then makes it 8000, the time since the start.
        g_.settings["gameplayTimerTime"] = number(g_.settings, "gameplayTimerTime", 0) - (g_.engine.getTimer() - gameplayBookedUntil_);
        saveSettings();
    }
}

void Core::bookGameplayTime() {
    if (!g_.settings.contains("gameplayTimerTime")) return;
    // Only the time since the last booking: a suspend followed by a resume must not count the
    // process's earlier time twice.
    const double now = g_.engine.getTimer();
    g_.settings["gameplayTimerTime"] = number(g_.settings, "gameplayTimerTime", 0) + (now - gameplayBookedUntil_);
    gameplayBookedUntil_ = now;
    saveSettings();
}

// Without a stored play time nothing happens, and the game is not marked completed either. The
// closing booking adds the stretch since the last one.
void Core::endGameplayTimer() {
    if (!g_.settings.contains("gameplayTimerTime")) return;
    g_.steps[flag::completedGame.name()] = true;
    saveSteps();
    g_.settings["timestampGameCompleted"] = std::floor(g_.engine.wallTime());
    saveSettings();
    bookGameplayTime();
}

}  // namespace game
