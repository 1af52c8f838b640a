#include "ui/lobby/lobby_sections.h"

namespace game {

void RefreshShopEpicChestVipHint() {}

void BindStoreWindows() {}

void RegisterStoreComponents() {}

void BuildStorePopups(WndNewMono& /*root*/) {}

BaseMono* BuildShopPage(std::string_view /*layout*/, engine::Transform& /*parent*/,
                        std::string_view /*viewField*/, WndNewMono& /*root*/) {
    return nullptr;
}

}  // namespace game
