/*
 * Ties the idle windows into the rest of the UI: it registers their components, binds window names
 * to classes and builds the views from their layouts. The two popups and the timed-task page go
 * through the lobby's builders, while the return panel is left to OfflineManager, which is only
 * installed here.
 */
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/framework/rewards/reward_links.h"
#include "ui/lobby/lobby_build.h"
#include "ui/lobby/lobby_sections.h"
#include "ui/shop/idle/offline_manager.h"
#include "ui/shop/idle/wnd_fast_level_reward.h"
#include "ui/shop/idle/wnd_offline_reward.h"
#include "ui/shop/idle/wnd_timer_task.h"

namespace game {

namespace {

/// The reward popup's count of extra timed-task rewards left today.
class TimedTaskCountsService final : public engine::Service, public TimedTaskCounts {
public:
    // Forwards to the window class, so the count has one source.
    int ExtraRewardCount() override { return WndTimerTask::ExtraRewardCount(); }
};

}  // namespace

void BindIdleWindows() {
    MgrNewUI& ui = MgrNewUI::Instance();
    ui.SetBinding("WndTimerTask", WndBinding::Of<WndTimerTask>());
    ui.SetBinding("WndOfflineReward", WndBinding::Of<WndOfflineReward>());
    ui.SetBinding("WndFastLevelReward", WndBinding::Of<WndFastLevelReward>());
    // The reward popup gets the count through this link and the TimedTaskCounts interface, without
    // depending on the timed-task window itself.
    RewardLinks::Current().timedTasks.Connect(engine::World::Current().Get<TimedTaskCountsService>());
}

void RegisterIdleComponents() {
    using engine::RegisterComponent;
    RegisterComponent<WndTimerTaskMono>("WndTimerTaskMono");
    RegisterComponent<WndItemTimerTaskMono>("WndItemTimerTaskMono");
    RegisterComponent<WndItemTimerTaskState>("WndItemTimerTaskState");
    RegisterComponent<WndOfflineRewardMono>("WndOfflineRewardMono");
    RegisterComponent<WndFastLevelRewardMono>("WndFastLevelRewardMono");
    // These two have no window binding above: the manager builds the panel directly when there is
    // time away to pay for.
    RegisterComponent<OfflineMono>("OfflineMono");
    RegisterComponent<OfflineManager>("OfflineManager");
}

void BuildIdlePopups(WndNewMono& root) {
    // The lobby is up: the object kept across scenes exists and takes the return panel's check.
    OfflineManager::Install();
    BuildLobbyPopup<WndOfflineRewardMono>("UI/Layouts/Lobby/WndOfflineReward", "wndOfflineRewardMono", root);
    BuildLobbyPopup<WndFastLevelRewardMono>("UI/Layouts/Lobby/WndFastLevelReward", "WndFastLevelRewardMono",
                                            root);
}

// Unlike the popups, the page is placed under a parent chosen by the caller, who also gets the
// view back.
BaseMono* BuildTimerTaskPage(std::string_view layout, engine::Transform& parent, std::string_view viewField,
                             WndNewMono& root) {
    return BuildLobbyView<WndTimerTaskMono>(layout, parent, viewField, root);
}

}  // namespace game
