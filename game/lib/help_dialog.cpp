// The help dialog that shows a hint: filled anew at every opening, so it follows the language.
#include "game/game.hpp"

namespace game {

bool Core::showHelpDialog(const std::string& hintText) {
    auto& hud = g_.hud;
    if (!hud.groupHelpDialog) return true;
    if (hud.helpDialogHeaderText) hud.helpDialogHeaderText->setText(getLangText("titleHint"));
    if (hud.helpDialogText) hud.helpDialogText->setText(hintText);
    if (hud.helpDialogNeedMoreHelpText) hud.helpDialogNeedMoreHelpText->setText(getLangText("hintsNeedMoreHelp"));
    hud.setWatchVideoLabel(getLangText("hintsWatchVideoForHint"));
    g_.engine.tweens.cancel(hud.groupHelpDialog);
    g_.engine.tweens.to(hud.groupHelpDialog, {.time = 500, .alpha = 1});
    return true;
}

bool Core::closeHelpDialog() {
    playSoundFX("menuButtonClick", 0, 1);
    auto& hud = g_.hud;
    if (!hud.groupHelpDialog) return true;
    g_.engine.tweens.cancel(hud.groupHelpDialog);
    g_.engine.tweens.to(hud.groupHelpDialog, {.time = 500, .alpha = 0});
    return true;
}

}  // namespace game
