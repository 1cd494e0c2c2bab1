#pragma once
#include <string>

namespace game {

class Game;

// Repairs old stored language names and, once, adopts the device's language.
class Localization {
public:
    explicit Localization(Game& g) : g_(g) {}
    void load();          // when the module loads: "portuguese" becomes "brazil"
    void loadLanguage();  // the language choice of start-up
    // The language key for a device language value, or "" when no rule matches.
    static std::string languageForDevice(const std::string& value);
    // A language key's own code (BCP 47, "zh-Hant"), or "" for none.
    static std::string codeOf(const std::string& key);

private:
    Game& g_;
};

}  // namespace game
