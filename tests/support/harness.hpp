#pragma once
// A headless engine on a virtual clock with a fresh documents folder; input goes in through the
// same event path a window uses, at content coordinates.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/platform/headless_platform.hpp"

namespace testing_support {

class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct HarnessOptions {
    int width = 1024, height = 768;  // window pixels
    // Files written into the documents folder before the engine starts.
    std::map<std::string, std::string> documents;
    std::filesystem::path resourceDir;  // default: the source tree
    double wallClockBase = 1798286400;  // 2026-12-26 12:00 UTC
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    virtual ~Harness();

    engine::Engine& engine() { return *engine_; }
    engine::HeadlessPlatform& platform() { return *platform_; }
    // The documents folder, with every save the game has handed over already on disk.
    const std::filesystem::path& documents() const;

    void advance(double ms) { engine_->advance(ms); }
    // A frame's worth of time, for input that should settle.
    void frame() { engine_->advance(engine_->frameMs()); }

    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    void tap(double x, double y);
    bool tap(const engine::ObjRef& object);  // at the centre of what it shows; false if not on stage
    bool tap(const std::string& name);
    // Press at one point, move in `steps` moves (a frame apart) to another, release.
    void drag(double x1, double y1, double x2, double y2, int steps = 8);
    void key(const std::string& name);  // down, then up
    void keyDown(const std::string& name);
    void keyUp(const std::string& name);
    void wheel(double dy);
    void resize(int width, int height);
    void suspend();
    void resume();
    void exitApp();

    engine::ObjRef find(const std::string& name) const;
    // Whether a named object is on the stage and drawn (visible, alpha > 0 up the tree).
    bool isShown(const std::string& name) const;
    static bool isShown(const engine::ObjRef& object);
    engine::Point centreOf(const engine::ObjRef& object) const;

    bool screenshot(const std::filesystem::path& png);
    // The colour at a content point of the last render().
    engine::Color pixelAt(double x, double y);
    const std::vector<std::string>& openedURLs() const { return platform_->openedURLs; }
    engine::Audio& audio() { return *engine_->audio; }
    std::string readDocument(const std::string& name) const;

protected:
    TempDir docs_;
    engine::HeadlessPlatform* platform_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;

private:
    void send(engine::PlatformEvent::Kind kind, double x, double y);
};

// The source tree's data and assets (set by the build).
std::filesystem::path sourceDir();

}  // namespace testing_support
