/*
 * Builds the common pieces of the settings screens from the current screen measures and hands each
 * one back, so that the calling screen can keep it, attach listeners or move it later. The special
 * cases rest on the general ones: the settings background on any screen background, the corner
 * arrow on a plain arrow that is then placed. Nothing is remembered here between calls, so after a
 * resize the screen has to pass its own arrow and title in again. The way back to the game depends
 * on the saved currentScene alone.
 */
#include "game/ui/settings_look.hpp"

#include "game/game.hpp"

namespace game::settings_look {

// Arabic is the one exception: centred in a box 100 wide, where the other names are left-aligned
// in 220. The key is compared as a std::string because comparing two const char* would compare
// addresses.
engine::TextStyle languageNameStyle(const Language& language) {
    const bool arabic = std::string(language.key) == "arabic";
    return {"Georgia", 18, arabic ? 100.0 : 220.0, 0, arabic ? engine::Align::Center : engine::Align::Left,
            Localization::codeOf(language.key)};
}

std::shared_ptr<engine::Image> addScreenBackground(Game& g, engine::Group& parent, const std::string& path,
                                                   const std::string& name) {
    auto bg = g.engine.display.newImage(&parent, path);
    bg->name = name;
    bg->x = g.screen.centerX;
    bg->y = g.screen.centerY;
    return bg;
}

std::shared_ptr<engine::Image> addBackground(Game& g, engine::Group& parent) {
    return addScreenBackground(g, parent, "images/scenes_core/scene_settings.jpg", "settingsBackground");
}

std::shared_ptr<engine::Text> addTitle(Game& g, engine::Group& parent, double x, double y, const std::string& text,
                                       double size) {
    auto t = g.engine.display.newEmbossedText(&parent, text, x, y, {g.fontNameGeorgiaBold, size, 800, 0, engine::Align::Center});
    t->name = "title";
    t->setFillGradient({1, 1, 1, 1}, {0.8, 0.8, 0.8, 1});
    return t;
}

std::shared_ptr<engine::Image> addBackArrow(Game& g, engine::Group& parent, double x, double y, double scale) {
    auto arrow = g.engine.display.newImage(&parent, "images/hud/hud_btn_back.png");
    arrow->name = "btnBack";
    arrow->x = x;
    arrow->y = y;
    arrow->setScale(scale);
    return arrow;
}

// Sets position and scale together, so an arrow placed for one layout can be moved to the other
// without leftovers.
void placeBackArrow(Game& g, engine::Image& arrow, bool wide) {
    arrow.x = g.screen.screenLeft + (wide ? 85 : 70);
    arrow.y = g.screen.screenTop + (wide ? 50 : 70);
    arrow.setScale(wide ? 0.7 : 0.8);
}

std::shared_ptr<engine::Image> addCornerBackArrow(Game& g, engine::Group& parent, bool wide) {
    // The zeros and the scale of 1 are placeholders that placeBackArrow overwrites at once.
    auto arrow = addBackArrow(g, parent, 0, 0, 1);
    placeBackArrow(g, *arrow, wide);
    return arrow;
}

void keepToTopEdge(Game& g, engine::Image& arrow, engine::Text* title) {
    const bool wide = g.device.isWide;
    arrow.x = g.screen.screenLeft + 70;
    arrow.y = g.screen.screenTop + (wide ? 40 : 70);
    // A screen without a title passes null, and then the arrow alone is moved. The scale is left
    // as it was.
    if (title) title->y = g.screen.screenTop + (wide ? 30 : 70);
}

std::string sceneToReturnTo(const Game& g) {
    const std::string scene = g.setting("currentScene");
    // getting an empty setting means no scene is in progress, so the main menu stands in for it.
    return scene.empty() ? "ui.main_menu" : scene;
}

void returnToGame(Game& g) {
    g.core.playSoundFX("menuButtonClick", 0, 1);
    g.core.fadeToScene(sceneToReturnTo(g));
}

// spec is taken by value, so its onRelease can be moved into the button instead of copied.
std::shared_ptr<engine::Button> addPushButton(Game& g, engine::Group& parent, PushButton spec) {
    // These are the colours of Tone::Dark, which has no branch of its own; the other two tones
    // replace them.
    engine::Color fill{0, 0, 0, 0.4}, over{0, 0, 0, 0.55};
    if (spec.tone == Tone::Blue) {
        // Dividing by 255 turns colour parts of 0 to 255 into the 0 to 1 used here. Pressed, the
        // colour stays the same and becomes opaque.
        fill = {72 / 255.0, 155 / 255.0, 224 / 255.0, 0.8};
        over = {72 / 255.0, 155 / 255.0, 224 / 255.0, 1};
    } else if (spec.tone == Tone::Grey) {
        fill = {0.3, 0.3, 0.3, 0.8};
        over = {0.3, 0.3, 0.3, 1};
    }
    return engine::newButton(g.engine, &parent,
                             {.x = spec.x,
                              .y = spec.y,
                              .width = spec.width,
                              .height = spec.height,
                              .label = spec.label,
                              .fontSize = 18,
                              .shape = engine::ButtonShape::RoundedRect,
                              .cornerRadius = 3,
                              .fillColor = fill,
                              .fillOverColor = over,
                              .strokeColor = {1, 1, 1, spec.strokeAlpha},
                              .strokeWidth = 2,
                              .name = spec.name,
                              .onRelease = std::move(spec.onRelease)});
}

}  // namespace game::settings_look
