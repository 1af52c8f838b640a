#pragma once
/// The seven-day sign-in bonus: one reward a calendar day, claimed plainly or doubled after a
/// rewarded video; a day claimed plainly can be claimed once more after a video while its cycle
/// is on show. The first cycle pays the records 22001-22007, every later one 22008-22014. While
/// a claim is due the window cannot be closed.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

struct RewardData;

/// One day's cell; its parts are children named like its fields.
class WndItemDailyBonus : public engine::Component {
public:
    static constexpr int kTitleText = 1018;
    static constexpr int kOnceMoreText = 2263;
    static constexpr int kKey1Text = 2005;
    static constexpr int kKey2Text = 2047;

    engine::Ref<engine::Label> title;
    engine::Ref<engine::UiImage> imgQuality;
    engine::Ref<engine::UiImage> imgIcon;
    engine::Ref<engine::Label> txtItem;
    engine::Ref<engine::GameObject> goRecv;
    engine::Ref<engine::GameObject> goRecved;
    engine::Ref<engine::GameObject> goGetOnceMore;
    engine::Ref<engine::Label> txtOnceMore;

    int RewardId = 0;
    RewardData* Data = nullptr;
    /// The absolute day number the cell shows.
    int trulyIndex = 0;

    static WndItemDailyBonus& AttachTo(engine::GameObject& cell);
    /// Binds the cell to day `index` + 1 of the cycle on show.
    void SetData(int index, bool repeat);

private:
    void ShowReward();
    void OnClickOnceMore(engine::GameObject* go);
};

class WndDailyBonusMono : public BaseMono {
public:
    WndDailyBonusMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::GameObject> btnClose;
    /// The close's label; the close in the corner is an icon, as the other windows' are, and
    /// its view carries none.
    engine::Ref<engine::Label> txtClose;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::GameObject> grid;
    engine::Ref<engine::GameObject> recvRoot;
    engine::Ref<engine::GameObject> btnRecv;
    engine::Ref<engine::Label> txtRecv;
    engine::Ref<engine::GameObject> btnAdsRecv;
    engine::Ref<engine::Label> txtAdsRecv;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndDailyBonus : public BaseWndSingleton<WndDailyBonus, WndDailyBonusMono> {
public:
    static constexpr int kTitleText = 1017;
    static constexpr int kCloseText = 2023;
    static constexpr int kRecvText = 1014;
    static constexpr int kAdsRecvText = 1019;

    /// The cells under the grid, day 1 to day 7 of the cycle.
    std::vector<engine::Ref<WndItemDailyBonus>> wndItems;

    /// A claim is due: the last claim lies on an earlier calendar day.
    static bool CanRecv();

    using BaseWndSingleton::OnInit;
    void OnInit(WndDailyBonusMono* view) override;
    void OnOpen() override;

    void RefreshData();
    void RecvOnClick(engine::GameObject* go);
    void AdsDoubleRecvOnClick(engine::GameObject* go);
    /// The once-more claim of day `day` after its video.
    void OnceMorePaid(int day);

private:
    void Bind();
    void OnClickClose(engine::GameObject* go);
    void DoublePaid();
    /// The plain or doubled claim of the day due; false when none is due.
    bool Claim(int multiple);
};

}  // namespace game
