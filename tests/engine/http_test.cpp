/*
 * Runs the HTTP client against a local test server and checks what its callbacks receive, what
 * lands in the documents folder and which requests reach the server. The fixture gives each test a
 * fresh folder tree, a server, a client and a Recorder. A test sets up routes, starts requests
 * whose callbacks append to the Recorder, then polls until the expected number of responses is in.
 * Delivery happens inside poll(), on the thread that calls it, so a test that stops polling sees
 * nothing arrive. The expected order and the destructor test rely on transfers running one after
 * another, in the order asked for.
 */
#include "engine/net/http.hpp"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/io/files.hpp"
#include "tests/support/http_server.hpp"

namespace fs = std::filesystem;
using engine::HttpOptions;
using engine::HttpResponse;
using testing_support::TestHttpServer;
using testing_support::TestReply;

namespace {

using namespace std::chrono_literals;

// Collects responses as poll() hands them over, and remembers which thread ran the callback.
struct Recorder {
    std::vector<std::pair<std::string, HttpResponse>> got;
    bool offMainThread = false;
    // Taken when the Recorder is built, so it must be constructed on the thread that will call
    // poll().
    std::thread::id mainThread = std::this_thread::get_id();

    // The callback holds a pointer to this Recorder and its own copy of the label, so the Recorder
    // must stay in place and outlive any request that may still be delivered.
    std::function<void(const HttpResponse&)> as(std::string label) {
        return [this, label](const HttpResponse& r) {
            if (std::this_thread::get_id() != mainThread) offMainThread = true;
            got.emplace_back(label, r);
        };
    }
};

// Binary mode keeps every byte as stored. A file that can't be opened gives an empty string, so
// compare with non-empty content to prove that a file exists.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id plus counter keep the folders of parallel test processes and of successive
        // tests apart; remove_all then clears what an earlier process with the same id may have
        // left.
        static int counter = 0;
        root = fs::temp_directory_path() /
               ("emberwake-http-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(root);
        files.emplace(root / "resource", root / "documents");
        // The client is built on *files, so files comes first here and goes last in TearDown.
        http.emplace(*files);
    }
    void TearDown() override {
        // Ends the client while the Recorder, the server and the folder still exist; only then may
        // the tree be deleted.
        http.reset();
        files.reset();
        fs::remove_all(root);
    }

    // Polls like the main loop until `count` responses came in (or a few seconds passed).
    void waitFor(size_t count) {
        // Twice the 4 s total timeout of quick(), so a single request that times out is still
        // reported as a response before this loop gives up.
        auto deadline = std::chrono::steady_clock::now() + 8s;
        while (rec.got.size() < count && std::chrono::steady_clock::now() < deadline) {
            http->poll();
            if (rec.got.size() < count) std::this_thread::sleep_for(5ms);
        }
        // Fails on too many responses as well as too few. A fatal assertion leaves only this
        // helper, not the calling test, which is why one() copes with an empty list and some tests
        // assert the size again.
        ASSERT_EQ(rec.got.size(), count) << "timed out waiting for responses";
    }
    // The count is the total since the test began, not the number still to come; the latest
    // response is returned.
    HttpResponse one(size_t count = 1) {
        waitFor(count);
        return rec.got.empty() ? HttpResponse{} : rec.got.back().second;
    }
    // Lists everything in the folder, so a leftover partial file shows up too. Sorted because
    // directory iteration has no fixed order; the folder must exist or the iterator throws.
    std::vector<std::string> documents() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(root / "documents"))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root;
    TestHttpServer server;
    std::optional<engine::Files> files;
    // Optional so that a test can destroy the client early; the second reset in TearDown then does
    // nothing.
    std::optional<engine::Http> http;
    Recorder rec;
};

HttpOptions quick() {
    HttpOptions o;
    o.connectTimeoutMs = 2000;
    o.totalTimeoutMs = 4000;
    return o;
}

}  // namespace

TEST_F(HttpTest, GetDeliversTheBodyOnlyThroughPoll) {
    server.route("/new-game-notification.json", TestReply::text(200, R"({"newGameAvailable":false})"));
    http->get(server.url("/new-game-notification.json?t=1700000000"), rec.as("notice"), quick());
    EXPECT_EQ(http->pending(), 1);

    // Finished or not, nothing is delivered without poll().
    auto deadline = std::chrono::steady_clock::now() + 5s;
    // Waits on the server's own count, since waitFor() would poll and spoil the check.
    while (server.requests("/new-game-notification.json") == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    // The server has seen the request by now; this leaves time for the answer to travel back and
    // be held undelivered.
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(rec.got.empty());
    // A request counts as pending until its callback has run, not merely until its transfer ends.
    EXPECT_EQ(http->pending(), 1);

    auto r = one();
    EXPECT_FALSE(r.isError) << r.errorMessage;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, R"({"newGameAvailable":false})");
    EXPECT_FALSE(rec.offMainThread);
    EXPECT_EQ(http->pending(), 0);
}

TEST_F(HttpTest, SchemeCheckIgnoresCase) {
    server.route("/hello", TestReply::text(200, "hello"));
    http->get("HTTP://127.0.0.1:" + std::to_string(server.port()) + "/hello", rec.as("upper"), quick());
    auto r = one();
    EXPECT_FALSE(r.isError) << r.errorMessage;
    EXPECT_EQ(r.body, "hello");
}

TEST_F(HttpTest, NonSuccessStatusIsAnAnswerNotAnError) {
    server.route("/broken", TestReply::text(500, "oops"));
    // No route is set for this path, so the server gives its own 404 answer.
    http->get(server.url("/missing"), rec.as("404"), quick());
    http->get(server.url("/broken"), rec.as("500"), quick());
    waitFor(2);
    EXPECT_FALSE(rec.got[0].second.isError);
    EXPECT_EQ(rec.got[0].second.status, 404);
    EXPECT_EQ(rec.got[0].second.body, "not found");
    EXPECT_FALSE(rec.got[1].second.isError);
    EXPECT_EQ(rec.got[1].second.status, 500);
}

TEST_F(HttpTest, ResultsComeInCompletionOrderAndPendingCountsDown) {
    for (const char* p : {"/a", "/b", "/c"}) server.route(p, TestReply::text(200, p));
    http->get(server.url("/a"), rec.as("a"), quick());
    http->get(server.url("/b"), rec.as("b"), quick());
    http->get(server.url("/c"), rec.as("c"), quick());
    EXPECT_EQ(http->pending(), 3);
    waitFor(3);
    ASSERT_EQ(rec.got.size(), 3u);
    EXPECT_EQ(rec.got[0].first, "a");
    EXPECT_EQ(rec.got[1].first, "b");
    EXPECT_EQ(rec.got[2].first, "c");
    EXPECT_EQ(rec.got[2].second.body, "/c");
    EXPECT_EQ(http->pending(), 0);
}

TEST_F(HttpTest, CallbackMayStartTheNextRequest) {
    server.route("/first", TestReply::text(200, "1"));
    server.route("/second", TestReply::text(200, "2"));
    // Starts a request from inside poll(), so poll() must tolerate new work arriving while it
    // hands out results.
    http->get(server.url("/first"), [&](const HttpResponse& r) {
        rec.got.emplace_back("first", r);
        http->get(server.url("/second"), rec.as("second"), quick());
    }, quick());
    waitFor(2);
    EXPECT_EQ(rec.got[1].second.body, "2");
}

TEST_F(HttpTest, ServerThatNeverAnswersTimesOut) {
    server.route("/hang", TestReply::hanging());
    HttpOptions o = quick();
    // Shorter than the connect timeout left at 2000 ms, so the total limit is what ends this
    // request.
    o.totalTimeoutMs = 300;
    http->get(server.url("/hang"), rec.as("hang"), o);
    auto r = one();
    EXPECT_TRUE(r.isError);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.errorMessage.empty());
}

TEST_F(HttpTest, BodyOverTheLimitIsAnError) {
    const std::string big(4096, 'x');
    server.route("/announced", TestReply::text(200, big));
    server.route("/unannounced", TestReply::untilClose(big));
    // Exactly 1024 bytes against a limit of 1024: the limit itself is still allowed.
    server.route("/exact", TestReply::text(200, std::string(1024, 'y')));
    HttpOptions o = quick();
    o.maxBytes = 1024;
    http->get(server.url("/announced"), rec.as("announced"), o);
    http->get(server.url("/unannounced"), rec.as("unannounced"), o);
    http->get(server.url("/exact"), rec.as("exact"), o);
    waitFor(3);
    // An oversized body is dropped whole, not handed over cut to the first 1024 bytes.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(rec.got[i].second.isError) << rec.got[i].first;
        EXPECT_TRUE(rec.got[i].second.body.empty()) << rec.got[i].first;
    }
    EXPECT_FALSE(rec.got[2].second.isError) << rec.got[2].second.errorMessage;
    EXPECT_EQ(rec.got[2].second.body.size(), 1024u);
}

TEST_F(HttpTest, OnlyWebSchemesAreFetched) {
    server.route("/hello", TestReply::text(200, "hello"));
    const std::string hostPort = "127.0.0.1:" + std::to_string(server.port());
    const std::string urls[] = {
        "file:///etc/passwd",
        "ftp://" + hostPort + "/hello",
        "gopher://" + hostPort + "/hello",
        hostPort + "/hello",  // curl would guess http for this one
        "",
        "httpx://" + hostPort + "/hello",
    };
    for (const auto& url : urls) http->get(url, rec.as(url), quick());
    http->download("file:///etc/passwd", "passwd", rec.as("download"), quick());
    EXPECT_TRUE(rec.got.empty());  // never inside the call
    http->poll();                  // the very next poll has them all
    // Six addresses and one download make seven responses, all from a single poll, as a refused
    // address needs no transfer.
    ASSERT_EQ(rec.got.size(), std::size(urls) + 1);
    for (const auto& [url, r] : rec.got) {
        EXPECT_TRUE(r.isError) << url;
        EXPECT_TRUE(r.body.empty()) << url;
    }
    EXPECT_EQ(server.requests("/hello"), 0);
    EXPECT_FALSE(fs::exists(root / "documents" / "passwd"));
    EXPECT_EQ(http->pending(), 0);
}

TEST_F(HttpTest, RedirectsFollowOnlyToWebSchemes) {
    server.route("/hello", TestReply::text(200, "hello"));
    server.route("/moved", TestReply::redirect("/hello"));
    server.route("/to-file", TestReply::redirect("file:///etc/passwd"));
    // curl would follow ftp by default; here it must not even connect.
    server.route("/to-ftp", TestReply::redirect("ftp://127.0.0.1:" + std::to_string(server.port()) + "/x"));
    server.route("/loop", TestReply::redirect("/loop"));
    http->get(server.url("/moved"), rec.as("moved"), quick());
    http->get(server.url("/to-file"), rec.as("to-file"), quick());
    waitFor(2);
    EXPECT_FALSE(rec.got[0].second.isError) << rec.got[0].second.errorMessage;
    EXPECT_EQ(rec.got[0].second.body, "hello");
    EXPECT_TRUE(rec.got[1].second.isError);
    // The password file normally holds an entry starting with this text, so finding it would mean
    // the local file had been read.
    EXPECT_EQ(rec.got[1].second.body.find("root:"), std::string::npos);

    int before = server.connections();
    http->get(server.url("/to-ftp"), rec.as("to-ftp"), quick());
    waitFor(3);
    EXPECT_TRUE(rec.got[2].second.isError);
    // The one new connection is the HTTP request that got the redirect; an ftp attempt goes to the
    // same port and would make it two.
    EXPECT_EQ(server.connections(), before + 1);

    http->get(server.url("/loop"), rec.as("loop"), quick());
    waitFor(4);
    EXPECT_TRUE(rec.got[3].second.isError);
    EXPECT_EQ(server.requests("/loop"), 6);  // the first answer and five redirects
}

TEST_F(HttpTest, DownloadWritesTheWholeFile) {
    // The lengths are explicit because a plain C string would end at the zero byte below. The
    // result is 8 + 3 + 20000 = 20011 bytes, with line-ending and zero bytes that a text-mode or
    // string-based write could damage.
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png += std::string("\0\1\2", 3) + std::string(20000, 'p');
    server.route("/icon.png", TestReply::text(200, png));
    http->download(server.url("/icon.png"), "icon.png", rec.as("icon"), quick());
    auto r = one();
    EXPECT_FALSE(r.isError) << r.errorMessage;
    EXPECT_EQ(r.status, 200);
    // A download's content goes to the file alone.
    EXPECT_TRUE(r.body.empty());
    EXPECT_EQ(slurp(root / "documents" / "icon.png"), png);
    EXPECT_EQ(documents(), std::vector<std::string>{"icon.png"});
}

TEST_F(HttpTest, FailedDownloadsLeaveNoFile) {
    // Sends 5000 bytes where 10000 are promised, so the connection ends in mid-body.
    server.route("/half.png", TestReply::cutShort(std::string(5000, 'h'), 10000));
    server.route("/big.png", TestReply::text(200, std::string(4096, 'b')));
    server.route("/big-unannounced.png", TestReply::untilClose(std::string(4096, 'b')));
    server.route("/hang.png", TestReply::hanging());
    HttpOptions o = quick();
    o.maxBytes = 1024;
    HttpOptions shortWait = quick();
    shortWait.totalTimeoutMs = 300;

    http->download(server.url("/missing.png"), "missing.png", rec.as("404"), o);
    http->download(server.url("/half.png"), "half.png", rec.as("half"), quick());
    http->download(server.url("/big.png"), "big.png", rec.as("big"), o);
    http->download(server.url("/big-unannounced.png"), "big2.png", rec.as("big2"), o);
    http->download(server.url("/hang.png"), "hang.png", rec.as("hang"), shortWait);
    waitFor(5);
    for (const auto& [label, r] : rec.got) EXPECT_TRUE(r.isError) << label;
    // Unlike get(), a download treats a 404 as an error, yet still reports the status.
    EXPECT_EQ(rec.got[0].second.status, 404);
    EXPECT_TRUE(documents().empty());
}

TEST_F(HttpTest, FailedDownloadKeepsTheOldFile) {
    // The old file has the download's target name, so writing straight into the target would
    // destroy it before the transfer is known to be complete.
    ASSERT_TRUE(files->writeText("icon.png", engine::Directory::Documents, "old icon"));
    server.route("/half.png", TestReply::cutShort(std::string(5000, 'h'), 10000));
    http->download(server.url("/half.png"), "icon.png", rec.as("half"), quick());
    auto r = one();
    EXPECT_TRUE(r.isError);
    EXPECT_EQ(slurp(root / "documents" / "icon.png"), "old icon");
    EXPECT_EQ(documents(), std::vector<std::string>{"icon.png"});
}

TEST_F(HttpTest, DownloadRefusesNamesThatAreNotPlainFileNames) {
    server.route("/icon.png", TestReply::text(200, "icon"));
    const fs::path outside = fs::temp_directory_path() / ("emberwake-hostile-" + std::to_string(::getpid()));
    // Removes any leftover, so that finding the file later can only mean this test created it.
    fs::remove(outside);
    // The last name has an explicit length of 9 to keep its embedded zero byte; without it the
    // string would be just "icon".
    const std::string names[] = {
        "../x", outside.string(), "a/b", "a\\b", "", ".", "..", ".hidden", "x..png",
        std::string("icon\0.png", 9),
    };
    for (const auto& name : names) http->download(server.url("/icon.png"), name, rec.as(name), quick());
    EXPECT_TRUE(rec.got.empty());
    http->poll();
    ASSERT_EQ(rec.got.size(), std::size(names));
    for (const auto& [name, r] : rec.got) EXPECT_TRUE(r.isError) << name;
    EXPECT_EQ(server.requests("/icon.png"), 0);
    // Where "../x" would end up when resolved from the documents folder.
    EXPECT_FALSE(fs::exists(root / "x"));
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_TRUE(documents().empty());
}

TEST_F(HttpTest, DestructorAbortsARunningTransfer) {
    server.route("/hang", TestReply::hanging());
    server.route("/hang.png", TestReply::hanging());
    HttpOptions patient;
    patient.totalTimeoutMs = 60000;
    http->download(server.url("/hang.png"), "hang.png", rec.as("download"), patient);
    http->get(server.url("/hang"), rec.as("queued"), patient);
    auto deadline = std::chrono::steady_clock::now() + 5s;
    // The first transfer must really be running before the client is destroyed, or the test would
    // only cover a queue that never started.
    while (server.requests("/hang.png") == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    ASSERT_EQ(server.requests("/hang.png"), 1);

    auto start = std::chrono::steady_clock::now();
    http.reset();
    // Far below the 60 s timeout: the worker gave up at once instead of waiting it out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // Destroying the client drops unfinished requests without calling their callbacks, and the
    // queued one never reaches the server.
    EXPECT_TRUE(rec.got.empty());
    EXPECT_EQ(server.requests("/hang"), 0);
    EXPECT_TRUE(documents().empty());
}
