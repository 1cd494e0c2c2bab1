// The altar hut below the second tree hut: three gongs struck with the mallet in the right order
// slide the floor cover away.
#include <array>
#include <optional>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/sequence_lock.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

// Strikes run from a gong's hotspot through strike() into the sequence lock, and the strike that
// completes the order calls open(). The flashes double as state: a gong whose flash is not fully
// transparent is still sounding. The solved flag uncovers the way to the floor clue.
class HutAltar : public kit::WorldScene {
public:
    explicit HutAltar(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_altar"}), lock_(g, kit::sequenceLockMember("gongs")) {}

private:
    void build() override {
        background();
        const std::array<std::array<double, 2>, 3> flashAt{{{171, 291}, {340, 283}, {513, 289}}};
        // Gongs are numbered from 1 in names, sounds and the lock, but the arrays start at 0,
        // hence k - 1. Each flash starts at alpha 0, which strike() reads as ready.
        for (int k = 1; k <= 3; ++k) {
            auto f = picture("images/objects/obj_hut_altar_gong_" + std::to_string(k) + ".jpg", flashAt[k - 1][0], flashAt[k - 1][1]);
            f->alpha = 0;
            flashes_[k - 1] = f;
        }
        // The cover is added before the mask, so the mask lies over it when open() slides it down.
        cover_ = picture(objectPath("floor_cover", ".png"), 347, 507);
        cover_->name = "floorCover";
        picture(objectPath("mask", ".png"), 371, 588);
        pickup({.item = "small_carved_tile_2", .x = 93, .y = 440,
                .takeText = "takeSmallCarvedTile", .takenFlag = flag::itemSmallCarvedTile2Taken});
        exit({.x = 815, .y = 440, .w = 340, .h = 390, .move = kit::Move::SlideUp, .target = "scenes.hut_2_outside",
              .sound = "stepsFootsteps", .soundFactor = 0.3, .soundFirst = true});
        const std::array<std::array<double, 4>, 3> gongAt{{{170, 300, 130, 160}, {340, 290, 140, 160}, {510, 300, 130, 160}}};
        for (int k = 1; k <= 3; ++k) {
            const auto& r = gongAt[k - 1];
            // k is captured by value, so each hotspot keeps its own gong number after the loop
            // ends.
            hotspot(r[0], r[1], r[2], r[3], [this, k] { strike(k); })->name = "gong" + std::to_string(k);
        }
        doorway({.x = 350, .y = 500, .w = 250, .h = 110, .name = "floor",
                 .ways = {{.move = kit::Move::Zoom, .target = "scenes.hut_altar_floor_clue", .zoomX = 346, .zoomY = 502,
                           .openWhen = {flag::hutAltarGongPuzzleSolved}}},
                 .whenShut = [this] { say("hutAltarFloorCover"); }});
        // With the puzzle already solved the cover is simply hidden; the slide belongs to open().
        bind([this] {
            if (step(flag::hutAltarGongPuzzleSolved)) cover_->alpha = 0;
        });
    }

    // The checks run in order: solved lock, gong still sounding, wrong or no item. Only a strike
    // that passes all three reaches the lock, so tapping without the mallet never spoils the
    // sequence.
    void strike(int k) {
        if (lock_.solved()) return;
        auto flash = flashes_[k - 1];
        // A gong refuses only its own repeat while it still sounds.
        if (flash->alpha != 0) return;
        if (selected() != "mallet") {
            if (selected().empty()) say("hutAltarGong");
            else wrongItem();
            return;
        }
        sfx("gong" + std::to_string(k));
        // In over 500 ms, out over 600: 1100 ms in all, during which this gong takes no strike.
        tweenSteps(flash, {{.time = 500, .alpha = 1}, {.time = 600, .alpha = 0}});
        if (lock_.record(k)) open();
    }

    // Reached only from the strike that completes the order, since strike() returns early once the
    // lock is solved.
    void open() {
        removePhoto("beach_1_tunnel_2");
        take("mallet");
        // The slide starts after 600 ms and lasts 2000, so the cover rests at about 2600 ms,
        // having moved from (347, 507) to (357, 600). The flag below is set without waiting for
        // it.
        later(600, {.tables = [this] { sfx("slideWoodDoors"); },
                    .view = [this] { tween(cover_, {.time = 2000, .x = 357, .y = 600}); }});
        setStep(flag::hutAltarGongPuzzleSolved);
    }

    kit::SequenceLock lock_;
    std::array<std::shared_ptr<engine::Image>, 3> flashes_;
    std::shared_ptr<engine::Image> cover_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_altar", HutAltar);

}  // namespace game
