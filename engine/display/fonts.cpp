#include "engine/display/fonts.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <vector>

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

std::string firstExisting(const std::vector<std::string>& candidates) {
    for (const auto& c : candidates)
        if (std::filesystem::exists(c)) return c;
    return {};
}

const std::string kDejavu = "/usr/share/fonts/truetype/dejavu/";
const std::string kNoto = "/usr/share/fonts/truetype/noto/";
const std::string kNotoCjk = "/usr/share/fonts/opentype/noto/";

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

const std::string& Fonts::fileFor(const std::string& name, Script script) const {
    auto key = std::make_pair(name, script);
    if (auto it = chosen_.find(key); it != chosen_.end()) return it->second;
    return chosen_.emplace(std::move(key), findFile(name, script)).first->second;
}

std::string Fonts::findFile(const std::string& name, Script script) const {
    const bool b = bold(name);
    if (script == Script::Arabic)
        return firstExisting({kNoto + (b ? "NotoSansArabic-Bold.ttf" : "NotoSansArabic-Regular.ttf"),
                              kNoto + "NotoNaskhArabic-Regular.ttf", kDejavu + "DejaVuSans.ttf"});
    // The one free font at hand with both Arabic and Latin letters.
    if (script == Script::ArabicWithLatin)
        return firstExisting({kDejavu + (b ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"), kDejavu + "DejaVuSans.ttf"});
    if (script == Script::Cjk)
        return firstExisting({kNotoCjk + (b ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc"),
                              kNotoCjk + "NotoSansCJK-Regular.ttc", kDejavu + "DejaVuSans.ttf"});
    // The game's own font files win when the project ships them.
    if (!name.empty() && name != "system" && name != "systemBold") {
        auto own = files_.pathFor("assets/fonts/" + name, Directory::Resource);
        if (own && std::filesystem::exists(*own)) return own->string();
    }
    if (name == "Phosphate.ttc")
        return firstExisting({kDejavu + "DejaVuSansCondensed-Bold.ttf", kDejavu + "DejaVuSans-Bold.ttf"});
    if (serif(name))
        return firstExisting({kDejavu + (b ? "DejaVuSerif-Bold.ttf" : "DejaVuSerif.ttf"),
                              kNoto + "NotoSerif-Regular.ttf", kDejavu + "DejaVuSans.ttf"});
    return firstExisting({kDejavu + (b ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"), kNoto + "NotoSans-Regular.ttf"});
}

TTF_Font* Fonts::get(const std::string& name, int pixelSize, Script script) {
    if (pixelSize < 1) pixelSize = 1;
    const bool rightToLeft = script == Script::Arabic || script == Script::ArabicWithLatin;
    const std::string& file = fileFor(name, script);
    auto key = std::make_tuple(file, pixelSize, rightToLeft);
    if (auto it = open_.find(key); it != open_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.font;
    }
    if (open_.size() >= kFontsKept) {
        auto oldest = std::min_element(open_.begin(), open_.end(),
                                       [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        if (oldest->second.font) TTF_CloseFont(oldest->second.font);
        open_.erase(oldest);
    }
    TTF_Font* font = nullptr;
    std::shared_ptr<const FileBytes> bytes;
    if (!file.empty() && (bytes = fileBytes(file)))
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, pixelSize);
    if (!font) bytes.reset();
    if (font && rightToLeft) {
        TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(font, "Arab");
    }
    open_[key] = {font, ++uses_, std::move(bytes)};
    return font;
}

}  // namespace engine
