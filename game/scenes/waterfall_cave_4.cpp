// The final chamber behind the last door: the closing words on a line of its own, then
// Continue ends the game and leads to the closing letter.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

class WaterfallCave4 : public kit::WorldScene {
public:
    explicit WaterfallCave4(Game& g) : WorldScene(g, {.kind = kit::Kind::EndScene, .place = "waterfall_cave_4"}) {}

    static constexpr double kTextDelayMs = 500, kContinueDelayMs = 3500;

private:
    void build() override {
        background();
        // Far wider than the stage, so it spans the visible width on any screen shape.
        hotspot(535, 375, 10240, 560, [this] { say("waterfallCave4Treasure"); })->name = "chamber";
        continue_ = continueButton(806);
        onTouch(continue_, [this](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began) finish();
            return true;
        });
        onResize([this] {
            stopTweens(continue_);
            continue_->y = continueButtonRestY();
        });
    }

    // The HUD stays hidden here, and with it its message line: the chamber speaks on its own.
    // Once the view is gone the message service falls back to the HUD's line by itself.
    void onFirstDid() override {
        messageLineHere();
        duringVisit(kTextDelayMs, [this] { say("waterfallCave4Treasure"); });
        duringVisit(kContinueDelayMs, [this] { slideContinueButtonIn(continue_); });
    }

    void finish() {
        leave([this] {
            play("menuButtonClick", 1);
            puzzleMusic();
            endGameplayTimer();
            fadeTo("ui.story_exit");
        });
    }

    engine::GroupRef continue_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.waterfall_cave_4", WaterfallCave4);

}  // namespace game
