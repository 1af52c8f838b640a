#include "ui/framework/framework_links.h"

#include <utility>

#include "engine/scene/world.h"
#include "profile/common/common_inventory.h"
#include "profile/launch/launch_links.h"
#include "profile/links/task_links.h"
#include "services/ads/ads_links.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_reward.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/rewards/reward_links.h"

namespace game {

namespace {

class FrameworkBridge final : public engine::Service,
                              public AdsWindows,
                              public RewardVideo,
                              public LaunchEnergy {
public:
    void ProcessingPlayerEnergy(int value, bool isAdd, Callback<> done) override {
        CommonFunction::ProcessingPlayerEnergy(value, isAdd, done);
    }

    bool IsToastOpen() override { return WndNewHint::Instance().isOpen; }
    void ShowToast(int languageId) override { WndNewHint::Instance().Show(languageId); }

    void ShowRewardVideo(int placement, Callback<> success, Callback<> failure) override {
        AdsManager* ads = AdsManager::Instance();
        if (!ads) {
            if (failure) failure();
            return;
        }
        ads->ShowRewardVideo(static_cast<ADType>(placement), std::move(success), std::move(failure));
    }
};

}  // namespace

void ConnectFrameworkLinks() {
    FrameworkBridge& bridge = engine::World::Current().Get<FrameworkBridge>();
    AdsLinks::Current().windows.Connect(bridge);
    RewardLinks::Current().video.Connect(bridge);
    LaunchLinks::Current().energy.Connect(bridge);
    // The icon flights of the inventory and the task rewards are the framework's own services.
    InventoryCache::Current().lobby.Connect(CurrencyLinks::Current());
    TaskLinks::Current().rewards.Connect(RewardGranting::Current());
}

}  // namespace game
