/*
 * Builds the parts of a dimmed dialog and closes an overlay. The builders add an object to the
 * group the caller passes in, name it and return it, so the caller can restyle or move the result.
 * Title and text share one helper and differ only in size. No state is kept here between calls.
 */
#include "game/ui/dialog_look.hpp"

#include "game/game.hpp"

namespace game::dialog_look {

std::shared_ptr<engine::Rect> addDimmer(Game& g, engine::Group& parent, const std::string& name) {
    auto r = g.engine.display.newRect(&parent, g.screen.centerX, g.screen.centerY, 1024, 768);
    r->name = name;
    r->setFillColor(0, 0, 0);
    r->alpha = 0.9;
    return r;
}

namespace {
std::shared_ptr<engine::Text> georgia(Game& g, engine::Group& parent, const std::string& text, double y, double size,
                                      const std::string& name) {
    auto t = g.engine.display.newText(&parent, text, g.screen.centerX, y, {"Georgia", size, 700, 0, engine::Align::Center});
    t->name = name;
    return t;
}
}  // namespace

std::shared_ptr<engine::Text> addDialogTitle(Game& g, engine::Group& parent, const std::string& text, double y,
                                             const std::string& name) {
    return georgia(g, parent, text, y, 36, name);
}

std::shared_ptr<engine::Text> addDialogText(Game& g, engine::Group& parent, const std::string& text, double y,
                                            const std::string& name) {
    return georgia(g, parent, text, y, 22, name);
}

// The spec is taken by value so that its callback can be moved into the button. Whatever the
// callback captures must live as long as the button can be pressed.
std::shared_ptr<engine::Button> addDialogButton(Game& g, engine::Group& parent, DialogButton spec) {
    // Any tone other than Blue gets the grey colours, so a tone added to the enum shows as grey
    // until it is handled here.
    const bool blue = spec.tone == Tone::Blue;
    return engine::newButton(g.engine, &parent,
                             {.x = spec.x,
                              .y = spec.y,
                              .width = spec.width,
                              .height = 60,
                              .label = spec.label,
                              .font = "Georgia",
                              .fontSize = 24,
                              .shape = spec.rounded ? engine::ButtonShape::RoundedRect : engine::ButtonShape::Rect,
                              .cornerRadius = spec.rounded ? 8.0 : 0.0,
                              .fillColor = blue ? engine::Color{0.16, 0.42, 0.8, 1} : engine::Color{0.45, 0.45, 0.45, 1},
                              .fillOverColor = blue ? engine::Color{0.1, 0.3, 0.62, 1} : engine::Color{0.32, 0.32, 0.32, 1},
                              .name = spec.name,
                              .onRelease = std::move(spec.onRelease)});
}

// The settings are saved as they stand, so the caller must store the player's answer in them
// before calling this.
void closeOverlay(Game& g) {
    g.core.saveSettings();
    g.core.playSoundFX("menuButtonClick", 0, 1);
    g.engine.scenes.hideOverlay(engine::SceneEffect::Fade, 400);
    if (flag(g.settings, "overlayWasHUDOpen")) g.hud.show();
}

}  // namespace game::dialog_look
