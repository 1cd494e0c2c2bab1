/*
 * Builds the in-game overlay, meaning the item drawer, the corner buttons, the help and postcard
 * dialogs and the speech bubbles, and wires their touches to the rest of the game. create() makes
 * the objects hidden, then places them, and adds the listeners last, since both later steps use
 * what the builders made. Afterwards show() and hide() fade the main group, with groupHUDVisible
 * recording which way it was last sent. The postcard dialog and the fast travel tooltip are made
 * outside that group, so fading the HUD does not take them along. Texts and counts are refreshed
 * when shown, because language and tables can change after building.
 */
#include "game/lib/hud.hpp"

#include "engine/input/keys.hpp"
#include "engine/widget/widgets.hpp"

#include <algorithm>

#include "game/game.hpp"

namespace game {

using engine::Phase;
namespace ease = engine::easing;

namespace {

// Used for the postcard dialog; Core fades the help dialog with its own 500, so a change here does
// not reach it.
constexpr double kDialogFadeMs = 500;
const engine::Color kGold{224 / 255.0, 202 / 255.0, 118 / 255.0, 1};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kLightGrey{0.8, 0.8, 0.8, 1};

// The settings button's smaller look: desktop builds and tall visible areas.
bool smallSettingsButton(const Game& g) {
    // Asked once at creation for the scale and again in every place() for the inset, so the inset
    // can change with the visible height while the scale does not.
    return g.flags.publishOnDesktop || g.screen.screenBottom - g.screen.screenTop >= 720;
}

// Whether a touch at a content point lies on an object that takes touches.
bool touchOn(const engine::DisplayObject& o, const engine::TouchEvent& e) {
    // An object flagged as hit-testable counts even when it is invisible; without the flag it must
    // be visible and have some alpha.
    if (!o.isOnStage() || !(o.isHitTestable || (o.isVisible && o.alpha > 0))) return false;
    // The point is turned into the object's own coordinates first, so its position and scale are
    // taken into account.
    return o.hitLocal(o.contentToLocal(e.x, e.y));
}

}  // namespace

// ---------------------------------------------------------------- the bubble

Bubble Hud::makeBubble(engine::Group& parent, const std::string& text, double x, double y, bool arrowAtRight) {
    // The group is left at full alpha, so the caller hides it: the cooldown tooltip sets alpha 0
    // on this group, the fast travel bubble sits in a parent that has it.
    auto& d = g_.engine.display;
    Bubble b;
    b.group = d.newGroup(&parent);
    b.bg = d.newRoundedRect(b.group.get(), x, y, 360, 100, 10);
    b.bg->setFillGradient({0.9, 0.9, 0.9, 1}, {0.95, 0.95, 0.95, 1});
    b.bg->strokeWidth = 6;
    b.bg->setStrokeColor(1, 1, 1);
    b.arrow = d.newPolygon(b.group.get(), x, y, {{-20, -10}, {20, -10}, {0, 10}});
    b.arrow->setFillColor(1, 1, 1);
    b.text = d.newText(b.group.get(), text, x, y, {"Georgia", 22, 330, 0, engine::Align::Center});
    b.text->setFillColor(0, 0, 0);
    placeBubble(b, x, y, arrowAtRight);
    return b;
}

// Moves the pieces inside the group and not the group itself. That leaves the group's own offset
// free for the slide, which runs from 0 to 30 and is set back to 0 without knowing where the
// bubble stands.
void Hud::placeBubble(Bubble& b, double x, double y, bool arrowAtRight) {
    // A bubble that has not been built has no pieces to move.
    if (!b.bg) return;
    b.bg->x = x;
    b.bg->y = y;
    // The pointer hangs 35 in from one end, just under the lower edge.
    b.arrow->x = arrowAtRight ? x + 180 - 35 : x - 180 + 35;
    // The bubble is 100 high, so its lower edge is at y + 50. The triangle reaches 10 up from its
    // centre, which puts its top at y + 49, one unit inside the edge, so no gap shows.
    b.arrow->y = y + 50 + 9;
    b.text->x = x;
    b.text->y = y;
}

// The caller's spec supplies the target and the completion callback; its time and easing are
// overwritten here so that bubbles move alike.
void Hud::bringBubbleIn(const engine::GroupRef& group, engine::TweenSpec slide, engine::Owner owner) {
    slide.time = 1000;
    slide.easing = engine::easing::inOutBack;
    // The chain asks for its tweens step by step: first the fade, then the slide, then nothing,
    // which ends it. The slide is captured by value because the function is still called after
    // this method has returned.
    g_.engine.tweens.chain(group, [slide](int step) -> std::optional<engine::TweenSpec> {
        if (step == 0) return engine::TweenSpec{.time = 200, .alpha = 1};
        if (step == 1) return slide;
        return std::nullopt;
    }, std::move(owner));
}

// ---------------------------------------------------------------- building

void Hud::buildDrawer() {
    // Positions here are relative to the drawer group; place() hands the positioning of the drawer
    // to the inventory.
    auto& d = g_.engine.display;
    const double cx = g_.screen.centerX;
    groupItemsHolder = d.newGroup(groupHUD.get());
    groupItemsHolder->name = "groupItemsHolder";

    auto image = [&](engine::Group* parent, const char* name, const std::string& path, double x, double y,
                     double scale = 1) {
        auto img = d.newImage(parent, path);
        img->name = name;
        img->x = x;
        img->y = y;
        img->setScale(scale);
        return img;
    };
    engine::Group* drawer = groupItemsHolder.get();
    itemsHolder = image(drawer, "itemsHolder", "images/hud/hud_items_holder.png", cx, 55);
    // Returning true consumes the touch, so a tap on the bare drawer does not go on to the scene
    // behind it.
    listen(itemsHolder, [](engine::TouchEvent&) { return true; });
    btnItemsLeft = image(drawer, "btnItemsLeft", "images/hud/hud_btn_left.png", cx - 176, 59);
    btnItemsLeft->alpha = 0;
    btnItemsRight = image(drawer, "btnItemsRight", "images/hud/hud_btn_right.png", cx + 376, 59);
    btnItemsRight->alpha = 0;
    itemBorder = image(drawer, "itemBorder", "images/hud/hud_item_border.png", cx - 130, 59);
    itemBorder->alpha = 0;
    itemLabelTextBg = d.newRoundedRect(drawer, cx, -22, 326, 34, 5);
    itemLabelTextBg->name = "itemLabelTextBg";
    itemLabelTextBg->setFillColor(0, 0, 0);
    itemLabelTextBg->alpha = 0;
    itemLabelText = d.newText(drawer, "", cx, -23, {"Georgia", 24, 0, 0, engine::Align::Center});
    itemLabelText->name = "itemLabelText";
    itemLabelText->fill = engine::Fill::solid(kGold);
    itemLabelText->alpha = 0;
    // The flash has a group of its own at the spot of the item border, cx - 130 and 59, so the
    // picture itself can sit at 0, 0.
    itemAddedFlashHolder = d.newGroup(drawer);
    itemAddedFlashHolder->name = "itemAddedFlashHolder";
    itemAddedFlashHolder->x = cx - 130;
    itemAddedFlashHolder->y = 59;
    itemAddedFlash = image(itemAddedFlashHolder.get(), "itemAddedFlash", "images/hud/hud_item_added_flash.png", 0, 0);
    itemAddedFlash->alpha = 0;

    // Lies at the same place and scale as the solid button. During a cooldown it is shown at half
    // alpha, so the outline of the button stays visible while the mask covers part of the solid
    // one.
    btnHUDHintsTransparent =
        image(drawer, "btnHUDHintsTransparent", "images/hud/hud_btn_hints_transparent.png", 265, 55, 0.8);
    btnHUDHintsTransparent->alpha = 0;
    btnHUDHints = image(drawer, "btnHUDHints", "images/hud/hud_btn_hints.png", 265, 55, 0.8);
    // Seen through its mask; at -96 the whole button shows. Touches use the whole picture.
    btnHUDHints->setMask(g_.engine.assets.image("images/hud/hud_btn_hints_mask.png"));
    btnHUDHints->maskY = Hints::kMaskWhole;
    // The starting text equals the full 600 seconds; Hints writes the real time before it makes
    // the text visible.
    btnHUDHintsCooldownText = d.newEmbossedText(drawer, "10:00", 265, 52, {"Georgia", 20, 0, 0, engine::Align::Center});
    btnHUDHintsCooldownText->name = "btnHUDHintsCooldownText";
    btnHUDHintsCooldownText->highlight = {0, 0, 0, 1};
    btnHUDHintsCooldownText->alpha = 0;
    // With the pointer on the left it lands at 410 - 180 + 35 = 265, exactly the x of the hint
    // button, so moving one means moving the other.
    btnHUDHintsCooldownTooltip = makeBubble(*drawer, g_.core.getLangText("hintCooldownTimeLeft"), 410, -113, false);
    btnHUDHintsCooldownTooltip.group->name = "btnHUDHintsCooldownTooltip";
    btnHUDHintsCooldownTooltip.group->alpha = 0;
    btnHUDPostcard = image(drawer, "btnHUDPostcard", "images/hud/hud_btn_postcard.png", 140, 55, 0.8);

    // Button, count bubble and number share a group so that they keep together, and so that the
    // group can consume the touches that the button lets through.
    groupHudCamera = d.newGroup(drawer);
    groupHudCamera->name = "groupHudCamera";
    groupHudCamera->x = 205;
    groupHudCamera->y = 100;
    btnHUDCamera = image(groupHudCamera.get(), "btnHUDCamera", "images/hud/hud_btn_camera.png", 0, 0, 0.8);
    hudCameraCountBubble =
        image(groupHudCamera.get(), "hudCameraCountBubble", "images/hud/hud_camera_count_bubble.png", -27, -18, 0.8);
    // Bubble and number stay hidden until refreshPhotoCount finds at least one photo.
    hudCameraCountBubble->alpha = 0;
    hudCameraCountText = d.newText(groupHudCamera.get(), "", -28, -19, {"system", 14, 50, 0, engine::Align::Center});
    hudCameraCountText->name = "hudCameraCountText";
    hudCameraCountText->alpha = 0;
}

// Sets no positions: place() puts the two groups and the settings button into the corners of the
// visible area, which differs between screens.
void Hud::buildCorners() {
    auto& d = g_.engine.display;
    auto image = [&](engine::Group* parent, const char* name, const std::string& path, double scale = 1) {
        auto img = d.newImage(parent, path);
        img->name = name;
        img->setScale(scale);
        return img;
    };
    groupHUDBtnMap = d.newGroup(groupHUD.get());
    groupHUDBtnMap->name = "groupHUDBtnMap";
    objMapShadow = image(groupHUDBtnMap.get(), "objMapShadow", "images/hud/hud_bg_shadow_right.png");
    // Must rest at scale 1. The tap listener ignores the button at any other scale, and show()
    // takes another scale as left over from a tap and grows it back.
    btnMap = image(groupHUDBtnMap.get(), "btnMap", "images/hud/hud_map.png");

    groupHUDBtnSatchel = d.newGroup(groupHUD.get());
    groupHUDBtnSatchel->name = "groupHUDBtnSatchel";
    satchelShadow = image(groupHUDBtnSatchel.get(), "satchelShadow", "images/hud/hud_bg_shadow_left.png");
    satchelClosed = image(groupHUDBtnSatchel.get(), "satchelClosed", "images/hud/hud_satchel_closed.png", 0.8);
    satchelOpen = image(groupHUDBtnSatchel.get(), "satchelOpen", "images/hud/hud_satchel_open.png", 0.8);
    // The two satchel pictures stand for the drawer being closed or open, and the game starts with
    // the closed one.
    satchelOpen->alpha = 0;

    btnSettings = image(groupHUD.get(), "btnSettings", "images/hud/hud_btn_settings.png",
                        smallSettingsButton(g_) ? 0.5 : 0.65);
}

void Hud::makeWatchVideoButton(engine::Group& parent, double x, double y) {
    // Blue at 0.8, opaque while pressed; acts on release (the hint engine plays the click).
    btnHelpDialogWatchVideo = engine::newButton(
        g_.engine, &parent,
        {.x = x, .y = y, .width = 450, .height = 45, .font = "Georgia", .fontSize = 16,
         .shape = engine::ButtonShape::RoundedRect, .cornerRadius = 3, .fillColor = {0.1, 0.35, 0.8, 0.8},
         .fillOverColor = {0.1, 0.35, 0.8, 1}, .strokeColor = {1, 1, 1, 0.5}, .strokeWidth = 2,
         .name = "btnHelpDialogWatchVideo", .onRelease = [this] { g_.hints.watchVideo(); }});
}

// Does nothing before the button exists. The button is made without a label, so this is also how
// it gets its first one.
void Hud::setWatchVideoLabel(const std::string& label) {
    if (btnHelpDialogWatchVideo) btnHelpDialogWatchVideo->setLabel(label);
}

// The texts set here are a first filling; Core::showHelpDialog replaces them at each opening.
void Hud::buildHelpDialog() {
    auto& d = g_.engine.display;
    const double cx = g_.screen.centerX, cy = g_.screen.centerY;
    groupHelpDialog = d.newGroup(groupHUD.get());
    groupHelpDialog->name = "groupHelpDialog";
    groupHelpDialog->alpha = 0;
    helpDialogBg = d.newRect(groupHelpDialog.get(), cx, cy, 1024, 768);
    helpDialogBg->name = "helpDialogBg";
    helpDialogBg->setFillColor(0, 0, 0, 0.7);
    // Consumes touches next to the panel, so the HUD and the scene cannot be operated through the
    // open dialog.
    listen(helpDialogBg, [](engine::TouchEvent&) { return true; });
    helpDialogTextBg = d.newRoundedRect(groupHelpDialog.get(), cx, cy, 800, 400, 15);
    helpDialogTextBg->name = "helpDialogTextBg";
    helpDialogTextBg->setFillColor(0, 0, 0, 0.5);
    helpDialogTextBg->strokeWidth = 2;
    helpDialogTextBg->setStrokeColor(1, 1, 1);
    helpDialogHeaderText = d.newText(groupHelpDialog.get(), g_.core.getLangText("titleHint"), cx, 240,
                                     {g_.fontNameGeorgiaBold, 50, 750, 0, engine::Align::Center});
    helpDialogHeaderText->name = "helpDialogHeaderText";
    helpDialogHeaderText->setFillGradient(kWhite, kLightGrey);
    helpDialogText = d.newText(groupHelpDialog.get(), "", cx, 340, {"Georgia", 28, 750, 0, engine::Align::Center});
    helpDialogText->name = "helpDialogText";
    helpDialogText->fill = engine::Fill::solid(kGold);
    helpDialogNeedMoreHelpText = d.newText(groupHelpDialog.get(), g_.core.getLangText("hintsNeedMoreHelp"), cx, 430,
                                           {g_.fontNameGeorgiaBold, 26, 750, 0, engine::Align::Center});
    helpDialogNeedMoreHelpText->name = "helpDialogNeedMoreHelpText";
    helpDialogNeedMoreHelpText->setFillGradient(kWhite, kLightGrey);
    makeWatchVideoButton(*groupHelpDialog, cx, 490);
    setWatchVideoLabel(g_.core.getLangText("hintsWatchVideoForHint"));
    btnHelpClose = d.newImage(groupHelpDialog.get(), "images/hud/hud_btn_close.png");
    btnHelpClose->name = "btnHelpClose";
    // The panel is 800 by 400, so its upper right corner is at cx + 400 and cy - 200; the button's
    // centre sits 10 inside it both ways.
    btnHelpClose->x = cx + 390;
    btnHelpClose->y = cy - 190;
    btnHelpClose->setScale(0.7);
}

void Hud::buildPostcardDialog() {
    auto& d = g_.engine.display;
    const double cx = g_.screen.centerX, cy = g_.screen.centerY;
    // Made without a parent, unlike the help dialog. hide() therefore leaves it on screen, and a
    // listener that leaves for another scene has to hide it too.
    groupPostcardDialog = d.newGroup();
    groupPostcardDialog->name = "groupPostcardDialog";
    groupPostcardDialog->alpha = 0;
    engine::Group* dlg = groupPostcardDialog.get();
    postcardDialogBg = d.newRect(dlg, cx, cy, 1024, 768);
    postcardDialogBg->name = "postcardDialogBg";
    postcardDialogBg->setFillColor(0, 0, 0, 0.7);
    listen(postcardDialogBg, [](engine::TouchEvent&) { return true; });
    postcardDialogTextBg = d.newRoundedRect(dlg, cx, cy, 800, 400, 15);
    postcardDialogTextBg->name = "postcardDialogTextBg";
    postcardDialogTextBg->setFillColor(0, 0, 0, 0.5);
    postcardDialogTextBg->strokeWidth = 2;
    postcardDialogTextBg->setStrokeColor(1, 1, 1);
    postcardDialogHeaderText = d.newText(dlg, g_.core.getLangText("postcardDialogHeader"), cx, 240,
                                         {g_.fontNameGeorgiaBold, 50, 750, 0, engine::Align::Center});
    postcardDialogHeaderText->name = "postcardDialogHeaderText";
    postcardDialogHeaderText->setFillGradient(kWhite, kLightGrey);
    postcardDialogText = d.newText(dlg, g_.core.getLangText("postcardDialogText"), cx, 320,
                                   {"Georgia", 28, 750, 0, engine::Align::Center});
    postcardDialogText->name = "postcardDialogText";
    postcardDialogText->fill = engine::Fill::solid(kGold);

    auto card = [&](const char* name, double x, double rotation) {
        auto img = d.newImage(dlg, "images/hud/hud_btn_postcard_large.png");
        img->name = name;
        img->x = x;
        img->y = 440;
        img->setScale(0.7);
        img->rotation = rotation;
        return img;
    };
    auto caption = [&](const char* name, const std::string& key, double x) {
        auto t = d.newText(dlg, g_.core.getLangText(key), x, 520, {"Georgia", 14, 0, 0, engine::Align::Center});
        t->name = name;
        t->setFillColor(1, 1, 1);
        return t;
    };
    postcardBtnAdd = card("postcardBtnAdd", cx - 120, 0);
    postcardBtnAddIcon = d.newImage(dlg, "images/buttons/btn_add.png");
    postcardBtnAddIcon->name = "postcardBtnAddIcon";
    postcardBtnAddIcon->x = cx - 80;
    postcardBtnAddIcon->y = 470;
    postcardBtnAddIcon->setScale(0.5);
    postcardBtnAddText = caption("postcardBtnAddText", "postcardButtonCreatePostcard", cx - 120);

    // Three cards turned by 30, 15 and 0 degrees look like a fanned stack. The upright one is the
    // one that gets a touch listener.
    postcardBtnAll3 = card("postcardBtnAll3", cx + 120, 30);
    postcardBtnAll2 = card("postcardBtnAll2", cx + 120, 15);
    postcardBtnAll1 = card("postcardBtnAll1", cx + 120, 0);
    postcardBtnAllCountBubble = d.newCircle(dlg, cx + 150, 405, 19);
    postcardBtnAllCountBubble->name = "postcardBtnAllCountBubble";
    postcardBtnAllCountBubble->setFillColor(0.1, 0.35, 0.85);
    // Hidden until refreshPostcardDialog has counted the postcards, so an empty collection shows
    // no number.
    postcardBtnAllCountBubble->alpha = 0;
    postcardBtnAllCountText = d.newText(dlg, "", cx + 150, 405, {"system", 18, 0, 0, engine::Align::Center});
    postcardBtnAllCountText->name = "postcardBtnAllCountText";
    postcardBtnAllCountText->setFillColor(1, 1, 1);
    postcardBtnAllCountText->alpha = 0;
    postcardBtnAllText = caption("postcardBtnAllText", "postcardButtonMyPostcards", cx + 120);

    btnPostcardDialogClose = d.newImage(dlg, "images/hud/hud_btn_close.png");
    btnPostcardDialogClose->name = "btnPostcardDialogClose";
    btnPostcardDialogClose->x = cx + 390;
    btnPostcardDialogClose->y = cy - 190;
    btnPostcardDialogClose->setScale(0.7);
}

// A tap on the bubble and a tap anywhere else on the screen go to the same Core method. The
// full-size rectangle exists to catch the second kind.
void Hud::buildFastTravelTooltip() {
    auto& d = g_.engine.display;
    fastTravelTooltipToucharea = d.newRect(nullptr, g_.screen.centerX, g_.screen.centerY, 1024, 768);
    fastTravelTooltipToucharea->name = "fastTravelTooltipToucharea";
    fastTravelTooltipToucharea->alpha = 0;
    // An object with this flag on can take touches even at alpha 0. Left on here, the invisible
    // rectangle would cover the game while no tooltip is showing.
    fastTravelTooltipToucharea->isHitTestable = false;
    listen(fastTravelTooltipToucharea, [this](engine::TouchEvent& e) { return g_.core.touchFastTravelToucharea(e); });
    fastTravelTooltip = d.newGroup();
    fastTravelTooltip->name = "fastTravelTooltip";
    fastTravelTooltip->alpha = 0;
    fastTravelBubble =
        makeBubble(*fastTravelTooltip, g_.core.getLangText("fastTravelPossible"), 820, g_.screen.screenBottom - 223, true);
    listen(fastTravelBubble.bg, [this](engine::TouchEvent& e) { return g_.core.touchFastTravelToucharea(e); });
}

// The order matters: groupHUD comes first as the parent of most parts, place() writes to the
// corner objects without testing them, and the listeners attach to finished objects. life_ is
// opened up front because the key listener is registered under it.
void Hud::create() {
    life_.open();
    groupHUD = g_.engine.display.newGroup();
    groupHUD->name = "groupHUD";
    groupHUD->alpha = 0;
    // Goes together with the alpha of 0 above: show() starts its fade only when this is false.
    groupHUDVisible = false;
    buildDrawer();
    buildCorners();
    buildHelpDialog();
    buildPostcardDialog();
    buildFastTravelTooltip();
    place();
    g_.message.load(*groupHUD);
    g_.inventory.loadItems();
    addListeners();
}

// ---------------------------------------------------------------- the controls

void Hud::fadeDialog(const engine::GroupRef& dialog, double alpha) {
    // Cancelling first keeps an opening and a closing fade from working on the same alpha when the
    // player taps quickly.
    g_.engine.tweens.cancel(dialog);
    g_.engine.tweens.to(dialog, {.time = kDialogFadeMs, .alpha = alpha});
}

// For taps that lead away from the dialog: a half-second fade would still be visible over the
// editor or the next scene.
void Hud::hideDialogNow(const engine::GroupRef& dialog) {
    g_.engine.tweens.cancel(dialog);
    dialog->alpha = 0;
}

void Hud::addListeners() {
    // The listeners outlive this call. Capturing these two by reference works because they name
    // objects reached through g_, not locals.
    Core& core = g_.core;
    Inventory& inv = g_.inventory;
    auto began = [](const engine::TouchEvent& e) { return e.phase == Phase::Began; };
    auto click = [&core] { core.playSoundFX("menuButtonClick", 0, 1); };

    listen(satchelClosed, [&inv](engine::TouchEvent& e) { return inv.showItemsHolder(&e); });
    listen(btnItemsLeft, [&inv](engine::TouchEvent& e) { return inv.previousItems(e); });
    listen(btnItemsRight, [&inv](engine::TouchEvent& e) { return inv.nextItems(e); });

    // The camera button, the open satchel and the map button leave the touch unconsumed on the
    // button itself, so listeners that a scene adds to them still run; their groups consume it.
    auto consumeOver = [this](const engine::GroupRef& group, const std::shared_ptr<engine::Image>& button) {
        // The listener is stored on the group, so it holds the button weakly and does not keep it
        // alive; once the button is gone, the touch passes on.
        std::weak_ptr<engine::Image> weak = button;
        listen(group, [weak](engine::TouchEvent& e) {
            auto b = weak.lock();
            return b && touchOn(*b, e);
        });
    };
    listen(satchelOpen, [this, &inv](engine::TouchEvent& e) {
        g_.hints.hideCooldownTooltip();
        inv.hideItemsHolder(&e);
        return false;
    });
    consumeOver(groupHUDBtnSatchel, satchelOpen);
    listen(btnMap, [this, began, &core](engine::TouchEvent& e) {
        g_.hints.hideCooldownTooltip();
        // A tap shrinks the button, so a second tap on the way to the map finds a scale other than
        // 1 and is ignored. The button answers again after show() has grown it back fully.
        if (!began(e) || btnMap->xScale != 1) return false;
        g_.engine.tweens.cancel(btnMap);
        g_.engine.tweens.to(btnMap, {.time = 400, .xScale = 0.4, .yScale = 0.4});
        hide();
        core.playSoundFX("mapOpen", 0, 0.3);
        core.fadeToScene("ui.map", 400);
        return false;
    });
    consumeOver(groupHUDBtnMap, btnMap);
    listen(btnHUDCamera, [this, began, click, &core](engine::TouchEvent& e) {
        g_.hints.hideCooldownTooltip();
        if (!began(e)) return false;
        click();
        hide();
        core.fadeToScene("ui.camera", 400);
        return false;
    });
    consumeOver(groupHudCamera, btnHUDCamera);

    listen(btnSettings, [this, began, click, &core](engine::TouchEvent& e) {
        if (!began(e)) return true;
        // Also writes out the seconds left of a hint countdown, which its ticks change in memory
        // without saving.
        core.saveSettings();
        hide();
        // Stopped and not cancelled: the remaining seconds stay in the settings for a later
        // runCooldownTimer.
        g_.hints.stopCooldownTimer();
        core.fadeOutAudioMain(500);
        core.fadeOutAudioPuzzle(500);
        // The delay of 600 is longer than the two fades of 500, so the menu's audio does not start
        // over the sound still fading.
        core.playAudioMenuDelay(600);
        click();
        core.fadeToScene("ui.main_menu", 400);
        return true;
    });
    // Shared by the solid and the see-through button. The later phases of a touch are consumed as
    // well, but only its beginning asks for a hint.
    auto askForHint = [this, began](engine::TouchEvent& e) {
        if (began(e)) g_.hints.askForHint();
        return true;
    };
    listen(btnHUDHints, askForHint);
    listen(btnHUDHintsTransparent, askForHint);
    listen(btnHUDPostcard, [this, began, click](engine::TouchEvent& e) {
        if (!began(e)) return true;
        g_.analytics.logEvent("Satchel", "Pressed postcard icon");
        click();
        // Filled before the fade starts, so the dialog does not appear with an old count or the
        // previous language.
        refreshPostcardDialog();
        fadeDialog(groupPostcardDialog, 1);
        return true;
    });
    listen(postcardBtnAdd, [this, began](engine::TouchEvent& e) {
        if (!began(e)) return true;
        hideDialogNow(groupPostcardDialog);
        // The editor draws over the scene the player is in; without its view there is nothing to draw on.
        const std::string sceneId = g_.setting("currentScene");
        // A game reset leaves currentScene empty, and then no scene is looked up at all.
        engine::Scene* scene = sceneId.empty() ? nullptr : g_.engine.scenes.getScene(sceneId);
        if (scene && scene->hasView()) g_.postcard.open(scene->view());
        return true;
    });
    listen(postcardBtnAll1, [this, began, click, &core](engine::TouchEvent& e) {
        if (!began(e)) return true;
        click();
        hide();
        core.fadeToScene("ui.postcards", 400);
        // Needed besides hide(), because this dialog is not part of the HUD group and would stay
        // over the postcard scene.
        hideDialogNow(groupPostcardDialog);
        return true;
    });
    listen(btnPostcardDialogClose, [this, began, click](engine::TouchEvent& e) {
        if (!began(e)) return true;
        click();
        fadeDialog(groupPostcardDialog, 0);
        return true;
    });
    listen(btnHelpClose, [began, &core](engine::TouchEvent& e) {
        if (began(e)) core.closeHelpDialog();
        return true;
    });
    // The keys close the help dialog only once it is fully shown; otherwise they pass on.
    g_.engine.events.on("key", [this, &core](const engine::RuntimeEvent& e) {
        if (!engine::isBackKeyDown(e)) return false;
        // During either fade the alpha is below 1, so a second press of the key while the dialog
        // is closing is no longer taken by it.
        if (!groupHelpDialog || groupHelpDialog->alpha != 1) return false;
        core.closeHelpDialog();
        return true;
    }, life_);
}

// ---------------------------------------------------------------- showing and placing

void Hud::show() {
    // May be called repeatedly: a HUD already shown, or on its way in, does not start its fade
    // again, while the item label, satchel and photo count are still brought up to date.
    if (!groupHUD) return;
    auto& tw = g_.engine.tweens;
    tw.cancel(itemLabelText);
    tw.cancel(itemLabelTextBg);
    itemLabelText->alpha = 0;
    itemLabelTextBg->alpha = 0;
    // Undoes the shrinking from a tap on the map button, which nothing else here reverses.
    if (btnMap->xScale != 1) {
        tw.cancel(btnMap);
        tw.to(btnMap, {.time = 400, .xScale = 1, .yScale = 1});
    }
    if (!groupHUDVisible) {
        tw.cancel(groupHUD);
        tw.to(groupHUD, {.time = 400, .alpha = 1});
        groupHUDVisible = true;
    }
    // With the drawer open, the satchel pictures are left as they are, so the open satchel does
    // not snap shut.
    if (!g_.inventory.itemsHolderOpen) {
        satchelClosed->alpha = 1;
        satchelOpen->alpha = 0;
    }
    refreshPhotoCount();
}

// The flag changes at once and not at the end of the fade, so a show() during these 200 ms cancels
// the fade and brings the HUD back from wherever its alpha stands.
void Hud::hide() {
    if (!groupHUD || !groupHUDVisible) return;
    g_.engine.tweens.cancel(groupHUD);
    g_.engine.tweens.to(groupHUD, {.time = 200, .alpha = 0});
    groupHUDVisible = false;
}

// With no photos the old number stays in the text but is hidden with its bubble. A slideshow table
// that is not an array counts as empty.
void Hud::refreshPhotoCount() {
    if (!hudCameraCountText) return;
    const size_t photos = g_.slideshow.is_array() ? g_.slideshow.size() : 0;
    if (photos > 0) hudCameraCountText->setText(std::to_string(photos));
    hudCameraCountText->alpha = hudCameraCountBubble->alpha = photos > 0 ? 1 : 0;
}

// The captions are read again at each opening, since they were first written when the HUD was
// built and the language may have changed.
void Hud::refreshPostcardDialog() {
    if (!groupPostcardDialog) return;
    postcardDialogHeaderText->setText(g_.core.getLangText("postcardDialogHeader"));
    postcardDialogText->setText(g_.core.getLangText("postcardDialogText"));
    postcardBtnAddText->setText(g_.core.getLangText("postcardButtonCreatePostcard"));
    postcardBtnAllText->setText(g_.core.getLangText("postcardButtonMyPostcards"));
    const size_t count = g_.postcards.is_array() ? g_.postcards.size() : 0;
    if (count > 0) postcardBtnAllCountText->setText(std::to_string(count));
    postcardBtnAllCountText->alpha = postcardBtnAllCountBubble->alpha = count > 0 ? 1 : 0;
}

// Can be called again whenever the visible area changes, since it computes positions from the
// screen's edges and not from earlier ones.
void Hud::place() {
    if (!groupHUD) return;
    const Screen& s = g_.screen;
    g_.inventory.placeDrawer();
    groupHUDBtnMap->x = s.screenRight - 45;
    groupHUDBtnMap->y = s.screenBottom - 50;
    groupHUDBtnSatchel->x = s.screenLeft + 50;
    groupHUDBtnSatchel->y = s.screenBottom - 55;
    // The scale stays as created; only the place follows the visible height.
    const double inset = smallSettingsButton(g_) ? 40 : 45;
    btnSettings->x = s.screenLeft + inset;
    btnSettings->y = s.screenTop + inset;
    // Keeps the bubble's x and lets its y follow the lower edge: with screenBottom at 768 the
    // bubble is centred at 545 and its pointer at 604. The distance of 223 must match the one in
    // buildFastTravelTooltip.
    placeBubble(fastTravelBubble, fastTravelBubble.bg ? fastTravelBubble.bg->x : 820, s.screenBottom - 223, true);
}

}  // namespace game
