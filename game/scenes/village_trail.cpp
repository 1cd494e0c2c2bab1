// The village trail: the way in from the forest, on to the stream, and the bottom of the basket
// lift that the hand crank sets going.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/lift.hpp"

namespace game {
namespace {

class VillageTrail : public kit::WorldScene {
public:
    explicit VillageTrail(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "village_trail"}) {}

private:
    void build() override {
        background();
        fitted_ = picture(objectPath("handle_up"), 412, 344);
        turning_ = picture(objectPath("handle_turning"), 412, 344);
        turned_ = picture(objectPath("handle_down"), 412, 344);
        for (auto& p : {fitted_, turning_, turned_}) p->alpha = 0;
        bind([this] {
            if (step(flag::villageTrailHandCrankPlaced)) fitted_->alpha = 1;
            if (step(flag::villageTrailHandCrankTurned)) {
                fitted_->alpha = 0;
                turned_->alpha = 1;
            }
        });
        lift_ = std::make_unique<kit::Lift>(*this, kit::villageBasketLift(), kit::LiftEnd::Bottom);
        fallingLeaves();
        auto toForest = exit({.x = 130, .y = 390, .w = 240, .h = 430, .move = kit::Move::SlideRight, .target = "scenes.trail_10"});
        auto toStream = exit({.x = 890, .y = 360, .w = 250, .h = 520, .move = kit::Move::SlideLeft, .target = "scenes.village_stream"});
        lift_->offDuringRide({toForest, toStream});
        hotspot(390, 340, 150, 150, [this] { crankSlot(); })->name = "crankSlot";
        // The basket's hotspot lies above the leaves.
        lift_->hotspot()->toFront();
    }

    void crankSlot() {
        if (step(flag::villageTrailHandCrankTurned)) {
            if (step(flag::villageTrailBasketUp)) lift_->call();
            return;
        }
        if (selected() == "crank") {
            play("placeBall", 0.8);
            fitted_->alpha = 1;
            take("crank");
            setStep(flag::villageTrailHandCrankPlaced);
            return;
        }
        if (!step(flag::villageTrailHandCrankPlaced)) return say("villageTrailSlot");
        // The first start, whatever is selected.
        play("turnCrankHandle");
        setStep(flag::villageTrailHandCrankTurned);
        tween(turning_, {.time = kTurnMs, .alpha = 1, .onComplete = [this] {
            tween(turned_, {.time = kTurnMs, .alpha = 1, .onComplete = [this] { lift_->arrive(); }});
        }});
        // The basket is heard on its way also by a player who has left.
        later(kTurnMs, {.tables = [this] { play("basketUpDown", 0.8); }});
    }

    static constexpr double kTurnMs = 500;  // each of the crank's two pictures fades in over this
    std::shared_ptr<engine::Image> fitted_, turning_, turned_;
    std::unique_ptr<kit::Lift> lift_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.village_trail", VillageTrail);

}  // namespace game
