#pragma once
/// The chapter-clear reward track: the levels that carry a pass reward as a horizontal strip
/// of level cells, scrolled to the next reward to claim, with that reward's items below. A
/// reward is claimed once its level has been passed, strictly in level order; a rewarded video
/// claims it three times over. Closing the window refreshes the main page's entry.
#include <string_view>
#include <vector>

#include "config/level/ref_level_list.h"
#include "config/reward/ref_reward_list.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class WndItemRewardMono;

/// One level cell of the strip; its parts are children named like its fields.
class WndItemLevelMono : public engine::Component {
public:
    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::Label> txtChapter;
    engine::Ref<engine::Label> txtLevel;
    engine::Ref<engine::UiImage> imgBoss;
    engine::Ref<engine::UiImage> imgLine;

    int Id() const { return id_; }
    void SetId(int id) { id_ = id; }

    /// The cell view on `cell`, added when missing, with its parts found by name.
    static WndItemLevelMono& AttachTo(engine::GameObject& cell);

private:
    int id_ = 0;
};

class WndPassRewardMono : public BaseMono {
public:
    WndPassRewardMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::GameObject> btnClose;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::Label> txtDesc;
    engine::Ref<engine::GameObject> rectContent;
    /// The template level cell.
    engine::Ref<engine::GameObject> wndItemMono;
    engine::Ref<engine::RecyclingStrip> scrollView;
    engine::Ref<engine::Label> txtReward;
    engine::Ref<engine::GameObject> tranRewardGird;
    /// The first reward cell, also the template of the others.
    engine::Ref<engine::GameObject> rewardMono;
    engine::Ref<engine::Label> txtRecvTip;
    engine::Ref<engine::GameObject> goRecv;
    engine::Ref<engine::GameObject> btnRecv;
    engine::Ref<engine::Label> txtRecv;
    engine::Ref<engine::GameObject> btnAdRecv;
    engine::Ref<engine::Label> txtAdRecv;
    engine::Ref<engine::GameObject> goRecv_IAP;
    engine::Ref<engine::Label> txtRecv_IAP;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndPassReward : public BaseWndSingleton<WndPassReward, WndPassRewardMono> {
public:
    static constexpr int kTitleText = 2028;
    static constexpr int kRewardText = 2031;
    static constexpr int kRecvText = 1016;
    static constexpr int kAdRecvText = 2213;
    static constexpr int kIapText = 1014;
    static constexpr int kChapterText = 2025;
    static constexpr int kDescText = 2029;
    static constexpr int kClaimedTip = 1021;
    static constexpr int kLockedTip = 2032;
    static constexpr float kClaimDelay = 1;
    static constexpr float kMoveSeconds = 0.5f;

    /// The levels with a pass reward, built on the first opening after a binding.
    std::vector<LevelData*> lstPassReward;
    /// Index into it of the level shown.
    int current = 0;
    /// The reward records of the shown level.
    std::vector<RewardData*> lstData;
    /// The reward cells, cell 0 first.
    std::vector<WndItemRewardMono*> lstReward;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnInit(WndPassRewardMono* view) override;
    void OnOpen() override;
    void OnClose() override;

    void ShowRecvButton(bool value);
    void OnItemRender(int index, engine::GameObject& item);
    void SetItemData(WndItemLevelMono& cell, const LevelData& level);
    engine::Vec2 GetContentPos(int index) const;
    void RecvOnClick(engine::GameObject* go);
    void AdRecvOnClick();
    /// Pays the shown reward `type` times, then after `delay` seconds moves the strip on in
    /// `moveTm` seconds.
    void RecvReward(int type, float delay, float moveTm);
    void RefreshData();
    void RefreshState();
    void ShowRewardItem(std::string_view drops);

private:
    void Bind();
    void OnClickClose(engine::GameObject* go);
    void OnClickAdRecv(engine::GameObject* go);
    void MoveFxTo(const engine::Ref<engine::GameObject>& button);
    void SetRewardCellsShown(bool shown);
    engine::RecyclingStrip* Strip() const;
};

}  // namespace game
