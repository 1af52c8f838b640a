#pragma once
/// The typed lobby broadcast: exactly one listener per kind, for the whole process.
///
/// The first registration of a kind stays; later ones are dropped without a word, so a
/// window rebuilt after the first one registered cannot take a kind over. A send of a kind
/// nobody registered does nothing; a listener's exception reaches the sender.
#include <any>
#include <map>
#include <span>

#include "foundation/core/singleton.h"
#include "foundation/events/callback.h"

namespace game {

enum class BroadCastType {
    UIRefreshButton = 0,
    RefreshPlayerMoney,
    UIRefreshPlayerInfo,
    UIRefreshBattleResult,
    UIRefreshBattleResult2,
    UIRefreshPlayerMainInfo,
    UIRefreshMainDataInfo,
    UIRefreshChatInfo,
    UIRefreshMailInfo,
    UIRefreshMailDetailInfo,
    UIRefreshHeroInfo,
    UIRefreshHeroMatchInfo2,
    UIRefreshItemInfoByItemId,
    UIRefreshSkillInfo,
    UIRefreshTeamFriendInfo,
    UIRefreshTeamItemInfo,
    UIRefreshPlayerNameInfo,
    UIRefreshTransMaskAlpha,
    UIRefreshShopItems,
    UIRefreshPlayerLevelUp,
    UIRefreshBestToBuyModelData,
    UIRefreshCombineData,
    UIRefreshModelsData,
    UIRefreshHeroSelect,
    UIRefreshRedDot,
    UIRefreshRedFree,
    UIRefreshPlayerRankData,
    UIRefreshBattleRecords,
    UIRefreshRights,
    UIRefreshCommonCurrency,
    UIRefreshCommonCurrency2,
    UIRefreshCommonCurrency3,
    UIRefreshCommonCurrency4,
    UIRefreshLotteryCurrency,
    UIRefreshCommonHero,
    UIRefreshCommonHeroArms,
    UIRefreshCommonHeroColor,
    UIRefreshShopTime,
    UIRefreshShopData,
    UIRefreshHeroDetailInfo,
    UIRefreshExpressionInfo,
    UIRefreshPrivateChatInfo,
    UIRefreshPrivateFriendInfo,
    UIRefreshRelationsInfo,
    UIRefreshRelationsInfo2,
    UIRefreshShareInfo,
    UIRefreshTaskList,
    UIRefreshRuneList,
    UIRefreshEvent8Day,
    UIRefreshEventLevelReward,
    UIRefreshBattlePass,
    UIRefreshWeekTaskDetailList,
    UIRefreshVipTaskList,
    UIRefreshLocalText,
    UIRefreshSetMainSeasonData,
    UIRefreshSetMainBookKeyData,
    UIRefreshSetMainTaskData,
    UIRefreshSetMainDayGiftData,
    UIRefreshSetMainHeroModelData,
    UIRefreshSetRedTogRelation,
    UIRefreshSetRedTogChat,
    UIRefreshSetRedTogSignIn,
    UIRefreshSetRedTogEvent,
    UIRefreshSetRedTogMail,
    UIRefreshSetRedTogNotice,
    UIRefreshSetRedTogQuest,
    UIRefreshSetRedTogShare,
};

/// One registration: a kind and its listener.
struct BroadCastItem {
    /// Takes the sender's values (perhaps none).
    using DelegateMethod = Callback<std::span<const std::any>>;

    BroadCastType type = BroadCastType::UIRefreshButton;
    DelegateMethod delegateMethod;
};

class MgrBroadCast : public BaseMgrSingleton<MgrBroadCast> {
public:
    static void ReginBroadCast(BroadCastType _type, BroadCastItem::DelegateMethod _delegateMethod);
    static void UnReginBroadCast(BroadCastType _type);
    /// Calls the kind's listener with the values at once; nothing when none is registered.
    static void SendBroadCast(BroadCastType _type, std::span<const std::any> _obj = {});
    /// Kinds registered now.
    static int RegisteredCount() { return static_cast<int>(Instance().broadCastItemList.size()); }

private:
    std::map<BroadCastType, BroadCastItem> broadCastItemList;
};

}  // namespace game
