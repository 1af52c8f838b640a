#pragma once
/// The leaderboard's transport and the signing of its requests.
///
///     const std::string sign = CommonFunction::UserMd5(deviceId + timestamp + CommonFunction::md5Sign());
///     lobby.StartRoutine(CommonFunction::Post(url, body, headers, {}));
///
/// `Post` and `Get` are routines, started on a component of the caller: they send the request
/// through the world's HTTP client and wait across steps on the game thread until it ends, so a
/// slow or silent server costs no frame. They keep no state of their own.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/routine.h"

namespace game::CommonFunction {

/// Request headers, sent in this order.
using WebHeaders = std::vector<std::pair<std::string, std::string>>;

/// The MD5 digest of the UTF-8 bytes of `str`, as 32 upper-case hexadecimal digits.
std::string UserMd5(std::string_view str);
/// The text appended to every signed text: the leaderboard salt of the user's online settings
/// (empty unless set). Never log it.
const std::string& md5Sign();

/// Posts `postData` (no body when absent) with the method text "Post", a 5 s time-out and the
/// headers in order. A network error is logged and, a step later, ends the routine; `_ac` gets
/// the answer only for status 200 with a non-empty body.
engine::Routine Post(std::string url, std::optional<std::string> postData, WebHeaders headers,
                     std::function<void(const std::string&)> _ac);
/// The same with the method text "Get" and a 1 s time-out; `_ac`, when given, is called exactly
/// once: with the body for status 200 with a non-empty body, else with "".
engine::Routine Get(std::string url, std::optional<std::string> postData, WebHeaders headers,
                    std::function<void(const std::string&)> _ac);

/// Always 0.
int64_t getWebTime();
/// Today's local date as yyyyMMdd.
int getWebDate();
/// The low 32 bits of `x` with their byte order reversed.
uint32_t swapEndian(uint64_t x);

}  // namespace game::CommonFunction
