#pragma once
// What the dimmed dialogs share (the two overlays, the main menu's offer of the tutorial and
// the dialogs of the settings screens): the black backdrop, the title and the text in Georgia,
// the big buttons, and the way an overlay closes.
#include <functional>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/widget/widgets.hpp"

namespace game {

class Game;

namespace dialog_look {

// Black at 0.9 over the whole stage; it takes no touches until its owner gives it a listener.
std::shared_ptr<engine::Rect> addDimmer(Game& g, engine::Group& parent, const std::string& name);

// Georgia, 700 wide, centred on the stage: the title at size 36, the text under it at 22.
std::shared_ptr<engine::Text> addDialogTitle(Game& g, engine::Group& parent, const std::string& text, double y,
                                             const std::string& name);
std::shared_ptr<engine::Text> addDialogText(Game& g, engine::Group& parent, const std::string& text, double y,
                                            const std::string& name);

enum class Tone { Blue, Grey };

struct DialogButton {
    double x = 0, y = 0, width = 260;
    std::string label;
    Tone tone = Tone::Blue;
    bool rounded = true;  // corners of 8
    std::string name;
    std::function<void()> onRelease;
};

// 60 high, the label in Georgia at 24.
std::shared_ptr<engine::Button> addDialogButton(Game& g, engine::Group& parent, DialogButton spec);

// An overlay answered: the settings saved, the click, a 400 ms fade out, and the HUD back when
// it was showing as the overlay was called up.
void closeOverlay(Game& g);

}  // namespace dialog_look
}  // namespace game
