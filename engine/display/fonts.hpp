#pragma once
// Named fonts of the game mapped to free fonts, found through fontconfig by family, weight and
// language, with a face per script so Arabic, Chinese, Japanese and Korean texts draw real
// glyphs, Chinese and Korean in their own regional forms.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <list>
#include <set>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/io/files.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// ArabicWithLatin: Arabic text that also carries Latin letters (a name kept in its own spelling),
// which the Arabic font has no glyphs for.
enum class Script { Latin, Arabic, ArabicWithLatin, Cjk };
// The script that decides the font of a whole text (the first non-Latin letter wins).
Script detectScript(const std::string& utf8);

// One face of a font file (a collection holds several: the CJK one a face per region).
struct FontFace {
    std::string file;  // "" when no font file exists at all
    int index = 0;
    std::string family;
};

// White letters laid out in their box: the coverage, one byte a pixel.
struct LaidOutText {
    LaidOutText(int w, int h);
    ~LaidOutText();
    LaidOutText(const LaidOutText&) = delete;
    LaidOutText& operator=(const LaidOutText&) = delete;
    const int width, height;
    std::vector<std::uint8_t> coverage;
    size_t bytes() const { return coverage.size(); }
    // What every laid-out text alive holds, cached or drawn (for benchmarks).
    static size_t liveBytes();
};
using LaidOutRef = std::shared_ptr<const LaidOutText>;

class Fonts {
public:
    explicit Fonts(const Files& files);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // `name` is the game's font name ("Phosphate.ttc", "GeorgiaBold.ttf", "Georgia", "" or
    // "system" for the system font, "systemBold"); nullptr only when no font file exists at all.
    // `language` (a BCP 47 tag, "zh-Hans") picks the regional face of Chinese, Japanese and
    // Korean texts; "" is the language of texts now.
    // Each size is a font of its own, and texts drawn at every scale of a long game ask for
    // many: at most kFontsKept stay open, the least recently asked for closed first. A font
    // given stays open until that many others have been asked for since, so use it before then.
    TTF_Font* get(const std::string& name, int pixelSize, Script script, const std::string& language = "");
    static constexpr size_t kFontsKept = 32;
    // Opens a font now and keeps it for the run, beside the kFontsKept: a face some screen will
    // ask for, opened while little else is drawn (a CJK face costs a frame's budget to open).
    // Kept as often as asked to keep it, until let go as often.
    void keepForTheRun(const std::string& name, int pixelSize, Script script, const std::string& language = "");
    // Kept for the run as keepForTheRun, but opened on a worker, which also sets `letters` in it
    // (a text of the letters the font will draw) so that their shapes are drawn once there: a
    // face's opening and its letters' first drawing each cost a good part of a frame. A text
    // asking for the font before the worker is done with it waits for it.
    void prepareForTheRun(const std::string& name, int pixelSize, Script script, const std::string& language,
                          std::string letters);
    // How many workers prepareForTheRun opens fonts on: some in the window, none on a virtual
    // clock (each font opened where asked, so every run's frames do the same work).
    void prepareOnWorkers(int workers) { workers_ = std::max(0, workers); }
    bool preparesOnWorkers() const { return workers_ > 0; }
    // How many fonts asked for by prepareForTheRun the worker is not done with.
    size_t preparing() const;
    // Whether a text set in the font now finds it open, with no worker still at it.
    bool isOpen(const std::string& name, int pixelSize, Script script, const std::string& language = "") const;
    // One keeping fewer; a font no longer kept joins the kFontsKept, the most recently used.
    void letGo(const std::string& name, int pixelSize, Script script, const std::string& language = "");
    // The face chosen for a name, looked for once. Names that come to the same face share its
    // fonts, one per size (and per writing direction). A font missing is reported once, and the
    // face fontconfig finds for the language is used instead.
    const FontFace& faceFor(const std::string& name, Script script, const std::string& language = "") const;
    // Whether faceFor has looked for that face already (and answers at once).
    bool knowsFaceFor(const std::string& name, Script script, const std::string& language = "") const;
    // The language texts are written in when they do not name their own, asked as each text is
    // set (unset: none, and CJK texts take the Japanese forms).
    void setLanguageOfTexts(std::function<std::string()> current) { languageOfTexts_ = std::move(current); }
    std::string languageOfTexts() const { return languageOfTexts_ ? languageOfTexts_() : std::string(); }
    // Where a missing font is reported (the console; standard error until set).
    void reportTo(std::function<void(const std::string&)> console) { report_ = std::move(console); }
    // How many fonts are open now.
    size_t openCount() const { return open_.size(); }
    // How many font files are held in memory now (each shared by the sizes open from it).
    size_t filesHeld() const;

    // Texts laid out are kept for when the same text in the same font and box is laid out
    // again (a screen shown again, a label made again), within kLaidOutBudget bytes, the least
    // recently used first out. `key` names the font file, size, box and text.
    LaidOutRef laidOut(const std::string& key);
    void keepLaidOut(const std::string& key, LaidOutRef text);
    // Lays a text out on a worker, in a font of its own the worker opens, and keeps it under
    // `key` once done; without workers, nothing (it is laid out where it is set). Asked for by
    // laidOut before a worker has begun it, it is left to the asker; while it is being laid out,
    // the asker waits.
    void layOutAhead(const std::string& key, const std::string& name, int pixelSize, Script script,
                     const std::string& language, std::function<LaidOutRef(TTF_Font*)> layOut);
    // Whether a worker still has the text to lay out under `key`.
    bool layingOut(const std::string& key) const;
    // Keeps a text laid out for the run, beside the kLaidOutBudget: one a screen shows however
    // many texts were laid out since (the language list, each name in its own face).
    void keepLaidOutForTheRun(const std::string& key, LaidOutRef text);
    size_t laidOutBytes() const { return laidOutBytes_; }
    static constexpr size_t kLaidOutBudget = size_t(1) << 20;

private:
    class FileBytes;
    struct Preparing;
    const Files& files_;
    struct Open {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
        std::shared_ptr<const FileBytes> bytes;  // outlives the font, which reads from it
        int keeps = 0;  // keepForTheRun's, less letGo's
        std::shared_ptr<Preparing> preparing;  // while the worker may still have it
    };
    // Texts on the workers, by key, until laidOut takes them in.
    std::map<std::string, std::shared_ptr<Preparing>> ahead_;
    void takeLaidOutAhead();
    // The font once the worker is done with it (waiting for that if need be).
    void takePrepared(Open& o);
    void prepareNext();  // the worker's loop
    void toWorkers(std::shared_ptr<Preparing> p);
    std::map<std::tuple<std::string, int, int, bool>, Open> open_;  // by file, face, size, right to left
    Open* openFor(const std::string& name, int pixelSize, Script script, const std::string& language);
    std::tuple<std::string, Script, std::string> chosenKey(const std::string& name, Script script,
                                                         const std::string& language) const;
    FontFace findFace(const std::string& name, Script script, const std::string& language) const;
    FontFace match(const std::string& family, bool bold, const char* language) const;
    // Every text asks which face it is in: asking fontconfig each time cost more than some texts.
    mutable std::map<std::tuple<std::string, Script, std::string>, FontFace> chosen_;
    mutable std::set<std::string> reported_;  // fonts found missing, each reported once
    std::function<std::string()> languageOfTexts_;
    std::function<void(const std::string&)> report_;
    // Fonts read their file from memory: through a file every glyph loaded costs a seek and a
    // read, which made laying out a text several times slower. A file stays while a size of it
    // is open.
    std::map<std::string, std::weak_ptr<const FileBytes>> heldFiles_;
    std::shared_ptr<const FileBytes> fileBytes(const std::string& path);
    using LaidOutList = std::list<std::pair<std::string, LaidOutRef>>;  // the most recently used first
    LaidOutList laidOutOrder_;
    std::unordered_map<std::string, LaidOutList::iterator> laidOut_;
    std::unordered_map<std::string, LaidOutRef> laidOutForTheRun_;
    size_t laidOutBytes_ = 0;
    std::uint64_t uses_ = 0;
    // The workers' fonts to prepare, in the order asked for.
    mutable std::mutex prepareLock_;
    std::condition_variable prepareCv_;
    std::deque<std::shared_ptr<Preparing>> toPrepare_;
    size_t unprepared_ = 0;
    bool stopping_ = false;
    int workers_ = 0;
    std::vector<std::thread> threads_;
};

}  // namespace engine
