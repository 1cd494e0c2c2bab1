// The postcard editor: the card over the current scene, the greeting, the share gates, the
// PNG it writes and its name, the not-available alert, deleting, and names from the saved
// table that are not the editor's own.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "tests/game/framework_fixtures.hpp"
#include "tests/support/play.hpp"

using testing_support::GameHarness;
using testing_support::GameOptions;
using Json = nlohmann::json;

namespace {

// Seconds since the epoch of a local date and time.
double localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    // tm counts years from 1900 and months from 0, so March 2027 is stored as 127 and 2.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // A negative value lets mktime work out whether summer time holds on that date. A fixed 0
    // could shift the result by an hour in some time zones.
    t.tm_isdst = -1;
    return static_cast<double>(std::mktime(&t));
}

// A game in a room with a picture of its own, the HUD shown.
struct InARoom {
    // Shared with the scenes made from the options, so a test can read the room's tap count while
    // the game runs.
    std::shared_ptr<framework_test::Probes> probes;
    std::unique_ptr<GameHarness> h;

    // The options come by value because the constructor adds to them; the caller's copy stays as
    // it was.
    explicit InARoom(GameOptions o = framework_test::startingIn("test.room")) {
        // Settings that a test has saved itself are kept; only a game without any gets the ones
        // for the room.
        if (o.documents.count("table_settings.json") == 0)
            o.save("table_settings.json", framework_test::settingsInGame("test.room"));
        o.flags.appSkipIntro = true;
        // The probes go into the options, so this must come before the harness is built from them.
        // The same holds for onCreate, which has to be in place when the room is made.
        probes = framework_test::addProbes(o, {"test.room"});
        (*probes)["test.room"].onCreate = [](game::Game& g, engine::Group& view) {
            // The rectangle is centred on (512, 384) and fills 1024 by 768, so the capture has
            // something drawn to take in.
            auto floor = g.engine.display.newRect(&view, 512, 384, 1024, 768);
            floor->name = "roomFloor";
            floor->setFillColor(0.3, 0.5, 0.35);
        };
        h = std::make_unique<GameHarness>(o);
        h->game().hud.show();
        // Gives the HUD time to fade in, so tests can tap its buttons straight away.
        h->advance(450);
    }
    game::Postcard& postcard() { return h->game().postcard; }
    // Opens the editor on the room's view without going through the HUD. After 220 ms the capture
    // has shrunk to the card and the share button is shown, but other parts may still be fading
    // in.
    void openEditor() {
        postcard().open(h->engine().scenes.getScene("test.room")->view());
        h->advance(220);
    }
    // Needs an open editor: the cast result is used unchecked, so without a greeting on the screen
    // this would crash and not fail as a check.
    std::string greeting() { return std::dynamic_pointer_cast<engine::Text>(h->find("postcardGreeting"))->text(); }
    std::string text(const std::string& key) { return h->game().core.getLangText(key); }
    // A failed ASSERT leaves only this method, not the test that called it. The test runs on and
    // its later checks fail as well.
    void share() { ASSERT_TRUE(h->tap("postcardBtnShare")); }
    // Lists the PNG files directly in the documents folder, without looking into folders below it.
    std::vector<std::string> pngs() {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(h->documents()))
            if (e.path().extension() == ".png") out.push_back(e.path().filename().string());
        // A directory iterator gives no fixed order, so the names are sorted to make the result
        // repeatable.
        std::sort(out.begin(), out.end());
        return out;
    }
};

// The stream is a temporary that closes at the end of the statement, so the one-byte file is
// complete on return.
void touchFile(const std::filesystem::path& p) { std::ofstream(p, std::ios::binary) << "x"; }

}  // namespace

TEST(Postcard, TheHudsCreateCardOpensTheEditorOverTheCurrentScene) {
    InARoom r;
    auto& h = *r.h;
    // The player's way to the editor: the satchel, the postcard button beside it, then the button
    // that adds a card. Each step waits 600 ms for the next button to come in.
    ASSERT_TRUE(h.tap("satchelClosed"));
    h.advance(600);
    ASSERT_TRUE(h.tap("btnHUDPostcard"));
    h.advance(600);
    ASSERT_TRUE(h.tap("postcardBtnAdd"));
    // Checked with no time passing: the dialog is invisible, the editor open and the HUD marked
    // hidden right at the tap.
    EXPECT_EQ(h.find("groupPostcardDialog")->alpha, 0);
    EXPECT_TRUE(r.postcard().isOpen());
    EXPECT_FALSE(h.game().hud.groupHUDVisible);
    EXPECT_TRUE(h.effectPlaying("bling1"));
    // The capture first covers the scene exactly, then shrinks to a card 760 wide.
    auto capture = h.find("postcardCapture");
    ASSERT_TRUE(capture);
    EXPECT_EQ(capture->width, 1024);
    EXPECT_EQ(capture->height, 768);
    // The back button does not exist while the card is still shrinking.
    EXPECT_FALSE(h.find("postcardBtnBack"));
    h.advance(220);
    // The width itself stays 1024 and only the scale changes, to 760 / 1024 = 0.7421875. The
    // card's size must therefore be taken as width times scale.
    EXPECT_DOUBLE_EQ(capture->width * capture->xScale, 760);
    EXPECT_TRUE(h.isShown("postcardBtnShare"));
    EXPECT_EQ(r.greeting(), r.text("postcardGreeting1"));
    // The rest of the editor fades in after the card has reached its size, so it needs a second
    // 220 ms.
    h.advance(220);
    for (const char* name : {"postcardBtnBack", "postcardTapToChangeGreeting", "shareWithFriendsText", "postcardGreeting",
                             "postcardGreetingShadow", "postcardTitle", "postcardLogo"})
        EXPECT_EQ(h.find(name)->alpha, 1) << name;
    EXPECT_EQ(h.find("postcardLoadingIndicator")->alpha, 0);

    // The blocker keeps the scene from taking touches.
    const int taps = (*r.probes)["test.room"].taps;
    // The point lies outside the card, which covers x from 132 to 892 and y from 99 to 669. Only
    // the blocker can stop this tap.
    h.tap(60, 700);
    EXPECT_EQ((*r.probes)["test.room"].taps, taps);
}

TEST(Postcard, TheCardIs760WideWhateverTheScreenAndKeepsItsDistancesFromTheEdges) {
    struct Case {
        int width, height;
        double cardHeight;
    };
    // The height follows from the screen's shape: 760 * 768 / 1024 = 570, and 760 * 720 / 1280 =
    // 427.5. 960 by 720 has the shape of 1024 by 768 and gives 570 again.
    const Case cases[] = {{1024, 768, 570}, {1280, 720, 427.5}, {960, 720, 570}};
    for (const auto& c : cases) {
        GameOptions o = framework_test::startingIn("test.room");
        o.width = c.width;
        o.height = c.height;
        InARoom r(o);
        r.openEditor();
        auto& h = *r.h;
        auto capture = h.find("postcardCapture");
        const double w = capture->width * capture->xScale, ch = capture->height * capture->yScale;
        EXPECT_DOUBLE_EQ(w, 760) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(ch, c.cardHeight) << c.width << "x" << c.height;
        // The card is centred on y 384. At a height of 570 its top is 99 and the greeting sits at
        // 149; at 427.5 the top is 170.25 and the greeting sits at 220.25.
        const double top = 384 - ch / 2, bottom = 384 + ch / 2;
        EXPECT_DOUBLE_EQ(h.find("postcardGreeting")->y, top + 50);
        // The shadow is the greeting's text again, two units further right and down.
        EXPECT_DOUBLE_EQ(h.find("postcardGreetingShadow")->y, top + 52);
        EXPECT_DOUBLE_EQ(h.find("postcardGreetingShadow")->x, 514);
        EXPECT_DOUBLE_EQ(h.find("postcardTapToChangeGreeting")->y, top - 30);
        EXPECT_DOUBLE_EQ(h.find("postcardTitle")->y, bottom - 75);
        EXPECT_DOUBLE_EQ(h.find("postcardLogo")->x, 512 - 380 + 40);
        EXPECT_DOUBLE_EQ(h.find("postcardLogo")->y, bottom - 40);
        // The share button and its caption hang on the card's right edge and the middle of the
        // screen, so the card's height does not move them.
        EXPECT_DOUBLE_EQ(h.find("postcardBtnShare")->x, 512 + 380 + 60);
        EXPECT_DOUBLE_EQ(h.find("postcardBtnShare")->y, 384 - 80);
        EXPECT_DOUBLE_EQ(h.find("shareWithFriendsText")->y, 384 - 160);
    }
}

TEST(Postcard, TheGreetingCyclesAndStartsAtOneOnEveryOpening) {
    InARoom r;
    r.openEditor();
    // The editor opens with greeting 1, so the sixth tap wraps back to it. The seventh stops at 2,
    // which makes the return to 1 after reopening a real reset and no coincidence.
    for (int expected : {2, 3, 4, 5, 6, 1, 2}) {
        ASSERT_TRUE(r.h->tap("postcardCapture"));
        EXPECT_EQ(r.greeting(), r.text("postcardGreeting" + std::to_string(expected)));
        // The two texts are separate objects, and a tap has to change both.
        EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(r.h->find("postcardGreetingShadow"))->text(), r.greeting());
    }
    // Rules out that the comparisons above passed only because both texts were empty.
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(r.text("postcardGreeting" + std::to_string(i)).empty()) << i;

    ASSERT_TRUE(r.h->tap("postcardBtnBack"));
    EXPECT_TRUE(r.h->effectPlaying("menuButtonClick"));
    EXPECT_TRUE(r.h->game().hud.groupHUDVisible);  // the HUD fades in while the editor fades out
    r.h->advance(220);
    // The editor counts as open until its fade has ended; then its group and the loading indicator
    // are both gone.
    EXPECT_FALSE(r.postcard().isOpen());
    EXPECT_FALSE(r.h->find("postcardEditor"));
    EXPECT_FALSE(r.h->find("postcardLoadingIndicator"));
    r.openEditor();
    EXPECT_EQ(r.greeting(), r.text("postcardGreeting1"));
}

TEST(PostcardShare, SavesAPngListsItAndSharesItOncePerGate) {
    GameOptions o = framework_test::startingIn("test.room");
    o.flags.publishForAppStore = 6;  // no loading layer over the editor after a share
    InARoom r(o);
    auto& h = *r.h;
    // Without a share sheet the editor shows an alert and saves nothing, so tests of a real share
    // switch it on first.
    h.engine().native.shareSheetAvailable = true;
    r.openEditor();
    // Asked for before the share: no time passes in between, so the card gets this very name.
    // Afterwards the name would be taken and another one returned.
    const std::string first = r.postcard().newPostcardName();
    r.share();
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
    EXPECT_EQ(h.find("postcardLoadingIndicator")->alpha, 0);
    // Braces round one string make a JSON array with one element, which is the form of the saved
    // list.
    EXPECT_EQ(h.game().postcards, Json{first});
    EXPECT_EQ(h.saved("table_postcards.json"), Json{first});
    // A real PNG of the card group alone: the card 760 wide, and as high as the card with
    // whatever of the greeting stands out above it.
    auto pic = h.engine().assets.image(first, engine::Directory::Documents);
    // A file that did not load as a picture would come back as a placeholder.
    EXPECT_FALSE(pic->isPlaceholder());
    const engine::Bounds card = h.find("groupPostcard")->contentBounds();
    EXPECT_EQ(pic->width(), 760);
    // The bounds are rounded outwards to whole pixels, the bottom up and the top down, so no part
    // of a row is cut off.
    EXPECT_EQ(pic->height(), std::ceil(card.yMax) - std::floor(card.yMin));
    EXPECT_GE(pic->height(), 570);
    // Saving happens within the tap, while the share sheet follows a little later. The file is
    // therefore complete before it is handed over.
    EXPECT_TRUE(h.engine().native.sharedFiles.empty());
    h.advance(120);
    EXPECT_EQ(h.engine().native.sharedFiles, std::vector<std::string>{first});

    // Within the gate's 2000 ms the button is dead.
    h.advance(1000);
    // This tap comes 1120 ms after the first share. It neither saves nor shares, although the
    // button itself can still be tapped.
    r.share();
    h.advance(200);
    EXPECT_EQ(h.game().postcards.size(), 1u);
    EXPECT_EQ(h.engine().native.sharedFiles.size(), 1u);

    // Now 2120 ms have passed since the first share but only 1000 since the dead tap, so a dead
    // tap does not start the gate anew.
    h.advance(800);
    r.share();
    h.advance(120);
    ASSERT_EQ(h.game().postcards.size(), 2u);
    const std::string second = h.game().postcards[1];
    // More than two seconds lie between the shares, so the time in the name alone makes them
    // differ.
    EXPECT_NE(second, first);
    EXPECT_TRUE(game::Postcard::isPostcardName(second));
    EXPECT_EQ(h.engine().native.sharedFiles.back(), second);
    EXPECT_EQ(r.pngs().size(), 2u);
    EXPECT_TRUE(h.engine().native.alerts().empty());
}

TEST(PostcardShare, TheNameIsTheLocalDateAndTimeWithoutLeadingZeros) {
    GameOptions o = framework_test::startingIn("test.room");
    // The base is built from local time, so the expected name is the same in whatever time zone
    // the test runs.
    o.wallClockBase = localTime(2027, 3, 9, 7, 5, 3);
    InARoom r(o);
    EXPECT_EQ(r.postcard().newPostcardName(), "postcard_2027-3-9_7.5.3.png");
}

TEST(PostcardShare, ASecondCardInTheSameSecondDoesNotOverwriteTheFirst) {
    GameOptions o = framework_test::startingIn("test.room");
    o.wallClockBase = localTime(2026, 11, 30, 21, 40, 0);
    o.documents["postcard_2026-11-30_21.40.0.png"] = "an earlier card";
    // The plain name has a file and is listed, while the one ending in -2 is only listed. Both
    // count as taken, so the new card gets -3.
    o.save("table_postcards.json", Json{"postcard_2026-11-30_21.40.0.png", "postcard_2026-11-30_21.40.0-2.png"});
    InARoom r(o);
    auto& h = *r.h;
    h.engine().native.shareSheetAvailable = true;
    r.openEditor();
    r.share();
    const std::string made = "postcard_2026-11-30_21.40.0-3.png";
    EXPECT_EQ(h.game().postcards.back(), made);
    // The content is compared, not just the file's presence, because an overwritten card would
    // still exist.
    EXPECT_EQ(h.readDocument("postcard_2026-11-30_21.40.0.png"), "an earlier card");
    EXPECT_TRUE(std::filesystem::exists(h.documents() / made));
    // A name with a number added must also pass the check, or the card could be neither shared
    // from the gallery nor deleted.
    EXPECT_TRUE(game::Postcard::isPostcardName(made));
}

TEST(PostcardShare, WithoutAShareSheetTheAlertShowsAndNothingIsSaved) {
    // The share sheet is left at its default, which is not available.
    InARoom r;
    auto& h = *r.h;
    r.openEditor();
    r.share();
    ASSERT_EQ(h.engine().native.alerts().size(), 1u);
    const auto& alert = h.engine().native.alerts()[0];
    EXPECT_EQ(alert.title, r.text("postcardAlertNotAbleToShareHeading"));
    EXPECT_EQ(alert.message, r.text("postcardAlertNotAbleToShareText"));
    EXPECT_EQ(alert.buttons, std::vector<std::string>{r.text("btnOkay")});
    EXPECT_FALSE(alert.title.empty());
    EXPECT_EQ(h.find("postcardLoadingIndicator")->alpha, 0);  // the back button stays usable
    // The list and the folder are checked separately, since a card could be left in one and not
    // the other.
    EXPECT_TRUE(h.game().postcards.empty());
    EXPECT_TRUE(r.pngs().empty());
    // The alert has to be answered before the editor's own back button is tapped.
    ASSERT_TRUE(h.tap("alertButton1"));
    ASSERT_TRUE(h.tap("postcardBtnBack"));
    h.advance(220);
    EXPECT_FALSE(r.postcard().isOpen());
}

TEST(PostcardShare, TheDesktopLayoutHasNoShareButton) {
    GameOptions o = framework_test::startingIn("test.room");
    o.flags.publishOnDesktop = true;
    InARoom r(o);
    // With the sheet available, the absence of the button can only come from the desktop flag.
    r.h->engine().native.shareSheetAvailable = true;
    r.openEditor();
    EXPECT_FALSE(r.h->isShown("postcardBtnShare"));
    // Taps the place where the button would be, (952, 304), to show that no invisible one answers
    // there.
    r.h->tap(512 + 380 + 60, 384 - 80);
    r.h->advance(200);
    EXPECT_TRUE(r.pngs().empty());
    EXPECT_TRUE(r.h->engine().native.alerts().empty());
}

TEST(PostcardShare, AResumeClosesTheEditorAtOnceOnEditionsTwoToFour) {
    for (int edition : {1, 2, 3, 4, 6}) {
        GameOptions o = framework_test::startingIn("test.room");
        o.flags.publishForAppStore = edition;
        InARoom r(o);
        r.h->engine().native.shareSheetAvailable = true;
        r.openEditor();
        r.share();
        r.h->advance(150);
        // The loading layer appears after a share only on editions 2 and 3. Edition 4 closes on a
        // resume without ever showing it, so the two conditions are not the same.
        EXPECT_EQ(r.h->find("postcardLoadingIndicator")->alpha, edition == 2 || edition == 3 ? 1 : 0) << edition;
        r.h->resume();
        const bool closes = edition >= 2 && edition <= 4;
        // No time is advanced after the resume, so the editor has to be gone without a fade.
        EXPECT_EQ(r.postcard().isOpen(), !closes) << edition;
        EXPECT_EQ(static_cast<bool>(r.h->find("postcardLoadingIndicator")), !closes) << edition;
        // The HUD comes back exactly where the editor has closed; elsewhere it stays hidden behind
        // it.
        EXPECT_EQ(r.h->game().hud.groupHUDVisible, closes) << edition;
    }
}

TEST(PostcardShare, TheGallerysShareUsesItsOwnGateAndSavesNothing) {
    const std::string name = "postcard_2026-12-26_12.0.0.png";
    GameOptions o = framework_test::startingIn("test.room");
    // The card is already saved and listed, as the gallery would find it.
    o.documents[name] = "png";
    o.save("table_postcards.json", Json{name});
    InARoom r(o);
    auto& h = *r.h;
    h.engine().native.shareSheetAvailable = true;
    EXPECT_TRUE(r.postcard().tapBtnShare(name));
    EXPECT_TRUE(h.effectPlaying("menuButtonClick"));
    // The result is true here as well, so it does not tell whether anything was shared. Only the
    // list of shared files does.
    EXPECT_TRUE(r.postcard().tapBtnShare(name));  // gate closed: ignored
    h.advance(120);
    EXPECT_EQ(h.engine().native.sharedFiles, std::vector<std::string>{name});
    EXPECT_EQ(h.game().postcards, Json{name});
    // The editor's gate is a separate one.
    r.openEditor();
    // Only 340 ms after the gallery's share, so its gate is still closed, and yet the editor's
    // share goes through.
    r.share();
    h.advance(120);
    EXPECT_EQ(h.engine().native.sharedFiles.size(), 2u);
    // Brings the time since the gallery's first share to 2260 ms, past its gate of 2000.
    h.advance(1800);
    EXPECT_TRUE(r.postcard().tapBtnShare(name));
    h.advance(120);
    EXPECT_EQ(h.engine().native.sharedFiles.size(), 3u);
}

TEST(PostcardNames, OnlyTheFormTheEditorWritesIsAPostcardName) {
    // A lone 0 is a valid hour, minute or second, and an added number starts at 2.
    const char* accepted[] = {"postcard_2027-3-9_7.5.3.png",       "postcard_2026-12-31_23.59.59.png",
                              "postcard_2026-1-1_0.0.0.png",       "postcard_2026-1-1_0.0.0-2.png",
                              "postcard_2026-10-20_10.10.10-17.png"};
    // The refused names cover leading zeros in each field, values out of range such as month 13 or
    // minute 60, added numbers of 1 or 02, the ending in capitals or doubled, paths before or
    // after the name, and stray white space.
    const char* refused[] = {"postcard_2027-03-9_7.5.3.png",   "postcard_2027-3-09_7.5.3.png",
                             "postcard_2027-3-9_07.5.3.png",   "postcard_2027-3-9_7.05.3.png",
                             "postcard_2027-3-9_7.5.03.png",   "postcard_2027-13-9_7.5.3.png",
                             "postcard_2027-3-32_7.5.3.png",   "postcard_2027-3-9_24.5.3.png",
                             "postcard_2027-3-9_7.60.3.png",   "postcard_2027-3-9_7.5.3-1.png",
                             "postcard_2027-3-9_7.5.3-02.png", "postcard_2027-3-9_7.5.3.PNG",
                             "postcard_2027-3-9_7.5.3.png.png", "../postcard_2027-3-9_7.5.3.png",
                             "/tmp/postcard_2027-3-9_7.5.3.png", "sub/postcard_2027-3-9_7.5.3.png",
                             "postcard_2027-3-9_7.5.3.png/..", "postcard_2027-3-9_7.5.3.png\n",
                             " postcard_2027-3-9_7.5.3.png",   "table_settings.json",
                             "postcard_.png",                  ""};
    for (const char* n : accepted) EXPECT_TRUE(game::Postcard::isPostcardName(n)) << n;
    for (const char* n : refused) EXPECT_FALSE(game::Postcard::isPostcardName(n)) << n;
    // The length of 33 is given so that the string keeps its zero byte and what follows it.
    // Without it the string would end after ".png" and be an accepted name.
    EXPECT_FALSE(game::Postcard::isPostcardName(std::string("postcard_2027-3-9_7.5.3.png\0.json", 33)));
}

TEST(PostcardDelete, RemovesTheNameAndTheFile) {
    const std::string a = "postcard_2026-12-1_9.0.0.png", b = "postcard_2026-12-2_9.0.0.png";
    GameOptions o = framework_test::startingIn("test.room");
    o.documents[a] = "a";
    o.documents[b] = "b";
    o.save("table_postcards.json", Json{a, b});
    InARoom r(o);
    auto& h = *r.h;
    // Clears earlier output, so the line looked for below must come from this deletion.
    h.clearConsole();
    r.postcard().deletePostcard(a);
    EXPECT_EQ(h.game().postcards, Json{b});
    EXPECT_EQ(h.saved("table_postcards.json"), Json{b});
    EXPECT_FALSE(std::filesystem::exists(h.documents() / a));
    EXPECT_TRUE(h.printed("File removed"));

    // A name that is not listed still rewrites the list and still tries its file.
    std::filesystem::remove(h.documents() / "table_postcards.json");
    h.clearConsole();
    r.postcard().deletePostcard("postcard_2026-12-3_9.0.0.png");
    // The saved list was removed just before, so finding it again proves that it was rewritten.
    EXPECT_EQ(h.saved("table_postcards.json"), Json{b});
    EXPECT_FALSE(h.printed("File removed"));
    // Only the start of the line is compared, so whatever follows the words does not matter.
    EXPECT_TRUE(std::any_of(h.console().begin(), h.console().end(),
                            [](const std::string& l) { return l.rfind("File does not exist", 0) == 0; }));

    // With the list empty nothing is rewritten, but the file still goes.
    r.postcard().deletePostcard(b);
    // Removing the last name still writes the list, now as an empty array. Only a list that was
    // empty beforehand is left unwritten.
    EXPECT_EQ(h.saved("table_postcards.json"), Json::array());
    std::filesystem::remove(h.documents() / "table_postcards.json");
    // The file was deleted at the top of the test, so it is made again for a deletion that finds
    // nothing listed.
    touchFile(h.documents() / a);
    r.postcard().deletePostcard(a);
    EXPECT_FALSE(h.savedExists("table_postcards.json"));
    EXPECT_FALSE(std::filesystem::exists(h.documents() / a));
}

TEST(PostcardDelete, NamesFromTheSavedTableThatAreNotPostcardsNeverReachTheDisk) {
    const std::string real = "postcard_2026-12-26_12.0.0.png";
    // Files the game needs, paths that lead out of the folder or below it, and a name built like a
    // card's but with the year 1.
    const Json hostile = {"table_steps.json", "table_settings.json", "../table_steps.json", "sub/x.png",
                          "/etc/hostname",    "postcard_1-1-1_1.1.1.png"};
    Json listed = hostile;
    listed.push_back(real);
    GameOptions o = framework_test::startingIn("test.room");
    o.documents[real] = "png";
    // This file really exists, so its survival below shows that the name was refused and not
    // merely that there was nothing to delete.
    o.documents["postcard_1-1-1_1.1.1.png"] = "not one of ours";
    o.save("table_postcards.json", listed);
    InARoom r(o);
    auto& h = *r.h;
    // Writes the steps to disk, so that there is a file to lose when its name is passed to the
    // deletion.
    h.game().core.saveSteps();
    ASSERT_TRUE(h.savedExists("table_steps.json"));
    h.engine().native.shareSheetAvailable = true;

    for (const auto& n : hostile) {
        const std::string name = n.get<std::string>();
        r.postcard().tapBtnShare(name);
        // Longer than the gallery's gate of 2000 ms. Otherwise the names after the first would be
        // ignored because of the gate and the test would say nothing about the names.
        h.advance(2100);
    }
    EXPECT_TRUE(h.engine().native.sharedFiles.empty());

    // Deleting a refused name still takes it out of the list, which is how the list shrinks to the
    // one real card, but its file stays.
    for (const auto& n : hostile) r.postcard().deletePostcard(n.get<std::string>());
    EXPECT_TRUE(h.savedExists("table_steps.json"));
    EXPECT_TRUE(h.savedExists("table_settings.json"));
    EXPECT_TRUE(std::filesystem::exists(h.documents() / "postcard_1-1-1_1.1.1.png"));
    EXPECT_EQ(h.game().postcards, Json{real});
    EXPECT_EQ(h.saved("table_postcards.json"), Json{real});

    // The real card still goes through both ways, so the check does not simply refuse everything.
    r.postcard().tapBtnShare(real);
    h.advance(120);
    EXPECT_EQ(h.engine().native.sharedFiles, std::vector<std::string>{real});
    r.postcard().deletePostcard(real);
    EXPECT_FALSE(std::filesystem::exists(h.documents() / real));
}

// The editor lies over a scene that has its own back key: the key closes the editor and only
// the next one leaves the scene.
TEST(Postcard, TheBackKeyClosesTheEditorAndLeavesTheSceneUnderIt) {
    GameHarness h;
    testing_support::enterSettled(h, "scenes.shanty_2_floor_2_clue", 500);
    h.game().postcard.open(h.engine().scenes.getScene("scenes.shanty_2_floor_2_clue")->view());
    // Long enough for the card to shrink and the rest of the editor, its back button included, to
    // fade in.
    h.advance(450);
    ASSERT_TRUE(h.game().postcard.isOpen());
    h.key("back");
    h.advance(450);
    EXPECT_FALSE(h.game().postcard.isOpen());
    EXPECT_FALSE(h.find("postcardEditor"));
    // The scene under the editor reacts to the same key, so this fails if one press reaches both.
    EXPECT_EQ(h.currentScene(), "scenes.shanty_2_floor_2_clue");
    // Escape does the same as the back key here, and with the editor gone it reaches the scene.
    h.key("escape");
    h.advance(1000);
    EXPECT_NE(h.currentScene(), "scenes.shanty_2_floor_2_clue");
}
