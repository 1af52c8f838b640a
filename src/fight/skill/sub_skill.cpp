/*
 * Runs a sub-skill from its start to its end over a message bus of its own. `Init` connects the
 * bus to the ending methods, `StartLogic` starts at once or after a delay, and `StartNow` enters
 * the sub-skill in the caster's running list and hands its triggers to the manager. `SkillFinish`,
 * `SkillShutdown` and `FastStop` mark it as ended, take it off that list and then call
 * `_skillPerf`. The mark also stops a start that is still waiting on its timer. The effect may
 * vanish at any time, so methods fetch it through `TryGet` and check it.
 */
#include "fight/skill/sub_skill.h"

#include <exception>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "foundation/core/layer_manager.h"
#include "foundation/core/value_parse_tool.h"
#include "foundation/fx/fx_duration.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer_system.h"

namespace game {

namespace {

constexpr float kMillisecondsPerSecond = 1000.0f;
// Vanish effects that remove nothing by themselves go back this long after they show.
constexpr int kHitFxReturnMs = 300;
// A lingering area keeps its effect this long of game time.
constexpr int kAreaFxReturnMs = 3000;
constexpr const char* kTiltedHitFx = "Effect_109019";
constexpr float kTiltedHitFxYaw = 45.0f;

bool IsFighterLayer(int layer) {
    return layer == LayerManager::LAYER_PLAYER_MONSTER || layer == LayerManager::LAYER_PLAYER_IGNOREWALL ||
           layer == LayerManager::LAYER_PLAYER_ROLE;
}

/// Gives a pooled effect back under its own name.
void ReturnToPool(engine::GameObject& fx) {
    // The pool is keyed by the effect's name, so an effect must still bear the name it was taken
    // under.
    if (GamePool* pool = GamePool::instance()) pool->RecycleGO(fx.Name(), &fx.Transform());
}

/// Whether the effect returns itself by its own lifetime.
bool RemovesItself(const engine::GameObject& fx) {
    const FxDuration* duration = fx.GetComponent<FxDuration>();
    // A missing component or a lifetime of zero means that someone else has to give the effect
    // back.
    return duration && duration->DestroyTime > 0;
}

}  // namespace

SubSkillBase::SubSkillBase() : _hitHistory(std::make_shared<game::HitHistory>()) {}

SubSkillBase::SubSkillBase(bool addToRunningList) : SubSkillBase() { _addToRunningList = addToRunningList; }

SubSkillBase::~SubSkillBase() {
    // The triggers' conditions may listen on the bus: they go before it.
    _triggers.clear();
}

void SubSkillBase::Init(CharacterBaseCtrl& ctrl, const std::string& mainSkillId,
                        const std::string& subSkillId) {
    _ctrl = engine::Hold(ctrl);
    // Clears the bus before listening, so a second `Init` does not handle each message twice.
    // Triggers that listen from their constructors must therefore be made after `Init`, or they
    // would be cut off here.
    _notify.CleanUp();
    // The bus is the sub-skill's own, so its listeners may name the sub-skill plainly.
    FightBus<FightMsg::CreateFx>::Listen(
        _notify, Callback<engine::GameObject&>::From([this](engine::GameObject& fx) { CreateFx(fx); }));
    FightBus<FightMsg::SkillFinish>::Listen(_notify,
                                            Callback<bool>::From([this](bool byHit) { SkillFinish(byHit); }));
    FightBus<FightMsg::AdvanceSkillFinish>::Listen(_notify,
                                                   Callback<>::From([this] { AdvanceSkillFinish(); }));
    FightBus<FightMsg::SkillShutDown>::Listen(_notify, Callback<>::From([this] { SkillShutdown(); }));
    _mainSkillId = mainSkillId;
    _subSkillId = subSkillId;
    // The ids are copied so that `CheckHistory` can tell friend from foe without asking the
    // caster, who may be gone while the sub-skill still hits.
    _atkerId = ctrl.OwnerID();
    _skillSideId = ctrl.SideID();
}

// The form without a fighter: the caster and the attacker ids are not set here. With no caster,
// `StartNow` goes on only if `useLimits` is not `Alive`. The configuration text is also filed in
// the registry under the sub-skill's id.
void SubSkillBase::Init(const std::string& mainSkillId, const std::string& subSkillId,
                        const std::string& configStr) {
    _mainSkillId = mainSkillId;
    _subSkillId = subSkillId;
    _notify.CleanUp();
    FightBus<FightMsg::CreateFx>::Listen(
        _notify, Callback<engine::GameObject&>::From([this](engine::GameObject& fx) { CreateFx(fx); }));
    FightBus<FightMsg::SkillFinish>::Listen(_notify,
                                            Callback<bool>::From([this](bool byHit) { SkillFinish(byHit); }));
    FightBus<FightMsg::SkillShutDown>::Listen(_notify, Callback<>::From([this] { SkillShutdown(); }));
    FightBus<FightMsg::AdvanceSkillFinish>::Listen(_notify,
                                                   Callback<>::From([this] { AdvanceSkillFinish(); }));
    _configStr = configStr;
    auto& registry = SkillTrigger::ParseSkillTxt::Instance();
    registry.AddConfigStr(subSkillId, configStr);
    registry.Parse(subSkillId, configStr);
}

void SubSkillBase::CalculateDamage() {
    // Throws, so a call that ends up here is noticed instead of passing as no damage.
    throw std::logic_error("SubSkillBase::CalculateDamage is not implemented");
}

void SubSkillBase::StartLogic(const std::string& /*atkerId*/) {
    if (_delayTime <= 0.0f) {
        StartNow();
        return;
    }
    // Seconds become whole milliseconds and the rest is cut off: 1.5 gives 1500.
    const int delayMs = static_cast<int>(_delayTime * kMillisecondsPerSecond);
    // The timer holds only a weak pointer. It does not keep the sub-skill alive, and if the
    // sub-skill is gone when the timer fires, nothing starts.
    const std::weak_ptr<SubSkillBase> self = weak_from_this();
    TimerSystem::Inst().AddTimer(delayMs, Callback<>::From([self] {
                                     if (const auto subSkill = self.lock()) subSkill->StartNow();
                                 }),
                                 true);
}

void SubSkillBase::StartNow() {
    // Stopped while it waited (a fear, a chicken, the level's end): it never joins the list.
    if (_hasEnded) return;
    CharacterBaseCtrl* caster = _ctrl.Live();
    // Tested at the real start and not when the delay began, so a caster who dies during the wait
    // cancels the skill.
    if (useLimits == UseLimits::Alive && (!caster || caster->HasDead)) return;
    // A trigger that finishes the sub-skill takes it off the running list, which may be its last
    // owner. This pointer keeps it alive until the method returns.
    const auto keep = shared_from_this();
    if (_addToRunningList && caster && caster->SkillComponent()) {
        caster->SkillComponent()->RunningList().push_back(keep);
    }
    auto* manager = SkillTrigger::SkillTriggerManager::Instance();
    if (!manager || _triggers.empty()) return;
    if (caster) InitPos = caster->SelfTrans().Position();
    // A trigger may finish the sub-skill inside its first update; the rest are then ended
    // already and leave the manager at its next pass.
    const auto triggers = _triggers;
    for (const auto& trigger : triggers) manager->AddTrigger(trigger);
}

// Decides whether a touch counts as a hit. The history stores, per fighter, the time until which
// further hits are refused. With an interval of 0.5, a hit at 10.0 stores 10.5; a touch at 10.5 is
// still refused, because the time must be strictly later, and one at 10.6 counts.
bool SubSkillBase::CheckHistory(engine::Collider& other, float checkInterval) {
    // Anything that is not on a fighter layer counts each time and leaves no entry in the history.
    if (!IsFighterLayer(other.GameObject().Layer())) return true;
    CharacterBaseCtrl* fighter = other.GameObject().GetComponent<CharacterBaseCtrl>();
    const SkillTargetEnum side = _skillTarget ? _skillTarget->TargetType : SkillTargetEnum::Enemy;
    if (!fighter || !SkillTools::IsTargetByTargetEnum(side, _atkerId, _skillSideId, fighter)) return false;
    const float now = engine::World::Current().Time().time;
    const auto entry = _hitHistory->find(fighter->OwnerID());
    if (entry != _hitHistory->end() && !(now > entry->second)) return false;
    (*_hitHistory)[fighter->OwnerID()] = now + checkInterval;
    LastHitPlayer = fighter;
    return true;
}

// Positions and angles add up, while the remaining fields are taken from `b` even where it holds
// nothing. The order of several combines therefore matters: the last one decides the target.
void SubSkillBase::Combine(const game::SkillTarget& b) {
    if (!_skillTarget) _skillTarget = std::make_shared<game::SkillTarget>();
    game::SkillTarget& own = *_skillTarget;
    own.StartPos = own.StartPos + b.StartPos;
    // The flag is taken from both sides and not from the sum. Turns of 90 and -90 add up to zero,
    // which alone could not show that a turn was given.
    own.StartEulerMerged = own.HasTurn() || b.HasTurn();
    own.StartEuler = own.StartEuler + b.StartEuler;
    own.RelativeEuler = b.RelativeEuler;
    own.TargetId = b.TargetId;
    own.TargetType = b.TargetType;
    own.TargerPos = b.TargerPos;
    own.SkillId = b.SkillId;
}

engine::GameObject* SubSkillBase::Fx() const { return _fx.TryGet(); }

void SubSkillBase::SetSkillPerf(std::unique_ptr<SkillPerfBase> perf) { _skillPerf = std::move(perf); }

Element SubSkillBase::skillElement() const {
    // The element is the second character of an id with at least six. "230015" gives 3, and any
    // character outside '1' to '4' gives `None`.
    if (_mainSkillId.size() < 6) return Element::None;
    const int digit = _mainSkillId[1] - '0';
    return digit >= 1 && digit <= 4 ? static_cast<Element>(digit) : Element::None;
}

void SubSkillBase::SetFx(engine::GameObject* fx) { _fx = fx; }

void SubSkillBase::RecycleGo() {
    engine::GameObject* fx = _fx.TryGet();
    // Forget it first: once back in the pool it may serve another cast.
    _fx = nullptr;
    // An effect with a lifetime of its own is only forgotten here, as it would otherwise be given
    // back twice.
    if (fx && !RemovesItself(*fx)) ReturnToPool(*fx);
}

// Passes the effect on together with the duty to return it. A later `RecycleGo` finds nothing to
// do.
engine::GameObject* SubSkillBase::HandOnFx() {
    engine::GameObject* fx = _fx.TryGet();
    _fx = nullptr;
    return fx;
}

void SubSkillBase::PlayHitFx() {
    engine::GameObject* fx = _fx.TryGet();
    GamePool* pool = GamePool::instance();
    // Without the sub-skill's effect there is nowhere to show them: take none.
    if (!fx || !pool) return;
    const auto data = SkillTrigger::ParseSkillTxt::Instance().GetRuneSkillData(_mainSkillId);
    if (!data) return;
    const engine::Vec3 at = fx->Transform().Position();
    // The record lists the effect names with '|' between them, so "A|B" shows two effects in the
    // same place.
    for (const auto& name : ValueParseTool::ToStrs(data->runeFxData().disappear, '|')) {
        engine::Ref<engine::GameObject> hit = pool->GetGO(name, true, PoolType::Effect);
        if (!hit) continue;
        if (hit->Name().find(kTiltedHitFx) != std::string::npos) {
            hit->Transform().SetRotation(engine::Quat::Euler({0.0f, kTiltedHitFxYaw, 0.0f}));
        }
        hit->Transform().SetPosition(at);
        const FxDuration* duration = hit->GetComponent<FxDuration>();
        if (duration && duration->DestroyTime != 0) continue;
        // The callback holds the effect and not the sub-skill, which may be gone 300 ms later. The
        // effect is checked again for the same reason.
        TimerSystem::Inst().AddTimer(kHitFxReturnMs, Callback<>::From([hit] {
                                         if (hit) ReturnToPool(*hit.Get());
                                     }),
                                     false);
    }
}

void SubSkillBase::CreateFx(engine::GameObject& fx) {
    // Stored before the message goes out, so a listener that asks for `Fx` already gets the new
    // effect.
    _fx = &fx;
    FightBus<FightMsg::BroadTrigger>::Send(_notify);
}

void SubSkillBase::LeaveRunningList() {
    CharacterBaseCtrl* caster = _ctrl.Live();
    SkillComponentBase* component = caster ? caster->SkillComponent() : nullptr;
    if (!component) return;
    // Erasing can release the last shared owner, so `SkillFinish`, `SkillShutdown` and `FastStop`,
    // which use members afterwards, take a `keep` pointer first.
    std::erase_if(component->RunningList(), [this](const SubSkillPtr& s) { return s.get() == this; });
}

// Only leaves the list. The sub-skill is not marked as ended and `_skillPerf` is not called, so a
// later `SkillFinish` still does its full work.
void SubSkillBase::AdvanceSkillFinish() { LeaveRunningList(); }

void SubSkillBase::SkillShutdown() {
    // `lock` gives null when no shared pointer owns the object, where `shared_from_this` would
    // throw.
    const auto keep = weak_from_this().lock();
    _hasEnded = true;
    LeaveRunningList();
    if (_skillPerf) _skillPerf->ShutDown();
}

void SubSkillBase::SkillFinish(bool FinishByHit) {
    const auto keep = weak_from_this().lock();
    _hasEnded = true;
    LeaveRunningList();
    try {
        // By now the sub-skill is marked and off the list, so an exception here costs only the
        // rest of the finish. It is logged and does not reach whoever sent the message.
        if (_skillPerf) _skillPerf->SkillFinish(FinishByHit);
    } catch (const std::exception& e) {
        engine::log::Error("{}", e.what());
    }
}

void SubSkillBase::FastStop() {
    const auto keep = weak_from_this().lock();
    _hasEnded = true;
    LeaveRunningList();
    try {
        if (_skillPerf) _skillPerf->FastFinish();
    } catch (const std::exception& e) {
        engine::log::Error("{}", e.what());
    }
}

void SubSkillAround::ActiveFly(bool fly) {
    _fly = fly;
    FightBus<FightMsg::BlatesActiveFly>::Send(_notify, fly);
}

void SubSkillAround::ActiveFlyEffect(bool active) {
    FightBus<FightMsg::BlatesActiveFlyEffect>::Send(_notify, active);
}

void SubSkillAround::Reset() { FightBus<FightMsg::BlateResetPosition>::Send(_notify); }

// Sends the fly message directly and not through `ActiveFly`, so `_fly` keeps its value.
void SubSkillAround_Bullet::Fire() { FightBus<FightMsg::BlatesActiveFly>::Send(_notify, true); }

void SubSkill_Gun::Combine(const game::SkillTarget& b) {
    SubSkillBase::Combine(b);
    auto* own = dynamic_cast<SkillTarget_Gun*>(_skillTarget.get());
    const auto* gun = dynamic_cast<const SkillTarget_Gun*>(&b);
    // The parent is carried over only when both targets are of the gun kind. The base creates a
    // plain target if none was set, so a gun target has to be in place before the first combine.
    if (own && gun) own->FxParent = gun->FxParent;
}

void SubSkill_Area::RecycleFx() {
    // A channelled area gives its effect up at once. Any other hands it to a timer for 3000 ms, so
    // that it outlasts the sub-skill.
    if (_isChannel) {
        RecycleGo();
        return;
    }
    engine::Ref<engine::GameObject> fx = HandOnFx();
    if (!fx) return;
    TimerSystem::Inst().AddTimer(kAreaFxReturnMs, Callback<>::From([fx] {
                                     if (fx) ReturnToPool(*fx.Get());
                                 }),
                                 true);
}

}  // namespace game
