#pragma once
/// HTTP requests whose answers come back on the game's thread.
///
/// The client drives its transfers without blocking: `Poll` does the socket work that is
/// ready and hands over the calls that have finished. Names are resolved on the transfer
/// library's own resolver threads, so nothing in `Send` or `Poll` waits on the network.
/// A call therefore never finishes inside `Send`; its result and callback arrive in a later
/// `Poll`, on the thread that polls (in the game, once per step, in the input phase).
///
///     auto call = http.Send({.method = "POST", .url = url, .headers = {{"Content-Type",
///                           "application/json"}}, .body = json, .timeoutSeconds = 5});
///     co_await WaitUntil{[call] { return call->IsDone(); }};
///     if (call->Response().Succeeded()) ...
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"

namespace engine {

struct HttpRequest {
    /// Sent as written ("GET", "POST", ...): letters only.
    std::string method = "GET";
    /// http:// or https:// only.
    std::string url{};
    /// Sent in this order. Names and values may not hold line breaks.
    std::vector<std::pair<std::string, std::string>> headers{};
    /// Sent when not empty (and always, empty, for "POST").
    std::string body{};
    /// Whole call, from sending to the last byte of the answer; 0 waits for ever.
    float timeoutSeconds = 10.0f;
};

struct HttpResponse {
    /// The answer's status code; 0 when no answer came.
    int status = 0;
    std::string body{};
    /// Why no complete answer came (refused, timed out, bad request...); empty when one did,
    /// whatever its status.
    std::string error;

    /// An answer came, with a 2xx status.
    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

class HttpCall;
using HttpDone = Delegate<void(const HttpCall&)>;

/// One request in flight: poll `IsDone`, or give `Send` a callback.
class HttpCall final : public Tracked {
public:
    bool IsDone() const { return done_; }
    /// Meaningful once done.
    const HttpResponse& Response() const { return response_; }
    const HttpRequest& Request() const { return request_; }

private:
    friend class HttpClient;
    HttpRequest request_;
    HttpResponse response_;
    HttpDone onDone_;
    bool done_ = false;
};

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a request. The call finishes in a later `Poll`, which then runs `onDone`
    /// (if it is still alive). A request that cannot be sent as given finishes there too,
    /// with an error.
    std::shared_ptr<HttpCall> Send(HttpRequest request, HttpDone onDone = {});

    /// Advances the transfers and delivers the calls that have finished, in the order they
    /// were sent. Never blocks.
    void Poll();

    /// Calls not yet delivered.
    int Pending() const { return static_cast<int>(calls_.size()); }

private:
    struct Transfer;
    void Deliver(Transfer& transfer);

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> calls_;
};

}  // namespace engine
