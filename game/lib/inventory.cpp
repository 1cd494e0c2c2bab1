#include "game/lib/inventory.hpp"

#include "game/game.hpp"

namespace game {

void Inventory::load() {}
bool Inventory::loadItems(bool) { return true; }
bool Inventory::showItemsHolder(const engine::TouchEvent*) { return true; }
bool Inventory::hideItemsHolder(const engine::TouchEvent*) { return true; }
bool Inventory::previousItems(const engine::TouchEvent&) { return true; }
bool Inventory::nextItems(const engine::TouchEvent&) { return true; }
void Inventory::clearSelectedItem() {}
void Inventory::addItemToInventory(const engine::ObjRef&, const std::string&) {}
void Inventory::removeItemFromInventory(const std::string&, bool) {}
int Inventory::pageStart(int) { return 1; }
double Inventory::slotX(int) const { return 0; }

}  // namespace game
