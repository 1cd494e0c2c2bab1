// The altar hut below the second tree hut: three gongs struck with the mallet in the right order
// slide the floor cover away.
#include <array>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/sequence_lock.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class HutAltar : public kit::WorldScene {
public:
    explicit HutAltar(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_altar"}), lock_(g, kit::sequenceLockMember("gongs")) {}

private:
    void build() override {
        background();
        const std::array<std::array<double, 2>, 3> flashAt{{{171, 291}, {340, 283}, {513, 289}}};
        for (int k = 1; k <= 3; ++k) {
            auto f = picture("images/objects/obj_hut_altar_gong_" + std::to_string(k) + ".jpg", flashAt[k - 1][0], flashAt[k - 1][1]);
            f->alpha = 0;
            flashes_[k - 1] = f;
        }
        cover_ = picture("images/objects/obj_hut_altar_floor_cover.png", 347, 507);
        cover_->name = "floorCover";
        picture("images/objects/obj_hut_altar_mask.png", 371, 588);
        pickup({.item = "small_carved_tile_2", .picture = "images/items/item_small_carved_tile_2.jpg", .x = 93, .y = 440,
                .takeText = "takeSmallCarvedTile", .takenFlag = "itemSmallCarvedTile2Taken"});
        hotspot(815, 440, 340, 390, [this] {
            sfx("stepsFootsteps", 0.3);
            slideUp("scenes.hut_2_outside");
        });
        const std::array<std::array<double, 4>, 3> gongAt{{{170, 300, 130, 160}, {340, 290, 140, 160}, {510, 300, 130, 160}}};
        for (int k = 1; k <= 3; ++k) {
            const auto& r = gongAt[k - 1];
            hotspot(r[0], r[1], r[2], r[3], [this, k] { strike(k); })->name = "gong" + std::to_string(k);
        }
        hotspot(350, 500, 250, 110, [this] {
            if (step("hutAltarGongPuzzleSolved")) zoomTo("scenes.hut_altar_floor_clue", 346, 502, 4);
            else say("hutAltarFloorCover");
        })->name = "floor";
        bind([this] {
            if (step("hutAltarGongPuzzleSolved")) cover_->alpha = 0;
        });
    }

    void strike(int k) {
        if (lock_.solved()) return;
        auto flash = flashes_[k - 1];
        // A gong refuses only its own repeat while it still sounds.
        if (flash->alpha != 0) return;
        if (selected() != "mallet") {
            if (selected().empty()) say("hutAltarGong");
            else g.message.wrongItem();
            return;
        }
        sfx("gong" + std::to_string(k));
        auto& tw = g.engine.tweens;
        std::weak_ptr<engine::Image> weak = flash;
        tw.to(flash, {.time = 500, .alpha = 1, .onComplete = [&tw, weak] {
            if (auto f = weak.lock()) tw.to(f, {.time = 600, .alpha = 0});
        }});
        if (lock_.record(k)) open();
    }

    void open() {
        g.core.removeCameraPhoto("beach_1_tunnel_2");
        g.inventory.removeItemFromInventory("mallet");
        after(600, [this] {
            sfx("slideWoodDoors");
            g.engine.tweens.to(cover_, {.time = 2000, .x = 357, .y = 600});
        });
        setStep("hutAltarGongPuzzleSolved");
    }

    kit::SequenceLock lock_;
    std::array<std::shared_ptr<engine::Image>, 3> flashes_;
    std::shared_ptr<engine::Image> cover_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_altar", HutAltar);

}  // namespace game
