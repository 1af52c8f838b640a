/*
 * Connects the task windows to the rest of the program: window names to window classes, component
 * names to view classes, and layout paths to popups built for the lobby root. The functions keep
 * no state of their own here.
 */
#include "engine/scene/component_registry.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/lobby/lobby_build.h"
#include "ui/lobby/lobby_sections.h"
#include "ui/shop/tasks/wnd_achievement_detail.h"
#include "ui/shop/tasks/wnd_daily_task.h"
#include "ui/shop/tasks/wnd_pass_reward.h"

namespace game {

void BindTaskWindows() {
    MgrNewUI& ui = MgrNewUI::Instance();
    ui.SetBinding("WndDailyTask", WndBinding::Of<WndDailyTask>());
    ui.SetBinding("WndAchievementDetail", WndBinding::Of<WndAchievementDetail>());
    ui.SetBinding("WndPassReward", WndBinding::Of<WndPassReward>());
}

void RegisterTaskComponents() {
    using engine::RegisterComponent;
    RegisterComponent<WndDailyTaskMono>("WndDailyTaskMono");
    // An item view rather than a window: it gets neither a window binding nor a lobby popup here,
    // and the same goes for `WndItemLevelMono`.
    RegisterComponent<WndItemDailyTaskMono>("WndItemDailyTaskMono");
    RegisterComponent<WndAchievementDetailMono>("WndAchievementDetailMono");
    RegisterComponent<WndPassRewardMono>("WndPassRewardMono");
    RegisterComponent<WndItemLevelMono>("WndItemLevelMono");
}

void BuildTaskPopups(WndNewMono& root) {
    // The view type must fit the layout at this path; it is one of the components registered
    // above.
    BuildLobbyPopup<WndDailyTaskMono>("UI/Layouts/Lobby/WndDailyTask", "wndDailyTaskMono", root);
    BuildLobbyPopup<WndAchievementDetailMono>("UI/Layouts/Lobby/WndAchievementDetail",
                                              "wndAchievementDetailMono", root);
    BuildLobbyPopup<WndPassRewardMono>("UI/Layouts/Lobby/WndPassReward", "wndPassRewardMono", root);
}

}  // namespace game
