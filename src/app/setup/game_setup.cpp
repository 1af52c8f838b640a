/*
 * Joins the game's layers to a world in three calls that depend on their order. Components are
 * registered first, then the prepared world's layers are connected, and last the list of scenes is
 * built from the level table, for the caller to hand over before it loads the first scene.
 */
#include "app/setup/game_setup.h"

#include <algorithm>

#include "config/level/ref_level_list.h"
#include "content/skills/active_skills.h"
#include "devtools/dev_tools.h"
#include "fight/mode/game_mode_endless.h"
#include "fight/mode/monster_scaling_source.h"
#include "fight/setup/fight_components.h"
#include "profile/launch/launch_components.h"
#include "profile/launch/launch_manager.h"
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
    dev::RegisterDevToolComponents();
}

void ConnectGame() {
    NetworkTime::Instance().TimeServerHost = OnlineSettings::Current().TimeServers();
    ConnectServicesToProfile();
    ConnectFrameworkLinks();
    ConnectMonsterScaling();
    BindDialogWindows();
    BindLobbyWindows();
    content::ConnectSkillContent();
}

std::vector<std::string> GameScenes() {
    std::vector<std::string> scenes{std::string(kFirstScene), std::string(LaunchManager::kFightSceneName)};
    // Skips empty names and names already listed, keeping the order of first mention. Two level
    // rows that share a scene therefore add it once, and a row that reuses the fight scene adds
    // nothing.
    const auto add = [&scenes](const std::string& name) {
        if (!name.empty() && std::find(scenes.begin(), scenes.end(), name) == scenes.end())
            scenes.push_back(name);
    };
    RefLevelList& levels = RefLevelList::Instance();
    // The lobby loads the tables later; the scene list is needed before its first scene.
    if (!levels.IsLoaded()) levels.Init();
    for (const LevelData& level : levels.Rows()) add(level.ResName);
    add(GameModeEndless::kSceneName);
    return scenes;
}

}  // namespace game
