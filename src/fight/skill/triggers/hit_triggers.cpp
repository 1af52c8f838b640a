/*
 * Turns contacts reported on a sub-skill's bus into damage, buffs, sounds and pooled hit effects.
 * A HitBroadcast message enters through the virtual `ReceiveHit`, which stores the fighter in
 * `_target`, shows the hit, deals damage and then counts the hit. The later steps read `_target`
 * instead of taking it as an argument, so it must be set before them, null included. The derived
 * triggers replace single steps of this path, such as what a wall does or how an effect is turned.
 * When the hits are used up, or a special surface is struck, SkillFinish goes out on the same bus.
 */
#include "fight/skill/triggers/hit_triggers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/fight_run_link.h"
#include "fight/fighter/fight_tools.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/collider/skill_collider.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/core/layer_manager.h"
#include "foundation/fx/fx_duration.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer_system.h"

namespace game::SkillTrigger {

namespace {

// Reads leading digits and stops at the first other character, so "12ab" gives 12. Text without
// leading digits, or a number too large for int, leaves the 0.
int IntOf(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The result is a view into the caller's text and must not outlive it. Text of blanks alone gives
// an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Keeps empty parts: "A||B" gives "A", "" and "B", and an empty string gives one empty name. The
// callers therefore test for an empty name before asking the pool.
std::vector<std::string> SplitNames(const std::string& names) {
    std::vector<std::string> out;
    std::string_view rest = names;
    for (;;) {
        const auto at = rest.find('|');
        out.emplace_back(rest.substr(0, at));
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + 1);
    }
    return out;
}

CharacterBaseCtrl* FighterOf(engine::Collider& collider) {
    return collider.GameObject().GetComponent<CharacterBaseCtrl>();
}

// A missing parent counts as having no such child, so callers can pass a fighter's bind point
// unchecked.
bool HasChildNamed(const engine::Transform* parent, const std::string& name) {
    if (!parent) return false;
    return std::any_of(parent->Children().begin(), parent->Children().end(),
                       [&](const engine::Transform* child) { return child->GameObject().Name() == name; });
}

}  // namespace

// --- SkillTrigger_Hit ----------------------------------------------------------------------

SkillTrigger_Hit::SkillTrigger_Hit(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                   const cast::Hit& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _damage(params.damage),
      _hitCount(params.hitCount),
      _hitFxName(Trim(params.hitFxName)),
      _damageType(params.damageType),
      _buffList(params.buffList),
      _hitSound(params.hitSound),
      _body(params.body) {
    // The listener holds a bare `this`, so it has to be released before the trigger goes. The call
    // is virtual: a derived trigger's own `ReceiveHit` runs.
    _hitListener = Callback<engine::Collider&, engine::Vec3, OnTriggerType>::From(
        [this](engine::Collider& collider, engine::Vec3 point, OnTriggerType kind) {
            ReceiveHit(collider, point, kind);
        });
    FightBus<FightMsg::HitBroadcast>::Listen(subSkill.Notify(), _hitListener);
    _listening = true;
    _dt = ParseSkillTxt::Instance().GetRuneSkillData(subSkill.MainSkillId());
}

// Covers a trigger destroyed without an `End`; after an `End` the flag is already false and
// nothing is released twice.
SkillTrigger_Hit::~SkillTrigger_Hit() {
    if (_listening) FightBus<FightMsg::HitBroadcast>::Release(SubSkill().Notify(), _hitListener);
}

// Releasing here rather than in the destructor keeps an ended trigger that still exists from
// dealing further hits. The flag makes a repeated call harmless to the bus.
void SkillTrigger_Hit::End() {
    SkillTriggerBase::End();
    if (!_listening) return;
    _listening = false;
    FightBus<FightMsg::HitBroadcast>::Release(SubSkill().Notify(), _hitListener);
}

// Contact with something that is no fighter sets `_target` to null: no damage follows and `pos`
// stays zero, yet the contact still uses up a hit.
void SkillTrigger_Hit::ReceiveHit(engine::Collider& collider, engine::Vec3 hitPoint, OnTriggerType /*kind*/) {
    _target = FighterOf(collider);
    if (_target || SceneryLookDue()) ShowHitFx(hitPoint);
    engine::Vec3 pos = engine::Vec3::Zero();
    CalculateDamage(pos);
    SetHitCount(pos);
}

// Limits how often contacts without a fighter show a hit. With an interval of 0.5 and a look shown
// at 10.0, the next comes only after 10.5. Answering true also starts the next wait, so call it
// only when a look will follow; the `||` in `ReceiveHit` keeps fighter hits from starting it.
bool SkillTrigger_Hit::SceneryLookDue() {
    const engine::GameObject* fx = SubSkill().Fx();
    const auto* volume = fx ? fx->GetComponent<SkillCollider>() : nullptr;
    const float interval = volume ? volume->colliderInfo().CheckInterval : 0.0f;
    if (interval <= 0.0f) return true;
    const double now = engine::World::Current().Time().time;
    if (!(now > _sceneryLookUntil)) return false;
    _sceneryLookUntil = now + interval;
    return true;
}

// `pos` is written only if the fighter still exists after the damage and has an effect point;
// otherwise the caller's value stands.
void SkillTrigger_Hit::CalculateDamage(engine::Vec3& pos) {
    CharacterBaseCtrl* target = _target.TryGet();
    if (!target) return;
    SubSkillBase& subSkill = SubSkill();
    SkillEffectList rolled;
    engine::Random& random = engine::World::Current().Random();
    for (const SkillEffectPtr& entry : _buffList) {
        if (!entry) continue;
        // Each entry gets its own draw, so one hit may apply several buffs or none. A probability
        // of 30 passes on a draw of 29 and fails on 30.
        const int draw = random.Range(0, 100);
        // Kept as the skills were tuned: applies when the probability exceeds the draw.
        if (entry->buffProbability > static_cast<float>(draw)) {
            // `BuffSet` writes this hit's source and position into the effect. Working on a copy
            // keeps `_buffList` unchanged for the next hit.
            SkillEffectPtr copy = entry->CopyFrom();
            BuffSet(*copy);
            rolled.push_back(std::move(copy));
        }
    }
    const std::string& mainId = subSkill.MainSkillId();
    // An id longer than eight characters is cut to its first eight, so "1090190112" gives
    // 10901901. An id of eight or fewer takes the record's skill id, or 0 without a record.
    const int skillId =
        mainId.size() > 8 ? IntOf(std::string_view(mainId).substr(0, 8)) : (_dt ? IntOf(_dt->SkillId()) : 0);
    // A caster that has died still deals its hits, with the id and attack it had.
    const CharacterBaseCtrl* caster = subSkill.Ctrl().IsNull() ? nullptr : &subSkill.Ctrl().Fields();
    // The cast drops the fraction, so 12.9 becomes 12. The same whole amount is dealt to the
    // target and reported to SuckBlood.
    const auto amount = static_cast<int>(FightTools::GetDamage(_damageType, caster, target, _damage));
    engine::GameObject* fx = subSkill.Fx();
    // `OnDamage` may remove the fighter, so the raw `target` is not used after it; this reference
    // is asked again before the effect point is read.
    const engine::Ref<CharacterBaseCtrl> keep = target;
    target->OnDamage(amount, subSkill.Ctrl()->OwnerID(), &rolled, skillId, fx ? &fx->Transform() : nullptr,
                     _thrust);
    FightBus<FightMsg::SuckBlood>::Send(subSkill.Notify(), amount);
    if (CharacterBaseCtrl* still = keep.TryGet()) {
        if (const engine::Transform* point = still->TranFx()) pos = point->Position();
    }
}

// Fills in what is known only at the moment of the hit. Without a sub-skill effect the source and
// position keep their copied values.
void SkillTrigger_Hit::BuffSet(SkillEffect& effect) {
    SubSkillBase& subSkill = SubSkill();
    if (engine::GameObject* fx = subSkill.Fx()) {
        effect.SourceFx = fx;
        effect.targetPos = fx->Transform().Position();
    }
    effect.shoterID = subSkill.Ctrl()->OwnerID();
    // For a sub-skill that circles, the shove takes its strength from the current orbit velocity;
    // with other sub-skills the configured value stays.
    if (effect.effectType == SkillEffectType::ForceShove) {
        if (const auto* around = dynamic_cast<const SubSkillAround*>(&subSkill)) {
            effect.effectValue = around->AroundVelocity();
        }
    }
}

// 999 means unlimited hits and is never counted down. Otherwise a count of 3 lets two contacts
// pass and finishes on the third; a count of 1 finishes on the first.
void SkillTrigger_Hit::SetHitCount(engine::Vec3 pos) {
    if (_hitCount == 999) return;
    --_hitCount;
    if (_hitCount > 0) return;
    SubSkillBase& subSkill = SubSkill();
    // The position is stored before SkillFinish is sent, so whoever handles the finish can already
    // read it. It is zero when the last contact was no fighter.
    if (engine::GameObject* fx = subSkill.Fx()) {
        if (auto* collider = fx->GetComponent<SkillCollider>()) collider->HitPlayerPos = pos;
    }
    FightBus<FightMsg::SkillFinish>::Send(subSkill.Notify(), true);
}

// Skips a name whose effect already hangs on the fighter, so rapid hits do not pile up copies. A
// name the pool cannot serve leaves a null entry, which `ShowHitFx` passes over.
std::vector<engine::Ref<engine::GameObject>> SkillTrigger_Hit::CreateHitFx() {
    std::vector<engine::Ref<engine::GameObject>> out;
    GamePool* pool = GamePool::instance();
    for (const std::string& name : SplitNames(_hitFxName)) {
        if (HasSameHitFx(name)) continue;
        engine::Ref<engine::GameObject> fx;
        if (pool && !name.empty()) fx = pool->GetGO(name, true, PoolType::Effect);
        if (fx && fx->Name() == "Effect_109019") fx->Transform().SetEulerAngles({0, 45, 0});
        out.push_back(std::move(fx));
    }
    return out;
}

// Compares with the prefixed object name: "109019" looks for a child called "Effect_109019".
// Without a fighter, or for another body point, it answers false and the effect is made.
bool SkillTrigger_Hit::HasSameHitFx(const std::string& fxName) const {
    const CharacterBaseCtrl* target = _target.TryGet();
    if (!target) return false;
    const std::string name = "Effect_" + fxName;
    switch (_body) {
        case BodyBips::BodySurroundRoot:
            return HasChildNamed(target->TranSurroundFxStay(), name);
        case BodyBips::BodyEffectRoot:
            return HasChildNamed(target->TranFx(), name);
        default:
            return false;
    }
}

// An effect with a nonzero `DestroyTime` is left to its own lifetime; a timer on it as well would
// return it twice.
void SkillTrigger_Hit::ReturnLater(engine::GameObject& fx) {
    const auto* duration = fx.GetComponent<FxDuration>();
    if (duration && duration->DestroyTime != 0) return;
    // The timer holds the effect and not the trigger, so the return still works when the trigger
    // has gone by then. An effect that has vanished meanwhile is skipped.
    engine::Ref<engine::GameObject> held = &fx;
    TimerSystem::Inst().AddTimer(300, Callback<>::From([held] {
                                     if (!held) return;
                                     if (GamePool* pool = GamePool::instance()) {
                                         pool->RecycleGO(held->Name(), &held->Transform());
                                     }
                                 }),
                                 false);
}

// The sound plays once per call, even when no effect is made.
void SkillTrigger_Hit::ShowHitFx(engine::Vec3 hitPoint) {
    PlayHitSound(hitPoint);
    for (const engine::Ref<engine::GameObject>& fx : CreateHitFx()) {
        if (!fx) continue;
        engine::Transform& trans = fx->Transform();
        if (CharacterBaseCtrl* target = _target.TryGet()) {
            engine::Transform* point =
                _body == BodyBips::BodySurroundRoot ? target->TranSurroundFxStay() : target->TranFx();
            if (point) {
                trans.SetPosition(point->Position());
                trans.SetParent(point, true);
            }
            // Set after parenting, since the scale is relative to the bind point: half size on a
            // boss, full size on others.
            const float scale = target->characterType == CharacterType::Boss ? 0.5f : 1.0f;
            trans.SetLocalScale({scale, scale, scale});
        } else {
            trans.SetPosition(hitPoint);
            // Pooled objects are reused, so the scale is written here too; otherwise a 0.5 from an
            // earlier boss hit could remain.
            trans.SetLocalScale({1, 1, 1});
        }
        ReturnLater(*fx);
    }
}

void SkillTrigger_Hit::PlayHitSound(engine::Vec3 pos) const {
    MgrMusic* music = MgrMusic::Instance();
    if (!music) return;
    const SubSkillBase& subSkill = SubSkill();
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    const CharacterBaseCtrl* caster = subSkill.Ctrl().Live();
    // The local hero's weapon skills play the common hit sound in place of `_hitSound`, even if
    // that is empty. Testing `hero` first keeps a missing hero and a missing caster from counting
    // as equal.
    if (hero && caster == hero && hero->Equipment() &&
        hero->Equipment()->IsWponSkill(subSkill.MainSkillId())) {
        music->PlaySound(pos, "Effect_Combat_Hit", 1, SoundType::Sound2D, 10);
    } else if (!_hitSound.empty()) {
        music->PlaySound(pos, _hitSound, 1, SoundType::Sound2D, 1);
    }
}

// --- SkillTrigger_Hit_ChangeDmg ------------------------------------------------------------

SkillTrigger_Hit_ChangeDmg::SkillTrigger_Hit_ChangeDmg(int index, SubSkillBase& subSkill,
                                                       ConditionPtr condition,
                                                       const cast::Hit_ChangeDmg& params)
    : SkillTrigger_Hit(index, subSkill, std::move(condition), params),
      _addDmg(params.addDmg),
      _backupDmg(params.damage) {
    // Never released: the sub-skill's bus goes with the sub-skill, which outlives the trigger.
    FightBus<FightMsg::BlatesActiveFly>::Listen(
        subSkill.Notify(), Callback<bool>::From([this](bool fly) { OnBlatesActiveFly(fly); }));
}

// Always computed from the untouched base damage, so repeated messages do not multiply up: with
// 100 and a factor of 1.5, true twice gives 150, and false returns to 100.
void SkillTrigger_Hit_ChangeDmg::OnBlatesActiveFly(bool fly) {
    _damage = fly ? _backupDmg * _addDmg : _backupDmg;
}

// --- SkillTrigger_Hit_Ground ---------------------------------------------------------------

SkillTrigger_Hit_Ground::SkillTrigger_Hit_Ground(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                                 const cast::Hit_Ground& params)
    : SkillTrigger_Hit(index, subSkill, std::move(condition), params) {}

// Only the first ground contact shows an effect and plays the sound; fighters struck here take
// damage without either. Every contact, the ground included, goes on to the damage and count
// steps.
void SkillTrigger_Hit_Ground::ReceiveHit(engine::Collider& collider, engine::Vec3 hitPoint, OnTriggerType) {
    _target = FighterOf(collider);
    if (!_hasHitGround && collider.GameObject().Layer() == LayerManager::LAYER_GROUND) {
        _hasHitGround = true;
        ShowHitFx(hitPoint);
        FightBus<FightMsg::SkillFinish>::Send(SubSkill().Notify(), true);
    }
    engine::Vec3 pos = engine::Vec3::Zero();
    CalculateDamage(pos);
    SetHitCount(pos);
}

// --- SkillTrigger_Hit_Wall -----------------------------------------------------------------

SkillTrigger_Hit_Wall::SkillTrigger_Hit_Wall(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                             const cast::Hit_Wall& params)
    : SkillTrigger_Hit(index, subSkill, std::move(condition), params), _finishFxStr(params.finishFx) {}

// Contacts with other layers, and all contacts once the door has been struck, take the ordinary
// path of the base.
void SkillTrigger_Hit_Wall::ReceiveHit(engine::Collider& collider, engine::Vec3 hitPoint,
                                       OnTriggerType kind) {
    if (_hasHitWall || collider.GameObject().Layer() != LayerManager::LAYER_WALL) {
        SkillTrigger_Hit::ReceiveHit(collider, hitPoint, kind);
        return;
    }
    const std::optional<engine::Vec3> door = FightRunLink::DoorPosition();
    // Only the distance along x counts. With the door at x 40, a hit at 36 is at the door and one
    // at 35 is not, as exactly 5 is excluded. Without a door position the wall is handled as far
    // away.
    if (door && std::abs(hitPoint.x - door->x) < 5.0f) {
        _hasHitWall = true;
        GamePool* pool = GamePool::instance();
        engine::Ref<engine::GameObject> fx =
            pool && !_finishFxStr.empty() ? pool->GetGO(_finishFxStr, true, PoolType::Effect) : nullptr;
        if (fx) {
            const engine::GameObject* own = SubSkill().Fx();
            engine::Vec3 at = own ? own->Transform().Position() : hitPoint;
            // Keeps the finish effect at least 0.5 high: a height of 0.2 is raised to 0.5, and 2
            // stays 2.
            at.y = std::max(at.y, 0.5f);
            fx->Transform().SetPosition(at);
        }
        FightBus<FightMsg::SkillFinish>::Send(SubSkill().Notify(), true);
        return;
    }
    // Farther from the door the wall takes no effects, but still uses up a hit.
    _target = FighterOf(collider);
    engine::Vec3 pos = engine::Vec3::Zero();
    CalculateDamage(pos);
    SetHitCount(pos);
}

// --- SkillTrigger_Hit_BigSword -------------------------------------------------------------

SkillTrigger_Hit_BigSword::SkillTrigger_Hit_BigSword(int index, SubSkillBase& subSkill,
                                                     ConditionPtr condition, const cast::Hit_BigSword& params)
    : SkillTrigger_Hit(index, subSkill, std::move(condition), params) {}

// Unlike the base, does not look for the same effect on the fighter, so quick successive hits each
// show their own.
std::vector<engine::Ref<engine::GameObject>> SkillTrigger_Hit_BigSword::CreateHitFx() {
    std::vector<engine::Ref<engine::GameObject>> out;
    GamePool* pool = GamePool::instance();
    for (const std::string& name : SplitNames(_hitFxName)) {
        out.push_back(pool && !name.empty() ? pool->GetGO(name, true, PoolType::Effect) : nullptr);
    }
    return out;
}

// The place always comes from the effect point, while `_body` chooses only the parent; if that
// parent is missing, the effect point serves as parent too. A fighter without an effect point is
// treated like scenery, at the contact point.
void SkillTrigger_Hit_BigSword::ShowHitFx(engine::Vec3 hitPoint) {
    PlayHitSound(hitPoint);
    for (const engine::Ref<engine::GameObject>& fx : CreateHitFx()) {
        if (!fx) continue;
        engine::Transform& trans = fx->Transform();
        CharacterBaseCtrl* target = _target.TryGet();
        engine::Transform* point = target ? target->TranFx() : nullptr;
        if (target && point) {
            trans.SetPosition(point->Position());
            engine::Transform* parent =
                _body == BodyBips::BodySurroundRoot ? target->TranSurroundFxStay() : target->TranFx();
            trans.SetParent(parent ? parent : point, true);
            const float scale = target->characterType == CharacterType::Boss ? 0.5f : 1.0f;
            trans.SetLocalScale({scale, scale, scale});
            // Faces along x, away from the hit volume's root.
            float rootX = hitPoint.x;
            // The reference for the direction is the hit volume's root if there is one, else the
            // sub-skill effect, else the contact point.
            if (const engine::GameObject* own = SubSkill().Fx()) {
                const auto* collider = own->GetComponent<SkillCollider>();
                const engine::GameObject* root = collider ? collider->Root.TryGet() : nullptr;
                rootX = (root ? root : own)->Transform().Position().x;
            }
            // A fighter at x 3 with the root at 5 gives -1, so the effect faces towards negative
            // x. Equal positions count as the positive side.
            const float side = point->Position().x >= rootX ? 1.0f : -1.0f;
            trans.SetRotation(engine::Quat::LookRotation({side, 0, 0}));
        } else {
            trans.SetPosition(hitPoint);
            trans.SetLocalScale({1, 1, 1});
        }
        ReturnLater(*fx);
    }
}

// --- SkillTrigger_Hit_RemoveTargetBuff -----------------------------------------------------

SkillTrigger_Hit_RemoveTargetBuff::SkillTrigger_Hit_RemoveTargetBuff(int index, SubSkillBase& subSkill,
                                                                     ConditionPtr condition,
                                                                     const cast::Hit_RemoveTargetBuff& params)
    : SkillTrigger_Hit(index, subSkill, std::move(condition), params) {}

// The fighter is checked after the base has dealt its damage, so one killed by this hit is not
// listed. One hit several times is listed several times.
void SkillTrigger_Hit_RemoveTargetBuff::ReceiveHit(engine::Collider& collider, engine::Vec3 hitPoint,
                                                   OnTriggerType kind) {
    SkillTrigger_Hit::ReceiveHit(collider, hitPoint, kind);
    CharacterBaseCtrl* target = _target.TryGet();
    if (target && !target->HasDead) _list.emplace_back(target);
}

void SkillTrigger_Hit_RemoveTargetBuff::End() {
    // Read before the base `End` runs, so that only the first `End` removes buffs.
    const bool first = !IsEnded();
    SkillTrigger_Hit::End();
    if (!first) return;
    // The loop walks a local list, so an entry added to `_list` meanwhile cannot invalidate it.
    // Fighters gone or dead since their hit are passed over.
    const auto list = std::exchange(_list, {});
    for (const engine::Ref<CharacterBaseCtrl>& held : list) {
        CharacterBaseCtrl* fighter = held.TryGet();
        if (!fighter || fighter->HasDead) continue;
        // Goes through the whole configured list, including buffs whose draw failed on this
        // fighter. Removal is asked for by type alone; nothing here tells a buff of this skill
        // from one of the same type given by another.
        for (const SkillEffectPtr& entry : _buffList) {
            if (entry) fighter->buffManager().RemoveBuffByType(entry->effectType);
        }
    }
}

}  // namespace game::SkillTrigger
