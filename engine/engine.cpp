/*
 * Ties the platform, display, timers, tweens, scenes, touch, audio and downloads into one frame
 * loop. run() turns elapsed real time into fixed steps and draws once after them; advance() takes
 * the same steps for a given length of time, without drawing or waiting. Each step moves the clock
 * first, so whatever acts in it sees the same moment. Callbacks from several of these members go
 * through guard(), which turns an exception into an event the game can handle and otherwise into
 * an alert.
 */
#include "engine/engine.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace engine {
namespace {

double realWallSeconds() {
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

// "en_US.UTF-8" -> language "en", locale "en-us".
void readLocale(SystemInfo& info) {
    // The order is that of POSIX precedence: the first variable that yields a language wins, and
    // if none does `info` keeps what it had.
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* v : vars) {
        const char* val = std::getenv(v);
        if (!val || !*val || std::string(val) == "C" || std::string(val) == "POSIX") continue;
        std::string s(val);
        // Drops the encoding or modifier: "de_DE@euro" becomes "de_DE". With neither present the
        // search gives npos and the whole string stays.
        s = s.substr(0, s.find_first_of(".@"));
        std::string lang = s.substr(0, s.find('_'));
        std::string region = s.find('_') == std::string::npos ? "" : s.substr(s.find('_') + 1);
        for (auto& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (auto& c : region) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lang.empty()) continue;
        info.preferredLanguage = lang;
        info.locale = region.empty() ? lang : lang + "-" + region;
        return;
    }
}

}  // namespace

Engine::SdlRuntime::SdlRuntime() {
    // Must come before SDL_Init where the program has its own main instead of SDL's.
    SDL_SetMainReady();
    SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS);
    TTF_Init();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Engine::SdlRuntime::~SdlRuntime() {
    // The reverse of the order they were started in, SDL itself last since the other two are built
    // on it.
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

// Members are built in the order the class declares them, not the order listed here, so `config_`
// and `platform_` have to be declared before the members whose arguments read them.
Engine::Engine(std::unique_ptr<Platform> platform, EngineConfig config)
    : sdl_(),
      platform_(std::move(platform)),
      config_(std::move(config)),
      files(config_.resourceDir, config_.documentsDir),
      assets(files),
      display(assets),
      timers(clock),
      tweens(clock),
      touch({&display.systemLayer(), &display.stage()}),
      scenes(display, clock),
      audio(config_.silentAudio || platform_->isHeadless() ? makeSilentAudio() : makeMixerAudio()),
      http(files),
      native(display, *platform_),
      fps_(config_.fps) {
    // The hooks hold `this`, so the engine must stay at one address while they are in use.
    auto guarded = [this](const std::function<void()>& f) { guard(f); };
    timers.invoke = guarded;
    tweens.invoke = guarded;
    touch.invoke = guarded;
    scenes.invoke = guarded;
    events.invoke = guarded;
    assets.fonts().reportTo([this](const std::string& line) { print(line); });
    readLocale(system);
    system.platformVersion = SDL_GetRevision();
    startWall_ = config_.wallClockBase ? *config_.wallClockBase : realWallSeconds();
    updateViewport();
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // A configured count wins. Otherwise headless runs get 0, 8 cores give 4 and 2 cores give 1;
    // an unknown core count is reported as 0, and the clamp makes that 1.
    const int pictureWorkers = config_.pictureWorkers.value_or(platform_->isHeadless() ? 0 : std::clamp(cores - 1, 1, 4));
    assets.setDecodeWorkers(pictureWorkers);
    // Fonts opened ahead open on workers where pictures decode on them, for the same reason.
    assets.fonts().prepareOnWorkers(std::min(pictureWorkers, 3));
}

Engine::~Engine() {
    // Done here because members are destroyed only after this body: what the scenes and layers let
    // go of can still reach the rest of the engine.
    scenes.removeHidden();
    display.stage().clear();
    display.systemLayer().clear();
}

void Engine::updateViewport() {
    viewport_ = Viewport::fill(config_.contentWidth, config_.contentHeight, platform_->pixelWidth(), platform_->pixelHeight());
}

double Engine::wallTime() const {
    // With a fixed base, time follows the game clock: base 1000 and a clock at 2500 ms give 1002.5
    // seconds, the same on every run.
    if (config_.wallClockBase) return *config_.wallClockBase + clock.now() / 1000.0;
    return realWallSeconds();
}

std::tm Engine::localDate() const {
    const std::time_t t = static_cast<std::time_t>(wallTime());
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void Engine::print(const std::string& line) {
    console.push_back(line);
    if (echoConsole) std::cout << line << '\n';
}

// Catches what derives from std::exception, so one failing callback does not end the loop.
void Engine::guard(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& ex) {
        RuntimeEvent e;
        e.name = "unhandledError";
        e.errorMessage = ex.what();
        unhandledErrors.push_back(e.errorMessage);
        bool handled = false;
        // A throw out of the dispatch leaves `handled` false, so the first error is still reported
        // below.
        try {
            handled = events.dispatch(e);
        } catch (...) {
        }
        if (!handled) {
            std::cerr << "Runtime error: " << e.errorMessage << std::endl;
            native.showAlert("Runtime error", e.errorMessage, {"OK"});
        }
    }
}

bool Engine::dispatchEvent(const std::string& name) {
    RuntimeEvent e;
    e.name = name;
    return events.dispatch(e);
}

void Engine::handle(const PlatformEvent& pe) {
    using K = PlatformEvent::Kind;
    const Point p = viewport_.toContent(pe.x, pe.y);
    switch (pe.kind) {
        case K::MouseDown: touch.press(p.x, p.y); break;
        case K::MouseMove: touch.move(p.x, p.y); break;
        case K::MouseUp: touch.release(p.x, p.y); break;
        case K::Wheel: {
            RuntimeEvent e;
            e.name = "mouse";
            e.x = p.x;
            e.y = p.y;
            e.scrollY = pe.wheelY;
            events.dispatch(e);
            break;
        }
        case K::KeyDown:
        case K::KeyUp: {
            // A key press that native editing takes is not sent to listeners; its release still
            // is.
            if (pe.kind == K::KeyDown && native.editKey(pe.key)) break;
            RuntimeEvent e;
            e.name = "key";
            e.phase = pe.kind == K::KeyDown ? "down" : "up";
            e.keyName = pe.key;
            events.dispatch(e);
            break;
        }
        case K::TextInput: native.typeText(pe.text); break;
        case K::Resize: {
            // Before the event, so listeners already find the new viewport.
            updateViewport();
            RuntimeEvent e;
            e.name = "resize";
            events.dispatch(e);
            break;
        }
        case K::Suspend:
        case K::Resume:
        case K::Quit: {
            RuntimeEvent e;
            e.name = "system";
            e.type = pe.kind == K::Suspend ? "applicationSuspend" : pe.kind == K::Resume ? "applicationResume" : "applicationExit";
            events.dispatch(e);
            // What the listeners saved is on disk before the process may be frozen or ended.
            if (pe.kind != K::Resume) files.flush();
            // Set after the listeners have run. The loop in run() tests it only at its next pass,
            // so the current steps and drawing still finish.
            if (pe.kind == K::Quit) quit_ = true;
            break;
        }
    }
}

void Engine::step(double ms) {
    clock.advance(ms);
    for (const PlatformEvent& e : platform_->pollEvents()) handle(e);
    // No `invoke` hook is set for downloads or audio, so the whole call is guarded, where timers
    // and tweens are guarded through their hooks.
    guard([this] { http.poll(); });
    timers.update();
    tweens.update();
    scenes.update();
    display.updateSprites(clock.now());
    guard([this] { audio->update(clock.now()); });
}

void Engine::advance(double ms) {
    const double frame = frameMs();
    // With a 20 ms frame, 50 ms runs as steps of 20, 20 and 10. The epsilon keeps a rounding
    // remainder from becoming a step of its own.
    while (ms > kTimeEpsilon) {
        const double d = std::min(frame, ms);
        step(d);
        ms -= d;
    }
}

void Engine::render() {
    SDL_Renderer* r = platform_->renderer();
    if (!r) return;
    assets.bringIn(r, scenes.holdsForPictures() ? Assets::kBroughtInBytesWhileHeld : Assets::kBroughtInBytesPerFrame);
    display.render(r, viewport_, platform_->softwareOutput());
    platform_->present();
}

int Engine::run() {
    double last = platform_->realMs();
    double owed = 0;
    while (!quit_ && !native.exitRequested()) {
        const double now = platform_->realMs();
        // At most 250 ms is credited per pass, however long the stall.
        owed += std::min(250.0, now - last);
        last = now;
        const double frame = frameMs();
        // A fixed logical step; after a long stall the game catches up a few frames at most.
        int steps = 0;
        while (owed >= frame && steps < 5) {
            step(frame);
            owed -= frame;
            ++steps;
        }
        // Drops the backlog once the limit is reached: with a 20 ms frame a one-second stall
        // credits 250 ms, runs 100 and forgets 150.
        if (steps == 5) owed = 0;
        render();
        const double spent = platform_->realMs() - now;
        // The cast cuts the wait to whole milliseconds; nothing drifts, as the next pass measures
        // real time again.
        if (spent < frame) SDL_Delay(static_cast<Uint32>(frame - spent));
    }
    if (!quit_) {  // asked to quit by the game: still tell the listeners
        RuntimeEvent e;
        e.name = "system";
        e.type = "applicationExit";
        events.dispatch(e);
    }
    // Also covers an exit the game asked for, which does not pass through the flush in handle().
    files.flush();
    return 0;
}

}  // namespace engine
