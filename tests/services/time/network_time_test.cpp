#include "services/time/network_time.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/clock.h"
#include "engine/net/network.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game {
namespace {

/// A UTC midnight, in Unix and in the protocol's seconds.
constexpr int64_t kUnixMidnight = 1'800'057'600;  // 2027-01-16 00:00:00 UTC
// Protocol seconds count from 1900, which is 2,208,988,800 seconds before the Unix epoch. The sum
// is 4,009,046,400 and still fits in 32 unsigned bits.
constexpr uint32_t kNtpMidnight = static_cast<uint32_t>(kUnixMidnight + 2'208'988'800LL);

/// Binds a UDP socket to a free loopback port and gives the port.
uint16_t BindLoopback(int socket) {
    // The port stays zero, which asks the system to pick a free one; getsockname then reads back
    // which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t size = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

/// A time server on loopback that answers each request the way it is told to.
class LoopbackTimeServer {
public:
    // Short sends 40 bytes and so ends just before the time stamp. ZeroStamp sends the full length
    // with a stamp of zero. Silent records the request and sends nothing.
    enum class Mode { Good, Short, ZeroStamp, Silent };

    explicit LoopbackTimeServer(Mode mode) : mode_(mode) {
        socket_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        port_ = BindLoopback(socket_);
        // Started last, when the socket is bound. A request that arrives before the thread runs
        // waits in the socket's queue.
        thread_ = std::thread([this] { Serve(); });
    }
    // The order matters: the thread sees the flag after at most one poll timeout, and the socket
    // is closed only once no thread uses it.
    ~LoopbackTimeServer() {
        stop_ = true;
        thread_.join();
        ::close(socket_);
    }

    std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
    // Returns a copy made under the lock, since the serving thread may append at the same time.
    std::vector<std::vector<uint8_t>> Received() const {
        const std::lock_guard<std::mutex> guard(lock_);
        return received_;
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd waiting{socket_, POLLIN, 0};
            // The 20 ms limit lets the loop look at the stop flag even when no request comes.
            if (::poll(&waiting, 1, 20) <= 0) continue;
            uint8_t buffer[512];
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const ssize_t got =
                ::recvfrom(socket_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &size);
            if (got < 0) continue;
            {
                // Recorded before the mode is considered, so tests can count the requests that a
                // silent server got.
                const std::lock_guard<std::mutex> guard(lock_);
                received_.emplace_back(buffer, buffer + got);
            }
            std::vector<uint8_t> answer(48, 0);
            answer[0] = 0x1C;  // version 3, server
            if (mode_ != Mode::ZeroStamp) {
                // Bytes 40 to 43 hold the whole seconds, most significant byte first; bytes 44 to
                // 47 hold the fraction in units of 1/2^32 second, so 0x80 in the first of them is
                // one half.
                for (int i = 0; i < 4; ++i)
                    answer[40 + i] = static_cast<uint8_t>(kNtpMidnight >> (24 - 8 * i));
                answer[44] = 0x80;  // half a second
            }
            if (mode_ == Mode::Short) answer.resize(40);
            if (mode_ == Mode::Silent) continue;
            ::sendto(socket_, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), size);
        }
    }

    Mode mode_;
    int socket_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex lock_;
    std::vector<std::vector<uint8_t>> received_;
    std::thread thread_;
};

/// A loopback port with nothing listening on it.
uint16_t ClosedPort() {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    const uint16_t port = BindLoopback(socket);
    ::close(socket);
    return port;
}

/// Steps the world until `done` or a bound of real time passes.
template <class F>
void StepUntil(test::GameWorld& game, F done, double boundSeconds = 10) {
    // Bounded by real time because the sockets and server threads run in real time, whatever the
    // world's clock says. Running out of time is not reported, so callers must check the outcome
    // themselves.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
        game.World().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

engine::ManualClock& ClockOf(test::GameWorld& game) {
    return static_cast<engine::ManualClock&>(game.World().Clock());
}

struct Heard : engine::Tracked {
    std::vector<engine::DateTime> times;
    // Adds one entry per call, so the size of the list is the number of calls.
    void On(engine::DateTime t) { times.push_back(t); }
    Callback<engine::DateTime> Receiver() { return Callback<engine::DateTime>::Bind<&Heard::On>(*this); }
};

TEST(NetworkTime, TheWireFormatIsTheClientExchange) {
    const std::vector<uint8_t> request = NetworkTime::Request();
    ASSERT_EQ(request.size(), 48u);
    // 0x1B is 00 011 011 in bits: no leap warning, version 3, mode 3 for a client.
    EXPECT_EQ(request[0], 0x1B);
    for (size_t i = 1; i < request.size(); ++i) EXPECT_EQ(request[i], 0) << i;

    std::vector<uint8_t> answer(48, 0);
    for (int i = 0; i < 4; ++i) answer[40 + i] = static_cast<uint8_t>(kNtpMidnight >> (24 - 8 * i));
    answer[44] = 0x80;
    EXPECT_EQ(NetworkTime::ParseAnswer(answer), uint64_t{kNtpMidnight} * 1000 + 500);
    // The largest fraction is just under 1000 ms and must give 999; rounding up would run into the
    // next second.
    answer[44] = 0xFF, answer[45] = 0xFF, answer[46] = 0xFF, answer[47] = 0xFF;
    EXPECT_EQ(NetworkTime::ParseAnswer(answer), uint64_t{kNtpMidnight} * 1000 + 999) << "the fraction is cut";

    // One byte less than a full packet, although the seconds are all there.
    std::vector<uint8_t> shortAnswer(answer.begin(), answer.begin() + 47);
    EXPECT_FALSE(NetworkTime::ParseAnswer(shortAnswer));
    std::vector<uint8_t> zero(48, 0);
    zero[0] = 0x1C;
    EXPECT_FALSE(NetworkTime::ParseAnswer(zero));
    zero[47] = 0x01;  // a fraction alone would read as 0 ms: applied, yet "not connected"
    EXPECT_FALSE(NetworkTime::ParseAnswer(zero));
    // Zero whole seconds are refused whatever the fraction says.
    zero[44] = 0x80;
    EXPECT_FALSE(NetworkTime::ParseAnswer(zero)) << "half a second after 1900 is no time";
}

TEST(NetworkTime, AnAnswerGivesLocalTimeAndCallsEveryReceiver) {
    test::GameWorld game;
    ClockOf(game).SetUtcOffsetSeconds(8 * 3600);
    LoopbackTimeServer server(LoopbackTimeServer::Mode::Good);
    NetworkTime& time = NetworkTime::Instance();
    time.TimeServerHost = {server.Host()};
    Heard first, second;

    EXPECT_EQ(time.GetSeconds(kUnixMidnight + 3600), -1) << "no answer yet";
    const double askedAt = ClockOf(game).MonotonicSeconds();
    time.GetNetworkTime(first.Receiver());
    // Each call sends its own request, and receivers stay registered for both answers. Two answers
    // times two receivers make two entries in each list.
    time.GetNetworkTime(second.Receiver());
    StepUntil(game, [&] { return first.times.size() == 2 && !second.times.empty(); });

    const std::vector<std::vector<uint8_t>> sent = server.Received();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], NetworkTime::Request()) << "the bytes on the wire";
    EXPECT_TRUE(time.IsConnected());
    EXPECT_EQ(time.ntpTimestamp, int64_t{kNtpMidnight} * 1000 + 500);
    const engine::DateTime expected = engine::DateTime::FromParts(2027, 1, 16, 8, 0, 0, 500);
    EXPECT_EQ(time.NtpDateTime, expected) << "eight hours later in a UTC+8 zone";
    EXPECT_EQ(first.times, (std::vector<engine::DateTime>{expected, expected})) << "each answer calls both";
    EXPECT_EQ(second.times, (std::vector<engine::DateTime>{expected, expected}));

    // The first read also counts the steps that the exchange took.
    const double exchange = ClockOf(game).MonotonicSeconds() - askedAt;
    // The target is one hour after midnight and the server said half a second past, which leaves
    // 3599.5 seconds less the time stepped since asking.
    EXPECT_NEAR(time.GetSeconds(kUnixMidnight + 3600), 3599.5 - exchange, 1e-6);
    ClockOf(game).Advance(10);
    EXPECT_NEAR(time.GetSeconds(kUnixMidnight + 3600), 3589.5 - exchange, 1e-6)
        << "runs on with the real-time counter";
}

TEST(NetworkTime, RubbishAndSilenceMoveOnToTheNextServer) {
    test::GameWorld game;
    LoopbackTimeServer shortAnswer(LoopbackTimeServer::Mode::Short);
    LoopbackTimeServer zeroStamp(LoopbackTimeServer::Mode::ZeroStamp);
    LoopbackTimeServer silent(LoopbackTimeServer::Mode::Silent);
    LoopbackTimeServer good(LoopbackTimeServer::Mode::Good);
    NetworkTime& time = NetworkTime::Instance();
    // One server for each way to fail, with the good one last: a name that cannot resolve, a
    // refused port, a short packet, a zero stamp and silence.
    time.TimeServerHost = {"no-such-host.invalid", "127.0.0.1:" + std::to_string(ClosedPort()),
                           shortAnswer.Host(),     zeroStamp.Host(),
                           silent.Host(),          good.Host()};
    time.silenceSeconds = 0.3f;
    const test::ExpectError unresolved("GetHostEntryAsync");
    const test::ExpectError refused("ConnectAsync");
    const test::ExpectError timedOut("ReceiveCallBack");
    Heard heard;

    time.GetNetworkTime(heard.Receiver());
    StepUntil(game, [&] { return !heard.times.empty(); });
    EXPECT_EQ(unresolved.Count(), 1);
    EXPECT_EQ(refused.Count(), 1);
    // Only the silent server runs into the time limit. The short and the zero answers are passed
    // over as soon as they are read, without this error.
    EXPECT_EQ(timedOut.Count(), 1);

    ASSERT_EQ(heard.times.size(), 1u);
    EXPECT_EQ(time.ntpTimestamp, int64_t{kNtpMidnight} * 1000 + 500);
    // One request each: no server is asked twice, and a bad answer does not end the search.
    for (const LoopbackTimeServer* server : {&shortAnswer, &zeroStamp, &silent, &good})
        EXPECT_EQ(server->Received(), (std::vector<std::vector<uint8_t>>{NetworkTime::Request()}));
}

TEST(NetworkTime, WhenEveryServerFailsNoReceiverIsCalled) {
    test::GameWorld game;
    LoopbackTimeServer silent(LoopbackTimeServer::Mode::Silent);
    NetworkTime& time = NetworkTime::Instance();
    // The same server is listed twice, so two requests show that the list was walked to its end.
    time.TimeServerHost = {silent.Host(), silent.Host()};
    time.silenceSeconds = 0.2f;
    const test::ExpectError timedOut("ReceiveCallBack");
    Heard heard;

    time.GetNetworkTime(heard.Receiver());
    StepUntil(game, [&] { return time.Pending() == 0 && silent.Received().size() == 2; });
    // Runs on after the last failure, so that a third request or a late receiver call would show.
    game.World().Run(3);
    EXPECT_EQ(silent.Received().size(), 2u);
    EXPECT_TRUE(heard.times.empty());
    EXPECT_FALSE(time.IsConnected());
    EXPECT_EQ(time.GetSeconds(0), -1);
}

TEST(NetworkTime, WithNoServersTheLocalClockAnswersAndNothingIsSent) {
    test::GameWorld game;
    ClockOf(game).SetUtcMicros(kUnixMidnight * 1'000'000);
    NetworkTime& time = NetworkTime::Instance();
    Heard heard;

    time.GetNetworkTime(heard.Receiver());

    EXPECT_EQ(game.World().Get<engine::Network>().Udp().Pending(), 0);
    // No step has run since the call, so the receiver must have been called from within
    // GetNetworkTime.
    ASSERT_EQ(heard.times.size(), 1u);
    EXPECT_EQ(heard.times[0], engine::DateTime::FromUnixSeconds(kUnixMidnight));
    EXPECT_TRUE(time.IsConnected());
}

TEST(NetworkTime, TheSynchronousFormWaitsForTheAnswer) {
    test::GameWorld game;
    LoopbackTimeServer silent(LoopbackTimeServer::Mode::Silent);
    LoopbackTimeServer good(LoopbackTimeServer::Mode::Good);
    NetworkTime& time = NetworkTime::Instance();
    time.TimeServerHost = {silent.Host(), good.Host()};
    time.silenceSeconds = 0.2f;
    Heard heard;

    time.GetNetworkTime(heard.Receiver(), /*isAsync=*/false);

    // There is no StepUntil here: the call itself has to wait out the silent server and take the
    // next one's answer before it returns.
    ASSERT_EQ(heard.times.size(), 1u);
    EXPECT_EQ(time.NtpDateTime, engine::DateTime::FromParts(2027, 1, 16, 0, 0, 0, 500));
}

TEST(NetworkTime, DaysCountCalendarDays) {
    using engine::DateTime;
    const struct {
        DateTime from, to;
        // Midnights are counted, not spans of 24 hours: 23:00 to 01:00 is two hours but one day,
        // while 01:00 to 12:00 is none. Pairs across the new year rule out comparing days of the
        // year, and an earlier target gives a negative count.
        int days;
    } cases[] = {
        {DateTime::FromParts(2026, 12, 31, 12), DateTime::FromParts(2027, 1, 2, 12), 2},
        {DateTime::FromParts(2027, 1, 2, 1), DateTime::FromParts(2027, 1, 2, 12), 0},
        {DateTime::FromParts(2026, 12, 31, 23), DateTime::FromParts(2027, 1, 1, 1), 1},
        {DateTime::FromParts(2027, 3, 2), DateTime::FromParts(2027, 3, 1), -1},
    };
    test::GameWorld game;
    NetworkTime& time = NetworkTime::Instance();
    for (const auto& c : cases) {
        // Feeds the time in as a server's answer would give it, in milliseconds since 1900, so no
        // socket is needed.
        time.UpdateTimestamp(
            static_cast<uint64_t>(c.to.UnixSeconds() * 1000 + NetworkTime::kNtpToUnixMillis));
        EXPECT_EQ(time.GetDays(c.from), c.days) << c.from.DateInt();
    }
}

}  // namespace
}  // namespace game
