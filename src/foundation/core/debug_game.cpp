/*
 * Takes log, traffic and line-drawing calls and drops them, so no call here has an effect. Only
 * the colour lookup does work, as a plain mapping from enumerator to fixed text.
 */
#include "foundation/core/debug_game.h"

namespace game {

// The parameters are unnamed because nothing reads them. Callers still pay for building the
// message they pass.
void DebugGame::Log(std::string_view, DebugColor) {}
void DebugGame::LogWarning(std::string_view, DebugColor) {}
void DebugGame::LogError(std::string_view) {}
void DebugGame::ShowReceiveLog(std::string_view, std::string_view, std::string_view) {}
void DebugGame::ShowSendLog(std::string_view, std::string_view, std::string_view) {}
void DebugGame::DrawLine(engine::Vec3, engine::Vec3, engine::Color, float) {}

std::string_view DebugGame::ColorCode(DebugColor dc) {
    // There is no default case, so compilers that check enum switches can point out a new colour
    // left out here. A value outside the enumerators reaches the last return.
    switch (dc) {
        case DebugColor::Blue:
            return "#7ABDFFFF";
        case DebugColor::Green:
            return "#4EFB8FFF";
        case DebugColor::Custom_PurplePlus:
            return "#F04AE5FF";
        case DebugColor::Orange:
            return "#FF6B01FF";
        case DebugColor::Null:
            return "Null";
        case DebugColor::Red:
            return "Red";
        case DebugColor::White:
            return "White";
        case DebugColor::Yellow:
            return "Yellow";
        case DebugColor::Cyan:
            return "Cyan";
        case DebugColor::Gray:
            return "Gray";
        case DebugColor::Purple:
            return "Purple";
    }
    return "Null";
}

}  // namespace game
