#include "app/setup/game_setup.h"

#include "content/skills/active_skills.h"
#include "fight/fight_components.h"
#include "profile/launch/launch_components.h"
#include "profile/links/service_bridge.h"
#include "profile/lobby/startup_components.h"
#include "services/settings/online_settings.h"
#include "services/time/network_time.h"
#include "ui/framework/dialogs/dialog_windows.h"
#include "ui/framework/framework_links.h"
#include "ui/framework/ui_framework_components.h"
#include "ui/lobby/lobby_windows.h"

namespace game {

void RegisterGameComponents() {
    RegisterFightComponents();
    RegisterLaunchComponents();
    RegisterStartupComponents();
    RegisterLobbyComponents();
}

void ConnectGame() {
    NetworkTime::Instance().TimeServerHost = OnlineSettings::Current().TimeServers();
    ConnectServicesToProfile();
    ConnectFrameworkLinks();
    BindDialogWindows();
    BindLobbyWindows();
    content::ConnectSkillContent();
}

}  // namespace game
