#include "engine/net/udp.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <thread>

#include "engine/core/log.h"

namespace engine {

namespace {

// How long a worker sleeps at most between looks at its stop flag.
constexpr int kStopCheckMillis = 50;
// Larger than any datagram that crosses a network in one piece.
constexpr size_t kMaxDatagramBytes = 65536;

std::string NumericAddress(const sockaddr* address, socklen_t length) {
    char host[NI_MAXHOST] = {};
    if (getnameinfo(address, length, host, sizeof host, nullptr, 0, NI_NUMERICHOST) != 0) return {};
    return host;
}

class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace

struct UdpClient::Worker {
    // Read by the worker only.
    std::string host;
    uint16_t port = 0;
    std::vector<uint8_t> datagram;
    float timeoutSeconds = 0;
    // Written by the worker, read by the game thread after `finished`.
    UdpResult result;
    std::atomic<bool> finished{false};
    std::atomic<bool> stop{false};
    // Game thread only.
    std::shared_ptr<UdpCall> call;
    std::thread thread;

    // How asking one address ended: refused at once (try the next), or done either way.
    enum class Outcome { Answered, Refused, Stopped };

    void Run();
    Outcome Ask(const addrinfo& address, std::chrono::steady_clock::time_point deadline,
                std::vector<uint8_t>& buffer);
    void Fail(std::string error) { result.error = std::move(error); }
    Outcome Refuse(std::string error) {
        Fail(std::move(error));
        return Outcome::Refused;
    }
    Outcome Stop(std::string error) {
        Fail(std::move(error));
        return Outcome::Stopped;
    }
};

void UdpClient::Worker::Run() {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (int code = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); code != 0 || !found) {
        return Fail("cannot resolve \"" + host + "\": " + gai_strerror(code));
    }
    std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<float>(std::max(timeoutSeconds, 0.0f)));
    std::vector<uint8_t> buffer(kMaxDatagramBytes);
    // A name may stand for several addresses (an IPv6 and an IPv4 one, say). One that refuses
    // at once gives way to the next; the time-out covers them all.
    for (const addrinfo* address = found; address; address = address->ai_next) {
        result.address = NumericAddress(address->ai_addr, address->ai_addrlen);
        result.error.clear();
        if (Ask(*address, deadline, buffer) != Outcome::Refused) return;
    }
}

UdpClient::Worker::Outcome UdpClient::Worker::Ask(const addrinfo& address,
                                                  std::chrono::steady_clock::time_point deadline,
                                                  std::vector<uint8_t>& buffer) {
    Socket socket(::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC, address.ai_protocol));
    if (socket.Fd() < 0) return Refuse(std::string("cannot open a socket: ") + std::strerror(errno));
    // Bound to the peer: the kernel then drops datagrams from any other sender.
    if (connect(socket.Fd(), address.ai_addr, address.ai_addrlen) != 0) {
        return Refuse(std::string("cannot reach ") + result.address + ": " + std::strerror(errno));
    }
    if (send(socket.Fd(), datagram.data(), datagram.size(), 0) < 0) {
        return Refuse(std::string("cannot send: ") + std::strerror(errno));
    }
    using Clock = std::chrono::steady_clock;
    while (!stop.load()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return Stop("timed out");
        pollfd ready{socket.Fd(), POLLIN, 0};
        const int waitMillis = static_cast<int>(std::min<long long>(left, kStopCheckMillis));
        if (::poll(&ready, 1, waitMillis) <= 0) continue;
        const ssize_t got = recv(socket.Fd(), buffer.data(), buffer.size(), 0);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            // A refusal from the peer (its port is closed) arrives as an error on the next read.
            return Refuse(std::string("no answer: ") + std::strerror(errno));
        }
        result.answer.assign(buffer.begin(), buffer.begin() + got);
        return Outcome::Answered;
    }
    return Stop("cancelled");
}

UdpClient::UdpClient() = default;

UdpClient::~UdpClient() {
    for (auto& worker : workers_) worker->stop = true;
    for (auto& worker : workers_) worker->thread.join();
}

std::shared_ptr<UdpCall> UdpClient::Exchange(std::string host, uint16_t port, std::vector<uint8_t> datagram,
                                             float timeoutSeconds, UdpDone onDone) {
    auto worker = std::make_unique<Worker>();
    worker->host = std::move(host);
    worker->port = port;
    worker->datagram = std::move(datagram);
    worker->timeoutSeconds = timeoutSeconds;
    worker->call = std::make_shared<UdpCall>();
    worker->call->onDone_ = std::move(onDone);
    Worker* raw = worker.get();
    worker->thread = std::thread([raw] {
        raw->Run();
        raw->finished.store(true);
    });
    std::shared_ptr<UdpCall> call = worker->call;
    workers_.push_back(std::move(worker));
    return call;
}

void UdpClient::Poll() {
    std::vector<std::unique_ptr<Worker>> finished;
    for (auto& worker : workers_) {
        if (worker->finished.load()) finished.push_back(std::move(worker));
    }
    if (finished.empty()) return;
    std::erase(workers_, nullptr);

    // Deliver after the list is settled: a callback may start another exchange.
    for (auto& worker : finished) {
        worker->thread.join();
        UdpCall& call = *worker->call;
        call.result_ = std::move(worker->result);
        call.done_ = true;
        try {
            call.onDone_(call);
        } catch (const std::exception& e) {
            log::Error("UDP exchange with {}: callback failed: {}", worker->host, e.what());
        } catch (...) {
            log::Error("UDP exchange with {}: callback failed", worker->host);
        }
    }
}

}  // namespace engine
