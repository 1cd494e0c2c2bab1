#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the HTTP client tests. Each path answers with a fixed
// reply; a reply can also hang, cut its body short or leave out Content-Length.
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

struct TestReply {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    bool hang = false;                    // read the request, then never answer
    std::optional<size_t> contentLength;  // announced length when it differs from the body's
    bool noContentLength = false;         // body ends when the connection closes

    static TestReply text(int status, std::string body) {
        TestReply r;
        r.status = status;
        r.body = std::move(body);
        return r;
    }
    static TestReply redirect(std::string location) {
        TestReply r = text(302, "");
        r.headers.emplace_back("Location", std::move(location));
        return r;
    }
    static TestReply hanging() {
        TestReply r;
        r.hang = true;
        return r;
    }
    // Announces `announced` bytes, sends `sent`, then closes.
    static TestReply cutShort(std::string sent, size_t announced) {
        TestReply r = text(200, std::move(sent));
        r.contentLength = announced;
        return r;
    }
    static TestReply untilClose(std::string body) {
        TestReply r = text(200, std::move(body));
        r.noContentLength = true;
        return r;
    }
};

class TestHttpServer {
public:
    TestHttpServer();  // binds 127.0.0.1 on a free port and starts serving
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    void route(const std::string& path, TestReply reply);
    std::string url(const std::string& path) const;
    int port() const { return port_; }
    int requests(const std::string& path) const;  // how many requests asked for this path
    int connections() const { return accepted_; }

private:
    void acceptLoop();
    void serve(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> accepted_{0};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::map<std::string, TestReply> routes_;
    std::map<std::string, int> counts_;
    std::vector<std::thread> connections_;
};

}  // namespace testing_support
