/*
 * Builds one pool cell scene from its spec and handles laying the figure in the slot. Pictures and
 * hotspots come first, because the socket needs the figure and glow pictures and the sender needs
 * the finished list of hotspots. A tap on the slot with the right item lays the figure, records it
 * and lets the sender check for the cut scene.
 */
#include "game/scenes/kit/pool_cell.hpp"

namespace game::kit {

// The base class is initialised first, so spec.number is read before spec is moved into cell_.
PoolCell::PoolCell(Game& g, PoolCellSpec spec)
    : WorldScene(g, {.kind = Kind::Location, .place = "temple_pool_cell_" + std::to_string(spec.number)}), cell_(std::move(spec)) {}

void PoolCell::build() {
    background("images/scenes/scene_temple_pool_cell.jpg");
    // The figure's name is both part of the picture path and the item name that tapSlot() compares
    // with, so the two must agree.
    auto figure = picture("images/objects/obj_temple_pool_cell_" + cell_.figure + ".jpg", 512, 381);
    figure->name = "figure";
    figure->alpha = 0;
    if (cell_.clue) picture("images/objects/obj_temple_pool_cell_1_clue.jpg", 86, 448);

    auto statue = [this] { say("templePoolRoomCellStatue"); };
    std::vector<engine::ObjRef> off;
    off.push_back(hotspot(240, 330, 140, 430, statue));
    off.push_back(hotspot(760, 330, 140, 430, statue));
    auto slot = hotspot(512, 395, 170, 170, [this] { tapSlot(); });
    slot->name = "slot";
    off.push_back(slot);
    off.push_back(exit({.x = 512, .y = 650, .w = 1024, .h = 220, .target = "scenes.temple_pool_room_2"}));
    if (cell_.clue)
        off.push_back(exit({.x = 90, .y = 440, .w = 90, .h = 170, .move = Move::Zoom, .target = "scenes.temple_pool_cell_1_clue",
                            .zoomX = 130, .zoomY = 452, .name = "clueSpot"}));

    auto glow = picture("images/objects/obj_temple_pool_cell_glow.jpg", 502, 173);
    glow->name = "glow";
    glow->alpha = 0;
    // The handler is attached to the glow itself; a shared pointer captured in it could keep the
    // picture alive for ever.
    std::weak_ptr<engine::Image> weakGlow = glow;
    onTouch(glow, [this, weakGlow](engine::TouchEvent& e) {
        auto g = weakGlow.lock();
        if (e.phase == engine::Phase::Began && g && g->alpha > 0) say("templePoolRoomCellGlow");
        return true;
    });
    for (const auto& item : cell_.items) pickup(item);

    socket_ = std::make_unique<GlowingSocket>(*this, figure, glow,
                                              SocketSpec{.flag = cell_.figureFlag, .glowSound = "flashSound1", .glowSoundFactor = 0.8});
    sender_ = std::make_unique<CutSceneSender>(
        *this, SenderSpec{.protocol = &altarLightCutScene(), .stage = "scenes.temple_top_altar", .off = off});
}

void PoolCell::tapSlot() {
    // Once the figure is laid, the selected item is no longer looked at.
    if (step(cell_.figureFlag)) return say("templePoolRoomCellSlotFigureAdded");
    const std::string item = selected();
    if (item == cell_.figure) {
        take(item);
        play("puzzleNotch", 0.5);
        socket_->lay();
        // The flag is set before the sender's check, so this placement already counts in it.
        setStep(cell_.figureFlag);
        sender_->sendIfComplete();
    } else if (!item.empty()) {
        wrongItem();
    } else {
        say("templePoolRoomCellSlot");
    }
}

}  // namespace game::kit
