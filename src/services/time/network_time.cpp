/*
 * Gets the time from a list of UDP servers, or from the local clock when the list is empty, and
 * keeps it running on the monotonic counter. GetNetworkTime starts either a chain of asynchronous
 * exchanges, where a failed or unusable answer leads to the next server, or a blocking loop over
 * the same list. A usable answer ends in UpdateTimestamp, which stores it and calls the receivers.
 * GetDays and GetSeconds bring the stored time forward through Advance before they compare, so
 * reading also changes NtpDateTime and gameTime.
 */
#include "services/time/network_time.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/scene/world.h"

namespace game {

namespace {

engine::Clock& WorldClock() { return engine::World::Current().Clock(); }

double RealTimeNow() { return WorldClock().MonotonicSeconds(); }

/// "host" or "host:port"; a text with more than one colon is an address of its own.
std::pair<std::string, uint16_t> SplitHost(const std::string& entry) {
    // "host:1123" splits into "host" and 1123, while a text with two colons is kept whole and gets
    // the default port.
    const size_t colon = entry.find(':');
    if (colon == std::string::npos || entry.find(':', colon + 1) != std::string::npos)
        return {entry, NetworkTime::kDefaultPort};
    const std::string port = entry.substr(colon + 1);
    char* end = nullptr;
    const unsigned long value = std::strtoul(port.c_str(), &end, 10);
    // A port that is empty, has trailing characters or lies outside 1 to 65535 is not split off:
    // "host:70000" stays the whole name, with the default port.
    if (port.empty() || *end != '\0' || value == 0 || value > 65535)
        return {entry, NetworkTime::kDefaultPort};
    return {entry.substr(0, colon), static_cast<uint16_t>(value)};
}

/// The local date and time at `unixMillis`, in the offset in force then.
engine::DateTime LocalAtMillis(int64_t unixMillis) {
    // Rounds down for negative values too, so `rest` stays within 0 to 999: -1 gives second -1 and
    // rest 999, and -1000 gives second -1 and rest 0.
    const int64_t seconds = unixMillis >= 0 ? unixMillis / 1000 : -((-unixMillis + 999) / 1000);
    const int64_t rest = unixMillis - seconds * 1000;
    return engine::ToLocal(WorldClock(), seconds).AddTicks(rest * engine::DateTime::kTicksPerMillisecond);
}

// The caller must make sure that `at + 3` is inside the span. ParseAnswer checks for 48 bytes
// first, and its last read ends at byte 47.
uint32_t ReadBigEndian(std::span<const uint8_t> bytes, size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           uint32_t{bytes[at + 3]};
}

int CalendarDaysBetween(engine::DateTime from, engine::DateTime to) {
    if (from.Year() < to.Year()) {
        // Two hours across New Year are about 0.08 days, which rounds to 0 and is raised to 1, so
        // a change of year counts as at least one day.
        const double days = static_cast<double>(to.Ticks() - from.Ticks()) / engine::DateTime::kTicksPerDay;
        const int rounded = static_cast<int>(std::nearbyint(days));  // the default mode rounds halves to even
        return rounded < 1 ? 1 : rounded;
    }
    return to.DayOfYear() - from.DayOfYear();
}

}  // namespace

std::vector<uint8_t> NetworkTime::Request() {
    std::vector<uint8_t> request(kPacketSize, 0);
    // In the protocol's first byte this is leap indicator 0, version 3 and mode 3, which marks a
    // client request.
    request[0] = 0x1B;
    return request;
}

std::optional<uint64_t> NetworkTime::ParseAnswer(std::span<const uint8_t> answer) {
    if (answer.size() < kPacketSize) return std::nullopt;
    const uint64_t seconds = ReadBigEndian(answer, 40);
    const uint64_t fraction = ReadBigEndian(answer, 44);
    // Whole seconds of zero are no time: a server that is not synchronised sends them.
    if (seconds == 0) return std::nullopt;
    // The fraction counts units of 1/2^32 second, so 0x80000000 becomes 500 ms. Multiplying before
    // the shift keeps the milliseconds, and the product fits easily in 64 bits.
    return seconds * 1000 + ((fraction * 1000) >> 32);
}

void NetworkTime::GetNetworkTime(const Callback<engine::DateTime>& callback, bool isAsync) {
    gameTime = RealTimeNow();
    // Added before the time is fetched, so the local-clock path below already calls it before this
    // method returns.
    if (callback) ntpRecv.push_back(callback);
    if (TimeServerHost.empty()) {
        // No servers set: the local clock answers, and nothing is sent.
        UpdateTimestamp(static_cast<uint64_t>(engine::UnixMillisNow(WorldClock()) + kNtpToUnixMillis));
        return;
    }
    if (isAsync)
        AskAsync(0);
    else
        AskSync();
}

void NetworkTime::AskAsync(size_t host) {
    // Ends the chain after the last server: no receiver is called and the stored time stays as it
    // was.
    if (host >= TimeServerHost.size()) return;
    const auto [name, port] = SplitHost(TimeServerHost[host]);
    // OnAnswer takes this back first and may then call AskAsync again, so one chain counts as one
    // pending request however many servers it tries.
    ++pending_;
    engine::World::Current().Get<engine::Network>().Udp().Exchange(
        name, port, Request(), silenceSeconds,
        engine::UdpDone::Owned(*this, [this, host](const engine::UdpCall& call) { OnAnswer(host, call); }));
}

void NetworkTime::OnAnswer(size_t host, const engine::UdpCall& call) {
    --pending_;
    const engine::UdpResult& result = call.Result();
    if (!result.Succeeded()) {
        // Unresolved names, refusals and silence alike move on to the next server.
        if (result.address.empty())
            engine::log::Error("GetHostEntryAsync {}", result.error);
        else if (result.error.find("timed out") != std::string::npos)
            engine::log::Error("ReceiveCallBack {}", result.error);
        else
            engine::log::Error("ConnectAsync {}", result.error);
        AskAsync(host + 1);
        return;
    }
    const std::optional<uint64_t> ms = ParseAnswer(result.answer);
    if (!ms) {
        engine::log::Warning("time server {} gave no usable time ({} bytes)", TimeServerHost[host],
                             result.answer.size());
        AskAsync(host + 1);
        return;
    }
    UpdateTimestamp(*ms);
}

void NetworkTime::AskSync() {
    engine::UdpClient& udp = engine::World::Current().Get<engine::Network>().Udp();
    for (const std::string& entry : TimeServerHost) {
        const auto [name, port] = SplitHost(entry);
        const std::shared_ptr<engine::UdpCall> call = udp.Exchange(name, port, Request(), silenceSeconds);
        // The exchange finishes only through polling, so the waiting thread has to call Poll
        // itself. The second IsDone test skips the sleep once the answer is in.
        while (!call->IsDone()) {
            udp.Poll();
            if (!call->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        const std::optional<uint64_t> ms =
            call->Result().Succeeded() ? ParseAnswer(call->Result().answer) : std::nullopt;
        if (ms) {
            UpdateTimestamp(*ms);
            return;
        }
        // Falls back to the local clock after each failed server. ntpTimestamp is left alone and
        // no receiver is called, so this alone does not make IsConnected true.
        SetLocalTime();
    }
}

void NetworkTime::SetLocalTime() { NtpDateTime = engine::LocalNow(WorldClock()); }

void NetworkTime::UpdateTimestamp(uint64_t ms) {
    ntpTimestamp = static_cast<int64_t>(ms);
    // Moves the base from 1900 to 1970: 2208988801500 becomes 1500, one and a half seconds into
    // the Unix epoch. Both fields are set before the receivers run, so they can already query this
    // object.
    NtpDateTime = LocalAtMillis(static_cast<int64_t>(ms) - kNtpToUnixMillis);
    // A receiver may ask again, which adds to the list: call the ones there are now.
    const std::vector<Callback<engine::DateTime>> receivers = ntpRecv;
    for (const auto& receiver : receivers) receiver(NtpDateTime);
}

void NetworkTime::Advance() {
    const double now = RealTimeNow();
    const double passed = now - gameTime;
    NtpDateTime = NtpDateTime.AddTicks(static_cast<int64_t>(passed * engine::DateTime::kTicksPerSecond));
    // Moving the mark along keeps an interval from being added twice: with the mark at 10.0, a
    // read at 12.5 adds 2.5 s and one at 13.0 adds only 0.5 s.
    gameTime = now;
}

int NetworkTime::GetDays(engine::DateTime dt) {
    Advance();
    return CalendarDaysBetween(dt, NtpDateTime);
}

double NetworkTime::GetSeconds(int64_t timestamp) {
    if (!IsConnected()) return -1;
    Advance();
    // NtpDateTime is local time, so the target must be converted too, or the zone's offset would
    // end up in the difference.
    const engine::DateTime target = engine::ToLocal(WorldClock(), timestamp);
    return static_cast<double>(target.Ticks() - NtpDateTime.Ticks()) / engine::DateTime::kTicksPerSecond;
}

}  // namespace game
