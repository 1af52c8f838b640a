/*
 * Small loopback servers, each with one thread that serves until its owner is destroyed. The
 * constructor binds a socket, reads back its port and only then starts the thread; the destructor
 * sets a stop flag, joins and closes. Waits are cut into 20 ms slices so that the flag is noticed
 * soon. HttpResponder shares its list of requests with the test under a mutex.
 */
#include "local_servers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace test {

namespace {

int Bound(int type) {
    int fd = socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket");
    // Zeroing the address leaves the port at 0, which makes the kernel pick a free one. PortOf
    // finds out which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("bind");
    return fd;
}

uint16_t PortOf(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

bool Readable(int fd, int millis) {
    pollfd ready{fd, POLLIN, 0};
    // Errors and hang-ups count as ready too, and the read that follows reports them. A time-out
    // gives 0 and a failed poll -1, both false.
    return poll(&ready, 1, millis) > 0;
}

std::string Lower(std::string text) {
    // Taking unsigned char matters: tolower is undefined for the negative values a plain char can
    // have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Reads one request: the head up to the blank line, then as much body as it announced.
bool ReadRequest(int fd, const std::atomic<bool>& stop, HttpResponder::Seen& seen) {
    std::string data;
    size_t headEnd = std::string::npos;
    size_t bodyLength = 0;
    char buffer[4096];
    while (!stop.load()) {
        // Checked before waiting again, because the client may keep the connection open and send
        // nothing more. A 60-byte head with a 10-byte body is complete at 60 + 4 + 10 = 74 bytes.
        if (headEnd != std::string::npos && data.size() >= headEnd + 4 + bodyLength) break;
        if (!Readable(fd, 20)) continue;
        ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        data.append(buffer, static_cast<size_t>(got));
        // Searches all data so far, so a blank line split between two reads is still found. Once
        // headEnd is set the head is not parsed again.
        if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
            size_t lineEnd = data.find("\r\n");
            std::string requestLine = data.substr(0, lineEnd);
            size_t space = requestLine.find(' ');
            seen.method = requestLine.substr(0, space);
            // For "GET /board?page=2 HTTP/1.1" the spaces are at 3 and 17, so the target is the 17
            // - 3 - 1 = 13 characters from index 4.
            seen.target = requestLine.substr(space + 1, requestLine.rfind(' ') - space - 1);
            // The last header's line break is where headEnd points, so at then moves past it and
            // the loop ends. Without headers it never starts.
            for (size_t at = lineEnd + 2; at < headEnd;) {
                size_t end = data.find("\r\n", at);
                std::string line = data.substr(at, end - at);
                size_t colon = line.find(':');
                std::string value = line.substr(colon + 1);
                value.erase(0, value.find_first_not_of(' '));
                seen.headers.emplace_back(line.substr(0, colon), value);
                // Header names are case-insensitive in HTTP; the list keeps the spelling that was
                // sent.
                if (Lower(line.substr(0, colon)) == "content-length") bodyLength = std::stoul(value);
                at = end + 2;
            }
        }
    }
    if (headEnd == std::string::npos) return false;
    seen.body = data.substr(headEnd + 4, bodyLength);
    return true;
}

}  // namespace

std::string HttpResponder::Seen::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        // With repeated headers the first one wins.
        if (Lower(key) == Lower(name)) return value;
    }
    // Told apart from a header that is present but empty.
    return "(absent)";
}

HttpResponder::HttpResponder(std::string reply, bool silent) : reply_(std::move(reply)), silent_(silent) {
    listener_ = Bound(SOCK_STREAM);
    listen(listener_, 8);
    port_ = PortOf(listener_);
    // Started last, since Serve uses the listener at once. The socket is already listening, so a
    // client may connect as soon as the constructor returns.
    thread_ = std::thread([this] { Serve(); });
}

HttpResponder::~HttpResponder() {
    stop_ = true;
    // Joined before the close, or Serve could still be using a descriptor number that has since
    // been given to something else.
    thread_.join();
    close(listener_);
}

std::string HttpResponder::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<HttpResponder::Seen> HttpResponder::Requests() const {
    // Returns a copy made under the lock, because Serve may be appending at the same time.
    std::lock_guard lock(mutex_);
    return seen_;
}

std::string HttpResponder::Reply(int status, const std::string& body) {
    // Connection: close matches Serve, which closes after each reply. Reply(200, "fine") announces
    // a length of 4.
    return "HTTP/1.1 " + std::to_string(status) +
           " Whatever\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
           body;
}

void HttpResponder::Serve() {
    std::vector<int> held;
    while (!stop_.load()) {
        if (!Readable(listener_, 20)) continue;
        int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        ++connections_;
        Seen seen;
        if (ReadRequest(client, stop_, seen)) {
            // Recorded before the reply goes out, so a client that has its answer can rely on
            // finding the request in the list.
            std::lock_guard lock(mutex_);
            seen_.push_back(seen);
        }
        if (silent_) {
            // Closing here would end the client's wait early, so the connection is kept until the
            // server stops.
            held.push_back(client);
            continue;
        }
        // Without MSG_NOSIGNAL, a client that has already gone would raise SIGPIPE and by default
        // end the whole test process.
        send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        close(client);
    }
    for (int fd : held) close(fd);
}

UdpEcho::UdpEcho(bool silent) : silent_(silent) {
    socket_ = Bound(SOCK_DGRAM);
    port_ = PortOf(socket_);
    thread_ = std::thread([this] { Serve(); });
}

UdpEcho::~UdpEcho() {
    stop_ = true;
    thread_.join();
    close(socket_);
}

void UdpEcho::Serve() {
    char buffer[2048];
    while (!stop_.load()) {
        if (!Readable(socket_, 20)) continue;
        sockaddr_in from{};
        // recvfrom overwrites the length, so it is set afresh for each datagram.
        socklen_t length = sizeof from;
        ssize_t got =
            recvfrom(socket_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        // A silent server drops the datagram only after reading it; left in the queue, it would
        // keep the socket readable and the loop spinning.
        if (got < 0 || silent_) continue;
        std::reverse(buffer, buffer + got);
        sendto(socket_, buffer, static_cast<size_t>(got), 0, reinterpret_cast<sockaddr*>(&from), length);
    }
}

uint16_t ClosedPort() {
    // Bound but never set to listen, then closed, so a TCP connection to this port is refused.
    int fd = Bound(SOCK_STREAM);
    uint16_t port = PortOf(fd);
    close(fd);
    return port;
}

}  // namespace test
