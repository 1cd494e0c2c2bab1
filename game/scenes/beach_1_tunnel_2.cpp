// The second beach tunnel: a fireplace that needs firewood, a flame and coal on its grate, after
// which the heat turns the coal into a diamond; a stone tablet and a carving on the wall.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/fire.hpp"

namespace game {
namespace {

// The wait between the last missing ingredient and the change. The fades then take another 1000
// ms, so the diamond stands fully visible after about 3000 ms.
constexpr double kRevealMs = 2000;

// The diamond needs firewood, fire and coal. Firewood must come before the flame, but coal may
// come at any point, so both fireplace() and grate() check whether theirs was the last step and
// then call revealDiamond().
class Beach1Tunnel2 : public kit::WorldScene {
public:
    explicit Beach1Tunnel2(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "beach_1_tunnel_2"}) {}

private:
    void build() override {
        background();
        firewood_ = overlay(objectPath("firewood"), 551, 434, flag::beach1Tunnel2FirewoodPlaced);
        coal_ = overlay(objectPath("coal"), 549, 266, flag::beach1Tunnel2CoalPlaced);
        diamond_ = pickup({.item = "diamond", .picture = objectPath("diamond"), .x = 549, .y = 266,
                           .takeText = "takeDiamond", .takenFlag = flag::itemDiamondTaken,
                           .appearsWhen = flag::beach1Tunnel2DiamondRevealed});
        flames_ = std::make_unique<kit::Flames>(*this, 560, 320, 1.3);
        picture(objectPath("mask", ".png"), 550, 333);
        fire_ = std::make_unique<kit::FireLoop>(*this, 0.2, 11, 400);
        pickup({.item = "clue_beach_1_tunnel_2_tablet", .picture = "images/items/item_beach_1_tunnel_2_tablet.jpg", .x = 812,
                .y = 507, .takeText = "takeStoneTablet", .takenFlag = flag::itemBeach1Tunnel2StoneTabletTaken});

        hotspot(550, 420, 210, 170, [this] { fireplace(); })->name = "fireplace";
        exit({.x = 140, .y = 350, .w = 220, .h = 450, .move = kit::Move::SlideRight, .target = "scenes.beach_1_tunnel_1",
              .name = "wayBack"});
        // Kept as a member so that revealDiamond() can switch the area off during the visit; the
        // flag passed here is the one that marks the diamond as revealed.
        grate_ = hotspot(550, 250, 170, 110, [this] { grate(); }, flag::beach1Tunnel2DiamondRevealed);
        grate_->name = "grate";
        exit({.x = 340, .y = 228, .w = 84, .h = 110, .move = kit::Move::Zoom, .target = "scenes.beach_1_tunnel_2_clue", .zoomX = 339,
              .zoomY = 260, .name = "carving"});
    }

    void onWillShow() override {
        // This test must come first: the fire flag is not cleared by the reveal, so the other
        // branch would light the fire again. The firewood and coal flags stay set as well, hence
        // both pictures are hidden by hand.
        if (step(flag::beach1Tunnel2DiamondRevealed)) {
            firewood_->alpha = 0;
            coal_->alpha = 0;
        } else if (step(flag::beach1Tunnel2FireLit)) {
            fire_->start();
            flames_->show();
        }
    }

    void fireplace() {
        if (step(flag::beach1Tunnel2DiamondRevealed)) return;
        const std::string item = selected();
        // The order of the branches matters: a flint or torch used before the firewood is placed
        // fails the second test and falls through to wrongItem(), while an empty hand gets the
        // description.
        if (item == "firewood") {
            sfx("placeWood", 1);
            firewood_->alpha = 1;
            take(item);
            setStep(flag::beach1Tunnel2FirewoodPlaced);
        } else if (step(flag::beach1Tunnel2FirewoodPlaced) && (item == "flint" || item == "lit_torch")) {
            deselect();  // both tools serve again
            sfx("strikeMatch", 0.5);
            fire_->start();
            flames_->fadeIn(500);
            // Firewood is certain in this branch and the fire has just been lit, so coal is all
            // that is left to check. With coal laid first, then firewood, then flint, the reveal
            // starts here.
            if (step(flag::beach1Tunnel2CoalPlaced)) revealDiamond();
            setStep(flag::beach1Tunnel2FireLit);
        } else if (!item.empty()) {
            wrongItem();
        } else {
            say("beach1Tunnel2Fireplace");
        }
    }

    void grate() {
        if (step(flag::beach1Tunnel2DiamondRevealed)) return;
        // An empty hand and a wrong item get the same line here, unlike at the fireplace.
        if (selected() != "coal") return say("beach1Tunnel2Oven");
        sfx("puzzleButton", 0.5);
        coal_->alpha = 1;
        take("coal");
        setStep(flag::beach1Tunnel2CoalPlaced);
        // Reached with the coal just placed, so the other two are tested: firewood, flint, then
        // coal starts the reveal here.
        if (step(flag::beach1Tunnel2FirewoodPlaced) && step(flag::beach1Tunnel2FireLit)) revealDiamond();
    }

    // Saved at once; the change itself comes later and is not stopped by leaving. Only the
    // visit that asked for it touches the fire's channel, which is free again once it has gone.
    void revealDiamond() {
        // Set before the wait, because from now on fireplace() and grate() return at once and
        // cannot start a second reveal within the 2000 ms.
        setStep(flag::beach1Tunnel2DiamondRevealed);
        later(kRevealMs, {.tables = [this] { sfx("flashSound1", 0.5); },
                          .view = [this] {
                              // The diamond at 549, 266 lies within the grate's area, x 465 to 635
                              // and y 195 to 305, which was made after it. The area must stop
                              // taking taps for the diamond to receive them.
                              grate_->isHitTestable = false;
                              flames_->fadeOut(1000);
                              for (auto& o : {firewood_, coal_}) tween(o, {.time = 1000, .alpha = 0});
                              tween(diamond_, {.time = 1000, .alpha = 1});
                              fire_->stop();
                          }});
    }

    std::shared_ptr<engine::Image> firewood_, coal_, diamond_;
    std::shared_ptr<engine::Rect> grate_;
    std::unique_ptr<kit::Flames> flames_;
    std::unique_ptr<kit::FireLoop> fire_;
};

}  // namespace

// The first tunnel leads to this id, and the carving's close view names it as its parent.
EMBERWAKE_SCENE("scenes.beach_1_tunnel_2", Beach1Tunnel2);

}  // namespace game
