#pragma once
/// A local notification as the platform would show it. Nothing creates or reads one yet.
#include <string>

#include "engine/core/calendar.h"

namespace game {

struct NotificationDataMsg {
    int MessageType = 0;
    std::string TickerStr;
    std::string TitleStr;
    std::string ContentStr;
    engine::DateTime Time;
};

}  // namespace game
