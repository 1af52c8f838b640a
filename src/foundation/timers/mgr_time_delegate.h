#pragma once
/// Delayed and repeating actions by type, on a clock of its own that advances 0.1 s per
/// `OnInvokeRepeating`.
///
/// Nothing in the game calls `OnInvokeRepeating`, so the clock stands at 0 and registered
/// items wait for good; the two registrations (the run launcher's, the combo panel's) are
/// kept as they are.
#include <memory>
#include <vector>

#include "foundation/core/singleton.h"
#include "foundation/events/callback.h"

namespace game {

enum class TimeDelegateType {
    ChatRefresh = 0,
    UIChatGridPosUpdate,
    UIHintShow,
    UIChangeScenceRefreshPlayInfo,
    UIGuidChangeScenceDelay,
    UIRewardListShowExchange,
    UIRefreshTeamInviteText,
    SetModelShow,
    UISetAnim,
    UIWndRewardAnim,
    ContinuousKillTime,
    DayTaskDeleteTime,
    TaskCountDownTime,
    GuidRandomTips,
    TeamRandomTips,
    RobotRandomTips,
    UIOffLineNotice,
    UIFreeHeroTime,
    UIFreeSkillTime,
    UIFreeFaceTime,
    UINormalTradeTime,
    UISecretTradeTime,
    UIShopTime,
    UIMissingNetWorkNotice,
    ChatPrivateFriendInfoSetRefresh,
    UIShareTime,
    CommonTimeEvent,
};

struct TimeDelegateItem {
    using DelegateMethod = Callback<>;

    /// The delay, and the period of a repeating item, seconds.
    double delayTime = 0;
    /// When it is due, on the manager's clock.
    double nextTime = 0;
    bool isRepeat = false;
    /// A `TimeDelegateType` or a number handed out by the manager.
    int delegateType = 0;
    DelegateMethod delegateMethod;
};

class MgrTimeDelegate : public BaseMgrSingleton<MgrTimeDelegate> {
public:
    /// The last type number handed out at the start: the numbers after the named types.
    static constexpr int kFirstCommonTimeType = static_cast<int>(TimeDelegateType::CommonTimeEvent);

    void OnReginTimeDelegate(TimeDelegateType _type, TimeDelegateItem::DelegateMethod _delegateMethod,
                             double _delayTime, bool _isRepeat);
    /// Registers under a number: a new one (the last handed out plus 1) when `_timeType` is 0,
    /// else `_timeType`, which becomes the last handed out. Returns the number used.
    int OnReginCommonTimeDelegate(TimeDelegateItem::DelegateMethod _delegateMethod, double _delayTime,
                                  bool _isRepeat, int _timeType);
    /// Removes every item of the type.
    void OnUnReginTimeDelegate(int _type);
    void OnUnReginTimeDelegate(TimeDelegateType _type) { OnUnReginTimeDelegate(static_cast<int>(_type)); }
    /// The tick: the clock moves on 0.1 s and due items run.
    void OnInvokeRepeating();
    /// Back to the state at creation.
    void InitLogout();

    double curTime = 0;
    std::vector<std::shared_ptr<TimeDelegateItem>> list;
    int commonTimeType = kFirstCommonTimeType;

private:
    void Append(int type, TimeDelegateItem::DelegateMethod method, double delayTime, bool isRepeat);
};

}  // namespace game
