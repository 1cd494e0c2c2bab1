// The second cave beneath the well, with the metal box whose puzzle opens it.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class WellCave2 : public kit::WorldScene {
public:
    explicit WellCave2(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "well_cave_2"}) {}

private:
    struct InBox {
        std::string item, takeText;
        Flag takenFlag;
        std::shared_ptr<engine::Image> picture;
        std::shared_ptr<engine::Rect> spot;
    };

    void build() override {
        background();
        overlay(objectPath("tile_1"), 722, 370, flag::wellCave2BoxPuzzleTile1Placed);
        overlay(objectPath("tile_2"), 760, 392, flag::wellCave2BoxPuzzleTile2Placed);
        door_ = picture(objectPath("door"), 741, 380);
        door_->alpha = 0;
        // First, so that whatever lies in the cave is above it.
        exit({.x = 512, .w = 700, .target = "scenes.well_tunnel_2", .name = "bottomEdge", .alongBottom = true});
        pickup({.item = "gaff", .x = 250, .y = 520,
                .takeText = "takeGaff", .takenFlag = flag::itemGaffTaken});
        pickup({.item = "mirror_1", .x = 500, .y = 300,
                .takeText = "takeMirror", .takenFlag = flag::itemMirror1Taken});
        parchment_ = {"clue_well_cave_2_parchment", "takeParchment", flag::itemWellCave2ParchmentTaken,
                      picture("images/items/item_well_cave_2_parchment.jpg", 718, 402), nullptr};
        zKey_ = {"z_key", "takeZKey", flag::itemZKeyTaken, picture("images/items/item_z_key.png", 766, 402), nullptr};
        for (auto* it : {&parchment_, &zKey_}) {
            it->picture->name = it->item;
            it->picture->alpha = 0;
        }
        box_ = exit({.x = 741, .y = 380, .w = 220, .h = 180, .move = kit::Move::IntoPuzzle,
                     .target = "scenes.well_cave_2_box_puzzle", .offWhen = flag::wellCave2BoxOpen});
        box_->name = "box";
        // The parchment and the Z key are taken through hotspots of their own, which take
        // touches exactly while the box is open and the item still lies in it.
        for (auto* it : {&parchment_, &zKey_}) {
            it->spot = hotspot(it->picture->x, it->picture->y, 60, 60, [this, it] {
                say(it->takeText);
                give(it->item, it->picture);
                setStep(it->takenFlag);
                it->spot->isHitTestable = false;
            });
            it->spot->name = it->item + "Spot";
            it->spot->isHitTestable = false;
        }
        bind([this] {
            if (step(flag::wellCave2BoxOpen)) showOpenBox(0);
            for (auto* it : {&parchment_, &zKey_})
                if (step(it->takenFlag)) {
                    it->picture->alpha = 0;
                    it->spot->isHitTestable = false;
                }
        });
        // Flag B is set by the delayed step itself, also when the cave has been left by then.
        reveal({.flagA = flag::wellCave2PuzzleSolved,
                .flagB = flag::wellCave2BoxOpen,
                .delay = 800,
                .setBAtOnce = false,
                .sounds = {{"metalBoxOpen", 1}},
                .play = [this] {
                    showOpenBox(500);
                }});
    }

    void showOpenBox(double fadeMs) {
        box_->isHitTestable = false;
        for (const auto& pic : {door_, parchment_.picture, zKey_.picture}) {
            if (fadeMs > 0) tween(pic, {.time = fadeMs, .alpha = 1});
            else pic->alpha = 1;
        }
        for (auto* it : {&parchment_, &zKey_}) it->spot->isHitTestable = true;
    }

    std::shared_ptr<engine::Image> door_;
    std::shared_ptr<engine::Rect> box_;
    InBox parchment_, zKey_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.well_cave_2", WellCave2);

}  // namespace game
