// The second beach: the stone tablet with its slot, the sand pile in which the magnet finds the
// screwdriver, the sea and three birds.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/bird_flock.hpp"
#include "game/scenes/kit/tools.hpp"
#include "game/scenes/kit/water_side.hpp"

namespace game {
namespace {

class Beach2 : public kit::WorldScene {
public:
    explicit Beach2(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "beach_2"}) {}

private:
    void build() override {
        background();
        water_ = std::make_unique<kit::WaterSide>(*this, "beach_2");
        flock_ = std::make_unique<kit::BirdFlock>(
            *this, kit::BirdFlockSpec{.sheet = "images/animations/bird_flying_right.png",
                                      .birds = {{{393, 452, 198, 223, 0.4, 880},
                                                 {564, 618, 354, 394, 0.5, 900},
                                                 {635, 695, 344, 387, 0.5, 980}}}},
            birdsFlown_);

        hotspot(60, 350, 120, 400, [this] { slideRight("scenes.beach_1"); })->name = "toBeach1";
        hotspot(240, 320, 130, 150, [this] { enterPuzzle("scenes.beach_2_tablet_puzzle", 239, 337); })->name = "tablet";
        hotspot(240, 460, 110, 70, [this] { zoomTo("scenes.beach_2_tablet_slot", 241, 430); })->name = "slot";
        itemSpot(480, 460, 200, 78,
                 kit::toolUse(*this, "magnet", "itemScrewdriverFound",
                              {.use = [this] {
                                   sfx("moveCloth", 1);
                                   if (auto s = screwdriver_.lock()) g.engine.tweens.to(s, {.time = 400, .alpha = 1});
                               },
                               .describe = "shantyBeachSandPile"}))
            ->name = "sandPile";
        hotspot(750, 440, 300, 170, [this] { say("beach2BeachRight"); })->name = "beachRight";
        screwdriver_ = pickup({.item = "screwdriver", .picture = "images/items/item_screwdriver.jpg", .x = 467, .y = 462,
                               .takeText = "takeScrewdriver", .takenFlag = "itemScrewdriverTaken",
                               .appearsWhen = "itemScrewdriverFound"});
    }

    void onWillShow() override {
        water_->willShow();
        flock_->start();
    }

    void onWillHide() override {
        water_->willHide();
        flock_->stop();
    }

    bool birdsFlown_ = false;  // once per run of the app; never saved
    std::unique_ptr<kit::WaterSide> water_;
    std::unique_ptr<kit::BirdFlock> flock_;
    std::weak_ptr<engine::Image> screwdriver_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.beach_2", Beach2);

}  // namespace game
