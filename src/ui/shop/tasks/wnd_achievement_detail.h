#pragma once
/// The achievement detail: the top unclaimed achievement with its progress and reward,
/// claimed plainly or, after a rewarded video, through a spinning multiplier strip that stops
/// on a random multiple from 2 to 10. After a claim the next achievement shows; the window
/// closes when none is left. The drawn multiple lives only in the window: every opening starts
/// again at 1.
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "profile/tasks/mgr_achievement.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class WndAchievementDetailMono : public BaseMono {
public:
    WndAchievementDetailMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::GameObject> btnClose;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::Label> txtDesc;
    engine::Ref<engine::Label> txtCount;
    engine::Ref<engine::UiImage> imgProgress;
    engine::Ref<engine::Label> txtRewardCaption;
    engine::Ref<engine::UiImage> imgRewardFrame;
    engine::Ref<engine::UiImage> imgRewardIcon;
    engine::Ref<engine::Label> txtRewardNum;
    engine::Ref<engine::GameObject> multipleGetBtn;
    engine::Ref<engine::Label> txtMultipleGet;
    engine::Ref<engine::GameObject> normalGetBtn;
    engine::Ref<engine::Label> txtNormalGet;
    /// The strip itself: its child "Strip" scrolls by the texture offset.
    engine::Ref<engine::GameObject> lotteryObj;
    engine::Ref<engine::GameObject> lotteryRootObj;
    engine::Ref<engine::GameObject> lotteryRewardBtn;
    engine::Ref<engine::Label> txtLotteryReward;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndAchievementDetail : public BaseWndSingleton<WndAchievementDetail, WndAchievementDetailMono> {
public:
    static constexpr int kRewardCaption = 2031;
    static constexpr int kVideoText = 2240;
    static constexpr int kPlainText = 1016;
    static constexpr int kStripClaimText = 1014;
    static constexpr float kSpinSeconds = 2;
    /// The strip's painted length for one texture offset of 1.
    static constexpr float kStripPeriod = 1310;

    /// The shown achievement, as the model held it when shown.
    MgrAchievement::SeasonTask task;
    int nowMultipleNum = 1;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnInit(WndAchievementDetailMono* view) override;
    void OnOpen() override;

    void RefreshTask();
    /// After a paid video: the strip shows and spins.
    void OpenMultiple();
    void LotteryAni();
    static float ReturnFloatByIndex(int multiple);

    /// The strip's texture offset now.
    float StripOffset() const { return stripOffset_; }
    void SetStripOffset(float offset);

    void OnClickClose(engine::GameObject* go);
    void OnClickVideo(engine::GameObject* go);
    void OnClickNormal(engine::GameObject* go);
    void OnClickStripClaim(engine::GameObject* go);

private:
    void Bind();
    void BuildStrip();
    /// Pays the shown achievement `multiple` times once the model accepts its claim.
    bool Claim(int multiple);

    float stripOffset_ = 0;
};

}  // namespace game
