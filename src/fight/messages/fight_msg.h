#pragma once
/// The vocabulary of the fight's buses: the message ids `FightMsg` (100 to 141) with the one
/// argument list that belongs to each, the passive events `ConditionType` that travel inside
/// `CheckPassive` and `CancelPassive`, and the two ids of the 400 range that fighter buses
/// also carry (animation events and the mode state).
///
/// Messages are typed: `FightBus<Id>` names the arguments of an id, so a sender and its
/// listeners cannot disagree. Every bus is an `EventNotifyBase<uint16_t>`:
///
///     FightBus<FightMsg::UseSkill>::Listen(ctrl.Notify(), Callback<...>::Bind<&X::OnUse>(x));
///     FightBus<FightMsg::UseSkill>::Send(ctrl.Notify(), "20000013", target, 1);
///
/// Three kinds of bus carry them: every fighter's own, every live sub-skill's own (its
/// triggers cooperate there; once the sub-skill has finished the bus is cleaned) and the
/// running game mode's, which of the fight messages carries only `BossHpChange`.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "foundation/events/callback.h"
#include "foundation/events/event_notify_base.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class SkillTarget;
struct PassiveItemParam;
class FightTaskInfoBase;
enum class SkillEffectType : int32_t;
enum class AIFightState : int32_t;

using SkillTargetPtr = std::shared_ptr<SkillTarget>;

/// The bus type of fighters, sub-skills and the game mode.
using FightNotify = EventNotifyBase<uint16_t>;

enum class FightMsg : uint16_t {
    BeAttackState = 100,
    SearchEnemy = 101,
    UseSkill = 102,
    HitBroadcast = 103,
    BroadTrigger = 104,
    CreateFx = 105,
    SkillFinish = 106,
    RefreshFlyDis = 107,
    ActivePointer = 108,
    MovePointer = 109,
    UseSkillTest = 110,
    CheckPassive = 111,
    UsePassiveSkill = 112,
    RefreshCd = 113,
    CancelPassive = 114,
    CancelPassiveByBuffType = 115,
    StopSkill = 116,
    Jump = 117,
    UseSkillNoCondition = 118,
    SyncTestSkill = 119,
    CreateSpeedDownArea = 120,
    UpdatePointer = 121,
    LevelUp = 122,
    AddScoreToPlayer = 124,
    UseChargeSkill = 125,
    TestChangeWpon = 126,
    JoystickStateChange = 127,
    NeedToCheck = 128,
    BlatesActiveFly = 129,
    BlateResetPosition = 130,
    ResetState = 131,
    BladeFireBullet = 132,
    SetFirePower = 133,
    AdvanceSkillFinish = 134,
    SkillShutDown = 135,
    DoSummon = 136,
    BossHpChange = 137,
    BroadConditionTrigger = 138,
    AutoFight = 139,
    SuckBlood = 140,
    BlatesActiveFlyEffect = 141,
};

/// Passive events. A passive names one; `CheckPassive` with it gives the passive a chance
/// to fire and `CancelPassive` with it stops the passive.
enum class ConditionType : int32_t {
    Time = 100,
    BeHit = 101,
    Dead = 102,
    Broadcast = 103,
    UseSkillCount = 104,
    BelowHp = 105,
    GreaterHp = 106,
    KillPlayer = 107,
    BeKillByPlayer = 108,
    UseSkill = 109,
    HitPlayer = 110,
    HitPlayerWhenHeSlowDown = 111,
    UseSkillBall = 112,
    TimeCountDown = 113,
    HitPlayerWhenDebuff = 114,
    Reborn = 115,
    SomeoneDeadInRange = 116,
    InGrassOrLava = 117,
    WillKillPlayer = 118,
    WhenSkillCD = 119,
    EnemyInRange = 120,
    JoyStickMove = 121,
    JoyStickStop = 122,
    RebornOnce = 123,
    RemainHp = 124,
    MissionComplete = 125,
    KillPlayerByWpon = 126,
    KillPlayerBy100058 = 127,
    DivisionSelf = 128,
};

/// Which contacts of a hit volume count.
enum class OnTriggerType : int32_t {
    Enter = 1,
    Stay = 2,
    Exit = 3,
    EnterAndStay = 4,
    EnterAndExit = 5,
    StayAndExit = 6,
};

/// The mode's states (sent on every fighter's bus under `ModeMsg::GameModeStateChange`).
enum class ModeState : int32_t {
    None = 0,
    Start = 1,
    MissionStart = 2,
    MissionPause = 3,
    MissionEnd = 4,
    End = 5,
    GuideWaiting = 6,
};

/// Ids of the mode bus, and of the mode state on fighter buses.
enum class ModeMsg : uint16_t {
    GameStart = 401,
    CheckMaster = 402,
    PlayerDie = 403,
    DropArea = 404,
    ShowWarning = 405,
    SendModeState = 406,
    CalculateFightTask = 407,
    CalculateFightTasks = 408,
    CountDownOver = 409,
    GetDisConnectList = 410,
    GameModeStateChange = 411,
    MonsterDie = 412,
    EnergyAdd = 413,
};

/// Animation event ids on a fighter's bus: 401 carries the name of an animation event of
/// the fighter's model ("StartAttack", "EndAttack", "Summon", "EndAni"). On a fighter bus
/// 401 never means a game start.
enum class AnimationEvent : uint16_t {
    PlayFx = 400,
    UseSkill = 401,
};

/// One message id and its argument list.
template <auto Id, class... A>
struct BusMessage {
    using Listener = Callback<A...>;
    static constexpr uint16_t Key = static_cast<uint16_t>(Id);

    static void Listen(FightNotify& bus, const Listener& listener) { bus.add(Key, listener); }
    static void Release(FightNotify& bus, const Listener& listener) { bus.release(Key, listener); }
    static void Send(FightNotify& bus, std::type_identity_t<A>... args) {
        bus.template broadcast<A...>(Key, args...);
    }
};

/// The argument list of each id that the fight sends or hears. Ids that nothing sends and
/// nothing hears are not listed and cannot be used.
template <auto Id>
struct FightBusOf;

template <auto Id>
using FightBus = typename FightBusOf<Id>::type;

#define WS_FIGHT_MESSAGE(id, ...)                               \
    template <>                                                 \
    struct FightBusOf<id> {                                     \
        using type = BusMessage<id __VA_OPT__(, ) __VA_ARGS__>; \
    }

// The fighter's own bus.
WS_FIGHT_MESSAGE(FightMsg::BeAttackState, AIFightState);
WS_FIGHT_MESSAGE(FightMsg::SearchEnemy, float);
WS_FIGHT_MESSAGE(FightMsg::UseSkill, const std::string& /*skill id*/, SkillTargetPtr, int /*step*/);
WS_FIGHT_MESSAGE(FightMsg::CheckPassive, ConditionType, const PassiveItemParam&);
WS_FIGHT_MESSAGE(FightMsg::UsePassiveSkill, const std::string& /*skill id*/, SkillTargetPtr);
WS_FIGHT_MESSAGE(FightMsg::RefreshCd, const std::string& /*"all", "cur" or "other"*/, float /*seconds*/);
WS_FIGHT_MESSAGE(FightMsg::CancelPassive, ConditionType, bool /*go to cool-down*/);
WS_FIGHT_MESSAGE(FightMsg::CancelPassiveByBuffType, SkillEffectType, bool /*go to cool-down*/);
WS_FIGHT_MESSAGE(FightMsg::StopSkill, const std::string&);
WS_FIGHT_MESSAGE(FightMsg::UseSkillNoCondition, const std::string& /*skill id*/, SkillTargetPtr,
                 int /*step*/);
WS_FIGHT_MESSAGE(FightMsg::UseChargeSkill, SkillTargetPtr);
WS_FIGHT_MESSAGE(FightMsg::JoystickStateChange, bool /*touch down*/);
WS_FIGHT_MESSAGE(FightMsg::ResetState);
WS_FIGHT_MESSAGE(FightMsg::DoSummon, const std::string& /*summoned fighter id*/,
                 const std::string& /*monster id*/);
WS_FIGHT_MESSAGE(AnimationEvent::UseSkill, const std::string& /*event name*/);
WS_FIGHT_MESSAGE(ModeMsg::GameModeStateChange, ModeState);

// A sub-skill's own bus.
WS_FIGHT_MESSAGE(FightMsg::HitBroadcast, engine::Collider& /*touched*/, engine::Vec3 /*contact*/,
                 OnTriggerType);
WS_FIGHT_MESSAGE(FightMsg::BroadTrigger);
WS_FIGHT_MESSAGE(FightMsg::CreateFx, engine::GameObject& /*the sub-skill's effect*/);
WS_FIGHT_MESSAGE(FightMsg::SkillFinish, bool /*finished by a hit*/);
WS_FIGHT_MESSAGE(FightMsg::RefreshFlyDis);
WS_FIGHT_MESSAGE(FightMsg::BlatesActiveFly, bool);
WS_FIGHT_MESSAGE(FightMsg::BlateResetPosition);
WS_FIGHT_MESSAGE(FightMsg::BladeFireBullet);
WS_FIGHT_MESSAGE(FightMsg::SetFirePower, float);
WS_FIGHT_MESSAGE(FightMsg::AdvanceSkillFinish);
WS_FIGHT_MESSAGE(FightMsg::SkillShutDown);
WS_FIGHT_MESSAGE(FightMsg::BroadConditionTrigger, const std::string& /*key*/);
WS_FIGHT_MESSAGE(FightMsg::SuckBlood, int /*damage*/);
WS_FIGHT_MESSAGE(FightMsg::BlatesActiveFlyEffect, bool);

// The mode bus.
WS_FIGHT_MESSAGE(ModeMsg::GameStart);
WS_FIGHT_MESSAGE(FightMsg::BossHpChange, int /*health lost*/);
WS_FIGHT_MESSAGE(ModeMsg::PlayerDie, const std::string& /*dead fighter's id*/);
WS_FIGHT_MESSAGE(ModeMsg::MonsterDie, engine::Vec3 /*position*/, int /*gold share*/);
WS_FIGHT_MESSAGE(ModeMsg::EnergyAdd, engine::Vec3 /*position*/, int /*amount*/);
WS_FIGHT_MESSAGE(ModeMsg::CalculateFightTask, const FightTaskInfoBase&);
WS_FIGHT_MESSAGE(ModeMsg::CalculateFightTasks, const std::vector<FightTaskInfoBase>&);

#undef WS_FIGHT_MESSAGE

}  // namespace game
