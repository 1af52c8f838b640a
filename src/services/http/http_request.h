#pragma once
/// A small asynchronous HTTP client for a server connection: one `HttpRequest` per request,
/// which sends an optional form body, and hands the answer's body to its owner in chunks of
/// `bufferSize` bytes (`onReceive`, ending with a call of 0 bytes) and then whole
/// (`onReadDataComplected`).
///
///     auto request = std::make_unique<Ostrin::Net::HttpRequest>("http://127.0.0.1:8080/rank");
///     request->onReadDataComplected = [](const std::vector<uint8_t>& body) { ... };
///     request->BeginCreateRequest("id=7&score=120", false);
///
/// The request goes through the world's HTTP client (`engine::Network`), so the callbacks run
/// on the game thread, in the input phase of a later step, and a slow or silent server costs
/// no frame. Only an answer with status 200 reaches the callbacks; a transport error is
/// logged, and any other status ends the request silently.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/net/http.h"
#include "engine/scene/world.h"

namespace game::Ostrin::Net {

/// Called for every chunk with the number of bytes read and the chunk buffer.
using OnReceive = std::function<void(int read, std::vector<uint8_t>& data)>;
/// Called once with the whole body.
using HttpComplectedCallback = std::function<void(const std::vector<uint8_t>& data)>;

/// Whether the machine could reach a network; the engine's answer unless a test sets another.
struct HttpReachability : engine::Service {
    std::function<bool()> reachable;
    bool Reachable() const;
};

/// The state of one read: the chunk buffer and the body collected so far.
class HttpState {
public:
    HttpState();
    explicit HttpState(int bufferSize);
    ~HttpState();
    HttpState(const HttpState&) = delete;
    HttpState& operator=(const HttpState&) = delete;

    /// Live states of the running world.
    static int count();
    void _release();

    std::vector<uint8_t> buffer;
    std::vector<uint8_t> ms;
};

class HttpRequest final : public engine::Tracked {
public:
    /// The time-out of a whole request, in milliseconds.
    static constexpr int timeOut = 6000;

    HttpRequest() = default;
    explicit HttpRequest(std::string absoluteUrl) : url(std::move(absoluteUrl)) {}
    HttpRequest(std::string absoluteUrl, int size) : url(std::move(absoluteUrl)), bufferSize(size) {}
    ~HttpRequest() override;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    /// A GET without `data`, else a form POST of its UTF-8 bytes. The server's certificate is
    /// checked the standard way whatever `https` says.
    void BeginCreateRequest(const std::string* data, bool https);
    void BeginCreateRequest(std::string_view data, bool https) {
        const std::string body(data);
        BeginCreateRequest(&body, https);
    }
    /// Forgets the request, its state and both callbacks: nothing is called afterwards.
    void Close();

    std::string url;
    int bufferSize = 1024;
    int64_t contentLength = 0;
    OnReceive onReceive;
    HttpComplectedCallback onReadDataComplected;
    int InstanceID = 0;

private:
    void OnResponse(const engine::HttpCall& call);

    std::shared_ptr<engine::HttpCall> req;
    std::unique_ptr<HttpState> rs;
};

}  // namespace game::Ostrin::Net
