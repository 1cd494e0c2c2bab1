#include "game/lib/hints.hpp"

#include "game/game.hpp"

namespace game {

Hint Hints::findNext() const { return {}; }
void Hints::startCooldownTimer() {}
void Hints::runCooldownTimer() {}
void Hints::stopCooldownTimer() {}
void Hints::showCooldownTimer() {}
void Hints::hideCooldownTimer() {}
void Hints::cancelCooldownTimer() {}
bool Hints::askForHint() { return true; }
void Hints::showCooldownTooltip() {}
void Hints::hideCooldownTooltip() {}
double Hints::maskLevel(int) { return kMaskWhole; }
void Hints::tick() {}

}  // namespace game
