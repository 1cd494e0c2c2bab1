#pragma once
namespace game {

class Game;

// Platform flags derived once from the build and the screen.
struct Device {
    bool isAndroid = false;
    bool isGoogle = false;
    bool isAmazon = false;
    bool isSimulator = false;
    bool isWide = false;
    void load(const Game& g);
};

}  // namespace game
