// The new-game notice against a real HTTP server on the loopback: a good answer, answers that
// must change nothing, hostile file names and addresses, downloads that fail (the splash's wait
// ends all the same), the availability switch, and the badge with its store page.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>
#include <unistd.h>

#include <jpeglib.h>
#include <zlib.h>

#include "game/tables/defaults.hpp"
#include "tests/support/game_harness.hpp"
#include "tests/support/play.hpp"
#include "tests/support/http_server.hpp"

using testing_support::GameHarness;
using testing_support::GameOptions;
using testing_support::inMenu;
using testing_support::offline;
using testing_support::TestHttpServer;
using testing_support::TestReply;

namespace {

const std::string kNoticePath = "/new-game-notification.json";
// Differs from the file name in the notice, "wayfarer_icon.png", so the tests can tell that the
// saved file is named by the notice and not by the address.
const std::string kIconPath = "/wayfarer.png";

// An 8 x 8 PNG.
std::string png() {
    static const unsigned char bytes[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
        0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x06, 0x00, 0x00, 0x00, 0xc4, 0x0f, 0xbe, 0x8b, 0x00, 0x00, 0x00, 0x12, 0x49,
        0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x38, 0x61, 0x23, 0xf7, 0x1f, 0x1f, 0x66, 0x18, 0x19, 0x0a, 0x00, 0x35, 0x42,
        0x88, 0x41, 0x69, 0xba, 0x32, 0xba, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // The length is given because the data holds zero bytes. Built from the pointer alone, the
    // string would end at the first of them.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// The same picture claiming another size in its header.
std::string pngClaiming(uint32_t w, uint32_t h) {
    std::string b = png();
    for (int i = 0; i < 4; ++i) {
        // Width stands at bytes 16 to 19 and height at 20 to 23, after the 8 byte signature and
        // the chunk's length and type. Both are written highest byte first: 30000 is 0x7530 and
        // becomes 00 00 75 30.
        b[16 + i] = static_cast<char>((w >> (24 - 8 * i)) & 0xff);
        b[20 + i] = static_cast<char>((h >> (24 - 8 * i)) & 0xff);
    }
    return b;
}

// The start of a JPEG: its marker, an application segment and the frame header, and no picture.
std::string jpegHeader(uint16_t w, uint16_t h) {
    std::string b = "\xff\xd8\xff\xe0";
    // Pieces with zero bytes inside are given their length, here 16, since a plain literal would
    // be cut at the first zero.
    b += std::string("\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16);
    b += "\xff\xc0";
    b += std::string("\x00\x11\x08", 3);
    // A JPEG frame header names the height before the width, each as two bytes with the high one
    // first: 9000 is 0x2328 and becomes 23 28.
    b += static_cast<char>(h >> 8);
    b += static_cast<char>(h & 0xff);
    b += static_cast<char>(w >> 8);
    b += static_cast<char>(w & 0xff);
    b += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    b += "\xff\xd9";
    return b;
}

// A whole grey JPEG of w x h.
std::string jpeg(int w, int h) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager has to be in place before jpeg_create_compress, which may already report
    // through it. The standard one ends the process on a fatal error, so no failure comes back to
    // this function.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer itself and sets out and size. The final values are there only
    // after jpeg_finish_compress, and the buffer is the caller's to free.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = w;
    info.image_height = h;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Must come after in_color_space is set, because the defaults are chosen from it.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // One row of w * 3 bytes, all 128. Equal red, green and blue make the grey, and the same row
    // is written for each line of the picture.
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3, 128);
    // jpeg_write_scanlines moves next_scanline on by itself, so the loop needs no counter.
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copied into the string before the buffer is freed.
    std::string bytes(reinterpret_cast<char*>(out), size);
    std::free(out);
    return bytes;
}

// Appends one PNG chunk: length, type, body, checksum. The length counts the body alone, while the
// checksum covers type and body, which is why the two are joined first. An empty body, as for
// IEND, gives length 0 and a checksum of the type only.
void putChunk(std::string& b, const std::string& type, const std::string& body) {
    auto put32 = [&](uint32_t v) {
        // Highest byte first, as PNG wants its numbers: 13 becomes 00 00 00 0d.
        for (int i = 3; i >= 0; --i) b += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    put32(static_cast<uint32_t>(body.size()));
    const std::string typed = type + body;
    b += typed;
    put32(static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

// An 8 x 8 RGBA PNG whose picture data inflates to `dataBytes` (8 * 33 for a sound one).
std::string pngInflatingTo(size_t dataBytes) {
    std::string b = "\x89PNG\r\n\x1a\n";
    putChunk(b, "IHDR", std::string("\x00\x00\x00\x08\x00\x00\x00\x08\x08\x06\x00\x00\x00", 13));
    // A sound picture has 8 rows of 33 bytes, one filter byte and 8 pixels of 4 bytes, 264 in all.
    // With zeros each row is unfiltered and transparent. A larger dataBytes leaves the header at 8
    // x 8, so the excess shows only while inflating.
    const std::string raw(dataBytes, '\0');
    // compress2 reads packedSize as the room it has and writes the real length back into it.
    // compressBound gives enough room for the worst case, and the resize below cuts off the unused
    // end.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
              static_cast<uLong>(raw.size()), 9);
    packed.resize(packedSize);
    putChunk(b, "IDAT", packed);
    putChunk(b, "IEND", "");
    return b;
}

// The store ids all differ, so an opened address shows which of them was used. The defaults make a
// notice the game accepts, and tests change one thing at a time.
nlohmann::json notice(const std::string& iconURL, const std::string& file = "wayfarer_icon.png",
                      const std::string& title = "The Wayfarer") {
    return {{"newGameAvailable", true},    {"imageFileName", file},          {"imageURL", iconURL},
            {"gameTitle", title},          {"iOSAppID", "2000000001"},       {"macOSAppID", "2000000002"},
            {"androidAppID", "com.example.wayfarer"}, {"steamAppID", "4000001"}};
}

game::NewGameNotification& notif(GameHarness& h) { return h.game().newGameNotification; }

// Network answers arrive on a worker; they are handed over without moving the game's clock.
bool pumpUntil(GameHarness& h, const std::function<bool()>& done, int realMs = 8000) {
    // Measured in real time, since the server and the worker do not follow the game's clock. The
    // default of 8000 leaves room for the notice and the icon to run into their limits of 1500 one
    // after the other.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
    while (std::chrono::steady_clock::now() < end) {
        // Polling comes before the question, so an answer that has just arrived already counts in
        // done().
        h.engine().http.poll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // One last look, for a condition met during the final sleep.
    return done();
}
// Tests read the icon's file right after this returns, so it has to cover both requests: the
// icon's must be pending before the notice's leaves the count.
bool settled(GameHarness& h) {
    return pumpUntil(h, [&] { return h.engine().http.pending() == 0; });
}

// Gives options for a game that asks the test server for its notice, with limits short enough for
// a server that never answers.
GameOptions askingServer(const TestHttpServer& server, std::function<void(game::NewGameNotification&)> tune = {}) {
    GameOptions o;
    const std::string url = server.url(kNoticePath);
    // url and tune are captured by value, because the hook is called after this function has
    // returned and its locals are gone.
    o.beforeStartUp = [url, tune](game::Game& g) {
        g.newGameNotification.noticeURL = url;
        g.newGameNotification.noticeOptions.totalTimeoutMs = 1500;
        g.newGameNotification.imageOptions.totalTimeoutMs = 1500;
        // Runs last so that a test can override the limits set above, as the 800 for bad answers
        // does. The check is needed because the default is an empty function, and calling one
        // throws.
        if (tune) tune(g.newGameNotification);
    };
    return o;
}


// Gives "" when there is no badge, since the cast of a null pointer is null again. A test that
// expects a title therefore also proves that the badge is there.
std::string menuTitle(GameHarness& h) {
    auto t = std::dynamic_pointer_cast<engine::Text>(inMenu(h, "newGameTitle"));
    return t ? t->text() : "";
}

// rfind from position 0 can match only at the very start of a line, so the prefix in the middle of
// a longer message does not count.
bool printedStarting(const GameHarness& h, const std::string& prefix) {
    for (const auto& l : h.console())
        if (l.rfind(prefix, 0) == 0) return true;
    return false;
}

std::vector<std::string> documentFiles(const GameHarness& h) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(h.documents())) names.push_back(e.path().filename().string());
    // A directory is listed in no particular order. Sorting makes two lists of the same files
    // equal.
    std::sort(names.begin(), names.end());
    return names;
}

// ---------------------------------------------------------------- a good answer

TEST(NewGameNotice, AGoodAnswerIsSavedItsIconDownloadedAndTheMenuShowsTheBadge) {
    // Declared before the harness and so destroyed after it: the server outlives the game that
    // sends it requests.
    TestHttpServer server;
    const std::string iconURL = server.url(kIconPath);
    server.route(kNoticePath, TestReply::text(200, notice(iconURL).dump()));
    server.route(kIconPath, TestReply::text(200, png()));
    GameHarness h(askingServer(server));
    // Everything below up to skipSplash reads results of the two requests, so they have to be over
    // first.
    ASSERT_TRUE(settled(h));
    EXPECT_EQ(server.requests(kNoticePath), 1);
    EXPECT_EQ(server.requests(kIconPath), 1);
    EXPECT_EQ(h.saved("new_game_notification.json"), notice(iconURL));
    EXPECT_EQ(h.readDocument("wayfarer_icon.png"), png());
    EXPECT_TRUE(h.printed("image downloading: " + iconURL));
    EXPECT_TRUE(h.printed("Image download complete."));
    EXPECT_FALSE(notif(h).downloadingNewGameImage);

    h.skipSplash();
    ASSERT_EQ(h.currentScene(), "ui.main_menu");
    auto badge = inMenu(h, "newGameBadge");
    ASSERT_TRUE(badge);
    const auto& s = h.game().screen;
    EXPECT_DOUBLE_EQ(badge->x, s.screenLeft + 140);
    EXPECT_DOUBLE_EQ(badge->y, s.screenBottom - 200);
    EXPECT_DOUBLE_EQ(badge->rotation, -5);
    // The badge starts smaller than its full size and has grown to it, fully opaque, 1550 later.
    EXPECT_LT(badge->xScale, 1);
    h.advance(1550);
    EXPECT_DOUBLE_EQ(badge->alpha, 1);
    EXPECT_DOUBLE_EQ(badge->xScale, 1);
    EXPECT_EQ(menuTitle(h), "The Wayfarer");
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(inMenu(h, "newGameText"))->text(), "New Game!");
    auto spinner = inMenu(h, "newGameSpinner");
    // Only the difference is compared, because the spinner has already turned by an unknown
    // amount. It makes 20 degrees in 4000, or 5 in each 1000.
    const double turned = spinner->rotation;
    h.advance(4000);
    EXPECT_NEAR(spinner->rotation - turned, 20, 1);

    ASSERT_TRUE(h.tap(inMenu(h, "newGameIcon")));
    // The harness's default flags lead to Google Play, the same address as edition 2 in the table
    // of stores further down.
    EXPECT_EQ(h.openedURLs(), (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.wayfarer"}));
    EXPECT_EQ(h.currentScene(), "ui.main_menu");

    // Leaving the menu takes the badge away; the next menu builds it again.
    h.game().core.fadeToScene("ui.settings");
    h.advance(420);
    // The game must let go of the badge when the menu goes, or badge() would still point to an
    // object of the old scene.
    EXPECT_EQ(notif(h).badge(), nullptr);
    h.game().core.fadeToScene("ui.main_menu");
    h.advance(420);
    EXPECT_EQ(menuTitle(h), "The Wayfarer");
}

TEST(NewGameNotice, ANoticeOfThisGameItselfIsKeptButNeverShown) {
    TestHttpServer server;
    const std::string iconURL = server.url(kIconPath);
    server.route(kNoticePath, TestReply::text(200, notice(iconURL, "own_icon.png", "The Emberwake").dump()));
    server.route(kIconPath, TestReply::text(200, png()));
    GameHarness h(askingServer(server));
    ASSERT_TRUE(settled(h));
    // The notice is saved and the icon fetched as for any other game. The refusal comes only at
    // the menu.
    EXPECT_TRUE(h.savedExists("new_game_notification.json"));
    EXPECT_TRUE(h.savedExists("own_icon.png"));
    h.skipSplash();
    ASSERT_EQ(h.currentScene(), "ui.main_menu");
    EXPECT_EQ(inMenu(h, "newGameBadge"), nullptr);
}

TEST(NewGameNotice, IconsThatAreRealPicturesOfAnIconsSizeAreKept) {
    struct Case {
        std::string label, file, bytes;
        // Decides four checks at once: the saved file, the success line, the absence of an error
        // line, and the badge.
        bool kept;
    };
    // The cuts follow the layout of the 75 byte PNG. Signature and header chunk take 8 + 25 = 33
    // bytes, so 33 leaves no picture data and 50 ends inside it. Byte 30 lies in the header's
    // checksum, at 29 to 32. The inflating PNG claims a harmless 8 x 8, so its header alone gives
    // no reason to refuse it.
    const Case cases[] = {{"a PNG", "icon.png", png(), true},
                          {"a JPEG of 16 x 16", "icon.jpg", jpeg(16, 16), true},
                          {"a PNG made here", "icon.png", pngInflatingTo(8 * 33), true},
                          {"a JPEG that is only its header", "icon.jpg", jpegHeader(512, 512), false},
                          {"a JPEG cut inside its picture", "icon.jpg", [] { auto j = jpeg(256, 256); return j.substr(0, j.size() - 40); }(), false},
                          {"a PNG cut after its header", "icon.png", png().substr(0, 33), false},
                          {"a PNG cut inside its data", "icon.png", png().substr(0, 50), false},
                          {"a PNG with a bad checksum", "icon.png", [] { auto b = png(); b[30] ^= 1; return b; }(), false},
                          {"a PNG of 8 x 8 whose data inflates to 16 MB", "icon.png", pngInflatingTo(16u << 20), false},
                          {"a JPEG of 9000 x 9000", "icon.jpeg", jpegHeader(9000, 9000), false},
                          {"a PNG claiming 30000 x 30000", "icon.png", pngClaiming(30000, 30000), false},
                          {"a PNG claiming no width", "icon.png", pngClaiming(0, 8), false},
                          {"a web page", "icon.png", "<html><body>Not found</body></html>", false},
                          {"nothing", "icon.png", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TestHttpServer server;
        server.route(kNoticePath, TestReply::text(200, notice(server.url(kIconPath), c.file).dump()));
        server.route(kIconPath, TestReply::text(200, c.bytes));
        GameHarness h(askingServer(server));
        ASSERT_TRUE(settled(h));
        EXPECT_EQ(h.savedExists(c.file), c.kept);
        // A download counts as complete only when the picture is accepted: the server answers 200
        // in all these cases, yet a refused one prints the error line instead.
        EXPECT_EQ(h.printed("Image download complete."), c.kept);
        EXPECT_EQ(printedStarting(h, "Error downloading image:"), !c.kept);
        h.skipSplash();
        ASSERT_EQ(h.currentScene(), "ui.main_menu");
        EXPECT_EQ(inMenu(h, "newGameBadge") != nullptr, c.kept);
    }
}

// ---------------------------------------------------------------- downloads that fail

TEST(NewGameNotice, TheSplashWaitsForTheIconAndAFailedDownloadEndsTheWaitAllTheSame) {
    struct Case {
        std::string label;
        TestReply reply;
        // 0 keeps the game's own limit.
        size_t maxBytes = 0;
    };
    // The third icon begins with a good picture but has 75 + 8192 = 8267 bytes against a limit of
    // 4096. The last one sends 30 bytes of the picture's 75.
    const Case cases[] = {{"the server never answers", TestReply::hanging()},
                          {"the server has no icon", TestReply::text(404, "gone")},
                          {"the icon is larger than allowed", TestReply::text(200, png() + std::string(8192, 'x')), 4096},
                          {"the answer is cut short", TestReply::cutShort(png().substr(0, 30), 75)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TestHttpServer server;
        server.route(kNoticePath, TestReply::text(200, notice(server.url(kIconPath)).dump()));
        server.route(kIconPath, c.reply);
        const size_t maxBytes = c.maxBytes;
        GameHarness h(askingServer(server, [maxBytes](game::NewGameNotification& n) {
            if (maxBytes) n.imageOptions.maxBytes = maxBytes;
        }));
        // Waits for the download to begin. Without this step, the wait below for its end could
        // succeed before it had started, and the case would prove nothing.
        ASSERT_TRUE(pumpUntil(h, [&] { return notif(h).downloadingNewGameImage; }));
        h.advance(3300);  // the splash's animation is over
        // Only the hanging download is sure to be still running here; the other answers may have
        // come in already. The splash has to stay, with its fade to the menu not yet begun.
        if (c.reply.hang) {
            EXPECT_EQ(h.currentScene(), "app.launch");
            EXPECT_DOUBLE_EQ(h.game().core.fadeRect->alpha, 0);
        }
        // For the hanging server, the limit of 1500 from askingServer ends the download.
        ASSERT_TRUE(pumpUntil(h, [&] { return !notif(h).downloadingNewGameImage; }));
        EXPECT_TRUE(printedStarting(h, "Error downloading image:"));
        // Room for the change from the splash to the menu once nothing holds it back.
        h.advance(700);
        EXPECT_EQ(h.currentScene(), "ui.main_menu");
        EXPECT_FALSE(h.savedExists("wayfarer_icon.png"));
        // The notice is kept, so the next start fetches the missing icon again; no badge meanwhile.
        EXPECT_TRUE(h.savedExists("new_game_notification.json"));
        EXPECT_EQ(inMenu(h, "newGameBadge"), nullptr);
    }
}

// ---------------------------------------------------------------- answers that change nothing

TEST(NewGameNotice, BadAnswersChangeNothingAndShowNothingNew) {
    struct Case {
        std::string label;
        TestReply reply;
        std::string line;  // the start of the console line
    };
    // 60000 brackets are still within the size limit, so this body reaches the JSON reader and has
    // to be refused there. Over the limit it would give the fetch error instead.
    const std::string nested = std::string(30000, '[') + std::string(30000, ']');
    // Takes the notice by value, so each case changes a copy and good stays as it is for the next
    // one.
    auto with = [](nlohmann::json j, const std::string& key, nlohmann::json value) {
        j[key] = std::move(value);
        return j.dump();
    };
    // One server serves all cases, so its count for the new icon covers them all, and a single
    // request in one case would be seen in the later ones too.
    TestHttpServer server;
    const std::string newIcon = server.url("/new_icon.png");
    // Acceptable as it stands. A case built on it is therefore refused for the one thing that was
    // changed or for the way it was sent.
    const auto good = notice(newIcon, "new_icon.png", "The New One");
    // Two outcomes are told apart: a body that arrived but is not a usable notice, and a request
    // that counts as failed. An error status, an oversized body and an empty one belong to the
    // second kind.
    const std::string noData = "No data decoded from json.";
    const std::string fetchError = "Error fetching variable and/or URL:";
    const Case cases[] = {
        {"a web page", TestReply::text(200, "<html>Service unavailable</html>"), noData},
        {"a JSON list", TestReply::text(200, "[1, 2, 3]"), noData},
        {"JSON nested very deep", TestReply::text(200, nested), noData},
        {"a flag that is a word", TestReply::text(200, with(good, "newGameAvailable", "yes")), noData},
        {"a file name that is a number", TestReply::text(200, with(good, "imageFileName", 5)), noData},
        {"a title that is an object", TestReply::text(200, with(good, "gameTitle", {{"en", "x"}})), noData},
        {"an id that is a list", TestReply::text(200, with(good, "androidAppID", nlohmann::json::array())), noData},
        {"a title of a whole page", TestReply::text(200, with(good, "gameTitle", std::string(5000, 'T'))), noData},
        {"an unavailable notice of the wrong types",
         TestReply::text(200, R"({"newGameAvailable": false, "gameTitle": 7})"), noData},
        {"an error status with a good notice", TestReply::text(500, good.dump()), fetchError},
        {"a body over the size limit", TestReply::text(200, good.dump() + std::string(70000, ' ')), fetchError},
        {"an empty body", TestReply::text(200, ""), fetchError},
        {"no answer in time", TestReply::hanging(), fetchError},
    };
    const auto old = notice("https://www.example.test/old_icon.png", "old_icon.png", "The Old Game");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        server.route(kNoticePath, c.reply);
        // Overrides the 1500 of askingServer, so that the case without an answer ends sooner.
        GameOptions o = askingServer(server, [](game::NewGameNotification& n) { n.noticeOptions.totalTimeoutMs = 800; });
        // The game starts with a complete older notice and its icon. If a bad answer replaced or
        // cleared it, the saved file or the title in the menu would differ.
        o.save("new_game_notification.json", old);
        o.documents["old_icon.png"] = png();
        GameHarness h(o);
        ASSERT_TRUE(settled(h));
        EXPECT_TRUE(printedStarting(h, c.line));
        EXPECT_EQ(h.saved("new_game_notification.json"), old);
        EXPECT_EQ(server.requests("/new_icon.png"), 0);
        EXPECT_FALSE(h.savedExists("new_icon.png"));
        EXPECT_FALSE(notif(h).downloadingNewGameImage);
        // The splash does not wait, and the menu shows the notice it had.
        h.skipSplash();
        ASSERT_EQ(h.currentScene(), "ui.main_menu");
        EXPECT_EQ(menuTitle(h), "The Old Game");
    }
}

TEST(NewGameNotice, WhatTheServerSentIsShownOnTheConsoleShortAndWithoutControlCharacters) {
    TestHttpServer server;
    // The run of A is a string of its own. Written directly after \x07 in one literal, the letters
    // would be read as further hex digits of the escape.
    server.route(kNoticePath, TestReply::text(200, "\x1b[2J\x1b]0;owned\x07" + std::string(5000, 'A')));
    GameHarness h(askingServer(server));
    ASSERT_TRUE(settled(h));
    std::string line;
    for (const auto& l : h.console())
        if (l.rfind("No data decoded from json.", 0) == 0) line = l;
    ASSERT_FALSE(line.empty());
    // Each control character becomes one question mark, while the printable rest of the sequence
    // stays: ESC [2J turns into ?[2J. The two line breaks come from the game's own message and are
    // kept.
    EXPECT_EQ(line.rfind("No data decoded from json.\n\n?[2J?]0;owned?AAA", 0), 0u);
    // Of more than 5000 characters sent, the whole line, message included, keeps fewer than 600.
    EXPECT_LT(line.size(), 600u);
    EXPECT_EQ(line.find('\x1b'), std::string::npos);
}

// ---------------------------------------------------------------- hostile names and addresses

TEST(NewGameNotice, HostileFileNamesAndAddressesAreRefusedWithoutTouchingAnyFile) {
    // The process id keeps test runs going on at the same time from finding each other's files,
    // which would make the checks for absence fail.
    const std::string outside = "emberwake_outside_" + std::to_string(::getpid()) + ".png";
    const std::string absolute = (std::filesystem::temp_directory_path() / ("emberwake_abs_" + std::to_string(::getpid()) + ".png")).string();
    struct Case {
        std::string file, url;  // url "" : the server's icon
    };
    // The first 17 cases pair a bad name with the server's good icon, the last 6 a good name with
    // a bad address, so each is refused for one part alone. The name with a zero byte is given its
    // length of 9, or it would end up as "icon". The long one has 65 + 4 = 69 characters.
    const std::vector<Case> cases = {{"../" + outside, ""},
                                     {"../../" + outside, ""},
                                     {absolute, ""},
                                     {"sub/icon.png", ""},
                                     {"..\\icon.png", ""},
                                     {".hidden.png", ""},
                                     {"..png", ""},
                                     {"icon.png/", ""},
                                     {"table_settings.json", ""},
                                     {"new_game_notification.json", ""},
                                     {"postcard_2026-12-26_12.0.0.png", ""},
                                     {"icon.gif", ""},
                                     {"icon.png.sh", ""},
                                     {"icon .png", ""},
                                     {std::string("icon\0.png", 9), ""},
                                     {"", ""},
                                     {std::string(65, 'a') + ".png", ""},
                                     {"icon.png", "file:///etc/hosts"},
                                     {"icon.png", "ftp://127.0.0.1/icon.png"},
                                     {"icon.png", "javascript:alert(1)"},
                                     {"icon.png", "//127.0.0.1/icon.png"},
                                     {"icon.png", "http://127.0.0.1/has space.png"},
                                     {"icon.png", "https://"}};
    TestHttpServer server;
    server.route(kIconPath, TestReply::text(200, png()));
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.file + "' from '" + c.url + "'");
        server.route(kNoticePath, TestReply::text(200, notice(c.url.empty() ? server.url(kIconPath) : c.url, c.file).dump()));
        // The server is shared by all cases, so its count is compared with the one before this
        // case.
        const int before = server.requests(kIconPath);
        GameHarness h(askingServer(server));
        // Taken before settled() waits for the answer, and compared afterwards to show that no
        // file was added or removed.
        const auto filesAtStart = documentFiles(h);
        ASSERT_TRUE(settled(h));
        EXPECT_TRUE(printedStarting(h, "No data decoded from json."));
        EXPECT_EQ(server.requests(kIconPath), before);
        EXPECT_FALSE(notif(h).downloadingNewGameImage);
        EXPECT_EQ(documentFiles(h), filesAtStart);
        // The two places where "../" and "../../" would lead from the documents folder.
        EXPECT_FALSE(std::filesystem::exists(h.documents().parent_path() / outside));
        EXPECT_FALSE(std::filesystem::exists(h.documents().parent_path().parent_path() / outside));
        EXPECT_FALSE(std::filesystem::exists(absolute));
        h.skipSplash();
        EXPECT_EQ(h.currentScene(), "ui.main_menu");
        EXPECT_EQ(inMenu(h, "newGameBadge"), nullptr);
    }
}

// ---------------------------------------------------------------- availability

TEST(NewGameNotice, TheServerTurnsTheSavedNoticeOffAndOnWithoutANewDownload) {
    TestHttpServer server;
    const auto saved = notice(server.url(kIconPath));
    server.route(kIconPath, TestReply::text(200, png()));
    {
        SCOPED_TRACE("off");
        // An answer with nothing but the flag is enough to switch the notice off. The other fields
        // may be missing, though not of a wrong type, as the bad answers above show.
        server.route(kNoticePath, TestReply::text(200, R"({"newGameAvailable": false})"));
        GameOptions o = askingServer(server);
        o.save("new_game_notification.json", saved);
        o.documents["wayfarer_icon.png"] = png();
        GameHarness h(o);
        ASSERT_TRUE(settled(h));
        EXPECT_TRUE(h.printed("Variable indicates no image should be shown."));
        auto expected = saved;
        // Only the flag changes in the saved file. Title, ids and icon name stay, so the notice
        // can be switched on again later.
        expected["newGameAvailable"] = false;
        EXPECT_EQ(h.saved("new_game_notification.json"), expected);
        h.skipSplash();
        EXPECT_EQ(inMenu(h, "newGameBadge"), nullptr);
        EXPECT_TRUE(h.printed("No new game notification data found or newGameAvailable == false."));
    }
    {
        SCOPED_TRACE("on again, with a changed title");
        // The new title must not arrive in the saved file, which is why the menu still says "The
        // Wayfarer" at the end.
        server.route(kNoticePath, TestReply::text(200, notice(server.url(kIconPath), "wayfarer_icon.png", "Renamed").dump()));
        GameOptions o = askingServer(server);
        auto off = saved;
        off["newGameAvailable"] = false;
        o.save("new_game_notification.json", off);
        // The icon is on disk and decodes, so the game has no reason to fetch it.
        o.documents["wayfarer_icon.png"] = png();
        GameHarness h(o);
        ASSERT_TRUE(settled(h));
        EXPECT_TRUE(h.printed("Image already exists."));
        EXPECT_EQ(h.saved("new_game_notification.json"), saved);  // only the flag follows the server
        EXPECT_FALSE(notif(h).downloadingNewGameImage);
        h.skipSplash();
        ASSERT_EQ(h.currentScene(), "ui.main_menu");
        EXPECT_EQ(menuTitle(h), "The Wayfarer");
    }
    // Counted over both blocks, which share the server.
    EXPECT_EQ(server.requests(kIconPath), 0);
}

TEST(NewGameNotice, AKeptIconThatDoesNotDecodeIsRemovedAndFetchedAgain) {
    TestHttpServer server;
    const auto saved = notice(server.url(kIconPath));
    server.route(kNoticePath, TestReply::text(200, saved.dump()));
    server.route(kIconPath, TestReply::text(200, png()));
    GameOptions o = askingServer(server);
    o.save("new_game_notification.json", saved);
    // The first 40 of 75 bytes end before any picture data begins, so the header can be read but
    // the picture cannot.
    o.documents["wayfarer_icon.png"] = png().substr(0, 40);  // a download cut short by an older version
    GameHarness h(o);
    ASSERT_TRUE(settled(h));
    // The server sends the very notice that is saved, so the damaged file is the only reason for
    // this request.
    EXPECT_EQ(server.requests(kIconPath), 1);
    EXPECT_TRUE(h.printed("Image download complete."));
    EXPECT_EQ(h.readDocument("wayfarer_icon.png"), png());
    h.skipSplash();
    ASSERT_EQ(h.currentScene(), "ui.main_menu");
    EXPECT_NE(inMenu(h, "newGameBadge"), nullptr);
}

TEST(NewGameNotice, WithNoSavedNoticeTheMenuShowsNoBadgeAndSaysSo) {
    GameHarness h(offline());
    h.skipSplash();
    ASSERT_EQ(h.currentScene(), "ui.main_menu");
    EXPECT_EQ(inMenu(h, "newGameBadge"), nullptr);
    EXPECT_TRUE(h.printed("No new game notification data found or newGameAvailable == false."));
    // Offline, the request for the notice fails as well, and the menu comes up all the same.
    EXPECT_TRUE(printedStarting(h, "Error fetching variable and/or URL:"));
}

// ---------------------------------------------------------------- the badge

TEST(NewGameBadge, TheIconOpensTheNewGamesPageOnTheEditionsStore) {
    struct Case {
        int edition;
        bool desktop;
        std::string url;
    };
    // For edition 1 the desktop flag picks the macOS id and another mt value. Editions 2 to 4
    // share the Android id and differ only in the store's address, and 5 and 6 both lead to Steam.
    const Case cases[] = {{1, false, "https://apps.apple.com/app/id2000000001?mt=8&ls=1"},
                          {1, true, "https://apps.apple.com/app/id2000000002?mt=12&ls=1"},
                          {2, false, "https://play.google.com/store/apps/details?id=com.example.wayfarer"},
                          {3, false, "amzn://apps/android?p=com.example.wayfarer"},
                          {4, false, "https://apps.samsung.com/appquery/appDetail.as?appId=com.example.wayfarer"},
                          {5, true, "steam://openurl/https://store.steampowered.com/app/4000001"},
                          {6, false, "steam://openurl/https://store.steampowered.com/app/4000001"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.edition) + (c.desktop ? " desktop" : ""));
        GameOptions o = offline();
        o.flags.publishForAppStore = c.edition;
        o.flags.publishOnDesktop = c.desktop;
        // This address is not needed: the icon is already in the documents, and the opened page
        // depends on the ids alone.
        o.save("new_game_notification.json", notice("https://www.example.test/i.png"));
        o.documents["wayfarer_icon.png"] = png();
        GameHarness h(o);
        h.skipSplash();
        // Past the 1550 after which the badge has its full size, so the tap meets it at rest.
        h.advance(1600);
        ASSERT_TRUE(h.tap(inMenu(h, "newGameIcon")));
        EXPECT_EQ(h.openedURLs(), (std::vector<std::string>{c.url}));
    }
}

TEST(NewGameBadge, IdsNotMadeOfTheCharactersOfStoreIdsOpenNothing) {
    struct Case {
        int edition;
        std::string id;
    };
    std::vector<Case> cases;
    // Six editions with six ids each, and the three cases added below, make 39. The empty id is
    // among them, so a notice without an id must not open a store's front page either.
    for (int edition = 1; edition <= 6; ++edition)
        for (const std::string id : {"com.example/../../evil", "javascript:alert(1)", "123 456", "", "com.example.x?id=other",
                                     "https://elsewhere.test/"})
            cases.push_back({edition, id});
    // Apple and Steam ids are numbers.
    for (int edition : {1, 5, 6}) cases.push_back({edition, "com.example.wayfarer"});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.edition) + " '" + c.id + "'");
        GameOptions o = offline();
        o.flags.publishForAppStore = c.edition;
        auto n = notice("https://www.example.test/i.png");
        // All four keys get the same id, so whichever one the edition reads is the bad one.
        for (const char* key : {"iOSAppID", "macOSAppID", "androidAppID", "steamAppID"}) n[key] = c.id;
        o.save("new_game_notification.json", n);
        o.documents["wayfarer_icon.png"] = png();
        GameHarness h(o);
        h.skipSplash();
        h.advance(1600);
        // The badge is still shown and can be tapped; a bad id only stops the page from opening.
        ASSERT_TRUE(h.tap(inMenu(h, "newGameIcon")));
        EXPECT_TRUE(h.openedURLs().empty());
        EXPECT_EQ(h.currentScene(), "ui.main_menu");
    }
}

TEST(NewGameBadge, ADamagedSavedNoticeOrAMissingIconShowsNoBadgeAndTheMenuStillWorks) {
    struct Case {
        std::string label, saved;
        bool icon;
    };
    // In each case but the last the icon is sound, so the notice alone is the reason for showing
    // nothing. In the last it is the other way round. The number 1 is not taken for true.
    const Case cases[] = {
        {"not JSON", "{{{", true},
        {"a list", "[true]", true},
        {"a path for the icon", notice("https://www.example.test/i.png", "../wayfarer_icon.png").dump(), true},
        {"a flag that is a number", R"({"newGameAvailable": 1, "imageFileName": "wayfarer_icon.png", "imageURL": "https://a.test/i.png"})", true},
        {"the icon is missing", notice("https://www.example.test/i.png").dump(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        GameOptions o = offline();
        // Written as raw text, because some of these contents are not JSON and could not be built
        // as a JSON value.
        o.documents["new_game_notification.json"] = c.saved;
        if (c.icon) o.documents["wayfarer_icon.png"] = png();
        GameHarness h(o);
        h.skipSplash();
        ASSERT_EQ(h.currentScene(), "ui.main_menu");
        EXPECT_EQ(inMenu(h, "newGameBadge"), nullptr);
        h.advance(2000);  // animateIn and the spinner have nothing to do
        // Leaving the menu must also cope with a badge that was never built. An error raised on
        // the way would be found in unhandledErrors.
        h.game().core.fadeToScene("ui.settings");
        h.advance(420);
        EXPECT_EQ(h.currentScene(), "ui.settings");
        EXPECT_TRUE(h.engine().unhandledErrors.empty());
    }
}

TEST(NewGameBadge, AnIconFileThatIsNoPictureIsNotShown) {
    GameOptions o = offline();
    o.save("new_game_notification.json", notice("https://www.example.test/i.png"));
    // The name ends in .png and the file exists, so only reading its content can tell that it is
    // no picture.
    o.documents["wayfarer_icon.png"] = "#!/bin/sh\necho not a picture\n";
    GameHarness h(o);
    h.skipSplash();
    ASSERT_EQ(h.currentScene(), "ui.main_menu");
    EXPECT_EQ(inMenu(h, "newGameBadge"), nullptr);
}

}  // namespace
