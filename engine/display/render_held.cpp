#include "engine/display/render_held.hpp"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/display/frame_work.hpp"
#include "engine/display/pixel_memory.hpp"
#include "engine/platform/background_work.hpp"

namespace engine {
namespace {

// Source bytes the workers copy out in one frame, past the first copy: the visible parts of a
// few map quadrants, copied while the frame draws the rest.
constexpr size_t kCopiedPerFrame = size_t(12) << 20;
// Buffers of source pixels kept for the next copies: fresh memory costs the copying workers a
// page fault every few rows, eight times the copy itself.
constexpr size_t kSpareSourceBytes = kCopiedPerFrame;
// A straight copy whose frame and source are both smaller is made in the frame: it costs little
// there. A turned one never is: the renderer turns a picture smooth through several passes and
// new surfaces, some milliseconds even for a small one.
constexpr long kMadeLaterFrom = 1024L * 768 / 4;

// A source is copied out in bands of rows, by every copying worker at once.
constexpr int kBandRows = 64;
constexpr int kCopiers = 4;

struct Job {
    HeldDrawing drawing;
    Uint32 format = 0;                // of the source pixels
    const Uint32* from = nullptr;     // the source texture's pixels, read until `copied`
    int fromPitch = 0;
    PixelBuffer source;               // the part the copy reads, row by row
    PixelBuffer pixels;               // the copy, w x h, made by the worker
    int bands = 0, bandsTaken = 0, bandsDone = 0;     // under the lock
    bool copied = false, done = false, made = false;  // under the lock
};
using JobRef = std::shared_ptr<Job>;

// A copy asked for: seen once, on its way, or made.
struct Copy {
    SDL_Renderer* renderer = nullptr;
    const Picture* picture = nullptr;
    Picture::Placement placement;
    std::uint64_t sampled = 0;  // a sum over the source's pixels, to tell a picture changed
    std::uint64_t lastFrame = 0;
    int asked = 1;
    JobRef job;                   // on its way
    PixelBuffer pixels;           // made
    int w = 0, h = 0;
    size_t bytes() const { return size_t(w) * h * 4; }
};

// The workers: some copy sources out of their textures, at once, since nothing may free or
// change those textures till that is done; the others make the copies, taking their time (the map's
// four quarters are asked for together, and shown together).
constexpr int kMakers = 4;
struct Workers {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<JobRef> toCopy, toMake;
    int copying = 0;
    bool held = false;  // a test's: copying workers take no band meanwhile
    std::vector<PixelBuffer> spareSources;  // oldest first
    bool started = false;
    // Main thread only.
    std::vector<Copy> copies;
    std::uint64_t frame = 0;
    size_t copiedThisFrame = 0;
};

Workers& workers() {
    static Workers& w = *new Workers;  // the workers outlive every static
    return w;
}

// Its source read, a job's buffer is a spare for the copies that follow: the latest spares are
// kept, within kSpareSourceBytes.
void giveBackSource(Job& j) {
    Workers& w = workers();
    std::lock_guard<std::mutex> hold(w.lock);
    if (j.source.empty()) return;
    w.spareSources.push_back(std::move(j.source));
    size_t bytes = 0;
    for (const PixelBuffer& b : w.spareSources) bytes += b.size() * 4;
    while (bytes > kSpareSourceBytes) {
        bytes -= w.spareSources.front().size() * 4;
        w.spareSources.erase(w.spareSources.begin());
    }
}

// The copy drawn as the window's renderer would draw it into a texture of its own: the same
// renderer code, on a surface over the copy's pixels.
bool drawCopy(Job& j) {
    const HeldDrawing& d = j.drawing;
    j.pixels = PixelBuffer(size_t(d.w) * d.h);
    if (j.pixels.empty()) return false;
    std::fill_n(j.pixels.data(), j.pixels.size(), 0u);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(
        j.pixels.data(), d.w, d.h, 32, d.w * 4, d.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
    if (!target) return false;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* from = r ? SDL_CreateTexture(r, j.format, SDL_TEXTUREACCESS_STATIC, d.s.w, d.s.h) : nullptr;
    bool made = from && SDL_UpdateTexture(from, nullptr, j.source.data(), d.s.w * 4) == 0;
    giveBackSource(j);  // read: the next copy's source may go in it while this one is made
    if (made) {
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(from, SDL_ScaleModeLinear);
        const SDL_Rect s{0, 0, d.s.w, d.s.h};
        made = (d.straight ? SDL_RenderCopyF(r, from, &s, &d.at)
                           : SDL_RenderCopyExF(r, from, &s, &d.at, d.angle, nullptr,
                                               d.flip ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE)) == 0;
        SDL_RenderFlush(r);
    }
    if (from) SDL_DestroyTexture(from);
    if (r) SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
    return made;
}

void copyBand(Job& j, int band) {
    const SDL_Rect& s = j.drawing.s;
    const int last = std::min(s.h, (band + 1) * kBandRows);
    for (int y = band * kBandRows; y < last; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(j.from) + std::ptrdiff_t(s.y + y) * j.fromPitch);
        std::copy(row + s.x, row + s.x + s.w, j.source.data() + std::ptrdiff_t(y) * s.w);
    }
}

void copyWork() {
    Workers& w = workers();
    for (;;) {
        JobRef j;
        int band = 0;
        {
            std::unique_lock<std::mutex> hold(w.lock);
            w.changed.wait(hold, [&] { return !w.toCopy.empty() && !w.held; });
            j = w.toCopy.front();
            band = j->bandsTaken++;
            if (j->bandsTaken == j->bands) w.toCopy.pop_front();
            ++w.copying;
        }
        copyBand(*j, band);
        {
            std::lock_guard<std::mutex> hold(w.lock);
            --w.copying;
            if (++j->bandsDone == j->bands) {
                j->copied = true;
                j->from = nullptr;
                w.toMake.push_back(std::move(j));
            }
        }
        w.changed.notify_all();
    }
}

void makeWork() {
    Workers& w = workers();
    for (;;) {
        JobRef j;
        {
            std::unique_lock<std::mutex> hold(w.lock);
            w.changed.wait(hold, [&] { return !w.toMake.empty(); });
            j = std::move(w.toMake.front());
            w.toMake.pop_front();
        }
        const bool made = drawCopy(*j);
        {
            std::lock_guard<std::mutex> hold(w.lock);
            j->done = true;
            j->made = made;
        }
        w.changed.notify_all();
    }
}

// Takes a job off the workers' queues where no worker has it yet.
void unqueue(const JobRef& j) {
    Workers& w = workers();
    std::lock_guard<std::mutex> hold(w.lock);
    if (!j->copied) return;  // its source is copied out whatever comes
    std::erase(w.toMake, j);
}

// The source texture's pixels, locked; false where they cannot be read (not streaming, or not
// in a layout the workers take).
struct Locked {
    SDL_Texture* texture = nullptr;
    Uint32 format = 0;
    const Uint32* pixels = nullptr;
    int pitch = 0;
    const Uint32* row(int y) const {
        return reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(pixels) + std::ptrdiff_t(y) * pitch);
    }
    ~Locked() {
        if (pixels) SDL_UnlockTexture(texture);
    }
};

bool lockSource(SDL_Texture* tex, Locked& l) {
    int access = 0;
    if (SDL_QueryTexture(tex, &l.format, &access, nullptr, nullptr) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        (l.format != SDL_PIXELFORMAT_ARGB8888 && l.format != SDL_PIXELFORMAT_RGB888))
        return false;
    void* p = nullptr;
    if (SDL_LockTexture(tex, nullptr, &p, &l.pitch) != 0) return false;
    l.texture = tex;
    l.pixels = static_cast<const Uint32*>(p);
    return true;
}

// A sum over a grid of the source's pixels (every pixel of a small one).
std::uint64_t sample(const Locked& l, const SDL_Rect& s) {
    std::uint64_t sum = 0;
    const int stepX = std::max(1, s.w / 16), stepY = std::max(1, s.h / 16);
    for (int y = 0; y < s.h; y += stepY) {
        const Uint32* row = l.row(s.y + y);
        for (int x = 0; x < s.w; x += stepX) sum = sum * 1000003u + row[s.x + x];
    }
    return sum;
}

void start(Copy& c, const HeldDrawing& d, const Locked& source) {
    Workers& w = workers();
    auto j = std::make_shared<Job>();
    j->drawing = d;
    j->format = source.format;
    // The software renderer's texture pixels stay where they are; a texture is freed or painted
    // into again only once they are copied out (finishHeldCopying).
    j->from = source.pixels;
    j->fromPitch = source.pitch;
    j->bands = std::max(1, (d.s.h + kBandRows - 1) / kBandRows);
    const size_t size = size_t(d.s.w) * d.s.h;
    {
        std::lock_guard<std::mutex> hold(w.lock);
        auto spare = std::find_if(w.spareSources.begin(), w.spareSources.end(), [&](const PixelBuffer& b) { return b.size() >= size; });
        if (spare != w.spareSources.end()) {
            j->source = std::move(*spare);
            w.spareSources.erase(spare);
        }
    }
    if (j->source.empty()) j->source = PixelBuffer(size);
    if (j->source.empty()) return;  // no memory: drawn unheld
    w.copiedThisFrame += size * 4;
    c.job = j;
    c.w = d.w;
    c.h = d.h;
    if (!w.started) {
        for (int i = 0; i < kCopiers; ++i) std::thread([] { asBackgroundWork(); copyWork(); }).detach();
        for (int i = 0; i < kMakers; ++i) std::thread([] { asBackgroundWork(); makeWork(); }).detach();
        w.started = true;
    }
    {
        std::lock_guard<std::mutex> hold(w.lock);
        w.toCopy.push_back(std::move(j));
    }
    w.changed.notify_all();
}

// Waits for the copy's worker and takes what it made; false when it made nothing.
bool arrive(Copy& c) {
    Workers& w = workers();
    {
        std::unique_lock<std::mutex> hold(w.lock);
        frame_work::waitAwake(hold, w.changed, [&] { return c.job->done; });
    }
    const bool made = c.job->made;
    if (made) c.pixels = std::move(c.job->pixels);
    c.job.reset();
    return made;
}

void letGo(Copy& c) {
    if (c.job) unqueue(c.job);  // one a worker has goes on to its end, and is let go then
}

size_t bytesKept(const Workers& w) {
    size_t n = 0;
    for (const Copy& c : w.copies)
        if (c.job || !c.pixels.empty()) n += c.bytes();
    return n;
}

}  // namespace

HeldLater drawHeldLater(RenderContext& rc, const SDL_Rect& clip, const Picture& pic, const Picture::Placement& p,
                        const HeldDrawing& d, const SDL_Rect& to, BlendMod mod, bool replace) {
    Workers& w = workers();
    if (d.straight && long(d.w) * d.h < kMadeLaterFrom && long(d.s.w) * d.s.h < kMadeLaterFrom)
        return HeldLater::Cannot;
    Locked source;
    if (!rc.output || !lockSource(d.from, source)) return HeldLater::Cannot;
    auto it = std::find_if(w.copies.begin(), w.copies.end(),
                           [&](const Copy& c) { return c.renderer == rc.renderer && c.picture == &pic; });
    if (it == w.copies.end() || !(it->placement == p)) {
        // A picture new to a placement: seen once, its copy asked for if it holds there.
        if (it != w.copies.end()) {
            letGo(*it);
            w.copies.erase(it);
        }
        Copy c;
        c.renderer = rc.renderer;
        c.picture = &pic;
        c.placement = p;
        c.sampled = sample(source, d.s);
        c.lastFrame = w.frame;
        w.copies.push_back(std::move(c));
        return HeldLater::Unheld;
    }
    Copy& c = *it;
    if (sample(source, d.s) != c.sampled) {  // its pixels changed (or it is another picture now)
        letGo(c);
        w.copies.erase(it);
        return HeldLater::Unheld;
    }
    if (c.lastFrame != w.frame) {
        ++c.asked;
        c.lastFrame = w.frame;
    }
    if (c.asked == 2 && !c.job && c.pixels.empty()) {
        const size_t bytes = size_t(d.s.w) * d.s.h * 4;
        const bool room = bytesKept(w) + c.bytes() + size_t(d.w) * d.h * 4 <= kHeldLaterBudget;
        if (!room || (w.copiedThisFrame > 0 && w.copiedThisFrame + bytes > kCopiedPerFrame)) {
            c.asked = 1;  // asked again in the next frame
            return HeldLater::Unheld;
        }
        start(c, d, source);
        return HeldLater::Unheld;
    }
    if (c.job && c.asked < 1 + kHeldDrawsOnTheWay) return HeldLater::Unheld;
    if (c.job && !arrive(c)) {
        w.copies.erase(it);
        return HeldLater::Cannot;
    }
    if (c.pixels.empty()) return HeldLater::Unheld;
    blendCopy(rc.output, clip, {c.pixels.data(), c.w * 4}, {0, 0, c.w, c.h}, to, mod, replace);
    return HeldLater::Drawn;
}

void nextHeldFrame() {
    Workers& w = workers();
    ++w.frame;
    w.copiedThisFrame = 0;
    // A copy not drawn in the last frame is let go: its picture may be gone.
    std::erase_if(w.copies, [&](Copy& c) {
        if (c.lastFrame + 1 >= w.frame) return false;
        letGo(c);
        return true;
    });
}

void finishHeldCopying() {
    Workers& w = workers();
    std::unique_lock<std::mutex> hold(w.lock);
    frame_work::waitAwake(hold, w.changed, [&] { return w.toCopy.empty() && w.copying == 0; });
}

void holdHeldCopying(bool held) {
    Workers& w = workers();
    {
        std::lock_guard<std::mutex> hold(w.lock);
        w.held = held;
    }
    w.changed.notify_all();
}

size_t heldCopiesComing() {
    Workers& w = workers();
    std::lock_guard<std::mutex> hold(w.lock);
    return static_cast<size_t>(
        std::count_if(w.copies.begin(), w.copies.end(), [](const Copy& c) { return c.job && !c.job->done; }));
}

size_t heldLaterBytes() { return bytesKept(workers()); }

}  // namespace engine
