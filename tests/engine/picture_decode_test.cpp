// Pictures decoded on worker threads: a scene shows the same pixels as when each picture is
// decoded where it is asked for, a missing or broken file still becomes its placeholder, a scene
// left before its pictures come leaves nothing behind, and a slide waits for them a bounded time.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/decoder.hpp"
#include "engine/display/frame_work.hpp"
#include "engine/display/pixel_memory.hpp"
#include "tests/support/harness.hpp"

namespace {

using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::TempDir;

// A picture of its own per seed, written as the game's art is: a JPEG, or a PNG with alpha.
void writePicture(const std::filesystem::path& file, int w, int h, int seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    const bool png = file.extension() == ".png";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<Uint8>(x * 3 + seed * 40);
            p[1] = static_cast<Uint8>(y * 5 + seed * 20);
            p[2] = static_cast<Uint8>((x ^ y) + seed);
            p[3] = png ? static_cast<Uint8>((x + y) % 256) : 255;
        }
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(png ? IMG_SavePNG(s, file.c_str()) : IMG_SaveJPG(s, file.c_str(), 90), 0);
    SDL_FreeSurface(s);
}

// A resource folder with a stage-sized backdrop, two cut-outs and a missing and two broken files.
struct ArtFolder {
    TempDir dir;
    ArtFolder() {
        const auto images = dir.path() / "assets/images";
        writePicture(images / "scenes/room.jpg", 1024, 768, 1);
        writePicture(images / "objects/lamp.png", 160, 120, 2);
        writePicture(images / "objects/chest.jpg", 200, 90, 3);
        std::filesystem::create_directories(images / "objects");
        std::ofstream(images / "objects/garbage.png") << "not a picture at all";
        // A PNG whose header is sound and whose data stops short.
        std::ifstream whole(images / "objects/lamp.png", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(whole)), {});
        std::ofstream(images / "objects/cut.png", std::ios::binary) << bytes.substr(0, 60);
    }
};

const std::vector<std::string> kRoomPictures = {"images/scenes/room.jpg", "images/objects/lamp.png",
                                                "images/objects/chest.jpg"};

// A scene whose module keeps its objects after its view is gone, as the game's scenes do.
struct Room : engine::Scene {
    engine::Display& display;
    std::vector<std::string> pictures;
    std::vector<std::shared_ptr<engine::Image>> kept;
    Room(engine::Display& d, std::vector<std::string> p) : display(d), pictures(std::move(p)) {}
    void create(const engine::SceneEvent&) override {
        double x = 512;
        kept.clear();
        for (const auto& path : pictures) {
            auto img = display.newImage(&view(), path);
            kept.push_back(img);
            img->x = x;
            img->y = 384;
            img->name = path;
            x = x == 512 ? 200 : x + 250;
        }
    }
};

struct DecodeHarness : Harness {
    explicit DecodeHarness(const ArtFolder& art, int workers) : Harness(options(art)) {
        engine().assets.setDecodeWorkers(workers);
        for (const char* id : {"room", "other"})
            engine().scenes.registerScene(id, [this, id] {
                return std::make_unique<Room>(engine().display,
                                              std::string(id) == "room" ? kRoomPictures
                                                                        : std::vector<std::string>{"images/objects/chest.jpg"});
            });
    }
    static HarnessOptions options(const ArtFolder& art) {
        HarnessOptions o;
        o.resourceDir = art.dir.path();
        return o;
    }
    // Every picture asked for decoded, as if the workers were instant, and frames drawn till
    // their textures are made (a big one's over a few frames).
    void settle() {
        engine().assets.finishDecoding();
        for (int i = 0; i < 1 || (engine().assets.picturesComing() > 0 && i < 20); ++i) {
            frame();
            engine().render();
        }
    }
    std::vector<Uint32> pixels() {
        SDL_Surface* s = platform().surface();
        std::vector<Uint32> out;
        for (int y = 0; y < s->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            out.insert(out.end(), row, row + s->w);
        }
        return out;
    }
    // The next frame equals the scene's with each picture decoded where it was asked for.
    bool showsAsDecodedHere(const ArtFolder& art, const std::string& scene) {
        frame();
        engine().render();
        DecodeHarness here(art, 0);
        here.engine().scenes.gotoScene(scene);
        here.settle();
        return here.pixels() == pixels();
    }
    std::shared_ptr<engine::Image> image(const std::string& name) {
        return std::dynamic_pointer_cast<engine::Image>(find(name));
    }
};

TEST(PictureDecode, AScenesPicturesFromWorkersShowTheSamePixelsAsDecodedWhereAskedFor) {
    ArtFolder art;
    DecodeHarness here(art, 0), workers(art, 3);
    for (DecodeHarness* h : {&here, &workers}) {
        h->engine().scenes.gotoScene("room");
        h->settle();
    }
    EXPECT_EQ(workers.engine().assets.decodeWorkers(), 3);
    for (const auto& path : kRoomPictures) {
        auto a = here.image(path), b = workers.image(path);
        ASSERT_TRUE(a && b) << path;
        EXPECT_FALSE(b->isPlaceholder()) << path;
        EXPECT_EQ(b->width, a->width) << path;
        EXPECT_EQ(b->height, a->height) << path;
        EXPECT_EQ(b->picture()->isOpaque(), a->picture()->isOpaque()) << path;
    }
    EXPECT_TRUE(here.pixels() == workers.pixels());
    EXPECT_EQ(workers.engine().assets.picturesComing(), 0u);
}

TEST(PictureDecode, AMissingOrBrokenFileStillGetsItsPlaceholder) {
    ArtFolder art;
    struct Case {
        const char* path;
        const char* what;
    };
    for (const Case c : {Case{"images/objects/nowhere.png", "missing"}, Case{"images/objects/garbage.png", "not a picture"},
                         Case{"images/objects/cut.png", "cut short after its header"}}) {
        DecodeHarness h(art, 2);
        h.engine().scenes.registerScene("broken", [&h, &c] {
            return std::make_unique<Room>(h.engine().display, std::vector<std::string>{c.path});
        });
        h.engine().scenes.gotoScene("broken");
        h.settle();
        auto img = h.image(c.path);
        ASSERT_TRUE(img) << c.what;
        EXPECT_TRUE(img->isPlaceholder()) << c.what;
        EXPECT_TRUE(h.engine().assets.placeholdersMade().count(c.path)) << c.what;
        EXPECT_TRUE(img->picture()->isReady()) << c.what;
        // Drawn as a stand-in: its colour at its centre, not the black of nothing.
        const engine::Color at = h.pixelAt(img->x, img->y);
        EXPECT_GT(at.r + at.g + at.b, 0.2) << c.what;
    }
}

TEST(PictureDecode, ASceneLeftBeforeItsPicturesComeLeavesNothingBehind) {
    ArtFolder art;
    DecodeHarness h(art, 2);
    h.engine().assets.cacheLimitBytes = 0;  // what nobody holds goes at once
    h.engine().assets.holdDecoding(true);
    h.engine().scenes.recycleOnSceneChange = true;
    h.engine().scenes.gotoScene("room");
    std::weak_ptr<engine::Picture> room = h.image("images/scenes/room.jpg")->picture();
    ASSERT_FALSE(room.lock()->isReady());
    h.engine().scenes.gotoScene("other");
    h.engine().assets.holdDecoding(false);
    h.settle();
    EXPECT_TRUE(room.expired());
    EXPECT_EQ(h.engine().assets.picturesComing(), 0u);
    EXPECT_EQ(h.engine().assets.cachedPictures(), 1u);  // the chest, which the other scene shows
    EXPECT_FALSE(h.image("images/objects/chest.jpg")->isPlaceholder());
}

TEST(PictureDecode, ASlideWaitsForItsPicturesAtMostTheBound) {
    ArtFolder art;
    DecodeHarness h(art, 2);
    h.engine().scenes.gotoScene("other");
    h.settle();
    h.engine().assets.holdDecoding(true);
    h.engine().scenes.gotoScene("room", {.effect = engine::SceneEffect::SlideLeft, .time = 1000});
    auto view = h.engine().scenes.getScene("room")->viewRef();
    const double bound = engine::SceneManager::kMostPictureWaitMs;
    const double frame = h.engine().frameMs();
    double moved = -1;
    for (double t = frame; t <= bound + 3 * frame && moved < 0; t += frame) {
        h.frame();
        if (view->x < 1024) moved = t;
    }
    // The first move comes in the frame after the bound: the slide then runs its whole time.
    EXPECT_GT(moved, bound);
    EXPECT_LE(moved, bound + 2 * frame);
    h.engine().assets.holdDecoding(false);
}

TEST(PictureDecode, APictureOnItsWayIsLeftOutOfAFewFramesThenWaitedFor) {
    ArtFolder art;
    DecodeHarness h(art, 2);
    h.engine().assets.holdDecoding(true);
    h.engine().scenes.gotoScene("room");
    const std::uint64_t decodedHere = engine::frame_work::picturesDecoded;
    for (std::uint64_t i = 1; i < engine::Picture::kFramesAwaited; ++i) {
        h.frame();
        h.engine().render();
        const engine::Color at = h.pixelAt(512, 700);  // the backdrop alone covers it
        EXPECT_EQ(at.r + at.g + at.b, 0) << "frame " << i;
    }
    EXPECT_EQ(engine::frame_work::picturesDecoded, decodedHere);
    h.frame();
    h.engine().render();
    EXPECT_GT(engine::frame_work::picturesDecoded, decodedHere);
    EXPECT_FALSE(h.image("images/scenes/room.jpg")->isPlaceholder());
    DecodeHarness here(art, 0);
    here.engine().scenes.gotoScene("room");
    here.settle();
    EXPECT_TRUE(here.pixels() == h.pixels());
    h.engine().assets.holdDecoding(false);
}

TEST(PictureDecode, APictureAWorkerIsDecodingIsNeverWaitedForInAFrame) {
    // Waiting would lose a frame and bring it no sooner than the frame after the worker is done.
    ArtFolder art;
    DecodeHarness h(art, static_cast<int>(kRoomPictures.size()));
    h.engine().assets.holdDecodesUnderWay(true);
    h.engine().scenes.gotoScene("room");
    auto room = h.image("images/scenes/room.jpg")->picture();
    auto allUnderWay = [&] {
        return std::all_of(kRoomPictures.begin(), kRoomPictures.end(),
                           [&](const std::string& p) { return h.image(p)->picture()->decodeUnderWay(); });
    };
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!allUnderWay() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(allUnderWay());
    const std::uint64_t decodedHere = engine::frame_work::picturesDecoded;
    for (std::uint64_t i = 0; i < 2 * engine::Picture::kFramesAwaited; ++i) {
        h.frame();
        h.engine().render();
        const engine::Color at = h.pixelAt(512, 700);
        EXPECT_EQ(at.r + at.g + at.b, 0) << "frame " << i;
    }
    EXPECT_EQ(engine::frame_work::picturesDecoded, decodedHere);
    h.engine().assets.holdDecodesUnderWay(false);
    h.settle();
    EXPECT_FALSE(room->decodeUnderWay());
    EXPECT_TRUE(h.showsAsDecodedHere(art, "room"));
}

TEST(PictureDecode, APictureOnItsWayCountsItsFewFramesFromItsFirstDrawOnTheScreen) {
    // Asked for long before it shows (behind a curtain that lifts at its bound, or off the
    // screen in a strip that slides in): it is not waited for until it has been drawn on the
    // screen a few frames.
    struct Away {
        const char* what;
        std::function<void(engine::Image&, bool)> keep;
    };
    const Away ways[] = {
        {"hidden", [](engine::Image& img, bool away) { img.isVisible = !away; }},
        {"off the screen", [](engine::Image& img, bool away) { img.x = away ? 512 + 3000 : 512; }},
    };
    for (const Away& way : ways) {
        SCOPED_TRACE(way.what);
        ArtFolder art;
        DecodeHarness h(art, 2);
        h.engine().assets.holdDecoding(true);
        h.engine().scenes.gotoScene("room");
        auto room = h.image("images/scenes/room.jpg");
        way.keep(*room, true);
        for (std::uint64_t i = 0; i < 2 * engine::Picture::kFramesAwaited; ++i) {
            h.frame();
            h.engine().render();
        }
        way.keep(*room, false);
        const std::uint64_t decodedHere = engine::frame_work::picturesDecoded;  // the others came meanwhile
        for (std::uint64_t i = 1; i < engine::Picture::kFramesAwaited; ++i) {
            h.frame();
            h.engine().render();
            const engine::Color at = h.pixelAt(512, 700);
            EXPECT_EQ(at.r + at.g + at.b, 0) << "draw " << i;
        }
        EXPECT_EQ(engine::frame_work::picturesDecoded, decodedHere);
        h.frame();
        h.engine().render();
        EXPECT_GT(engine::frame_work::picturesDecoded, decodedHere);
        EXPECT_FALSE(room->isPlaceholder());
        h.engine().assets.holdDecoding(false);
    }
}

TEST(PictureDecode, ABigPictureUploadedInBandsShowsOnlyWholeAndAsUploadedAtOnce) {
    ArtFolder art;
    DecodeHarness h(art, 2);
    h.engine().scenes.gotoScene("room");
    h.engine().assets.finishDecoding();
    auto room = h.image("images/scenes/room.jpg")->picture();
    int framesUploading = 0;
    for (int i = 0; i < 10 && !room->isReady(); ++i) {
        const std::uint64_t before = engine::frame_work::textureBytesMade;
        h.frame();
        h.engine().render();
        EXPECT_LE(engine::frame_work::textureBytesMade - before, engine::Assets::kBroughtInBytesPerFrame) << "frame " << i;
        if (room->isReady()) break;
        ++framesUploading;
        const engine::Color at = h.pixelAt(512, 700);  // the backdrop alone covers it
        EXPECT_EQ(at.r + at.g + at.b, 0) << "shown half-uploaded in frame " << i;
    }
    EXPECT_GE(framesUploading, 1);  // a stage-sized picture is more than one frame's bytes
    ASSERT_TRUE(room->isReady());
    EXPECT_TRUE(h.showsAsDecodedHere(art, "room"));
}

TEST(PictureDecode, WorkersDecodeNoFurtherAheadThanTexturesFollow) {
    // Eight big pictures asked for at once, ahead or to show now: the pixels being decoded and
    // those awaiting their textures never pass their bound, and frames let the rest come.
    TempDir dir;
    constexpr int kPictures = 8, kWorkers = 3;
    const size_t one = size_t(2048) * 1024 * 4;
    for (int i = 0; i < kPictures; ++i)
        writePicture(dir.path() / ("assets/images/big/b" + std::to_string(i) + ".jpg"), 2048, 1024, i);
    for (const bool shownAtOnce : {false, true}) {
        SCOPED_TRACE(shownAtOnce ? "shown at once" : "asked for ahead");
        HarnessOptions o;
        o.resourceDir = dir.path();
        Harness h(o);
        h.engine().assets.setDecodeWorkers(kWorkers);
        std::vector<std::shared_ptr<engine::Image>> shown;
        for (int i = 0; i < kPictures; ++i)
            shown.push_back(h.engine().display.newImage(shownAtOnce ? &h.engine().display.stage() : nullptr,
                                                        "images/big/b" + std::to_string(i) + ".jpg"));
        size_t most = 0;
        auto look = [&] { most = std::max(most, engine::AwaitingTexture::total()); };
        if (!shownAtOnce) {
            for (int i = 0; i < 100; ++i, look()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            EXPECT_LT(engine::AwaitingTexture::total(), kPictures * one);
        }
        for (int i = 0; i < 400 && h.engine().assets.picturesComing() > 0; ++i) {
            h.frame();
            h.engine().render();
            look();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            look();
        }
        EXPECT_LE(most, engine::AwaitingTexture::kMostAwaiting);
        EXPECT_EQ(h.engine().assets.picturesComing(), 0u);
        EXPECT_EQ(engine::AwaitingTexture::total(), 0u);
        for (const auto& img : shown) EXPECT_FALSE(img->isPlaceholder());
    }
}

TEST(PictureDecode, ASlideStartsTheFrameAfterItsPicturesAreReady) {
    ArtFolder art;
    DecodeHarness h(art, 2);
    h.engine().scenes.gotoScene("other");
    h.settle();
    h.engine().scenes.gotoScene("room", {.effect = engine::SceneEffect::SlideLeft, .time = 1000});
    auto view = h.engine().scenes.getScene("room")->viewRef();
    h.settle();  // decoded, and their textures made as that frame is drawn
    EXPECT_EQ(view->x, 1024);
    h.frame();  // ready: the slide starts from here
    h.frame();
    EXPECT_LT(view->x, 1024);
}

// A change that comes once a curtain has closed asks ahead for the picture files the scene
// showed when last left: they decode and upload while the curtain closes.
struct Revisit : DecodeHarness {
    explicit Revisit(const ArtFolder& art) : DecodeHarness(art, 2) {
        engine().assets.cacheLimitBytes = 0;  // what nobody holds goes at once
        engine().scenes.recycleOnSceneChange = true;
        engine().scenes.registerScene("mixed", [this] {
            return std::make_unique<Room>(engine().display,
                                          std::vector<std::string>{"images/scenes/room.jpg", "images/objects/nowhere.png"});
        });
    }
    // Entered, drawn till settled, and left for the other scene, whose picture alone the cache
    // keeps: the backdrop is let go.
    std::weak_ptr<engine::Picture> visit(const std::string& id) {
        engine().scenes.gotoScene(id);
        settle();
        std::weak_ptr<engine::Picture> backdrop = image("images/scenes/room.jpg")->picture();
        engine().scenes.gotoScene("other");
        settle();
        for (const auto& path : kRoomPictures)
            if (path != "images/objects/chest.jpg") engine().assets.forget(path, engine::Directory::Resource);
        return backdrop;
    }
};

TEST(PictureDecode, ASceneAskedForAheadIsReadyAsItIsEntered) {
    ArtFolder art;
    Revisit h(art);
    auto& scenes = h.engine().scenes;
    ASSERT_TRUE(h.visit("room").expired());
    scenes.prefetchScene("room");
    EXPECT_EQ(scenes.picturesPrefetched(), kRoomPictures.size());
    h.settle();
    EXPECT_EQ(h.engine().assets.picturesComing(), 0u);
    scenes.gotoScene("room");
    EXPECT_TRUE(scenes.viewReady());  // nothing left to wait for
    EXPECT_EQ(scenes.picturesPrefetched(), 0u);
    EXPECT_TRUE(h.showsAsDecodedHere(art, "room"));
}

TEST(PictureDecode, WhatIsAskedForAheadIsTheGamesOwnFilesAndGoesWhenTheChangeIsCalledOff) {
    ArtFolder art;
    Revisit h(art);
    auto& scenes = h.engine().scenes;
    scenes.prefetchScene("room");  // never seen: nothing to ask for
    EXPECT_EQ(scenes.picturesPrefetched(), 0u);
    ASSERT_TRUE(h.visit("mixed").expired());
    const size_t placeholders = h.engine().assets.placeholdersMade().size();
    h.engine().assets.holdDecoding(true);
    scenes.prefetchScene("mixed");
    EXPECT_EQ(scenes.picturesPrefetched(), 1u);  // the backdrop; the missing file's placeholder is not asked for
    std::weak_ptr<engine::Picture> backdrop = h.engine().assets.image("images/scenes/room.jpg");
    ASSERT_FALSE(backdrop.lock()->isReady());
    scenes.dropPrefetched("mixed");
    h.engine().assets.holdDecoding(false);
    h.settle();
    EXPECT_TRUE(backdrop.expired());
    EXPECT_EQ(h.engine().assets.picturesComing(), 0u);
    EXPECT_EQ(h.engine().assets.cachedPictures(), 1u);  // the chest, which the other scene shows
    EXPECT_EQ(h.engine().assets.placeholdersMade().size(), placeholders);
}

// Memory faulted in ahead for a texture serves that texture's pixels alone: not a smaller or
// bigger block, not one asked for on another thread, and it is freed where nobody takes it.
TEST(PictureDecode, MemoryFaultedAheadServesOnlyTheTextureItWasMadeFor) {
    ArtFolder art;
    DecodeHarness h(art, 0);  // the engine's allocator in place
    constexpr int w = 640, hgt = 480;
    struct Case {
        const char* what;
        int width, height;
        bool otherThread, taken;
    };
    for (const Case c : {Case{"its size", w, hgt, false, true}, Case{"a smaller one", w, hgt / 2, false, false},
                         Case{"a bigger one", w, hgt + 1, false, false}, Case{"on another thread", w, hgt, true, false}}) {
        engine::FaultedBlock block(size_t(w) * hgt * 4);
        ASSERT_TRUE(block) << c.what;
        SDL_Surface* made = nullptr;
        bool taken = false;
        {
            const engine::OfferedBlock offer(block);
            auto make = [&] { made = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ARGB8888); };
            if (c.otherThread) std::thread(make).join();
            else make();
            taken = offer.taken();
        }
        ASSERT_TRUE(made) << c.what;
        EXPECT_EQ(taken, c.taken) << c.what;
        EXPECT_EQ(static_cast<bool>(block), !c.taken) << c.what;
        // Cleared as any new surface is, and all of it writable.
        const auto* px = static_cast<const Uint32*>(made->pixels);
        EXPECT_TRUE(std::all_of(px, px + made->w * made->h, [](Uint32 v) { return v == 0; })) << c.what;
        SDL_FillRect(made, nullptr, 0xff336699u);
        SDL_FreeSurface(made);
    }
}

TEST(PictureDecode, ASceneLeftHoldsNoPictureThoughItsModuleKeepsItsObjects) {
    ArtFolder art;
    Revisit h(art);
    std::weak_ptr<engine::Picture> backdrop = h.visit("room");  // the cache let it go
    EXPECT_TRUE(backdrop.expired());
    auto* room = dynamic_cast<Room*>(h.engine().scenes.getScene("room"));
    ASSERT_TRUE(room && !room->kept.empty());
    EXPECT_FALSE(room->kept.front()->picture());
}

}  // namespace
