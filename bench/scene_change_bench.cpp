// A black fade (core.fadeToScene) between two scenes of 60 objects each, in the whole game:
// only the frame in which the change happens is timed (goal: under 3 ms), that is the new
// scene's create and show, the old one's hide and the removal of its view, and the frame drawn.
// The 400 ms of curtain on either side are waited out untimed. With a game in progress the
// change also counts toward the overlays and saves the settings; the save is handed to the
// writer thread, so the frame does not wait for the disk (compare the two arguments).
// A second benchmark fades back and forth between two of the game's own scenes, with the stand-in
// art by default (EMBERWAKE_BENCH_ART=0: placeholders): the change frame, the worst frame of the
// whole fade and how long the curtain stays closed after the change (curtain_wait_ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "bench/art_folder.hpp"
#include "bench/game_bench.hpp"

namespace {

using clock_type = std::chrono::steady_clock;

constexpr int kPictures = 47, kTexts = 4, kRects = 8;  // with the background: 60 objects
const char* const kSceneA = "bench.scene_a";
const char* const kSceneB = "bench.scene_b";

struct SixtyObjects : engine::Scene {
    engine::Display& display;
    const std::vector<std::string>& pictures;
    std::string background;
    SixtyObjects(engine::Display& d, const std::vector<std::string>& p, std::string bg)
        : display(d), pictures(p), background(std::move(bg)) {}

    void create(const engine::SceneEvent&) override {
        engine::Group* v = &view();
        auto bg = display.newImage(v, background, engine::Directory::Documents);
        bg->x = 512;
        bg->y = 384;
        for (int i = 0; i < kPictures; ++i) {
            auto img = display.newImage(v, pictures[i % pictures.size()], engine::Directory::Documents);
            img->x = 60 + (i % 12) * 80;
            img->y = 80 + (i / 12) * 150;
            if (i % 4 == 0) img->rotation = 15.0 * (i % 7);
            if (i % 5 == 0) img->alpha = 0.7;
            img->name = "piece" + std::to_string(i);
        }
        display.newText(v, "The lantern is lit", 512, 40, {"GeorgiaBold.ttf", 28, 600, 0, engine::Align::Center});
        display.newText(v, "Tap the door", 200, 730, {"Georgia", 18});
        display.newText(v, "The tide is out", 820, 730, {"Georgia", 18});
        display.newEmbossedText(v, "CONTINUE", 850, 680, {"Phosphate.ttc", 36});
        for (int i = 0; i < kRects; ++i) {
            auto r = display.newRect(v, 80 + i * 120, 640, 90, 30);
            r->setFillColor(0, 0, 0, 0.4);
        }
    }
};

double msBetween(clock_type::time_point a, clock_type::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

void BM_FadeToSceneChangeFrame(benchmark::State& state) {
    bench_support::TempFolder documents("scene-change");
    bench_support::HeadlessGame hg(documents.path());
    engine::Engine& e = hg.engine();
    game::Game& g = hg.game();

    // Pictures written as real PNG files (the tree has no art of its own to load).
    std::vector<std::string> pictures;
    auto write = [&](const std::string& name, int w, int h, unsigned seed, bool opaque) {
        return bench_support::writeWarmPictureAt(documents.path(), name, w, h, seed, opaque);
    };
    for (int i = 0; i < 16; ++i) pictures.push_back(write("obj" + std::to_string(i) + ".png", 50 + 4 * i, 60 + 3 * i, 20 + i, false));
    const std::string bgA = write("scene_a.png", 1024, 768, 3, true);
    const std::string bgB = write("scene_b.png", 1024, 768, 4, true);
    e.scenes.registerScene(kSceneA, [&] { return std::make_unique<SixtyObjects>(e.display, pictures, bgA); });
    e.scenes.registerScene(kSceneB, [&] { return std::make_unique<SixtyObjects>(e.display, pictures, bgB); });

    game::startUp(g);
    e.advance(2500 + 650 + 50);  // the splash, into the main menu
    // A game in progress, with both overlays already answered: each change counts toward them.
    const bool inGame = state.range(0) != 0;
    if (inGame) g.settings["currentScene"] = "scenes.bow";
    g.settings["overlayPostcardsFeatureClosed"] = true;
    g.settings["overlayRateAppClosed"] = true;

    const double frame = e.frameMs();
    double changeMs = 0, changeStepMs = 0, fadeFrameMs = 0;
    int fadeFrames = 0;
    bool toB = true;
    // One fade to `target`: returns the time of the frame that changed the scene (and of its step
    // alone, before the drawing).
    auto fadeTo = [&](const std::string& target, bool timed, double* stepMs = nullptr) {
        // Early in a game both counts go up, so every change saves the settings.
        g.settings["overlayPostcardSceneCount"] = 0;
        g.settings["overlayRateAppSceneCount"] = 0;
        g.core.fadeToScene(target);
        e.advance(400 - 2 * frame);
        double changed = -1;
        for (int i = 0; i < 6 && changed < 0; ++i) {
            const auto t0 = clock_type::now();
            e.step(frame);
            const auto t1 = clock_type::now();
            hg.render();
            const double ms = msBetween(t0, clock_type::now());
            if (e.scenes.currentName() == target) {
                changed = ms;
                if (stepMs) *stepMs = msBetween(t0, t1);
            } else if (timed) {
                fadeFrameMs += ms;
                ++fadeFrames;
            }
        }
        e.advance(400 + 2 * frame);  // the curtain lifts
        return changed;
    };
    // Warm: both scenes built once, every picture loaded and its texture made.
    for (const char* id : {kSceneA, kSceneB, kSceneA}) fadeTo(id, false);
    hg.render();

    for (auto _ : state) {
        double stepMs = 0;
        const double ms = fadeTo(toB ? kSceneB : kSceneA, true, &stepMs);
        if (ms < 0) {
            state.SkipWithError("the fade did not change the scene");
            break;
        }
        changeMs += ms;
        changeStepMs += stepMs;
        state.SetIterationTime(ms / 1000);
        toB = !toB;
    }
    const double n = static_cast<double>(state.iterations());
    auto* view = e.scenes.getScene(e.scenes.currentName());
    state.counters["objects"] = view ? static_cast<double>(view->view().numChildren()) : 0;
    state.counters["change_frame_ms"] = changeMs / n;
    state.counters["change_step_ms"] = changeStepMs / n;  // the frame without its drawing
    state.counters["fade_frame_ms"] = fadeFrames ? fadeFrameMs / fadeFrames : 0;  // a frame of the curtain alone
}
BENCHMARK(BM_FadeToSceneChangeFrame)->ArgName("in_game")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);

void BM_FadeBetweenGameScenes(benchmark::State& state) {
    static const bench_support::ArtFolder art;
    bench_support::TempFolder documents("scene-change-art");
    bench_support::HeadlessGame hg(documents.path(), art.resources());
    engine::Engine& e = hg.engine();
    game::Game& g = hg.game();
    hg.startMidGame();
    const double frame = e.frameMs();
    const std::string scenes[2] = {"scenes.bow", "scenes.shanty_courtyard"};
    double changeMs = 0, worstMs = 0, waitMs = 0, worstWaitMs = 0;
    int n = 0;
    // One fade, frame by frame: the frame of the change, the worst frame, and the wait.
    auto fadeTo = [&](const std::string& target, bool timed) {
        g.core.fadeToScene(target);
        double changedAt = -1, liftedAt = -1;
        for (double t = 0; t < 900; t += frame) {
            const auto t0 = clock_type::now();
            e.step(frame);
            hg.render();
            const double ms = msBetween(t0, clock_type::now());
            hg.paceWhilePicturesCome(t0);
            if (changedAt < 0 && e.scenes.currentName() == target) {
                changedAt = e.getTimer();
                if (timed) changeMs += ms;
            } else if (changedAt >= 0 && liftedAt < 0 && g.core.fadeRect->alpha < 1) {
                liftedAt = e.getTimer();
            }
            if (timed) worstMs = std::max(worstMs, ms);
        }
        if (timed && changedAt >= 0 && liftedAt >= 0) {
            const double wait = std::max(0.0, std::round(liftedAt - changedAt - frame));
            waitMs += wait;
            worstWaitMs = std::max(worstWaitMs, wait);
            ++n;
        }
    };
    fadeTo(scenes[0], false);
    int turn = 1;
    for (auto _ : state) fadeTo(scenes[turn++ % 2], true);
    const double count = static_cast<double>(state.iterations());
    state.SetLabel(art.mode());
    state.counters["change_frame_ms"] = changeMs / count;
    state.counters["worst_frame_ms"] = worstMs;
    state.counters["curtain_wait_ms"] = n ? waitMs / n : 0;
    state.counters["worst_curtain_wait_ms"] = worstWaitMs;
}
BENCHMARK(BM_FadeBetweenGameScenes)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
