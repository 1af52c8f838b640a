#pragma once
/// One-datagram exchanges over UDP (a question and its answer, as a time query is).
///
/// Each exchange runs on a worker thread of its own: resolve the host name, send the
/// datagram, wait for one answer from that host. The worker touches nothing of the game;
/// `Poll` collects what it found and delivers it on the thread that polls (in the game, once
/// per step, in the input phase). So an exchange never finishes inside `Exchange`.
///
/// Only an answer from the address the datagram went to is taken: the socket is bound to
/// that peer, and the kernel drops datagrams from anyone else.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"

namespace engine {

struct UdpResult {
    /// The first datagram that came back; empty on failure.
    std::vector<uint8_t> answer;
    /// The numeric address the host name resolved to; empty when it did not resolve.
    std::string address;
    /// Why no answer came (unknown host, timed out, refused...); empty when one did.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

class UdpCall;
using UdpDone = Delegate<void(const UdpCall&)>;

class UdpCall final : public Tracked {
public:
    bool IsDone() const { return done_; }
    /// Meaningful once done.
    const UdpResult& Result() const { return result_; }

private:
    friend class UdpClient;
    UdpResult result_;
    UdpDone onDone_;
    bool done_ = false;
};

class UdpClient {
public:
    UdpClient();
    /// Stops the exchanges: a waiting worker gives up within a twentieth of a second; one still
    /// resolving a name finishes that first. Their callbacks never run.
    ~UdpClient();
    UdpClient(const UdpClient&) = delete;
    UdpClient& operator=(const UdpClient&) = delete;

    /// Sends `datagram` to host:port and waits up to `timeoutSeconds` for the answer (the
    /// time-out starts once the name has resolved). Finishes in a later `Poll`.
    std::shared_ptr<UdpCall> Exchange(std::string host, uint16_t port, std::vector<uint8_t> datagram,
                                      float timeoutSeconds, UdpDone onDone = {});

    /// Delivers the exchanges that have finished, in the order they were started. Never blocks.
    void Poll();

    int Pending() const { return static_cast<int>(workers_.size()); }

private:
    struct Worker;
    std::vector<std::unique_ptr<Worker>> workers_;
};

}  // namespace engine
