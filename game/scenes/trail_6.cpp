// The broken bridge, mended with the boards, and the torch beside the stone niche: taking the
// torch, lit or not, slides the niche's stone down.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"
#include "game/scenes/kit/tools.hpp"

namespace game {
namespace {

// Runs two separate threads of progress in one view. The bridge depends on bridgeBoardsPlaced
// alone; the torch moves through lit and taken flags, which tapTorch() sets and onWillShow() turns
// back into pictures and fire on a later visit. Taking the torch also starts the stone's slide and
// opens the niche exit.
class Trail6 : public kit::WorldScene {
public:
    explicit Trail6(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "trail_6"}) {}

    static constexpr double kNicheDelayMs = 300;

private:
    void build() override {
        clouds_ = std::make_unique<kit::DriftingClouds>(*this);
        background(scenePath("", ".png"));
        auto boards = overlay(objectPath("boards"), 579, 454, flag::bridgeBoardsPlaced);
        stone_ = picture(objectPath("door"), 189, 422);
        // Added after the stone, so it covers the stone's lower part as that slides down behind
        // it.
        picture(objectPath("door_mask", ".png"), 189, 465);
        unlit_ = picture(itemPath("torch"), 256, 277);
        unlit_->name = "unlit_torch";
        lit_ = picture(itemPath("torch"), 256, 277);
        lit_->name = "lit_torch";
        // Both torches stand at the same place, and alpha picks the one seen. The unlit one is the
        // default; onWillShow() swaps them if the flags say so.
        lit_->alpha = 0;
        flames_ = std::make_unique<kit::Flames>(*this, 270, 190, 0.6);
        fire_ = std::make_unique<kit::FireLoop>(*this, 0.2, 11, 500);
        for (const auto& torch : {unlit_, lit_})
            onTouch(torch, [this](engine::TouchEvent& e) {
                // Only the start of a touch counts, so one press cannot light the torch and then
                // take it.
                if (e.phase == engine::Phase::Began) tapTorch();
                return true;
            });

        exit({.x = 65, .y = 420, .w = 130, .h = 420, .move = kit::Move::SlideRight, .target = "scenes.trail_5", .name = "wayBack"});
        exit({.x = 210, .y = 558, .w = 160, .h = 150, .move = kit::Move::SlideRight, .target = "scenes.trail_5", .name = "wayBackPath"});
        // The far side never takes the boards: only the bridge itself does.
        doorway({.x = 830, .y = 280, .w = 380, .h = 270, .name = "farSide", .ways = {across()},
                 .whenShut = [this] { say("bridgeMissingBoards"); }});
        // The spot shares across() with the far side, so both lead over the bridge under the same
        // condition.
        itemSpot(540, 420, 370, 260,
                 {.wants = {"boards"},
                  .doneFlag = flag::bridgeBoardsPlaced,
                  .use = [this, boards] {
                      sfx("woodChop", 0.7);
                      // Shows the boards at once in this visit; their overlay follows the flag on
                      // later ones.
                      boards->alpha = 1;
                  },
                  .wrongItemText = false,
                  .describe = "bridgeMissingBoards",
                  .through = across()})
            ->name = "bridge";
        // Closed until the torch is taken, also when it is taken during this visit.
        exit({.x = 193, .y = 425, .w = 88, .h = 100, .move = kit::Move::Zoom, .target = "scenes.trail_6_clue", .zoomX = 192, .zoomY = 426,
              .name = "niche", .openWhen = {flag::itemTorchTaken}});
    }

    // Over the bridge, once its boards are placed.
    static kit::Exit across() {
        return {.move = kit::Move::Zoom, .target = "scenes.trail_7", .zoomX = 740, .zoomY = 260, .factor = 3, .sound = "ladderFootsteps",
                .soundFactor = 0.2, .soundFirst = true, .openWhen = {flag::bridgeBoardsPlaced}};
    }

    void onWillShow() override {
        // Taken is tested before lit because nothing here clears trail6TorchLit. With a lit torch
        // taken both flags are set, and the other order would light a fire where no torch is left.
        const bool taken = step(flag::itemTorchTaken);
        if (taken) {
            unlit_->alpha = 0;
            // On a later visit the stone is simply hidden, without repeating the slide.
            stone_->alpha = 0;
        } else if (step(flag::trail6TorchLit)) {
            // A torch left burning burns again on every visit until it is taken.
            unlit_->alpha = 0;
            lit_->alpha = 1;
            fire_->start();
            flames_->fadeIn(500);
        }
    }

    void onDidShow() override { clouds_->start(); }
    void onWillHide() override { clouds_->stop(); }

    void tapTorch() {
        // The torch can be given only once; later taps end here.
        if (step(flag::itemTorchTaken)) return;
        const std::string item = selected();
        const bool burning = step(flag::trail6TorchLit);
        // The flint is tested first, so a tap with it selected never takes the torch.
        if (item == "flint") {
            sfx("strikeMatch", 0.5);
            fire_->start();
            flames_->fadeIn(500);
            deselect();
            unlit_->alpha = 0;
            lit_->alpha = 1;
            setStep(flag::trail6TorchLit);
        } else if (!burning && item.empty()) {
            say("takeTorch");
            give("unlit_torch", unlit_);
            setStep(flag::itemTorchTaken);
            openNiche();
        } else if (burning) {
            // A burning torch is taken whatever else is selected, while the unlit one needs an
            // empty selection.
            say("takeLitTorch");
            give("lit_torch", lit_);
            flames_->hide();
            // There may be no channel to fade, so it is checked first.
            if (fire_->channel()) fadeOutChannel(fire_->channel(), 500);
            // Both flags are needed: the guard above, onWillShow() and the niche exit look only at
            // itemTorchTaken, which covers either kind of torch.
            setSteps({flag::itemLitTorchTaken, flag::itemTorchTaken});
            openNiche();
        }
        // The unlit torch with another item selected: nothing, and no wrong-item text.
    }

    void openNiche() {
        // After 300 ms the stone slides from y 422 to 512, 90 down, in one and a half seconds.
        later(kNicheDelayMs, {.tables = [this] { sfx("stoneSlidesDown", 0.7); },
                              .view = [this] { tween(stone_, {.time = 1500, .y = 512}); }});
    }

    std::unique_ptr<kit::DriftingClouds> clouds_;
    std::unique_ptr<kit::Flames> flames_;
    std::unique_ptr<kit::FireLoop> fire_;
    std::shared_ptr<engine::Image> stone_, unlit_, lit_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_6", Trail6);

}  // namespace game
