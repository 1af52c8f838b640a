#include "engine/net/http.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "local_servers.h"

using namespace engine;

namespace {

// Polls as the game would, one pass per millisecond, until the call is done. The bound only
// keeps a broken build from hanging; no test depends on how long a call takes.
void PollUntilDone(HttpClient& client, const HttpCall& call, double boundSeconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
    // Running out of time ends the loop silently, so a caller that needs a finished call has to
    // check IsDone itself.
    while (!call.IsDone() && std::chrono::steady_clock::now() < end) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

TEST(Http, SendsMethodHeadersAndBodyAsGiven) {
    const struct {
        const char* name;
        HttpRequest request;
        const char* sentBody;
    } cases[] = {
        {"plain GET", {.method = "GET", .url = "/board?page=2"}, ""},
        {"POST with headers",
         {.method = "POST",
          .url = "/Post",
          .headers = {{"Content-Type", "application/json"}, {"SignatureVerify", "ab12"}},
          .body = R"({"rank":3})"},
         R"({"rank":3})"},
        {"empty POST", {.method = "POST", .url = "/empty"}, ""},
        {"other method with a body", {.method = "PUT", .url = "/item", .body = "x=1"}, "x=1"},
    };
    for (const auto& c : cases) {
        // A fresh server for each case lets the count of one request below prove that nothing was
        // sent twice.
        test::HttpResponder server(test::HttpResponder::Reply(200, "fine"));
        HttpClient client;
        // Only the copy gets the full address. The case keeps the bare path, which is what the
        // server should see as the target.
        HttpRequest request = c.request;
        request.url = server.Url(request.url);
        auto call = client.Send(request);
        PollUntilDone(client, *call);

        ASSERT_TRUE(call->IsDone()) << c.name;
        EXPECT_EQ(call->Response().status, 200) << c.name;
        EXPECT_EQ(call->Response().body, "fine") << c.name;
        EXPECT_TRUE(call->Response().Succeeded()) << c.name << ": " << call->Response().error;
        // The responder stores a request before it replies, so once the answer is here the request
        // is certain to be in the list.
        auto seen = server.Requests();
        ASSERT_EQ(seen.size(), 1u) << c.name;
        EXPECT_EQ(seen[0].method, c.request.method) << c.name;
        EXPECT_EQ(seen[0].target, c.request.url) << c.name;
        EXPECT_EQ(seen[0].body, c.sentBody) << c.name;
        for (const auto& [name, value] : c.request.headers) EXPECT_EQ(seen[0].Header(name), value) << c.name;
        // HttpResponder never sends an interim 100 Continue, so a client that asked for one would
        // sit waiting before sending its body.
        EXPECT_EQ(seen[0].Header("Expect"), "(absent)") << c.name << ": a body must not wait for a go-ahead";
    }
}

TEST(Http, ErrorStatusIsAnAnswerNotAFailure) {
    test::HttpResponder server(test::HttpResponder::Reply(404, "no such board"));
    HttpClient client;
    auto call = client.Send({.url = server.Url("/missing")});
    PollUntilDone(client, *call);
    EXPECT_EQ(call->Response().status, 404);
    EXPECT_EQ(call->Response().body, "no such board");
    // The server did answer, so error stays empty. Succeeded is false all the same, because of the
    // 404.
    EXPECT_EQ(call->Response().error, "");
    EXPECT_FALSE(call->Response().Succeeded());
}

TEST(Http, FailuresComeBackAsErrorsWithoutStatus) {
    // Takes the request but never replies, which leaves the client's own time limit as the only
    // way for that call to end.
    test::HttpResponder silent("", /*silent=*/true);
    const struct {
        const char* name;
        HttpRequest request;
        const char* errorHas;
    } cases[] = {
        {"refused connection",
         {.url = "http://127.0.0.1:" + std::to_string(test::ClosedPort()) + "/"},
         "connect"},
        {"time-out", {.url = silent.Url("/slow"), .timeoutSeconds = 0.2f}, "timed out"},
        {"not an http address", {.url = "file:///etc/hostname"}, "not supported"},
    };
    for (const auto& c : cases) {
        HttpClient client;
        auto call = client.Send(c.request);
        PollUntilDone(client, *call);
        ASSERT_TRUE(call->IsDone()) << c.name;
        // Status 0 means that no answer arrived, which tells these cases from the 404 above.
        EXPECT_EQ(call->Response().status, 0) << c.name;
        // Only a part of the message is compared, so its full wording is free to change.
        EXPECT_THAT(call->Response().error, testing::HasSubstr(c.errorHas)) << c.name;
        EXPECT_FALSE(call->Response().Succeeded()) << c.name;
    }
}

TEST(Http, RefusesRequestsThatWouldSmuggleHeaders) {
    test::HttpResponder server(test::HttpResponder::Reply(200, "fine"));
    // Each case breaks the form of a request head. Written out as it stands, the first value would
    // become two header lines, charset and X-Admin.
    const struct {
        const char* name;
        HttpRequest request;
    } cases[] = {
        {"line break in a value", {.headers = {{"charset", "utf-8\r\nX-Admin: 1"}}}},
        {"line break in a name", {.headers = {{"X-A\r\nX-B", "1"}}}},
        {"colon in a name", {.headers = {{"X-A: 1\r\n", ""}}}},
        {"method with a space", {.method = "GET /admin HTTP/1.1\r\n"}},
        {"no method", {.method = ""}},
    };
    HttpClient client;
    for (const auto& c : cases) {
        HttpRequest request = c.request;
        // The address is a working one, so the refusal can only come from the header or the
        // method.
        request.url = server.Url("/");
        auto call = client.Send(request);
        EXPECT_FALSE(call->IsDone()) << c.name << ": even a refusal arrives in a later poll";
        // A single poll is enough, since a refused request has no transfer to wait for.
        client.Poll();
        ASSERT_TRUE(call->IsDone()) << c.name;
        EXPECT_NE(call->Response().error, "") << c.name;
    }
    EXPECT_EQ(server.Connections(), 0);
}

TEST(Http, CallbacksRunInPollOnThePollingThreadWhileTheirOwnerLives) {
    test::HttpResponder server(test::HttpResponder::Reply(200, "fine"));
    HttpClient client;
    struct Listener : Tracked {
        int calls = 0;
        std::thread::id thread;
        // Ends the listener for its delegates while the object itself stays in memory, so its
        // count can still be read afterwards.
        void End() { MarkDead(); }
    };
    Listener kept, ended;
    auto record = [](Listener& l) {
        // The lambda holds a bare reference to the listener. Tying the delegate to that owner is
        // what keeps it from running after the listener has ended.
        return HttpDone::Owned(l, [&l](const HttpCall& call) {
            EXPECT_TRUE(call.IsDone());
            ++l.calls;
            l.thread = std::this_thread::get_id();
        });
    };
    auto first = client.Send({.url = server.Url("/a")}, record(kept));
    auto second = client.Send({.url = server.Url("/b")}, record(ended));
    // Comes after Send but before the first poll, so the call is already under way and its
    // callback has not run yet.
    ended.End();
    EXPECT_EQ(kept.calls, 0) << "nothing finishes inside Send";

    // Poll from a thread of our own: the callback must run there, not on a transfer thread.
    std::thread poller([&] {
        PollUntilDone(client, *first);
        PollUntilDone(client, *second);
    });
    // Joining also makes the poller's writes to calls and thread visible here, so they need no
    // lock.
    poller.join();
    EXPECT_EQ(kept.calls, 1);
    EXPECT_NE(kept.thread, std::this_thread::get_id());
    EXPECT_EQ(ended.calls, 0) << "an ended owner hears nothing";
    EXPECT_TRUE(second->IsDone()) << "but the call itself still finishes";
    // The call whose owner ended must leave the client's list as well.
    EXPECT_EQ(client.Pending(), 0);
}

TEST(Http, ACallbackMaySendAgain) {
    test::HttpResponder server(test::HttpResponder::Reply(200, "fine"));
    HttpClient client;
    // Declared outside the callback, which captures it by reference and fills it during a poll.
    std::shared_ptr<HttpCall> followUp;
    auto first = client.Send({.url = server.Url("/1")}, HttpDone::From([&](const HttpCall&) {
                                 followUp = client.Send({.url = server.Url("/2")});
                             }));
    // IsDone is looked at only between polls, so when this returns the poll that finished the call
    // has ended and its callback has run.
    PollUntilDone(client, *first);
    ASSERT_TRUE(followUp);
    PollUntilDone(client, *followUp);
    EXPECT_EQ(followUp->Response().status, 200);
    EXPECT_EQ(server.Requests().size(), 2u);
}
