#pragma once
/// The reward popup: a preview of one reward, and the claim popup of the timed tasks with a
/// plain claim and a doubled claim after a rewarded video.
///
/// Its cells sit under one layout parent; the first is the template of the others, and the
/// list of cells only grows: a shorter fill deactivates the cells it does not use.
#include <string>
#include <string_view>
#include <vector>

#include "config/reward/ref_reward_list.h"
#include "engine/ui/label.h"
#include "foundation/events/callback.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class WndItemRewardMono;

class WndRewardInfoMono : public BaseMono {
public:
    /// Overlays: opening it hides no window below.
    WndRewardInfoMono() { isALLWnd = false; }

    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::GameObject> btnClose;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::Label> txtTip;
    /// The first cell, also the template of further cells.
    engine::Ref<WndItemRewardMono> wndItemReward;
    /// The group of claim buttons.
    engine::Ref<engine::GameObject> goBtn;
    engine::Ref<engine::GameObject> btnAdRecv;
    engine::Ref<engine::Label> txtAdRecv;
    engine::Ref<engine::GameObject> btnRecv;
    engine::Ref<engine::Label> txtRecv;
    /// Shown instead of the buttons.
    engine::Ref<engine::GameObject> goSpace;

protected:
    /// Every node named like the first cell ("wndItemReward", "wndItemReward2", ...) becomes a
    /// cell; the first is kept.
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndRewardInfo : public BaseWndSingleton<WndRewardInfo, WndRewardInfoMono> {
public:
    /// The rewarded-video placement of the doubled claim.
    static constexpr int Ads_TimerTask_DoubleReward = 20;

    /// The claim, with its multiple.
    Callback<float> callback;
    /// Runs once when the popup closes.
    Callback<> cbOnClose;
    /// The cells in use, in order.
    std::vector<WndItemRewardMono*> lstReward;

    using BaseWndSingleton::OnInit;
    void OnInit(WndRewardInfoMono* _T2) override;
    void OnOpen() override;
    void OnClose() override;

    /// Preview of one reward id with a tip text (an id of 0 or less clears it); no claim.
    void Show(int rewardId, int tip);
    /// The cell's name moves into the title; no claim. Nothing calls it.
    void Show(const RewardData& reward);
    /// Does nothing.
    void SetData(const RewardData& data, float multiple);
    /// Claim popup of a timed task for a '|'-separated list of reward ids.
    void ShowTimerTaskReward(std::string_view reward, float multiple, Callback<float> cb);
    /// Claim popup of an extra timed-task reward, claimed only by video; `cb2` runs on closing.
    void ShowExtraReward(std::string_view reward, float multiple, Callback<float> cb, Callback<> cb2);
    /// Closes, then claims with the multiple (once).
    void RecvReward(float multiple);

private:
    void FillRewards(std::string_view reward, float multiple);
    void ShowButtons(bool claim);
    void OnClickClose(engine::GameObject* obj);
    void OnClickRecv(engine::GameObject* obj);
    void OnClickAdRecv(engine::GameObject* obj);
    void OnVideoWatched();

    // Cells filled by the last fill.
    int used_ = 0;
};

}  // namespace game
