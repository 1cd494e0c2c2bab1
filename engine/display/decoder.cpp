/*
 * Reads picture sizes from PNG and JPEG headers and decodes whole files to ARGB surfaces on worker
 * threads. decode() queues a weak reference, a worker picks it through nextToBegin() and claims
 * it, and run() leaves the results in the job for the take methods. The thread that wins claim()
 * is the one that decodes, be it a worker or a caller in wait(). The decoder's m_ guards the
 * queue, stop_ and held_, while each job has its own m_ for its results. A process-wide byte count
 * holds workers back while many pixels wait for textures.
 */
#include "engine/display/decoder.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdio>

#include "engine/display/frame_work.hpp"
#include "engine/platform/background_work.hpp"

namespace engine {
namespace {

std::atomic<size_t> awaitingBytes{0};  // see AwaitingTexture

// The pictures' own layout (see Picture).
constexpr Uint32 kDecodedFormat = SDL_PIXELFORMAT_ARGB8888;

bool pngSize(FILE* f, int& w, int& h) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    bool ok = false;
    // libpng reports an error by jumping back here, which skips the block. ok is set after the
    // last read, so it is still false then, and the cleanup below serves both ways out.
    if (info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, f);
        png_read_info(png, info);
        w = static_cast<int>(png_get_image_width(png, info));
        h = static_cast<int>(png_get_image_height(png, info));
        ok = w > 0 && h > 0;
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return ok;
}

struct JpegError {
    // Stays the first member: the error handler gets a pointer to mgr and casts it to the whole
    // JpegError.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

bool jpegSize(FILE* f, int& w, int& h) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    // libjpeg's own error_exit ends the process; this one jumps back to the setjmp below, which
    // must be set before a call that can fail.
    err.mgr.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<JpegError*>(c->err)->jump, 1); };
    err.mgr.output_message = [](j_common_ptr) {};
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    const bool ok = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK;
    w = static_cast<int>(cinfo.image_width);
    h = static_cast<int>(cinfo.image_height);
    jpeg_destroy_decompress(&cinfo);
    return ok && w > 0 && h > 0;
}

}  // namespace

// The first bytes decide the format, whatever the file's name says. width and height may have been
// written even when the result is false.
bool pictureFileSize(const std::string& file, int& width, int& height) {
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    unsigned char magic[8] = {};
    const size_t n = std::fread(magic, 1, sizeof magic, f);
    std::rewind(f);
    bool ok = false;
    if (n == 8 && png_sig_cmp(magic, 0, 8) == 0) ok = pngSize(f, width, height);
    else if (n >= 3 && magic[0] == 0xff && magic[1] == 0xd8 && magic[2] == 0xff) ok = jpegSize(f, width, height);
    std::fclose(f);
    return ok;
}

AwaitingTexture::AwaitingTexture(size_t bytes) : bytes_(bytes) { awaitingBytes += bytes; }

AwaitingTexture& AwaitingTexture::operator=(AwaitingTexture&& other) noexcept {
    if (this != &other) {
        release();
        bytes_ = other.bytes_;
        other.bytes_ = 0;
    }
    return *this;
}

void AwaitingTexture::release() {
    awaitingBytes -= bytes_;
    bytes_ = 0;
}

size_t AwaitingTexture::total() { return awaitingBytes.load(); }

PictureDecoder::Job::~Job() {
    if (pixels_) SDL_FreeSurface(pixels_);
}

bool PictureDecoder::Job::claim() {
    int queued = kQueued;
    return state_.compare_exchange_strong(queued, kRunning);
}

// A file that will not open, decode or convert leaves s null, and the job still ends as kDone so
// that waiters wake.
void PictureDecoder::Job::run() {
    SDL_Surface* s = nullptr;
    if (SDL_RWops* in = SDL_RWFromFile(file_.c_str(), "rb")) s = IMG_Load_RW(in, 1);
    if (s && s->format->format != kDecodedFormat) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, kDecodedFormat, 0);
        SDL_FreeSurface(s);
        s = converted;
    }
    bool opaque = s != nullptr;
    for (int y = 0; s && y < s->h && opaque; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & 0xff000000u) != 0xff000000u) { opaque = false; break; }
    }
    // Its texture's memory is asked for as soon as its size is sure, where room is left for it.
    std::shared_ptr<BlockOnItsWay> block;
    if (s && size_t(s->w) * s->h * 4 >= kFaultedFrom) block = faultInAhead(size_t(s->w) * s->h * 4, Asked::Early);
    // On a worker the token from work() still counts here, so the total overlaps for a moment and
    // does not dip between the two.
    AwaitingTexture awaiting(s ? size_t(s->pitch) * s->h : 0);
    {
        std::lock_guard lock(m_);
        pixels_ = s;
        opaque_ = opaque;
        block_ = std::move(block);
        awaiting_ = std::move(awaiting);
        // Set last, so that a thread seeing kDone finds the results in place, and under m_, so
        // that a waiter between its test and its sleep does not miss the notify.
        state_ = kDone;
    }
    doneCv_.notify_all();
}

bool PictureDecoder::Job::decodeHereIfUnbegun() {
    if (!claim()) return false;
    run();
    return true;
}

void PictureDecoder::Job::wait() {
    if (decodeHereIfUnbegun()) return;
    std::unique_lock lock(m_);
    frame_work::waitAwake(lock, doneCv_, [this] { return state_.load() == kDone; });
}

AwaitingTexture PictureDecoder::Job::takeAwaiting() {
    wait();
    return std::move(awaiting_);
}

std::shared_ptr<BlockOnItsWay> PictureDecoder::Job::takeBlock() {
    wait();
    return std::move(block_);
}

SDL_Surface* PictureDecoder::Job::take() {
    wait();
    SDL_Surface* s = pixels_;
    // Cleared so that the destructor does not free what the caller now owns; a second take() gives
    // null.
    pixels_ = nullptr;
    return s;
}

PictureDecoder::PictureDecoder(int workers) {
    for (int i = 0; i < workers; ++i)
        threads_.emplace_back([this] {
            asBackgroundWork();
            work();
        });
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(m_);
        stop_ = true;
    }
    wake_.notify_all();
    unheld_.notify_all();
    for (auto& t : threads_) t.join();
}

PictureDecoder::JobRef PictureDecoder::decode(const std::string& file, size_t bytes) {
    auto job = std::make_shared<Job>(file, bytes);
    if (threads_.empty()) {
        job->wait();
        return job;
    }
    {
        std::lock_guard lock(m_);
        // The queue holds the job weakly, so a caller that drops the last JobRef before a worker
        // begins cancels the decode.
        queue_.push_back(job);
    }
    wake_.notify_one();
    return job;
}

void PictureDecoder::hold(Hold held) {
    {
        std::lock_guard lock(m_);
        held_ = held;
    }
    wake_.notify_all();
    unheld_.notify_all();
}

void PictureDecoder::work() {
    for (;;) {
        std::shared_ptr<Job> job;
        AwaitingTexture begun;
        {
            std::unique_lock lock(m_);
            for (;;) {
                if (stop_) return;
                if (held_ != Hold::Unbegun && (job = nextToBegin())) {
                    // Its pixels count from the moment it begins: a screen of big pictures decoded
                    // all at once would hold each of them whole before the first is done.
                    const size_t now = AwaitingTexture::total();
                    // An empty count lets through even a picture larger than the limit, which
                    // would otherwise wait for ever. At 3 MiB each (1024 by 768 at 4 bytes), ten
                    // fit in 32 MiB and an eleventh, at 33, waits.
                    if (now == 0 || now + job->bytes_ <= AwaitingTexture::kMostAwaiting) {
                        std::erase_if(queue_, [&](const std::weak_ptr<Job>& w) { return w.lock() == job; });
                        // The claim can fail, as a caller in wait() takes jobs without the
                        // decoder's lock.
                        if (job->claim()) break;
                        job.reset();
                        continue;
                    }
                    job.reset();
                    // The count falls on the main thread as textures are made: looked at again soon.
                    wake_.wait_for(lock, std::chrono::milliseconds(4));
                    continue;
                }
                wake_.wait(lock);
            }
            // Counted before m_ is let go, so that the next worker to choose sees these bytes.
            begun = AwaitingTexture(job->bytes_);
            // Once begun it runs, even as the decoder stops: someone may wait for it.
            unheld_.wait(lock, [this] { return held_ != Hold::Unfinished || stop_; });
        }
        job->run();
    }
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::nextToBegin() {
    // Jobs nobody wants any more, or that the main thread decoded itself, are dropped.
    std::erase_if(queue_, [](const std::weak_ptr<Job>& w) {
        auto j = w.lock();
        return !j || j->state_.load() != Job::kQueued;
    });
    // A picture that is to show now goes before those asked for ahead.
    for (const auto& w : queue_)
        if (auto j = w.lock(); j && j->urgent_.load()) return j;
    return queue_.empty() ? nullptr : queue_.front().lock();
}

}  // namespace engine
