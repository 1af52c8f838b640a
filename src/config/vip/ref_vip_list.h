#pragma once
/// The VIP levels: what reaching each level takes (rewarded videos, daily-task stars, login
/// days) and what it gives (a one-time bonus, daily limits, reward multiples, the safe box,
/// extra weapon slots). Level 0 is where every player starts; the highest level is the row
/// count − 1.
#include <string>
#include <string_view>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

struct VIPData {
    /// The VIP level of the row.
    int Id = 0;
    /// Rewarded videos watched in total that reaching this level takes.
    int AdsLimit = 0;
    /// Daily-task stars earned in total that reaching this level takes.
    int TaskPointLimit = 0;
    /// Login days that reaching this level takes.
    int DailyLimit = 0;
    /// Reward id paid once on reaching the level; 0 or less: none.
    int LevelBonus = 0;
    int DailyGiftDiamond = 0;
    int ShopMidChest = 0;
    int ShopBigChest = 0;
    /// Diamonds that the safe box holds; 0 or less: no safe box.
    int VIPBankLimit = 0;
    int DailyGiftGold = 0;
    int DailyGiftMat = 0;
    /// Daily lottery plays by video in a fight, and nine-card lotteries.
    int FightBonus = 0;
    int EndRewardMultiple = 0;
    int AFK_TimeAds = 0;
    int FastLevelRewardMultiple = 0;
    int DailyGiftExp = 0;
    /// 1 opens the extra off-hand weapon slot, 2 also the extra main-weapon slot.
    int ExtraWeaponCount = 0;
    int DailyRelicBattleTimes = 0;

    /// True when the level pays a bonus on reaching it.
    bool HasLevelBonus() const { return LevelBonus > 0; }

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("AdsLimit", AdsLimit)("TaskPointLimit", TaskPointLimit)("DailyLimit", DailyLimit);
        v("LevelBonus", LevelBonus)("DailyGiftDiamond", DailyGiftDiamond)("ShopMidChest", ShopMidChest);
        v("ShopBigChest", ShopBigChest)("VIPBankLimit", VIPBankLimit)("DailyGiftGold", DailyGiftGold);
        v("DailyGiftMat", DailyGiftMat)("FightBonus", FightBonus)("EndRewardMultiple", EndRewardMultiple);
        v("AFK_TimeAds", AFK_TimeAds)("FastLevelRewardMultiple", FastLevelRewardMultiple);
        v("DailyGiftExp", DailyGiftExp)("ExtraWeaponCount", ExtraWeaponCount);
        v("DailyRelicBattleTimes", DailyRelicBattleTimes);
    }
};

/// The saved totals that the next VIP level is measured against.
struct VIPProgress {
    int AdsCount = 0;
    int DailyLogin = 0;
    int TaskTotalNum = 0;
};

class RefVIPList : public BaseRefDataSingleton<RefVIPList, VIPData> {
public:
    std::string_view AssetPath() const override { return "VIP"; }

    VIPData* Get(int Id) { return First(&VIPData::Id, Id); }

    /// The highest level there is: the row count − 1.
    int MaxLevel() const { return static_cast<int>(refList.size()) - 1; }
    /// The row of the level after `level` when the totals reach all three of its limits;
    /// null at the highest level or short of any limit. The common helpers' level-up check
    /// applies this, one level per call.
    const VIPData* NextLevelReached(int level, const VIPProgress& progress);

    /// The benefit names, read from the language table on each call.
    static std::string DailyGiftDiamond_Name();
    static std::string ShopMidChest_Name();
    static std::string ShopBigChest_Name();
    static std::string VIPBankLimit_Name();
    static std::string DailyGiftGold_Name();
    static std::string DailyGiftMat_Name();
    static std::string FightBonus_Name();
    static std::string EndRewardMultiple_Name();
    static std::string AFK_TimeAds_Name();
    static std::string FastLevelReward_Name();
    static std::string DailyGiftExp_Name();
    static std::string ExtraWeaponCount_Name();
    static std::string DailyRelicBattleTimes_Name();

    void CheckRows(TableCheck& check) override;
};

}  // namespace game
