// The village stream: three stepping rocks rise once the last tablet stone is laid, and lead
// across to the dial.
#include <array>
#include <memory>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/ambience.hpp"
#include "game/scenes/kit/cut_scene.hpp"
#include "game/scenes/kit/rumble_reveal.hpp"

namespace game {
namespace {

// Raises three rocks out of the stream in a cut scene, and opens the way across for good. Until
// the lifted flag is set, both doorways to the dial only answer with a line of text. CutSceneStage
// decides whether this visit plays the scene; onDidShow() asks it and, if so, hands the rocks'
// moves to the rumble. The points here are the rocks' final places.
constexpr double kRocks[3][2] = {{503, 475}, {691, 441}, {834, 412}};
constexpr double kRise = 30;

class VillageStream : public kit::WorldScene {
public:
    explicit VillageStream(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "village_stream"}) {}

private:
    void build() override {
        background();
        water_ = std::make_unique<kit::WaterLoop>(*this, "images/objects/obj_village_stream_water", 651, 511, 350);
        for (int k = 0; k < 3; ++k) {
            rocks_[k] = picture("images/objects/obj_village_stream_rock_" + std::to_string(k + 1) + ".png", kRocks[k][0], kRocks[k][1]);
            rocks_[k]->name = "rock" + std::to_string(k + 1);
            // Invisible until either the binding below finds the flag set or the cut scene fades
            // them in.
            rocks_[k]->alpha = 0;
        }
        overlayUntil(objectPath("puzzle_2"), 978, 173, flag::villageDialPuzzle1Solved, flag::villageDialPuzzle2Solved);
        overlay(objectPath("puzzle_2_completed"), 979, 175, flag::villageDialPuzzle2Solved);
        fallingLeaves();

        // One reply serves both doorways, the rocks and the far bank, as they open on the same
        // flag.
        const auto stream = [this] { say("villageStream"); };
        auto rocks = doorway({.x = 660, .y = 470, .w = 520, .h = 270, .name = "rocks",
                              .ways = {{.target = "scenes.village_dial", .footsteps = true, .openWhen = {flag::villageStreamRocksLifted}}},
                              .whenShut = stream});
        auto farBank = doorway({.x = 930, .y = 270, .w = 170, .h = 260, .name = "farBank",
                                .ways = {{.move = kit::Move::Zoom, .target = "scenes.village_dial", .zoomX = 890, .zoomY = 180,
                                          .openWhen = {flag::villageStreamRocksLifted}}},
                                .whenShut = stream});
        auto back = exit({.x = 130, .y = 390, .w = 260, .h = 470, .move = kit::Move::SlideRight, .target = "scenes.village_trail"});
        ambient_ = std::make_unique<kit::AmbientLoop>(*this, "rushingWater", 0.2);
        // All three ways out are handed over as off, so the hotspots have to be made before the
        // stage.
        stage_ = std::make_unique<kit::CutSceneStage>(*this, kit::StageSpec{
            .protocol = &kit::streamCutScene(), .doneFlag = flag::villageStreamRocksLifted, .unlessDone = true,
            .off = {rocks, farBank, back}});
        rumble_ = std::make_unique<kit::RumbleReveal>(*this);

        bind([this] {
            if (step(flag::villageStreamRocksLifted))
                for (auto& r : rocks_) r->alpha = 1;
            water_->start();
            ambient_->start();
        });
    }

    void onDidShow() override {
        // The stage has begun (flags saved, input off, no HUD): the rocks rise with the rumble.
        if (!stage_->playing()) return;
        kit::RumbleSpec rise;
        for (int k = 0; k < 3; ++k) {
            // Each rock starts 30 below its final place, as y grows downward: the first goes from
            // 505 up to 475.
            rocks_[k]->y = kRocks[k][1] + kRise;
            // The starts are 1000 apart, so the rises overlap. The third rock starts at 2000, is
            // opaque at 4000 and at rest at 5000; the fade has a move of its own because it is
            // shorter than the rise.
            const double delay = 1000.0 * k;
            rise.moves.push_back({rocks_[k], {.time = 3000, .delay = delay, .y = kRocks[k][1]}});
            rise.moves.push_back({rocks_[k], {.time = 2000, .delay = delay, .alpha = 1}});
        }
        rumble_->start(std::move(rise));
    }

    void onWillHide() override { water_->stop(); }

    std::array<std::shared_ptr<engine::Image>, 3> rocks_;
    std::unique_ptr<kit::WaterLoop> water_;
    std::unique_ptr<kit::AmbientLoop> ambient_;
    std::unique_ptr<kit::CutSceneStage> stage_;
    std::unique_ptr<kit::RumbleReveal> rumble_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.village_stream", VillageStream);

}  // namespace game
