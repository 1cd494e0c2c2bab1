// Up in the hollow tree: the dry limb the hatchet cuts for firewood, and the locked cabinet in
// the trunk that the gold key opens.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/shifted_content.hpp"
#include "game/scenes/kit/tools.hpp"

namespace game {
namespace {

// Runs two separate item puzzles in one picture: the hatchet turns the limb into firewood, and the
// gold key opens the cabinet and then the way inside it. Flags record both results, and the bound
// block hides whatever has been cut or taken. Everything is placed in one shifted container, so
// pictures and touch areas keep their positions relative to each other.
class Lagoon2Tree : public kit::WorldScene {
public:
    explicit Lagoon2Tree(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "lagoon_2_tree"}) {}

private:
    void build() override {
        // Passed as the last argument to every picture, exit and spot below; one left out would
        // not sit in this container with the rest.
        auto* c = kit::shiftedContent(*this, 30);

        picture("images/scenes/scene_lagoon_2_tree.jpg", screen().centerX, screen().centerY, c)->name = "background";
        auto open = overlay("images/objects/obj_lagoon_2_tree_trunk_open.jpg", 361, 291, flag::lagoon2TreeCabinetOpen, c);
        auto amulet = overlay("images/objects/obj_lagoon_2_tree_amulet.jpg", 260, 298, flag::lagoon2TreeCabinetOpen, c);
        auto mirror = overlay("images/objects/obj_lagoon_2_tree_mirror.jpg", 367, 294, flag::lagoon2TreeCabinetOpen, c);
        auto stump = overlay("images/objects/obj_lagoon_2_tree_knot.jpg", 180, 187, flag::lagoon2TreeLimbCut, c);
        // The limb turns about its base: the point at its left edge, three quarters down.
        auto limb = picture("images/objects/obj_lagoon_2_tree_limb.png", 150, 190, c);
        limb->anchorX = 0;
        limb->anchorY = 0.75;
        // The amulet and mirror overlays hang on the flag of the open cabinet, which says nothing
        // about whether they were taken. Their own flags hide them here, so a taken item does not
        // reappear in the open cabinet.
        bind([this, amulet, mirror, limb] {
            if (step(flag::lagoon2TreeLimbCut)) limb->alpha = 0;
            if (step(flag::itemTotem1AmuletTaken)) amulet->alpha = 0;
            if (step(flag::itemMirror3Taken)) mirror->alpha = 0;
        });

        // The callbacks below are attached to the limb itself, so holding it there by shared
        // pointer could make it keep itself alive.
        std::weak_ptr<engine::Image> weakLimb = limb;
        itemUse(limb, kit::toolUse(*this, "hatchet", flag::lagoon2TreeLimbCut,
                                   {.use = [this, stump, weakLimb] {
                                        auto l = weakLimb.lock();
                                        // With the limb gone, nothing is played and no firewood is
                                        // given.
                                        if (!l) return;
                                        sfx("woodChop", 1);
                                        tween(stump, {.time = 500, .alpha = 1});
                                        tween(l, {.time = 500, .alpha = 0});
                                        say("takeFirewood");
                                        give("firewood", l);
                                    },
                                    .describe = "lagoon2TreeLimb",
                                    .onDescribe = [this, weakLimb] { sway(weakLimb.lock()); }}));

        exit({.x = 176, .y = 473, .w = 86, .h = 140, .move = kit::Move::Zoom, .target = "scenes.lagoon_2_tree_clue", .zoomX = 172,
              .zoomY = 474, .name = "clueSpot"},
             c);
        exit({.x = 800, .y = 390, .w = 450, .h = 490, .target = "scenes.lagoon_2"}, c);
        itemSpot(368, 386, 270, 230,
                 {.wants = {"gold_key"},
                  .doneFlag = flag::lagoon2TreeCabinetOpen,
                  .use = [this, open, amulet, mirror] {
                      sfx("chestOpen", 0.2);
                      // The open door and both items fade in together, so the cabinet is never
                      // seen open and empty at this moment.
                      for (const auto& p : {open, amulet, mirror}) tween(p, {.time = 400, .alpha = 1});
                  },
                  .describe = "lagoon2TreeCabinet",
                  .lockedSound = "hatchLockedShut",
                  .lockedFactor = 0.2,
                  .through = {.move = kit::Move::Zoom, .target = "scenes.lagoon_2_tree_trunk_inside", .zoomX = 347, .zoomY = 285}},
                 c)
            ->name = "cabinet";
    }

    // An empty-handed tap sways the limb, once at a time.
    void sway(const std::shared_ptr<engine::Image>& limb) {
        // A rotation other than 0 means a sway is still running, so further taps are ignored until
        // it ends.
        if (!limb || limb->rotation != 0) return;
        sfx("movingBranch", 0.5);
        tween(limb, {.time = 200, .rotation = 2});
        // Starts when the first turn ends: 0 to 200 tilts the limb to 2, 200 to 400 brings it
        // back. It must end at exactly 0, or the check above would refuse every later sway.
        tween(limb, {.time = 200, .delay = 200, .rotation = 0});
    }
};

}  // namespace

EMBERWAKE_SCENE("scenes.lagoon_2_tree", Lagoon2Tree);

}  // namespace game
