// The game without its art: every picture it names is drawn at its own size with its name, the
// spots that take touches are outlined where the pictures are placeholders (and only there), and
// the window build is the desktop edition.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/scene_registry.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

void images(const engine::Group& g, std::vector<std::shared_ptr<engine::Image>>& out) {
    for (const auto& c : g.children()) {
        if (!c->isVisible) continue;
        if (auto i = std::dynamic_pointer_cast<engine::Image>(c)) out.push_back(i);
        if (c->isGroup()) images(static_cast<const engine::Group&>(*c), out);
    }
}

// Every registered scene and screen, entered in turn as Continue would (overlays over the menu).
template <class Visit>
void visitEveryScene(GameHarness& h, Visit visit) {
    for (const auto& id : game::knownSceneIds()) {
        const bool overlay = id.rfind("overlays.", 0) == 0;
        if (overlay) h.engine().scenes.showOverlay(id, {.isModal = true});
        else h.enter(id, id == "ui.clues" ? nlohmann::json{{"clue", "item_shanty_1_floor_1_cabinet_tablet"}}
                                           : nlohmann::json::object());
        h.advance(1500);
        visit(id);
        if (overlay) h.engine().scenes.hideOverlay();
    }
}

TEST(WithoutArt, EveryPictureTheGameShowsHasASizeOfItsOwn) {
    GameHarness h;
    h.skipSplash();
    std::map<std::string, std::string> unsized;  // picture -> the first scene that showed it
    visitEveryScene(h, [&](const std::string& id) {
        std::vector<std::shared_ptr<engine::Image>> shown;
        images(h.engine().display.stage(), shown);
        for (const auto& i : shown)
            if (i->isPlaceholder() && h.engine().assets.placeholderRule(i->path()) == engine::Assets::SizeRule::Default)
                unsized.emplace(i->path(), id);
    });
    for (const auto& [picture, scene] : unsized) ADD_FAILURE() << picture << " (in " << scene << ") has no placeholder size";
}

// A fixture scene: one picture, one invisible spot over it.
struct SpotScene : engine::Scene {
    engine::Display& display;
    std::string picture;
    engine::Directory dir;
    SpotScene(engine::Display& d, std::string p, engine::Directory where) : display(d), picture(std::move(p)), dir(where) {}
    void create(const engine::SceneEvent&) override {
        auto bg = display.newImage(&view(), picture, dir);
        bg->x = 512;
        bg->y = 384;
        auto spot = display.newRect(&view(), 300, 300, 120, 80);
        spot->alpha = 0;
        spot->isHitTestable = true;
        spot->name = "door";
        auto hidden = display.newRect(&view(), 700, 300, 120, 80);  // at opacity 0 and not forced: no spot
        hidden->alpha = 0;
    }
};

TEST(WithoutArt, SpotsAreOutlinedOverPlaceholdersAndNotOverRealPictures) {
    struct Case {
        const char* label;
        bool realPicture;
        int guides;
    };
    const Case cases[] = {{"a placeholder background", false, 1}, {"a real background", true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        GameOptions o;
        o.beforeStartUp = [real = c.realPicture](game::Game& g) {
            const std::string picture = real ? "backdrop.png" : "images/scenes/scene_fixture.jpg";
            const auto dir = real ? engine::Directory::Documents : engine::Directory::Resource;
            if (real) {
                SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_RGBA32);
                SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 30, 60, 40, 255));
                IMG_SavePNG(s, (g.engine.files.dir(engine::Directory::Documents) / picture).c_str());
                SDL_FreeSurface(s);
            }
            g.engine.scenes.registerScene("tests.spot", [&g, picture, dir] {
                return std::make_unique<SpotScene>(g.engine.display, picture, dir);
            });
        };
        GameHarness h(o);
        h.skipSplash();
        h.enter("tests.spot");
        h.advance(500);
        ASSERT_TRUE(h.screenshot(std::string("without_art_spot_") + (c.realPicture ? "real" : "placeholder") + ".png"));
        EXPECT_EQ(h.engine().display.lastGuides(), c.guides);
        // The outline is drawn where the spot's edge is, in the guides' light ink.
        const engine::Color edge = h.pixelAt(300, 260), inside = h.pixelAt(300, 300);
        if (c.guides) {
            EXPECT_GT(edge.r, inside.r);
        } else {
            EXPECT_NEAR(edge.r, inside.r, 0.01);
        }
    }
}

// What a player sees first without art, for a person to look at (written next to the tests).
TEST(WithoutArt, ScreensToLookAt) {
    GameHarness h;
    h.skipSplash();
    const std::pair<const char*, const char*> screens[] = {
        {"ui.settings", "settings"},         {"ui.settings_how_to_play", "tutorial"},     {"ui.story_intro", "letter"},
        {"ui.map", "map"},                   {"scenes.shanty_2_floor_1_piano_puzzle", "piano_puzzle"},
        {"scenes.shanty_courtyard", "courtyard"},
    };
    for (const auto& [id, file] : screens) {
        SCOPED_TRACE(id);
        h.enter(id);
        h.advance(1500);
        EXPECT_TRUE(h.screenshot(std::string("without_art_") + file + ".png"));
    }
}

TEST(WindowBuild, IsTheDesktopEditionWithItsOwnTexts) {
    std::ifstream in(std::string(EMBERWAKE_SOURCE_DIR) + "/scripts/play");
    std::stringstream script;
    script << in.rdbuf();
    EXPECT_NE(script.str().find("-DEMBERWAKE_STORE_EDITION=6"), std::string::npos);
    EXPECT_NE(script.str().find("-DEMBERWAKE_DESKTOP=ON"), std::string::npos);
    GameOptions o;
    o.flags.publishForAppStore = 6;
    o.flags.publishOnDesktop = true;
    GameHarness h(o);
    EXPECT_EQ(h.game().core.getLangText("fastTravelPossible").rfind("Click the map", 0), 0u);
}

}  // namespace
