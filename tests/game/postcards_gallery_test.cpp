// The postcard gallery: its column newest first, the listed files that are missing or whose
// names are not postcard names, delete behind its alert, share, the mouse wheel, the empty
// state and the way back.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/widget/widgets.hpp"
#include "tests/game/framework_fixtures.hpp"

using framework_test::addProbes;
using framework_test::settingsInGame;
using testing_support::GameHarness;
using testing_support::GameOptions;

namespace {

// Month, day and hour carry no leading zeros, so plain text order is not age order: "2026-3-9"
// sorts after "2026-12-26" although it is the older date. Lists handed to the gallery put the
// oldest first.
const std::string kNewest = "postcard_2026-12-26_12.5.3.png";
const std::string kMiddle = "postcard_2026-12-25_9.0.0.png";
const std::string kOldest = "postcard_2026-3-9_7.5.3.png";

// A PNG of w x h in a folder.
void writePng(const std::filesystem::path& file, int w, int h) {
    // 32 bits per pixel in RGBA byte order, filled below with one opaque colour. The tests look
    // only at the size of the picture and whether its file exists.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // ASSERT macros return from the function they stand in, so this helper has to return void, and
    // a failure here ends the helper but not the test that called it.
    ASSERT_TRUE(s);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 90, 160, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
}

// A game in progress at a probe scene, with these postcards listed (oldest first).
struct Gallery {
    // The options are taken by value, so a caller can set flags first and the saves land in this
    // copy. Saves and probes must be in place before the harness is built from them. Pictures come
    // later, through file(), because their folder is only known from the harness.
    explicit Gallery(const std::vector<std::string>& listed, GameOptions o = {}) {
        o.save("table_settings.json", settingsInGame("scenes.gallery_probe"));
        o.save("table_postcards.json", listed);
        probes = addProbes(o, {"scenes.gallery_probe"});
        h = std::make_unique<GameHarness>(o);
    }
    // Postcards 380 x 285: shown 760 x 570.
    void file(const std::string& name, int w = 380, int hgt = 285) { writePng(h->documents() / name, w, hgt); }
    // Call this after the files are written, since entering is what compares the list with the
    // disk.
    void open() { h->enter("ui.postcards"); }
    bool onDisk(const std::string& name) const { return std::filesystem::exists(h->documents() / name); }
    // Null when the gallery made no row for the name, which the tests use to prove that an entry
    // was dropped.
    engine::ObjRef row(const std::string& name) { return h->find("postcardRow:" + name); }
    // The outline has no name to look up, so it is taken as the first Rect among the row's direct
    // children. The row itself must exist, as its children are read without a check.
    std::shared_ptr<engine::Rect> outline(const std::string& name) {
        auto r = std::dynamic_pointer_cast<engine::Group>(row(name));
        for (auto& c : r->children())
            if (auto rect = std::dynamic_pointer_cast<engine::Rect>(c)) return rect;
        return nullptr;
    }
    std::shared_ptr<engine::ScrollView> column() { return std::dynamic_pointer_cast<engine::ScrollView>(h->find("postcardsColumn")); }
    // Returns a copy of the list in memory. The stored list is read separately with saved(), so a
    // test can check that both changed.
    nlohmann::json listed() { return h->game().postcards; }

    // Members are destroyed in reverse order, so the harness goes before this hold on the probes
    // is released.
    std::shared_ptr<framework_test::Probes> probes;
    std::unique_ptr<GameHarness> h;
};

TEST(PostcardsGallery, ListsThePostcardsNewestFirstInOneCentredColumn) {
    Gallery g({kOldest, kMiddle, kNewest});
    g.file(kOldest);
    g.file(kMiddle, 380, 190);  // another shape: shown 760 x 380
    g.file(kNewest);
    g.open();
    EXPECT_EQ(g.h->find("postcardNoPostcards")->alpha, 0);
    EXPECT_DOUBLE_EQ(g.row(kNewest)->y, 0);
    // A row's y is the sum of the shown heights above it plus a gap of 20 after each. The middle
    // card is only 380 high, which puts the oldest at 570 + 20 + 380 + 20 = 990.
    EXPECT_DOUBLE_EQ(g.row(kMiddle)->y, 570 + 20);
    EXPECT_DOUBLE_EQ(g.row(kOldest)->y, 570 + 20 + 380 + 20);
    for (const auto& name : {kNewest, kMiddle, kOldest}) {
        EXPECT_DOUBLE_EQ(g.row(name)->x, 132);
        auto picture = g.h->find("postcardPicture:" + name);
        EXPECT_NEAR(picture->contentBounds().width(), 760, 1e-6);
        EXPECT_TRUE(g.h->find("btnShare:" + name)->isVisible);
    }
    EXPECT_DOUBLE_EQ(g.outline(kNewest)->strokeWidth, 2);
    // The top margin: the newest card starts 40 units below the top of the view.
    EXPECT_NEAR(g.h->find("postcardPicture:" + kNewest)->contentBounds().yMin, g.h->game().screen.screenTop + 40, 1e-6);
    // Showing the newest first does not reorder the list itself, which stays oldest first.
    EXPECT_EQ(g.listed(), nlohmann::json({kOldest, kMiddle, kNewest}));
}

TEST(PostcardsGallery, ListedFilesThatAreMissingAreDroppedWithTheirConsoleLine) {
    Gallery g({kOldest, kMiddle, kNewest});
    g.file(kMiddle);
    g.open();
    EXPECT_TRUE(g.h->printed("Deleting postcard record: " + kNewest));
    EXPECT_TRUE(g.h->printed("Deleting postcard record: " + kOldest));
    EXPECT_FALSE(g.h->printed("Deleting postcard record: " + kMiddle));
    EXPECT_EQ(g.listed(), nlohmann::json({kMiddle}));
    EXPECT_EQ(g.h->saved("table_postcards.json"), nlohmann::json({kMiddle}));
    // The only row left takes the top place.
    EXPECT_DOUBLE_EQ(g.row(kMiddle)->y, 0);
    EXPECT_EQ(g.row(kNewest), nullptr);
}

TEST(PostcardsGallery, AListWhoseOnlyFileIsMissingIsEmptiedWithoutTheEmptyText) {
    Gallery g({kNewest});
    g.open();
    EXPECT_EQ(g.h->saved("table_postcards.json"), nlohmann::json::array());
    EXPECT_EQ(g.h->find("postcardNoPostcards")->alpha, 0);
    // The first entry began with one listed name, so the text stayed hidden even though the list
    // ended up empty. A second entry starts from the empty list and shows it.
    g.h->enter("ui.postcards");
    EXPECT_EQ(g.h->find("postcardNoPostcards")->alpha, 1);
}

TEST(PostcardsGallery, NamesThatAreNotPostcardNamesLeaveTheListWithoutTouchingAnyFile) {
    // Each name also exists as a file where the name is a plain file name.
    struct Case {
        std::string name;
        bool valid;
    };
    const Case cases[] = {
        {"postcard_2026-3-9_7.5.3.png", true},
        {"postcard_2026-12-31_23.59.59.png", true},
        {"postcard_2026-3-9_7.5.3-2.png", true},
        {"postcard_2026-03-9_7.5.3.png", false},   // leading zero
        {"postcard_2026-3-9_07.5.3.png", false},
        {"postcard_2026-13-9_7.5.3.png", false},   // no such month
        {"postcard_2026-3-9_24.5.3.png", false},
        {"postcard_2026-3-9_7.5.3.jpg", false},
        {"postcard_2026-3-9_7.5.3.png.png", false},
        {"table_settings.json", false},
        {"../postcard_2026-3-9_7.5.3.png", false},
        {"sub/postcard_2026-3-9_7.5.3.png", false},
        {"", false},
    };
    std::vector<std::string> listed;
    for (const auto& c : cases) listed.push_back(c.name);
    Gallery g(listed);
    // Empty names and names with a folder in them get no picture here. The settings file is left
    // out because the constructor has already saved it, and a PNG would overwrite it.
    for (const auto& c : cases)
        if (!c.name.empty() && c.name.find('/') == std::string::npos && c.name != "table_settings.json") g.file(c.name);
    // A real file that a name with a folder in it points at.
    std::filesystem::create_directory(g.h->documents() / "sub");
    g.file("sub/postcard_2026-3-9_7.5.3.png");
    // The "../" entry points at this path beside the documents folder. A file may already be
    // there, so its presence is noted before opening and compared afterwards.
    const auto outside = g.h->documents().parent_path() / "postcard_2026-3-9_7.5.3.png";
    const bool outsideExisted = std::filesystem::exists(outside);
    g.open();
    nlohmann::json expected = nlohmann::json::array();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.valid) expected.push_back(c.name);
        EXPECT_EQ(g.row(c.name) != nullptr, c.valid);
        // A rejected name leaves without the console line that a missing file gets.
        EXPECT_FALSE(g.h->printed("Deleting postcard record: " + c.name) && !c.valid);
        // The ".." name is covered by the check on the outside file after the loop. The "sub/"
        // name and the settings file are checked here, so their files must survive the rejection.
        if (!c.name.empty() && c.name.find("..") == std::string::npos) {
            EXPECT_TRUE(g.onDisk(c.name));
        }
    }
    EXPECT_EQ(g.listed(), expected);
    EXPECT_EQ(g.h->saved("table_postcards.json"), expected);
    EXPECT_EQ(std::filesystem::exists(outside), outsideExisted);
}

TEST(PostcardsGallery, NonStringEntriesAreDroppedToo) {
    Gallery g({});
    g.file(kNewest);
    // Set directly in memory because the constructor takes only strings, and before open() so that
    // the gallery meets the odd entries on entry.
    g.h->game().postcards = nlohmann::json::array({42, nullptr, kNewest, nlohmann::json::object()});
    g.open();
    EXPECT_EQ(g.listed(), nlohmann::json({kNewest}));
    EXPECT_TRUE(g.row(kNewest));
}

TEST(PostcardsGallery, DeleteAsksFirstThenClosesTheColumn) {
    Gallery g({kOldest, kMiddle, kNewest});
    for (const auto& n : {kOldest, kMiddle, kNewest}) g.file(n);
    g.open();
    // Taken before the delete: 3 x 570 + 2 x 20 = 1750. Losing one card and its gap should leave
    // 1160.
    const double scrollHeight = g.column()->scrollHeight();
    ASSERT_TRUE(g.h->tap("btnTrash:" + kNewest));
    EXPECT_TRUE(g.h->effectPlaying("menuButtonClick"));
    auto outline = g.outline(kNewest);
    EXPECT_DOUBLE_EQ(outline->strokeWidth, 10);
    EXPECT_EQ(outline->strokeColor, (engine::Color{0.8, 0, 0, 1}));
    const auto& alerts = g.h->engine().native.alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts.back().title, g.h->game().core.getLangText("postcardConfirmDeleteHeader"));
    EXPECT_EQ(alerts.back().message, "");
    EXPECT_EQ(alerts.back().buttons, (std::vector<std::string>{"Delete", "Cancel"}));
    // Nothing happens until the answer.
    g.h->advance(500);
    EXPECT_TRUE(g.onDisk(kNewest));
    EXPECT_EQ(g.row(kNewest)->alpha, 1);

    ASSERT_TRUE(g.h->tap("alertButton1"));
    // The steps are checked in turn: the row is invisible by 120 ms, and by 180 ms the rows below
    // have moved up by 590, the middle from 590 to 0 and the oldest from 1180 to 590.
    g.h->advance(120);
    EXPECT_EQ(g.row(kNewest)->alpha, 0);
    g.h->advance(60);
    EXPECT_DOUBLE_EQ(g.row(kMiddle)->y, 0);
    EXPECT_DOUBLE_EQ(g.row(kOldest)->y, 590);
    EXPECT_DOUBLE_EQ(g.column()->scrollHeight(), scrollHeight - 590);
    EXPECT_EQ(g.h->saved("table_postcards.json"), nlohmann::json({kOldest, kMiddle}));
    EXPECT_FALSE(g.onDisk(kNewest));
}

TEST(PostcardsGallery, DeletingTheOldestMovesNothingAndTheLastLeavesNoEmptyText) {
    Gallery g({kOldest, kNewest});
    g.file(kOldest);
    g.file(kNewest);
    g.open();
    g.h->tap("btnTrash:" + kOldest);
    g.h->tap("alertButton1");
    g.h->advance(200);
    EXPECT_DOUBLE_EQ(g.row(kNewest)->y, 0);
    // The deleted row stays in the column, invisible, and takes no more taps.
    ASSERT_TRUE(g.row(kOldest));
    g.h->tap("btnTrash:" + kOldest);
    // The count includes alerts already answered, so 1 is the alert of the first delete and the
    // second tap added none.
    EXPECT_EQ(g.h->engine().native.alerts().size(), 1u);
    g.h->tap("btnTrash:" + kNewest);
    g.h->tap("alertButton1");
    g.h->advance(200);
    EXPECT_EQ(g.listed(), nlohmann::json::array());
    EXPECT_FALSE(g.onDisk(kNewest));
    EXPECT_FALSE(g.onDisk(kOldest));
    EXPECT_EQ(g.h->find("postcardNoPostcards")->alpha, 0);
    g.h->enter("ui.postcards");
    EXPECT_EQ(g.h->find("postcardNoPostcards")->alpha, 1);
}

TEST(PostcardsGallery, CancelKeepsThePostcardAndWhitensTheOutline) {
    Gallery g({kNewest});
    g.file(kNewest);
    g.open();
    g.h->tap("btnTrash:" + kNewest);
    ASSERT_TRUE(g.h->tap("alertButton2"));
    // As long as the wait after a confirmed delete in the test above, so a row that were going to
    // fade would have done so by now.
    g.h->advance(200);
    auto outline = g.outline(kNewest);
    EXPECT_DOUBLE_EQ(outline->strokeWidth, 2);
    EXPECT_EQ(outline->strokeColor, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(g.row(kNewest)->alpha, 1);
    EXPECT_TRUE(g.onDisk(kNewest));
    EXPECT_EQ(g.listed(), nlohmann::json({kNewest}));
}

TEST(PostcardsGallery, ShareSendsTheRowsFileAndIsHiddenOnDesktop) {
    {
        Gallery g({kOldest, kNewest});
        g.file(kOldest);
        g.file(kNewest);
        g.h->engine().native.shareSheetAvailable = true;
        g.open();
        // The lower row is tapped, so sharing the first or newest file by mistake would show up.
        ASSERT_TRUE(g.h->tap("btnShare:" + kOldest));
        g.h->advance(150);
        EXPECT_EQ(g.h->engine().native.sharedFiles, (std::vector<std::string>{kOldest}));
    }
    {
        GameOptions o;
        o.flags.publishOnDesktop = true;
        Gallery g({kNewest}, o);
        g.file(kNewest);
        // With a share sheet on offer, the desktop flag is the only thing left that can hide the
        // button.
        g.h->engine().native.shareSheetAvailable = true;
        g.open();
        auto share = g.h->find("btnShare:" + kNewest);
        EXPECT_FALSE(GameHarness::isShown(share));
        // Tapped by position, so the touch lands where the button would be even though it is
        // hidden.
        const auto c = g.h->centreOf(share);
        g.h->tap(c.x, c.y);
        g.h->advance(150);
        EXPECT_TRUE(g.h->engine().native.sharedFiles.empty());
        EXPECT_TRUE(g.h->engine().native.alerts().empty());
        // The trash works as elsewhere.
        ASSERT_TRUE(g.h->tap("btnTrash:" + kNewest));
        EXPECT_EQ(g.h->engine().native.alerts().size(), 1u);
    }
}

TEST(PostcardsGallery, TheWheelScrollsTheColumnBetweenItsEnds) {
    std::vector<std::string> names;
    for (int i = 1; i <= 5; ++i) names.push_back("postcard_2026-12-" + std::to_string(i) + "_10.0.0.png");
    Gallery g(names);
    for (const auto& n : names) g.file(n);
    g.open();
    auto column = g.column();
    const double height = column->scrollHeight();
    EXPECT_DOUBLE_EQ(height, 5 * 570 + 4 * 20);
    // At rest the offset is the top margin of 40, not 0. It falls as the column scrolls down.
    EXPECT_DOUBLE_EQ(column->getContentOffset().y, 40);
    g.h->wheel(-1);  // at the top already
    EXPECT_DOUBLE_EQ(column->getContentOffset().y, 40);
    g.h->wheel(1);
    // Measured rather than fixed: the test needs equal steps in the right direction, not a certain
    // size.
    const double step = column->getContentOffset().y - 40;
    EXPECT_LT(step, 0);
    g.h->wheel(1);
    EXPECT_DOUBLE_EQ(column->getContentOffset().y, 40 + 2 * step);
    for (int i = 0; i < 100; ++i) g.h->wheel(1);
    // The lowest offset leaves the foot of the last card 20 units above the bottom of the view:
    // offset + 2930 = screenHeight - 20.
    const double bottom = -height + g.h->game().screen.screenHeight - 20;
    EXPECT_DOUBLE_EQ(column->getContentOffset().y, bottom);
    // One turn back moves at once by a full step, so the surplus turns at the end were not stored
    // up. The step is negative, so subtracting it raises the offset.
    g.h->wheel(-1);
    EXPECT_DOUBLE_EQ(column->getContentOffset().y, bottom - step);
}

TEST(PostcardsGallery, NoPostcardsShowsOnlyTheText) {
    Gallery g({});
    g.open();
    EXPECT_EQ(g.h->find("postcardNoPostcards")->alpha, 1);
    EXPECT_EQ(g.column()->content().numChildren(), 0u);
}

TEST(PostcardsGallery, BackReturnsToTheSceneItWasOpenedOver) {
    for (std::string way : {"arrow", "back", "escape"}) {
        SCOPED_TRACE(way);
        Gallery g({});
        g.open();
        if (way == "arrow")
            ASSERT_TRUE(g.h->tap("btnBack"));
        else
            g.h->key(way);
        EXPECT_TRUE(g.h->effectPlaying("menuButtonClick"));
        // Together with the next wait this brackets the change: the gallery is still current at
        // 380 ms and gone by 420 ms.
        g.h->advance(380);
        EXPECT_EQ(g.h->currentScene(), "ui.postcards");
        g.h->advance(40);
        EXPECT_EQ(g.h->currentScene(), "scenes.gallery_probe");
        EXPECT_EQ(g.h->settings()["currentScene"], "scenes.gallery_probe");
        // The wheel belongs to the gallery only while it shows.
        g.h->wheel(1);
    }
}

TEST(PostcardsGallery, TheBackArrowSitsInTheCornerAndFollowsAResize) {
    Gallery g({});
    g.open();
    // Found before the resize and read after it, so the same object has to be moved, 70 units in
    // from the new left and top edges.
    auto back = g.h->find("btnBack");
    EXPECT_DOUBLE_EQ(back->xScale, 0.7);
    g.h->resize(1024, 900);
    EXPECT_DOUBLE_EQ(back->x, g.h->game().screen.screenLeft + 70);
    EXPECT_DOUBLE_EQ(back->y, g.h->game().screen.screenTop + 70);
}

}  // namespace
