// The fork above the trail foot: on up the trail, back down, or aside to the trail hut.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"

namespace game {
namespace {

class Trail2 : public kit::WorldScene {
public:
    explicit Trail2(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "trail_2"}) {}

private:
    void build() override {
        // Everything moves down together on a wide screen.
        auto group = display().newGroup(&view());
        group->name = "content";
        if (g.device.isWide) group->y = 50;
        auto* c = group.get();
        picture("images/scenes/scene_trail_2.jpg", g.screen.centerX, g.screen.centerY, c)->name = "background";
        g.core.showFallingLeaves(*c);
        hotspot(550, 280, 250, 300, [this] {
            zoomTo("scenes.trail_3", 501, 164);
            footsteps();
        }, "", c)->name = "pathOn";
        hotspot(510, 610, 650, 300, [this] {
            fadeTo("scenes.trail_1");
            footsteps();
        }, "", c)->name = "wayBack";
        hotspot(210, 280, 380, 320, [this] {
            zoomTo("scenes.hut_outside", 130, 180);
            sfx("ladderFootsteps", 0.5);
        }, "", c)->name = "hut";
    }

    void onWillShow() override { kit::startBirdsong(*this); }
};

}  // namespace

EMBERWAKE_SCENE("scenes.trail_2", Trail2);

}  // namespace game
