/*
 * Carries requests from the caller to one worker thread and their answers back. get, download and
 * checkFile put a job in the queue, or a ready failure straight into the results; the worker takes
 * one job at a time and runs it through curl or over a kept file; poll then calls the callbacks on
 * the thread that calls it. One mutex guards the queue, the results and the running count. A
 * download is written to a temporary file and takes its final name only after it has been synced,
 * closed and checked.
 */
#include "engine/net/http.hpp"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/io/files.hpp"

namespace fs = std::filesystem;

namespace engine {

namespace {

using Callback = std::function<void(const HttpResponse&)>;

bool hasWebScheme(const std::string& url) {
    auto startsWith = [&](const char* prefix) {
        size_t n = std::char_traits<char>::length(prefix);
        if (url.size() < n) return false;
        for (size_t i = 0; i < n; ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

// A name that came from the network: one plain, visible file name, nothing that walks the tree.
bool plainDownloadName(const std::string& name) {
    // The empty test comes first because front() needs a character. ".." is refused anywhere, so
    // "a..b.png" fails too. A zero byte would end the name early once it is passed on as a C
    // string.
    return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find("..") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

HttpResponse failure(std::string message, int status = 0) {
    HttpResponse r;
    r.isError = true;
    r.status = status;
    r.errorMessage = std::move(message);
    return r;
}

}  // namespace

struct Http::Impl {
    struct Job {
        std::string url;
        std::string fileName;  // empty for a text request
        bool isDownload = false;
        HttpOptions options;
        Callback done;
        bool isCheck = false;  // no transfer: only options.check over the file
    };
    struct Result {
        Callback done;
        HttpResponse response;
    };

    // State of one transfer, shared with curl's callbacks on the worker.
    struct Transfer {
        Impl* impl = nullptr;
        std::string body;
        // Below 0 for a text request, which makes onData collect into body instead of a file.
        int fd = -1;
        size_t received = 0;
        size_t maxBytes = 0;
        bool overLimit = false;
        bool writeFailed = false;
    };

    Files& files;
    // Driven by the worker alone once it runs; from another thread only curl_multi_wakeup may be
    // called on it.
    CURLM* multi = nullptr;
    std::thread worker;

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    std::deque<Result> results;
    int running = 0;
    bool stopping = false;
    // The same news as stopping, but readable without the mutex, which the worker does not hold
    // during a transfer.
    std::atomic<bool> stopFlag{false};

    explicit Impl(Files& f) : files(f) {}

    // Refusals take the same way as real answers, so a callback is never run from inside get,
    // download or checkFile.
    void finishNow(Callback done, HttpResponse response) {
        std::lock_guard lock(mutex);
        results.push_back({std::move(done), std::move(response)});
    }

    void enqueue(Job job) {
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(job));
        }
        wake.notify_one();
    }

    void run() {
        while (true) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stopping || !queue.empty(); });
                // Tested before the queue is touched: jobs still waiting at shutdown are dropped
                // and their callbacks never run.
                if (stopping) return;
                job = std::move(queue.front());
                queue.pop_front();
                // Changed under the same lock as the pop, and cleared under the same lock as the
                // result is added, so pending() does not miss the job on its way between the two.
                running = 1;
            }
            // Runs without the lock, so new requests and poll() do not wait for the network or the
            // disk.
            HttpResponse response = job.isCheck ? checkKept(job) : perform(job);
            std::lock_guard lock(mutex);
            running = 0;
            if (stopping) return;  // nobody is left to hear about it
            results.push_back({std::move(job.done), std::move(response)});
        }
    }

    static size_t onData(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        // received never exceeds maxBytes, so the subtraction cannot wrap as a sum could. With a
        // limit of 100 and 90 received, a block of 10 is taken and one of 11 aborts. This also
        // covers answers that do not announce their length.
        if (n > t->maxBytes - t->received) {
            t->overLimit = true;
            // curl reports a short count merely as a write error, so the flag is what lets
            // perform() name the real reason.
            return 0;  // aborts the transfer
        }
        t->received += n;
        if (t->fd < 0) {
            t->body.append(data, n);
            return n;
        }
        size_t left = n;
        while (left > 0) {
            // write() may take only part of the block, so the loop goes on from the first byte not
            // yet written.
            ssize_t w = ::write(t->fd, data + (n - left), left);
            if (w < 0) {
                if (errno == EINTR) continue;
                t->writeFailed = true;
                return 0;
            }
            left -= static_cast<size_t>(w);
        }
        return n;
    }

    static int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        auto* t = static_cast<Transfer*>(user);
        // A value other than 0 makes curl abort the transfer.
        return t->impl->stopFlag.load() ? 1 : 0;
    }

    // Runs one transfer through the multi handle so that the destructor can wake the wait.
    CURLcode drive(CURL* easy) {
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) return CURLE_FAILED_INIT;
        CURLcode code = CURLE_OK;
        bool done = false;
        while (!done) {
            // Looked at on each round, so a transfer waiting for a silent server also ends at
            // shutdown.
            if (stopFlag.load()) {
                code = CURLE_ABORTED_BY_CALLBACK;
                break;
            }
            int stillRunning = 0;
            if (curl_multi_perform(multi, &stillRunning) != CURLM_OK) {
                code = CURLE_FAILED_INIT;
                break;
            }
            int left = 0;
            // This tells how the transfer ended; curl_multi_perform's own return value speaks only
            // for the multi handle.
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy) {
                    code = msg->data.result;
                    done = true;
                }
            }
            if (done) break;
            // Sleeps until there is traffic, a second has passed or curl_multi_wakeup is called. A
            // wake-up sent just before the call still counts and makes it return at once.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Reached on success, error and stop alike: the easy handle must leave the multi handle
        // before perform() cleans it up.
        curl_multi_remove_handle(multi, easy);
        return code;
    }

    // The whole file, or nullopt when it cannot be read or is larger than maxBytes.
    static std::optional<std::string> readBounded(const fs::path& path, size_t maxBytes) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return std::nullopt;
        std::string bytes;
        char buffer[65536];
        while (true) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            // The error test comes first, so a negative count is never cast to size_t. A file of
            // exactly maxBytes is still accepted.
            if (n < 0 || bytes.size() + static_cast<size_t>(n) > maxBytes) {
                ::close(fd);
                return std::nullopt;
            }
            if (n == 0) break;
            bytes.append(buffer, static_cast<size_t>(n));
        }
        ::close(fd);
        return bytes;
    }

    HttpResponse checkKept(const Job& job) {
        auto path = files.pathFor(job.fileName, Directory::Documents);
        if (!path) return failure("invalid file name");
        std::error_code ec;
        // A missing file is reported without removing anything; from here on, a failure also
        // deletes the file.
        if (!fs::is_regular_file(*path, ec)) return failure("no such file");
        auto bytes = readBounded(*path, job.options.maxBytes);
        // Without a check function, being readable and within the limit is enough.
        std::string problem = bytes ? (job.options.check ? job.options.check(*bytes) : "") : "unreadable or too large";
        // A default response means success: isError is false and status stays 0, as no server was
        // asked.
        if (problem.empty()) return {};
        fs::remove(*path, ec);
        return failure(problem);
    }

    HttpResponse perform(const Job& job) {
        Transfer transfer;
        transfer.impl = this;
        transfer.maxBytes = job.options.maxBytes;

        fs::path finalPath, tempPath;
        if (job.isDownload) {
            auto target = files.pathFor(job.fileName, Directory::Documents);
            if (!target) return failure("invalid file name");
            finalPath = *target;
            std::error_code ec;
            fs::create_directories(finalPath.parent_path(), ec);
            // The bytes go to a temporary first, so an older file of that name stays in place
            // until the new one is complete. Each way out below has to close the descriptor and
            // unlink or rename the temporary.
            transfer.fd = Files::makeTemporary(finalPath, tempPath);
            if (transfer.fd < 0) return failure("cannot create the download file");
        }

        CURL* easy = curl_easy_init();
        if (!easy) {
            if (transfer.fd >= 0) {
                ::close(transfer.fd);
                ::unlink(tempPath.c_str());
            }
            return failure("cannot start the request");
        }
        // Zeroed, so that an empty buffer means curl left no details and the general text for the
        // code is used.
        char errorBuffer[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are held to the same schemes, as the URL check in get and download sees only
        // the first address.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        // Keeps curl from using signals for its timeouts, which does not suit a process with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, job.options.connectTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, job.options.totalTimeoutMs);
        // Refuses an answer whose announced length is too large before its body is read; onData
        // counts the bytes that really arrive.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.options.maxBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::onData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        // curl calls the progress function only while this option is 0.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Impl::onProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);

        CURLcode code = drive(easy);
        long status = 0;
        // Must come before the cleanup, which frees the handle. The status stays 0 when no answer
        // arrived.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(easy);

        HttpResponse response;
        response.status = static_cast<int>(status);
        // The transfer's own flags are tested before code, because both kinds of abort in onData
        // reach curl as the same write error.
        if (transfer.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
            response = failure("response larger than " + std::to_string(job.options.maxBytes) + " bytes",
                               response.status);
        } else if (transfer.writeFailed) {
            response = failure("cannot write the download file", response.status);
        } else if (code != CURLE_OK) {
            response = failure(*errorBuffer ? errorBuffer : curl_easy_strerror(code), response.status);
        } else if (job.isDownload && (status < 200 || status > 299)) {
            // Only a download fails on its status, so that an error page is not stored as the
            // file. A text request answered with 404 is no error here: it hands over the status
            // and the body.
            response = failure("HTTP status " + std::to_string(status), response.status);
        }

        if (!job.isDownload) {
            if (!response.isError) response.body = std::move(transfer.body);
            return response;
        }

        // Synced before the rename, so that the final name is not given to content that has yet to
        // reach the disk.
        bool keep = !response.isError && ::fsync(transfer.fd) == 0;
        // close() stands on the left of && so that it runs even when keep is already false.
        keep = (::close(transfer.fd) == 0) && keep;
        if (keep && job.options.check) {
            // Checked here, on the worker: a picture that only decodes on the main loop could stall a frame.
            auto bytes = readBounded(tempPath, job.options.maxBytes);
            std::string problem = bytes ? job.options.check(*bytes) : "cannot read the download file";
            if (!problem.empty()) {
                ::unlink(tempPath.c_str());
                return failure(problem, response.status);
            }
        }
        // rename() replaces an older file of that name in one step, so a reader finds either the
        // old content or the new.
        if (keep && ::rename(tempPath.c_str(), finalPath.c_str()) == 0) return response;
        ::unlink(tempPath.c_str());
        // An earlier failure keeps its own message; this one is for a sync, close or rename that
        // failed.
        if (!response.isError) response = failure("cannot store the download file", response.status);
        return response;
    }
};

Http::Http(Files& files) : impl_(std::make_unique<Impl>(files)) {
    // Global set-up on the main thread, before any worker touches curl.
    static std::once_flag curlReady;
    // Once per process, however many Http objects are made.
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    impl_->multi = curl_multi_init();
    // Started last, since run() relies on multi being set.
    impl_->worker = std::thread([this] { impl_->run(); });
}

Http::~Http() {
    {
        std::lock_guard lock(impl_->mutex);
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // going to sleep.
        impl_->stopping = true;
    }
    impl_->stopFlag = true;
    impl_->wake.notify_all();
    // Cuts short a wait in curl_multi_poll, while the notify above reaches a worker waiting for
    // jobs. The worker must be joined before the multi handle is freed. Results not yet polled are
    // dropped.
    if (impl_->multi) curl_multi_wakeup(impl_->multi);
    if (impl_->worker.joinable()) impl_->worker.join();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

void Http::get(const std::string& url, std::function<void(const HttpResponse&)> done, HttpOptions options) {
    if (!hasWebScheme(url)) return impl_->finishNow(std::move(done), failure("only http and https URLs are fetched"));
    if (!impl_->multi) return impl_->finishNow(std::move(done), failure("network unavailable"));
    // The values follow the order of Job's members; isCheck keeps its default of false.
    impl_->enqueue({url, {}, false, options, std::move(done)});
}

void Http::download(const std::string& url, const std::string& fileName,
                    std::function<void(const HttpResponse&)> done, HttpOptions options) {
    // Tested before queueing, so a bad name fails without any network traffic.
    if (!plainDownloadName(fileName) || !impl_->files.pathFor(fileName, Directory::Documents))
        return impl_->finishNow(std::move(done), failure("invalid file name"));
    if (!hasWebScheme(url)) return impl_->finishNow(std::move(done), failure("only http and https URLs are fetched"));
    if (!impl_->multi) return impl_->finishNow(std::move(done), failure("network unavailable"));
    impl_->enqueue({url, fileName, true, options, std::move(done)});
}

void Http::checkFile(const std::string& fileName, FileCheck check, std::function<void(const HttpResponse&)> done,
                     size_t maxBytes) {
    if (!plainDownloadName(fileName) || !impl_->files.pathFor(fileName, Directory::Documents))
        return impl_->finishNow(std::move(done), failure("invalid file name"));
    Impl::Job job;
    job.fileName = fileName;
    job.options.maxBytes = maxBytes;
    job.options.check = std::move(check);
    job.done = std::move(done);
    job.isCheck = true;
    // Needs no multi handle, so it works even when curl could not be set up.
    impl_->enqueue(std::move(job));
}

void Http::poll() {
    std::deque<Impl::Result> ready;
    {
        std::lock_guard lock(impl_->mutex);
        // Takes the whole batch at once. A result added while the callbacks run, such as a refused
        // URL, waits for the next poll().
        ready.swap(impl_->results);
    }
    // Outside the lock: a callback may start the next request.
    for (auto& result : ready)
        if (result.done) result.done(result.response);
}

int Http::pending() const {
    std::lock_guard lock(impl_->mutex);
    // Results that poll() has already taken are not counted, even while their callbacks still run.
    return static_cast<int>(impl_->queue.size() + impl_->results.size()) + impl_->running;
}

}  // namespace engine
