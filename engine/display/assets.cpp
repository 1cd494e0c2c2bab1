#include "engine/display/assets.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "engine/display/frame_work.hpp"
#include "engine/display/pixel_memory.hpp"

namespace engine {
namespace {

struct FolderSize {
    const char* prefix;
    int w, h;
};
// Sizes that make a game without art readable: backgrounds cover the stage.
const FolderSize kFolderSizes[] = {
    {"images/scenes/", 1024, 768},     {"images/camera/", 1024, 768}, {"images/clues/", 640, 480},
    {"images/item_thumbs/", 90, 90},   {"images/hud/", 90, 90},       {"images/map/", 512, 384},
    {"images/objects/", 160, 120},     {"images/puzzles/", 110, 110}, {"images/ui/", 240, 80},
    {"images/objects_core/", 300, 200}, {"images/items/", 150, 150},   {"images/buttons/", 110, 110},
    {"images/objects_story/", 500, 300}, {"images/scenes_core/", 1024, 768}, {"images/scenes_howtoplay/", 1024, 768},
    {"images/scenes_story/", 1024, 768}, {"images/scenes_more_games/", 1024, 768},
};
// What nothing names: a square that says the picture still needs a size.
constexpr int kDefaultSize = 128;

// A JPEG can have no transparency, so its stand-in is opaque too (and cheap to fade); a
// backdrop covers the stage.
bool opaqueStandIn(const std::string& path) {
    return path.rfind("images/scenes/", 0) == 0 || std::filesystem::path(path).extension() == ".jpg";
}

// A colour of its own per path, never too dark for the label; a stand-in that is not opaque
// lets a little of what is below show through.
SDL_Color standInColour(const std::string& path) {
    const size_t hash = std::hash<std::string>{}(path);
    return {static_cast<Uint8>(70 + hash % 150), static_cast<Uint8>(70 + (hash >> 8) % 150),
            static_cast<Uint8>(70 + (hash >> 16) % 150), static_cast<Uint8>(opaqueStandIn(path) ? 255 : 200)};
}

std::string shortName(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

}  // namespace

// The lines of placeholder labels as drawn, by size and text: a name recurs across folders and
// a placeholder is painted again when its pixels are needed after its texture took them. A
// scene's lines are a few hundred kilobytes; those of every scene of the game would be tens of
// megabytes, so the least recently used go first.
struct Assets::Paints {
    struct Line {
        SDL_Surface* surface = nullptr;
        std::uint64_t lastUse = 0;
    };
    std::map<std::pair<int, std::string>, Line> lines;
    size_t bytes = 0;
    std::uint64_t uses = 0;
    ~Paints() {
        for (auto& [key, l] : lines)
            if (l.surface) SDL_FreeSurface(l.surface);
    }
    static size_t bytesOf(const SDL_Surface* s) { return s ? static_cast<size_t>(s->pitch) * s->h : 0; }
    // Bounded between labels, never while one is drawn from them.
    void keepBounded() {
        while (bytes > kPaintedLinesKeptBytes) {
            auto oldest = std::min_element(lines.begin(), lines.end(),
                                           [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
            bytes -= bytesOf(oldest->second.surface);
            if (oldest->second.surface) SDL_FreeSurface(oldest->second.surface);
            lines.erase(oldest);
        }
    }
    SDL_Surface* line(TTF_Font* font, int size, const std::string& text) {
        Line& l = lines[{size, text}];
        l.lastUse = ++uses;
        if (l.surface) return l.surface;
        l.surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{20, 20, 20, 255});
        if (l.surface) SDL_SetSurfaceBlendMode(l.surface, SDL_BLENDMODE_BLEND);
        bytes += bytesOf(l.surface);
        return l.surface;
    }
};

Assets::~Assets() = default;

Assets::Assets(Files& files) : files_(files), fonts_(files), paints_(std::make_unique<Paints>()) {
    setUpPixelMemory();
    if (auto manifest = files_.readJson("assets/placeholders.json", Directory::Resource)) {
        if (manifest->is_object())
            for (auto& [key, v] : manifest->items())
                if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
                    manifestSizes_[key] = {v[0].get<int>(), v[1].get<int>()};
    }
}

bool Assets::exists(const std::string& path, Directory dir) const {
    return files_.exists(dir == Directory::Resource ? "assets/" + path : path, dir);
}

std::pair<int, int> Assets::placeholderSize(const std::string& path) const {
    // The longest matching manifest entry wins (a file, then its folders).
    size_t best = 0;
    std::pair<int, int> size{0, 0};
    for (auto& [key, s] : manifestSizes_)
        if (path.rfind(key, 0) == 0 && key.size() > best) { best = key.size(); size = s; }
    if (best) return size;
    for (const auto& f : kFolderSizes)
        if (path.rfind(f.prefix, 0) == 0) return {f.w, f.h};
    return {kDefaultSize, kDefaultSize};
}

Assets::SizeRule Assets::placeholderRule(const std::string& path) const {
    for (auto& [key, s] : manifestSizes_)
        if (path.rfind(key, 0) == 0) return SizeRule::Manifest;
    for (const auto& f : kFolderSizes)
        if (path.rfind(f.prefix, 0) == 0) return SizeRule::Folder;
    return SizeRule::Default;
}

PictureRef Assets::image(const std::string& path, Directory dir) {
    Key key{static_cast<int>(dir), path};
    if (auto it = cache_.find(key); it != cache_.end()) {
        recent_.splice(recent_.begin(), recent_, it->second);  // used again: the last to go
        return it->second->picture;
    }
    PictureRef pic;
    // Pictures of the resource directory live under its assets/ folder.
    const std::string stored = dir == Directory::Resource ? "assets/" + path : path;
    if (auto full = files_.pathFor(stored, dir); full && std::filesystem::is_regular_file(*full)) {
        if (decoder_ && dir == Directory::Resource) pic = decodeOnWorker(path, full->string());
        if (!pic)
            if (SDL_Surface* s = IMG_Load(full->c_str())) {
                ++frame_work::picturesDecoded;
                pic = std::make_shared<Picture>(s);
                // The game's own files stay as they are while it runs; a documents file may be
                // rewritten, so its pixels are kept.
                if (dir == Directory::Resource) pic->setSource([file = full->string()] { return IMG_Load(file.c_str()); });
            }
    }
    if (!pic) pic = makePlaceholder(path);
    keep(std::move(key), pic);
    return pic;
}

void Assets::keep(Key key, PictureRef picture) {
    const size_t bytes = picture->bytes();
    recent_.push_front({key, std::move(picture), bytes});
    countedBytes_ += bytes;
    cache_[std::move(key)] = recent_.begin();
    trim();
}

size_t Assets::paintedLinesBytes() const { return paints_->bytes; }

void Assets::recount() {
    countedBytes_ = 0;
    for (Entry& e : recent_) countedBytes_ += e.bytes = e.picture->bytes();
}

void Assets::frameDrawn() {
    // All only ever grow: any texture made or painted into again, or rows painted, changes their sum.
    const std::uint64_t grown = frame_work::textureBytesMade + frame_work::texturesReused + frame_work::rowBytesMade;
    if (grown == grownAtTrim_) return;
    grownAtTrim_ = grown;
    recount();  // once a frame at most, and only when pictures grew
    trim();
}

void Assets::trim() {
    // A picture something still holds stays (dropping it would free nothing), but counts
    // toward the bound.
    for (auto it = recent_.end(); countedBytes_ > cacheLimitBytes && it != recent_.begin();) {
        --it;
        if (it->picture.use_count() > 1) continue;
        countedBytes_ -= it->bytes;
        cache_.erase(it->key);
        it = recent_.erase(it);
    }
}

std::vector<std::string> Assets::filesOf(const std::vector<const Picture*>& pictures) const {
    const std::set<const Picture*> wanted(pictures.begin(), pictures.end());
    std::vector<std::string> paths;
    for (const Entry& e : recent_)
        if (e.key.first == static_cast<int>(Directory::Resource) && !e.picture->isPlaceholder() &&
            wanted.count(e.picture.get()))
            paths.push_back(e.key.second);
    return paths;
}

void Assets::forget(const std::string& path, Directory dir) {
    if (auto it = cache_.find({static_cast<int>(dir), path}); it != cache_.end()) {
        countedBytes_ -= it->second->bytes;
        recent_.erase(it->second);
        cache_.erase(it);
    }
}

namespace {

// The lines of a name broken only after its underscores, each as wide as `fits` allows.
std::vector<std::string> nameLines(TTF_Font* font, const std::string& name, int width) {
    std::vector<std::string> pieces;
    for (size_t from = 0; from < name.size();) {
        const size_t cut = name.find('_', from);
        const size_t end = cut == std::string::npos ? name.size() : cut + 1;
        pieces.push_back(name.substr(from, end - from));
        from = end;
    }
    std::vector<std::string> lines;
    for (const auto& piece : pieces) {
        int w = 0;
        if (!lines.empty() && TTF_SizeUTF8(font, (lines.back() + piece).c_str(), &w, nullptr) == 0 && w <= width)
            lines.back() += piece;
        else
            lines.push_back(piece);
    }
    return lines;
}

}  // namespace

// The short name, whole, on a pale band so that it stays readable where placeholders overlap:
// the largest size at which every line fits, and never smaller than can be read. The rows the
// lines cross become rows of their own.
void Assets::drawLabel(Picture::Rows& rows, const std::string& name, int edge, bool opaque) {
    const int w = rows.width, h = static_cast<int>(rows.rowOf.size());
    const int room = w - 2 * edge - 4;
    struct Setting {
        int size = 0;
        TTF_Font* font = nullptr;
        std::vector<std::string> lines;
        int widest = 0;
        size_t widestBytes = 0;  // of the widest line: at least its letters
        bool fits = false;
    };
    auto setAt = [&](int size) {
        Setting set{size, fonts_.get("system", size, Script::Latin)};
        if (!set.font) return set;
        set.lines = nameLines(set.font, name, room);
        for (const auto& l : set.lines) {
            int lw = 0;
            TTF_SizeUTF8(set.font, l.c_str(), &lw, nullptr);
            if (lw > set.widest) {
                set.widest = lw;
                set.widestBytes = l.size();
            }
        }
        set.fits = set.widest <= room && static_cast<int>(set.lines.size()) * TTF_FontLineSkip(set.font) <= h - 2 * edge;
        return set;
    };
    // Each size tried opens a font and lays the name out, so the smallest is tried second and
    // sizes a line is plainly too wide at are passed over.
    constexpr int kSmallest = kSmallestLabel;
    const int largest = std::clamp(h / 5, kSmallest, kLargestLabel);
    Setting set = setAt(largest);
    if (!set.fits && largest > kSmallest) {
        // A mark too small for its name at any readable size shows none rather than a cut one.
        if (!setAt(kSmallest).fits) return;
        for (int size = largest - 1; size > kSmallest;) {
            set = setAt(size);
            if (set.fits) break;
            // A line scales with the size, give or take the pixel hinting rounds each letter's
            // advance by: the sizes it overflows at even so are passed over.
            int next = size - 1;
            if (set.widest > room)
                next = std::min(next, (room + static_cast<int>(set.widestBytes)) * size / set.widest + 1);
            size = next;
        }
        // Fonts tried since may have closed the smallest one: it is asked for again.
        if (!set.fits) set = setAt(kSmallest);
    }
    if (!set.fits) return;
    TTF_Font* font = set.font;
    const int size = set.size;
    const std::vector<std::string>& lines = set.lines;
    const int skip = TTF_FontLineSkip(font);
    const int top = (h - static_cast<int>(lines.size()) * skip) / 2;
    paints_->keepBounded();
    std::vector<SDL_Surface*> texts;
    SDL_Rect block{w, top, 0, 0};  // what the lines cover, found below
    int blockRight = 0, blockBottom = top, y = top;
    for (const auto& line : lines) {
        SDL_Surface* text = paints_->line(font, size, line);
        texts.push_back(text);
        if (text) {
            block.x = std::min(block.x, (w - text->w) / 2 - 2);
            blockRight = std::max(blockRight, (w - text->w) / 2 + text->w + 2);
            blockBottom = std::max({blockBottom, y + skip, y + text->h});
        }
        y += skip;
    }
    block.x = std::max(0, block.x);
    block.y = std::max(0, top);
    block.w = std::min(w, blockRight) - block.x;
    block.h = std::min(h, blockBottom) - block.y;
    if (block.w <= 0 || block.h <= 0) return;
    // Each row the lines cross starts as the row it was.
    const size_t first = rows.pixels.size() / w;
    rows.pixels.resize((first + block.h) * w);
    for (int r = 0; r < block.h; ++r) {
        std::copy_n(&rows.pixels[size_t(rows.rowOf[block.y + r]) * w], w, &rows.pixels[(first + r) * w]);
        rows.rowOf[block.y + r] = static_cast<std::uint32_t>(first + r);
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(&rows.pixels[first * w], w, block.h, 32, w * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    // The lines are blended on a copy of just the part they cover, in the layout they were
    // always drawn in, and copied back whole.
    SDL_Surface* part = s ? newRgbaSurface(block.w, block.h) : nullptr;
    if (part) {
        const SDL_Rect area{block.x, 0, block.w, block.h};
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(s, &area, part, nullptr);
        y = top;
        for (SDL_Surface* text : texts) {
            if (text) {
                // The band of an opaque placeholder is opaque too, or the whole picture would blend.
                SDL_Rect band{(w - text->w) / 2 - 2 - block.x, y - block.y, text->w + 4, skip};
                SDL_FillRect(part, &band, SDL_MapRGBA(part->format, 245, 245, 235, opaque ? 255 : 235));
                SDL_Rect at{(w - text->w) / 2 - block.x, y - block.y, text->w, text->h};
                SDL_BlitSurface(text, nullptr, part, &at);
            }
            y += skip;
        }
        // Letters blended over an opaque band are opaque; the blend's rounding leaves some at 254.
        if (opaque)
            for (int py = 0; py < part->h; ++py) {
                Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(part->pixels) + py * part->pitch);
                for (int px = 0; px < part->w; ++px) row[px] |= part->format->Amask;
            }
        SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
        SDL_Rect back = area;
        SDL_BlitSurface(part, nullptr, s, &back);
        SDL_FreeSurface(part);
    }
    if (s) SDL_FreeSurface(s);
}

void Assets::prepareLabelFonts() {
    if (labelFontsAsked_ || !fonts_.preparesOnWorkers()) return;
    labelFontsAsked_ = true;
    for (int size = kSmallestLabel; size <= kLargestLabel; ++size)
        fonts_.prepareForTheRun("system", size, Script::Latin, "", kLabelLetters);
}

PictureRef Assets::makePlaceholder(const std::string& path) {
    prepareLabelFonts();
    placeholdersMade_[path] = placeholderRule(path);
    // Painted when first drawn (a scene builds many that never show at once).
    auto [w, h] = placeholderSize(path);
    auto pic = std::make_shared<Picture>(
        w, h, [this, path](Picture::Rows& rows) { return paintPlaceholder(path, rows); }, true);
    standInLook(path, *pic);
    return pic;
}

void Assets::standInLook(const std::string& path, Picture& pic) const {
    pic.setOpaque(opaqueStandIn(path));
    const SDL_Color c = standInColour(path);
    pic.setFlatColour((Uint32(c.a) << 24) | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b);
}

// A flat fill inside an edge, then the label: rows of the edge alone, rows of edge, fill and
// edge, and the rows the label crosses.
bool Assets::paintPlaceholder(const std::string& path, Picture::Rows& rows) {
    ++frame_work::placeholdersPainted;
    const int w = rows.width, h = static_cast<int>(rows.rowOf.size());
    const SDL_Color c = standInColour(path);
    const Uint32 fill = (Uint32(c.a) << 24) | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b;
    const Uint32 edge = 0xff000000u | (Uint32(c.r / 2) << 16) | (Uint32(c.g / 2) << 8) | (c.b / 2);
    const int t = std::max(1, std::min(w, h) / 40);
    rows.pixels.assign(size_t(2) * w, edge);
    std::fill(rows.pixels.begin() + w + std::min(t, w), rows.pixels.begin() + w + std::max(t, w - t), fill);
    for (int y = 0; y < h; ++y) rows.rowOf[y] = y < t || y >= h - t ? 0 : 1;
    if (TTF_WasInit()) drawLabel(rows, shortName(path), t, c.a == 255);
    return true;
}

PictureRef Assets::label(const std::string& text) {
    // Kept with the other pictures, under their bound: the names of every guide of a long
    // session would otherwise stay for good.
    Key key{kLabelKey, text};
    if (auto it = cache_.find(key); it != cache_.end()) {
        recent_.splice(recent_.begin(), recent_, it->second);
        return it->second->picture;
    }
    if (!TTF_WasInit()) return nullptr;
    TTF_Font* font = fonts_.get("system", kGuideLabelSize, Script::Latin);
    SDL_Surface* t = font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 245, 160, 255}) : nullptr;
    if (!t) return nullptr;
    SDL_Surface* s = newRgbaSurface(t->w + 6, t->h + 2);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 150));
    SDL_Rect at{3, 1, t->w, t->h};
    SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(t, nullptr, s, &at);
    SDL_FreeSurface(t);
    auto pic = std::make_shared<Picture>(s);
    keep(std::move(key), pic);
    return pic;
}

// ---------------------------------------------------------------- pictures decoded on workers

void Assets::setDecodeWorkers(int workers) {
    decoder_.reset();
    if (workers > 0) decoder_ = std::make_unique<PictureDecoder>(workers);
}

int Assets::decodeWorkers() const { return decoder_ ? decoder_->workers() : 0; }

// A file whose header gives its size goes to the workers; one that gives none is left to the
// decode where it is asked for, which makes it a placeholder as before.
PictureRef Assets::decodeOnWorker(const std::string& path, const std::string& file) {
    int w = 0, h = 0;
    if (!pictureFileSize(file, w, h)) return nullptr;
    auto pic = std::make_shared<Picture>(
        w, h, decoder_->decode(file, size_t(w) * h * 4), [file] { return IMG_Load(file.c_str()); },
        [this, path](Picture& p) { paintBroken(path, p); });
    coming_.push_back(pic);
    return pic;
}

// A file that would not decode after all is its placeholder, at the size its header gave.
void Assets::paintBroken(const std::string& path, Picture& pic) {
    placeholdersMade_[path] = placeholderRule(path);
    pic.paintInstead([this, path](Picture::Rows& rows) { return paintPlaceholder(path, rows); });
    standInLook(path, pic);
}

void Assets::bringIn(SDL_Renderer* r, size_t most) {
    std::erase_if(coming_, [](const std::weak_ptr<Picture>& w) {
        auto p = w.lock();
        return !p || p->isReady();
    });
    // Those a scene waits for first, then the others in the order they were asked for; a big
    // one in bands of rows over several frames.
    size_t made = 0;
    for (const bool wanted : {true, false})
        for (const auto& w : coming_) {
            if (made >= most) return;
            auto p = w.lock();
            if (p && p->isWanted() == wanted) made += p->prepare(r, most - made);
        }
}

size_t Assets::picturesComing() {
    return static_cast<size_t>(std::count_if(coming_.begin(), coming_.end(), [](const std::weak_ptr<Picture>& w) {
        auto p = w.lock();
        return p && !p->isReady();
    }));
}

void Assets::finishDecoding() {
    for (const auto& w : coming_)
        if (auto p = w.lock()) p->arrive(true);
}

void Assets::holdDecoding(bool held) {
    if (decoder_) decoder_->hold(held ? PictureDecoder::Hold::Unbegun : PictureDecoder::Hold::None);
}

void Assets::holdDecodesUnderWay(bool held) {
    if (decoder_) decoder_->hold(held ? PictureDecoder::Hold::Unfinished : PictureDecoder::Hold::None);
}

}  // namespace engine
