#include "profile/common/common_web.h"

#include <cctype>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/md5.h"
#include "engine/net/network.h"
#include "engine/scene/world.h"
#include "profile/common/common_time.h"
#include "services/settings/online_settings.h"

namespace game::CommonFunction {

namespace {

struct WebCall {
    std::string method;
    float timeoutSeconds;
};

std::shared_ptr<engine::HttpCall> Send(const WebCall& kind, std::string url,
                                       std::optional<std::string> postData, WebHeaders headers) {
    engine::HttpRequest request;
    request.method = kind.method;
    request.url = std::move(url);
    request.headers = std::move(headers);
    if (postData) request.body = std::move(*postData);
    request.timeoutSeconds = kind.timeoutSeconds;
    return engine::World::Current().Get<engine::Network>().Http().Send(std::move(request));
}

/// The answer that reaches a callback: the body of a 200 with a body, else nothing.
std::optional<std::string> Answer(const engine::HttpResponse& response) {
    if (response.status == 200 && !response.body.empty()) return response.body;
    return std::nullopt;
}

}  // namespace

std::string UserMd5(std::string_view str) {
    std::string hex = engine::Md5Hex(str);
    for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return hex;
}

const std::string& md5Sign() { return OnlineSettings::Current().LeaderboardSalt(); }

engine::Routine Post(std::string url, std::optional<std::string> postData, WebHeaders headers,
                     std::function<void(const std::string&)> _ac) {
    std::shared_ptr<engine::HttpCall> call = Send({.method = "Post", .timeoutSeconds = 5}, std::move(url),
                                                  std::move(postData), std::move(headers));
    // The wait holds a plain pointer: `call` lives in this frame until the routine ends, and a
    // capture that owns something would be destroyed twice by the compiler's handling of
    // temporaries in a co_await.
    co_await engine::WaitUntil([pending = call.get()] { return pending->IsDone(); });
    const engine::HttpResponse& response = call->Response();
    if (!response.error.empty()) {
        engine::log::Warning("{}", response.error);
        co_await engine::WaitFrame{};
        co_return;
    }
    if (!_ac) co_return;
    if (std::optional<std::string> answer = Answer(response)) _ac(*answer);
}

engine::Routine Get(std::string url, std::optional<std::string> postData, WebHeaders headers,
                    std::function<void(const std::string&)> _ac) {
    std::shared_ptr<engine::HttpCall> call =
        Send({.method = "Get", .timeoutSeconds = 1}, std::move(url), std::move(postData), std::move(headers));
    // The wait holds a plain pointer: `call` lives in this frame until the routine ends, and a
    // capture that owns something would be destroyed twice by the compiler's handling of
    // temporaries in a co_await.
    co_await engine::WaitUntil([pending = call.get()] { return pending->IsDone(); });
    const engine::HttpResponse& response = call->Response();
    if (!response.error.empty()) {
        engine::log::Warning("{}", response.error);
        if (_ac) _ac("");
        co_return;
    }
    if (!_ac) co_return;
    _ac(Answer(response).value_or(""));
}

int64_t getWebTime() { return 0; }

int getWebDate() { return NowDateFor_8Int(); }

uint32_t swapEndian(uint64_t x) {
    const auto low = static_cast<uint32_t>(x);
    return ((low & 0x000000FFu) << 24) | ((low & 0x0000FF00u) << 8) | ((low & 0x00FF0000u) >> 8) |
           ((low & 0xFF000000u) >> 24);
}

}  // namespace game::CommonFunction
