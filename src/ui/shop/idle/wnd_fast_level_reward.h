#pragma once
/// The quick sweep: five energy buys a packet of gold and hero experience sized by the chapter,
/// six times a day; when they are used up they come back two hours later or at once after a
/// video. After a video a sweep pays the VIP level's multiple, a limited number of times a day.
#include <string_view>

#include "engine/scene/routine.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace engine {
class UiImage;
}

namespace game {

class WndFastLevelRewardMono : public BaseMono {
public:
    WndFastLevelRewardMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::GameObject> btnClose;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::Label> txtDesc;
    engine::Ref<engine::Label> txtDesc_Level;
    engine::Ref<engine::Label> txtMultipleLevel;
    engine::Ref<engine::UiImage> imgReward;
    engine::Ref<engine::Label> txtIncome;
    engine::Ref<engine::Label> txtReward;
    engine::Ref<engine::UiImage> imgReward_EXP;
    engine::Ref<engine::Label> txtIncome_EXP;
    engine::Ref<engine::Label> txtReward_EXP;
    engine::Ref<engine::GameObject> btnRecv;
    engine::Ref<engine::Label> txtbtnRecv;
    engine::Ref<engine::Label> txtbtnRecv_AddCount;
    engine::Ref<engine::GameObject> btnRecv_Multiple;
    engine::Ref<engine::Label> txtbtnRecv_Multiple;
    engine::Ref<engine::Label> txtbtnRecv_Multiple_Count;
    engine::Ref<engine::GameObject> objMultiple_Root;
    engine::Ref<engine::Label> txtMaxCount;
    engine::Ref<engine::Label> txtVipMaxTips;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndFastLevelReward : public BaseWndSingleton<WndFastLevelReward, WndFastLevelRewardMono> {
public:
    static constexpr std::string_view WndFastLevelReward_RefreshDate = "WndFastLevelReward_GetDate";
    static constexpr int kChapterText = 2025;
    static constexpr int kLeftText = 2101;
    static constexpr int kVideoText = 2237;
    static constexpr int kVipText = 2238;
    static constexpr int kTitleText = 2244;
    static constexpr int kSweepsText = 2245;
    static constexpr int kMultipleText = 2246;
    static constexpr int kDescText = 2247;
    static constexpr int kWaitText = 2304;
    static constexpr int kWaitButtonText = 2305;
    static constexpr int kSweepText = 2344;
    static constexpr int kNoEnergyText = 2100;

    int currencyNum = 0;
    int currencyNum_EXP = 0;
    int nowMultiple = 5;
    bool isToggle = true;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnInit(WndFastLevelRewardMono* view) override;
    void OnOpen() override;
    void OnClose() override;
    void AddListener() override;
    void RemoveListener() override;

    void RefreshVIPData();
    void TimeRewardCounter();
    void GetReward(engine::GameObject* go);
    void GetRewardMultiple(engine::GameObject* go);

private:
    void Bind();
    void ShowSweepsLeft();
    void RefreshMultipleButton();
    void RefreshMultipleRoot();
    void AfterSweep();
    void OnRefillPaid();
    void OnMultiplePaid();
    engine::Routine Tick();

    engine::Ref<engine::RoutineState> routine_;
};

}  // namespace game
