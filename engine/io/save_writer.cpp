/*
 * Hands each save from the caller to one writer thread through a mutex-guarded queue, so only the
 * queueing costs the caller time. wake_ tells the thread of new work or of stopping; done_ tells
 * the flush calls that a write has ended. A job counts as unfinished from the moment it is queued
 * until its write returns.
 */
#include "engine/io/save_writer.hpp"

#include <algorithm>

namespace engine {

// The thread starts here, so thread_ must stay the last member declared: run() uses the mutex and
// the queue at once.
SaveWriter::SaveWriter(WriteFn write) : write_(std::move(write)), thread_([this] { run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SaveWriter::queue(const std::filesystem::path& path, std::string bytes) {
    {
        std::lock_guard lock(mutex_);
        // Only the newest content of a file matters; it goes behind the saves handed over before it.
        jobs_.erase(std::remove_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.path == path; }), jobs_.end());
        jobs_.push_back({path, std::move(bytes)});
    }
    wake_.notify_one();
}

bool SaveWriter::busyWith(const std::filesystem::path& path) const {
    return (writing_ && *writing_ == path) ||
           std::any_of(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.path == path; });
}

void SaveWriter::flush() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return jobs_.empty() && !writing_; });
}

void SaveWriter::flush(const std::filesystem::path& path) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return !busyWith(path); });
}

size_t SaveWriter::pending() const {
    std::lock_guard lock(mutex_);
    return jobs_.size() + (writing_ ? 1 : 0);
}

void SaveWriter::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        // Everything waiting is written before the thread ends.
        wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set under the same lock as the pop; otherwise a flush could find the job in neither
        // place and return too early.
        writing_ = job.path;
        lock.unlock();
        write_(job.path, job.bytes);
        lock.lock();
        writing_.reset();
        done_.notify_all();
    }
}

}  // namespace engine
