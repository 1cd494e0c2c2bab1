#pragma once
#include <string>

namespace game {

class Game;

// The store links of the build's edition.
class Urls {
public:
    explicit Urls(Game& g) : g_(g) {}
    void openRateAppURL();
    void openAllAppsOnStore();
    void openGameURL(const std::string& key);

private:
    Game& g_;
};

}  // namespace game
