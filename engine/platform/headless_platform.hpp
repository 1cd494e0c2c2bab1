#pragma once
// No window: a software renderer on a surface in the window's pixel format, input and URLs
// recorded for tests.
#include <string>
#include <vector>

#include "engine/platform/platform.hpp"

struct SDL_Surface;

namespace engine {

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(int width = 1024, int height = 768);
    ~HeadlessPlatform() override;

    bool isHeadless() const override { return true; }
    std::vector<PlatformEvent> pollEvents() override;
    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    SDL_Renderer* renderer() override { return renderer_; }
    void present() override {}
    SDL_Surface* softwareOutput() override { return surface_; }
    double realMs() const override { return 0; }
    void openURL(const std::string& url) override { openedURLs.push_back(url); }

    // Queued for the next frame, like a window's events.
    void push(const PlatformEvent& e) { queue_.push_back(e); }
    void resize(int width, int height);
    SDL_Surface* surface() const { return surface_; }

    std::vector<std::string> openedURLs;

private:
    void makeTarget();
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<PlatformEvent> queue_;
};

}  // namespace engine
