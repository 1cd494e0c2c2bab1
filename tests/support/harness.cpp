/*
 * Runs an engine without a window and feeds it input and time by hand. Pointer input comes in
 * content coordinates, is turned into window pixels by send and reaches the engine as platform
 * events; keys, the wheel and suspend, resume or quit go the same way without a position. Lookups
 * go from names to display objects, and from content points to pixels of the platform's surface.
 * The documents folder is filled before the engine exists, so saved tables are there when it first
 * reads them.
 */
#include "tests/support/harness.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <random>
#include <sstream>

namespace testing_support {

std::filesystem::path sourceDir() { return EMBERWAKE_SOURCE_DIR; }

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("emberwake-test-" + std::to_string(rd()) + std::to_string(rd()));
        // create_directory returns false when the folder already exists, so a name clash draws new
        // numbers and no two harnesses share a folder.
        if (std::filesystem::create_directory(path_)) break;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

Harness::Harness(HarnessOptions options) {
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // before the engine is built.
    for (auto& [name, content] : options.documents) std::ofstream(docs_.path() / name, std::ios::binary) << content;
    auto platform = std::make_unique<engine::HeadlessPlatform>(options.width, options.height);
    // The raw pointer is taken before the engine receives the platform below; use it only while
    // engine_ lives.
    platform_ = platform.get();
    engine::EngineConfig config;
    config.resourceDir = options.resourceDir.empty() ? sourceDir() : options.resourceDir;
    config.documentsDir = docs_.path();
    config.silentAudio = true;
    config.wallClockBase = options.wallClockBase;
    engine_ = std::make_unique<engine::Engine>(std::move(platform), config);
    engine_->echoConsole = false;
}

Harness::~Harness() = default;

void Harness::send(engine::PlatformEvent::Kind kind, double x, double y) {
    const auto& vp = engine_->viewport();
    engine::PlatformEvent e;
    e.kind = kind;
    // With an offset of 100 and a scale of 0.5, content x 300 becomes window x 250.
    e.x = vp.offsetX + x * vp.scale;
    e.y = vp.offsetY + y * vp.scale;
    engine_->handle(e);
}

void Harness::press(double x, double y) { send(engine::PlatformEvent::Kind::MouseDown, x, y); }
void Harness::move(double x, double y) { send(engine::PlatformEvent::Kind::MouseMove, x, y); }
void Harness::release(double x, double y) { send(engine::PlatformEvent::Kind::MouseUp, x, y); }

void Harness::tap(double x, double y) {
    press(x, y);
    release(x, y);
}

engine::Point Harness::centreOf(const engine::ObjRef& o) const {
    const auto b = o->contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

bool Harness::tap(const engine::ObjRef& object) {
    if (!object || !object->isOnStage()) return false;
    const auto c = centreOf(object);
    tap(c.x, c.y);
    // True says only that the press and release were sent; another object on top may have taken
    // them.
    return true;
}

bool Harness::tap(const std::string& name) { return tap(find(name)); }

void Harness::drag(double x1, double y1, double x2, double y2, int steps) {
    press(x1, y1);
    for (int i = 1; i <= steps; ++i) {
        frame();
        // The last move lands exactly on the end point: from x 0 to 80 in 8 steps, the moves are
        // at 10, 20 and so on to 80.
        move(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
    }
    release(x2, y2);
}

void Harness::keyDown(const std::string& name) {
    engine::PlatformEvent e;
    e.kind = engine::PlatformEvent::Kind::KeyDown;
    e.key = name;
    engine_->handle(e);
}

void Harness::keyUp(const std::string& name) {
    engine::PlatformEvent e;
    e.kind = engine::PlatformEvent::Kind::KeyUp;
    e.key = name;
    engine_->handle(e);
}

void Harness::key(const std::string& name) {
    keyDown(name);
    keyUp(name);
}

void Harness::wheel(double dy) {
    engine::PlatformEvent e;
    e.kind = engine::PlatformEvent::Kind::Wheel;
    e.wheelY = dy;
    engine_->handle(e);
}

void Harness::resize(int width, int height) {
    platform_->resize(width, height);
    // Events waiting in the platform are passed on here, as no event loop is running to do it.
    for (auto& e : platform_->pollEvents()) engine_->handle(e);
}

void Harness::suspend() {
    engine::PlatformEvent e;
    e.kind = engine::PlatformEvent::Kind::Suspend;
    engine_->handle(e);
}

void Harness::resume() {
    engine::PlatformEvent e;
    e.kind = engine::PlatformEvent::Kind::Resume;
    engine_->handle(e);
}

void Harness::exitApp() {
    engine::PlatformEvent e;
    e.kind = engine::PlatformEvent::Kind::Quit;
    engine_->handle(e);
}

engine::ObjRef Harness::find(const std::string& name) const {
    // The system layer is searched first, so a name found there hides the same name on the stage.
    if (auto o = engine_->display.systemLayer().find(name)) return o;
    return engine_->display.stage().find(name);
}

bool Harness::isShown(const engine::ObjRef& o) {
    if (!o || !o->isOnStage()) return false;
    // A hidden ancestor hides the object too: a button at alpha 1 inside a group at alpha 0 is not
    // shown.
    for (const engine::DisplayObject* p = o.get(); p; p = p->parent())
        if (!p->isVisible || p->alpha <= 0) return false;
    return true;
}

bool Harness::isShown(const std::string& name) const { return isShown(find(name)); }

bool Harness::screenshot(const std::filesystem::path& png) {
    // Draws the current state first; pixelAt does not render, so it reads what the last render
    // left on the surface.
    engine_->render();
    return IMG_SavePNG(platform_->surface(), png.c_str()) == 0;
}

engine::Color Harness::pixelAt(double x, double y) {
    const auto& vp = engine_->viewport();
    SDL_Surface* s = platform_->surface();
    const int px = static_cast<int>(vp.offsetX + x * vp.scale), py = static_cast<int>(vp.offsetY + y * vp.scale);
    if (px < 0 || py < 0 || px >= s->w || py >= s->h) return {0, 0, 0, 0};
    SDL_LockSurface(s);
    // The pitch is in bytes and can be more than the width times 4, so the row is found on a byte
    // pointer before the 32-bit pixel is indexed.
    const Uint32 v = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + py * s->pitch)[px];
    SDL_UnlockSurface(s);
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
}

const std::filesystem::path& Harness::documents() const {
    if (engine_) engine_->files.flush();
    return docs_.path();
}

std::string Harness::readDocument(const std::string& name) const {
    engine_->files.flush();  // what the game has saved is on disk first
    std::ifstream in(docs_.path() / name, std::ios::binary);
    std::stringstream ss;
    // A file that cannot be opened gives an empty string, the same as an empty file.
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace testing_support
