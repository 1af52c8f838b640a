#pragma once
/// The catalog tables of lobby and economy data: medals, music, random names, ranks, recharge
/// packs, refresh costs, runes, seasons, season-pass levels, shop items, summon books, VIP
/// tasks, buff trades, challenge tasks, day gifts, sign-in days, gifts and guild icons.
///
/// None is ever loaded, so every lookup answers null, -1 or an empty list; the lobby rank,
/// shop and gift items still ask, and show nothing.
///
/// Where a record has text columns in three languages, `displayName` is the Chinese one,
/// `description` the English one and `chinese2` the traditional one.
#include <string>
#include <string_view>
#include <vector>

#include "config/dormant/ref_catalog.h"
#include "engine/core/calendar.h"
#include "engine/core/fields.h"

namespace game {

// ---- records

struct RefMedal {
    int itemId = 0;
    std::string displayName;
    std::string description;
    int startTK = 0;
    int endTK = 0;
    /// Reward entries separated by ';'.
    std::string rewards;
    std::string runeData;
    /// VIP reward entries separated by ';'.
    std::string vipRewards;
    std::string vipRuneData;
    void Fields(engine::FieldVisitor& v) {
        v("itemId", itemId)("displayName", displayName)("description", description)("startTK", startTK)(
            "endTK", endTK)("rewards", rewards)("runeData", runeData)("vipRewards", vipRewards)("vipRuneData",
                                                                                                vipRuneData);
    }
};

/// One reward entry of a medal.
struct RefMedalClass {
    int itemId = 0;
    int isVip = 0;
    std::string rewards;
    std::string runeData;
};

struct RefMedalRankLevel {
    int itemId = 0;
    std::string displayName;
    std::string description;
    int battlePassExp = 0;
    int exp = 0;
    std::string rewards;
    void Fields(engine::FieldVisitor& v) {
        v("itemId", itemId)("displayName", displayName)("description", description)(
            "battlePassExp", battlePassExp)("exp", exp)("rewards", rewards);
    }
};

struct RefMusic {
    int musicId = 0;
    std::string musicName;
    void Fields(engine::FieldVisitor& v) { v("musicId", musicId)("musicName", musicName); }
};

struct RefRandomName {
    int itemId = 0;
    /// A player name.
    std::string displayName;
    void Fields(engine::FieldVisitor& v) { v("itemId", itemId)("displayName", displayName); }
};

struct RefNewRank {
    int itemId = 0;
    std::string displayName;
    std::string description;
    std::string chinese2;
    /// The lowest rank score of the row.
    int lessExp = 0;
    /// The first score above the row.
    int upExp = 0;
    std::string icon;
    /// Always the empty text, whatever the row holds.
    std::string GetName() const { return {}; }
    void Fields(engine::FieldVisitor& v) {
        v("itemId", itemId)("displayName", displayName)("description", description)("chinese2", chinese2)(
            "lessExp", lessExp)("upExp", upExp)("icon", icon);
    }
};

/// The result type of the rank operations that always answer null.
struct RefRank {
    int itemId = 0;
    int levelRank = 0;
    int smallLvlRank = 0;
    int firstScore = 0;
    int secondScore = 0;
    int thirdScore = 0;
    int curStarCount = 0;
    int starCount = 0;
    int enableProtectScore = 0;
    int updateProtectScore = 0;
    int addStarRank = 0;
    int deletStarRank = 0;
    std::string displayName;
    std::string lvlStarRank;
    std::string rankIconName;
    std::string bigRankIcon;
    std::string description;
    std::string rankRewards;
    std::string rankSeasonNewRank;
};

struct RefRecharge {
    int Id = 0;
    int RechargeId = 0;
    int RechargeRmb = 0;
    std::string RechargeName;
    int RechargeFirstExtraCrystal = 0;
    int RechargeExtraCrystal = 0;
    std::string RechargeFirstDes;
    std::string RechargeDes;
    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("RechargeId", RechargeId)("RechargeRmb", RechargeRmb)("RechargeName", RechargeName)(
            "RechargeFirstExtraCrystal", RechargeFirstExtraCrystal)(
            "RechargeExtraCrystal", RechargeExtraCrystal)("RechargeFirstDes", RechargeFirstDes)("RechargeDes",
                                                                                                RechargeDes);
    }
};

struct RefRefreshCost {
    int Id = 0;
    int Times = 0;
    int NormalTradeRefreshCost = 0;
    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("Times", Times)("NormalTradeRefreshCost", NormalTradeRefreshCost);
    }
};

struct RefRune {
    int itemId = 0;
    std::string displayName;
    std::string description;
    std::string runeIcon;
    int runeValue = 0;
    int runeType = 0;
    int baseRune = 0;
    int quality = 0;
    void Fields(engine::FieldVisitor& v) {
        v("itemId", itemId)("displayName", displayName)("description", description)("runeIcon", runeIcon)(
            "runeValue", runeValue)("runeType", runeType)("baseRune", baseRune)("quality", quality);
    }
};

struct RefSeason {
    int SeasonId = 0;
    /// Dates as the platform's date parser reads them ("2027-01-04", "2027/1/4 10:00").
    std::string StartTime;
    std::string EndTime;
    std::string SeasonName;
    void Fields(engine::FieldVisitor& v) {
        v("SeasonId", SeasonId)("StartTime", StartTime)("EndTime", EndTime)("SeasonName", SeasonName);
    }
};

struct RefSeasonPassLvl {
    int itemId = 0;
    std::string displayName;
    std::string description;
    int exp = 0;
    std::string rewards;
    int isNext = 0;
    void Fields(engine::FieldVisitor& v) {
        v("itemId", itemId)("displayName", displayName)("description", description)("exp", exp)(
            "rewards", rewards)("isNext", isNext);
    }
};

struct RefNewShop {
    std::string itemId;
    std::string displayName;
    std::string description;
    /// An integer written as text.
    std::string free;
    int count = 0;
    void Fields(engine::FieldVisitor& v) {
        v("itemId", itemId)("displayName", displayName)("description", description)("free", free)("count",
                                                                                                  count);
    }
};

/// The result type of `RefShopList::GetRefShopByTagId`, which always answers null.
struct RefShop {
    std::string itemId;
    std::string displayName;
    std::string description;
    std::string eliteShopItemList;
    std::string randomShopItemList;
    std::string runeData;
};

struct RefSummonBook {
    int id = 0;
    int bookId = 0;
    std::string bookName;
    std::string bookIcon;
    std::string bookDesc;
    int bookBuyType = 0;
    int bookBuyValue = 0;
    int bookIsBuy = 0;
    std::string bookReward;
    std::string bookDrop;
    void Fields(engine::FieldVisitor& v) {
        v("id", id)("bookId", bookId)("bookName", bookName)("bookIcon", bookIcon)("bookDesc", bookDesc)(
            "bookBuyType", bookBuyType)("bookBuyValue", bookBuyValue)("bookIsBuy", bookIsBuy)(
            "bookReward", bookReward)("bookDrop", bookDrop);
    }
};

struct RefVipTask {
    int itemId = 0;
    std::string displayName;
    std::string description;
    int condition = 0;
    std::string rewards;
    int taskType = 0;
    std::string runeData;
    void Fields(engine::FieldVisitor& v) {
        v("itemId", itemId)("displayName", displayName)("description", description)("condition", condition)(
            "rewards", rewards)("taskType", taskType)("runeData", runeData);
    }
};

struct RefBuffTrade {
    int Id = 0;
    int ItemId = 0;
    std::string Name;
    int Type = 0;
    int Count = 0;
    std::string Price;
    std::string Desc;
    std::string Icon;
    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("ItemId", ItemId)("Name", Name)("Type", Type)("Count", Count)("Price", Price)(
            "Desc", Desc)("Icon", Icon);
    }
};

struct RefChallengeTask {
    int itemId = 0;
    std::string displayName;
    std::string description;
    int unLockCondition = 0;
    std::string rewards;
    int open = 0;
    void Fields(engine::FieldVisitor& v) {
        v("itemId", itemId)("displayName", displayName)("description", description)(
            "unLockCondition", unLockCondition)("rewards", rewards)("open", open);
    }
};

struct RefDayTask {
    /// The day index.
    int itemId = 0;
    std::string displayName;
    std::string description;
    int seconds = 0;
    void Fields(engine::FieldVisitor& v) {
        v("itemId", itemId)("displayName", displayName)("description", description)("seconds", seconds);
    }
};

struct RefEventEightDay {
    int itemId = 0;
    std::string displayName;
    std::string description;
    std::string reward;
    std::string icon;
    void Fields(engine::FieldVisitor& v) {
        v("itemId", itemId)("displayName", displayName)("description", description)("reward", reward)("icon",
                                                                                                      icon);
    }
};

struct RefNewGift {
    int id = 0;
    std::string itemId;
    std::string displayName;
    std::string description;
    std::string chinese2;
    /// Entries "kind|amount" separated by ';'.
    std::string rewards;
    void Fields(engine::FieldVisitor& v) {
        v("id", id)("itemId", itemId)("displayName", displayName)("description", description)(
            "chinese2", chinese2)("rewards", rewards);
    }
};

struct RefGuildIcon {
    int itemId = 0;
    std::string displayName;
    std::string description;
    std::string headIconName;
    int quality = 0;
    void Fields(engine::FieldVisitor& v) {
        v("itemId", itemId)("displayName", displayName)("description", description)(
            "headIconName", headIconName)("quality", quality);
    }
};

// ---- tables

class RefMedalList : public BaseRefDataSingleton<RefMedalList> {
public:
    std::string_view AssetPath() const override { return "Medal_List"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Report); }
    void InitLogout() override { refList.Clear(); }

    /// The first row with `startTK` <= level <= `endTK`.
    RefMedal* GetRefMedalByRankLvl(int level);
    RefMedal* GetRefMedalByLvl(int level) { return First(refList, &RefMedal::itemId, level); }
    /// The reward entries of the rows with min < `itemId` <= max: per row its rewards (not VIP),
    /// then its VIP rewards, each entry in its text's order.
    std::vector<RefMedalClass> GetRefMedalListByLvl(int min, int max);

    RowList<RefMedal> refList;
};

class RefMedalRankLevelList : public BaseRefDataSingleton<RefMedalRankLevelList> {
public:
    std::string_view AssetPath() const override { return "MedalRankLevel_List"; }
    void Add(std::string_view text) override { AddRows(RefList, text, BadText::Ignore); }
    void InitLogout() override { RefList.Clear(); }

    RefMedalRankLevel* GetDtByLevel(int rank) { return First(RefList, &RefMedalRankLevel::itemId, rank); }

    RowList<RefMedalRankLevel> RefList;
};

class RefMusicList : public BaseRefDataSingleton<RefMusicList> {
public:
    std::string_view AssetPath() const override { return "Music_List"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::DebugLog); }
    void InitLogout() override { refList.Clear(); }

    RowList<RefMusic> refList;
};

class RefRandomNameList : public BaseRefDataSingleton<RefRandomNameList> {
public:
    std::string_view AssetPath() const override { return "RandomName_List"; }
    void Add(std::string_view text) override;
    void InitLogout() override { refList.Clear(); }

    /// The name of a row drawn from 0 up to count - 2 (the last row only when it is the only
    /// one); five random capital letters or digits when there is no row.
    std::string GetRandomNameByRandomItemId();
    /// Puts back the rows of the most recent `Add`, dropping every other row.
    void Reset();

    RowList<RefRandomName> refList;

private:
    std::vector<RefRandomName> item;
};

class RefRankList : public BaseRefDataSingleton<RefRankList> {
public:
    /// From this score on, every score has the table's last rank.
    static constexpr int kTopScore = 500;

    std::string_view AssetPath() const override { return "Rank_List"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Ignore); }
    void InitLogout() override { refList.Clear(); }

    /// The last row for a score of `kTopScore` or more; else the first row with
    /// `lessExp` <= score < `upExp`.
    RefNewRank* GetCurrRank(int score);
    RefNewRank* GetNewRankByItemId(int id) { return First(refList, &RefNewRank::itemId, id); }
    RefRank* GetCurRank(int) { return nullptr; }
    RefRank* GetCurLevelRank(int) { return nullptr; }
    std::vector<RefRank>* GetLvlRankList() { return nullptr; }

    RowList<RefNewRank> refList;
};

class RefReChargeList : public BaseRefDataSingleton<RefReChargeList> {
public:
    std::string_view AssetPath() const override { return "refReChargeList"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Report); }
    void InitLogout() override { refList.Clear(); }

    RowList<RefRecharge> refList;
};

class RefRefreshCostList : public BaseRefDataSingleton<RefRefreshCostList> {
public:
    std::string_view AssetPath() const override { return "refRefreshCostList"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Report); }
    void InitLogout() override { refList.Clear(); }

    /// The cost of the first row with `Times` = times; -1 when none.
    int GetNormalTradeRefreshCost(int times);

    RowList<RefRefreshCost> refList;
};

class RefRuneList : public BaseRefDataSingleton<RefRuneList> {
public:
    std::string_view AssetPath() const override { return "Rune_List"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Ignore); }
    void InitLogout() override { refList.Clear(); }

    RefRune* GetDataByID(int id) { return First(refList, &RefRune::itemId, id); }

    RowList<RefRune> refList;
};

class RefSeasonList : public BaseRefDataSingleton<RefSeasonList> {
public:
    std::string_view AssetPath() const override { return "refSeason"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Report); }
    void InitLogout() override { refList.Clear(); }

    RefSeason* GetRefSeasonBySeasonId(int id) { return First(refList, &RefSeason::SeasonId, id); }
    /// The first season whose start day is on or before the day of `date` and whose end day is
    /// after it (only calendar days count). An empty start counts as the first day of year 1,
    /// an empty end makes the row never current; a date that does not parse throws
    /// `engine::ParseError`.
    RefSeason* GetThisSeasonByServerTime(engine::DateTime date);

    RowList<RefSeason> refList;
};

class RefSeasonPassLvlList : public BaseRefDataSingleton<RefSeasonPassLvlList> {
public:
    std::string_view AssetPath() const override { return "SeasonPassLvl_List"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Report); }
    void InitLogout() override { refList.Clear(); }

    RefSeasonPassLvl* GetSeasonPassLvlInfoByLvl(int level) {
        return First(refList, &RefSeasonPassLvl::itemId, level);
    }
    /// The first row with `itemId` > level and `isNext` 1.
    RefSeasonPassLvl* GetNextSeasonPassLvlInfoByLvl(int level);

    RowList<RefSeasonPassLvl> refList;
};

class RefShopList : public BaseRefDataSingleton<RefShopList> {
public:
    std::string_view AssetPath() const override { return "Shop_List"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Ignore); }
    void InitLogout() override { refList.Clear(); }

    RefShop* GetRefShopByTagId(std::string_view) { return nullptr; }
    /// The first row whose `itemId` equals id exactly.
    RefNewShop* GetRefNewShopByItemId(std::string_view id);

    RowList<RefNewShop> refList;
};

class RefSummonBookList : public BaseRefDataSingleton<RefSummonBookList> {
public:
    std::string_view AssetPath() const override { return "refSummonBook"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Report); }
    void InitLogout() override { refList.Clear(); }

    RowList<RefSummonBook> refList;
};

class RefVipTaskList : public BaseRefDataSingleton<RefVipTaskList> {
public:
    std::string_view AssetPath() const override { return "VipTask_List"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Report); }
    void InitLogout() override { refList.Clear(); }

    /// Every row of that task type, in row order.
    std::vector<RefVipTask*> GetTaskListByTaskType(int type);

    RowList<RefVipTask> refList;
};

class RefBuffTradeList : public BaseRefDataSingleton<RefBuffTradeList> {
public:
    std::string_view AssetPath() const override { return "refBuffTradeList"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Report); }
    void InitLogout() override { refList.Clear(); }

    /// By `ItemId`, not `Id`.
    RefBuffTrade* GetBuffById(int id) { return First(refList, &RefBuffTrade::ItemId, id); }

    RowList<RefBuffTrade> refList;
};

class RefChallengeTaskList : public BaseRefDataSingleton<RefChallengeTaskList> {
public:
    std::string_view AssetPath() const override { return "ChallengeTask_List"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Report); }
    void InitLogout() override { refList.Clear(); }

    RefChallengeTask* GetTaskInfoByItemId(int id) { return First(refList, &RefChallengeTask::itemId, id); }

    RowList<RefChallengeTask> refList;
};

class RefDayTaskList : public BaseRefDataSingleton<RefDayTaskList> {
public:
    std::string_view AssetPath() const override { return "DayGift_List"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Report); }
    void InitLogout() override { refList.Clear(); }

    RefDayTask* GetDayTaskByDayIndex(int day) { return First(refList, &RefDayTask::itemId, day); }

    RowList<RefDayTask> refList;
};

class RefEventEightDayList : public BaseRefDataSingleton<RefEventEightDayList> {
public:
    std::string_view AssetPath() const override { return "Signin_List"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Report); }
    void InitLogout() override { refList.Clear(); }

    RefEventEightDay* GetDayByItemId(int id) { return First(refList, &RefEventEightDay::itemId, id); }

    RowList<RefEventEightDay> refList;
};

class RefGiftList : public BaseRefDataSingleton<RefGiftList> {
public:
    std::string_view AssetPath() const override { return "Gift_List"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Ignore); }
    void InitLogout() override { refList.Clear(); }

    /// The first row whose `itemId` equals id exactly.
    RefNewGift* GetRefNewGiftByItemId(std::string_view id);
    RefNewGift* GetRefNewGiftById(int id) { return First(refList, &RefNewGift::id, id); }

    RowList<RefNewGift> refList;
};

class RefGuildIconList : public BaseRefDataSingleton<RefGuildIconList> {
public:
    std::string_view AssetPath() const override { return "GuildIcon_List"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Report); }
    void InitLogout() override { refList.Clear(); }

    RefGuildIcon* GetRefGuildIconInfoById(int id) { return First(refList, &RefGuildIcon::itemId, id); }

    RowList<RefGuildIcon> refList;
};

}  // namespace game
