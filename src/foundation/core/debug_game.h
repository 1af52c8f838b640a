#pragma once
/// The game's own log facade. It accepts its messages and writes nothing: the shipped game
/// keeps its chatter out of the log. Faults that a player or a content author must see go to
/// `engine::log::Error` instead, which is always on.
#include <string_view>

#include "engine/core/math.h"

namespace game {

enum class DebugColor {
    Null = 0,
    Red,
    White,
    Blue,
    Green,
    Yellow,
    Cyan,
    Gray,
    Purple,
    Custom_PurplePlus,
    Orange
};

class DebugGame {
public:
    static void Log(std::string_view message, DebugColor dc = DebugColor::Null);
    static void LogWarning(std::string_view message, DebugColor dc = DebugColor::Null);
    static void LogError(std::string_view message);
    static void ShowReceiveLog(std::string_view action, std::string_view subAction, std::string_view datas);
    static void ShowSendLog(std::string_view action, std::string_view subAction, std::string_view datas);
    static void DrawLine(engine::Vec3 startPoint, engine::Vec3 endPoint, engine::Color color, float time);

    /// The rich-text colour of a colour name: "#7ABDFFFF" for blue, "Red" for red.
    static std::string_view ColorCode(DebugColor dc);
};

}  // namespace game
