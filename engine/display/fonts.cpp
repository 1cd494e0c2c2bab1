/*
 * Chooses a font face for a name, script and language through fontconfig, opens it with SDL_ttf
 * from bytes held in memory, and keeps open fonts and laid-out texts for reuse. A request first
 * becomes a remembered face, then an entry in open_ keyed by file, index, pixel size and
 * direction. Slow work can go ahead of time to worker threads as a Preparing job: prepareLock_
 * guards the queue, its count and the hand-over through `done`. The maps of fonts, faces and texts
 * are used without that lock and the workers leave them alone, so one thread must own them.
 */
#include "engine/display/fonts.hpp"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <vector>

#include "engine/display/frame_work.hpp"
#include "engine/platform/background_work.hpp"

#if __has_include(<sys/mman.h>)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define EMBERWAKE_MAP_FONTS 1
#endif

namespace engine {
namespace {

bool bold(const std::string& name) {
    return name == "Phosphate.ttc" || name == "GeorgiaBold.ttf" || name == "systemBold";
}
// rfind from position 0 tests the start only, so "GeorgiaBold.ttf" counts as both serif and bold.
bool serif(const std::string& name) { return name.rfind("Georgia", 0) == 0; }

// The regional face of the CJK collection for a language, and the language fontconfig knows it by.
struct CjkRegion {
    const char* family;
    const char* language;
};
// The tag is lower-cased first, so "zh-TW" and "zh-Hant" both give the TC face while plain "zh"
// gives SC. Whatever is neither Chinese nor Korean, an empty tag included, ends at the Japanese
// face.
CjkRegion cjkRegion(const std::string& tag) {
    std::string t = tag;
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t.rfind("zh", 0) == 0) {
        const bool traditional = t.find("hant") != std::string::npos || t.find("-tw") != std::string::npos ||
                                 t.find("-hk") != std::string::npos || t.find("-mo") != std::string::npos;
        return traditional ? CjkRegion{"Noto Sans CJK TC", "zh-tw"} : CjkRegion{"Noto Sans CJK SC", "zh-cn"};
    }
    if (t.rfind("ko", 0) == 0) return {"Noto Sans CJK KR", "ko"};
    return {"Noto Sans CJK JP", "ja"};
}

// Gives "" when the pattern has no n-th value. The characters belong to the pattern, so they are
// copied into a string that may outlive it.
std::string fcString(FcPattern* p, const char* what, int n = 0) {
    FcChar8* v = nullptr;
    return FcPatternGetString(p, what, n, &v) == FcResultMatch && v ? reinterpret_cast<const char*>(v) : "";
}

// A face can list several family names; the loop compares each without regard to case and stops at
// the first index that yields nothing.
bool hasFamily(FcPattern* p, const std::string& family) {
    for (int n = 0;; ++n) {
        const std::string f = fcString(p, FC_FAMILY, n);
        if (f.empty()) return false;
        if (FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(f.c_str()), reinterpret_cast<const FcChar8*>(family.c_str())) == 0)
            return true;
    }
}

// A null language asks for nothing and is covered by every face. A face listing the language for
// another territory is accepted too, since only FcLangDifferentLang is refused.
bool covers(FcPattern* p, const char* language) {
    FcLangSet* langs = nullptr;
    return !language || (FcPatternGetLangSet(p, FC_LANG, 0, &langs) == FcResultMatch &&
                         FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(language)) != FcLangDifferentLang);
}

FontFace faceOf(FcPattern* p) {
    int index = 0;
    FcPatternGetInteger(p, FC_INDEX, 0, &index);
    return {fcString(p, FC_FILE), index, fcString(p, FC_FAMILY)};
}

// SDL_ttf opens every face from one FreeType library, which may open or close only one face at
// a time; a face once open is used by one thread at a time (the worker's until it hands it over).
std::mutex& faceLock() {
    // Shared by all Fonts objects and their workers, because SDL_ttf's library is one per process.
    static std::mutex lock;
    return lock;
}

// SDL_RWFromConstMem copies nothing and glyphs are read as they are needed, so the bytes must
// outlive the returned font. The 1 passed to SDL_ttf makes it free the stream, also when opening
// fails; the result is then null.
TTF_Font* openFont(const void* bytes, size_t size, int pixelSize, int index, bool rightToLeft) {
    TTF_Font* font = nullptr;
    {
        const std::lock_guard<std::mutex> hold(faceLock());
        font = TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes, static_cast<int>(size)), 1, pixelSize, index);
    }
    if (font && rightToLeft) {
        // Arabic is drawn unhinted, as most systems draw it: its joins and dots keep the face's
        // own shapes, and laying a text out costs no hinting program per letter (a face with
        // no table of hinted widths runs one for every letter each time a text is shaped).
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        // Direction and script stay set on the font itself, which is why the direction is part of
        // the key in open_: one file at one size may be open once for each direction.
        TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(font, "Arab");
    }
    return font;
}

void closeFont(TTF_Font* font) {
    if (!font) return;
    const std::lock_guard<std::mutex> hold(faceLock());
    TTF_CloseFont(font);
}

// Sets a text's letters a line of some words at a time, each shape drawn into the font's own
// store of shapes as it is set (the lines themselves are thrown away).
void setLetters(TTF_Font* font, const std::string& letters) {
    constexpr size_t kLine = 96;  // bytes: a line a few hundred pixels wide
    // With 200 bytes and spaces at 90 and 180, the lines are bytes 0 to 89, 91 to 179 and 181 to
    // 199: each cut falls on a space, which is then skipped.
    for (size_t from = 0; from < letters.size();) {
        size_t to = std::min(letters.size(), from + kLine);
        if (to < letters.size()) {
            const size_t space = letters.rfind(' ', to);
            // A space at `from` itself must not be the cut, or the line would be empty and the
            // loop would stand still. Without a usable space the cut moves forward past UTF-8
            // continuation bytes, so that no character is split.
            if (space != std::string::npos && space > from) to = space;
            else
                while (to < letters.size() && (static_cast<unsigned char>(letters[to]) & 0xC0) == 0x80) ++to;
        }
        const std::string line = letters.substr(from, to - from);
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) SDL_FreeSurface(s);
        from = to < letters.size() && letters[to] == ' ' ? to + 1 : to;
    }
}

}  // namespace

// Arabic letters with spaces and digits stay Arabic, while one parenthesis or Latin letter makes
// them ArabicWithLatin. "abc" followed by a kanji is Cjk. Empty text, and text with no letter of
// the tested ranges, is Latin.
Script detectScript(const std::string& s) {
    bool latinLetter = false;
    bool arabic = false;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned cp = 0;
        // A stray or cut-off byte matches no branch below and keeps cp at 0 and len at 1, so it
        // counts as no script and reading goes on at the next byte.
        int len = 1;
        if (c < 0x80) cp = c;
        else if ((c >> 5) == 6 && i + 1 < s.size()) { cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F); len = 2; }
        else if ((c >> 4) == 14 && i + 2 < s.size()) { cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F); len = 3; }
        else if ((c >> 3) == 30 && i + 3 < s.size()) { cp = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F); len = 4; }
        i += len;
        // The Arabic face has no Latin letters and not all ASCII signs (parentheses): any of
        // them sends the text to a face that has both.
        if ((cp > ' ' && cp < 0x80 && !(cp >= '0' && cp <= '9')) || (cp >= 0xC0 && cp <= 0x24F)) latinLetter = true;
        if ((cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0xFB50 && cp <= 0xFEFF)) arabic = true;
        // Whichever comes first of Arabic and CJK decides: a CJK character returns at once, but
        // not after an Arabic one has been seen.
        if (!arabic && ((cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x9FFF) ||
                        (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x1100 && cp <= 0x11FF) ||
                        (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F)))
            return Script::Cjk;
    }
    if (arabic) return latinLetter ? Script::ArabicWithLatin : Script::Arabic;
    return Script::Latin;
}

// Mapped where the system can: the big script fonts (tens of megabytes) cost only the pages
// their glyphs are read from. Elsewhere the file is read whole.
class Fonts::FileBytes {
public:
    // When the file can be neither mapped nor read whole, data() stays null; callers test that
    // instead of an error code.
    explicit FileBytes(const std::string& path) {
#ifdef EMBERWAKE_MAP_FONTS
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            struct stat st {};
            // An empty file cannot be mapped, so its size is tested first.
            if (::fstat(fd, &st) == 0 && st.st_size > 0) {
                // The mapping remains valid after the descriptor is closed below.
                void* at = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
                if (at != MAP_FAILED) {
                    mapped_ = true;
                    data_ = at;
                    size_ = static_cast<size_t>(st.st_size);
                }
            }
            ::close(fd);
        }
        if (mapped_) return;
#endif
        if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
            const Sint64 n = SDL_RWsize(rw);
            if (n > 0) {
                copy_.resize(static_cast<size_t>(n));
                // With an item size of 1 the result is a byte count; a short read leaves the
                // object without data instead of with part of a font.
                if (SDL_RWread(rw, copy_.data(), 1, copy_.size()) == copy_.size()) {
                    data_ = copy_.data();
                    size_ = copy_.size();
                } else {
                    copy_.clear();
                }
            }
            SDL_RWclose(rw);
        }
    }
    ~FileBytes() {
#ifdef EMBERWAKE_MAP_FONTS
        // Only a mapping needs releasing by hand; bytes read whole belong to copy_.
        if (mapped_) ::munmap(const_cast<void*>(data_), size_);
#endif
    }
    // A copy would unmap the same pages twice, or point into the other object's copy_.
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    const void* data() const { return data_; }
    size_t size() const { return size_; }

private:
    const void* data_ = nullptr;
    size_t size_ = 0;
    bool mapped_ = false;
    std::vector<unsigned char> copy_;
};

namespace {
std::atomic<size_t> laidOutLive = 0;  // texts are laid out on workers too
}  // namespace

// Sizes below 1 become 1, so the coverage is never empty. The area is multiplied as size_t to keep
// large texts from overflowing int.
LaidOutText::LaidOutText(int w, int h)
    : width(std::max(1, w)), height(std::max(1, h)), coverage(static_cast<size_t>(width) * height, 0) {
    laidOutLive += coverage.size();
}
LaidOutText::~LaidOutText() { laidOutLive -= coverage.size(); }
size_t LaidOutText::liveBytes() { return laidOutLive; }

// A font the worker opens and sets letters in; `done` (under the prepare lock) hands it back.
// A text to lay out instead carries `layOut`: the worker closes its font again and hands back the text.
struct Fonts::Preparing {
    // Held by the job itself, so the bytes last as long as a worker may read them.
    std::shared_ptr<const FileBytes> bytes;
    int index = 0, pixelSize = 0;
    bool rightToLeft = false;
    std::string letters;
    // Written by the worker without the lock between taking the job and setting `done`; other
    // threads may read it, and laidOut, only once they have seen `done`.
    TTF_Font* font = nullptr;
    bool done = false;
    // Runs on a worker thread without prepareLock_, with a font no other thread uses.
    std::function<LaidOutRef(TTF_Font*)> layOut;
    LaidOutRef laidOut;
};

// Moves finished texts from ahead_ into the cache and leaves the others waiting. A job that failed
// brings a null text, which keepLaidOut drops.
void Fonts::takeLaidOutAhead() {
    if (ahead_.empty()) return;
    std::unique_lock<std::mutex> hold(prepareLock_);
    for (auto it = ahead_.begin(); it != ahead_.end();) {
        if (!it->second->done) {
            ++it;
            continue;
        }
        LaidOutRef text = std::move(it->second->laidOut);
        // Copied because erasing the entry destroys its key.
        const std::string key = it->first;
        it = ahead_.erase(it);
        // Workers need not wait while the cache is trimmed. The iterator stays good without the
        // lock, since they never touch ahead_.
        hold.unlock();
        keepLaidOut(key, std::move(text));
        hold.lock();
    }
}

// Opens a font of its own for this one text instead of sharing one from open_, which the calling
// thread may be using. When there is no usable font file nothing is queued, and laidOut later
// tells the asker to do the work.
void Fonts::layOutAhead(const std::string& key, const std::string& name, int pixelSize, Script script,
                        const std::string& language, std::function<LaidOutRef(TTF_Font*)> layOut) {
    if (laidOut_.count(key) || ahead_.count(key)) return;
    // Without workers the text is laid out where it is set, as any other.
    if (workers_ == 0) return;
    const FontFace& face = faceFor(name, script, language);
    std::shared_ptr<const FileBytes> bytes = face.file.empty() ? nullptr : fileBytes(face.file);
    if (!bytes) return;
    auto p = std::make_shared<Preparing>();
    p->bytes = std::move(bytes);
    p->index = face.index;
    p->pixelSize = std::max(1, pixelSize);
    p->rightToLeft = script == Script::Arabic || script == Script::ArabicWithLatin;
    p->layOut = std::move(layOut);
    // Both ahead_ and the queue own the job, so this copy must be made before p is moved away.
    ahead_[key] = p;
    toWorkers(std::move(p));
}

// False as soon as the worker is done, even if the text has not yet been moved into the cache;
// laidOut will then not wait for it.
bool Fonts::layingOut(const std::string& key) const {
    auto it = ahead_.find(key);
    if (it == ahead_.end()) return false;
    const std::lock_guard<std::mutex> hold(prepareLock_);
    return !it->second->done;
}

// Null means the caller must lay the text out itself. A job still queued is withdrawn, one being
// worked on is waited for, and a finished one is collected.
LaidOutRef Fonts::laidOut(const std::string& key) {
    if (auto ahead = ahead_.find(key); ahead != ahead_.end()) {
        std::unique_lock<std::mutex> hold(prepareLock_);
        auto queued = std::find(toPrepare_.begin(), toPrepare_.end(), ahead->second);
        if (queued != toPrepare_.end()) {
            // Not begun: the asker lays it out itself.
            toPrepare_.erase(queued);
            --unprepared_;
            hold.unlock();
            ahead_.erase(ahead);
            return nullptr;
        }
        std::shared_ptr<Preparing> p = ahead->second;
        prepareCv_.wait(hold, [&] { return p->done; });
    }
    // The lock taken above has ended with its block; takeLaidOutAhead takes the same mutex itself
    // and would hang if it were still held.
    takeLaidOutAhead();
    if (auto kept = laidOutForTheRun_.find(key); kept != laidOutForTheRun_.end()) return kept->second;
    auto it = laidOut_.find(key);
    if (it == laidOut_.end()) return nullptr;
    // Splicing moves the entry to the front as the latest used without invalidating the iterators
    // stored in laidOut_.
    laidOutOrder_.splice(laidOutOrder_.begin(), laidOutOrder_, it->second);
    return it->second->second;
}

void Fonts::keepLaidOut(const std::string& key, LaidOutRef text) {
    // A text larger than the whole budget would push out all the others and still not fit.
    if (!text || text->bytes() > kLaidOutBudget) return;
    if (auto it = laidOut_.find(key); it != laidOut_.end()) {
        laidOutBytes_ -= it->second->second->bytes();
        laidOutOrder_.erase(it->second);
        laidOut_.erase(it);
    }
    laidOutBytes_ += text->bytes();
    laidOutOrder_.emplace_front(key, std::move(text));
    laidOut_[key] = laidOutOrder_.begin();
    // With a budget of 100, texts of 30 (the older) and 60 and a new one of 40 make 130; dropping
    // the 30 leaves 100, which is allowed. The new text stands at the front and fits alone, so it
    // is never dropped here.
    while (laidOutBytes_ > kLaidOutBudget) {
        auto& oldest = laidOutOrder_.back();
        laidOutBytes_ -= oldest.second->bytes();
        // The index entry goes first, because its key is read from the list node that pop_back
        // destroys.
        laidOut_.erase(oldest.first);
        laidOutOrder_.pop_back();
    }
}

// These texts stand outside the budget and its trimming; laidOut looks here before the cache.
void Fonts::keepLaidOutForTheRun(const std::string& key, LaidOutRef text) {
    if (text) laidOutForTheRun_[key] = std::move(text);
}

Fonts::Fonts(const Files& files) : files_(files) {}

Fonts::~Fonts() {
    {
        // Set under the lock, so that a worker between testing the flag and falling asleep cannot
        // miss the wake-up.
        const std::lock_guard<std::mutex> hold(prepareLock_);
        stopping_ = true;
    }
    prepareCv_.notify_all();
    // Jobs in hand are finished and queued ones abandoned. Only after the joins may `done` and the
    // fonts be read without the lock.
    for (std::thread& t : threads_) t.join();
    for (auto& [key, o] : open_) {
        // Those the worker never began are never opened.
        if (o.preparing && o.preparing->done) o.font = o.preparing->font;
        closeFont(o.font);
    }
}

void Fonts::prepareNext() {
    std::unique_lock<std::mutex> hold(prepareLock_);
    for (;;) {
        prepareCv_.wait(hold, [this] { return stopping_ || !toPrepare_.empty(); });
        if (stopping_) return;
        std::shared_ptr<Preparing> p = std::move(toPrepare_.front());
        toPrepare_.pop_front();
        // Opening and drawing happen unlocked, so the other threads can queue, withdraw or take
        // jobs meanwhile.
        hold.unlock();
        p->font = openFont(p->bytes->data(), p->bytes->size(), p->pixelSize, p->index, p->rightToLeft);
        if (p->font && p->layOut) {
            p->laidOut = p->layOut(p->font);
            closeFont(p->font);
            p->font = nullptr;
        } else if (p->font) {
            setLetters(p->font, p->letters);
        }
        hold.lock();
        // Set also when the font did not open, or whoever waits for the job would wait forever.
        // Setting it under the lock makes the font and text written before visible to the thread
        // that reads it.
        p->done = true;
        --unprepared_;
        // Idle workers and a waiting asker share this condition variable, so waking just one could
        // wake the wrong one.
        prepareCv_.notify_all();
    }
}

void Fonts::toWorkers(std::shared_ptr<Preparing> p) {
    {
        const std::lock_guard<std::mutex> hold(prepareLock_);
        toPrepare_.push_back(std::move(p));
        ++unprepared_;
        // Threads start only as work piles up: unprepared_ counts queued and running jobs. With
        // two workers allowed, a second job starts a second thread if the first is still
        // unfinished, and otherwise reuses the one there.
        if (threads_.size() < static_cast<size_t>(workers_) && threads_.size() < unprepared_)
            threads_.emplace_back([this] {
                asBackgroundWork();
                prepareNext();
            });
    }
    prepareCv_.notify_one();
}

// Afterwards the entry has no job and its font is ready for this thread, or null if it could not
// be opened. A font opened here has not had its letters set in advance.
void Fonts::takePrepared(Open& o) {
    if (!o.preparing) return;
    std::unique_lock<std::mutex> hold(prepareLock_);
    if (!o.preparing->done) {
        // Asked for before its turn: this thread opens it now, the worker passing it by.
        auto queued = std::find(toPrepare_.begin(), toPrepare_.end(), o.preparing);
        if (queued != toPrepare_.end()) {
            toPrepare_.erase(queued);
            --unprepared_;
            hold.unlock();
            o.font = openFont(o.preparing->bytes->data(), o.preparing->bytes->size(), o.preparing->pixelSize,
                              o.preparing->index, o.preparing->rightToLeft);
            o.preparing.reset();
            ++frame_work::fontsOpened;
            // Without a font the bytes serve nothing; the entry stays, so the failed opening is
            // not tried again at each request.
            if (!o.font) o.bytes.reset();
            return;
        }
        prepareCv_.wait(hold, [&] { return o.preparing->done; });
        ++frame_work::fontsOpened;  // the frame waited for it
    }
    o.font = o.preparing->font;
    o.preparing.reset();
    if (!o.font) o.bytes.reset();
}

// True means get will neither open nor wait for the font. It may still return null, because a
// failed opening is kept as an entry too.
bool Fonts::isOpen(const std::string& name, int pixelSize, Script script, const std::string& language) const {
    const FontFace& face = faceFor(name, script, language);
    const bool rightToLeft = script == Script::Arabic || script == Script::ArabicWithLatin;
    auto it = open_.find(std::make_tuple(face.file, face.index, std::max(1, pixelSize), rightToLeft));
    if (it == open_.end()) return false;
    if (!it->second.preparing) return true;
    const std::lock_guard<std::mutex> hold(prepareLock_);
    return it->second.preparing->done;
}

// Counts fonts and texts alike, both those queued and those being worked on.
size_t Fonts::preparing() const {
    const std::lock_guard<std::mutex> hold(prepareLock_);
    return unprepared_;
}

size_t Fonts::filesHeld() const {
    return static_cast<size_t>(std::count_if(heldFiles_.begin(), heldFiles_.end(), [](const auto& f) { return !f.second.expired(); }));
}

// All sizes and jobs of one file share its bytes. The map holds them weakly, so they are released
// with the last user; a file that could not be read is not remembered and is tried again next
// time.
std::shared_ptr<const Fonts::FileBytes> Fonts::fileBytes(const std::string& path) {
    std::erase_if(heldFiles_, [](const auto& f) { return f.second.expired(); });
    if (auto it = heldFiles_.find(path); it != heldFiles_.end())
        if (auto held = it->second.lock()) return held;
    auto bytes = std::make_shared<const FileBytes>(path);
    if (!bytes->data()) return nullptr;
    heldFiles_[path] = bytes;
    return bytes;
}

std::tuple<std::string, Script, std::string> Fonts::chosenKey(const std::string& name, Script script,
                                                             const std::string& language) const {
    // Only the CJK collection has a face per region; every other script draws alike in all.
    const std::string tag = script != Script::Cjk ? "" : language.empty() ? languageOfTexts() : language;
    // Names that come to one face ask once: outside Latin letters a script has one face, bold
    // or not; "" is the system font.
    const std::string same = script != Script::Latin ? (bold(name) ? "bold" : "regular") : name.empty() ? "system" : name;
    // "GeorgiaBold.ttf" for Cjk text in "zh-TW" gives ("bold", Cjk, "Noto Sans CJK TC"); an empty
    // name for Latin text gives ("system", Latin, ""). The key must separate whatever findFace
    // tells apart, or one request would get another's face.
    return std::make_tuple(same, script, std::string(script == Script::Cjk ? cjkRegion(tag).family : ""));
}

// The language of the texts is looked up at each call, so after a change of language the key
// differs and an old region's face is not returned.
const FontFace& Fonts::faceFor(const std::string& name, Script script, const std::string& language) const {
    auto key = chosenKey(name, script, language);
    if (auto it = chosen_.find(key); it != chosen_.end()) return it->second;
    const std::string tag = script != Script::Cjk ? "" : language.empty() ? languageOfTexts() : language;
    return chosen_.emplace(std::move(key), findFace(name, script, tag)).first->second;
}

bool Fonts::knowsFaceFor(const std::string& name, Script script, const std::string& language) const {
    return chosen_.count(chosenKey(name, script, language)) > 0;
}

// The script decides before the name: a font file shipped with the game is considered only for
// Latin text, and the other scripts take just the weight from the name.
FontFace Fonts::findFace(const std::string& name, Script script, const std::string& language) const {
    const bool b = bold(name);
    if (script == Script::Arabic) return match("Noto Sans Arabic", b, "ar");
    // The one free font at hand with both Arabic and Latin letters.
    if (script == Script::ArabicWithLatin) return match("DejaVu Sans", b, "ar");
    if (script == Script::Cjk) {
        const CjkRegion r = cjkRegion(language);
        return match(r.family, b, r.language);
    }
    // The game's own font files win when the project ships them.
    if (!name.empty() && name != "system" && name != "systemBold") {
        auto own = files_.pathFor("assets/fonts/" + name, Directory::Resource);
        if (own && std::filesystem::exists(*own)) return {own->string(), 0, name};
    }
    if (name == "Phosphate.ttc") return match("DejaVu Sans Condensed", true, nullptr);
    if (serif(name)) return match("DejaVu Serif", b, nullptr);
    return match("DejaVu Sans", b, nullptr);
}

// The face of a family, or, when the family is not installed, reported once, the best face
// fontconfig has for the language.
FontFace Fonts::match(const std::string& family, bool b, const char* language) const {
    // Initialised once per process. If that fails the face has no file, and get then returns null.
    static const bool ready = FcInit();
    if (!ready) return {};
    FcPattern* want = FcPatternCreate();
    FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(want, FC_WEIGHT, b ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    if (language) FcPatternAddString(want, FC_LANG, reinterpret_cast<const FcChar8*>(language));
    // fontconfig expects both substitutions on a pattern before it is matched.
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    FontFace face;
    FcPattern* found = FcFontMatch(nullptr, want, &result);
    // FcFontMatch returns its nearest font even when the family is absent, so the family must be
    // checked by name.
    const bool exact = found && hasFamily(found, family);
    if (found && (exact || covers(found, language))) face = faceOf(found);
    if (face.file.empty() && language) {
        // The set is sorted from nearest to farthest, so the first face covering the language is
        // the best. faceOf copies its strings, which lets the set be destroyed afterwards.
        if (FcFontSet* all = FcFontSort(nullptr, want, FcFalse, nullptr, &result)) {
            for (int i = 0; i < all->nfont && face.file.empty(); ++i)
                if (covers(all->fonts[i], language)) face = faceOf(all->fonts[i]);
            FcFontSetDestroy(all);
        }
    }
    // No face has the language's letters: the nearest draws what it has.
    if (face.file.empty() && found) face = faceOf(found);
    if (found) FcPatternDestroy(found);
    FcPatternDestroy(want);
    if (!exact) {
        const std::string missing = family + (b ? " Bold" : "");
        // insert tells whether the name is new. Regular and bold are separate names here, so each
        // can be reported once.
        if (reported_.insert(missing).second) {
            const std::string line = "Font not found: " + missing + "; drawing with " + (face.file.empty() ? "none" : face.family);
            if (report_) report_(line);
            else std::cerr << line << '\n';
        }
    }
    return face;
}

// Looks up without opening; the key must be built exactly as in get, with sizes below 1 raised to
// 1. The pointer lasts until the entry is erased.
Fonts::Open* Fonts::openFor(const std::string& name, int pixelSize, Script script, const std::string& language) {
    const FontFace& face = faceFor(name, script, language);
    const bool rightToLeft = script == Script::Arabic || script == Script::ArabicWithLatin;
    auto it = open_.find(std::make_tuple(face.file, face.index, std::max(1, pixelSize), rightToLeft));
    return it == open_.end() ? nullptr : &it->second;
}

// Keeps are counted, so each call needs its own letGo before the font may be closed.
void Fonts::keepForTheRun(const std::string& name, int pixelSize, Script script, const std::string& language) {
    get(name, pixelSize, script, language);
    if (Open* o = openFor(name, pixelSize, script, language)) ++o->keeps;
}

void Fonts::prepareForTheRun(const std::string& name, int pixelSize, Script script, const std::string& language,
                             std::string letters) {
    if (pixelSize < 1) pixelSize = 1;
    const bool rightToLeft = script == Script::Arabic || script == Script::ArabicWithLatin;
    const FontFace& face = faceFor(name, script, language);
    auto key = std::make_tuple(face.file, face.index, pixelSize, rightToLeft);
    // Already open or being prepared: one more keep is enough, and the letters given are not set.
    if (auto it = open_.find(key); it != open_.end()) {
        ++it->second.keeps;
        return;
    }
    std::shared_ptr<const FileBytes> bytes = face.file.empty() ? nullptr : fileBytes(face.file);
    if (!bytes || workers_ == 0) {
        keepForTheRun(name, pixelSize, script, language);
        if (TTF_Font* font = get(name, pixelSize, script, language)) setLetters(font, letters);
        return;
    }
    auto p = std::make_shared<Preparing>();
    p->bytes = bytes;
    p->index = face.index;
    p->pixelSize = pixelSize;
    p->rightToLeft = rightToLeft;
    p->letters = std::move(letters);
    // Starts with one keep and no font. A kept entry does not count against kFontsKept, so nothing
    // has to be closed to make room.
    open_[key] = {nullptr, ++uses_, std::move(bytes), 1, p};
    toWorkers(std::move(p));
}

// Closes nothing itself. The font becomes the latest used of the closable ones, and a later get
// that needs room closes the oldest.
void Fonts::letGo(const std::string& name, int pixelSize, Script script, const std::string& language) {
    if (Open* o = openFor(name, pixelSize, script, language); o && o->keeps > 0) {
        --o->keeps;
        o->lastUse = ++uses_;
    }
}

// The font remains owned here. Unless it is kept, a later get for another font may close it, so
// callers should not hold the pointer across such calls.
TTF_Font* Fonts::get(const std::string& name, int pixelSize, Script script, const std::string& language) {
    if (pixelSize < 1) pixelSize = 1;
    const bool rightToLeft = script == Script::Arabic || script == Script::ArabicWithLatin;
    const FontFace& face = faceFor(name, script, language);
    auto key = std::make_tuple(face.file, face.index, pixelSize, rightToLeft);
    if (auto it = open_.find(key); it != open_.end()) {
        it->second.lastUse = ++uses_;
        takePrepared(it->second);
        return it->second.font;
    }
    auto closable = [](const auto& o) { return o.second.keeps == 0; };
    // More than one may go: fonts let go join the others at once.
    while (static_cast<size_t>(std::count_if(open_.begin(), open_.end(), closable)) >= kFontsKept) {
        auto oldest = std::min_element(open_.begin(), open_.end(), [](const auto& a, const auto& b) {
            // Fonts not kept sort before kept ones, then the least recently used first, so the
            // minimum is the oldest closable font.
            const bool aKept = a.second.keeps > 0, bKept = b.second.keeps > 0;
            return aKept != bKept ? !aKept : a.second.lastUse < b.second.lastUse;
        });
        // A font let go may still be with a worker; it must be handed over before it can be
        // closed.
        takePrepared(oldest->second);
        closeFont(oldest->second.font);
        open_.erase(oldest);
    }
    TTF_Font* font = nullptr;
    std::shared_ptr<const FileBytes> bytes;
    if (!face.file.empty() && (bytes = fileBytes(face.file)))
        font = openFont(bytes->data(), bytes->size(), pixelSize, face.index, rightToLeft);
    if (font) ++frame_work::fontsOpened;
    else bytes.reset();
    // Stored even when null, so a font that cannot be opened costs one attempt and not one for
    // every text.
    open_[key] = {font, ++uses_, std::move(bytes)};
    return font;
}

}  // namespace engine
