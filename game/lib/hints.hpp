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

    // The mask offset of the hint button for a number of seconds left.
    static double maskLevel(int secondsLeft);
    static constexpr double kMaskWhole = -96;
    bool isCounting() const { return countdown_ != 0; }

private:
    void tick();
    Game& g_;
    engine::TimerId countdown_ = 0;
};

}  // namespace game
