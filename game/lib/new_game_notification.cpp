/*
 * Asks a web address for a JSON notice, checks and saves it, fetches its icon, and builds a menu
 * badge from the saved copy. getServerVariableAndImage starts the request, received judges the
 * answer and may start the download, and downloadEnded clears the downloading flag and sends an
 * event. loadNewGameNotification reads only the saved notice and the icon file, so it does not
 * wait for a request under way; animateIn comes after it. Notices from the network and from disk
 * alike pass through Notice::from. The network callbacks check alive_ before they touch the
 * object.
 */
#include "game/lib/new_game_notification.hpp"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <regex>

#include "game/game.hpp"
#include "game/lib/picture_check.hpp"

namespace game {

namespace ease = engine::easing;

namespace {

// These limits count bytes, not letters, so a title in a multi-byte script reaches its limit with
// fewer letters.
constexpr size_t kMaxURL = 2048;
constexpr size_t kMaxText = 200;  // title and ids
constexpr size_t kMaxEcho = 500;  // of a body shown on the console

// Takes http and https in either letter case, with at least one character after the prefix.
// Spaces, control characters and 0x7f are refused anywhere in the address; bytes above 0x7f pass.
bool isWebURL(const std::string& url) {
    auto startsWith = [&](const std::string& prefix) {
        if (url.size() <= prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    if (url.size() > kMaxURL) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return startsWith("https://") || startsWith("http://");
}

// What the server sent, fit for the console: bounded, without control characters.
std::string echo(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size() && i < kMaxEcho; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Newlines and tabs stay, other control characters become "?", and bytes above 0x7f pass
        // unchanged, so UTF-8 text remains readable.
        out += (c < 0x20 && c != '\n' && c != '\t') || c == 0x7f ? '?' : static_cast<char>(c);
    }
    // A body of 600 bytes comes out as its first 500 and three dots; one of exactly 500 gets no
    // dots.
    if (text.size() > kMaxEcho) out += "...";
    return out;
}

// Reads the highest byte first: 0x01 0x2C gives 1 * 256 + 44 = 300. The caller must have checked
// that at + bytes lies within b, and bytes may be at most 4.
uint32_t bigEndian(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Width and height from a PNG's header chunk or a JPEG's frame header.
std::optional<std::pair<uint32_t, uint32_t>> pictureSize(const std::string& b) {
    static const std::string png = "\x89PNG\r\n\x1a\n";
    // The 24 bytes are the signature (8), chunk length (4), chunk type (4), width (4) and height
    // (4), which puts the width at 16 and the height at 20.
    if (b.size() >= 24 && b.compare(0, 8, png) == 0 && b.compare(12, 4, "IHDR") == 0)
        return std::make_pair(bigEndian(b, 16, 4), bigEndian(b, 20, 4));
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8)
        return std::nullopt;
    size_t at = 2;
    // Steps from marker to marker. Four bytes must remain, for the marker and the segment length
    // behind it.
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return std::nullopt;
        const unsigned char marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;  // markers without a segment
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end or scan before any frame
        const uint32_t length = bigEndian(b, at + 2, 2);
        // C0 to CF open a frame, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditions).
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // From the marker on, the length lies at +2, the sample precision at +4, the height at
            // +5 and the width at +7, nine bytes in all. The height comes first in the file, so
            // the pair is built the other way round.
            if (length < 7 || at + 9 > b.size()) return std::nullopt;
            return std::make_pair(bigEndian(b, at + 7, 2), bigEndian(b, at + 5, 2));
        }
        // The length counts its own two bytes but not the marker's. A segment at 2 with length 16
        // therefore leads to the next marker at 20, and a length below 2 cannot be right.
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------- the notice

std::optional<Notice> Notice::from(const Json& j) {
    // A missing key keeps its default and an unknown key is ignored, but one known key of the
    // wrong type rejects the whole notice. An empty object is thus a valid notice with nothing
    // available.
    if (!j.is_object()) return std::nullopt;
    Notice n;
    if (auto it = j.find("newGameAvailable"); it != j.end()) {
        if (!it->is_boolean()) return std::nullopt;
        n.newGameAvailable = it->get<bool>();
    }
    const std::pair<const char*, std::string*> texts[] = {
        {"imageFileName", &n.imageFileName}, {"imageURL", &n.imageURL},         {"gameTitle", &n.gameTitle},
        {"iOSAppID", &n.iOSAppID},           {"macOSAppID", &n.macOSAppID},     {"androidAppID", &n.androidAppID},
        {"steamAppID", &n.steamAppID}};
    for (const auto& [key, field] : texts) {
        auto it = j.find(key);
        if (it == j.end()) continue;
        if (!it->is_string()) return std::nullopt;
        *field = it->get<std::string>();
        // The address has a longer limit than the other texts and is recognised by the field it is
        // written to.
        if (field->size() > (field == &n.imageURL ? kMaxURL : kMaxText)) return std::nullopt;
    }
    // The icon name and address matter only for an available notice, so a server can answer with
    // newGameAvailable false and nothing else.
    if (n.newGameAvailable && (!NewGameNotification::safeImageFileName(n.imageFileName) || !isWebURL(n.imageURL)))
        return std::nullopt;
    return n;
}

// The keys must stay the same as those in from, which reads the saved table back.
Json Notice::toJson() const {
    return Json{{"newGameAvailable", newGameAvailable}, {"imageFileName", imageFileName}, {"imageURL", imageURL},
                {"gameTitle", gameTitle},           {"iOSAppID", iOSAppID},           {"macOSAppID", macOSAppID},
                {"androidAppID", androidAppID},     {"steamAppID", steamAppID}};
}

// The name becomes a file in the documents directory, so it holds no slash and just the one dot
// before the extension: "icon_2.png" passes, "../icon.png" and "icon.PNG" do not. The longest
// match has 64 + 1 + 4 = 69 characters; the size test comes first and spares the regex long input.
bool NewGameNotification::safeImageFileName(const std::string& name) {
    static const std::regex plain("^[A-Za-z0-9_-]{1,64}\\.(png|jpg|jpeg)$");
    return name.size() <= 70 && std::regex_match(name, plain);
}

bool NewGameNotification::usableIcon(const std::string& bytes) {
    auto size = pictureSize(bytes);
    return size && size->first > 0 && size->second > 0 && size->first <= kMaxIconSide && size->second <= kMaxIconSide;
}

// ---------------------------------------------------------------- fetching

NewGameNotification::NewGameNotification(Game& g) : noticeURL(EMBERWAKE_NOTICE_URL), g_(g) {}

// A callback that comes later either fails to lock the flag or reads false, and returns without
// using this object.
NewGameNotification::~NewGameNotification() { *alive_ = false; }

// The file is checked as strictly as an answer from the network; one that no longer passes counts
// as no notice.
std::optional<Notice> NewGameNotification::savedNotice() {
    auto saved = g_.core.loadTable(kSavedFile);
    return saved ? Notice::from(*saved) : std::nullopt;
}

// The check captures nothing, so it can run on a worker without reaching into this object.
engine::FileCheck NewGameNotification::iconCheck() {
    return [](const std::string& bytes) { return pictureProblem(bytes, kMaxIconSide); };
}

void NewGameNotification::getServerVariableAndImage() {
    // A kept icon that does not decode whole is removed, so that the notice fetches it again. The
    // worker takes the check before the notice, so the answer finds the file already judged.
    if (auto saved = savedNotice(); saved && saved->newGameAvailable &&
                                    g_.engine.files.exists(saved->imageFileName, engine::Directory::Documents)) {
        std::weak_ptr<bool> alive = alive_;
        const std::string name = saved->imageFileName;
        g_.engine.http.checkFile(name, iconCheck(), [this, alive, name](const engine::HttpResponse& r) {
            if (auto a = alive.lock(); a && *a && r.isError) g_.engine.assets.forget(name, engine::Directory::Documents);
        }, imageOptions.maxBytes);
    }
    // The time makes the address differ from one start to the next, so that a cache keyed by
    // address does not answer with an older notice. An address that already has a query gets
    // "&t=", any other "?t=".
    const long long now = static_cast<long long>(std::floor(g_.engine.wallTime()));
    const std::string url = noticeURL + (noticeURL.find('?') == std::string::npos ? "?" : "&") + "t=" + std::to_string(now);
    std::weak_ptr<bool> alive = alive_;
    g_.engine.http.get(url, [this, alive](const engine::HttpResponse& r) {
        if (auto a = alive.lock(); a && *a) received(r);
    }, noticeOptions);
}

void NewGameNotification::received(const engine::HttpResponse& r) {
    // Only a successful answer counts: an error page is no notice.
    if (r.isError || r.status < 200 || r.status > 299 || r.body.empty()) {
        const std::string why = r.isError ? r.errorMessage : r.body;
        g_.engine.print("Error fetching variable and/or URL:" + (why.empty() ? "" : " " + echo(why)));
        return;
    }
    // With exceptions turned off, broken JSON gives a discarded value, which is tested before from
    // sees it.
    const Json decoded = Json::parse(r.body, nullptr, false);
    const auto notice = decoded.is_discarded() ? std::nullopt : Notice::from(decoded);
    if (!notice) {
        g_.engine.print("No data decoded from json.\n\n" + echo(r.body));
        return;
    }
    auto& files = g_.engine.files;
    if (!notice->newGameAvailable) {
        g_.engine.print("Variable indicates no image should be shown.");
        // Only the flag is cleared and written; the other saved fields stay, so the notice can be
        // switched on again later.
        if (auto saved = savedNotice(); saved && saved->newGameAvailable) {
            saved->newGameAvailable = false;
            g_.core.saveTable(saved->toJson(), kSavedFile);
        }
        return;
    }
    // With the icon on disk there is no download: the downloading flag is not set and no event is
    // sent, so code that waits for the event must look at the flag first.
    if (files.exists(notice->imageFileName, engine::Directory::Documents)) {
        g_.engine.print("Image already exists.");
        if (auto saved = savedNotice(); saved && !saved->newGameAvailable) {
            saved->newGameAvailable = true;
            g_.core.saveTable(saved->toJson(), kSavedFile);
        }
        return;
    }
    // Saved before the icon is there. Until the file exists the badge is not built, and if the
    // download fails, the next request finds no file and comes through here again.
    g_.core.saveTable(notice->toJson(), kSavedFile);
    // Set before the download starts, so that the callback's clearing of the flag comes last.
    downloadingNewGameImage = true;
    g_.engine.print("image downloading: " + notice->imageURL);
    std::weak_ptr<bool> alive = alive_;
    const std::string name = notice->imageFileName;
    // The worker decodes the icon whole before keeping it; the menu only ever meets a sound picture.
    engine::HttpOptions options = imageOptions;
    options.check = iconCheck();
    g_.engine.http.download(notice->imageURL, name, [this, alive, name](const engine::HttpResponse& d) {
        if (auto a = alive.lock(); a && *a) downloadEnded(d, name);
    }, options);
}

void NewGameNotification::downloadEnded(const engine::HttpResponse& r, const std::string& fileName) {
    // An empty string stands for success here, so an error without a message is given a text of
    // its own.
    const std::string failure = r.isError ? (r.errorMessage.empty() ? "download failed" : r.errorMessage) : "";
    g_.engine.assets.forget(fileName, engine::Directory::Documents);
    g_.engine.print(failure.empty() ? "Image download complete." : "Error downloading image: " + echo(failure));
    // Finished or failed, the splash may go on.
    downloadingNewGameImage = false;
    // Sent after the flag is cleared, so a listener that reads the flag finds it false.
    g_.engine.dispatchEvent("newGameImageDownloaded");
}

// ---------------------------------------------------------------- the badge

void NewGameNotification::loadNewGameNotification(engine::Group& parent, double x, double y, double rotation) {
    // An earlier badge goes first, so there is at most one, and each early return below leaves
    // none.
    remove();
    const auto notice = savedNotice();
    if (!notice || !notice->newGameAvailable) {
        g_.engine.print("No new game notification data found or newGameAvailable == false.");
        return;
    }
    if (notice->gameTitle == g_.flags.appTitle) return;
    // Without a usable icon there is nothing to tap: no badge until the next start fetches it.
    const auto bytes = g_.engine.files.readText(notice->imageFileName, engine::Directory::Documents);
    if (!bytes || !usableIcon(*bytes)) return;

    auto& d = g_.engine.display;
    badge_ = d.newGroup(&parent);
    badge_->name = "newGameBadge";
    badge_->x = x;
    badge_->y = y;
    badge_->rotation = rotation;
    // The badge stays invisible until animateIn raises its alpha.
    badge_->alpha = 0;

    auto glow = d.newImage(badge_.get(), "images/objects_core/gradient_circle_200.png");
    glow->setScale(1.3);
    spinner_ = d.newImage(badge_.get(), "images/objects_core/spinner_2.png");
    spinner_->name = "newGameSpinner";
    spinner_->alpha = 0.5;
    spinner_->setScale(0.32);
    auto square = d.newRoundedRect(badge_.get(), 0, 0, 104, 104, 23);
    square->setFillColor(1, 1, 1);

    auto icon = d.newImage(badge_.get(), notice->imageFileName, engine::Directory::Documents);
    icon->name = "newGameIcon";
    icon->setScale(0.5);
    // The one Android ID serves Google Play, Amazon and Galaxy.
    const AppIds ids{.macOS = notice->macOSAppID, .iOS = notice->iOSAppID, .googlePlay = notice->androidAppID,
                     .amazon = notice->androidAppID, .galaxy = notice->androidAppID, .steam = notice->steamAppID};
    // Worked out once, when the badge is built. If it is empty, a tap on the icon opens nothing.
    const std::string store = g_.urls.appPageURL(ids);
    icon->addTouchListener([this, store](engine::TouchEvent& e) {
        if (e.phase == engine::Phase::Began && !store.empty()) g_.engine.native.openURL(store);
        return true;
    }, badge_);

    const engine::Color darkGrey{0.2, 0.2, 0.2, 1};
    auto heading = d.newEmbossedText(badge_.get(), g_.core.getLangText("newGame"), 0, -72,
                                     {g_.fontNameGeorgiaBold, 28, 300, 0, engine::Align::Center});
    heading->name = "newGameText";
    auto title = d.newEmbossedText(badge_.get(), notice->gameTitle, 0, 56,
                                   {g_.fontNameGeorgiaBold, 20, 250, 0, engine::Align::Center});
    title->name = "newGameTitle";
    title->anchorY = 0;  // its top edge lies under the icon
    for (const auto& t : {heading, title}) {
        t->setFillColor(1, 1, 1);
        t->highlight = darkGrey;
        t->shadow = darkGrey;
    }
}

// Does nothing when no badge was built, so a caller need not know what loadNewGameNotification
// decided. The outBack easing carries the badge a little past full size before it settles.
void NewGameNotification::animateIn() {
    if (!badge_) return;
    badge_->setScale(0.1);
    g_.engine.tweens.to(badge_, {.time = 1500, .easing = ease::outBack, .xScale = 1, .yScale = 1, .alpha = 1});
    spin(spinner_);
}

// Each tween adds 10 to the present rotation over 2000 ms and its end starts the next, so the
// angle runs 0, 10, 20 without jumping back. The chain holds the spinner weakly and stops once it
// is gone or removed.
void NewGameNotification::spin(const std::weak_ptr<engine::DisplayObject>& weak) {
    auto spinner = weak.lock();
    if (!spinner || spinner->isRemoved()) return;
    g_.engine.tweens.to(spinner, {.time = 2000, .rotation = spinner->rotation + 10, .onComplete = [this, weak] { spin(weak); }});
}

void NewGameNotification::remove() {
    if (!badge_) return;
    badge_->removeSelf();  // the icon's listener and the spinner's turning go with it
    badge_.reset();
    spinner_.reset();
}

}  // namespace game
