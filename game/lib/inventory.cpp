/*
 * Keeps the held items in g_.items and shows them five at a time as thumbnails in the HUD's
 * sliding drawer. load() comes first: it brings in the saved tables and makes the thumbnail group,
 * without which loadItems only sets the arrows. Adding, removing and paging change the list or
 * startItemNumber, end the selection, then have loadItems rebuild the page. A tap on a thumbnail
 * sets g_.currentSelectedItem, or opens the viewer for a clue. Opening and closing record their
 * slide in drawerSlide_, so that placeDrawer can cut it short when the screen edges move.
 */
#include "game/lib/inventory.hpp"

#include <algorithm>

#include "game/game.hpp"
#include "game/tables/languages.hpp"

namespace game {

using engine::Phase;
namespace ease = engine::easing;

namespace {
constexpr double kThumbY = 59;
constexpr double kLabelFadeMs = 200;
constexpr double kDrawerSlideMs = 250;
// How far above the screen's bottom edge the drawer stands when open; closed, its y is the bottom
// edge itself.
constexpr double kOpenLift = 110;
}  // namespace

void Inventory::load() {
    // The libraries loaded after this one and the HUD must already see the saved language,
    // options and satchel. A file of the wrong shape is ignored.
    auto replace = [this](const char* file, Json& table, bool wantObject) {
        // With no saved table, or one of the wrong kind, the default already in g_ stays.
        if (auto saved = g_.core.loadTable(file))
            if (wantObject ? saved->is_object() : saved->is_array()) table = std::move(*saved);
    };
    replace("table_steps.json", g_.steps, true);
    replace("table_items.json", g_.items, false);
    replace("table_settings.json", g_.settings, true);
    // loadItems takes each entry with get<std::string>, so the list is put through stringList
    // before anything reads it.
    g_.items = Json(stringList(g_.items));

    thumbnailGroup = std::make_shared<engine::Group>();
    thumbnailGroup->name = "inventoryThumbnails";
    itemsHolderOpen = false;
    g_.currentSelectedItem = "";
    startItemNumber = 1;
    previousItemsList.clear();
}

int Inventory::pageStart(int count) {
    // The start of the page that holds the newest item. Pages are five long and the rule goes
    // on past the sixth page, so a jump always shows what was just taken.
    if (count <= 0) return 1;
    // Integer division drops the remainder: 5 items give 5 * (4 / 5) + 1 = 1, 6 give 6, and 12
    // give 5 * (11 / 5) + 1 = 11.
    return 5 * ((count - 1) / 5) + 1;
}

// Slots are 100 apart and repeat every five: index 1 is at centerX - 100, 5 at centerX + 300, and
// 6 back at centerX - 100. An index below 1 counts as 1.
double Inventory::slotX(int index) const { return g_.screen.centerX - 100 + 100 * ((std::max(index, 1) - 1) % 5); }

std::string Inventory::itemDisplayName(const std::string& id) const {
    const Json& lang = tables::readingTable(g_.languages, g_.setting("language", "english"));
    auto names = lang.find("items");
    if (names == lang.end()) return "";
    return text(*names, id);
}

// ---------------------------------------------------------------- the page

bool Inventory::loadItems(bool jump) {
    // Redraws the page that starts at startItemNumber and drops the selection. With `jump` it
    // first moves to the page of the newest item and flashes that item; without it the caller must
    // have set a valid start.
    Hud& hud = g_.hud;
    auto& tw = g_.engine.tweens;
    if (hud.groupItemsHolder && thumbnailGroup) hud.groupItemsHolder->insert(thumbnailGroup);
    g_.currentSelectedItem = "";
    const int count = static_cast<int>(g_.items.is_array() ? g_.items.size() : 0);
    if (jump) startItemNumber = pageStart(count);
    if (hud.btnItemsLeft) hud.btnItemsLeft->alpha = startItemNumber >= 6 ? 1 : 0;
    // `last` is 1-based and inclusive. With 12 items and a start of 11 it is cut from 15 to 12 and
    // the right arrow goes; with none it is 0 and the loop below draws nothing.
    int last = startItemNumber + 4;
    if (count <= startItemNumber + 4) {
        last = count;
        if (hud.btnItemsRight) hud.btnItemsRight->alpha = 0;
    } else if (hud.btnItemsRight) {
        hud.btnItemsRight->alpha = 1;
    }
    if (!thumbnailGroup) return true;
    // Quick paging can come while the last fade-in still runs; it is stopped before the group
    // starts again from 0.
    tw.cancel(thumbnailGroup);
    thumbnailGroup->alpha = 0;
    for (auto& thumb : previousItemsList) thumb->removeSelf();
    previousItemsList.clear();
    for (int i = startItemNumber; i <= last; ++i) {
        // Indexes count from 1 here, the JSON array from 0.
        const std::string id = g_.items[i - 1].get<std::string>();
        auto thumb = g_.engine.display.newImage(thumbnailGroup.get(), "images/item_thumbs/" + id + ".jpg");
        thumb->name = "thumb_" + id;
        thumb->x = slotX(i);
        thumb->y = kThumbY;
        // Each page of thumbnails is made anew; a thumbnail's listener goes with it.
        thumb->addTouchListener([this, i, id](engine::TouchEvent& e) { return tapThumbnail(e, i, id); }, thumb);
        previousItemsList.push_back(thumb);
    }
    if (jump) flashNewItem();
    tw.to(thumbnailGroup, {.time = 200, .alpha = 1});
    return true;
}

void Inventory::flashNewItem() {
    Hud& hud = g_.hud;
    if (!hud.itemAddedFlash || !hud.itemAddedFlashHolder) return;
    auto& tw = g_.engine.tweens;
    auto flash = hud.itemAddedFlash;
    tw.cancel(flash);
    flash->alpha = 0;
    flash->rotation = 0;
    hud.itemAddedFlashHolder->toFront();
    const int count = static_cast<int>(g_.items.size());
    // The newest item's place on its page: 12 items with a start of 11 give slotX(2), the second
    // slot. This relies on loadItems having just jumped to the last page.
    hud.itemAddedFlashHolder->x = slotX(count - startItemNumber + 1);
    hud.itemAddedFlashHolder->y = kThumbY;
    // The 800 ms rise and 1200 ms fall together last as long as the 2000 ms turn below.
    tw.to(flash, {.time = 800, .alpha = 1, .onComplete = [&tw, flash] { tw.to(flash, {.time = 1200, .alpha = 0}); }});
    tw.to(flash, {.time = 2000, .rotation = 45});
}

bool Inventory::tapThumbnail(const engine::TouchEvent& e, int itemIndex, const std::string& itemName) {
    if (e.phase != Phase::Began) return true;
    Hud& hud = g_.hud;
    auto& tw = g_.engine.tweens;
    g_.core.playSoundFX("selectItem", 0, 1);
    // The mark counts anywhere in the id, not only at its start.
    const bool clue = itemName.find("clue_") != std::string::npos;
    if (clue) {
        // A clue item is never selected: it opens in the clue viewer.
        hud.hide();
        hud.itemBorder->alpha = 0;
        g_.currentSelectedItem = "";
        tw.cancel(hud.itemLabelText);
        tw.cancel(hud.itemLabelTextBg);
        hud.itemLabelText->alpha = 0;
        hud.itemLabelTextBg->alpha = 0;
        g_.core.fadeToScene("ui.clues", 450, Json{{"clue", itemName}});
        return true;
    }
    const double x = slotX(itemIndex);
    // A second tap on the selected thumbnail deselects it. Comparing places is enough because
    // paging, adding and removing hide the frame, so a visible frame belongs to the page on show;
    // both values come from slotX, so they match exactly.
    if (hud.itemBorder->alpha > 0 && hud.itemBorder->x == x) {
        deselectLook();
        return true;
    }
    hud.itemBorder->toFront();
    hud.itemBorder->x = x;
    hud.itemBorder->alpha = 1;
    hud.itemLabelText->setText(itemDisplayName(itemName));
    tw.cancel(hud.itemLabelText);
    tw.cancel(hud.itemLabelTextBg);
    tw.to(hud.itemLabelTextBg, {.time = kLabelFadeMs, .alpha = 0.7});
    tw.to(hud.itemLabelText, {.time = kLabelFadeMs, .alpha = 1});
    g_.currentSelectedItem = itemName;
    return true;
}

// The selection ends with the label fading out (deselect and paging).
void Inventory::deselectLook() {
    Hud& hud = g_.hud;
    auto& tw = g_.engine.tweens;
    g_.currentSelectedItem = "";
    if (!hud.itemBorder) return;
    hud.itemBorder->alpha = 0;
    hud.itemLabelText->setText("");
    tw.cancel(hud.itemLabelText);
    tw.cancel(hud.itemLabelTextBg);
    tw.to(hud.itemLabelText, {.time = kLabelFadeMs, .alpha = 0});
    tw.to(hud.itemLabelTextBg, {.time = kLabelFadeMs, .alpha = 0});
}

// The selection ends at once (adding, removing, closing).
void Inventory::hideLabelAndFrame() {
    // Leaves g_.currentSelectedItem alone: clearSelectedItem and hideItemsHolder empty it
    // themselves, and removal leaves that to loadItems.
    Hud& hud = g_.hud;
    if (!hud.itemBorder) return;
    g_.engine.tweens.cancel(hud.itemLabelText);
    g_.engine.tweens.cancel(hud.itemLabelTextBg);
    hud.itemLabelText->alpha = 0;
    hud.itemLabelTextBg->alpha = 0;
    hud.itemBorder->alpha = 0;
}

void Inventory::clearSelectedItem() {
    hideLabelAndFrame();
    g_.currentSelectedItem = "";
}

// ---------------------------------------------------------------- the drawer

void Inventory::restButtons() {
    Hud& hud = g_.hud;
    auto& tw = g_.engine.tweens;
    // The heights with the drawer closed, each 15 below the one showItemsHolder raises it to (55
    // against 40, 100 against 85). Change both places together.
    const std::pair<engine::ObjRef, double> rest[] = {{hud.groupHudCamera, 100},
                                                      {hud.btnHUDHints, 55},
                                                      {hud.btnHUDHintsTransparent, 55},
                                                      {hud.btnHUDHintsCooldownText, 52},
                                                      {hud.btnHUDPostcard, 55}};
    for (const auto& [obj, y] : rest) {
        if (!obj) continue;
        // The buttons' rise lasts up to 900 ms with its delay, longer than a 250 ms slide, so it
        // may still be running when the drawer has closed.
        tw.cancel(obj);
        obj->y = y;
    }
}

void Inventory::placeDrawer() {
    // A finished opening slide leaves its id in drawerSlide_, hence the isActive test. When a
    // closing slide is cut short, restButtons is called here in place of that slide's completion
    // step.
    Hud& hud = g_.hud;
    if (!hud.groupItemsHolder) return;
    // A slide under way would end at the old edge: finish it at the new one instead.
    if (drawerSlide_ && g_.engine.tweens.isActive(drawerSlide_)) {
        g_.engine.tweens.cancel(drawerSlide_);
        if (!itemsHolderOpen) restButtons();
    }
    drawerSlide_ = 0;
    hud.groupItemsHolder->x = 0;
    hud.groupItemsHolder->y = g_.screen.screenBottom - (itemsHolderOpen ? kOpenLift : 0);
}

bool Inventory::showItemsHolder(const engine::TouchEvent* e) {
    // A null event means a call from code, not a touch. Touch phases other than Began do nothing.
    if (e && e->phase != Phase::Began) return true;
    Hud& hud = g_.hud;
    if (!hud.groupItemsHolder) return true;
    auto& tw = g_.engine.tweens;
    hud.refreshPhotoCount();
    g_.core.playSoundFX("inventoryOpen", 0, 0.4);
    hud.satchelClosed->alpha = 0;
    hud.satchelOpen->alpha = 1;
    // A closing slide still under way would pull against this one, and its completion would put
    // the buttons back at rest in an open drawer.
    tw.cancel(hud.groupItemsHolder);
    drawerSlide_ = tw.to(hud.groupItemsHolder,
                         {.time = kDrawerSlideMs, .easing = ease::outSine, .y = g_.screen.screenBottom - kOpenLift});
    const double rise = 750;
    tw.to(hud.btnHUDHints, {.time = rise, .delay = 150, .easing = ease::outBack, .y = 40});
    tw.to(hud.btnHUDHintsTransparent, {.time = rise, .delay = 150, .easing = ease::outBack, .y = 40});
    tw.to(hud.btnHUDHintsCooldownText, {.time = rise, .delay = 150, .easing = ease::outBack, .y = 37});
    tw.to(hud.btnHUDPostcard, {.time = rise, .delay = 150, .easing = ease::outBack, .y = 40});
    tw.to(hud.groupHudCamera, {.time = rise, .delay = 50, .easing = ease::outBack, .y = 85});
    // The countdown shows only with more than one second left; a missing value counts as 0.
    if (number(g_.settings, "hintsCooldownSecondsLeft", 0) > 1)
        g_.hints.showCooldownTimer();
    else
        g_.hints.hideCooldownTimer();
    itemsHolderOpen = true;
    return true;
}

bool Inventory::hideItemsHolder(const engine::TouchEvent* e) {
    if (e && e->phase != Phase::Began) return true;
    if (!itemsHolderOpen) return true;
    Hud& hud = g_.hud;
    if (!hud.groupItemsHolder) return true;
    auto& tw = g_.engine.tweens;
    g_.core.playSoundFX("inventoryClose", 0, 0.4);
    hideLabelAndFrame();
    tw.cancel(hud.itemAddedFlash);
    hud.itemAddedFlash->alpha = 0;
    hud.itemAddedFlash->rotation = 0;
    hud.satchelOpen->alpha = 0;
    hud.satchelClosed->alpha = 1;
    tw.cancel(hud.groupItemsHolder);
    drawerSlide_ = tw.to(hud.groupItemsHolder, {.time = kDrawerSlideMs,
                                                .easing = ease::inSine,
                                                .y = g_.screen.screenBottom,
                                                .onComplete = [this] {
                                                    // The buttons drop back only once the drawer is out
                                                    // of sight, ready to rise again at the next opening.
                                                    drawerSlide_ = 0;
                                                    restButtons();
                                                }});
    // Set as the slide starts, not when it ends, so a second call meanwhile returns early and
    // placeDrawer already aims for the closed place.
    itemsHolderOpen = false;
    g_.currentSelectedItem = "";
    return true;
}

bool Inventory::previousItems(const engine::TouchEvent& e) {
    if (e.phase != Phase::Began) return true;
    g_.core.playSoundFX("menuButtonClick", 0, 1);
    // From 6 this goes to 1, and from 1 it stays there.
    startItemNumber = std::max(1, startItemNumber - 5);
    deselectLook();
    loadItems(false);
    return true;
}

bool Inventory::nextItems(const engine::TouchEvent& e) {
    if (e.phase != Phase::Began) return true;
    g_.core.playSoundFX("menuButtonClick", 0, 1);
    // Only a page that exists; the arrow is hidden otherwise, but a late touch may still come.
    const int count = static_cast<int>(g_.items.size());
    // With 10 items and a start of 6, 11 is past the end and the page stays; with 11 items it
    // moves on to show the last one alone.
    if (startItemNumber + 5 <= count) startItemNumber += 5;
    deselectLook();
    loadItems(false);
    return true;
}

// ---------------------------------------------------------------- adding and removing

void Inventory::addItemToInventory(const engine::ObjRef& object, const std::string& itemName) {
    // An item already held is not added twice, but its picture in the scene is still hidden.
    const bool known = contains(g_.items, itemName);
    if (object) object->alpha = 0;
    if (known) return;
    clearSelectedItem();
    g_.core.playSoundFX("takeItem", 0, 0.3);
    if (!g_.items.is_array()) g_.items = Json::array();
    g_.items.push_back(itemName);
    // Saved before anything is drawn, so the file already holds the item when the bar shows it.
    g_.core.saveTable(g_.items, "table_items.json");
    loadItems(true);
    if (!itemsHolderOpen) showItemsHolder();
}

void Inventory::removeItemFromInventory(const std::string& itemName, bool openBar) {
    if (!g_.items.is_array()) g_.items = Json::array();
    removeAll(g_.items, itemName);
    g_.core.saveTable(g_.items, "table_items.json");
    const int count = static_cast<int>(g_.items.size());
    // Taking away the only item of the last page would leave an empty page: a start of 6 with 5
    // items left goes back to 1. Otherwise the player stays on the same page.
    if (startItemNumber > count) startItemNumber = pageStart(count);
    hideLabelAndFrame();
    loadItems(false);
    if (openBar && !itemsHolderOpen) showItemsHolder();
}

}  // namespace game
