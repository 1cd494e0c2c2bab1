// The shanty beach: the rope, the locked chest, the sand pile, the vines to the trail, and birds.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"
#include "game/scenes/kit/bird_flock.hpp"
#include "game/scenes/kit/tools.hpp"

namespace game {
namespace {

// Builds the beach inside one content group and sets a bird flock over it in the view itself. The
// chest, the vines and the sand pile are item spots that work alike: the right item runs a sound
// and a fade, and a done flag records the result. Chest and vines then become ways to other
// scenes, while the sand pile brings up a crank to pick up. Showing the scene starts the birds and
// birdsong; hiding it stops the flock.
class ShantyBeach : public kit::WorldScene {
public:
    explicit ShantyBeach(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "shanty_beach"}) {}

private:
    void build() override {
        // The birds lie above this group: they keep their places on a wide screen.
        auto group = display().newGroup(&view());
        group->name = "content";
        // Whatever has the group as parent moves up by 30 together, so pictures and their tap
        // areas stay aligned.
        if (isWide()) group->y = -30;
        // Passed as parent to each picture, exit, spot and pickup below; one added without it
        // would miss the wide-screen shift.
        auto* c = group.get();

        picture(scenePath(), screen().centerX, screen().centerY, c)->name = "background";
        // Works the opposite way to the chest overlay: the vines are there until their flag is
        // set, so their use fades to 0 and the chest's to 1.
        auto vines = shownUntil(objectPath("vines"), 890, 330, flag::shantyBeachVinesCut, c);
        auto chestOpen = overlay(objectPath("chest_open"), 419, 316, flag::shantyBeachChestOpen, c);

        exit({.x = 60, .y = 420, .w = 120, .h = 480, .move = kit::Move::SlideRight,
              .target = "scenes.shanty_2_outside"}, c);
        itemSpot(419, 316, 220, 180,
                 {.wants = {"pewter_key"},
                  .doneFlag = flag::shantyBeachChestOpen,
                  // The chest puzzle runs under the main soundtrack: no music switch.
                  .use = [this, chestOpen] {
                      sfx("chestOpen", 0.2);
                      tween(chestOpen, {.time = 400, .alpha = 1});
                  },
                  .describe = "shantyBeachChestLocked",
                  .lockedSound = "hatchLockedShut",
                  .lockedFactor = 0.2,
                  .through = {.move = kit::Move::Zoom, .target = "scenes.shanty_beach_chest", .zoomX = 419, .zoomY = 316}},
                 c);
        itemSpot(890, 330, 230, 380,
                 kit::toolUse(*this, "hatchet", flag::shantyBeachVinesCut,
                              {.use = [this, vines] {
                                   sfx("woodChop", 1);
                                   tween(vines, {.time = 400, .alpha = 0});
                               },
                               .describe = "shantyBeachVines",
                               .lockedSound = "cutBush",
                               .lockedFactor = 0.5,
                               .through = {.move = kit::Move::SlideLeft, .target = "scenes.trail_11", .footsteps = true}}),
                 c);
        // The crank picture is made only after this spot, so the callback reads crank_ when it
        // runs instead of capturing the picture here. If the picture is gone by then, lock() gives
        // null and the fade is skipped.
        itemSpot(640, 580, 220, 120,
                 kit::toolUse(*this, "magnet", flag::itemHandCrankFound,
                              {.use = [this] {
                                   sfx("moveCloth", 1);
                                   if (auto crank = crank_.lock()) tween(crank, {.time = 400, .alpha = 1});
                               },
                               .describe = "shantyBeachSandPile"}),
                 c);
        // Appears on the very flag the magnet sets, so a found but untaken crank is there again on
        // a later visit.
        crank_ = pickup({.item = "crank", .x = 640, .y = 570,
                         .takeText = "takeCrank", .takenFlag = flag::itemHandCrankTaken, .appearsWhen = flag::itemHandCrankFound,
                         .parent = c});
        auto rope = pickup({.item = "rope", .picture = "images/items/item_rope.png", .x = 200, .y = 600,
                            .takeText = "takeRope", .takenFlag = flag::itemRopeTaken, .parent = c});
        rope->setScale(0.7);

        flock_ = std::make_unique<kit::BirdFlock>(
            *this,
            kit::BirdFlockSpec{.sheet = "images/animations/bird_flying_right.png",
                               .birds = {{{309, 407, 169, 225, 0.4, 560}, {458, 530, 174, 201, 0.4, 700}, {200, 274, 276, 302, 0.4, 640}}}},
            birdsFlown_, &view());
    }

    void onWillShow() override {
        // Needs the flock made in build(), as does the stop in onWillHide().
        flock_->start();
        kit::startBirdsong(*this);
    }

    void onWillHide() override { flock_->stop(); }

    bool birdsFlown_ = false;  // once per run of the app; never saved
    std::unique_ptr<kit::BirdFlock> flock_;
    // Weak, so this member does not keep the picture alive.
    std::weak_ptr<engine::Image> crank_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_beach", ShantyBeach);

}  // namespace game
