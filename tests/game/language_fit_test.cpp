// Every text that stands in a fixed box stays inside it, in every language: the letters as the
// game draws them (its own fonts, sizes and wrapping) against the bounds of their box.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <set>
#include <sstream>

#include "engine/widget/widgets.hpp"
#include "game/tables/defaults.hpp"
#include "game/tables/languages.hpp"
#include "tests/game/language_fixtures.hpp"
#include "tests/support/play.hpp"

using engine::Bounds;
using testing_support::GameHarness;
using Json = nlohmann::json;
using namespace language_test;

namespace {

// One text against its box; `key` names the text in the report.
struct Fit {
    std::string key;
    std::shared_ptr<engine::Text> text;
    Bounds box;
    std::string boxName;
};

Bounds inset(const Bounds& b, double dx, double dy) { return {b.xMin + dx, b.yMin + dy, b.xMax - dx, b.yMax - dy}; }

// What sticks out of the box, side by side ("" when nothing does).
std::string overflow(const Bounds& drawn, const Bounds& box) {
    constexpr double kSlack = 0.5;
    std::ostringstream out;
    out << std::fixed << std::setprecision(1);
    auto side = [&](const char* name, double by) {
        if (by > kSlack) out << (out.tellp() > 0 ? ", " : "") << name << " by " << by;
    };
    side("left", box.xMin - drawn.xMin);
    side("right", drawn.xMax - box.xMax);
    side("top", box.yMin - drawn.yMin);
    side("bottom", drawn.yMax - box.yMax);
    return out.str();
}

class Checker {
public:
    Checker(GameHarness& h, std::string language) : h_(h), language_(std::move(language)) {}

    void expect(const Fit& f) {
        ASSERT_TRUE(f.text) << language_ << " " << f.key << ": no such text on screen";
        const auto drawn = drawnBounds(h_, *f.text);
        if (!drawn) {
            ADD_FAILURE() << language_ << " " << f.key << ": draws nothing";
            return;
        }
        const std::string by = overflow(*drawn, f.box);
        if (!by.empty())
            ADD_FAILURE() << language_ << " " << f.key << " \"" << f.text->text() << "\" runs out of "
                                << f.boxName << ": " << by;
    }
    // A text inside a button's shape, clear of its outline (2 units of room inside it).
    void label(const std::string& key, const std::shared_ptr<engine::Button>& button) {
        ASSERT_TRUE(button) << language_ << " " << key << ": no such button";
        auto shape = std::dynamic_pointer_cast<engine::Shape>(button->background());
        const double room = 2 + (shape ? shape->strokeWidth : 0);
        expect({key, button->labelText(), inset(button->background()->contentBounds(), room, room), "its button"});
    }
    void inside(const std::string& key, const std::shared_ptr<engine::Text>& text, const engine::ObjRef& box,
                double margin, const std::string& boxName) {
        ASSERT_TRUE(box) << boxName;
        expect({key, text, inset(box->contentBounds(), margin, margin), boxName});
    }
    // A screen's title, 800 wide at the top of the stage, above what comes under it.
    void title(const std::string& key, const std::shared_ptr<engine::Text>& text, double above, const std::string& what) {
        const auto& s = h_.game().screen;
        expect({key, text, {s.centerX - 400, s.screenTop, s.centerX + 400, above}, "the room above " + what});
    }
    // The visible part of the stage.
    Bounds screen() const {
        const auto& s = h_.game().screen;
        return {s.screenLeft, s.screenTop, s.screenRight, s.screenBottom};
    }
    // Where another text's letters begin and end, for the boxes that lie between two texts.
    double topOf(const std::shared_ptr<engine::Text>& t) { return drawnBounds(h_, *t).value_or(Bounds{}).yMin; }
    double bottomOf(const std::shared_ptr<engine::Text>& t) { return drawnBounds(h_, *t).value_or(Bounds{}).yMax; }

private:
    GameHarness& h_;
    std::string language_;
};

template <class T = engine::Text>
std::shared_ptr<T> in(GameHarness& h, const std::string& scene, const std::string& name) {
    return std::dynamic_pointer_cast<T>(inScene(h, scene, name));
}

// The native alert as the engine draws it: the panel on the stage, the title and the message in
// the panel, each button's label on its button.
void expectAlertFits(GameHarness& h, Checker& c, const std::string& titleKey, const std::vector<std::string>& buttonKeys) {
    auto view = std::dynamic_pointer_cast<engine::Group>(h.engine().display.systemLayer().find("alert"));
    ASSERT_TRUE(view) << "no alert shows";
    engine::ObjRef panel, button;
    size_t label = 0;
    for (const auto& child : view->children()) {
        if (std::dynamic_pointer_cast<engine::RoundedRect>(child)) panel = child;
        if (child->name.rfind("alertButton", 0) == 0) button = child;
        auto text = std::dynamic_pointer_cast<engine::Text>(child);
        if (!text || text->text().empty()) continue;
        ASSERT_TRUE(panel);
        if (child->name == "alertTitle" || child->name == "alertMessage")
            c.inside(titleKey, text, panel, 10, "the alert");
        else if (button && label < buttonKeys.size())
            c.inside(buttonKeys[label++], text, button, 4, "its alert button");
    }
    ASSERT_TRUE(panel);
    const Bounds p = panel->contentBounds();
    const Bounds s = c.screen();
    EXPECT_TRUE(p.xMin >= s.xMin && p.yMin >= s.yMin && p.xMax <= s.xMax && p.yMax <= s.yMax)
        << titleKey << ": the alert runs off the stage";
    for (const auto& a : h.engine().native.alerts())
        if (a.open) h.engine().native.cancelAlert(a.id);
}

void enterScreen(GameHarness& h, const std::string& scene) {
    h.enter(scene);
    h.frame();
}

// The main menu, its offer of the tutorial and its exit question.
void mainMenu(GameHarness& h, Checker& c) {
    h.skipSplash();
    h.advance(2600);  // the exit button has dropped in
    const std::string m = "ui.main_menu";
    auto panel = std::dynamic_pointer_cast<engine::Group>(inScene(h, m, "menuPanel"));
    ASSERT_TRUE(panel);
    for (const char* key : {"btnStart", "btnContinue", "btnResetGame", "btnHowToPlay", "btnMoreGames", "btnSettings"})
        c.inside(key, in(h, m, key), panel->child(0), 10, "the menu panel");
    c.label("btnExitGame", in<engine::Button>(h, m, "btnExitGame"));

    const auto& s = h.game().screen;
    auto title = in(h, m, "learnToPlayBeforeStarting"), text = in(h, m, "accessFromMainMenu");
    auto okay = in<engine::Button>(h, m, "btnOkay");
    ASSERT_TRUE(title && text && okay);
    const double buttonsTop = okay->background()->contentBounds().yMin;
    c.expect({"learnToPlayBeforeStarting", title, {s.centerX - 350, s.screenTop, s.centerX + 350, c.topOf(text)}, "the room above its note"});
    c.expect({"accessFromMainMenu", text, {s.centerX - 350, c.bottomOf(title), s.centerX + 350, buttonsTop}, "the room between the title and the buttons"});
    c.label("btnOkay", okay);
    c.label("btnNoThanks", in<engine::Button>(h, m, "btnNoThanks"));

    h.key("escape");
    expectAlertFits(h, c, "btnExitGameConfirm", {"Cancel", "btnExitGame"});
}

void settings(GameHarness& h, Checker& c) {
    const std::string sc = "ui.settings";
    enterScreen(h, sc);
    auto list = inScene(h, sc, "languagePanel");
    ASSERT_TRUE(list);
    const double panelLeft = list->contentBounds().xMin;
    const auto& s = h.game().screen;
    auto sliders = inScene(h, sc, "musicSliderHitArea");
    ASSERT_TRUE(sliders);
    c.expect({"btnSettings", in(h, sc, "title"), {s.screenLeft, s.screenTop, panelLeft, sliders->contentBounds().yMin},
              "the room left of the language list, above the sliders"});
    const std::pair<const char*, const char*> buttons[] = {{"btnRateApp", "btnRateApp"}, {"btnNewsletter", "btnNewsletter"},
                                                           {"btnResetGame", "btnReset"}, {"btnMoreSettings", "btnMoreSettings"},
                                                           {"the web address", "btnWebsite"}};
    for (const auto& [key, button] : buttons) c.label(key, in<engine::Button>(h, sc, button));
    // The notice's box is 15 wider than the text on each side.
    c.expect({"noAudio", in(h, sc, "noAudio"), {s.screenLeft + 15, 385, panelLeft - 15, 415}, "the row under the sliders"});
    for (const auto& key : game::tables::languageKeys())
        c.expect({"the name of " + key, in(h, sc, "languageName_" + key), {panelLeft, s.screenTop, s.screenRight, s.screenBottom}, "the language list"});

    // The reset confirmation, drawn while the dialog is closed as it is when open.
    const double buttonsTop = in<engine::Button>(h, sc, "btnResetGame")->background()->contentBounds().yMin;
    c.expect({"btnResetConfirm", in(h, sc, "btnResetConfirm"), {s.centerX - 350, s.screenTop, s.centerX + 350, buttonsTop}, "the room above its buttons"});
    c.label("btnResetGame", in<engine::Button>(h, sc, "btnResetGame"));
    c.label("btnCancel", in<engine::Button>(h, sc, "btnCancel"));
    c.expect({"btnResetting", in(h, sc, "btnResetting"), inset(c.screen(), 10, 10), "the stage"});
}

void moreSettings(GameHarness& h, Checker& c) {
    const std::string sc = "ui.settings_more_settings";
    enterScreen(h, sc);
    auto credits = in<engine::Button>(h, sc, "btnCredits");
    ASSERT_TRUE(credits);
    c.title("btnMoreSettings", in(h, sc, "title"), credits->background()->contentBounds().yMin, "the buttons");
    for (const char* key : {"btnCredits", "btnSupport", "btnPrivacyPolicy"}) c.label(key, in<engine::Button>(h, sc, key));
    auto panel = inScene(h, sc, "moreSettingsPanel");
    ASSERT_TRUE(panel);
    c.expect({"hintsCooldownTimer", in(h, sc, "hintsCooldownTimer"), inset(panel->contentBounds(), 10, 10), "the panel"});
    // The access-code dialog's buttons, drawn while it is closed as when it is open.
    c.label("btnContinue", in<engine::Button>(h, sc, "btnAccessContinue"));
    c.label("btnCancel", in<engine::Button>(h, sc, "btnAccessCancel"));
}

// The rating overlay: its title and text above the stars, and its three buttons.
void rateApp(GameHarness& h, Checker& c) {
    const std::string sc = "overlays.rate_app";
    enterScreen(h, sc);
    const auto& s = h.game().screen;
    auto title = in(h, sc, "rateAppTitle"), text = in(h, sc, "rateAppText");
    auto stars = inScene(h, sc, "rateAppStars");
    ASSERT_TRUE(title && text && stars);
    c.expect({"rateAppTitle", title, {s.centerX - 350, s.screenTop, s.centerX + 350, c.topOf(text)}, "the room above its text"});
    c.expect({"rateAppText", text, {s.centerX - 350, c.bottomOf(title), s.centerX + 350, stars->contentBounds().yMin}, "the room above the stars"});
    for (const char* key : {"btnRateApp", "btnRemindMe", "btnNoThanks"}) c.label(key, in<engine::Button>(h, sc, key));
}

void credits(GameHarness& h, Checker& c) {
    const std::string sc = "ui.settings_credits";
    enterScreen(h, sc);
    auto panel = inScene(h, sc, "creditsPanel");
    auto web = in<engine::Button>(h, sc, "btnWebsite");
    ASSERT_TRUE(panel && web);
    const Bounds p = panel->contentBounds();
    c.title("btnCredits", in(h, sc, "title"), p.yMin, "the panel");
    c.expect({"credits", in(h, sc, "credits"), {p.xMin + 10, p.yMin + 10, p.xMax - 10, web->background()->contentBounds().yMin}, "the panel above its links"});
}

void howToPlay(GameHarness& h, Checker& c) {
    const std::string sc = "ui.settings_how_to_play";
    enterScreen(h, sc);
    const auto& s = h.game().screen;
    auto title = in(h, sc, "title");
    auto caption = in(h, sc, "howToPlayCaption");
    auto slide = inScene(h, sc, "howToPlaySlide1");
    ASSERT_TRUE(title && caption && slide);
    const double slidesTop = slide->contentBounds().yMin;
    c.title("btnHowToPlay", title, c.topOf(caption), "the caption");
    for (int n = 1; n <= 12; ++n) {
        if (n > 1) {
            ASSERT_TRUE(h.tap(inScene(h, sc, "howToPlayDot" + std::to_string(n))));
        }
        c.expect({"howToPlayText" + std::to_string(n), caption, {s.centerX - 380, c.bottomOf(title), s.centerX + 380, slidesTop},
                  "the room between the title and the slides"});
    }
}

void letter(GameHarness& h, Checker& c, const std::string& sc, const std::string& key) {
    h.enter(sc);
    h.advance(7100);  // the translation box and the Continue are in
    // English reads the letter's own picture; the box shows only for the other languages.
    if (h.game().core.langNotEnglish())
        c.inside(key, in(h, sc, "translationText"), inScene(h, sc, "translationPanel"), 10, "the translation box");
    c.expect({"btnContinue", in(h, sc, "continueLabel"), c.screen(), "the stage"});
}

// The texts a scene says on the message line: every text but those of the screens, dialogs and
// bubbles, which have boxes of their own.
bool messageLineText(const std::string& key) {
    static const std::set<std::string> elsewhere = {
        "btnStart", "btnContinue", "btnResetGame", "btnHowToPlay", "btnMoreGames", "btnSettings", "btnExitGame",
        "btnExitGameConfirm", "learnToPlayBeforeStarting", "accessFromMainMenu", "btnNoThanks", "rateAppTitle", "rateAppText",
        "btnRateApp", "btnRemindMe", "newGame", "fastTravelPossible", "postcardDialogHeader", "postcardDialogText",
        "postcardButtonCreatePostcard", "postcardButtonMyPostcards", "titleHint", "hintsNeedMoreHelp",
        "hintsWatchVideoForHint", "hintCooldownTimeLeft", "hintsCooldownTimerSettingAlert", "btnOkay", "touchCameraImage",
        "touchPathContinue", "postcardTapToChangeGreeting", "postcardShareWithFriends", "postcardGreeting1",
        "postcardGreeting2", "postcardGreeting3", "postcardGreeting4", "postcardGreeting5", "postcardGreeting6",
        "postcardAlertNotAbleToShareHeading", "postcardAlertNotAbleToShareText", "loading", "btnNewsletter",
        "btnMoreSettings", "noAudio", "btnResetConfirm", "btnCancel", "btnResetting", "btnCredits", "credits",
        "btnSupport", "btnPrivacyPolicy", "hintsCooldownTimer", "storyIntroText", "storyExitText", "postcardNoPostcards",
        "postcardConfirmDeleteHeader", "btnDelete", "relatedGamesTitle", "relatedGamesPart1", "relatedGamesPart3",
        "relatedGamesTapImage", "thankYouText", "btnMainMenu", "btnAllGamesOnStore"};
    return !elsewhere.count(key) && key.rfind("howToPlayText", 0) != 0;
}

// The HUD over a world scene: the message line with every message, the help dialog with every
// hint, the postcard dialog, the tooltip bubbles and the satchel's item label.
void hud(GameHarness& h, Checker& c, const std::string& language) {
    h.enter("scenes.bow");
    h.advance(1000);
    auto& g = h.game();
    const Json& table = g.languages[language];
    const auto bar = g.message.userDisplayMessageBg;
    for (const auto& [key, value] : table.items()) {
        if (!value.is_string() || !messageLineText(key)) continue;
        g.message.show(value.get<std::string>());
        c.inside(key, g.message.userDisplayMessageText, bar, 2, "the message line");
    }
    g.message.hide();

    // The hint text, with the longest place number the walkthrough appends.
    auto& hud = g.hud;
    const Bounds panel = inset(hud.helpDialogTextBg->contentBounds(), 10, 10);
    const double buttonTop = hud.btnHelpDialogWatchVideo->background()->contentBounds().yMin;
    for (const auto& [category, text] : table["hints"].items()) {
        g.core.showHelpDialog(text.get<std::string>() + "13 or 14");
        const double headerBottom = c.bottomOf(hud.helpDialogHeaderText), needMoreTop = c.topOf(hud.helpDialogNeedMoreHelpText);
        c.expect({"hints." + category, hud.helpDialogText, {panel.xMin, headerBottom, panel.xMax, needMoreTop}, "the room between the header and the line under it"});
    }
    c.expect({"titleHint", hud.helpDialogHeaderText, {panel.xMin, panel.yMin, panel.xMax, c.topOf(hud.helpDialogText)}, "the panel above the hint"});
    c.expect({"hintsNeedMoreHelp", hud.helpDialogNeedMoreHelpText, {panel.xMin, c.bottomOf(hud.helpDialogText), panel.xMax, buttonTop}, "the room above the video button"});
    c.label("hintsWatchVideoForHint", hud.btnHelpDialogWatchVideo);
    g.core.closeHelpDialog();

    ASSERT_TRUE(h.tap("btnHUDPostcard"));
    h.advance(600);
    const Bounds card = inset(hud.postcardDialogTextBg->contentBounds(), 10, 10);
    const double cardsTop = hud.postcardBtnAdd->contentBounds().yMin;
    c.expect({"postcardDialogHeader", hud.postcardDialogHeaderText, {card.xMin, card.yMin, card.xMax, c.topOf(hud.postcardDialogText)}, "the panel above its text"});
    c.expect({"postcardDialogText", hud.postcardDialogText, {card.xMin, c.bottomOf(hud.postcardDialogHeaderText), card.xMax, cardsTop}, "the room above the cards"});
    // Each caption keeps to its own card's half of the panel.
    const double cx = g.screen.centerX;
    c.expect({"postcardButtonCreatePostcard", hud.postcardBtnAddText, {card.xMin, cardsTop, cx - 5, card.yMax}, "its half of the panel"});
    c.expect({"postcardButtonMyPostcards", hud.postcardBtnAllText, {cx + 5, cardsTop, card.xMax, card.yMax}, "its half of the panel"});
    ASSERT_TRUE(h.tap("btnPostcardDialogClose"));
    h.advance(600);

    // Every bubble has the same look; the HUD's own two show every bubble text in turn.
    auto& tip = hud.fastTravelBubble;
    for (const char* key : {"fastTravelPossible", "hintCooldownTimeLeft", "touchPathContinue", "touchCameraImage"}) {
        tip.text->setText(g.core.getLangText(key));
        c.inside(key, tip.text, tip.bg, 6, "its bubble");
    }

    // The one-time notice about the cooldown, on the first hint.
    g.inventory.showItemsHolder();
    h.advance(300);
    ASSERT_TRUE(h.tap("btnHUDHints"));
    expectAlertFits(h, c, "hintsCooldownTimerSettingAlert", {"btnOkay"});
    g.core.closeHelpDialog();
    h.advance(600);

    // Every item's name in the satchel's label.
    const Json satchel = g.items;
    for (const auto& item : satchel) {
        const std::string id = item.get<std::string>();
        testing_support::selectItem(h, id, 50);
        // A plain black box with no outline: the letters need only stay on it.
        c.expect({"items." + id, hud.itemLabelText, inset(hud.itemLabelTextBg->contentBounds(), 2, 0), "the item label"});
    }
}

// Every item but the clue items, which open their picture when tapped instead of naming
// themselves.
Json satchelOfEveryItem() {
    Json items = Json::array();
    for (const auto& id : game::tables::allItems())
        if (id.rfind("clue_", 0) != 0) items.push_back(id);
    return items;
}

// The measure itself: a label made too long for its button is seen running out on both sides,
// and one that fits is not, hidden or shown.
TEST(FitCheck, ALabelTooLongForItsButtonRunsOutOnBothSides) {
    GameHarness h(inLanguage("english"));
    h.skipSplash();
    enterScreen(h, "ui.settings");
    auto button = in<engine::Button>(h, "ui.settings", "btnRateApp");
    ASSERT_TRUE(button);
    const Bounds box = inset(button->background()->contentBounds(), 4, 4);
    button->labelText()->alpha = 0;
    const auto fits = drawnBounds(h, *button->labelText());
    ASSERT_TRUE(fits);
    EXPECT_EQ(overflow(*fits, box), "");
    button->setLabel("A label far too long to stay inside a button of this width");
    const auto tooLong = drawnBounds(h, *button->labelText());
    ASSERT_TRUE(tooLong);
    const std::string by = overflow(*tooLong, box);
    EXPECT_NE(by.find("left by"), std::string::npos) << by;
    EXPECT_NE(by.find("right by"), std::string::npos) << by;
    EXPECT_EQ(by.find("top"), std::string::npos) << by;
    button->setLabel("");
    EXPECT_FALSE(drawnBounds(h, *button->labelText())) << "an empty label draws no letter";
}

class EveryLanguage : public testing::TestWithParam<std::string> {};

TEST_P(EveryLanguage, EveryTextStaysInsideItsBox) {
    const std::string language = GetParam();
    auto options = inLanguage(language);
    options.save("table_items.json", satchelOfEveryItem());
    GameHarness h(options);
    Checker c(h, language);
    mainMenu(h, c);
    settings(h, c);
    moreSettings(h, c);
    credits(h, c);
    howToPlay(h, c);
    rateApp(h, c);
    letter(h, c, "ui.story_intro", "storyIntroText");
    letter(h, c, "ui.story_exit", "storyExitText");
    hud(h, c, language);
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, testing::ValuesIn(game::tables::languageKeys()),
                         [](const auto& info) { return info.param; });

}  // namespace
