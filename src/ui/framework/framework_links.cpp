#include "ui/framework/framework_links.h"

#include <utility>

#include "engine/scene/world.h"
#include "services/ads/ads_links.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/rewards/reward_links.h"

namespace game {

namespace {

class FrameworkBridge final : public engine::Service, public AdsWindows, public RewardVideo {
public:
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
}

}  // namespace game
