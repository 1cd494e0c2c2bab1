// Inside the first tree hut: the three ropes that lower the cabinet, and the piano.
#include <array>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/sequence_lock.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

constexpr std::array<double, 3> kRopeX{630, 719, 805};
constexpr double kRopeUp = 40, kRopeDown = 163;
constexpr double kWeightHangs = 360, kWeightDrops = 237;

std::string ropeFlag(int r, const char* what) { return "hut1InsideCabinetPuzzleRope" + std::to_string(r) + what; }

class Hut1Inside : public kit::WorldScene {
public:
    explicit Hut1Inside(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_1_inside"}), lock_(g, kit::sequenceLockMember("ropes")) {}

private:
    void build() override {
        background();
        openPiano_ = overlay("images/objects/obj_hut_1_inside_piano_open.jpg", 170, 324, "hut1InsidePianoOpen");
        star_ = pickup({.item = "brass_star", .picture = "images/items/item_brass_star.jpg", .x = 188, .y = 322,
                        .takeText = "takeBrassStar", .takenFlag = "itemBrassStarTaken", .appearsWhen = "hut1InsidePianoOpen"});
        for (int r = 1; r <= 3; ++r) {
            auto rope = picture("images/objects/obj_hut_1_inside_rope.png", kRopeX[r - 1], kRopeUp);
            rope->name = "rope" + std::to_string(r);
            ropes_[r - 1] = rope;
            itemUse(rope, {.wants = {"weight"}, .doneFlag = "hut1InsideCabinetPuzzleSolved",
                           .use = [this, r] { hang(r); }, .setsDoneFlag = false, .describe = "hut1InsideRope"});
        }
        cabinet_ = picture("images/objects/obj_hut_1_inside_cabinet.png", 720, -138);
        cabinet_->name = "cabinet";
        openCabinet_ = picture("images/objects/obj_hut_1_inside_cabinet_open.jpg", 720, 165);
        openCabinet_->name = "cabinetOpen";
        openCabinet_->alpha = 0;
        onTouch(openCabinet_, [this](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began && !step("hut1InsideCabinetOpen")) openTheCabinet();
            return true;
        });
        weight_ = picture("images/objects/obj_hut_1_inside_weight.png", kRopeX[0], kWeightHangs);
        weight_->name = "weight";
        weight_->alpha = 0;
        onTouch(weight_, [this](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began) takeTheWeight();
            return true;
        });
        inCabinet_[0] = pickup({.item = "stone_carving_5", .picture = "images/items/item_stone_carving_5.jpg", .x = 678, .y = 151,
                                .takeText = "takeStoneCarving", .takenFlag = "itemStoneCarving5Taken",
                                .appearsWhen = "hut1InsideCabinetOpen"});
        inCabinet_[1] = pickup({.item = "brass_hexagon", .picture = "images/items/item_brass_hexagon.jpg", .x = 788, .y = 152,
                                .takeText = "takeBrassHexagon", .takenFlag = "itemBrassHexagonTaken",
                                .appearsWhen = "hut1InsideCabinetOpen"});

        piano_ = hotspot(160, 320, 330, 280, [this] { enterPuzzle("scenes.hut_1_inside_piano_puzzle", 206, 373); },
                         "hut1InsidePianoOpen");
        piano_->name = "piano";
        hotspot(512, 650, 1024, 220, [this] { fadeTo("scenes.hut_1_outside"); });
        hotspot(942, 440, 155, 240, [this] { fadeTo("scenes.hut_1_outside"); });
        wide(30);

        bind([this] {
            openCabinet_->isHitTestable = false;
            for (int r = 1; r <= 3; ++r) {
                if (step(ropeFlag(r, "Weight"))) {
                    weight_->x = kRopeX[r - 1];
                    weight_->alpha = 1;
                }
                if (step(ropeFlag(r, "Down"))) ropes_[r - 1]->y = kRopeDown;
            }
            if (step("hut1InsideCabinetPuzzleSolved")) {
                openCabinet_->isHitTestable = true;
                cabinet_->y = 138;
                for (auto& rope : ropes_) rope->y = kRopeDown;
            }
            if (step("hut1InsideCabinetOpen")) openCabinet_->alpha = 1;
        });
        reveal({.flagA = "hut1InsidePianoPuzzleSolved", .flagB = "hut1InsidePianoOpen", .play = [this] {
            piano_->isHitTestable = false;
            sfx("openHatch", 0.3);
            for (const auto& pic : {openPiano_, star_}) g.engine.tweens.to(pic, {.time = 400, .alpha = 1});
        }});
    }

    // The weight hung on rope r; a rope other than the one already down is one input of the lock.
    void hang(int r) {
        auto& tw = g.engine.tweens;
        tw.cancel(weight_);
        sfx("placeWeight", 0.5);
        bool opened = false;
        if (step(ropeFlag(r, "Down"))) {
            weight_->y = kWeightHangs;
        } else {
            weight_->y = kWeightDrops;
            sfx("ropeRetracting", 0.5);
            tw.to(weight_, {.time = 1000, .y = kWeightHangs});
            for (int o = 1; o <= 3; ++o) {
                tw.cancel(ropes_[o - 1]);
                tw.to(ropes_[o - 1], {.time = 1000, .y = o == r ? kRopeDown : kRopeUp});
            }
            opened = lock_.record(r);
        }
        weight_->x = kRopeX[r - 1];
        weight_->alpha = 1;
        for (int o = 1; o <= 3; ++o) {
            g.steps[ropeFlag(o, "Down")] = o == r;
            g.steps[ropeFlag(o, "Weight")] = o == r;
        }
        g.core.saveSteps();
        if (opened) lowerTheCabinet();
    }

    void lowerTheCabinet() {
        g.inventory.removeItemFromInventory("clue_beach_1_tunnel_2_tablet");
        setStep("hut1InsideCabinetPuzzleSolved");
        after(1000, [this] {
            sfx("slideWoodDoors", 0.8);
            auto& tw = g.engine.tweens;
            tw.to(cabinet_, {.time = 2000, .y = 138, .onComplete = [this] { openCabinet_->isHitTestable = true; }});
            for (auto& rope : ropes_) tw.to(rope, {.time = 2000, .y = kRopeDown});
        });
    }

    void takeTheWeight() {
        // Not while it falls, and it hangs for good once the cabinet is down.
        if (step("hut1InsideCabinetPuzzleSolved") || weight_->alpha == 0 || weight_->y != kWeightHangs) return;
        g.inventory.addItemToInventory(weight_, "weight");
        for (int r = 1; r <= 3; ++r) g.steps[ropeFlag(r, "Weight")] = false;
        g.core.saveSteps();
    }

    void openTheCabinet() {
        sfx("openHatch", 0.3);
        g.engine.tweens.to(openCabinet_, {.time = 400, .alpha = 1});
        for (auto& item : inCabinet_) g.engine.tweens.to(item, {.time = 400, .alpha = 1});
        setStep("hut1InsideCabinetOpen");
    }

    kit::SequenceLock lock_;
    std::array<std::shared_ptr<engine::Image>, 3> ropes_;
    std::array<std::shared_ptr<engine::Image>, 2> inCabinet_;
    std::shared_ptr<engine::Image> cabinet_, openCabinet_, weight_, star_, openPiano_;
    std::shared_ptr<engine::Rect> piano_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_1_inside", Hut1Inside);

}  // namespace game
