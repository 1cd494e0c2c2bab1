/*
 * Runs the engine in an SDL window, drawing with an accelerated renderer or, when that cannot be
 * made, a software one. The constructor makes window and renderer together, and the factory at the
 * end hands out the platform only if both exist, so the size and present methods use them
 * unchecked. Each poll drains SDL's queue into engine events, with pointer positions turned from
 * window coordinates into renderer pixels. A flag kept between polls pairs Suspend with Resume.
 */
#include <SDL.h>

#include <cctype>

#include "engine/display/picture.hpp"
#include "engine/platform/platform.hpp"

namespace engine {
namespace {

// The names listed here are fixed by the engine; other keys take SDL's own name in lower case, so
// F1 gives "f1". Backspace and the system back key both give "back", so a listener cannot tell
// them apart.
std::string keyName(SDL_Keycode k) {
    switch (k) {
        case SDLK_BACKSPACE: case SDLK_AC_BACK: return "back";
        case SDLK_ESCAPE: return "escape";
        case SDLK_RETURN: case SDLK_KP_ENTER: return "enter";
        case SDLK_SPACE: return "space";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_TAB: return "tab";
        default: break;
    }
    std::string n = SDL_GetKeyName(k);
    // tolower is undefined for negative values, which the bytes of a non-ASCII key name can be
    // where char is signed; hence the cast.
    for (auto& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return n;
}

class SdlPlatform : public Platform {
public:
    SdlPlatform(const std::string& title, int w, int h) {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        // SDL reads this hint when a texture is created, so it has to be set before any picture is
        // uploaded. "1" asks for linear filtering.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        // SDL may begin with text input on, so it is switched off here; TextInput events then wait
        // for setTextInput(true).
        SDL_StopTextInput();
    }
    ~SdlPlatform() override {
        if (renderer_) {
            // Destroying a renderer frees its textures, so Picture has to let go of this renderer
            // first. The window goes after the renderer, and the video subsystem last.
            Picture::forgetRenderer(renderer_);
            SDL_DestroyRenderer(renderer_);
        }
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool isHeadless() const override { return false; }
    SDL_Surface* softwareOutput() override {
        SDL_RendererInfo info;
        if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return nullptr;
        // The window owns this surface: callers must not free it, and should ask again after a
        // resize, which invalidates it.
        return SDL_GetWindowSurface(window_);  // the one the renderer draws into
    }
    bool ok() const { return window_ && renderer_; }

    std::vector<PlatformEvent> pollEvents() override {
        std::vector<PlatformEvent> out;
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            PlatformEvent e;
            switch (ev.type) {
                case SDL_QUIT: e.kind = PlatformEvent::Kind::Quit; out.push_back(e); break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (ev.button.button == SDL_BUTTON_X1) {  // the mouse's back button
                        e.kind = ev.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::Kind::KeyDown : PlatformEvent::Kind::KeyUp;
                        e.key = "back";
                    } else if (ev.button.button == SDL_BUTTON_LEFT) {
                        e.kind = ev.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::Kind::MouseDown : PlatformEvent::Kind::MouseUp;
                        toPixels(ev.button.x, ev.button.y, e);
                    } else {
                        // Leaves the switch, not just the if, so other buttons produce no event.
                        break;
                    }
                    out.push_back(e);
                    break;
                case SDL_MOUSEMOTION:
                    e.kind = PlatformEvent::Kind::MouseMove;
                    toPixels(ev.motion.x, ev.motion.y, e);
                    out.push_back(e);
                    break;
                case SDL_MOUSEWHEEL: {
                    // A flipped direction means the system has already reversed the sign, so it is
                    // turned back: preciseY of -1 normally and of 1 when flipped both give wheelY
                    // 1.
                    e.kind = PlatformEvent::Kind::Wheel;
                    // Positive when the wheel turns toward the user: the page scrolls down.
                    e.wheelY = -ev.wheel.preciseY * (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
                    int mx, my;
                    SDL_GetMouseState(&mx, &my);
                    toPixels(mx, my, e);
                    out.push_back(e);
                    break;
                }
                case SDL_KEYDOWN:
                case SDL_KEYUP:
                    // Auto-repeat is dropped, so a held key gives one KeyDown until its KeyUp.
                    // Repeated characters still arrive as TextInput.
                    if (ev.key.repeat) break;
                    e.kind = ev.type == SDL_KEYDOWN ? PlatformEvent::Kind::KeyDown : PlatformEvent::Kind::KeyUp;
                    e.key = keyName(ev.key.keysym.sym);
                    out.push_back(e);
                    break;
                case SDL_TEXTINPUT:
                    e.kind = PlatformEvent::Kind::TextInput;
                    e.text = ev.text.text;
                    out.push_back(e);
                    break;
                case SDL_WINDOWEVENT:
                    switch (ev.window.event) {
                        // Carries no size; the receiver reads pixelWidth() and pixelHeight().
                        case SDL_WINDOWEVENT_SIZE_CHANGED: e.kind = PlatformEvent::Kind::Resize; out.push_back(e); break;
                        case SDL_WINDOWEVENT_MINIMIZED:
                        case SDL_WINDOWEVENT_HIDDEN:
                            // Minimizing can raise both window events, so the flag lets one
                            // Suspend through, and below it one Resume.
                            if (!suspended_) { suspended_ = true; e.kind = PlatformEvent::Kind::Suspend; out.push_back(e); }
                            break;
                        case SDL_WINDOWEVENT_RESTORED:
                        case SDL_WINDOWEVENT_SHOWN:
                            if (suspended_) { suspended_ = false; e.kind = PlatformEvent::Kind::Resume; out.push_back(e); }
                            break;
                        default: break;
                    }
                    break;
                default: break;
            }
        }
        return out;
    }

    int pixelWidth() const override { int w = 0, h = 0; SDL_GetRendererOutputSize(renderer_, &w, &h); return w; }
    int pixelHeight() const override { int w = 0, h = 0; SDL_GetRendererOutputSize(renderer_, &w, &h); return h; }
    SDL_Renderer* renderer() override { return renderer_; }
    void present() override { SDL_RenderPresent(renderer_); }
    // Multiplying by 1000.0 first makes the sum floating point, which keeps fractions of a
    // millisecond: 25,000,000 ticks at 10,000,000 a second give 2500.
    double realMs() const override { return SDL_GetPerformanceCounter() * 1000.0 / SDL_GetPerformanceFrequency(); }
    void openURL(const std::string& url) override { SDL_OpenURL(url.c_str()); }
    void setTextInput(bool on) override { on ? SDL_StartTextInput() : SDL_StopTextInput(); }
    void setTitle(const std::string& title) override { SDL_SetWindowTitle(window_, title.c_str()); }

private:
    // Window coordinates to renderer pixels (they differ on high-density screens).
    void toPixels(int wx, int wy, PlatformEvent& e) const {
        // Starting at 1 keeps the divisions below defined if SDL leaves the sizes unset. In a
        // window 1280 wide with 2560 pixels of output, x = 100 becomes 200.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        e.x = wx * double(pixelWidth()) / ww;
        e.y = wy * double(pixelHeight()) / wh;
    }
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool suspended_ = false;
};

}  // namespace

std::unique_ptr<Platform> makeSdlPlatform(const std::string& title, int width, int height) {
    auto p = std::make_unique<SdlPlatform>(title, width, height);
    // The half-made platform is destroyed on this return; its destructor checks each handle before
    // freeing it.
    if (!p->ok()) return nullptr;
    return p;
}

}  // namespace engine
