// The bow of the boat: where a new game begins.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"

namespace game {
namespace {

// The moving parts are made in build() and set going by the show hooks, which use them without
// null checks, so build() has to come first.
class Bow : public kit::WorldScene {
public:
    explicit Bow(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "bow"}) {}

private:
    void build() override {
        // Made before the background, a PNG, so that the clouds lie behind it and show through
        // where it is transparent.
        clouds_ = std::make_unique<kit::DriftingClouds>(*this);
        background(scenePath("", ".png"));
        water_ = std::make_unique<kit::WaterLoop>(*this, "images/objects/obj_bow_water", screen().centerX, 508);
        stream_ = std::make_unique<kit::AmbientLoop>(*this, "abmienceWaterStream", 0.1);
        overlay(objectPath("shanty_1_door_open"), 168, 186, flag::shanty1DoorOpen);
        overlay(objectPath("shanty_2_door_open"), 360, 183, flag::shanty2DoorOpen);
        overlay(objectPath("shanty_2_window_open"), 309, 168, flag::shanty2WindowOpen);
        boat_ = std::make_unique<kit::RockingBoat>(*this, objectPath("boat", ".png"), 540, 630);

        // The path bubble points left, toward the path.
        bubble_ = makeBubble("touchPathContinue", 530, 270);
        bubble_.group->name = "pathBubble";
        bubble_.arrow->rotation = 90;
        // The arrow is placed relative to the bubble's centre at 530, 270, which gives 341, 255,
        // on the left side. Moving the bubble means changing these numbers as well.
        bubble_.arrow->x = 530 - 180 - 9;
        bubble_.arrow->y = 270 - 50 + 35;
        hideBubbleOnMapButton(bubble_);

        hotspot(250, 290, 600, 450, [this] {
            // The bubble sits inside this tap area, which reaches to x 550, and is hidden before
            // the zoom begins.
            hideBubble(bubble_);
            zoomTo("scenes.shanty_courtyard", 175, 223, 3);
        });
    }

    void onWillShow() override {
        // The tooltip flag decides whether the bubble is scheduled at all; the bubble then comes
        // in after 600 ms, while the loops below start without waiting for it.
        if (oneTime("tooltipTouchPathShown", false))
            showBubbleAfter(bubble_, 600, [this] { bringBubbleIn(bubble_, {.x = -30}); });
        water_->start();
        stream_->start();
        boat_->start();
        kit::startBirdsong(*this);
    }

    void onFirstDid() override { clouds_->start(); }

    void onWillHide() override {
        water_->stop();
        clouds_->stop();
    }

    std::unique_ptr<kit::DriftingClouds> clouds_;
    std::unique_ptr<kit::WaterLoop> water_;
    std::unique_ptr<kit::AmbientLoop> stream_;
    std::unique_ptr<kit::RockingBoat> boat_;
    Bubble bubble_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.bow", Bow);

}  // namespace game
