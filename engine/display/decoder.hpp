#pragma once
// Picture files decoded on worker threads, so that a frame never waits for a JPEG or a PNG: each
// file is read through a stream of its own and its pixels come back in the pictures' layout, with
// whether every one is opaque. Textures are the main thread's to make.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/display/pixel_memory.hpp"

struct SDL_Surface;

namespace engine {

// The size a PNG or JPEG file says it has, read from its header alone; false when the file is
// neither or its header is broken.
bool pictureFileSize(const std::string& file, int& width, int& height);

// Pixels being decoded or decoded and not yet in their texture, counted over every picture while
// a token for them lives: workers begin a decode only where its pixels keep the count within
// kMostAwaiting (or nothing is counted), those to show now first, so that a screen of many big
// pictures asked for at once does not hold them all twice.
class AwaitingTexture {
public:
    AwaitingTexture() = default;
    explicit AwaitingTexture(size_t bytes);
    ~AwaitingTexture() { release(); }
    AwaitingTexture(AwaitingTexture&& other) noexcept : bytes_(other.bytes_) { other.bytes_ = 0; }
    AwaitingTexture& operator=(AwaitingTexture&& other) noexcept;
    void release();
    static size_t total();
    static constexpr size_t kMostAwaiting = size_t(32) << 20;

private:
    size_t bytes_ = 0;
};

class PictureDecoder {
public:
    // One file to decode. Dropped by everyone who wanted it, it is never decoded, or its pixels
    // are freed as its worker lets go of it.
    class Job {
    public:
        // `bytes`: its pixels' size, as the file's header gives it.
        Job(std::string file, size_t bytes) : file_(std::move(file)), bytes_(bytes) {}
        ~Job();
        bool done() const { return state_.load() == kDone; }
        // A worker has begun it and is not done: waiting for it would only lose a frame.
        bool underWay() const { return state_.load() == kRunning; }
        // Decodes it here if no worker has begun it, else waits for the worker.
        void wait();
        // Decodes it here if no worker has begun it; whether it did.
        bool decodeHereIfUnbegun();
        // The pixels once done (the caller owns them), null when the file would not decode.
        SDL_Surface* take();
        bool opaque() const { return opaque_; }
        // It is to show now: workers take it before the others still queued.
        void hurry() { urgent_ = true; }
        // The texture's memory, asked of the worker that faults it in as the decode ended (a big
        // picture's, where there was room); null once taken or where none was asked for.
        std::shared_ptr<BlockOnItsWay> takeBlock();
        // The count of its pixels until they are in a texture.
        AwaitingTexture takeAwaiting();

    private:
        friend class PictureDecoder;
        bool claim();  // true for the one thread that decodes it
        void run();
        enum : int { kQueued, kRunning, kDone };
        std::string file_;
        size_t bytes_ = 0;
        std::atomic<int> state_{kQueued};
        std::atomic<bool> urgent_{false};
        SDL_Surface* pixels_ = nullptr;
        bool opaque_ = false;
        std::shared_ptr<BlockOnItsWay> block_;
        AwaitingTexture awaiting_;
        std::mutex m_;
        std::condition_variable doneCv_;
    };
    using JobRef = std::shared_ptr<Job>;

    explicit PictureDecoder(int workers);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    int workers() const { return static_cast<int>(threads_.size()); }
    JobRef decode(const std::string& file, size_t bytes);
    // Tests' ways to have pictures still coming: workers begin nothing (a scene left before its
    // pictures come), or take their jobs and stop before decoding them (decodes under way).
    enum class Hold { None, Unbegun, Unfinished };
    void hold(Hold held);

private:
    void work();
    std::shared_ptr<Job> nextToBegin();  // under m_
    std::mutex m_;
    std::condition_variable wake_;
    std::condition_variable unheld_;  // a job taken waits here, not among the idle: a wake is theirs
    std::deque<std::weak_ptr<Job>> queue_;
    bool stop_ = false;
    Hold held_ = Hold::None;
    std::vector<std::thread> threads_;
};

}  // namespace engine
