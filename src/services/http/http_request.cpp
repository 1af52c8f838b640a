/*
 * Sends one request through the world's HTTP client and replays the finished answer to the owner's
 * callbacks. `BeginCreateRequest` keeps the sent call in `req`; `OnResponse` accepts that call
 * alone, then fills an `HttpState` in `rs` piece by piece and collects the pieces when a whole
 * body is wanted. `Close` empties both, and the delivery loop tests `rs` after each chunk
 * callback, which is how a callback can stop it.
 */
#include "services/http/http_request.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/net/reachability.h"

namespace game::Ostrin::Net {

namespace {

struct HttpStateCount : engine::Service {
    int live = 0;
};

int& LiveStates() { return engine::World::Current().Get<HttpStateCount>().live; }

}  // namespace

bool HttpReachability::Reachable() const { return reachable ? reachable() : engine::NetworkReachable(); }

HttpState::HttpState() : HttpState(1024) {}

// At least one byte: with an empty buffer each chunk would be 0 bytes long, which the delivery
// loop takes for the end of the body.
HttpState::HttpState(int bufferSize) : buffer(static_cast<size_t>(std::max(bufferSize, 1))) {
    ++LiveStates();
}

HttpState::~HttpState() {
    // The counter lives in the world, so a state that outlives the world has nothing to count
    // down.
    if (!engine::World::Exists()) return;
    --LiveStates();
    engine::log::Debug("Destructor HttpState ");
}

int HttpState::count() { return LiveStates(); }

void HttpState::_release() {
    buffer.clear();
    buffer.shrink_to_fit();
    ms.clear();
    ms.shrink_to_fit();
}

HttpRequest::~HttpRequest() = default;

void HttpRequest::BeginCreateRequest(const std::string* data, bool) {
    if (!engine::World::Current().Get<HttpReachability>().Reachable()) {
        engine::log::Error("NetworkReachability.NotReachable");
        return;
    }
    engine::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = static_cast<float>(timeOut) / 1000.0f;
    request.headers.emplace_back("Connection", "close");
    if (data != nullptr) {
        request.method = "POST";
        request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        request.body = *data;
    }
    req = engine::World::Current().Get<engine::Network>().Http().Send(
        std::move(request), engine::HttpDone::Bind<&HttpRequest::OnResponse>(*this));
}

void HttpRequest::OnResponse(const engine::HttpCall& call) {
    // An answer to a request that was closed or replaced meanwhile goes nowhere.
    if (req.get() != &call) return;
    const engine::HttpResponse& response = call.Response();
    req.reset();
    if (!response.error.empty()) {
        engine::log::Warning("{}: {}", url, response.error);
        return;
    }
    if (response.status != 200) return;
    contentLength = static_cast<int64_t>(response.body.size());
    rs = std::make_unique<HttpState>(bufferSize);
    // The body is handed over in chunks, as a stream read would give it, and then whole.
    // A callback may close the request: every step checks that it is still there.
    size_t offset = 0;
    // With 2500 bytes and a 1024-byte buffer the passes carry 1024, 1024, 452 and 0 bytes; the 0
    // pass ends the loop. An empty body gets that last pass alone.
    while (rs && (onReceive || onReadDataComplected)) {
        const size_t n = std::min(rs->buffer.size(), response.body.size() - offset);
        std::copy_n(response.body.begin() + static_cast<std::ptrdiff_t>(offset), n, rs->buffer.begin());
        if (onReceive) onReceive(static_cast<int>(n), rs->buffer);
        if (!rs) return;
        if (n == 0) {
            if (onReadDataComplected) {
                // Body and callback go into locals because the callback may call `Close`, which
                // frees `rs` and clears `onReadDataComplected`.
                const std::vector<uint8_t> body = std::move(rs->ms);
                rs->ms.clear();
                HttpComplectedCallback done = onReadDataComplected;
                done(body);
            }
            rs.reset();
            return;
        }
        // Only the first `n` bytes are new; the rest of the buffer may be left from the pass
        // before.
        if (onReadDataComplected) rs->ms.insert(rs->ms.end(), rs->buffer.begin(), rs->buffer.begin() + n);
        offset += n;
    }
}

void HttpRequest::Close() {
    req.reset();
    if (rs) rs->_release();
    rs.reset();
    onReceive = nullptr;
    onReadDataComplected = nullptr;
}

}  // namespace game::Ostrin::Net
