#include "engine/display/fonts.hpp"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <vector>

#include "engine/display/frame_work.hpp"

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
bool serif(const std::string& name) { return name.rfind("Georgia", 0) == 0; }

// The regional face of the CJK collection for a language, and the language fontconfig knows it by.
struct CjkRegion {
    const char* family;
    const char* language;
};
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

std::string fcString(FcPattern* p, const char* what, int n = 0) {
    FcChar8* v = nullptr;
    return FcPatternGetString(p, what, n, &v) == FcResultMatch && v ? reinterpret_cast<const char*>(v) : "";
}

bool hasFamily(FcPattern* p, const std::string& family) {
    for (int n = 0;; ++n) {
        const std::string f = fcString(p, FC_FAMILY, n);
        if (f.empty()) return false;
        if (FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(f.c_str()), reinterpret_cast<const FcChar8*>(family.c_str())) == 0)
            return true;
    }
}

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

}  // namespace

Script detectScript(const std::string& s) {
    bool latinLetter = false;
    bool arabic = false;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned cp = 0;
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
    explicit FileBytes(const std::string& path) {
#ifdef EMBERWAKE_MAP_FONTS
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            struct stat st {};
            if (::fstat(fd, &st) == 0 && st.st_size > 0) {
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
        if (mapped_) ::munmap(const_cast<void*>(data_), size_);
#endif
    }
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
size_t laidOutLive = 0;
}  // namespace

LaidOutText::LaidOutText(int w, int h)
    : width(std::max(1, w)), height(std::max(1, h)), coverage(static_cast<size_t>(width) * height, 0) {
    laidOutLive += coverage.size();
}
LaidOutText::~LaidOutText() { laidOutLive -= coverage.size(); }
size_t LaidOutText::liveBytes() { return laidOutLive; }

LaidOutRef Fonts::laidOut(const std::string& key) {
    auto it = laidOut_.find(key);
    if (it == laidOut_.end()) return nullptr;
    laidOutOrder_.splice(laidOutOrder_.begin(), laidOutOrder_, it->second);
    return it->second->second;
}

void Fonts::keepLaidOut(const std::string& key, LaidOutRef text) {
    if (!text || text->bytes() > kLaidOutBudget) return;
    if (auto it = laidOut_.find(key); it != laidOut_.end()) {
        laidOutBytes_ -= it->second->second->bytes();
        laidOutOrder_.erase(it->second);
        laidOut_.erase(it);
    }
    laidOutBytes_ += text->bytes();
    laidOutOrder_.emplace_front(key, std::move(text));
    laidOut_[key] = laidOutOrder_.begin();
    while (laidOutBytes_ > kLaidOutBudget) {
        auto& oldest = laidOutOrder_.back();
        laidOutBytes_ -= oldest.second->bytes();
        laidOut_.erase(oldest.first);
        laidOutOrder_.pop_back();
    }
}

Fonts::Fonts(const Files& files) : files_(files) {}

Fonts::~Fonts() {
    for (auto& [key, o] : open_)
        if (o.font) TTF_CloseFont(o.font);
}

size_t Fonts::filesHeld() const {
    return static_cast<size_t>(std::count_if(heldFiles_.begin(), heldFiles_.end(), [](const auto& f) { return !f.second.expired(); }));
}

std::shared_ptr<const Fonts::FileBytes> Fonts::fileBytes(const std::string& path) {
    std::erase_if(heldFiles_, [](const auto& f) { return f.second.expired(); });
    if (auto it = heldFiles_.find(path); it != heldFiles_.end())
        if (auto held = it->second.lock()) return held;
    auto bytes = std::make_shared<const FileBytes>(path);
    if (!bytes->data()) return nullptr;
    heldFiles_[path] = bytes;
    return bytes;
}

const FontFace& Fonts::faceFor(const std::string& name, Script script, const std::string& language) const {
    // Only the CJK collection has a face per region; every other script draws alike in all.
    const std::string tag = script != Script::Cjk ? "" : language.empty() ? languageOfTexts() : language;
    auto key = std::make_tuple(name, script, std::string(script == Script::Cjk ? cjkRegion(tag).family : ""));
    if (auto it = chosen_.find(key); it != chosen_.end()) return it->second;
    return chosen_.emplace(std::move(key), findFace(name, script, tag)).first->second;
}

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
    static const bool ready = FcInit();
    if (!ready) return {};
    FcPattern* want = FcPatternCreate();
    FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(want, FC_WEIGHT, b ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    if (language) FcPatternAddString(want, FC_LANG, reinterpret_cast<const FcChar8*>(language));
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    FontFace face;
    FcPattern* found = FcFontMatch(nullptr, want, &result);
    const bool exact = found && hasFamily(found, family);
    if (found && (exact || covers(found, language))) face = faceOf(found);
    if (face.file.empty() && language) {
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
        if (reported_.insert(missing).second) {
            const std::string line = "Font not found: " + missing + "; drawing with " + (face.file.empty() ? "none" : face.family);
            if (report_) report_(line);
            else std::cerr << line << '\n';
        }
    }
    return face;
}

Fonts::Open* Fonts::openFor(const std::string& name, int pixelSize, Script script, const std::string& language) {
    const FontFace& face = faceFor(name, script, language);
    const bool rightToLeft = script == Script::Arabic || script == Script::ArabicWithLatin;
    auto it = open_.find(std::make_tuple(face.file, face.index, std::max(1, pixelSize), rightToLeft));
    return it == open_.end() ? nullptr : &it->second;
}

void Fonts::keepForTheRun(const std::string& name, int pixelSize, Script script, const std::string& language) {
    get(name, pixelSize, script, language);
    if (Open* o = openFor(name, pixelSize, script, language)) ++o->keeps;
}

void Fonts::letGo(const std::string& name, int pixelSize, Script script, const std::string& language) {
    if (Open* o = openFor(name, pixelSize, script, language); o && o->keeps > 0) {
        --o->keeps;
        o->lastUse = ++uses_;
    }
}

TTF_Font* Fonts::get(const std::string& name, int pixelSize, Script script, const std::string& language) {
    if (pixelSize < 1) pixelSize = 1;
    const bool rightToLeft = script == Script::Arabic || script == Script::ArabicWithLatin;
    const FontFace& face = faceFor(name, script, language);
    auto key = std::make_tuple(face.file, face.index, pixelSize, rightToLeft);
    if (auto it = open_.find(key); it != open_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.font;
    }
    auto closable = [](const auto& o) { return o.second.keeps == 0; };
    // More than one may go: fonts let go join the others at once.
    while (static_cast<size_t>(std::count_if(open_.begin(), open_.end(), closable)) >= kFontsKept) {
        auto oldest = std::min_element(open_.begin(), open_.end(), [](const auto& a, const auto& b) {
            const bool aKept = a.second.keeps > 0, bKept = b.second.keeps > 0;
            return aKept != bKept ? !aKept : a.second.lastUse < b.second.lastUse;
        });
        if (oldest->second.font) TTF_CloseFont(oldest->second.font);
        open_.erase(oldest);
    }
    TTF_Font* font = nullptr;
    std::shared_ptr<const FileBytes> bytes;
    if (!face.file.empty() && (bytes = fileBytes(face.file)))
        font = TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, pixelSize, face.index);
    if (font) ++frame_work::fontsOpened;
    else bytes.reset();
    if (font && rightToLeft) {
        TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(font, "Arab");
    }
    open_[key] = {font, ++uses_, std::move(bytes)};
    return font;
}

}  // namespace engine
