// The settings screen: the volume sliders' mapping from the handle's place, the language list,
// and the ways out (links, more settings, back).
#include <gtest/gtest.h>

#include "engine/display/frame_work.hpp"
#include "engine/widget/widgets.hpp"
#include "game/ui/settings_look.hpp"
#include "tests/game/settings_fixtures.hpp"

using settings_test::inScene;
using settings_test::inSceneAs;
using settings_test::offline;
using testing_support::GameHarness;
using Json = nlohmann::json;

namespace {

const std::string kScreen = "ui.settings";

// One slider as the test reaches it: which is the prefix of its objects' names, key its entry in
// the settings table, y the height at which a finger lands on it.
struct SliderCase {
    const char* which;
    const char* key;
    double y;
};
const SliderCase kSliders[] = {{"music", "musicVolume", 260}, {"sound", "soundVolume", 340}};

// A drag on a slider's hit area from where the finger lands to x.
void dragSlider(GameHarness& h, double y, double from, double to) {
    // A frame follows each event, so the landing, the move and the release never share one.
    h.press(from, y);
    h.frame();
    h.move(to, y);
    h.frame();
    h.release(to, y);
    h.frame();
}

TEST(Settings, TheHandlesPlaceGivesTheVolume) {
    // The track runs from 233 to 674, 441 wide, and the handle is held within it. The volume is
    // the handle's share of the track, rounded to hundredths: at 500 it is 267 / 441 = 0.605, so
    // 0.61. Up to 256 the volume is 0 although 23 / 441 would round to 0.05, and the handle still
    // stays where it was dragged.
    struct Case {
        double x, handleX, volume;
    };
    const Case cases[] = {
        {130, 233, 0},        // left of the track
        {233, 233, 0},        // its left end
        {250, 250, 0},        // the first stretch is silent
        {256, 256, 0},        // up to 256
        {257, 257, 0.05},     // the smallest sound
        {343.25, 343.25, 0.25},
        {323.405, 323.405, 0.21},  // 20.5 hundredths: halves round up
        {453.5, 453.5, 0.5},
        {500, 500, 0.61},
        {673, 673, 1},
        {674, 674, 1},        // its right end
        {790, 674, 1},        // right of the track
    };
    for (const auto& s : kSliders) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(s.which) + " at " + std::to_string(c.x));
            // A new game for each place, so no volume or handle position carries over from the
            // case before.
            GameHarness h(offline());
            settings_test::enterFromMenu(h, kScreen);
            // The finger lands at 600, a place no case ends at, so each drag holds a real move. A
            // mere tap would leave the handle alone.
            dragSlider(h, s.y, 600, c.x);
            auto handle = inScene(h, kScreen, std::string(s.which) + "SliderHandle");
            ASSERT_TRUE(handle);
            EXPECT_DOUBLE_EQ(handle->x, c.handleX);
            // The table in memory and the saved file are checked apart, since either could be
            // updated without the other.
            EXPECT_DOUBLE_EQ(h.settings()[s.key].get<double>(), c.volume);
            EXPECT_DOUBLE_EQ(h.saved("table_settings.json")[s.key].get<double>(), c.volume);
            auto slider = inSceneAs<engine::Slider>(h, kScreen, std::string(s.which) + "Slider");
            ASSERT_TRUE(slider);
            // The cast cuts off the fraction, so the added half keeps a product that falls just
            // under a whole number from losing a hundredth.
            EXPECT_EQ(slider->value(), static_cast<int>(c.volume * 100 + 0.5));
            // The menu music follows its slider at once; the sound slider answers with a click.
            if (std::string(s.which) == "music") EXPECT_DOUBLE_EQ(h.audio().getVolume(1), c.volume);
            else EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
        }
    }
}

TEST(Settings, EveryMoveIsStoredAndSavedBeforeTheRelease) {
    GameHarness h(offline());
    settings_test::enterFromMenu(h, kScreen);
    h.press(600, 260);
    h.frame();
    // The finger stays down throughout, so what is found in the file was written by the move and
    // not by a release. The three places give 0.15, 0.38 and 1.
    for (double x : {300.0, 400.0, 674.0}) {
        h.move(x, 260);
        h.frame();
        const double v = h.settings()["musicVolume"].get<double>();
        EXPECT_DOUBLE_EQ(h.saved("table_settings.json")["musicVolume"].get<double>(), v);
        EXPECT_DOUBLE_EQ(h.audio().getVolume(1), v);
    }
    // Once the finger has landed, it drives the slider wherever it goes.
    h.move(500, 100);
    h.frame();
    // The finger is now at height 100, far above the slider's 260, yet x = 500 still gives its
    // 0.61.
    EXPECT_DOUBLE_EQ(h.settings()["musicVolume"].get<double>(), 0.61);
    h.release(500, 100);
}

TEST(Settings, ATapWithoutAMoveLeavesTheHandleWhereItWas) {
    struct Case {
        // stored is the volume the game starts with, after the one expected once the tap is over.
        const char* name;
        double stored, after;
    };
    // 0.05 sits at 255.05, inside the silent stretch: the release turns it off.
    const Case cases[] = {{"the default", 0.75, 0.75}, {"a whisper", 0.05, 0}, {"silence", 0, 0}, {"full", 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = game::tables::settings();
        // offline() turns this off only in the table it makes itself. A table handed to it is used
        // as it is, so the flag has to be cleared here.
        s["checkDeviceLanguage"] = false;
        s["soundVolume"] = c.stored;
        GameHarness h(offline(s));
        settings_test::enterFromMenu(h, kScreen);
        auto handle = inScene(h, kScreen, "soundSliderHandle");
        const double before = handle->x;
        // The mapping the other way round: a stored 0.75 puts the handle at 233 + 0.75 * 441 =
        // 563.75.
        EXPECT_DOUBLE_EQ(before, 233 + c.stored * 441);
        // The tap lands right of the track's end at 674. Were it taken for a move, the handle
        // would jump there and the volume would become 1.
        h.tap(700, 340);
        h.frame();
        EXPECT_DOUBLE_EQ(handle->x, before);
        EXPECT_DOUBLE_EQ(h.settings()["soundVolume"].get<double>(), c.after);
    }
}

TEST(Settings, ChoosingALanguageSavesItAndRelabelsTheScreen) {
    GameHarness h(offline());
    // A reference into the game's own table, changed before the screen is entered. The expected
    // labels below therefore don't depend on the texts the game comes with.
    auto& arabic = h.game().languages["arabic"];
    arabic["btnSettings"] = "الإعدادات";
    arabic["btnRateApp"] = "قيّم الآن";
    arabic["noAudio"] = "لا صوت؟";
    arabic["btnResetting"] = "جارٍ";
    arabic["fastTravelPossible"] = "انقر على الخريطة";
    arabic.erase("btnMoreSettings");  // a text the language lacks
    settings_test::enterFromMenu(h, kScreen);
    // The device language is adopted only at start; the choice here must not re-open that.
    h.settings()["checkDeviceLanguage"] = true;
    // The same object is kept through all the choices below, so the marker has to be moved, not
    // replaced. The rows are 31 apart: 26 is the first, 57 the second.
    auto marker = inScene(h, kScreen, "languageMarker");
    EXPECT_DOUBLE_EQ(marker->y, 26);

    // The counter keeps running across the whole process, so only the difference between two
    // readings means anything.
    const auto beforeTap = engine::frame_work::fontsOpened;
    ASSERT_TRUE(testing_support::tapInScene(h, kScreen, "language_arabic"));
    // The frames of the tap open one font at most, the first of the language's.
    EXPECT_LE(engine::frame_work::fontsOpened - beforeTap, 1u);
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
    EXPECT_EQ(h.settings()["language"], "arabic");
    EXPECT_EQ(h.saved("table_settings.json")["language"], "arabic");
    EXPECT_EQ(h.settings()["checkDeviceLanguage"], true);
    EXPECT_EQ(h.saved("table_settings.json")["checkDeviceLanguage"], true);
    EXPECT_EQ(h.currentScene(), kScreen);
    EXPECT_DOUBLE_EQ(marker->y, 57);

    // The texts change together once the language's fonts are open, a font a frame till then:
    // the frame that changes them opens none of its own.
    auto title = inSceneAs<engine::Text>(h, kScreen, "title");
    auto rate = inSceneAs<engine::Button>(h, kScreen, "btnRateApp");
    std::uint64_t most = 0;
    // The title serves as the sign that the texts have changed. The limit of 300 frames ends the
    // loop if they never do, and the check of the title after it then fails.
    for (int frame = 0; frame < 300 && title->text() == "Settings"; ++frame) {
        EXPECT_EQ(rate->label(), "Rate Now") << "frame " << frame << " shows two languages";
        const auto before = engine::frame_work::fontsOpened;
        h.frame();
        most = std::max(most, engine::frame_work::fontsOpened - before);
    }
    EXPECT_LE(most, 1u);
    EXPECT_EQ(title->text(), "الإعدادات");
    EXPECT_EQ(inSceneAs<engine::Button>(h, kScreen, "btnRateApp")->label(), "قيّم الآن");
    // A text the language lacks shows as nothing.
    EXPECT_EQ(inSceneAs<engine::Button>(h, kScreen, "btnMoreSettings")->label(), "");
    // The dots are not in the language table: the screen adds them to the text.
    EXPECT_EQ(inSceneAs<engine::Text>(h, kScreen, "btnResetting")->text(), "جارٍ...");
    auto notice = inSceneAs<engine::Text>(h, kScreen, "noAudio");
    EXPECT_EQ(notice->text(), "لا صوت؟");
    // The box must be measured again for the new text, keeping 30 more than its width.
    EXPECT_DOUBLE_EQ(inScene(h, kScreen, "noAudioBox")->width, notice->width + 30);
    // This bubble belongs to the HUD and not to the settings screen, but has to take the new
    // language along with it.
    EXPECT_EQ(h.game().hud.fastTravelBubble.text->text(), "انقر على الخريطة");
    // The names stay in their own languages.
    EXPECT_EQ(inSceneAs<engine::Text>(h, kScreen, "languageName_english")->text(), "English");
    EXPECT_EQ(inSceneAs<engine::Text>(h, kScreen, "languageName_arabic")->text(), "العربية");

    // The marker follows every choice, the one in force included.
    for (const auto& [key, y] : {std::pair{"turkish", 553.0}, {"english", 26.0}, {"english", 26.0}, {"brazil", 429.0}}) {
        ASSERT_TRUE(testing_support::tapInScene(h, kScreen, std::string("language_") + key));
        // Read right after the tap: the choice is saved without waiting for the language's fonts.
        // The marker's places follow from the rows, as in 26 + 17 * 31 = 553 for Turkish.
        EXPECT_EQ(h.saved("table_settings.json")["language"], key);
        EXPECT_DOUBLE_EQ(marker->y, y) << key;
    }
}

TEST(Settings, LeftBeforeAChosenLanguagesFontsAreOpenTheTooltipOutsideTheScreenStillTakesIt) {
    GameHarness h(offline());
    settings_test::enterFromMenu(h, kScreen);
    auto title = inSceneAs<engine::Text>(h, kScreen, "title");
    ASSERT_TRUE(testing_support::tapInScene(h, kScreen, "language_arabic"));
    h.key("back");
    bool leftUnlabelled = false;
    for (int frame = 0; frame < 120 && h.currentScene() == kScreen; ++frame) {
        // Noted before each frame, so after the loop it tells how the title stood just before the
        // last frame on this screen.
        leftUnlabelled = title->text() == "Settings";
        h.frame();
    }
    ASSERT_EQ(h.currentScene(), "ui.main_menu");
    // Guards the test itself: had the texts changed before the screen was left, the check below
    // would not cover the early exit.
    ASSERT_TRUE(leftUnlabelled) << "the fonts were open before the screen was left";
    EXPECT_EQ(h.game().hud.fastTravelBubble.text->text(), h.game().core.getLangText("fastTravelPossible"));
}

TEST(Settings, AChosenLanguageOpensItsScreensFontsOneAFrameAndLetsThoseOfTheLastGo) {
    namespace work = engine::frame_work;
    GameHarness h(offline());
    settings_test::enterFromMenu(h, kScreen);
    engine::Fonts& fonts = h.engine().assets.fonts();
    // Chooses a language, then watches 60 frames for the most fonts opened in any one of them. A
    // failed ASSERT in here leaves only the lambda, and the rounds below go on.
    auto choose = [&](const std::string& key) {
        ASSERT_TRUE(testing_support::tapInScene(h, kScreen, "language_" + key));
        std::uint64_t most = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const auto before = work::fontsOpened;
            h.frame();
            most = std::max(most, work::fontsOpened - before);
        }
        EXPECT_LE(most, 1u) << key << ": one font a frame";
    };
    // Through every regional face and back, twice: only the last language's stay beside the list's.
    for (int round = 0; round < 2; ++round)
        for (const char* key : {"japanese", "korean", "chineseSimplified", "chineseTraditional", "arabic", "japanese"})
            choose(key);
    // Japanese was chosen last, so its fonts should still be open. Asking for each again must
    // leave the counter unchanged.
    const auto japanese = h.game().localization.screenFonts("japanese");
    const auto before = work::fontsOpened;
    for (const game::FontUse& f : japanese) fonts.get(f.font, f.pixelSize, f.script, f.language);
    EXPECT_EQ(work::fontsOpened, before) << "the screens of the language chosen open none of their own";
    // The bound has three parts: the fonts kept in any case, those of the language in force, and
    // one for each language of the list. If fonts of earlier languages stayed open, the rounds
    // above would push the count past it.
    EXPECT_LE(fonts.openCount(), engine::Fonts::kFontsKept + japanese.size() + std::size(game::settings_look::kLanguages));
}

TEST(Settings, TheEastAsianNamesDrawInTheLettersOfTheirOwnRegionWhateverTheLanguage) {
    // 简体中文 in the Japanese face draws 文 otherwise, 繁體中文 its 體, and 日本語 in a Chinese
    // face its 語: each name is set in its own language, not the one in force.
    for (const char* inForce : {"english", "chineseSimplified", "korean"}) {
        SCOPED_TRACE(inForce);
        GameHarness h(offline());
        // Set in the running game before the screen is entered, so the screen is built in this
        // language from the start.
        h.settings()["language"] = inForce;
        settings_test::enterFromMenu(h, kScreen);
        for (const char* key : {"chineseSimplified", "chineseTraditional", "japanese", "korean"}) {
            SCOPED_TRACE(key);
            auto name = inSceneAs<engine::Text>(h, kScreen, std::string("languageName_") + key);
            // Renders anew and reads the red value of the pixels within the name's bounds. The
            // bounds are taken afresh each time, so a change of size shows up as a list of another
            // length.
            auto drawn = [&] {
                h.engine().render();
                std::vector<double> px;
                const engine::Bounds b = name->contentBounds();
                for (double y = b.yMin; y < b.yMax; ++y)
                    for (double x = b.xMin; x < b.xMax; ++x) px.push_back(h.pixelAt(x, y).r);
                return px;
            };
            const auto shown = drawn();
            engine::TextStyle own = name->style();
            // Sets the name's own language explicitly. If the screen had already done so, the
            // picture stays the same; had it used the language in force, letters that differ by
            // region would change.
            own.language = game::Localization::codeOf(key);
            name->setStyle(own);
            EXPECT_EQ(drawn(), shown);
        }
    }
}

TEST(Settings, TheChosenLanguageHoldsAtTheNextStart) {
    GameHarness first(offline());
    settings_test::enterFromMenu(first, kScreen);
    ASSERT_TRUE(testing_support::tapInScene(first, kScreen, "language_german"));

    testing_support::GameOptions o;
    // A device language that is neither the chosen German nor the default English, so adopting it
    // at the second start would show. The saved table still has checkDeviceLanguage off from
    // offline().
    o.locale = "fr-fr";
    o.save("table_settings.json", first.saved("table_settings.json"));
    GameHarness second(o);
    EXPECT_EQ(second.settings()["language"], "german");
}

TEST(Settings, TheLinksAndTheWaysOut) {
    struct Case {
        const char* control;
        // An empty url means that no link is checked for this control. scene is where the game
        // stands 420 ms after the tap, which for the links is still the settings screen.
        std::string url, scene;
    };
    const Case cases[] = {
        {"btnNewsletter", EMBERWAKE_LINK_NEWSLETTER, kScreen},
        {"btnWebsite", EMBERWAKE_LINK_WEBSITE, kScreen},
        {"btnMoreSettings", "", "ui.settings_more_settings"},
        {"btnBack", "", "ui.main_menu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        GameHarness h(offline());
        settings_test::enterFromMenu(h, kScreen);
        ASSERT_TRUE(testing_support::tapInScene(h, kScreen, c.control));
        EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
        if (!c.url.empty()) {
            ASSERT_EQ(h.openedURLs().size(), 1u);
            EXPECT_EQ(h.openedURLs()[0], c.url);
        }
        // Brackets the change of screen: at 380 ms the settings must still be there, and by 420 ms
        // the new scene must be current.
        h.advance(380);
        EXPECT_EQ(h.currentScene(), kScreen);
        h.advance(40);
        EXPECT_EQ(h.currentScene(), c.scene);
    }
}

TEST(Settings, TheRateButtonOpensTheRatingPage) {
    GameHarness h(offline());
    settings_test::enterFromMenu(h, kScreen);
    ASSERT_TRUE(testing_support::tapInScene(h, kScreen, "btnRateApp"));
    ASSERT_EQ(h.openedURLs().size(), 1u);
    EXPECT_FALSE(h.openedURLs()[0].empty());
}

TEST(Settings, BackAndEscapeLeadToTheMainMenu) {
    for (const std::string key : {"back", "escape"}) {
        SCOPED_TRACE(key);
        GameHarness h(offline());
        settings_test::enterFromMenu(h, kScreen);
        h.key(key);
        EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
        h.advance(420);
        EXPECT_EQ(h.currentScene(), "ui.main_menu");
    }
    // Other keys pass on.
    GameHarness h(offline());
    settings_test::enterFromMenu(h, kScreen);
    h.key("a");
    // Longer than the 420 ms the back keys need above, so a key wrongly taken for back would have
    // changed the screen by now.
    h.advance(500);
    EXPECT_EQ(h.currentScene(), kScreen);
}

TEST(Settings, OnAWideScreenTheListScrollsAndTheArrowMovesOnResize) {
    testing_support::GameOptions o = offline();
    o.width = 1024;
    o.height = 540;
    GameHarness h(o);
    // The places checked below hold for the wide layout only, so the test stops here if this size
    // doesn't count as wide.
    ASSERT_TRUE(h.game().device.isWide);
    settings_test::enterFromMenu(h, kScreen);
    // A reference, so after the resize below the same name gives the screen's current edges.
    const auto& s = h.game().screen;
    auto back = inScene(h, kScreen, "btnBack");
    EXPECT_DOUBLE_EQ(back->x, s.screenLeft + 85);
    EXPECT_DOUBLE_EQ(back->y, s.screenTop + 50);
    EXPECT_DOUBLE_EQ(back->xScale, 0.7);
    EXPECT_DOUBLE_EQ(inScene(h, kScreen, "title")->y, s.screenTop + 35);

    auto list = inSceneAs<engine::ScrollView>(h, kScreen, "languageList");
    ASSERT_TRUE(list);
    list->setContentOffset(0, -1000);
    EXPECT_LT(list->getContentOffset().y, 0);
    // A drag of the list chooses nothing.
    const auto turkish = h.centreOf(inScene(h, kScreen, "language_turkish"));
    // The drag starts on the Turkish row itself and moves 60 up. The tap that follows shows that
    // the same row does choose when the finger stays put.
    h.drag(turkish.x, turkish.y, turkish.x, turkish.y - 60);
    EXPECT_EQ(h.settings()["language"], "english");
    ASSERT_TRUE(testing_support::tapInScene(h, kScreen, "language_turkish"));
    EXPECT_EQ(h.settings()["language"], "turkish");

    // The size is the same as before, so the arrow's move comes from the resize handling alone:
    // from 85 and 50 off the corner to 70 and 40, with the scale kept.
    h.resize(1024, 540);
    EXPECT_DOUBLE_EQ(back->x, s.screenLeft + 70);
    EXPECT_DOUBLE_EQ(back->y, s.screenTop + 40);
    EXPECT_DOUBLE_EQ(back->xScale, 0.7);
}

}  // namespace
