// The second tunnel: on to the first cave, and an opening boarded up on the way to the second.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/tools.hpp"

namespace game {
namespace {

class WellTunnel2 : public kit::WorldScene {
public:
    explicit WellTunnel2(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "well_tunnel_2"}) {}

private:
    void build() override {
        pried_ = false;
        background();
        boards_ = picture("images/objects/obj_well_tunnel_2_boards.jpg", 348, 251);
        boards_->name = "boards";
        bind([this] {
            if (step("wellTunnel2BoardsTaken")) boards_->alpha = 0;
        });
        hotspot(964, 400, 120, 500, [this] { slideLeft("scenes.well_tunnel_1"); })->name = "rightEdge";
        hotspot(60, 400, 120, 500, [this] { slideRight("scenes.well_cave_1"); })->name = "leftEdge";
        hotspot(348, 251, 240, 280, [this] { opening(); })->name = "opening";
    }

    void opening() {
        if (pried_ || step("wellTunnel2BoardsTaken")) {
            zoomTo("scenes.well_cave_2", 348, 251, 4);
            return;
        }
        const std::string item = selected();
        if (item == "large_pry_bar") return pry();
        if (!item.empty()) {
            g.message.wrongItem();
            return;
        }
        say("wellTunnel2Boards");
    }

    // The boards come loose at once and reach the satchel 400 ms later. The bar's removal, the
    // boards and their flag are written together then, so a game that ends in between finds
    // the boards still in place and the bar still in the satchel.
    void pry() {
        const bool last = kit::lastUse(g, "large_pry_bar", "wellTunnel2BoardsTaken");
        g.inventory.clearSelectedItem();
        sfx("moveHoop", 0.8);
        pried_ = true;
        const engine::Owner visit = visitOwner();
        std::weak_ptr<engine::Image> boards = boards_;
        // One step: the satchel takes the boards' picture only while the visit lasts.
        later(400, {.tables = [this, visit, boards, last] {
            const bool shown = visit.alive();
            if (shown) say("takeBoards");
            g.inventory.addItemToInventory(shown ? boards.lock() : nullptr, "boards");
            setStep("wellTunnel2BoardsTaken");
            if (last) g.inventory.removeItemFromInventory("large_pry_bar");
        }});
    }

    std::shared_ptr<engine::Image> boards_;
    bool pried_ = false;  // the boards are off, on their way to the satchel
};

}  // namespace

EMBERWAKE_SCENE("scenes.well_tunnel_2", WellTunnel2);

}  // namespace game
