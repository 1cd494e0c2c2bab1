#pragma once
// What the engine needs of the machine: a place to draw, input, time and the system's own
// services. SdlPlatform is a real window; HeadlessPlatform draws only when asked.
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

struct PlatformEvent {
    enum class Kind { MouseDown, MouseMove, MouseUp, Wheel, KeyDown, KeyUp, TextInput, Resize, Suspend, Resume, Quit };
    Kind kind = Kind::MouseMove;
    double x = 0, y = 0;  // pixels
    double wheelY = 0;
    std::string key;      // key name
    std::string text;     // typed text
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual bool isHeadless() const = 0;
    virtual std::vector<PlatformEvent> pollEvents() = 0;
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    virtual SDL_Renderer* renderer() = 0;
    virtual void present() = 0;
    // The surface a software renderer draws into, which the engine may also draw on; null for
    // any other renderer.
    virtual SDL_Surface* softwareOutput() { return nullptr; }
    // Wall milliseconds since an arbitrary start (drives the clock in a window).
    virtual double realMs() const = 0;
    virtual void openURL(const std::string& url) = 0;
    virtual void setTextInput(bool on) {}
    virtual void setTitle(const std::string& title) {}
};

std::unique_ptr<Platform> makeSdlPlatform(const std::string& title, int width, int height);

}  // namespace engine
