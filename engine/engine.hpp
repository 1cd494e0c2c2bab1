#pragma once
// The engine: one object owning the platform and every service, driven one frame at a time.
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/display/display.hpp"
#include "engine/input/events.hpp"
#include "engine/input/touch_input.hpp"
#include "engine/io/files.hpp"
#include "engine/native/native.hpp"
#include "engine/net/http.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/timers.hpp"
#include "engine/tween/tweens.hpp"

namespace engine {

struct EngineConfig {
    double contentWidth = 1024, contentHeight = 768;
    double fps = 60;
    std::filesystem::path resourceDir;
    std::filesystem::path documentsDir;
    bool silentAudio = false;
    // Threads that decode the game's picture files: by default a few in the window, none on the
    // headless platform (each picture decoded where it is asked for, so a virtual clock plays
    // exactly alike every time).
    std::optional<int> pictureWorkers;
    // Seconds since the epoch at clock time 0; when unset, the real wall clock is used.
    std::optional<double> wallClockBase;
};

struct SystemInfo {
    std::string platformName = "linux";
    std::string platformVersion;
    std::string model = "desktop";
    bool isSimulator = false;
    std::string preferredLanguage = "en";  // from LANG / LC_ALL
    std::string locale = "en-us";
};

class Engine {
public:
    Engine(std::unique_ptr<Platform> platform, EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Platform& platform() { return *platform_; }
    const EngineConfig& config() const { return config_; }

private:
    // Declared first, so SDL outlives the platform and every picture and font.
    struct SdlRuntime {
        SdlRuntime();
        ~SdlRuntime();
    } sdl_;
    std::unique_ptr<Platform> platform_;
    EngineConfig config_;

public:
    Clock clock;
    Files files;
    Assets assets;
    Display display;
    Timers timers;
    Tweens tweens;
    Events events;
    TouchInput touch;
    SceneManager scenes;
    std::unique_ptr<Audio> audio;
    Http http;
    Native native;
    SystemInfo system;

    double fps() const { return fps_; }
    void setFps(double fps) { fps_ = fps > 0 ? fps : 60; }
    double frameMs() const { return 1000.0 / fps_; }
    const Viewport& viewport() const { return viewport_; }

    // Milliseconds since start, on the engine clock.
    double getTimer() const { return clock.now(); }
    // Wall clock seconds since the epoch, and the local date of it.
    double wallTime() const;
    std::tm localDate() const;

    // One frame of `ms`: input, network results, timers, tweens, scene effects, sprites, audio.
    void step(double ms);
    // Many frames of at most one frame time each, ending exactly `ms` later.
    void advance(double ms);
    void render();
    // The window's loop, until the window is closed or requestExit is called.
    int run();

    // Runs game code; an exception becomes an "unhandledError" event and, when no listener
    // handles it, is shown by the engine.
    void guard(const std::function<void()>& fn);
    std::vector<std::string> unhandledErrors;

    // Console output, also kept for tests.
    void print(const std::string& line);
    std::vector<std::string> console;
    bool echoConsole = true;

    // Raise an application-wide custom event by name.
    bool dispatchEvent(const std::string& name);
    // The window's own events, converted (the headless platform queues them too).
    void handle(const PlatformEvent& e);

private:
    void updateViewport();
    double fps_;
    Viewport viewport_;
    double startWall_ = 0;
    bool quit_ = false;
};

}  // namespace engine
