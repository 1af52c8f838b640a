#include "engine/scene/component_registry.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/lobby/lobby_build.h"
#include "ui/lobby/lobby_sections.h"
#include "ui/shop/pass/wnd_season_pass.h"

namespace game {

void BindPassWindows() {
    MgrNewUI& ui = MgrNewUI::Instance();
    ui.SetBinding("WndSeasonPass", WndBinding::Of<WndSeasonPass>());
    ui.SetBinding("WndSeasonPassUnlock", WndBinding::Of<WndSeasonPassUnlock>());
}

void RegisterPassComponents() {
    using engine::RegisterComponent;
    RegisterComponent<WndSeasonPassMono>("WndSeasonPassMono");
    RegisterComponent<WndSeasonPassUnlockMono>("WndSeasonPassUnlockMono");
}

void BuildPassPopups(WndNewMono& root) {
    BuildLobbyPopup<WndSeasonPassMono>("UI/Layouts/Lobby/WndSeasonPass", "wndSeasonPassMono", root);
    // The unlock dialog opens over the pass.
    BuildLobbyPopup<WndSeasonPassUnlockMono>("UI/Layouts/Lobby/WndSeasonPassUnlock",
                                             "wndSeasonPassUnlockMono", root);
}

}  // namespace game
