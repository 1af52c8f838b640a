#include "engine/scene/component_registry.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/gear/panel/wnd_relic_panel_item.h"
#include "ui/lobby/lobby_build.h"
#include "ui/lobby/lobby_sections.h"
#include "ui/lobby/wnd_challenge.h"
#include "ui/lobby/wnd_toutorial.h"

namespace game {

void BindTutorialWindows() {
    MgrNewUI::Instance().SetBinding("WndToutorial", WndBinding::Of<WndToutorial>());
}

void RegisterTutorialComponents() {
    engine::RegisterComponent<WndToutorialMono>("WndToutorialMono");
    // The guides lift copies of a relic slot cell and of an endless entry, views and all.
    engine::RegisterComponent<WndRelicPanelItem>("WndRelicPanelItem");
    engine::RegisterComponent<WndChallengeItem>("WndChallengeItem");
}

void BuildTutorialPopups(WndNewMono& root) {
    BuildLobbyPopup<WndToutorialMono>("UI/Layouts/Lobby/WndToutorial", "wndToutorialMono", root);
}

}  // namespace game
