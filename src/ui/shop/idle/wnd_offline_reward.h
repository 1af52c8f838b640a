#pragma once
/// The idle reward of the main page: gold and hero experience accrue at hourly rates that grow
/// with the player's progress, up to eight hours' worth. The plain claim pays what has accrued
/// and starts the accrual again; a rewarded video pays an hour and a half at once, a number of
/// times a day that the VIP level sets.
#include <cstdint>
#include <string_view>

#include "engine/scene/routine.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace engine {
class UiImage;
}

namespace game {

struct VIPData;

class WndOfflineRewardMono : public BaseMono {
public:
    WndOfflineRewardMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::GameObject> btnClose;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::Label> txtDesc;
    engine::Ref<engine::UiImage> imgReward;
    engine::Ref<engine::Label> txtIncome;
    engine::Ref<engine::Label> txtReward;
    engine::Ref<engine::UiImage> imgReward_EXP;
    engine::Ref<engine::Label> txtIncome_EXP;
    engine::Ref<engine::Label> txtReward_EXP;
    engine::Ref<engine::GameObject> btnRecv;
    engine::Ref<engine::Label> txtRecv;
    engine::Ref<engine::GameObject> btnAdsRecv;
    engine::Ref<engine::Label> txtAdsRecv;
    engine::Ref<engine::Label> txtResidual;
    engine::Ref<engine::Label> txtVIPmaxCount;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndOfflineReward : public BaseWndSingleton<WndOfflineReward, WndOfflineRewardMono> {
public:
    static constexpr std::string_view prefKey = "OfflineReward";
    static constexpr int kTitleText = 2241;
    static constexpr int kAwayText = 2242;
    static constexpr int kVideoText = 2243;
    static constexpr int kClaimText = 1014;
    static constexpr int kLeftText = 2009;
    static constexpr int kVipText = 2239;
    static constexpr int kNoneLeftText = 2017;
    static constexpr float kVideoHours = 1.5f;

    int rewardGold = 0;
    int rewardEXP = 0;
    int _curGold = 0;
    int _curEXP = 0;
    int Count = 0;
    int64_t OpenTime = 0;
    int MaxCount = 3;
    const VIPData* nowVipData = nullptr;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnInit(WndOfflineRewardMono* view) override;
    void OnOpen() override;
    void OnClose() override;

    /// Video claims are left today (the main page's red dot).
    bool CanRecv();
    void TimeRewardCounter();
    void RecvOnClick(engine::GameObject* go);
    void AdsRecvOnClick(engine::GameObject* go);

private:
    void Bind();
    void OnVideoPaid();
    void WriteResidual();
    engine::Routine Tick();

    engine::Ref<engine::RoutineState> routine_;
};

}  // namespace game
