#include "engine/net/network.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "local_servers.h"

using namespace engine;

namespace {

// Steps the world until the call is done, letting real time pass between steps as a running
// game would. The bound only keeps a broken build from hanging.
template <class Call>
void StepUntilDone(World& world, const Call& call, bool& stepping) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!call.IsDone() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stepping = true;
        world.Step();
        stepping = false;
    }
}

}  // namespace

TEST(Network, ResultsArriveOnlyDuringAWorldStep) {
    test::HttpResponder server(test::HttpResponder::Reply(200, "ranked"));
    test::UdpEcho echo;
    World world;
    Network& net = world.Get<Network>();
    bool stepping = false;
    int heard = 0;
    auto expectInStep = [&](auto&) {
        EXPECT_TRUE(stepping) << "a result is handed over inside a step";
        EXPECT_TRUE(World::Exists());
        ++heard;
    };

    auto http = net.Http().Send({.url = server.Url("/rank")}, HttpDone::From(expectInStep));
    auto udp = net.Udp().Exchange("127.0.0.1", echo.Port(), {1, 2}, 5.0f, UdpDone::From(expectInStep));

    // The exchange's worker gets its answer on its own; it still waits for a step.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(udp->IsDone());
    EXPECT_FALSE(http->IsDone());
    EXPECT_EQ(heard, 0);

    StepUntilDone(world, *http, stepping);
    StepUntilDone(world, *udp, stepping);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(http->Response().body, "ranked");
    EXPECT_EQ(udp->Result().answer, (std::vector<uint8_t>{2, 1}));
}
