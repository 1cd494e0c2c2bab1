/*
 * Serves fixed replies over loopback TCP, with one thread that accepts and one more for each
 * connection. A connection thread reads a request head, looks up its path, answers once and
 * closes. The mutex guards the routes, the counts and the list of threads; the stop flag and the
 * accepted count are atomics. Waits for clients use short poll ticks, so threads notice the stop
 * flag when the destructor sets it and joins them.
 */
#include "tests/support/http_server.hpp"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

namespace {

constexpr int kTickMs = 20;  // how often blocked threads look at the stop flag

bool sendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, so the loop goes on from what was sent.
        // MSG_NOSIGNAL makes a closed connection an error return instead of a SIGPIPE that could
        // end the test process.
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

TestHttpServer::TestHttpServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw std::runtime_error("socket");
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname reads it back below.
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 16) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("bind/listen");
    }
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, because the thread uses the listening socket at once.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

TestHttpServer::~TestHttpServer() {
    stop_ = true;
    // Joined first: once the acceptor has ended, nothing adds to connections_ any more.
    if (acceptor_.joinable()) acceptor_.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(mutex_);
        connections.swap(connections_);
    }
    // Joined without the lock, since a connection thread may still need the mutex to look up its
    // route and would otherwise wait forever.
    for (auto& t : connections) t.join();
    ::close(listenFd_);
}

void TestHttpServer::route(const std::string& path, TestReply reply) {
    std::lock_guard lock(mutex_);
    // Replaces an earlier reply for the path; a request already looked up keeps its own copy.
    routes_[path] = std::move(reply);
}

std::string TestHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int TestHttpServer::requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
}

void TestHttpServer::acceptLoop() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, kTickMs) <= 0) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        ++accepted_;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, fd] { serve(fd); });
    }
}

void TestHttpServer::serve(int fd) {
    std::string head;
    char buf[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        int r = ::poll(&p, 1, kTickMs);
        // Checked after every poll, even one that timed out, so a silent client cannot keep its
        // thread alive after a stop.
        if (stop_ || head.size() > 65536) return (void)::close(fd);
        if (r <= 0) continue;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return (void)::close(fd);
        head.append(buf, static_cast<size_t>(n));
    }

    // "GET /path?query HTTP/1.1"
    size_t start = head.find(' ');
    // For "GET /a?b=1 HTTP/1.1", start is 3 and end is 6, which gives "/a". A line without two
    // such marks gives an empty path.
    size_t end = start == std::string::npos ? start : head.find_first_of(" ?", start + 1);
    std::string path = end == std::string::npos ? "" : head.substr(start + 1, end - start - 1);

    TestReply reply;
    {
        std::lock_guard lock(mutex_);
        // Counted before the answer goes out, and for unknown or hanging paths too, so a client
        // that has its reply finds its request counted.
        ++counts_[path];
        auto it = routes_.find(path);
        if (it != routes_.end()) reply = it->second;
        else reply = TestReply::text(404, "not found");
    }

    if (reply.hang) {
        // Keep the connection open without a word until the client gives up or the server stops.
        while (!stop_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, kTickMs) > 0 && ::recv(fd, buf, sizeof buf, 0) <= 0) break;
        }
        return (void)::close(fd);
    }

    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) + "\r\n";
    for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
    // cutShort("abc", 10) announces 10 bytes here, but only 3 follow before the close.
    if (!reply.noContentLength)
        out += "Content-Length: " + std::to_string(reply.contentLength.value_or(reply.body.size())) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += reply.body;
    sendAll(fd, out);
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

}  // namespace testing_support
