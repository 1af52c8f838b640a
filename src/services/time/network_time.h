#pragma once
/// A clock that the player cannot move by changing the device's time: asks time servers with
/// the simple client exchange of the network time protocol (48 bytes over UDP) and keeps the
/// answer as local time, advanced with the real-time counter between reads.
///
///     NetworkTime::Instance().GetNetworkTime(Callback<engine::DateTime>::Bind<&Season::OnTime>(season));
///     if (NetworkTime::Instance().IsConnected()) left = NetworkTime::Instance().GetSeconds(endDate);
///
/// The server list is a setting that the program hands over at start (`TimeServerHost`); it is
/// empty by default, and then no socket is opened and a request answers from the local clock.
/// An entry is a host name or address, optionally followed by ":port" (123 otherwise). With no
/// servers the local clock stands in for them: a request is answered at once with it.
///
/// Threads: the exchanges run on the engine's UDP workers, which touch nothing of the game; their
/// results come back through the world's network service on the game thread, in the input
/// phase. So every member here, and every receiver, is read and written on the game thread only.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/calendar.h"
#include "foundation/core/singleton.h"
#include "foundation/events/callback.h"

namespace engine {
class UdpCall;
}

namespace game {

class NetworkTime : public BaseMgrSingleton<NetworkTime> {
public:
    static constexpr uint16_t kDefaultPort = 123;
    static constexpr size_t kPacketSize = 48;
    /// Milliseconds between the protocol's epoch (1900-01-01 00:00 UTC) and the Unix epoch.
    static constexpr int64_t kNtpToUnixMillis = 2'208'988'800LL * 1000;

    /// The servers, in the order in which they are tried; empty by default.
    std::vector<std::string> TimeServerHost;
    /// How long a server may stay silent before the next one is asked.
    float silenceSeconds = 5.0f;

    /// The network time as local time; the minimum date until an answer or a fall-back.
    engine::DateTime NtpDateTime;
    /// Milliseconds since 1900-01-01 of the last answer; 0 until the first one.
    int64_t ntpTimestamp = 0;
    /// The real-time counter at the last request or read.
    double gameTime = 0;

    /// Notes the real-time counter, adds `callback` (when given) to the receivers for the rest of
    /// the run, then asks the servers from the first one: asynchronously (the answer arrives in a
    /// later step), or on the calling thread, which then waits for each server in turn and
    /// delivers the world's other finished exchanges meanwhile (so not from inside one of their
    /// callbacks). With no servers, the local clock answers at once and nobody is asked.
    void GetNetworkTime(const Callback<engine::DateTime>& callback = {}, bool isAsync = true);

    /// An answer has arrived.
    bool IsConnected() const { return ntpTimestamp > 0; }
    /// Advances the network time, then gives the calendar days from `dt` to it: within one year
    /// the difference of the days of the year; when `dt` lies in an earlier year, the whole span
    /// in days rounded to the nearest (halves to even), at least 1.
    int GetDays(engine::DateTime dt);
    /// −1 before any answer; otherwise advances the network time and gives the seconds from it
    /// to the local time of the Unix instant `timestamp` (positive for the future).
    double GetSeconds(int64_t timestamp);

    /// Takes an answer of `ms` milliseconds since 1900 and calls every receiver with it.
    void UpdateTimestamp(uint64_t ms);

    /// The 48-byte request: 0x1B, then zeros.
    static std::vector<uint8_t> Request();
    /// The transmit time stamp of an answer in milliseconds since 1900; none for an answer that
    /// is shorter than 48 bytes or whose stamp has zero whole seconds.
    static std::optional<uint64_t> ParseAnswer(std::span<const uint8_t> answer);

    /// Requests sent and not yet finished, for tests.
    int Pending() const { return pending_; }

private:
    void Advance();
    void AskAsync(size_t host);
    void OnAnswer(size_t host, const engine::UdpCall& call);
    void AskSync();
    void SetLocalTime();

    std::vector<Callback<engine::DateTime>> ntpRecv;
    int pending_ = 0;
};

}  // namespace game
