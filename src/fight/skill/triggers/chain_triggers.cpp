/*
 * Builds a chain of links that fly from fighter to fighter and announce a hit at each arrival.
 * Start makes the first link and SelectTarget aims it; Action then updates the links, and a link
 * that arrives strikes, appends the next one and has it aimed in turn. The links share the
 * trigger's remaining strike count, its list of fighters to leave out and the list that holds them
 * all. A search without a result sends SkillFinish. Effects go back by timer, after the chain ends
 * or after a link is abandoned.
 */
#include "fight/skill/triggers/chain_triggers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/messages/fight_msg.h"
#include "fight/model/model_entity.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "foundation/timers/timer_system.h"

namespace game::SkillTrigger {

namespace {

// A link that found nobody keeps whatever it holds this long before giving it back.
constexpr int kAbandonedLinkClearMs = 1000;
// The links stay drawn this long after the chain ends.
constexpr int kLinksClearMs = 500;

// A null pointer and a dead fighter count the same here; callers that must tell them apart test
// the pointer themselves.
bool Alive(const CharacterBaseCtrl* fighter) { return fighter && !fighter->HasDead; }

engine::Vec3 EffectPoint(const CharacterBaseCtrl& fighter) {
    const engine::Transform* point = fighter.TranFx();
    return point ? point->Position() : fighter.SelfTrans().Position();
}

// Head falls back to the effect point when the fighter has no model or the model has no HP bar
// transform.
engine::Transform* HitPoint(CharacterBaseCtrl& fighter, BodyBips body) {
    switch (body) {
        case BodyBips::BodySurroundRoot:
            return fighter.TranSurroundFxStay();
        case BodyBips::Head: {
            ModelEntity* model = fighter.modelEntity();
            if (model && model->Transform_HpBar) return model->Transform_HpBar.TryGet();
            return fighter.TranFx();
        }
        default:
            return fighter.TranFx();
    }
}

/// Gives a pooled effect back and forgets it, so that a late second return cannot take it
/// from whoever the pool lent it to next.
void GiveBack(engine::Ref<engine::GameObject>& fx, bool unlessSelfEnding) {
    engine::GameObject* object = fx.TryGet();
    fx = nullptr;
    // An effect that removes itself is only forgotten here; returning it as well would give it
    // back twice.
    if (!object || (unlessSelfEnding && fx::RemovesItself(*object))) return;
    fx::Return(object);
}

}  // namespace

// --- ChainItem -----------------------------------------------------------------------------

bool SkillTrigger_FxConnectTarget::ChainItem::HasSameHitFx(const CharacterBaseCtrl* target,
                                                           const std::string& fxName) {
    const engine::Transform* point = target ? target->TranFx() : nullptr;
    if (!point) return false;
    const std::string name = "Effect_" + fxName;
    return std::any_of(point->Children().begin(), point->Children().end(),
                       [&](const engine::Transform* child) { return child->GameObject().Name() == name; });
}

// May run twice for one link, from the timer in Abandon and from the one in the trigger's End.
// GiveBack empties each reference, so the second run finds nothing to return.
void SkillTrigger_FxConnectTarget::ChainItem::Clear() {
    GiveBack(_fxHead, false);
    GiveBack(_fxChain, true);
    GiveBack(_fxHit, true);
}

void SkillTrigger_FxConnectTarget::ChainItem::Abandon() {
    // The rules ask again every frame; once is enough, since the clear is the same each time.
    if (_abandoned) return;
    _abandoned = true;
    // Owning: the trigger and its list may be gone by then.
    TimerSystem::Inst().AddModeTimer(kAbandonedLinkClearMs,
                                     Callback<>::From([self = shared_from_this()] { self->Clear(); }), true);
}

void SkillTrigger_FxConnectTarget::ChainItem::Update(SkillTrigger_FxConnectTarget& trigger) {
    _curTime += engine::World::Current().Time().deltaTime;
    // Once the start fighter is dead or gone, its last point stays in use, so the line keeps its
    // anchor.
    if (const CharacterBaseCtrl* start = _chainStart.TryGet(); Alive(start))
        _chainStartPos = EffectPoint(*start);

    CharacterBaseCtrl* target = _target.TryGet();
    if (!target) {
        // _aimed separates a fighter lost in flight from a search that found nobody, for which
        // SelectTarget has already given up. After a strike the loss no longer matters to the
        // chain, and only the effects are cleared.
        if (_aimed && !_hasHit) {
            // Destroyed on the way: nothing left to strike, so the chain ends here.
            _aimed = false;
            trigger.GiveUp();
        }
        Abandon();
        return;
    }
    // A fighter that dies on the way keeps its last point and is still struck; only a missing one
    // stops the link.
    if (Alive(target)) _chainStartEnd = EffectPoint(*target);

    if (engine::GameObject* line = _fxChain.TryGet()) {
        engine::Transform& t = line->Transform();
        t.SetPosition(_chainStartPos);
        // Looks at a point of the start's own height, so the line stays level between fighters who
        // stand higher or lower.
        t.LookAt({_chainStartEnd.x, _chainStartPos.y, _chainStartEnd.z});
        const float d = SkillTools::XZMagnitude(_chainStartPos, _chainStartEnd);
        // The share of the flight done, capped at 1; a flight time of 0 gives full length at once
        // and avoids the division. With _flyTime 0.4 and a distance of 5, the z scale is 1 + 4 *
        // 0.25 = 2 after 0.1 s and reaches 5 at 0.4 s.
        const float grown = trigger._flyTime > 0.0f ? std::min(1.0f, _curTime / trigger._flyTime) : 1.0f;
        t.SetLocalScale({1.0f, 1.0f, 1.0f + (d - 1.0f) * grown});
    }

    // _hasHit limits the link to one strike, while the code above goes on stretching its line
    // between the two fighters.
    if (_hasHit || _curTime < trigger._flyTime) return;
    Strike(trigger);
}

// Needs a target that still exists, which Update has checked just before the call.
void SkillTrigger_FxConnectTarget::ChainItem::Strike(SkillTrigger_FxConnectTarget& trigger) {
    _hasHit = true;
    // Lowered before the hit is announced, so listeners already see the new count. With 3 strikes
    // the count goes 2, 1, 0; the first two arrivals each append a link and the third does not.
    trigger._hitCount -= 1;
    engine::Ref<CharacterBaseCtrl> target = _target;
    const CharacterBaseCtrl* caster =
        trigger.SubSkill().Ctrl().IsNull() ? nullptr : &trigger.SubSkill().Ctrl().Fields();
    // A chain that comes back to its caster still announces the hit, but hangs no effect and goes
    // no further.
    const bool onCaster = target.TryGet() == caster;
    if (!onCaster && !HasSameHitFx(target.TryGet(), trigger._fxHitStr)) HangHitFx(trigger, *target);

    _hasFinish = true;
    // A fighter without a collider cannot be announced, yet its strike has been counted and the
    // chain goes on from it.
    if (engine::Collider* collider = target ? target->CtrlController.TryGet() : nullptr) {
        FightBus<FightMsg::HitBroadcast>::Send(trigger.SubSkill().Notify(), *collider,
                                               target->SelfTrans().Position(), OnTriggerType::Enter);
    }

    // The hit may have finished the sub-skill (its hit trigger's count ran out): no further link.
    if (onCaster || trigger.IsEnded() || trigger._hitCount <= 0) return;
    auto next = std::make_shared<ChainItem>();
    next->_chainStart = target;
    // Gives the new link a place to search and draw from even if the fighter just struck is
    // destroyed before it is needed.
    next->_chainStartPos = _chainStartEnd;
    trigger._chainList->push_back(next);
    // Must come before SelectTarget: the struck fighter stands at the very start of the next
    // search and would otherwise be the nearest candidate.
    trigger._playerArr.push_back(target);
    trigger.SelectTarget(*next);
}

void SkillTrigger_FxConnectTarget::ChainItem::HangHitFx(const SkillTrigger_FxConnectTarget& trigger,
                                                        CharacterBaseCtrl& target) {
    _fxHit = fx::Take(trigger._fxHitStr, true);
    engine::GameObject* hit = _fxHit.TryGet();
    if (!hit) return;
    engine::Transform& t = hit->Transform();
    t.SetParent(HitPoint(target, trigger._body), false);
    // A pooled effect can still carry the offset and size of its last use, so both are reset once
    // the new parent is set.
    t.SetLocalPosition({0.0f, 0.0f, 0.0f});
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
}

// --- SkillTrigger_FxConnectTarget ---------------------------------------------------------

SkillTrigger_FxConnectTarget::SkillTrigger_FxConnectTarget(int index, SubSkillBase& subSkill,
                                                           ConditionPtr condition,
                                                           const cast::FxConnectTarget& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _fxHeadStr(params.fxHead),
      _fxChainStr(params.fxChain),
      _flyTime(params.flyTime),
      _hitCount(params.hitCount),
      _startBySelf(params.startBySelf),
      _dis(params.dis),
      _fxHitStr(params.fxHit),
      _body(params.body) {}

void SkillTrigger_FxConnectTarget::GiveUp() {
    // A chain that has already ended sends no second finish.
    if (IsEnded()) return;
    FightBus<FightMsg::SkillFinish>::Send(SubSkill().Notify(), false);
}

void SkillTrigger_FxConnectTarget::Start() {
    SkillTriggerBase::Start();
    // Giving up sends SkillFinish, which may drop the last holder of the sub-skill; this reference
    // keeps it until the method returns.
    const auto keep = SubSkill().shared_from_this();
    const RoomDataManager* room = RoomDataManager::instance();
    _playerArr.clear();
    if (const HitHistoryPtr& history = SubSkill().HitHistory()) {
        // Every id in the history is left out, whatever time is stored with it.
        for (const auto& [id, until] : *history)
            _playerArr.emplace_back(room ? room->GetPlayerCtrl(id) : nullptr);
    }
    _chainList->clear();

    CharacterBaseCtrl* start = nullptr;
    if (_startBySelf) {
        start = SubSkill().Ctrl().Live();
    } else if (const SkillTargetPtr& target = SubSkill().SkillTarget(); target && room) {
        start = room->GetPlayerCtrl(target->TargetId);
    }
    if (!start) {
        GiveUp();
        return;
    }
    auto first = std::make_shared<ChainItem>();
    first->_chainStart = start;
    first->_chainStartPos = EffectPoint(*start);
    _chainList->push_back(first);
    SelectTarget(*first);
}

void SkillTrigger_FxConnectTarget::SelectTarget(ChainItem& chainItem) {
    const engine::Held<CharacterBaseCtrl>& caster = SubSkill().Ctrl();
    const SkillTargetPtr& aim = SubSkill().SkillTarget();
    CharacterBaseCtrl* found = nullptr;
    // Without a caster no search is made, and the link takes the same path as one that found
    // nobody.
    if (!caster.IsNull()) {
        std::vector<CharacterBaseCtrl*> excluded;
        excluded.reserve(_playerArr.size());
        for (const engine::Ref<CharacterBaseCtrl>& f : _playerArr) excluded.push_back(f.TryGet());
        const CharacterBaseCtrl* start = chainItem._chainStart.TryGet();
        const engine::Vec3 from = start ? start->SelfTrans().Position() : chainItem._chainStartPos;
        // A caster that has died still names its side.
        found = SkillTools::GetSkillTarget_RemoveSomedies(
            from, caster.Fields(), aim ? aim->TargetType : SkillTargetEnum::Enemy, excluded, _dis);
    }
    // Set to null as well when the search fails; the next Update then abandons the link.
    chainItem._target = found;
    if (!found) {
        GiveUp();
        return;
    }
    chainItem._aimed = true;
    // The line is taken only once there is a fighter to reach, so a failed link never draws one.
    chainItem._fxChain = fx::Take(_fxChainStr, true);
    chainItem._chainStartEnd = EffectPoint(*found);
}

void SkillTrigger_FxConnectTarget::Action() {
    // A strike or a lost target may finish the sub-skill in the middle of the loop; this keeps it
    // alive until the pass is over.
    const auto keep = SubSkill().shared_from_this();
    // Counted anew each turn: a strike appends the next link, which moves in the same frame.
    for (size_t i = 0; i < _chainList->size(); ++i) {
        // A copy of the pointer, because a strike appends to the vector, which may move its
        // elements while this link is still running.
        const ChainItemPtr link = (*_chainList)[i];
        link->Update(*this);
    }
}

void SkillTrigger_FxConnectTarget::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    // A chain that never got a first link has nothing to return and needs no timer.
    if (_chainList->empty()) return;
    const std::shared_ptr<ChainList> links = _chainList;
    TimerSystem::Inst().AddModeTimer(kLinksClearMs, Callback<>::From([links] {
                                         for (const ChainItemPtr& link : *links) link->Clear();
                                         links->clear();
                                     }),
                                     true);
}

}  // namespace game::SkillTrigger
