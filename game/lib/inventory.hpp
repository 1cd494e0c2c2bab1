#pragma once
// The satchel: the items held, the selection, and the inventory bar in the HUD's drawer.
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace game {

class Game;

// A picture in a scene that stands for an item (its own hotspot) and the thumbnails in the bar.
struct ItemImage {
    std::string itemName;
};

class Inventory {
public:
    explicit Inventory(Game& g) : g_(g) {}
    // What happens when the module loads: the saved steps, items and settings replace the
    // defaults; the thumbnail group; the state below.
    void load();

    bool loadItems(bool jump = false);
    bool showItemsHolder(const engine::TouchEvent* e = nullptr);
    bool hideItemsHolder(const engine::TouchEvent* e = nullptr);
    bool previousItems(const engine::TouchEvent& e);
    bool nextItems(const engine::TouchEvent& e);
    void clearSelectedItem();
    // `object` is the scene's picture of the item; `itemName` its id.
    void addItemToInventory(const engine::ObjRef& object, const std::string& itemName);
    void removeItemFromInventory(const std::string& itemName, bool openBar = false);

    // The first index (1-based) of the last page for a count of items.
    static int pageStart(int count);
    // The x of the slot of 1-based index i.
    double slotX(int index) const;
    // Puts the drawer at its closed or open place for the current screen edges.
    void placeDrawer();

    bool itemsHolderOpen = false;
    int startItemNumber = 1;
    engine::GroupRef thumbnailGroup;
    std::vector<engine::ObjRef> previousItemsList;

private:
    bool tapThumbnail(const engine::TouchEvent& e, int itemIndex, const std::string& itemName);
    void hideLabelAndFrame();
    void flashNewItem();
    void deselectLook();
    void restButtons();
    std::string itemDisplayName(const std::string& id) const;
    Game& g_;
    engine::TweenId drawerSlide_ = 0;
};

}  // namespace game
