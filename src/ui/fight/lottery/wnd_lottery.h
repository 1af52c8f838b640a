#pragma once
/// The prize wheel of the fight: six slots, each with its chance and a reward drawn from its
/// pool at every opening. A free spin is offered first; after it the wheel reopens for video
/// spins while the day's count of them lasts. The drawn slot stops under the pointer after ten
/// turns and pays through the reward popup (a passive through its confirmation). No flow of
/// the game opens the wheel.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "config/reward/ref_reward_list.h"
#include "engine/core/ref.h"
#include "foundation/events/callback.h"
#include "ui/framework/base_mono.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

class WndLotteryReward;

/// One slot of the wheel: what it shows and what it pays.
class LocationItem : public BaseMono {
public:
    LocationItem() { isALLWnd = false; }

    engine::Ref<engine::Label> RewardName;
    engine::Ref<engine::UiImage> RewardIcon;
    /// The slot's chance as its lottery row gives it; its whole part weighs the spin, out of 100.
    float Chance = 0;
    RewardType Type = RewardType::Energy;
    std::string RewardParam;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndLottery : public BaseMono {
public:
    static constexpr int kSlots = 6;
    static constexpr int kSlotDegrees = 360 / kSlots;
    static constexpr int kTipsText = 1056;
    static constexpr int kReturnText = 1107;
    static constexpr int kSpinText = 1005;
    static constexpr int kRemainText = 2101;
    static constexpr int kVipMoreText = 2239;
    /// Gold slots pay this much more per chapter past the first.
    static constexpr int kGoldPerChapter = 50;
    static constexpr int kVideoGoldPerChapter = 100;

    WndLottery() { isALLWnd = false; }

    /// Shows the wheel, the video variant when `isAds`, with fresh rewards in its slots.
    void OnOpen(bool isAds);
    /// The free spin, while idle.
    void OnCastClick();
    /// The video spin, while idle: asks for a video of the placement without a video.
    void OnVedioClick();
    /// Leaves, while idle: the mission moves on.
    void OnReturnClick();
    /// Spins the wheel to a slot drawn by the slots' chances; `spinAds` spends a video spin.
    void StartSpin(bool spinAds);
    /// Pays slot `position` (1 to 6); `done` follows the popup or the passive's confirmation.
    void OnGetRewards(bool spinAds, int position, Callback<> done);

    /// The whole turn for slot index `k` with `jitter` degrees (7 to 52) into it.
    static int SpinTotal(int k, int jitter, int cycles);
    /// The slot position (1 to 6) that a turn of `total` degrees stops on.
    static int PrizePosition(int total);
    /// The extra gold of a gold slot in the running chapter.
    static int GoldExtra(bool isAds);

    bool IsIdle() const { return isPause; }
    bool IsAds() const { return isAds; }
    const std::array<engine::Ref<LocationItem>, kSlots>& Slots() const { return Locations; }

    std::array<engine::Ref<LocationItem>, kSlots> Locations;
    engine::Ref<engine::GameObject> objLottery, AdsObj, UnAdsObj, castObj, vedioObj, returnObj;
    engine::Ref<engine::Label> returnText, vedioText, UnAdsBtnTxt, RemainTxt, dailyCountVipMaxTxt;
    std::vector<engine::Ref<engine::Label>> TipsTxt;
    engine::Ref<WndLotteryReward> RewardPanel;
    bool isPause = true;
    int cyclesNum = 10;
    float duration = 5.0f;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    engine::Delegate<void()> ClickMethod(std::string_view method) override;

private:
    void FillSlot(LocationItem& slot, const RewardData* reward);
    /// A new day refills the video spins; shows what is left and what a higher VIP gives.
    void RefreshAdsCount();
    /// The wheel came to rest on `position`: pays it, then `AfterPrize`.
    void PayPrize(bool spinAds, int position);
    /// After the prize: the video wheel while spins are left after a free one, else the
    /// mission's next step.
    void AfterPrize(bool wasAds);

    bool isAds = false;
};

/// The roulette's prize popup: the reward with its extra, and OK, which flies it to the
/// head-up display and then runs the caller's action once.
class WndLotteryReward : public BaseMono {
public:
    static constexpr int kTitleText = 2085;
    static constexpr int kOkText = 1108;
    /// The coin size of the fly-in.
    static constexpr float kCoinSize = 20.0f;

    WndLotteryReward() { isALLWnd = false; }

    void OnOpen(const RewardData& reward, int extra, Callback<> done);
    void OnOkClick();
    bool IsOpen() const;

    engine::Ref<engine::Label> TxtTitle, TxtBtnOk;
    engine::Ref<engine::GameObject> RewardCell;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    engine::Delegate<void()> ClickMethod(std::string_view method) override;

private:
    RewardData _reward;
    int _extra = 0;
    Callback<> _done;
};

}  // namespace game
