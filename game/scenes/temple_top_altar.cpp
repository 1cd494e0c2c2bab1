// The roof altar: the pairs puzzle opens its top, the diamond laid on the raised pipe opens its
// door; the gear and the iron key lie beside it. Stage 1 of the altar light cut scene plays here.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"
#include "game/scenes/kit/cut_scene.hpp"
#include "game/scenes/kit/glowing_socket.hpp"

namespace game {
namespace {

// Flags carry the altar through its stages: the solved puzzle lowers the cover and raises the
// pipe, the diamond laid on the pipe opens the door over the parchment, and the cut scene then
// lights the diamond. build() places the parts and restores finished stages, tapAltar() answers
// taps once the way to the puzzle is shut, and layDiamond() plays the placing live. onDidShow()
// adds the light only while the cut scene's stage is playing.
class TempleTopAltar : public kit::WorldScene {
public:
    explicit TempleTopAltar(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "temple_top_altar"}) {}

private:
    void build() override {
        background();
        clouds_ = std::make_unique<kit::TrailClouds>(*this, kit::templeTopAltarClouds());
        picture(scenePath("", ".png"), screen().centerX, screen().centerY)->name = "foreground";
        pipe_ = picture(objectPath("pipe", ".png"), 514, 433);
        cover_ = picture(objectPath("puzzle", ".png"), 513, 325);
        parchment_ = pickup({.item = "clue_temple_top_altar_parchment", .picture = itemPath("temple_top_altar_parchment"), .x = 527, .y = 476,
                .takeText = "takeParchment", .takenFlag = flag::itemTempleTopAltarParchmentTaken,
                .appearsWhen = flag::templeTopAltarDiamondPlaced});
        door_ = picture(objectPath("door", ".png"), 522, 475);
        diamond_ = picture(objectPath("diamond", ".png"), 515, 234);
        diamond_->alpha = 0;
        glow_ = picture(objectPath("diamond_glow", ".png"), 515, 254);
        glow_->alpha = 0;
        // A second copy of the glow on the same spot. Lit together with the first and then faded
        // out, it makes the light peak and settle.
        flash_ = picture(objectPath("diamond_glow", ".png"), 515, 254);
        flash_->name = "glowFlash";
        flash_->alpha = 0;
        // Added after the cover, pipe and door, so that it hides them where they slide behind it.
        picture(objectPath("mask", ".png"), 518, 467);
        pickup({.item = "gear", .x = 78, .y = 429, .takeText = "takeItemGear", .takenFlag = flag::itemGearTaken});
        pickup({.item = "iron_key", .x = 842, .y = 438, .takeText = "takeItemIronKey", .takenFlag = flag::itemIronKeyTaken});
        // Its puzzle until solved, and before the diamond and its light.
        auto altar = doorway({.x = 515, .y = 300, .w = 280, .h = 220, .name = "altar",
                              .ways = {{.move = kit::Move::IntoPuzzle, .target = "scenes.temple_top_altar_puzzle", .zoomX = 515, .zoomY = 318,
                                        .closedWhen = {flag::templeTopAltarPuzzleSolved, flag::templeTopAltarDiamondPlaced,
                                                       flag::templeInside2LightShown, flag::templeInside2PlatformLifted}}},
                              .whenShut = [this] { tapAltar(); }});
        auto away = exit({.x = 512, .y = 645, .w = 700, .h = 210, .target = "scenes.temple_top"});

        // The pipe waits 2500 ms while the cover needs 2250, so it starts only after the cover is
        // down, and the whole movement ends at 4750 ms.
        reveal({.flagA = flag::templeTopAltarPuzzleSolved,
                .flagB = flag::templeTopAltarDoorTopOpen,
                .sounds = {{"stonesSliding", 0.5}},
                .play = [this] {
                    tween(cover_, {.time = 2250, .y = 425});
                    tween(pipe_, {.time = 2250, .delay = 2500, .y = 313});
                },
                .endState = [this] {
                    cover_->alpha = 0;
                    pipe_->y = 313;
                }});
        // These are the resting places after the diamond is laid, and they must agree with where
        // the tweens in layDiamond() end. The pipe rests at 333, not at the 313 of the empty
        // raised pipe, and the door is hidden instead of being placed at 553.
        bind([this] {
            if (!step(flag::templeTopAltarDiamondPlaced)) return;
            door_->alpha = 0;
            pipe_->y = 333;
            diamond_->alpha = 1;
            diamond_->y = 254;
        });
        // The socket gets the same glow picture that onDidShow() fades in, tied to the flag for
        // the light having been shown.
        socket_ = std::make_unique<kit::GlowingSocket>(*this, nullptr, glow_, kit::SocketSpec{.flag = flag::templeInside2LightShown});
        // Sender and stage are given the same two touch areas, which is why the altar and the way
        // back have to be built before them.
        const std::vector<engine::ObjRef> off = {altar, away};
        sender_ = std::make_unique<kit::CutSceneSender>(
            *this, kit::SenderSpec{.protocol = &kit::altarLightCutScene(), .stage = "scenes.temple_top_altar", .pause = 5000,
                                   .direct = true, .off = off});
        stage_ = std::make_unique<kit::CutSceneStage>(
            *this, kit::StageSpec{.protocol = &kit::altarLightCutScene(), .clearsPending = false, .next = "scenes.temple_inside_2",
                                  .off = off});
    }

    // Stage 1: the diamond lights up, and the light goes down into the second hall.
    void onDidShow() override {
        // Ordinary visits come through here too and must not light the diamond.
        if (!stage_->playing()) return;
        later(800, {.tables = [this] { play("flashSound1", 0.8); },
                    .view = [this] {
                        tween(glow_, {.time = 1000, .alpha = 1});
                        tween(flash_, {.time = 1000, .alpha = 1});
                        // Starts at 1000 ms, just as the fade-in ends, and takes away the extra
                        // copy while glow_ stays lit.
                        tween(flash_, {.time = 1000, .delay = 1000, .alpha = 0});
                    }});
    }

    // The latest stage is tested first, because flags of earlier stages may still be set: with
    // both the light and the diamond flags on, the glow message has to win. Once the platform is
    // lifted a tap does nothing.
    void tapAltar() {
        if (step(flag::templeInside2PlatformLifted)) return;
        if (step(flag::templeInside2LightShown)) return say("templeTopAltarDiamondGlow");
        if (step(flag::templeTopAltarDiamondPlaced)) return say("templeTopAltarDiamond");
        // From here on the diamond is not yet laid, so the selected item decides: the diamond is
        // placed, another item is refused, and an empty selection gets the hint about the pipe.
        const std::string item = selected();
        if (item == "diamond") return layDiamond();
        if (!item.empty()) return wrongItem();
        say("templeTopAltarPipe");
    }

    // The flag is set before the animation begins, so a player who leaves midway finds the
    // finished state from the bound block in build().
    void layDiamond() {
        take("diamond");
        play("placeDiamond", 1);
        diamond_->alpha = 1;
        diamond_->y = 234;
        setStep(flag::templeTopAltarDiamondPlaced);
        // The cover goes and the parchment appears while the door is still closed in front of it,
        // so the door uncovers the parchment as it slides down.
        cover_->alpha = 0;
        parchment_->alpha = 1;
        // Comes after setStep() so that a check for completeness can already see the diamond as
        // placed.
        sender_->sendIfComplete();
        later(500, {.tables = [this] { play("stonesSliding", 0.5); },
                    .view = [this] {
                        // Diamond and pipe both sink by 20 in the same 1500 ms, 234 to 254 and 313
                        // to 333, so the diamond seems to rest on the pipe.
                        tween(diamond_, {.time = 1500, .y = 254});
                        tween(pipe_, {.time = 1500, .y = 333});
                        // The door shrinks slightly before it slides. Counted from the laying of
                        // the diamond, it is down after 500 + 500 + 1000 + 3000 = 5000 ms, the
                        // same figure as the sender's pause.
                        tween(door_, {.time = 1000, .delay = 500, .xScale = 0.98, .yScale = 0.98, .onComplete = [this] {
                                          tween(door_, {.time = 3000, .y = 553});
                                      }});
                    }});
    }

    std::unique_ptr<kit::TrailClouds> clouds_;
    std::shared_ptr<engine::Image> pipe_, cover_, parchment_, door_, diamond_, glow_, flash_;
    std::unique_ptr<kit::GlowingSocket> socket_;
    std::unique_ptr<kit::CutSceneSender> sender_;
    std::unique_ptr<kit::CutSceneStage> stage_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_top_altar", TempleTopAltar);

}  // namespace game
