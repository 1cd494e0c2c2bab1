#pragma once
// Pictures by path, from the resource or the documents directory. A picture that is missing
// becomes a placeholder: sized by its folder (or assets/placeholders.json), coloured from its
// path and labelled with its short name, so the game is playable with no art.
#include <cstdint>
#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/decoder.hpp"
#include "engine/display/fonts.hpp"
#include "engine/display/picture.hpp"
#include "engine/io/files.hpp"

struct SDL_Renderer;

namespace engine {

class Assets {
public:
    explicit Assets(Files& files);
    ~Assets();

    PictureRef image(const std::string& path, Directory dir = Directory::Resource);
    // Forget a cached picture (a documents file that was rewritten or deleted).
    void forget(const std::string& path, Directory dir = Directory::Documents);
    bool exists(const std::string& path, Directory dir = Directory::Resource) const;
    std::pair<int, int> placeholderSize(const std::string& path) const;
    // Where a placeholder's size comes from; Default means nothing names the picture.
    enum class SizeRule { Manifest, Folder, Default };
    SizeRule placeholderRule(const std::string& path) const;
    // Every picture drawn as a placeholder so far, by path, with the rule that sized it.
    const std::map<std::string, SizeRule>& placeholdersMade() const { return placeholdersMade_; }

    // A short text drawn small on a dark band (the names of the guides); cached by text, with
    // the pictures and within their bound.
    PictureRef label(const std::string& text);

    // The game's own picture files among these pictures, by path (no placeholder, nothing of
    // the documents): what a later visit to the same view can ask for ahead.
    std::vector<std::string> filesOf(const std::vector<const Picture*>& pictures) const;

    Files& files() { return files_; }
    Fonts& fonts() { return fonts_; }

    // Pictures stay cached after nothing else holds them, up to this many bytes (pixels,
    // textures and faded copies), the least recently used going first: a scene the player
    // returns to a moment later is drawn at once, and memory stays bounded however long the
    // game is played.
    size_t cacheLimitBytes = kDefaultCacheLimitBytes;
    static constexpr size_t kDefaultCacheLimitBytes = size_t(96) << 20;
    // What the cache keeps alive, in bytes (pictures in use by objects count too), as counted
    // when each picture came in and when the last frame that grew pictures was done.
    size_t cachedBytes() const { return countedBytes_; }
    size_t cachedPictures() const { return recent_.size(); }
    // Brings the cache back within its bound once pictures grew since they came in (textures
    // and copies are made as they are drawn): called as each frame is done.
    void frameDrawn();
    // The lines of placeholder labels kept to paint placeholders again, in bytes: at most this
    // many between two placeholders (one placeholder's lines may go past it while it is painted).
    static constexpr size_t kPaintedLinesKeptBytes = size_t(2) << 20;
    size_t paintedLinesBytes() const;

    // Picture files of the game's own decoded on this many worker threads (0, the default: each
    // where it is asked for). A picture asked for comes at once with its size and its pixels
    // follow; see Picture::isReady.
    void setDecodeWorkers(int workers);
    int decodeWorkers() const;
    // Called as each frame is drawn: takes the pixels the workers are done with and makes their
    // textures ahead of the first draw, those waited for first, `most` bytes a frame (a big
    // picture's over several frames; fresh texture memory costs about a millisecond a megabyte
    // on the software renderer, and counts as its size).
    void bringIn(SDL_Renderer* r, size_t most = kBroughtInBytesPerFrame);
    static constexpr size_t kBroughtInBytesPerFrame = size_t(2) << 20;
    // While a change holds the screen for pictures (a closed curtain, a slide not yet moving) the
    // frame draws little else: it brings in this much.
    static constexpr size_t kBroughtInBytesWhileHeld = size_t(6) << 20;
    // Pictures asked for whose pixels or textures are still to come.
    size_t picturesComing();
    // Waits for every decode asked for (tests and benchmarks: a frame as if the workers were instant).
    void finishDecoding();
    // While held, workers begin no decode (a test leaves a scene before its pictures arrive).
    void holdDecoding(bool held);
    // While held, workers take their decodes and stop before them (a test's decodes under way).
    void holdDecodesUnderWay(bool held);

private:
    PictureRef decodeOnWorker(const std::string& path, const std::string& file);
    void standInLook(const std::string& path, Picture& pic) const;
    void paintBroken(const std::string& path, Picture& pic);
    std::unique_ptr<PictureDecoder> decoder_;
    std::vector<std::weak_ptr<Picture>> coming_;
    PictureRef makePlaceholder(const std::string& path);
    bool paintPlaceholder(const std::string& path, Picture::Rows& rows);
    void drawLabel(Picture::Rows& rows, const std::string& name, int edge, bool opaque);
    Files& files_;
    Fonts fonts_;
    std::map<std::string, std::pair<int, int>> manifestSizes_;  // path or folder prefix -> size
    using Key = std::pair<int, std::string>;  // a directory, or kLabelKey, and a path or text
    static constexpr int kLabelKey = -1;
    struct Entry {
        Key key;
        PictureRef picture;
        size_t bytes = 0;  // as last counted
    };
    void keep(Key key, PictureRef picture);
    // Most recently used first; each entry once, found through its key.
    std::list<Entry> recent_;
    std::map<Key, std::list<Entry>::iterator> cache_;
    void trim();
    void recount();
    // The sum of the entries' counted bytes, kept as pictures come and go: a new picture costs
    // the same however many are cached.
    size_t countedBytes_ = 0;
    std::uint64_t grownAtTrim_ = 0;  // what pictures had grown by when the cache was last brought within bound
    std::map<std::string, SizeRule> placeholdersMade_;
    // Labels are set in the system face at these sizes. Opened where a label is first set, a font
    // waits for any CJK face a worker is opening (one at a time, some milliseconds each): as the
    // first stand-in is made they are opened on the workers instead.
    static constexpr int kSmallestLabel = 11, kLargestLabel = 28, kGuideLabelSize = 13;
    static constexpr const char* kLabelLetters = "abcdefghijklmnopqrstuvwxyz_0123456789-./ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    bool labelFontsAsked_ = false;
    void prepareLabelFonts();
    // What placeholders are painted from, kept between them so that a scene's many are cheap.
    struct Paints;
    std::unique_ptr<Paints> paints_;
};

}  // namespace engine
