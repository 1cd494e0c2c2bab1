/*
 * Turns the edition number and screen height into flags; every edition except 1 and 5 counts as
 * Android.
 */
#include "game/lib/device.hpp"

#include "game/game.hpp"

namespace game {

void Device::load(const Game& g) {
    const int edition = g.flags.publishForAppStore;
    isAndroid = edition != 1 && edition != 5;
    isGoogle = edition == 2;
    isAmazon = edition == 3;
    isSimulator = g.engine.system.isSimulator;
    isWide = g.screen.screenHeight <= 570;
}

}  // namespace game
