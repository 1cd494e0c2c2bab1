#pragma once
// What the settings screens (settings, more settings, credits) share with the game's other
// screens: the backgrounds, the embossed title, the back arrow, the push buttons, and the way back
// to the game.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "engine/widget/widgets.hpp"

namespace game {

class Game;

namespace settings_look {

// The settings' language list, in its order; the splash opens the fonts of its names.
struct Language {
    const char* key;
    const char* name;  // in its own language, never translated
};

inline constexpr Language kLanguages[] = {
    {"english", "English"},
    {"arabic", "العربية"},
    {"chineseSimplified", "简体中文"},
    {"chineseTraditional", "繁體中文"},
    {"danish", "Dansk"},
    {"dutch", "Nederlands"},
    {"french", "Français"},
    {"german", "Deutsch"},
    {"italian", "Italiano"},
    {"japanese", "日本語"},
    {"korean", "한국어"},
    {"norwegian", "Norsk"},
    {"portugal", "Português (PT)"},
    {"brazil", "Português (BR)"},
    {"russian", "Русский"},
    {"spanish", "Español"},
    {"swedish", "Svenska"},
    {"turkish", "Türkçe"},
};
// A name of the list in its own language's letters (简体中文 in the Simplified forms, 日本語 in
// the Japanese, whatever the language in force).
engine::TextStyle languageNameStyle(const Language& language);

enum class Tone { Blue, Dark, Grey };

struct PushButton {
    double x = 0, y = 0, width = 280, height = 36;
    std::string label;
    Tone tone = Tone::Dark;
    double strokeAlpha = 0.6;
    std::string name;
    std::function<void()> onRelease;
};

// A screen's picture at the centre of the stage, under the given name.
std::shared_ptr<engine::Image> addScreenBackground(Game& g, engine::Group& parent, const std::string& path,
                                                   const std::string& name);
// The settings screens' own.
std::shared_ptr<engine::Image> addBackground(Game& g, engine::Group& parent);
// Embossed bold title, 800 wide, white to light grey from top to bottom (45 on the tutorial and
// the end screens).
std::shared_ptr<engine::Text> addTitle(Game& g, engine::Group& parent, double x, double y, const std::string& text,
                                       double size = 50);
std::shared_ptr<engine::Image> addBackArrow(Game& g, engine::Group& parent, double x, double y, double scale);
// The arrow's usual place in the top left corner: nearer the edge and smaller on a wide screen.
void placeBackArrow(Game& g, engine::Image& arrow, bool wide);
std::shared_ptr<engine::Image> addCornerBackArrow(Game& g, engine::Group& parent, bool wide);
// After a resize the settings screens keep the arrow, and the title when given, to the top edge.
void keepToTopEdge(Game& g, engine::Image& arrow, engine::Text* title);
std::shared_ptr<engine::Button> addPushButton(Game& g, engine::Group& parent, PushButton spec);

// A screen opened from a game goes back to the scene in progress; without one, to the main menu.
std::string sceneToReturnTo(const Game& g);
// The click, then the fade back there.
void returnToGame(Game& g);

}  // namespace settings_look
}  // namespace game
