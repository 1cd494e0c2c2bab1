// A tour of every registered scene in the whole game, with a game in progress: each scene is
// entered the way players enter scenes (a fade, a slide or a zoom, in turn), left to settle,
// then shown with the satchel open and a message up. Every frame is timed as the work of a
// frame (the step and the drawing). Prints the ten heaviest scenes and the worst frame of all
// as worst_frame_ms= (goal: at most 4 ms), after the heaviest frames with the work each did
// (pictures painted, spare textures painted into again, textures made, texts laid out), which
// names their causes, and how many frames went over the goal (and how many of those while a
// camera photo was being taken). A fade or zoom into a scene may keep its curtain closed after the
// change while the scene's pictures get ready, and a slide may wait for them before it moves:
// that wait is curtain_wait_ms= (goal: at most 50 ms), the worst of all and per scene.
// The tour draws stand-in art by default (bench/art_folder.hpp); EMBERWAKE_BENCH_ART=0 tours the
// placeholders. EMBERWAKE_TOUR_SCENES=a,b limits the tour to those scenes, for a closer look at one.
// EMBERWAKE_TOUR_LANGUAGE=ja (a device's language: ar, zh-Hans, ...) tours the game as a player
// whose device speaks it, from the splash on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/art_folder.hpp"
#include "bench/game_bench.hpp"
#include "engine/display/frame_work.hpp"

namespace {

using clock_type = std::chrono::steady_clock;

struct Frames {
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    double worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    double median() const {
        if (ms.empty()) return 0;
        std::vector<double> s = ms;
        std::nth_element(s.begin(), s.begin() + s.size() / 2, s.end());
        return s[s.size() / 2];
    }
};

// One frame's cost and the costly things it did.
struct FrameWork {
    std::string scene;
    const char* part = "";
    int index = 0;
    double stepMs = 0, renderMs = 0;
    std::uint64_t placeholders = 0, textures = 0, textureBytes = 0, texts = 0, reused = 0, decoded = 0, waited = 0;
    int copies = 0;
    long fontsOpened = 0;
    double ms() const { return stepMs + renderMs; }
};

struct WorkCounts {
    std::uint64_t placeholders, textures, textureBytes, texts, reused, decoded, waited;
    long fonts;
    static WorkCounts now() {
        namespace w = engine::frame_work;
        return {w::placeholdersPainted, w::texturesMade, w::textureBytesMade, w::textsRendered,
                w::texturesReused,      w::picturesDecoded, w::microsWaited, static_cast<long>(w::fontsOpened)};
    }
};

struct SceneCost {
    std::string id, entry;
    Frames entering, settled, busy;  // busy: satchel open, a message shown
    double curtainWaitMs = 0;
    double worst() const { return std::max({entering.worst(), settled.worst(), busy.worst()}); }
};

void BM_TourOfEveryScene(benchmark::State& state) {
    const bench_support::ArtFolder art;
    bench_support::TempFolder documents("tour");
    bench_support::HeadlessGame hg(documents.path(), art.resources());
    engine::Engine& e = hg.engine();
    game::Game& g = hg.game();
    if (const char* language = std::getenv("EMBERWAKE_TOUR_LANGUAGE")) e.system.locale = language;
    const auto splashStart = clock_type::now();
    hg.startMidGame();
    // The splash plays 3.2 s in the window, its frames here follow at once: the fonts it has a
    // worker open are waited for, and the time they took from its start is shown.
    while (e.assets.fonts().preparing() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const double fontsReadyMs = std::chrono::duration<double, std::milli>(clock_type::now() - splashStart).count();

    const double frame = e.frameMs();
    constexpr double kGoalMs = 4;
    int overGoal = 0, overGoalWithCamera = 0, openingFonts = 0;
    double worstOpeningFonts = 0;
    std::vector<FrameWork> heaviest;  // the heaviest frames of the tour, heaviest first
    constexpr size_t kHeaviestKept = 15;
    std::string scene;
    const char* part = "";
    int index = 0;
    std::function<void()> watch;  // looks at each frame as it is done
    // A change is asked for in a frame's step (a tap): its call counts as part of the next frame.
    bool callPending = false;
    WorkCounts callCounts{};
    clock_type::time_point callStart;
    auto startCall = [&] {
        callPending = true;
        callCounts = WorkCounts::now();
        callStart = clock_type::now();
    };
    auto timedFrame = [&](Frames& into) {
        const WorkCounts before = callPending ? callCounts : WorkCounts::now();
        const auto t0 = callPending ? callStart : clock_type::now();
        callPending = false;
        e.step(frame);
        const auto t1 = clock_type::now();
        hg.render();
        const auto t2 = clock_type::now();
        const WorkCounts after = WorkCounts::now();
        FrameWork f{scene, part, index++, std::chrono::duration<double, std::milli>(t1 - t0).count(),
                    std::chrono::duration<double, std::milli>(t2 - t1).count(), after.placeholders - before.placeholders,
                    after.textures - before.textures, after.textureBytes - before.textureBytes,
                    after.texts - before.texts, after.reused - before.reused, after.decoded - before.decoded,
                    after.waited - before.waited,
                    e.display.lastCopyCalls(), after.fonts - before.fonts};
        if (watch) watch();
        hg.paceWhilePicturesCome(t0);
        into.add(f.ms());
        if (f.fontsOpened > 0) {
            ++openingFonts;
            worstOpeningFonts = std::max(worstOpeningFonts, f.ms());
        }
        if (f.ms() > kGoalMs) {
            ++overGoal;
            if (g.core.cameraGroup) ++overGoalWithCamera;
        }
        if (heaviest.size() < kHeaviestKept || f.ms() > heaviest.back().ms()) {
            heaviest.insert(std::upper_bound(heaviest.begin(), heaviest.end(), f,
                                             [](const FrameWork& a, const FrameWork& b) { return a.ms() > b.ms(); }),
                            std::move(f));
            if (heaviest.size() > kHeaviestKept) heaviest.pop_back();
        }
    };
    auto run = [&](Frames& into, double ms, const char* what) {
        part = what;
        index = 0;
        for (double t = 0; t < ms; t += frame) timedFrame(into);
    };

    std::vector<SceneCost> costs;
    std::vector<std::string> scenes = bench_support::tourScenes();
    if (const char* only = std::getenv("EMBERWAKE_TOUR_SCENES")) {
        const std::string wanted = std::string(",") + only + ",";
        std::erase_if(scenes, [&](const std::string& id) { return wanted.find("," + id + ",") == std::string::npos; });
    }
    for (auto _ : state) {
        costs.clear();
        heaviest.clear();
        overGoal = overGoalWithCamera = openingFonts = 0;
        worstOpeningFonts = 0;
        int turn = 0;
        for (const std::string& id : scenes) {
            SceneCost c{id};
            scene = id;
            // The wait: from the frame that changed the scene to the first that lifts the curtain, or
            // from the slide's call to the first frame that moves the new view; a frame apart is none.
            double changedAt = -1, movedAt = -1;
            const double calledAt = e.getTimer();
            auto curtainWatch = [&] {
                if (changedAt < 0 && e.scenes.currentName() == id) changedAt = e.getTimer();
                else if (changedAt >= 0 && movedAt < 0 && g.core.fadeRect->alpha < 1) movedAt = e.getTimer();
            };
            watch = curtainWatch;
            switch (turn++ % 3) {
                case 0:
                    c.entry = "fade";
                    startCall();
                    g.core.fadeToScene(id);
                    run(c.entering, 850, "fade");
                    break;
                case 1: {
                    c.entry = "slide";
                    startCall();
                    g.core.slideLeftToScene(id);
                    changedAt = calledAt;
                    engine::Scene* entered = e.scenes.getScene(id);
                    engine::GroupRef view = entered && entered->hasView() ? entered->viewRef() : nullptr;
                    watch = [&, view] {
                        if (movedAt < 0 && (!view || view->x != 1024 || !e.scenes.isTransitioning())) movedAt = e.getTimer();
                    };
                    run(c.entering, 1350, "slide");
                    break;
                }
                default: {
                    c.entry = "zoom";
                    const std::string& from = e.scenes.currentName();
                    engine::Scene* shown = e.scenes.getScene(from);
                    startCall();
                    if (shown && shown->hasView())
                        g.core.zoomFadeToScene(id, 700, 300, shown->viewRef(), 4);
                    else
                        g.core.fadeToScene(id);
                    run(c.entering, 2100, "zoom");
                }
            }
            watch = nullptr;
            if (changedAt >= 0 && movedAt >= 0) c.curtainWaitMs = std::max(0.0, std::round(movedAt - changedAt - frame));
            run(c.settled, 1000, "still");
            g.inventory.showItemsHolder();
            g.message.show("The lantern flickers in the wind.");
            run(c.busy, 700, "busy");
            g.inventory.hideItemsHolder();
            g.message.hide();
            run(c.busy, 300, "unbusy");
            costs.push_back(std::move(c));
        }
    }
    std::sort(costs.begin(), costs.end(), [](const SceneCost& a, const SceneCost& b) { return a.worst() > b.worst(); });
    std::printf("%-44s %-6s %9s %9s %9s %9s %9s %9s\n", "heaviest scenes", "entry", "in_med", "in_worst",
                "still_med", "still_wst", "busy_med", "busy_wst");
    for (size_t i = 0; i < costs.size() && i < 10; ++i) {
        const SceneCost& c = costs[i];
        std::printf("%-44s %-6s %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f\n", c.id.c_str(), c.entry.c_str(),
                    c.entering.median(), c.entering.worst(), c.settled.median(), c.settled.worst(), c.busy.median(),
                    c.busy.worst());
    }
    std::printf("\n%-44s %-6s %5s %8s %8s %7s %7s %6s %6s %8s %6s %6s %6s\n", "heaviest frames", "part", "frame",
                "step_ms", "draw_ms", "waited", "decoded", "paints", "reused", "tex_mb", "fonts", "texts", "copies");
    for (const FrameWork& f : heaviest)
        std::printf("%-44s %-6s %5d %8.2f %8.2f %7.2f %7llu %6llu %6llu %8.1f %6ld %6llu %6d\n", f.scene.c_str(), f.part,
                    f.index, f.stepMs, f.renderMs, f.waited / 1000.0, static_cast<unsigned long long>(f.decoded),
                    static_cast<unsigned long long>(f.placeholders), static_cast<unsigned long long>(f.reused),
                    f.textureBytes / double(1 << 20), f.fontsOpened, static_cast<unsigned long long>(f.texts), f.copies);
    std::vector<const SceneCost*> waits;
    for (const SceneCost& c : costs) waits.push_back(&c);
    std::sort(waits.begin(), waits.end(), [](const SceneCost* a, const SceneCost* b) { return a->curtainWaitMs > b->curtainWaitMs; });
    std::printf("\ncurtain_wait_ms of the longest waits:");
    for (size_t i = 0; i < waits.size() && i < 12; ++i)
        std::printf("%s %s=%.0f", i % 6 ? "" : "\n ", waits[i]->id.c_str(), waits[i]->curtainWaitMs);
    const double worstWait = waits.empty() ? 0 : waits.front()->curtainWaitMs;
    // How many scenes waited at all, and how many up to the bound (their pictures were not in time).
    const double bound = engine::SceneManager::kMostPictureWaitMs;
    const auto waited = std::count_if(waits.begin(), waits.end(), [](const SceneCost* c) { return c->curtainWaitMs > 0; });
    const auto atBound = std::count_if(waits.begin(), waits.end(), [&](const SceneCost* c) { return c->curtainWaitMs >= bound; });
    std::printf("\ncurtain_wait_ms=%.0f (%s) scenes_waiting=%td scenes_waiting_the_bound=%td\n", worstWait,
                waits.empty() ? "" : waits.front()->id.c_str(), waited, atBound);
    const double worst = costs.empty() ? 0 : costs.front().worst();
    std::printf("frames_over_goal=%d (%d while a camera photo was taken)\n", overGoal, overGoalWithCamera);
    std::printf("frames_opening_fonts=%d (worst %.2f ms)\n", openingFonts, worstOpeningFonts);
    std::printf("fonts_ready_ms=%.0f after the splash began (it plays 3200)\n", fontsReadyMs);
    std::printf("mode=%s language=%s scenes=%zu worst_frame_ms=%.2f (%s)\n", art.mode(), g.core.readingLanguage().c_str(), costs.size(), worst,
                costs.empty() ? "" : costs.front().id.c_str());
    std::fflush(stdout);
    state.counters["scenes"] = static_cast<double>(costs.size());
    state.counters["worst_frame_ms"] = worst;
    state.counters["frames_over_goal"] = overGoal;
    state.counters["curtain_wait_ms"] = worstWait;
}
BENCHMARK(BM_TourOfEveryScene)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
