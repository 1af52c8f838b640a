/*
 * Runs UdpClient against small servers on the local machine and checks answers, errors, callbacks
 * and early teardown. Exchange hands back a call at once, and the call turns done only while the
 * client is polled, so the tests pump Poll through PollUntilDone before they read Result.
 */
#include "engine/net/udp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "local_servers.h"

using namespace engine;

namespace {

// Gives up quietly at the bound, so callers check IsDone or the callback's effects afterwards.
void PollUntilDone(UdpClient& client, const UdpCall& call, double boundSeconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
    while (!call.IsDone() && std::chrono::steady_clock::now() < end) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The echo returns the bytes in reverse, so an answer can't be mistaken for the question. The zero
// inside would cut the data short if it were handled as a C string.
const std::vector<uint8_t> kQuestion = {1, 2, 3, 0, 250};

}  // namespace

TEST(Udp, ResolvesSendsAndTakesTheAnswer) {
    test::UdpEcho echo;
    UdpClient client;
    for (const char* host : {"127.0.0.1", "localhost"}) {
        auto call = client.Exchange(host, echo.Port(), kQuestion, 5.0f);
        EXPECT_FALSE(call->IsDone()) << "nothing finishes inside Exchange";
        PollUntilDone(client, *call);
        ASSERT_TRUE(call->IsDone()) << host;
        EXPECT_EQ(call->Result().error, "") << host;
        EXPECT_EQ(call->Result().answer, (std::vector<uint8_t>{250, 0, 3, 2, 1})) << host;
        // "localhost" may resolve to the IPv4 or the IPv6 loopback address.
        EXPECT_THAT(call->Result().address, testing::AnyOf("127.0.0.1", "::1")) << host;
    }
}

TEST(Udp, FailuresComeBackAsErrors) {
    test::UdpEcho silent(/*silent=*/true);
    const struct {
        const char* name;
        std::string host;
        uint16_t port;
        const char* errorHas;
    } cases[] = {
        {"no answer in time", "127.0.0.1", silent.Port(), "timed out"},
        {"closed port", "127.0.0.1", test::ClosedPort(), "refused"},
        {"unknown host", "no-such-host.invalid", 123, "cannot resolve"},
    };
    UdpClient client;
    for (const auto& c : cases) {
        // The 0.2 second limit ends the silent server's case well inside the 10 second poll bound.
        auto call = client.Exchange(c.host, c.port, kQuestion, 0.2f);
        PollUntilDone(client, *call);
        ASSERT_TRUE(call->IsDone()) << c.name;
        EXPECT_FALSE(call->Result().Succeeded()) << c.name;
        EXPECT_THAT(call->Result().error, testing::HasSubstr(c.errorHas)) << c.name;
        EXPECT_TRUE(call->Result().answer.empty()) << c.name;
    }
}

TEST(Udp, CallbackRunsInPollOnThePollingThread) {
    test::UdpEcho echo;
    UdpClient client;
    std::thread::id heardOn;
    int heard = 0;
    // The callback writes to locals by reference; they are declared before the client and so
    // outlive it.
    auto call =
        client.Exchange("127.0.0.1", echo.Port(), kQuestion, 5.0f, UdpDone::From([&](const UdpCall& c) {
                            EXPECT_TRUE(c.IsDone());
                            ++heard;
                            heardOn = std::this_thread::get_id();
                        }));
    PollUntilDone(client, *call);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(heardOn, std::this_thread::get_id());
    client.Poll();
    EXPECT_EQ(heard, 1) << "delivered once";
    EXPECT_EQ(client.Pending(), 0);
}

TEST(Udp, EndingTheClientStopsWaitingExchanges) {
    test::UdpEcho silent(/*silent=*/true);
    auto client = std::make_unique<UdpClient>();
    auto call = client->Exchange("127.0.0.1", silent.Port(), kQuestion, 600.0f);
    client.reset();  // must not wait out the ten minutes
    // The call is still readable after its client has gone, and stays not done.
    EXPECT_FALSE(call->IsDone());
}
