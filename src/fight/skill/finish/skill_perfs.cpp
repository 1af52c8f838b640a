/*
 * Finishes projectiles, chains, splits and delayed sub-skills. The usual path is to clean the bus
 * and end the triggers, read the effect's position, then aim and start the follow-ups. The effect
 * is either recycled or moved on through `FxHandOver`; once it has moved, the finishing sub-skill
 * must not recycle it, which is why several paths return early. Kinds that resume their sub-skill
 * from a timer hold it weakly, so a late callback does nothing once it is gone. Chains also pass
 * on their hit history, which some of them use to leave out fighters already struck.
 */
#include "fight/skill/finish/skill_perfs.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/skill/collider/skill_collider.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "foundation/pool/game_pool.h"

namespace game {

namespace {

using engine::Vec3;

// Null counts as dead, so the result of `Live()` can be passed straight in.
bool Alive(const CharacterBaseCtrl* ctrl) { return ctrl && !ctrl->HasDead; }

// The finish effect on the ground where the projectile stopped; it ends by its own lifetime.
void ShowFinishFx(SubSkillBase& subSkill, const std::string& name,
                  engine::Ref<engine::GameObject>& finishFx) {
    engine::GameObject* fx = subSkill.Fx();
    // The place is read from the projectile's effect, so this has to run before that effect is
    // recycled.
    if (!fx || name.empty()) return;
    finishFx = TakeFromPool(name, PoolType::Effect);
    if (!finishFx) return;
    const Vec3 at = fx->Transform().Position();
    // The height is fixed: a projectile that stopped at (3, 2, 7) shows the effect at (3, 0.5, 7).
    finishFx->Transform().SetPosition({at.x, 0.5f, at.z});
}

// The fighters of a hit history, for leaving them out of a search.
std::vector<CharacterBaseCtrl*> HistoryPlayers(const HitHistoryPtr& history) {
    std::vector<CharacterBaseCtrl*> players;
    if (!history) return players;
    const RoomDataManager* room = RoomDataManager::instance();
    // Being in the history is enough to be left out; the value stored with the id is not read.
    // Without a room each id gives a null entry, so the search has to accept nulls.
    for (const auto& [id, until] : *history) players.push_back(room ? room->GetPlayerCtrl(id) : nullptr);
    return players;
}

// Gives the effect to the first follow-up started; the others start without it.
struct FxHandOver {
    explicit FxHandOver(SubSkillBase& from) : from(&from) {}
    void To(SubSkillBase& next) {
        if (done) return;
        // Set even when there is no effect to give: `done` tells that a follow-up was reached, not
        // that an effect moved.
        done = true;
        if (engine::GameObject* fx = from->HandOnFx()) next.SetFx(fx);
    }
    SubSkillBase* from;
    bool done = false;
};

}  // namespace

// --- The shared steps -------------------------------------------------------------------

Vec3 SkillPerfFlyBase::Face(const CharacterBaseCtrl& target) const {
    // Turns the effect towards the target and returns the same angles, so that the follow-up's
    // target and the visible effect agree.
    engine::GameObject* fx = _subSkill->Fx();
    const Vec3 from = FxPosition(Vec3::Zero());
    Vec3 dir = (target.Transform().Position() - from).Normalized();
    // A target exactly at the start point gives a direction of length zero, which defines no
    // rotation.
    if (dir.SqrMagnitude() <= 0.0f) dir = Vec3::Forward();
    const Vec3 euler = engine::Quat::LookRotation(dir).EulerAngles();
    if (fx) fx->Transform().SetRotation(engine::Quat::Euler(euler));
    return euler;
}

SkillTargetEnum SkillPerfFlyBase::OldSide() const {
    const SkillTargetPtr& target = _subSkill->SkillTarget();
    // A sub-skill without a target counts as aimed at enemies, the same default as in
    // `StartNextAtFx`.
    return target ? target->TargetType : SkillTargetEnum::Enemy;
}

Vec3 SkillPerfFlyBase::OldEuler() const {
    const SkillTargetPtr& target = _subSkill->SkillTarget();
    return target ? target->StartEuler : Vec3::Zero();
}

// --- Appoint ----------------------------------------------------------------------------

void SkillPerfAppoint::SkillFinish(bool /*FinishByHit*/) {
    CloseSteps();
    // Taken off the sub-skill, so the timer below returns the effect and `RecycleGo` is not
    // called.
    engine::GameObject* fx = _subSkill->HandOnFx();
    if (!fx) return;
    // The timer's own reference carries the effect for the 2000 ms; the callback does not touch
    // the sub-skill, which may be gone by then.
    engine::Ref<engine::GameObject> held(fx);
    TimerSystem::Inst().AddTimer(2000, Callback<>::From([held]() mutable { ReturnToPool(held); }), true);
}

// --- Delay by effect --------------------------------------------------------------------

void SkillPerfBase_DelayByFx::SkillFinish(bool /*FinishByHit*/) {
    const std::vector<TriggerPtr> triggers = _subSkill->Triggers();
    for (const TriggerPtr& trigger : triggers) {
        // Only flight triggers end now. The others and the bus stay active through the delay,
        // until `Finish` runs `CloseSteps`.
        if (trigger && trigger->IsFlight()) trigger->End();
    }
    if (engine::GameObject* fx = _subSkill->Fx()) {
        const Vec3 at = fx->Transform().Position();
        if (!_finishFxStr.empty()) {
            _finishFx = TakeFromPool(_finishFxStr, PoolType::Effect);
            // The height is at least 0.5: an effect at height 0.2 is raised to 0.5, one at height
            // 2 stays there.
            if (_finishFx) _finishFx->Transform().SetPosition({at.x, std::max(at.y, 0.5f), at.z});
        }
    }
    if (_delayTime > 0.0f) {
        // `self` is valid only while the sub-skill that owns it lives. Locking the weak pointer
        // checks that and holds the sub-skill through `Finish`.
        const std::weak_ptr<SubSkillBase> weak = _subSkill->weak_from_this();
        SkillPerfBase_DelayByFx* self = this;
        // Rounds to the nearest millisecond, so a product just below 300 does not become 299.
        const int ms = static_cast<int>(std::nearbyint(_delayTime * 1000.0f));
        _timer = TimerSystem::Inst().AddModeTimer(ms, Callback<>::From([weak, self] {
                                                      if (const auto keep = weak.lock()) self->Finish();
                                                  }),
                                                  true);
    } else {
        Finish();
    }
}

void SkillPerfBase_DelayByFx::Finish() {
    // Forgotten first: the timer has fired or was never set, and a `FastFinish` during the steps
    // below must not try to remove it.
    _timer = nullptr;
    // The steps below may drop the last other owner of the sub-skill, and this object would go
    // with it.
    const auto keep = _subSkill->shared_from_this();
    ReturnFinishFx();
    CloseSteps();
    // Comes before `RecycleGo` because the follow-ups start at the effect's position; they do not
    // take over the old angles.
    StartNextAtFx(false);
    _subSkill->RecycleGo();
}

void SkillPerfBase_DelayByFx::ReturnFinishFx() { ReturnToPool(_finishFx); }

void SkillPerfBase_DelayByFx::FastFinish() {
    SkillPerfBase::FastFinish();
    ReturnFinishFx();
    // Without this a pending delay would still reach `Finish` and start the follow-ups that a fast
    // finish leaves out.
    if (_timer) {
        TimerSystem::Inst().Remove(_timer);
        _timer = nullptr;
    }
}

// --- Delay damage -----------------------------------------------------------------------

void SkillPerfDelayDamage::SkillFinish(bool /*FinishByHit*/) {
    CloseSteps();
    const SkillTargetPtr& old = _subSkill->SkillTarget();
    // Read once, before the effect is handed on, so all follow-ups start from the same point.
    const Vec3 pos = FxPosition(old ? old->StartPos : Vec3::Zero());
    const Vec3 euler = old ? old->StartEuler : Vec3::Zero();
    const SkillTargetEnum side = old ? old->TargetType : SkillTargetEnum::Enemy;
    FxHandOver hand(*_subSkill);
    for (const SubSkillPtr& next : SubSkillQueue(NextSkills())) {
        if (!next) continue;
        // The effect and the hit history are given before the start, so the follow-up has both
        // from its first step.
        hand.To(*next);
        next->SetNextSkillHitHistory(_subSkill->HitHistory());
        StartNext(*next, NewTarget(euler, pos, "0", side));
    }
    // Without a follow-up nobody carries the effect on.
    if (!hand.done) _subSkill->RecycleGo();
}

// --- Projectiles ------------------------------------------------------------------------

void SkillPerfFlyBase::SkillFinish(bool FinishByHit) {
    CloseSteps();
    if (FinishByHit) {
        for (const SubSkillPtr& next : SubSkillQueue(NextSkills())) {
            // The follow-ups are aimed at this sub-skill's own target, not at a new one made from
            // the effect's position.
            if (next) StartNext(*next, _subSkill->SkillTarget());
        }
    } else {
        // Only a miss plays the hit effect here; it starts no follow-up.
        _subSkill->PlayHitFx();
    }
    _subSkill->RecycleGo();
}

int SkillPerfFlyChain::ChainDelayMs(float speed) {
    // Avoids dividing by zero. The caller also passes 0 when there is no record, which gives the
    // longest delay.
    if (speed == 0.0f) return 200;
    // Faster projectiles wait less: speed 8 gives 100 ms, and speed 4 or anything slower above
    // zero gives the full 200.
    return static_cast<int>(engine::Clamp(4.0f / speed * 200.0f, 0.0f, 200.0f));
}

void SkillPerfFlyChain::SkillFinish(bool FinishByHit) {
    const auto data = SkillTrigger::ParseSkillTxt::Instance().GetRuneSkillData(_subSkill->MainSkillId());
    TriggerPtr flight;
    _subSkill->Notify().CleanUp();
    for (const TriggerPtr& trigger : std::vector<TriggerPtr>(_subSkill->Triggers())) {
        if (!trigger) continue;
        // The flight trigger is left out of this pass. It ends at once on a miss, or in
        // `ChainStep` after the delay on a hit.
        if (trigger->IsFlight()) {
            flight = trigger;
        } else {
            trigger->End();
        }
    }
    _finishiByHit = FinishByHit;
    const int delay = ChainDelayMs(data ? data->Speed : 0.0f);
    if (!FinishByHit) {
        if (flight) flight->End();
        _subSkill->PlayHitFx();
        _subSkill->RecycleGo();
        return;
    }
    // Same guard as in the delay by effect: `self` is used only while its sub-skill can be locked.
    const std::weak_ptr<SubSkillBase> weak = _subSkill->weak_from_this();
    SkillPerfFlyChain* self = this;
    TimerSystem::Inst().AddTimer(delay, Callback<>::From([weak, self, flight] {
                                     if (const auto keep = weak.lock()) self->ChainStep(flight);
                                 }),
                                 true);
}

void SkillPerfFlyChain::ChainStep(const TriggerPtr& flight) {
    if (flight) flight->End();
    // Looked up after the delay and not captured before it, as the caster or the struck fighter
    // may be gone by now.
    CharacterBaseCtrl* caster = _subSkill->Ctrl().Live();
    CharacterBaseCtrl* struck = _subSkill->LastHitPlayer.TryGet();
    bool started = false;
    if (Alive(caster) && _finishiByHit && struck && !NextSkills().empty()) {
        FxHandOver hand(*_subSkill);
        for (const SubSkillPtr& next : SubSkillQueue(NextSkills())) {
            if (!next) continue;
            const Vec3 pos = FxPosition(Vec3::Zero());
            // Only the fighter just struck is left out of this search, so a chain can go from A to
            // B and back to A.
            CharacterBaseCtrl* found =
                SkillTools::GetSkillTarget_RemoveSomedies(pos, *caster, OldSide(), {struck}, 7.0f);
            // Skipped before the hand-over, so the effect stays available for a later follow-up
            // that does find a target.
            if (!found) continue;
            const Vec3 euler = Face(*found);
            SkillTargetPtr target = NewTarget(euler, pos, found->OwnerID(), OldSide());
            // The new target keeps the old side, so `OldSide()` gives the same answer for the next
            // follow-up.
            _subSkill->SetSkillTarget(target);
            hand.To(*next);
            StartNext(*next, target);
            next->SetNextSkillHitHistory(_subSkill->HitHistory());
            started = true;
        }
    }
    // A started follow-up now has the effect; recycling it here would take it away again.
    if (started) return;
    _subSkill->PlayHitFx();
    _subSkill->RecycleGo();
}

void SkillPerfFlashChain_Once::SkillFinish(bool FinishByHit) {
    _subSkill->Notify().CleanUp();
    EndAllTriggers();
    _finishiByHit = FinishByHit;
    if (!FinishByHit) {
        _subSkill->PlayHitFx();
        _subSkill->RecycleGo();
        return;
    }
    CharacterBaseCtrl* caster = _subSkill->Ctrl().Live();
    CharacterBaseCtrl* struck = _subSkill->LastHitPlayer.TryGet();
    bool started = false;
    if (Alive(caster) && struck && !NextSkills().empty()) {
        // Everyone in the history is left out, not just the last one struck, so the search does
        // not go back to earlier fighters. The list is built once and serves all follow-ups.
        const std::vector<CharacterBaseCtrl*> exclude = HistoryPlayers(_subSkill->HitHistory());
        const std::string struckId = struck->OwnerID();
        FxHandOver hand(*_subSkill);
        for (const SubSkillPtr& next : SubSkillQueue(NextSkills())) {
            if (!next) continue;
            const Vec3 pos = FxPosition(Vec3::Zero());
            CharacterBaseCtrl* found =
                SkillTools::GetSkillTarget_RemoveSomedies(pos, *caster, OldSide(), exclude, 20.0f);
            if (!found) continue;
            const Vec3 euler = Face(*found);
            hand.To(*next);
            StartNext(*next, NewTarget(euler, pos, struckId, OldSide()));
            next->SetNextSkillHitHistory(_subSkill->HitHistory());
            started = true;
        }
    }
    // A hit that finds nobody further ends without the hit effect, which only a miss plays.
    if (!started) _subSkill->RecycleGo();
}

void SkillPerfSingleChain_Once::SkillFinish(bool FinishByHit) {
    _subSkill->Notify().CleanUp();
    EndAllTriggers();
    _finishiByHit = FinishByHit;
    CharacterBaseCtrl* caster = _subSkill->Ctrl().Live();
    // Only the first follow-up is used. The test for an empty list has to come before `front()`,
    // which is not allowed on one.
    if (FinishByHit && Alive(caster) && !NextSkills().empty() && NextSkills().front()) {
        const std::vector<CharacterBaseCtrl*> exclude = HistoryPlayers(_subSkill->HitHistory());
        const Vec3 pos = FxPosition(Vec3::Zero());
        if (CharacterBaseCtrl* found =
                SkillTools::GetSkillTarget_RemoveSomedies(pos, *caster, OldSide(), exclude, _dis)) {
            // A copy of the pointer, which keeps the follow-up alive through its start whatever
            // happens to the list.
            const SubSkillPtr next = NextSkills().front();
            const Vec3 euler = Face(*found);
            FxHandOver(*_subSkill).To(*next);
            StartNext(*next, NewTarget(euler, pos, found->OwnerID(), OldSide()));
            next->SetNextSkillHitHistory(_subSkill->HitHistory());
            // Leaves without `Recycle`, as the effect now belongs to the follow-up.
            return;
        }
    }
    Recycle();
}

void SkillPerfSingleChain_Once::Recycle() {
    // A delay of zero or less recycles at once, without a timer.
    if (_delay <= 0.0f) {
        _subSkill->RecycleGo();
        return;
    }
    // The callback needs the sub-skill and not this behaviour, so the weak pointer is all it
    // captures.
    const std::weak_ptr<SubSkillBase> weak = _subSkill->weak_from_this();
    TimerSystem::Inst().AddModeTimer(static_cast<int>(_delay * 1000.0f), Callback<>::From([weak] {
                                         if (const auto keep = weak.lock()) keep->RecycleGo();
                                     }),
                                     true);
}

void SkillPerfFlyCurveFollow::SkillFinish(bool FinishByHit) {
    CloseSteps();
    if (FinishByHit) {
        const CharacterBaseCtrl* caster = _subSkill->Ctrl().Live();
        const Vec3 facing = caster ? caster->Transform().EulerAngles() : Vec3::Zero();
        const CharacterBaseCtrl* struck = _subSkill->LastHitPlayer.TryGet();
        for (const SubSkillPtr& next : SubSkillQueue(NextSkills())) {
            if (!next) continue;
            // A target already set on the follow-up is kept and adjusted; a default one is made
            // only when there is none.
            SkillTargetPtr target =
                next->SkillTarget() ? next->SkillTarget() : std::make_shared<SkillTarget>();
            // The prepared angles are an offset from the caster's facing: 30 degrees with a caster
            // turned to 90 gives 120. Without a live caster they stay as they are.
            target->StartEuler = target->StartEuler + facing;
            // Without a struck fighter the target keeps the id it had.
            if (struck) target->TargetId = struck->OwnerID();
            StartNext(*next, target);
        }
    } else {
        _subSkill->PlayHitFx();
    }
    _subSkill->RecycleGo();
}

void SkillPerfFlyDivision::SkillFinish(bool FinishByHit) {
    CloseSteps();
    if (!FinishByHit) {
        _subSkill->PlayHitFx();
        _subSkill->RecycleGo();
        return;
    }
    Vec3 base = Vec3::Zero();
    engine::GameObject* fx = _subSkill->Fx();
    if (fx) {
        const auto* collider = fx->GetComponent<SkillCollider>();
        const Vec3 hit = collider ? collider->HitPlayerPos : Vec3::Zero();
        // A `HitPlayerPos` of exactly zero counts as no recorded hit. The fan then opens around
        // angle 0 and not around the projectile's heading.
        if (hit.x != 0.0f || hit.y != 0.0f || hit.z != 0.0f) base = fx->Transform().EulerAngles();
    }
    const SubSkillQueue nexts = NextSkills();
    const int n = static_cast<int>(nexts.size());
    for (int i = 0; i < n; ++i) {
        if (!nexts[i]) continue;
        // Integer halving centres the fan: three follow-ups turn by −15, 0 and 15 degrees, four by
        // −30, −15, 0 and 15. A null entry keeps its index and so leaves a gap.
        const int k = i - n / 2;
        const Vec3 angles = base + Vec3{0.0f, 15.0f * static_cast<float>(k), 0.0f};
        if (fx) fx->Transform().SetRotation(engine::Quat::Euler(angles));
        SkillTargetPtr target = NewTarget(angles, FxPosition(Vec3::Zero()), "0", SkillTargetEnum::Enemy);
        _subSkill->SetSkillTarget(target);
        StartNext(*nexts[i], target);
        nexts[i]->SetNextSkillHitHistory(_subSkill->HitHistory());
    }
    // No follow-up was given the effect, so it is recycled however many have started.
    _subSkill->RecycleGo();
}

void SkillPerfFly_SameFx::SkillFinish(bool /*FinishByHit*/) {
    CloseSteps();
    CharacterBaseCtrl* caster = _subSkill->Ctrl().Live();
    if (Alive(caster) && !NextSkills().empty()) {
        FxHandOver hand(*_subSkill);
        for (const SubSkillPtr& next : SubSkillQueue(NextSkills())) {
            if (!next) continue;
            // The follow-up is aimed at the caster's own id, from where the effect is, with the
            // old angles and side. These are carried into the new target, so the next round reads
            // the same values.
            SkillTargetPtr target =
                NewTarget(OldEuler(), FxPosition(Vec3::Zero()), caster->OwnerID(), OldSide());
            _subSkill->SetSkillTarget(target);
            hand.To(*next);
            StartNext(*next, target);
            // Emptied in place and not replaced, so whoever shares this history sees it empty too.
            if (_subSkill->HitHistory()) _subSkill->HitHistory()->clear();
        }
        return;
    }
    // At once, whatever the effect's own lifetime.
    engine::Ref<engine::GameObject> fx(_subSkill->HandOnFx());
    ReturnToPool(fx);
}

void SkillPerfFly_NextSkill::SkillFinish(bool FinishByHit) {
    _subSkill->Notify().CleanUp();
    // Placed before `CloseSteps`, so the position is taken while the triggers have not yet been
    // ended.
    ShowFinishFx(*_subSkill, _finishFxStr, _finishFx);
    CloseSteps();
    if (FinishByHit) {
        const Vec3 pos = FxPosition(Vec3::Zero());
        for (const SubSkillPtr& next : SubSkillQueue(NextSkills())) {
            if (!next) continue;
            SkillTargetPtr target =
                next->SkillTarget() ? next->SkillTarget() : std::make_shared<SkillTarget>();
            // Only the start point is replaced; a target prepared on the follow-up keeps its
            // angles, side and id.
            target->StartPos = pos;
            StartNext(*next, target);
        }
    }
    _subSkill->RecycleGo();
}

// Hit and miss end alike, and follow-ups are not started even when some are set.
void SkillPerfFly_NoSub::SkillFinish(bool /*FinishByHit*/) {
    CloseSteps();
    _subSkill->PlayHitFx();
    _subSkill->RecycleGo();
}

void SkillPerfSpecial_NextSkill::SkillFinish(bool /*FinishByHit*/) {
    _subSkill->Notify().CleanUp();
    ShowFinishFx(*_subSkill, _finishFxStr, _finishFx);
    CloseSteps();
    // Follow-ups start on a miss as well as on a hit, and keep the old angles.
    StartNextAtFx(true);
    _subSkill->RecycleGo();
}

// The same finish as `SkillPerfSpecial_NextSkill`, but without a finish effect.
void SkillPerfSpecial_NextSkillEnd::SkillFinish(bool /*FinishByHit*/) {
    CloseSteps();
    StartNextAtFx(true);
    _subSkill->RecycleGo();
}

}  // namespace game
