#pragma once
// The HUD: satchel with its drawer, map and settings buttons, message line, help dialog,
// postcard dialog and the fast-travel tooltip. Built once at start-up, hidden.
#include <memory>
#include <string>

#include "engine/engine.hpp"

namespace engine {
class Button;
}

namespace game {

class Game;

// The speech bubble of the tooltips: a rounded box with a pointer and a centred text.
struct Bubble {
    engine::GroupRef group;
    std::shared_ptr<engine::RoundedRect> bg;
    std::shared_ptr<engine::Polygon> arrow;
    std::shared_ptr<engine::Text> text;
    engine::TimerId wait = 0;  // a scene's pending bring-in, if any
};

class Hud {
public:
    explicit Hud(Game& g) : g_(g) {}
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    void create();
    void show();
    void hide();
    void refreshPhotoCount();
    void refreshPostcardDialog();
    // Puts every object that follows the screen edges back in place.
    void place();

    bool groupHUDVisible = false;

    engine::GroupRef groupHUD;
    // Drawer
    engine::GroupRef groupItemsHolder;
    std::shared_ptr<engine::Image> itemsHolder, btnItemsLeft, btnItemsRight, itemBorder;
    std::shared_ptr<engine::RoundedRect> itemLabelTextBg;
    std::shared_ptr<engine::Text> itemLabelText;
    engine::GroupRef itemAddedFlashHolder;
    std::shared_ptr<engine::Image> itemAddedFlash;
    std::shared_ptr<engine::Image> btnHUDHintsTransparent, btnHUDHints;
    std::shared_ptr<engine::Text> btnHUDHintsCooldownText;
    Bubble btnHUDHintsCooldownTooltip;
    std::shared_ptr<engine::Image> btnHUDPostcard;
    engine::GroupRef groupHudCamera;
    std::shared_ptr<engine::Image> btnHUDCamera, hudCameraCountBubble;
    std::shared_ptr<engine::Text> hudCameraCountText;
    // Corners
    engine::GroupRef groupHUDBtnMap, groupHUDBtnSatchel;
    std::shared_ptr<engine::Image> objMapShadow, btnMap, satchelShadow, satchelClosed, satchelOpen, btnSettings;
    // Help dialog
    engine::GroupRef groupHelpDialog;
    std::shared_ptr<engine::Rect> helpDialogBg;
    std::shared_ptr<engine::RoundedRect> helpDialogTextBg;
    std::shared_ptr<engine::Text> helpDialogHeaderText, helpDialogText, helpDialogNeedMoreHelpText;
    std::shared_ptr<engine::Button> btnHelpDialogWatchVideo;
    void setWatchVideoLabel(const std::string& label);
    std::shared_ptr<engine::Image> btnHelpClose;
    // Postcard dialog
    engine::GroupRef groupPostcardDialog;
    std::shared_ptr<engine::Rect> postcardDialogBg;
    std::shared_ptr<engine::RoundedRect> postcardDialogTextBg;
    std::shared_ptr<engine::Text> postcardDialogHeaderText, postcardDialogText, postcardBtnAddText, postcardBtnAllText,
        postcardBtnAllCountText;
    std::shared_ptr<engine::Image> postcardBtnAdd, postcardBtnAddIcon, postcardBtnAll1, postcardBtnAll2, postcardBtnAll3,
        btnPostcardDialogClose;
    std::shared_ptr<engine::Circle> postcardBtnAllCountBubble;
    // Fast-travel tooltip
    std::shared_ptr<engine::Rect> fastTravelTooltipToucharea;
    engine::GroupRef fastTravelTooltip;
    Bubble fastTravelBubble;

    // Builds a bubble pointing down from its left or right end.
    Bubble makeBubble(engine::Group& parent, const std::string& text, double x, double y, bool arrowAtRight);
    void placeBubble(Bubble& b, double x, double y, bool arrowAtRight);
    // The way every bubble comes in: a 200 ms fade-in, then `slide` (its x or y, and its own
    // onComplete) over 1000 ms with an in-out back easing. Ends with the group or the owner.
    void bringBubbleIn(const engine::GroupRef& group, engine::TweenSpec slide, engine::Owner owner = {});

private:
    void buildDrawer();
    void buildCorners();
    void buildHelpDialog();
    void buildPostcardDialog();
    void buildFastTravelTooltip();
    void addListeners();
    void makeWatchVideoButton(engine::Group& parent, double x, double y);
    void fadeDialog(const engine::GroupRef& dialog, double alpha);
    void hideDialogNow(const engine::GroupRef& dialog);
    // What the HUD's controls listen to, and its key listener, owned by the HUD.
    void listen(const engine::ObjRef& object, engine::TouchListener fn) { object->addTouchListener(std::move(fn), life_); }
    Game& g_;
    engine::Scope life_;  // the HUD's own: opened as it is built, ended with it
};

}  // namespace game
