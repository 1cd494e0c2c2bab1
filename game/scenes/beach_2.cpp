// The second beach: the stone tablet with its slot, the sand pile in which the magnet finds the
// screwdriver, the sea and three birds.
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/tablet.hpp"
#include "game/scenes/kit/tools.hpp"
#include "game/scenes/kit/water_side.hpp"

namespace game {
namespace {

// The flag itemScrewdriverFound links the two halves of the sand pile: the magnet's use is tied to
// it, and the screwdriver's pickup appears by it. The tablet and its slot are scenes of their own,
// joined to this one by the shared key "beach_2".
class Beach2 : public kit::WorldScene {
public:
    explicit Beach2(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "beach_2"}) {}

private:
    void build() override {
        background();
        water_ = std::make_unique<kit::WaterSide>(*this, "beach_2");
        lift_ = std::make_unique<kit::TabletLift>(*this, kit::tabletMember("beach_2"));
        water_->birds(kit::BirdFlockSpec{.sheet = "images/animations/bird_flying_right.png",
                                         .birds = {{{393, 452, 198, 223, 0.4, 880},
                                                    {564, 618, 354, 394, 0.5, 900},
                                                    {635, 695, 344, 387, 0.5, 980}}}},
                      birdsFlown_);

        exit({.x = 60, .y = 350, .w = 120, .h = 400, .move = kit::Move::SlideRight, .target = "scenes.beach_1", .name = "toBeach1"});
        // The tablet's area ends at y 395 and the slot's begins at y 425, so the two do not
        // overlap although both are centred on x 240.
        exit({.x = 240, .y = 320, .w = 130, .h = 150, .move = kit::Move::IntoPuzzle, .target = "scenes.beach_2_tablet_puzzle",
              .zoomX = 239, .zoomY = 337, .name = "tablet"});
        exit({.x = 240, .y = 460, .w = 110, .h = 70, .move = kit::Move::Zoom, .target = "scenes.beach_2_tablet_slot", .zoomX = 241,
              .zoomY = 430, .name = "slot"});
        // screwdriver_ is filled only further down, which works because the callback captures this
        // and reads the member when the magnet is used. The lock fails if the picture is gone, and
        // then only the sound plays.
        itemSpot(480, 460, 200, 78,
                 kit::toolUse(*this, "magnet", flag::itemScrewdriverFound,
                              {.use = [this] {
                                   sfx("moveCloth", 1);
                                   if (auto s = screwdriver_.lock()) tween(s, {.time = 400, .alpha = 1});
                               },
                               .describe = "shantyBeachSandPile"}))
            ->name = "sandPile";
        hotspot(750, 440, 300, 170, [this] { say("beach2BeachRight"); })->name = "beachRight";
        // Made after the sand pile's area, which spans x 380 to 580 and y 421 to 499 and so
        // encloses the screwdriver at 467, 462.
        screwdriver_ = pickup({.item = "screwdriver", .x = 467, .y = 462,
                               .takeText = "takeScrewdriver", .takenFlag = flag::itemScrewdriverTaken,
                               .appearsWhen = flag::itemScrewdriverFound});
    }

    void onWillShow() override { water_->willShow(); }
    void onWillHide() override { water_->willHide(); }

    bool birdsFlown_ = false;  // once per run of the app; never saved
    std::unique_ptr<kit::WaterSide> water_;
    // Nothing calls this after build(); the member keeps the object alive beyond it.
    std::unique_ptr<kit::TabletLift> lift_;
    // Weak, so the scene does not prolong the life of a picture that has been taken away.
    std::weak_ptr<engine::Image> screwdriver_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.beach_2", Beach2);

}  // namespace game
