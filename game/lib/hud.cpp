#include "game/lib/hud.hpp"

#include "game/game.hpp"

namespace game {

void Hud::create() {
    groupHUD = g_.engine.display.newGroup();
    groupHUD->alpha = 0;
    groupHUD->name = "groupHUD";
    g_.message.load(*groupHUD);
    fastTravelTooltip = g_.engine.display.newGroup();
    fastTravelTooltip->alpha = 0;
    fastTravelTooltipToucharea = g_.engine.display.newRect(nullptr, 512, 384, 1024, 768);
    fastTravelTooltipToucharea->alpha = 0;
}
void Hud::show() {}
void Hud::hide() {}
void Hud::refreshPhotoCount() {}
void Hud::refreshPostcardDialog() {}
void Hud::place() {}

}  // namespace game
