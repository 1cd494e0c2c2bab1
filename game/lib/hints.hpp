#pragma once
// The hint engine: the next step of one fixed walkthrough, the cooldown after each new hint,
// and the help dialog's operations.
#include <string>
#include <utility>

#include "engine/engine.hpp"

namespace game {

class Game;

struct Hint {
    std::string text;
    std::string video;
    bool operator==(const Hint&) const = default;
};

class Hints {
public:
    explicit Hints(Game& g) : g_(g) {}

    Hint findNext() const;
    void startCooldownTimer();
    void runCooldownTimer();
    void stopCooldownTimer();
    void showCooldownTimer();
    void hideCooldownTimer();
    void cancelCooldownTimer();
    // A tap on the hint button.
    bool askForHint();
    void showCooldownTooltip();
    void hideCooldownTooltip();
    // The help dialog's video button: the video of the hint last given as new.
    void watchVideo();

    // The mask offset of the hint button for a number of seconds left.
    static double maskLevel(int secondsLeft);
    static constexpr double kMaskWhole = -96;
    static constexpr int kCooldownSeconds = 600;
    bool isCounting() const;

    // The embed page of a video on the video-sharing site.
    static std::string videoURL(const std::string& videoId);

    // The countdown text for a number of seconds ("9:59").
    static std::string formatTimeLeft(int secondsLeft);

private:
    void tick();
    void fadeOutCooldownTooltip();
    int secondsLeft() const;
    bool cooldownOn() const;
    Game& g_;
    engine::TimerId countdown_ = 0;
    engine::TimerId tooltipRest_ = 0;
};

}  // namespace game
