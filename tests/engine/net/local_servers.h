#pragma once
/// Servers that the network tests start on 127.0.0.1, each on a port of its own choosing.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

/// Answers each HTTP request with a fixed reply, and keeps what it was sent.
class HttpResponder {
public:
    struct Seen {
        std::string method, target, body;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string Header(const std::string& name) const;
    };

    /// `reply` is written as it stands after each request; with `silent` nothing is written
    /// and the connection is held open until the responder ends.
    explicit HttpResponder(std::string reply, bool silent = false);
    ~HttpResponder();

    uint16_t Port() const { return port_; }
    std::string Url(const std::string& path = "/") const;
    std::vector<Seen> Requests() const;
    int Connections() const { return connections_.load(); }

    /// A whole reply with this status and body.
    static std::string Reply(int status, const std::string& body);

private:
    void Serve();

    std::string reply_;
    bool silent_;
    int listener_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    std::vector<Seen> seen_;
    std::thread thread_;
};

/// Sends every datagram back reversed (so that an answer is told from an echo by the kernel),
/// or, when silent, swallows it.
class UdpEcho {
public:
    explicit UdpEcho(bool silent = false);
    ~UdpEcho();
    uint16_t Port() const { return port_; }

private:
    void Serve();

    bool silent_;
    int socket_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

/// A port on 127.0.0.1 on which nothing listens (for TCP and UDP alike, at the time of the call).
uint16_t ClosedPort();

}  // namespace test
