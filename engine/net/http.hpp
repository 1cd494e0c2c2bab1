#pragma once
// HTTP GET of text and file downloads on a worker thread; results are handed back on the main
// loop by poll(), never on the worker.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Files;

struct HttpResponse {
    bool isError = false;      // no answer, timeout, size limit, bad scheme, write failure
    int status = 0;            // HTTP status, 0 when no answer
    std::string body;          // text requests only
    std::string errorMessage;
};

// Runs on the worker over a file's whole content: "" when the file may be kept, else why not.
using FileCheck = std::function<std::string(const std::string& bytes)>;

struct HttpOptions {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    size_t maxBytes = 8 * 1024 * 1024;
    // Downloads only: a finished download that fails the check is not kept and fails.
    FileCheck check;
};

class Http {
public:
    explicit Http(Files& files);
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Only http:// and https:// URLs are fetched; anything else fails at once (delivered by poll).
    void get(const std::string& url, std::function<void(const HttpResponse&)> done,
             HttpOptions options = {});
    // Downloads into the documents directory under `fileName`, which must be a plain file name
    // (no separators, no ".."); the file appears whole or not at all. A non-2xx answer fails.
    void download(const std::string& url, const std::string& fileName,
                  std::function<void(const HttpResponse&)> done, HttpOptions options = {});

    // Runs `check` over a file of the documents directory on the worker, so that a frame never
    // waits for it; a file that fails (or is larger than maxBytes) is removed. Fails when the
    // file is missing.
    void checkFile(const std::string& fileName, FileCheck check, std::function<void(const HttpResponse&)> done,
                   size_t maxBytes = 8 * 1024 * 1024);

    // Runs the callbacks of finished requests; called once per frame on the main loop.
    void poll();
    // Requests still queued, running or not yet delivered (for tests that wait).
    int pending() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
