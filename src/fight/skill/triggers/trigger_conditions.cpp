/*
 * Turns events, elapsed time, fighter state and dice rolls into the yes or no of each condition.
 * The bus kinds register a callback in the constructor, store what it reports in a flag and
 * release it in the destructor. The health kinds resolve a fighter from the room's registry in
 * `Init` and read its live state at each check. The countdown and the skill counter treat `Init`
 * as the arrival of an event and add to a sum, so for them every call counts, and a successful
 * check changes their state.
 */
#include "fight/skill/triggers/trigger_conditions.h"

#include <cmath>
#include <exception>

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/fighter/roster/skill_tools.h"
#include "foundation/core/value_parse_tool.h"

namespace game::SkillTrigger {

namespace {

constexpr int kRollSides = 100;

// A probability of 30 passes on draws 0 to 30, which is 31 of the 100 sides; a negative one cannot
// pass. Each call takes a draw from the world's shared generator, so an added or dropped call
// shifts the draws that follow.
bool Roll(int probability) { return probability >= engine::World::Current().Random().Range(0, kRollSides); }

/// The registered fighter of `param[0]`, or null (no parameters, no registry, no fighter).
CharacterBaseCtrl* FighterOf(const Params& param) {
    if (!param || param->empty()) return nullptr;
    const RoomDataManager* room = RoomDataManager::instance();
    return room ? room->GetPlayerCtrl(param->front()) : nullptr;
}

std::string FirstParam(const Params& param) {
    return param && !param->empty() ? param->front() : std::string();
}

// Gives the first registered fighter that is still alive as an object and is a hero; null without
// a registry or a match.
CharacterBaseCtrl* Hero() {
    const RoomDataManager* room = RoomDataManager::instance();
    if (!room) return nullptr;
    for (const auto& record : room->GetAllPlayerData()) {
        if (record->BaseCtrl && record->BaseCtrl->IsHero()) return record->BaseCtrl.TryGet();
    }
    return nullptr;
}

}  // namespace

// A short list and a parse that throws end in the same handler. The assignment comes last, so the
// start time given to the constructor survives both.
void SkillTriggerCondition_Time::Init(const Params& param) {
    try {
        if (!param || param->size() < 2) throw std::out_of_range("time parameter");
        _startTime = ValueParseTool::ToFloat((*param)[1]);
    } catch (const std::exception&) {
        engine::log::Error("时间条件数据解析错误");
    }
}

// With a start time of 0.5 and frames of 0.25 s, the check holds after the second update.
void SkillTriggerCondition_Time::OnUpdate() { _time += engine::World::Current().Time().deltaTime; }

SkillTriggerCondition_AnimaFinish::SkillTriggerCondition_AnimaFinish(CharacterBaseCtrl& ctrl,
                                                                     std::string animaEventName)
    : _ctrl(&ctrl), _animaEventName(std::move(animaEventName)) {
    FightBus<AnimationEvent::UseSkill>::Listen(
        ctrl.Notify(),
        Callback<const std::string&>::Bind<&SkillTriggerCondition_AnimaFinish::OnAnimationEvent>(*this));
}

SkillTriggerCondition_AnimaFinish::~SkillTriggerCondition_AnimaFinish() {
    // The caster's bus outlives most casts: without this every cast would leave a listener.
    if (CharacterBaseCtrl* ctrl = _ctrl.TryGet()) {
        // The callback is bound to the same method and object as in the constructor, which is what
        // identifies the listener to remove. If the caster is already gone, its bus is not
        // touched.
        FightBus<AnimationEvent::UseSkill>::Release(
            ctrl->Notify(),
            Callback<const std::string&>::Bind<&SkillTriggerCondition_AnimaFinish::OnAnimationEvent>(*this));
    }
}

void SkillTriggerCondition_AnimaFinish::OnAnimationEvent(const std::string& name) {
    // A latch: other names are ignored and nothing sets the flag back, so later events cannot undo
    // it.
    if (name == _animaEventName) _animFinish = true;
}

SkillTriggerCondition_Broadcast::SkillTriggerCondition_Broadcast(FightNotify& notify) : _notify(&notify) {
    FightBus<FightMsg::BroadTrigger>::Listen(
        notify, Callback<>::Bind<&SkillTriggerCondition_Broadcast::OnBroadcast>(*this));
}

SkillTriggerCondition_Broadcast::~SkillTriggerCondition_Broadcast() {
    FightBus<FightMsg::BroadTrigger>::Release(
        *_notify, Callback<>::Bind<&SkillTriggerCondition_Broadcast::OnBroadcast>(*this));
}

SkillTriggerCondition_BroadCondition::SkillTriggerCondition_BroadCondition(FightNotify& notify,
                                                                           std::string key)
    : _notify(&notify), _key(std::move(key)) {
    FightBus<FightMsg::BroadConditionTrigger>::Listen(
        notify, Callback<const std::string&>::Bind<&SkillTriggerCondition_BroadCondition::OnKey>(*this));
}

SkillTriggerCondition_BroadCondition::~SkillTriggerCondition_BroadCondition() {
    FightBus<FightMsg::BroadConditionTrigger>::Release(
        *_notify, Callback<const std::string&>::Bind<&SkillTriggerCondition_BroadCondition::OnKey>(*this));
}

// Each check rolls afresh, so asking twice gives two chances.
bool SkillTriggerCondition_NoParam::CheckCondition() { return Roll(_probability); }

void SkillTriggerCondition_HitPlayerWhenSlowDown::Init(const Params& param) {
    // Missing parameters or an unknown fighter store a null reference, replacing the one from an
    // earlier event; the check then fails.
    _ctrl = engine::Ref(FighterOf(param));
}

bool SkillTriggerCondition_HitPlayerWhenSlowDown::CheckCondition() {
    const CharacterBaseCtrl* ctrl = _ctrl.TryGet();
    // The roll stands last so that a draw is taken only for a fighter that is present and slowed.
    return ctrl && ctrl->playerStateNum()[PlayerState::EffectSeftDeceleration] > 0 && Roll(_probability);
}

void SkillTriggerCondition_EqualFixedHp::Init(const Params& param) { _owner = engine::Ref(FighterOf(param)); }

bool SkillTriggerCondition_EqualFixedHp::CheckCondition() {
    const CharacterBaseCtrl* owner = _owner.TryGet();
    // An exact match: with a fixed value of 1, a drop from 3 to 0 passes it by and the condition
    // does not hold.
    return owner && !owner->HasDead && owner->health == _fixedRemainHp;
}

void SkillTriggerCondition_BelowHp::Init(const Params& param) { _owner = engine::Ref(FighterOf(param)); }

bool SkillTriggerCondition_BelowHp::CheckCondition() {
    const CharacterBaseCtrl* owner = _owner.TryGet();
    // The `HasDead` test is needed because a dead fighter's low share would otherwise meet this
    // upper bound.
    return owner && !owner->HasDead && SkillTools::HealthShare(*owner) <= _hpPercent;
}

void SkillTriggerCondition_UpperHp::Init(const Params& param) { _owner = engine::Ref(FighterOf(param)); }

bool SkillTriggerCondition_UpperHp::CheckCondition() {
    const CharacterBaseCtrl* owner = _owner.TryGet();
    return owner && !owner->HasDead && SkillTools::HealthShare(*owner) >= _hpPercent;
}

// Keeps the id rather than a reference, so the fighter is looked up in the registry again at each
// check.
void SkillTriggerCondition_KillPlayer::Init(const Params& param) { _playerId = FirstParam(param); }

bool SkillTriggerCondition_KillPlayer::CheckCondition() {
    const RoomDataManager* room = RoomDataManager::instance();
    const CharacterBaseCtrl* fighter = room ? room->GetPlayerCtrl(_playerId) : nullptr;
    return fighter && fighter->health == 0;
}

void SkillTriggerCondition_SomeoneDeadInRange::Init(const Params& param) { _deadId = FirstParam(param); }

bool SkillTriggerCondition_SomeoneDeadInRange::CheckCondition() {
    const RoomDataManager* room = RoomDataManager::instance();
    const CharacterBaseCtrl* dead = room ? room->GetPlayerCtrl(_deadId) : nullptr;
    const CharacterBaseCtrl* hero = Hero();
    if (!dead || !hero || hero->HasDead) return false;
    const engine::Vec3 a = dead->SelfTrans().Position();
    const engine::Vec3 b = hero->SelfTrans().Position();
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    // The distance is taken in all three axes and the border is outside: offsets of 3, 0 and 4
    // give 5, which fails for a range of 5 and holds for 6.
    if (std::sqrt(dx * dx + dy * dy + dz * dz) >= _range) return false;
    engine::log::Error("范围内有玩家死亡");
    return true;
}

void SkillTriggerCondition_TimeCountDown::Init(const Params& param) {
    // Adds instead of assigning, because `Init` is called with the time of each event and the sum
    // must carry over between them.
    _curTime += ValueParseTool::ToFloat(FirstParam(param));
}

bool SkillTriggerCondition_TimeCountDown::CheckCondition() {
    if (_curTime < _firstTime) return false;
    // Time beyond the threshold is dropped. With 1 s and events of 0.75 s, the second event brings
    // 1.5 and fires, and the next firing again takes two events.
    _curTime = 0.0f;
    // From here on the normal interval applies; this ends the zero threshold of an immediate first
    // firing.
    _firstTime = _time;
    return true;
}

void SkillTriggerCondition_UseSkillCount::Init(const Params& param) {
    _curCount += ValueParseTool::ToInt(FirstParam(param));
}

// With a count of 3 and events of 2 each, the second event brings 4 and fires; the surplus 1 is
// not carried over.
bool SkillTriggerCondition_UseSkillCount::CheckCondition() {
    if (_curCount < _reachCount) return false;
    _curCount = 0;
    return true;
}

void SkillTriggerCondition_EnemyRange::Init(const Params& param) { _atker = engine::Ref(FighterOf(param)); }

}  // namespace game::SkillTrigger
