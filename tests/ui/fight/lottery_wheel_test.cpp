// The prize wheel on the arena, built from its layout by the fight root: the drawn slot stops
// under the pointer, a free spin pays once and reopens the wheel for video spins while the day
// has some, a video spin spends one and moves the level on, and gold pays its chapter's extra.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "config/level/ref_level_list.h"
#include "config/text/ref_language_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "fight/support/arena.h"
#include "profile/common/common_time.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/fight/fight_ui_root.h"
#include "ui/fight/hud/wnd_game_console.h"
#include "ui/fight/lottery/wnd_lottery.h"
#include "ui/fight/ui_fight_base.h"

namespace game {
namespace {

namespace Save = GameDataManager;

// In seconds, the unit of NowUnixSeconds and of the saved reward time.
constexpr int64_t kDay = 24 * 3600;

// The tests press the layout's real buttons or call the wheel directly, step the arena past the
// spin, then compare saved balances. SetUp asserts the popup and each slot's parts, which is why
// the bodies use them unchecked.
class LotteryWheel : public ::testing::Test {
protected:
    void SetUp() override {
        arena.SpawnHero({0, 0, 0});
        Save::CurrentLevel.Set(10);
        root = &test::BuildFightUi(arena);
        wheel = root->LotteryPanel.TryGet();
        ASSERT_TRUE(wheel);
        ASSERT_TRUE(wheel->RewardPanel) << "the popup is built over the wheel";
        for (const auto& slot : wheel->Slots()) ASSERT_TRUE(slot && slot->RewardName && slot->RewardIcon);
        ads = &engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
    }
    // Takes a null object as a failed test and not a crash, which lets PressOk pass on a node it
    // did not find. The assertions leave only this helper.
    static void Press(const engine::GameObject* object) {
        ASSERT_TRUE(object);
        engine::Button* button = object->GetComponent<engine::Button>();
        ASSERT_TRUE(button) << object->Name();
        button->Click();
    }
    WndLotteryReward& Popup() { return *wheel->RewardPanel; }
    void PressOk() {
        // Looked up by its path in the popup's layout, so renaming either node there breaks the
        // tests that press OK.
        engine::Transform* ok = Popup().Transform().Find("Panel/BtnOk");
        Press(ok ? &ok->GameObject() : nullptr);
    }

    test::Arena arena;
    UIFightBase* root = nullptr;
    WndLottery* wheel = nullptr;
    AdsManager* ads = nullptr;
};

TEST_F(LotteryWheel, TheDrawnSlotStopsUnderThePointerWhateverTheJitter) {
    for (int k = 0; k < WndLottery::kSlots; ++k) {
        // All 46 jitters from 7 to 52 are tried on each slot, so both ends of the range are
        // covered and nothing depends on a random draw.
        for (int jitter = 7; jitter <= 52; ++jitter) {
            const int total = WndLottery::SpinTotal(k, jitter, 10);
            // Prize positions count from 1 and slots from 0: slot 0 has to come out as position 1.
            ASSERT_EQ(WndLottery::PrizePosition(total), k + 1) << k << " " << jitter;
            // The wheel turns to −total − 30 degrees: slot k of the layout must end nearest the top.
            const float turn = static_cast<float>(-total - 30) * 3.14159265f / 180.0f;
            int top = -1;
            // Lower than any height in the layout, so the first slot always replaces it.
            float best = -1e9f;
            for (int s = 0; s < WndLottery::kSlots; ++s) {
                const engine::Vec3 p = wheel->Slots()[static_cast<size_t>(s)]->Transform().LocalPosition();
                // The height of the slot's centre after turning the wheel by this angle. At a
                // quarter turn (sine 1, cosine 0), a slot at x = 1, y = 0 ends at height 1. Only
                // the arithmetic turns; the wheel object stays still.
                const float y = p.x * std::sin(turn) + p.y * std::cos(turn);
                if (y > best) best = y, top = s;
            }
            EXPECT_EQ(top, k) << "jitter " << jitter;
        }
    }
}

TEST_F(LotteryWheel, AFreeSpinPaysOnceAndReopensTheWheelForAVideoSpin) {
    wheel->OnOpen(false);
    EXPECT_TRUE(wheel->UnAdsObj->ActiveSelf());
    EXPECT_FALSE(wheel->AdsObj->ActiveSelf());
    for (const auto& slot : wheel->Slots()) {
        EXPECT_GT(slot->Chance, 0);
        EXPECT_EQ(slot->Type, RewardType::Diamond) << "the free wheel holds diamonds";
        EXPECT_EQ(slot->RewardName->Text(), "x" + slot->RewardParam);
    }
    // The profile's own diamonds are left out by comparing differences from here on.
    const int64_t diamonds = Save::PlayerCurrencyCT.Get();
    Press(wheel->castObj.TryGet());
    EXPECT_FALSE(wheel->IsIdle());
    // A second press while the wheel turns must not start another spin, and the return button must
    // not close it.
    Press(wheel->castObj.TryGet());
    Press(wheel->returnObj.TryGet());
    EXPECT_TRUE(wheel->GameObject().ActiveSelf()) << "a turning wheel can't be left";
    arena.Step(wheel->duration + 0.2f);
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_TRUE(wheel->IsIdle());
    // The prize is already in the balance when the popup opens, before OK is pressed; the same
    // difference is checked again after OK.
    const int64_t won = Save::PlayerCurrencyCT.Get() - diamonds;
    EXPECT_GT(won, 0) << "one spin, one prize";
    bool paidOne = false;
    // The slot is drawn at random, so the win only has to equal the amount of one of the slots.
    for (const auto& slot : wheel->Slots()) paidOne |= std::to_string(won) == slot->RewardParam;
    EXPECT_TRUE(paidOne) << won;

    PressOk();
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_EQ(Save::PlayerCurrencyCT.Get() - diamonds, won) << "OK only flies it in";
    EXPECT_TRUE(wheel->GameObject().ActiveSelf());
    EXPECT_TRUE(wheel->IsAds()) << "the video spins follow while the day has some";
    EXPECT_TRUE(wheel->AdsObj->ActiveSelf());
    // Called directly on the closed popup, as a late second tap would reach it.
    Popup().OnOkClick();
    EXPECT_TRUE(wheel->IsAds()) << "a second OK does nothing";
}

TEST_F(LotteryWheel, VideoSpinsAreCountedPerDayAndAskForAVideoThatNeverPlays) {
    const int64_t now = CommonFunction::NowUnixSeconds();
    Save::PlayerAdsRewardCount.Set(2);
    // The count is good only for the day of this time stamp, so it is set to now; with an older
    // stamp the opening would refill the 2.
    Save::PlayerAdsRewardTime.Set(now);
    wheel->OnOpen(true);
    // Built from the same language table as the label, so the check is on the number and holds in
    // any language.
    EXPECT_EQ(wheel->RemainTxt->Text(),
              RefLanguageList::Instance().GetNewLanguage(WndLottery::kRemainText, 2));

    Press(wheel->vedioObj.TryGet());
    EXPECT_TRUE(wheel->IsIdle()) << "the video spin's placement plays nothing";
    EXPECT_FALSE(ads->RewardCallback);

    // Started directly, because the press above leads to no spin here.
    wheel->StartSpin(true);
    // The video spin is spent as the wheel starts, 2 to 1, and not when the prize is paid.
    EXPECT_EQ(Save::PlayerAdsRewardCount.Get(), 1);
    EXPECT_EQ(wheel->RemainTxt->Text(),
              RefLanguageList::Instance().GetNewLanguage(WndLottery::kRemainText, 1));
    // At least now and not equal to it, as the clock may move on during the test.
    EXPECT_GE(Save::PlayerAdsRewardTime.Get(), now);
    arena.Step(wheel->duration + 0.2f);
    // The prize is random and not all kinds open the popup, so OK is given only if there is one.
    if (Popup().IsOpen()) Popup().OnOkClick();
    EXPECT_FALSE(wheel->GameObject().ActiveSelf()) << "after a video spin the level moves on";

    // Two full days back is another calendar day at any hour and in any time zone.
    Save::PlayerAdsRewardTime.Set(now - 2 * kDay);
    wheel->OnOpen(true);
    EXPECT_EQ(Save::PlayerAdsRewardCount.Get(), Save::LotteryAdsTimes()) << "a new day refills the spins";
    EXPECT_EQ(Save::LotteryAdsTimes(), 5) << "5 without a VIP row";

    Save::PlayerAdsRewardCount.Set(0);
    // Stamped with the present again, or opening the wheel would refill the count of 0.
    Save::PlayerAdsRewardTime.Set(now);
    wheel->OnOpen(false);
    Press(wheel->castObj.TryGet());
    arena.Step(wheel->duration + 0.2f);
    PressOk();
    EXPECT_FALSE(wheel->GameObject().ActiveSelf()) << "no video spin left: the free spin ends it";
}

TEST_F(LotteryWheel, GoldPaysTheChaptersExtraAndOtherPrizesPayNothing) {
    LevelData level;
    level.Id = 9301;
    level.Chapter = 3;
    // A level of the test's own, so the chapter behind the extra gold is known to be 3.
    RefLevelList::Instance().Rows().Add(level);
    Save::CurrentLevel.Set(level.Id);
    wheel->OnOpen(true);
    EXPECT_EQ(WndLottery::GoldExtra(true), 200);
    EXPECT_EQ(WndLottery::GoldExtra(false), 100);
    // Changed after OnOpen, so that opening the wheel can't deal another prize over it.
    LocationItem& slot = *wheel->Locations[0];
    slot.Type = RewardType::Gold;
    slot.RewardParam = "3000";
    const int64_t gold = Save::PlayerCurrencyGD.Get();
    // The counter on screen is separate from the saved balance, so both are measured from their
    // values before the prize.
    const int counter = WndGameConsole::Instance().gold();
    int done = 0;
    // Position 1 is slot 0, the one changed above.
    wheel->OnGetRewards(true, 1, Callback<>::From([&done] { ++done; }));
    ASSERT_TRUE(Popup().IsOpen());
    // 3000 from the slot and the video wheel's 200 for chapter 3.
    EXPECT_EQ(Save::PlayerCurrencyGD.Get() - gold, 3200);
    Popup().OnOkClick();
    // The second OK must neither run the callback again nor raise the display or the balance.
    Popup().OnOkClick();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(WndGameConsole::Instance().gold() - counter, 3200) << "the display counts amount and extra";
    EXPECT_EQ(Save::PlayerCurrencyGD.Get() - gold, 3200) << "paid once";

    slot.Type = RewardType::Relic;
    slot.RewardParam = "1201";
    wheel->OnGetRewards(true, 1, Callback<>::From([&done] { ++done; }));
    EXPECT_FALSE(Popup().IsOpen());
    // Still the 1 from the gold prize: the relic left the callback alone.
    EXPECT_EQ(done, 1) << "an unknown prize does not move on";
}

}  // namespace
}  // namespace game
