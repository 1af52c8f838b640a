#include "ui/lobby/lobby_sections.h"

namespace game {

void BindIdleWindows() {}

void RegisterIdleComponents() {}

void BuildIdlePopups(WndNewMono& /*root*/) {}

BaseMono* BuildTimerTaskPage(std::string_view /*layout*/, engine::Transform& /*parent*/,
                             std::string_view /*viewField*/, WndNewMono& /*root*/) {
    return nullptr;
}

}  // namespace game
