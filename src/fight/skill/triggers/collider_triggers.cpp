/*
 * Decides whom a sub-skill can touch, in three separate ways. The collider triggers switch on the
 * collision volume of the sub-skill's effect, at once or after a delay, and switch it off at the
 * end. The laser trigger uses no volume: it picks a fighter at intervals, draws a beam to it and
 * announces hits on the sub-skill's bus. The ignore trigger only writes the target into the hit
 * history that the sub-skill's other triggers can read. The delayed start and the beam's claim on
 * its target outlast a single call, so End has to cancel both.
 */
#include "fight/skill/triggers/collider_triggers.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/fight_run_link.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/messages/fight_msg.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer_system.h"

namespace game::SkillTrigger {

namespace {

float Now() { return engine::World::Current().Time().time; }

// Falls back to the fighter's own position when it has no effect point.
engine::Vec3 FxPoint(const CharacterBaseCtrl& fighter) {
    const engine::Transform* point = fighter.TranFx();
    return point ? point->Position() : fighter.SelfTrans().Position();
}

engine::Collider* ColliderOf(CharacterBaseCtrl& fighter) {
    // The fighter's own controller comes first; any collider on its object serves only when that
    // is missing.
    if (engine::Collider* own = fighter.CtrlController.TryGet()) return own;
    return fighter.GameObject().GetComponent<engine::Collider>();
}

}  // namespace

// --- SkillTrigger_CheckCollider -------------------------------------------------------------

SkillTrigger_CheckCollider::SkillTrigger_CheckCollider(int index, SubSkillBase& subSkill,
                                                       ConditionPtr condition,
                                                       const cast::CheckCollider& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _colliderInfo(subSkill.Ctrl().Live(), params.triggerType, params.hitLayers, params.targetType,
                    params.checkInterval),
      _startTime(params.startTime),
      _useFrame(params.useFrame),
      _self(std::make_shared<SkillTrigger_CheckCollider*>(this)) {}

// The delayed start holds this shared cell, not the trigger itself. Emptying the cell lets a timer
// that fires later see that the trigger is gone.
SkillTrigger_CheckCollider::~SkillTrigger_CheckCollider() { *_self = nullptr; }

void SkillTrigger_CheckCollider::Start() {
    SkillTriggerBase::Start();
    engine::GameObject* fx = SubSkill().Fx();
    if (!fx) return;
    _collider = fx->GetComponent<engine::Collider>();
    // The number of Action calls the collider stays on when _useFrame is set.
    _frame = 15;
    // Both the collider and a SkillCollider are needed; with either missing, nothing is switched
    // on and no timer starts.
    if (!_collider || !fx->GetComponent<SkillCollider>()) return;
    _collider->SetEnabled(true);
    if (_startTime > 0.0f) {
        _collider->SetEnabled(false);
        const std::shared_ptr<SkillTrigger_CheckCollider*> self = _self;
        // The timer takes whole milliseconds, so a _startTime of 0.25 waits 250 and any fraction
        // is cut off.
        TimerSystem::Inst().AddTimer(static_cast<int>(_startTime * 1000.0f), Callback<>::From([self] {
                                         if (*self) (*self)->SwitchOn();
                                     }),
                                     true);
    } else {
        SwitchOn();
    }
}

// May run long after Start, so it looks up the effect and its volume anew and does nothing once
// the trigger has ended.
void SkillTrigger_CheckCollider::SwitchOn() {
    if (IsEnded()) return;
    engine::GameObject* fx = SubSkill().Fx();
    SkillCollider* volume = fx ? fx->GetComponent<SkillCollider>() : nullptr;
    if (!volume || !_collider) return;
    _collider->SetEnabled(true);
    volume->Init(SubSkill(), _colliderInfo);
}

void SkillTrigger_CheckCollider::Action() {
    // A collider that is still off does not use up frames, so a delayed start gets its full count.
    // From 15 the count reaches 0 on the fifteenth call, which switches the collider off.
    if (!_useFrame || _frame <= 0 || !_collider || !_collider->Enabled()) return;
    if (--_frame == 0) _collider->SetEnabled(false);
}

// Emptying the shared cell cancels a delayed start that has not fired yet, which would otherwise
// find the trigger through it.
void SkillTrigger_CheckCollider::End() {
    SkillTriggerBase::End();
    *_self = nullptr;
    engine::GameObject* fx = SubSkill().Fx();
    if (!fx) return;
    // Looks once more when Start stored no collider, so that one present now is switched off too.
    if (!_collider) _collider = fx->GetComponent<engine::Collider>();
    if (_collider) _collider->SetEnabled(false);
}

// --- SkillTrigger_CheckCollider_Sprint ------------------------------------------------------

SkillTrigger_CheckCollider_Sprint::SkillTrigger_CheckCollider_Sprint(int index, SubSkillBase& subSkill,
                                                                     ConditionPtr condition,
                                                                     const cast::CheckCollider_Sprint& params)
    : SkillTrigger_CheckCollider(index, subSkill, std::move(condition), params) {}

void SkillTrigger_CheckCollider_Sprint::Start() {
    SkillTrigger_CheckCollider::Start();
    // Stays empty when the effect has no such component; Action then does only the base class's
    // countdown.
    if (engine::GameObject* fx = SubSkill().Fx()) _sprintItem = fx->GetComponent<SkillCollider_Sprint>();
}

void SkillTrigger_CheckCollider_Sprint::Action() {
    SkillTrigger_CheckCollider::Action();
    SkillCollider_Sprint* sprint = _sprintItem.TryGet();
    if (!sprint) return;
    const CharacterBaseCtrl& caster = SubSkill().Ctrl().Fields();
    _result = sprint->OnUpdate(caster.playerStateNum()[PlayerState::EffectSelfSpeed] > 0);
    // The sprint volume decides when the sub-skill is over: a false result from OnUpdate finishes
    // it as a hit.
    if (!_result) FightBus<FightMsg::SkillFinish>::Send(SubSkill().Notify(), true);
}

// --- SkillTrigger_LaserHitEnemy -------------------------------------------------------------

SkillTrigger_LaserHitEnemy::SkillTrigger_LaserHitEnemy(int index, SubSkillBase& subSkill,
                                                       ConditionPtr condition,
                                                       const cast::LaserHitEnemy& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _range(params.range),
      _interval(params.interval) {}

void SkillTrigger_LaserHitEnemy::Start() {
    SkillTriggerBase::Start();
    _runeSkillDt = ParseSkillTxt::Instance().GetRuneSkillData(SubSkill().MainSkillId());
    GamePool* pool = GamePool::instance();
    // Without rune data no effect is taken, and Search then never finds a target, so the beam
    // stays idle. Each of the two effects is optional, which is why later code tests them one by
    // one.
    if (!_runeSkillDt || !pool) return;
    const RuneFxData& fxData = _runeSkillDt->runeFxData();
    if (!fxData.projectile.empty()) _fx = pool->GetGO(fxData.projectile, false, PoolType::Effect);
    if (!fxData.cast.empty()) _hitFx = pool->GetGO(fxData.cast, false, PoolType::Effect);
}

void SkillTrigger_LaserHitEnemy::Action() {
    if (!FightRunLink::InMissionStart()) return;
    CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    if (!caster || caster->HasDead) return;
    const float now = Now();
    // The target is chosen only at intervals, but followed and measured every frame.
    if (now > _searchTime) Search();
    if (IsEnded()) return;
    CharacterBaseCtrl* target = _target.TryGet();
    const engine::Vec3 from = caster->SelfTrans().Position();
    const float distance = target ? engine::Distance(target->SelfTrans().Position(), from) : 0.0f;
    // Range and life are tested each frame, so the beam goes out as soon as the target dies or
    // steps beyond _range, without waiting for the next search.
    if (target && !target->HasDead && distance <= _range) {
        _showFx = true;
        _dir = (target->SelfTrans().Position() - from).Normalized();
        if (_fx) {
            // The beam starts 0.8 in front of the caster's effect point, and the hit effect below
            // sits 0.8 short of the target's.
            _fx->Transform().SetPosition(FxPoint(*caster) + _dir * 0.8f);
            _fx->Transform().SetRotation(engine::Quat::LookRotation(_dir));
            // The length leaves out the 0.8 gap at the caster: a distance of 6.8 gives a scale of
            // 1, and 3.8 gives 0.5.
            _fx->Transform().SetLocalScale({1, 1, (distance - 0.8f) / 6.0f});
        }
        if (_hitFx) _hitFx->Transform().SetPosition(FxPoint(*target) - _dir * 0.8f);
        if (now >= _nextAtkTime) {
            // Counted from this frame, not from the moment the hit was due: with an interval of
            // 0.5, a hit due at 10.5 but made at 10.52 puts the next at 11.02. It is set even if
            // the target turns out to have no collider.
            _nextAtkTime = now + _interval;
            if (engine::Collider* collider = ColliderOf(*target)) {
                // The hit trigger of this sub-skill may end it in mid-call.
                const SubSkillPtr keep = SubSkill().shared_from_this();
                FightBus<FightMsg::HitBroadcast>::Send(SubSkill().Notify(), *collider,
                                                       target->SelfTrans().Position(), OnTriggerType::Stay);
            }
        }
    } else {
        _showFx = false;
    }
    ShowEffects();
}

void SkillTrigger_LaserHitEnemy::ShowEffects() {
    // Compares first, so SetActive is called only when the visibility really changes.
    if (_fx && _fx->ActiveSelf() != _showFx) _fx->SetActive(_showFx);
    if (_hitFx && _hitFx->ActiveSelf() != _showFx) _hitFx->SetActive(_showFx);
}

void SkillTrigger_LaserHitEnemy::ReleaseClaim() {
    if (_claimedId.empty()) return;
    if (CharacterBaseCtrl* caster = SubSkill().Ctrl().Live()) {
        if (SkillComponentBase* skills = caster->SkillComponent()) skills->SkillTargetDic.erase(_claimedId);
    }
    // The id is forgotten even when the caster is gone; an empty id means that nothing is claimed.
    _claimedId.clear();
}

void SkillTrigger_LaserHitEnemy::Search() {
    // The old claim goes before anything else, so the beam remembers one claim at most and the
    // early returns below leave none behind.
    ReleaseClaim();
    // Set before the checks, so a search that fails also waits 0.3 s: after one at 12.0 the next
    // comes once the clock has passed 12.3.
    _searchTime = Now() + 0.3f;
    CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    if (!caster || !_runeSkillDt) {
        _target = nullptr;
        return;
    }
    const auto side = static_cast<SkillTargetEnum>(_runeSkillDt->runeFxData().skillTarget);
    const engine::Vec3 pos = caster->SelfTrans().Position();
    CharacterBaseCtrl* found = nullptr;
    using Search = RuneSkillData::SearchEnemyType;
    switch (_runeSkillDt->SearchType) {
        case Search::MinDis:
            found = SkillTools::GetSkillTarget_MinDis(*caster, side, true, _range, true);
            break;
        case Search::MaxDis:
            found = SkillTools::GetSkillTarget_MaxDis(*caster, side, true, _range, true);
            break;
        case Search::MinHp:
            found = SkillTools::GetSkillTarget_MinHp(*caster, pos, side, true, _range);
            break;
        case Search::MaxHp:
            found = SkillTools::GetSkillTarget_MaxHp(*caster, pos, side, true, _range);
            break;
        case Search::Random:
            found = SkillTools::GetSkillTarget_Random(*caster, pos, side, true, _range, nullptr);
            break;
        case Search::MinHpPercent:
            found = SkillTools::GetSkillTarget_MinHpPercent(*caster, pos, side, true, _range, true);
            break;
        // A search type without a case finds nobody, which drops the current target.
        default:
            break;
    }
    // A new target can be hit in the same frame. Finding the same fighter again leaves the time
    // alone, so the repeated searches do not add hits.
    if (found != _target.TryGet()) _nextAtkTime = 0.0f;
    _target = found;
    if (!found) return;
    _claimedId = found->OwnerID();
    if (SkillComponentBase* skills = caster->SkillComponent()) {
        // An entry that already exists for this fighter is kept as it is.
        skills->SkillTargetDic.try_emplace(_claimedId, _runeSkillDt->SkillId());
    }
}

void SkillTrigger_LaserHitEnemy::End() {
    SkillTriggerBase::End();
    // The target leaves the caster's claims with the beam, as a new search would release it.
    ReleaseClaim();
    _target = nullptr;
    ReturnToPool(_fx);
    ReturnToPool(_hitFx);
}

// --- SkillTrigger_IgnoreTarget --------------------------------------------------------------

SkillTrigger_IgnoreTarget::SkillTrigger_IgnoreTarget(int index, SubSkillBase& subSkill,
                                                     ConditionPtr condition, const cast::IgnoreTarget& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)), _checkInterval(params.checkInterval) {}

void SkillTrigger_IgnoreTarget::Start() {
    SkillTriggerBase::Start();
    SubSkillBase& subSkill = SubSkill();
    const CharacterBaseCtrl* target = TargetFighter(subSkill);
    // With nobody to leave out, the sub-skill finishes at once, not as a hit.
    if (!target) {
        FightBus<FightMsg::SkillFinish>::Send(subSkill.Notify(), false);
        return;
    }
    const float now = Now();
    HitHistory& history = *subSkill.HitHistory();
    const auto entry = history.find(target->OwnerID());
    // Stores the time until which the fighter is held back. A hold still running is not extended:
    // with an interval of 1, a start at 5 stores 6, another at 5.5 changes nothing, and one at 6
    // stores 7.
    if (entry == history.end()) {
        history[target->OwnerID()] = now + _checkInterval;
    } else if (entry->second <= now) {
        entry->second = now + _checkInterval;
    }
}

}  // namespace game::SkillTrigger
