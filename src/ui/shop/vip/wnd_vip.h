#pragma once
/// The VIP window: a snapping list of every VIP level, the privilege sheet of the level in view,
/// the progress of the three counters (logins, daily-task points, rewarded videos) towards the
/// next level, and three one-time level bonuses with their claim slots. Beside it the level-up
/// popup, which the profile opens when a level is reached and which lights the main page's VIP
/// dot until the window is next opened.
#include <any>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

struct VIPData;
struct RewardData;

/// One cell of the level list; its parts are children named like its fields.
class WndVIPItem : public engine::Component {
public:
    const VIPData* vData = nullptr;
    /// The looks of a level reached and of one still ahead.
    engine::Ref<engine::GameObject> vipOn_Obj;
    engine::Ref<engine::GameObject> vipOff_Obj;
    engine::Ref<engine::Label> vipNum;

    static WndVIPItem& AttachTo(engine::GameObject& cell);
    void SetData(const VIPData& row);

private:
    void OnClick(engine::GameObject* go);
};

/// The level-up popup; a popup of its own above the lobby, held by the VIP view.
class WndVIPUpgrade : public BaseMono {
public:
    static constexpr int kTitleText = 2370;

    WndVIPUpgrade() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::Label> vipNum;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> vipMainDes;
    engine::Ref<engine::GameObject> closeBtn;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;

    /// Shows the popup for a level just reached with what it adds; hands out the level's grown
    /// daily counts on the way (the privilege lines do that as they are read).
    void Open(int level);

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;

private:
    void OnClickClose(engine::GameObject* go);
};

class WndVIPMono : public BaseMono {
public:
    static constexpr size_t kSlots = 3;

    WndVIPMono() { isScaleOpen = true; }

    engine::Ref<engine::SnappingList> LoopListView;
    /// The list's cell template.
    engine::Ref<engine::GameObject> vipItem;
    engine::Ref<engine::Label> txtPrivilegeTitle;
    engine::Ref<engine::Label> txtPrivilege;
    engine::Ref<engine::Label> txtBonusTitle;
    engine::Ref<engine::Label> txtDistanceTitle;
    /// Logins, task points, videos.
    std::array<engine::Ref<engine::Label>, 3> txtProgressLabel;
    std::array<engine::Ref<engine::Label>, 3> txtProgressNum;
    std::array<engine::Ref<engine::UiImage>, 3> imgProgressFill;
    engine::Ref<engine::GameObject> btnLeft;
    engine::Ref<engine::GameObject> btnRight;
    engine::Ref<engine::GameObject> btnClose;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::UiImage> imgBonusFill;
    /// The three bonus slots: root, highlight while claimable, tick once claimed, icon (the
    /// slot's button) and level text.
    std::array<engine::Ref<engine::GameObject>, kSlots> bonusRoot;
    std::array<engine::Ref<engine::GameObject>, kSlots> bonusOn;
    std::array<engine::Ref<engine::GameObject>, kSlots> bonusTick;
    std::array<engine::Ref<engine::UiImage>, kSlots> bonusIcon;
    std::array<engine::Ref<engine::Label>, kSlots> bonusLevel;
    /// The level-up popup.
    engine::Ref<WndVIPUpgrade> vipUpgrade;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndVIP : public BaseWndSingleton<WndVIP, WndVIPMono> {
public:
    static constexpr std::string_view PrefKey_BonusGet = "PrefKey_VIPBonusGet";
    static constexpr int kPrivilegeText = 1003;
    static constexpr int kBonusTitleText = 2229;
    static constexpr int kDistanceText = 2228;
    static constexpr std::array<int, 3> kProgressTexts{2230, 2231, 2232};
    static constexpr int kTooLowText = 2280;

    /// Set by the level-up popup, cleared when the window opens; while set the VIP dot is on.
    static inline bool OnceTick = false;

    /// The level shown when the window opened.
    int NowIndex = 0;
    /// The rows with a level bonus, by level, and their reward records in the same order.
    std::vector<const VIPData*> bonusDatas;
    std::vector<RewardData*> bonusRewardDatas;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;
    void OnClose() override;

    /// The main page's VIP dot: a fresh level-up, or a level bonus waiting to be claimed.
    bool ReddotActive();
    bool CanGetBonus(int k);
    bool HasBonusGet(int k) const;
    void GetVipReward(int k);
    void OnDotClicked(bool isRight);
    void OnDotClicked(int index);
    void RefreshBonusState();

    /// The pref key of bonus slot `k`.
    static std::string BonusKey(int k);

private:
    void Bind();
    void BuildBonusLists();
    engine::GameObject* OnGetItemByIndex(int index);
    void OnEndDrag(int nearest);
    void OnSnapNearestChanged(int nearest);
    void OnClickRight(engine::GameObject* go);
    void OnClickLeft(engine::GameObject* go);
    void OnClickClose(engine::GameObject* go);
    void OnClickBonus(const std::any& slot);
};

}  // namespace game
