#pragma once
/// The chest opening window, through which every chest of the game opens: the chest shakes and
/// bursts, then its rewards arrive one by one in the grid (several drops) or in one large cell
/// (a chest reward of one drop). Every reward is granted as the chest opens; one extra chest is
/// offered for a rewarded video.
///
/// A chest's level picks its pool (2 and above the high pool); its type picks the effect and is
/// announced to the shop ("RefreshKeyState") so that it redraws its keys. An opening while an
/// earlier one still plays stops that one's reveal and removes its effect first.
#include <array>
#include <string_view>
#include <vector>

#include "config/reward/ref_drop_list.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class WndItemRewardMono;

class WndChestRewardMono : public BaseMono {
public:
    /// The grid's cells: "wndItems0" ... in display order.
    static constexpr size_t kCells = 12;
    static constexpr std::string_view kCellPrefix = "wndItems";

    WndChestRewardMono() { isALLWnd = false; }

    engine::Ref<engine::GameObject> transFx;
    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::GameObject> goReward;
    engine::Ref<engine::GameObject> goRewardItem;
    engine::Ref<WndItemRewardMono> wndItem;
    engine::Ref<engine::GameObject> goRewardItems;
    std::array<engine::Ref<WndItemRewardMono>, kCells> wndItems;
    engine::Ref<engine::GameObject> goButton;
    engine::Ref<engine::GameObject> btnReturn;
    engine::Ref<engine::Label> txtReturn;
    engine::Ref<engine::GameObject> btnAds;
    engine::Ref<engine::Label> txtAds;
    engine::Ref<engine::GameObject> btnOpen;
    engine::Ref<engine::Label> txtOpen;
    engine::Ref<engine::GameObject> goCost;
    engine::Ref<engine::Label> txtCost;
    engine::Ref<engine::GameObject> goOriginal;
    engine::Ref<engine::Label> txtOriginal;
    engine::Ref<engine::GameObject> goKey;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndChestReward : public BaseWndSingleton<WndChestReward, WndChestRewardMono> {
public:
    static constexpr int kTitleText = 2085;
    static constexpr int kOpenText = 2018;
    static constexpr int kReturnText = 1107;
    static constexpr int kAdsText = 2179;
    /// The tutorial chest's fixed equipment in the single view.
    static constexpr std::string_view kTutorialEquip = "20001";

    /// Seconds from the opening to the burst, when the reveal starts.
    static constexpr float kBurstSeconds = 1.2f;
    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kPopScale = 1.2f;
    static constexpr float kButtonsSeconds = 0.25f;
    static constexpr float kExtraWaitSeconds = 0.5f;

    int openType = 0;
    int chestLevel = 1;
    int openCount = 0;
    int openOriginal = 0;
    int openCost = 0;
    /// The drops of the current several-drop opening, every one of them granted.
    std::vector<DropData> drops;
    /// The opening effect while it lives.
    engine::Ref<engine::GameObject> m_goFx;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnInit(WndChestRewardMono* view) override;
    void OnOpen() override;
    void OnClose() override;

    /// Opens a chest of `count` drops at once into the grid.
    void OpenChest_Custom(int type, int count, int chestlevel);
    /// Opens the single view with one high-pool drop.
    void OpenChest(int type, int diamond, int count, bool banAgain);
    /// The video button: one more chest of the last several-drop opening's level.
    void OpenOnClickADS(engine::GameObject* go);

    /// Whether the grid shows the single view now (the video's chest is not offered there).
    bool SingleView() const { return singleView_; }

private:
    void Bind();
    void OnClickReturn(engine::GameObject* go);
    void OnVideoPaid();
    void ShowReward(const DropData& drop);
    /// Stops the running reveal and removes its effect.
    void StopReveal();
    void PlayChestFx(std::string_view name);
    void PlayRewardsAnim();
    void PlayRewardAnim();
    /// Fixes the reward's amount, fills the cell (when given) and grants it; false for a drop
    /// without a reward row.
    bool GrantDrop(const DropData& drop, WndItemRewardMono* cell);

    bool singleView_ = false;
};

}  // namespace game
