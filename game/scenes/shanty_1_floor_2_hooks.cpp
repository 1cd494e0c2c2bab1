// The hooks board of the upper floor, held by two screws; behind it lies a stone carving.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/tools.hpp"

namespace game {
namespace {

class Shanty1Floor2Hooks : public kit::WorldScene {
public:
    explicit Shanty1Floor2Hooks(Game& g)
        : WorldScene(g, {.kind = kit::Kind::CloseUp, .place = "shanty_1_floor_2_hooks", .parent = "scenes.shanty_1_floor_2"}) {}

private:
    struct Screw {
        Flag flag, otherFlag;
        double fallMs = 0;  // how long the board takes to drop when this screw is the second out
        std::shared_ptr<engine::Image> screw, falling;
    };

    void build() override {
        const std::string dir = "images/puzzles/shanty_1_floor_2_hooks/";
        background();
        carving_ = pickup({.item = "stone_carving_2", .x = 512, .y = 364,
                           .takeText = "takeStoneCarving", .takenFlag = flag::itemStoneCarving2Taken});
        board_ = picture(dir + "hooks.png", 0, 346);
        board_->x = 110 + board_->width / 2;  // placed by its left edge
        left_ = {flag::shanty1Floor2HooksScrew1Removed, flag::shanty1Floor2HooksScrew2Removed, 1000,
                 picture(dir + "screw.png", 167, 362), nullptr};
        right_ = {flag::shanty1Floor2HooksScrew2Removed, flag::shanty1Floor2HooksScrew1Removed, 1300,
                  picture(dir + "screw.png", 852, 359), nullptr};
        left_.falling = picture(dir + "screw_falling.png", 201, 409);
        right_.falling = picture(dir + "screw_falling.png", 887, 408);
        left_.screw->name = "screwLeft";
        right_.screw->name = "screwRight";
        left_.falling->name = "screwLeftFalling";
        right_.falling->name = "screwRightFalling";
        for (auto* s : {&left_, &right_}) {
            s->falling->alpha = 0;
            bind([this, s] {
                if (step(s->flag)) s->screw->alpha = 0;
            });
            // Between the screws the screwdriver stays selected; the second uses it up.
            itemUse(s->screw, kit::toolUse(*this, "screwdriver", s->flag,
                                           {.use = [this, s] { unscrew(*s); }, .describe = "shanty1Floor2Hooks"}));
        }
        bind([this] {
            if (step(left_.flag) && step(right_.flag)) {
                board_->alpha = 0;
                carving_->alpha = step(flag::itemStoneCarving2Taken) ? 0 : 1;
            }
        });
        // The board answers every tap the same way; only the screws take the screwdriver.
        onTouch(board_, [this](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began) say("shanty1Floor2Hooks");
            return true;
        });
    }

    void unscrew(const Screw& s) {
        sfx("unscrewingScrews", 1);
        tween(s.screw, {.time = 2000, .rotation = -360});
        auto screw = s.screw, falling = s.falling;
        duringVisit(1000, [this, screw, falling] {
            tween(screw, {.time = 100, .alpha = 0});
            tween(falling, {.time = 100, .alpha = 1});
            tween(falling, {.time = 1000, .y = 959, .rotation = 20});
        });
        if (!step(s.otherFlag)) return;
        carving_->alpha = 1;
        sfx("woodenBoardFalling", 1);
        const double fallMs = s.fallMs;
        duringVisit(1100, [this, fallMs] { tween(board_, {.time = fallMs, .y = 990, .rotation = 40}); });
    }

    std::shared_ptr<engine::Image> carving_, board_;
    Screw left_, right_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.shanty_1_floor_2_hooks", Shanty1Floor2Hooks);

}  // namespace game
