/*
 * Builds the Continue button from a shadow and a label in one group, so that a single tween on the
 * group moves both. The caller creates it first and slides it in when it is wanted.
 */
#include "game/lib/continue_button.hpp"

#include "game/game.hpp"
#include "game/lib/text_case.hpp"

namespace game {

namespace ease = engine::easing;

engine::GroupRef newContinueButton(Game& g, engine::Group& parent, double x) {
    auto& d = g.engine.display;
    auto button = d.newGroup(&parent);
    button->name = "btnContinue";
    button->x = x;
    // With the bottom edge at 768 the button waits at 808 and comes to rest at 698.
    button->y = g.screen.screenBottom + 40;
    auto shadow = d.newImage(button.get(), "images/buttons/text_drop_shadow.png");
    shadow->name = "continueShadow";
    shadow->alpha = 0.8;
    shadow->y = 2;
    // Turkish has its own capital for i, hence the flag for upper-casing.
    auto label = d.newEmbossedText(button.get(), upperText(g.core.getLangText("btnContinue"), g.core.readingLanguage() == "turkish"),
                                   0, 0, {g.fontNamePhosphate, 60, 0, 0, engine::Align::Center});
    label->name = "continueLabel";
    label->setFillGradient({246 / 255.0, 243 / 255.0, 237 / 255.0, 1}, {177 / 255.0, 128 / 255.0, 37 / 255.0, 1});
    label->highlight = {0, 0, 0, 1};
    label->shadow = {0, 0, 0, 1};
    // The label's width depends on the language, so the shadow is sized after it: 300 gives 340.
    shadow->width = label->width + 40;
    return button;
}

double continueButtonRestY(const Game& g) { return g.screen.screenBottom - 70; }

void slideContinueButtonIn(Game& g, const engine::GroupRef& button) {
    g.engine.tweens.to(button, {.time = 1000, .easing = ease::outBack, .y = continueButtonRestY(g)});
}

}  // namespace game
