/*
 * Runs the HTTP request against small servers on the local machine. A test attaches a recorder to
 * a request, begins it, and steps the world in real time until the recorder or the server shows
 * the expected result. Callbacks are attached before the request begins, so no early answer can be
 * missed. Tests that expect silence first wait for the server to be reached, then step a little
 * longer before checking.
 */
#include "services/http/http_request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <numeric>
#include <thread>

#include "engine/net/local_servers.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game::Ostrin::Net {
namespace {

/// A game whose network counts as reachable, stepped as the game steps.
struct HttpGame {
    test::GameWorld game;
    HttpGame() {
        // Overrides the reachability answer, so the tests do not depend on the machine's network;
        // one test below replaces it with false.
        game.World().Get<HttpReachability>().reachable = [] { return true; };
    }
    /// Steps until `done` holds; the bound only keeps a broken build from hanging.
    void StepUntil(const std::function<bool()>& done, double boundSeconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
        // Running out of time is not reported to the caller, so a test has to check its result
        // after the wait.
        while (!done() && std::chrono::steady_clock::now() < end) {
            game.World().Step();
            // The short sleep gives the network time to work and keeps the loop from spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    /// Steps for a while of real time.
    void StepFor(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The bound is a second longer than the wait, so that the condition ends the loop and not
        // the bound.
        StepUntil([&] { return std::chrono::steady_clock::now() >= end; }, seconds + 1);
    }
};

/// Records what a request hands its owner.
struct Received {
    // Sizes of the reads in order of arrival, including the closing 0.
    std::vector<int> chunks;
    std::vector<uint8_t> body;
    int completions = 0;
    // The callbacks hold a raw pointer to this recorder, so it must not be moved, and it must stay
    // alive as long as the request can still call it.
    void Attach(HttpRequest& request) {
        request.onReceive = [this](int read, std::vector<uint8_t>&) { chunks.push_back(read); };
        request.onReadDataComplected = [this](const std::vector<uint8_t>& data) {
            body = data;
            ++completions;
        };
    }
};

TEST(HttpRequest, WithoutDataItSendsAGetAndWithDataAFormPost) {
    HttpGame http;
    const test::HttpResponder server(test::HttpResponder::Reply(200, "ok"));
    HttpRequest get(server.Url("/rank?id=7"));
    Received got;
    got.Attach(get);
    // A null body selects GET; the form text further down selects POST.
    get.BeginCreateRequest(nullptr, false);
    // The text has 19 letters, but "ö" takes two bytes in UTF-8, which gives the 20 bytes expected
    // in Content-Length.
    const std::string form = "name=Jörg&score=120";
    HttpRequest post(server.Url("/rank"));
    Received posted;
    posted.Attach(post);
    post.BeginCreateRequest(form, false);
    http.StepUntil([&] { return got.completions + posted.completions == 2; });

    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 2u);
    // Both requests are under way together and may reach the server in either order, so they are
    // told apart by method instead of position.
    const auto& getSeen = seen[0].method == "GET" ? seen[0] : seen[1];
    const auto& postSeen = seen[0].method == "GET" ? seen[1] : seen[0];
    EXPECT_EQ(getSeen.target, "/rank?id=7");
    EXPECT_EQ(getSeen.body, "");
    EXPECT_EQ(postSeen.method, "POST");
    EXPECT_EQ(postSeen.body, form);
    EXPECT_EQ(postSeen.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(postSeen.Header("Content-Length"), std::to_string(form.size()));
    EXPECT_EQ(form.size(), 20u) << "the UTF-8 byte count, not the letters";
    EXPECT_EQ(std::string(got.body.begin(), got.body.end()), "ok");
}

TEST(HttpRequest, TheBodyArrivesInChunksThenWhole) {
    HttpGame http;
    std::string body(2500, 'x');
    // The repeating alphabet makes lost or swapped chunks visible: chunks of 1024 bytes do not
    // line up with 26 letters, so the three chunks start with 'a', 'k' and 'u'.
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 26);
    const test::HttpResponder server(test::HttpResponder::Reply(200, body));
    HttpRequest request(server.Url("/big"), 1024);
    Received received;
    received.Attach(request);
    request.BeginCreateRequest(nullptr, false);
    http.StepUntil([&] { return received.completions > 0; });

    ASSERT_EQ(received.completions, 1);
    // 2500 bytes through a 1024-byte buffer give 1024 + 1024 + 452, and a read of 0 marks the end.
    EXPECT_EQ(received.chunks, (std::vector<int>{1024, 1024, 452, 0}));
    EXPECT_EQ(std::accumulate(received.chunks.begin(), received.chunks.end(), 0), 2500);
    EXPECT_EQ(std::string(received.body.begin(), received.body.end()), body);
    EXPECT_EQ(request.contentLength, 2500);
    EXPECT_EQ(HttpState::count(), 0) << "the read's state is gone";
}

TEST(HttpRequest, AnswersOtherThan200AndRubbishCallNothing) {
    HttpGame http;
    const test::HttpResponder notFound(test::HttpResponder::Reply(404, "missing"));
    // The text ends like a header block but has no HTTP status line.
    const test::HttpResponder rubbish("this is no HTTP\r\n\r\n");
    HttpRequest first(notFound.Url("/x"));
    HttpRequest second(rubbish.Url("/x"));
    Received a, b;
    a.Attach(first);
    b.Attach(second);
    first.BeginCreateRequest(nullptr, false);
    second.BeginCreateRequest(nullptr, false);
    // Without this wait, empty recorders could simply mean that nothing had been sent yet. The 0.3
    // s afterwards leave time for the answers to be handled.
    http.StepUntil([&] { return notFound.Requests().size() == 1 && rubbish.Connections() == 1; });
    http.StepFor(0.3);
    EXPECT_TRUE(a.chunks.empty());
    EXPECT_EQ(a.completions, 0);
    EXPECT_TRUE(b.chunks.empty());
    EXPECT_EQ(b.completions, 0);
}

TEST(HttpRequest, ASilentServerCostsNoFrameAndAClosedRequestCallsNothing) {
    HttpGame http;
    const test::HttpResponder silent("", true);
    HttpRequest request(silent.Url("/slow"));
    Received received;
    received.Attach(request);
    request.BeginCreateRequest(nullptr, false);
    http.StepUntil([&] { return silent.Connections() == 1; });
    const auto start = std::chrono::steady_clock::now();
    // The request is still unanswered here. Thirty steps within a second show that a step does not
    // block on the connection.
    for (int i = 0; i < 30; ++i) http.game.World().Step();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "steps do not wait";
    request.Close();
    EXPECT_EQ(received.completions, 0);

    const test::HttpResponder server(test::HttpResponder::Reply(200, "late"));
    HttpRequest closed(server.Url("/"));
    Received never;
    never.Attach(closed);
    closed.BeginCreateRequest(nullptr, false);
    // Closing at once does not keep the request from reaching the server, as the wait below shows;
    // the answer is then discarded without a callback.
    closed.Close();
    http.StepUntil([&] { return server.Requests().size() == 1; });
    http.StepFor(0.3);
    EXPECT_TRUE(never.chunks.empty());
    EXPECT_EQ(never.completions, 0);
}

TEST(HttpRequest, WithoutReachabilityNothingIsSent) {
    HttpGame http;
    http.game.World().Get<HttpReachability>().reachable = [] { return false; };
    const test::HttpResponder server(test::HttpResponder::Reply(200, "ok"));
    HttpRequest request(server.Url("/"));
    {
        // The guard encloses just the start, so the error has to be logged in that call and not in
        // a later step.
        const test::ExpectError expected("NetworkReachability.NotReachable");
        request.BeginCreateRequest(nullptr, false);
    }
    http.StepFor(0.2);
    EXPECT_EQ(server.Connections(), 0);
}

}  // namespace
}  // namespace game::Ostrin::Net
