/*
 * Stands between the services and the saved profile: one world-owned object implements both upward
 * interfaces and is connected to the ad link and the report link. Calls from below then land in
 * the profile's preferences or in the season pass tasks.
 */
#include "profile/links/service_bridge.h"

#include "engine/scene/world.h"
#include "profile/common/common_time.h"
#include "profile/save/game_data_manager.h"
#include "profile/tasks/mgr_season_pass.h"
#include "services/ads/ads_links.h"
#include "services/report/event_report_manager.h"

namespace game {

namespace {

class ServiceBridge final : public engine::Service, public AdsProgress, public ReportProfile {
public:
    void AddVipAdsCount() override {
        GameDataManager::VIP_AdsCount.Set(GameDataManager::VIP_AdsCount.Get() + 1);
    }
    void BroadcastAdPlay() override { MgrSeasonPass::Broadcast(MgrSeasonPass::TaskType::AdPlay); }

    int DaysSinceRegistration() override {
        // Both times are read at the call, so the count moves on by itself as the device clock
        // advances.
        return CommonFunction::GetDays(CommonFunction::NowUnixSeconds(),
                                       GameDataManager::SystemRegisterDate.Get());
    }
};

}  // namespace

void ConnectServicesToProfile() {
    // Both links share this one object of the running world; a new world needs the call again.
    ServiceBridge& bridge = engine::World::Current().Get<ServiceBridge>();
    AdsLinks::Current().progress.Connect(bridge);
    ReportLinks::Current().profile.Connect(bridge);
}

}  // namespace game
