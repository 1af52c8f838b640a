#include "foundation/events/messenger_event.h"

namespace game {

std::string MessengerEvent::RefreshRedDot(std::string_view type) {
    constexpr std::string_view kPrefix = "RefreshRedDot_";
    std::string name(kPrefix);
    name.reserve(kPrefix.size() + type.size());
    // Page keys are ASCII; other characters stay as they are.
    for (char c : type) name += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return name;
}

}  // namespace game
