#pragma once
// Writes saves on a thread of its own, so that a frame never waits for the disk. It only writes
// the bytes it is handed, in the order they were handed over; a newer save of a file replaces
// one of the same file still waiting. Whoever reads, removes or overwrites a file directly first
// waits for that file (flush), and the destructor writes everything still waiting.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class SaveWriter {
public:
    // `write` runs on the writer thread, one file at a time.
    using WriteFn = std::function<void(const std::filesystem::path&, const std::string&)>;
    explicit SaveWriter(WriteFn write);
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void queue(const std::filesystem::path& path, std::string bytes);
    // Returns once everything handed over before the call is on disk.
    void flush();
    // Returns once no save of this file waits or is being written.
    void flush(const std::filesystem::path& path);
    // Saves waiting or being written (for tests and benchmarks).
    size_t pending() const;

private:
    struct Job {
        std::filesystem::path path;
        std::string bytes;
    };
    void run();
    bool busyWith(const std::filesystem::path& path) const;  // under the lock

    WriteFn write_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> jobs_;
    std::optional<std::filesystem::path> writing_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
