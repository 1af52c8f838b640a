/*
 * Implements two triggers that react to messages and one that runs frame by frame. The pick-up and
 * the life-steal trigger subscribe to their sub-skill's bus in the constructor, so they can react
 * before `Start`, and unsubscribe in `End` or the destructor, whichever comes first. The flight
 * trigger fixes its path and duration in `Start`, moves the caster in `Action`, and on arrival
 * sends "PlayAnim" on the same bus before ending itself. Calls that can end the sub-skill are made
 * while a local shared pointer keeps it alive.
 */
#include "fight/skill/triggers/area_triggers.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/skill/sub_skill.h"
#include "foundation/core/layer_manager.h"

namespace game::SkillTrigger {

namespace {

// Reads the leading digits: "120_3" gives 120. Empty or non-numeric text, and a number too large
// for `int`, leave the initial 0, because `from_chars` does not touch `value` on failure.
int IntOf(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

// --- SkillTrigger_EatBuff -------------------------------------------------------------------

SkillTrigger_EatBuff::SkillTrigger_EatBuff(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                           const cast::EatBuff& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)), buff(params.param) {
    _listener = Callback<engine::Collider&, engine::Vec3, OnTriggerType>::From(
        [this](engine::Collider& collider, engine::Vec3 point, OnTriggerType kind) {
            ReceiveHit(collider, point, kind);
        });
    // The callback captures `this`, so the subscription must not outlive the trigger; `_listening`
    // records that a release is still owed.
    FightBus<FightMsg::HitBroadcast>::Listen(subSkill.Notify(), _listener);
    _listening = true;
}

SkillTrigger_EatBuff::~SkillTrigger_EatBuff() {
    if (_listening) FightBus<FightMsg::HitBroadcast>::Release(SubSkill().Notify(), _listener);
}

void SkillTrigger_EatBuff::End() {
    SkillTriggerBase::End();
    if (!_listening) return;
    // Cleared before the release, so that a second `End` or the destructor does not release the
    // listener again.
    _listening = false;
    FightBus<FightMsg::HitBroadcast>::Release(SubSkill().Notify(), _listener);
}

void SkillTrigger_EatBuff::ReceiveHit(engine::Collider& collider, engine::Vec3 /*point*/,
                                      OnTriggerType kind) {
    if (kind != OnTriggerType::Enter) return;
    CharacterBaseCtrl* eater = collider.GameObject().GetComponent<CharacterBaseCtrl>();
    if (!eater) return;
    SubSkillBase& subSkill = SubSkill();
    // The carrier's death ends this sub-skill in mid-call.
    const SubSkillPtr keep = subSkill.shared_from_this();
    SkillEffectList list;
    // With fewer than four parameters the list stays empty, but both damage calls below still run,
    // so the pick-up is used up without giving a buff.
    if (buff.size() < 4) {
        engine::log::Error("Buff参数配置错误");
    } else {
        auto entry = std::make_shared<SkillEffect>();
        entry->effectType = static_cast<SkillEffectType>(buff[0]);
        // Time and value are stored as whole hundredths: 300 becomes 3 seconds here, and 150
        // becomes 1.5 in `effectValue`.
        entry->effectTime = static_cast<float>(buff[1]) * 0.01f;
        entry->effectInterval = 0.01f;
        entry->damageType = static_cast<DamageType>(buff[2]);
        entry->effectValue = static_cast<float>(buff[3]) * 0.01f;
        entry->buffProbability = 100;
        entry->buffTarget = SkillEffect::BuffTargetType::Beattacker;
        entry->SuperpositionMax = 1;
        list.push_back(std::move(entry));
    }
    // The id is copied before any damage is dealt, since both calls below need it and the carrier
    // may be gone by the second.
    const std::string carrierId = subSkill.Ctrl()->OwnerID();
    const int skillId = IntOf(subSkill.MainSkillId());
    CharacterBaseCtrl* carrier = subSkill.Ctrl().Live();
    eater->OnDamage(0, carrierId, &list, skillId, carrier ? &carrier->SelfTrans() : nullptr, 0.0f);
    // Looked up again instead of reusing `carrier`, because the eater's `OnDamage` can run code
    // that removes the carrier.
    if (CharacterBaseCtrl* still = subSkill.Ctrl().Live()) {
        still->OnDamage(999, carrierId, {}, skillId, nullptr, 0.0f);
    }
}

// --- SkillTrigger_SuckBlood -----------------------------------------------------------------

SkillTrigger_SuckBlood::SkillTrigger_SuckBlood(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                               const cast::SuckBlood& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)), _percent(params.percent), _type(params.type) {
    _listener = Callback<int>::From([this](int damage) { OnSuckBlood(damage); });
    FightBus<FightMsg::SuckBlood>::Listen(subSkill.Notify(), _listener);
    _listening = true;
}

SkillTrigger_SuckBlood::~SkillTrigger_SuckBlood() {
    if (_listening) FightBus<FightMsg::SuckBlood>::Release(SubSkill().Notify(), _listener);
}

void SkillTrigger_SuckBlood::End() {
    SkillTriggerBase::End();
    if (!_listening) return;
    _listening = false;
    FightBus<FightMsg::SuckBlood>::Release(SubSkill().Notify(), _listener);
}

// `_percent` is a fraction, and the heal is rounded up: 0.1 of 25 damage is 2.5 and heals 3. With
// `SelfMaxHpPercent` the size of the hit does not matter; damage types other than these two heal
// nothing.
void SkillTrigger_SuckBlood::OnSuckBlood(int damage) {
    CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    if (!caster || caster->HasDead) return;
    switch (_type) {
        case DamageType::SelfMaxHpPercent:
            caster->Base_AddBlood(
                static_cast<int>(std::ceil(_percent * static_cast<float>(caster->MaxHealth))), false);
            break;
        case DamageType::AttackPercent:
            caster->Base_AddBlood(static_cast<int>(std::ceil(_percent * static_cast<float>(damage))), false);
            break;
        default:
            break;
    }
}

// --- SkillTrigger_AttackAround --------------------------------------------------------------

SkillTrigger_AttackAround::SkillTrigger_AttackAround(int index, SubSkillBase& subSkill,
                                                     ConditionPtr condition,
                                                     const cast::AttackAround& /*params*/)
    : SkillTriggerBase(index, subSkill, std::move(condition)) {}

void SkillTrigger_AttackAround::Start() {
    SkillTriggerBase::Start();
    Search();
}

void SkillTrigger_AttackAround::Search() {
    SubSkillBase& subSkill = SubSkill();
    CharacterBaseCtrl* target = TargetFighter(subSkill);
    CharacterBaseCtrl* self = subSkill.Ctrl().Live();
    if (!target || !self) {
        // Nothing to circle: end the strike at once, without its follow-ups, rather than idle
        // in the caster's running list.
        const SubSkillPtr keep = subSkill.shared_from_this();
        subSkill.FastStop();
        return;
    }
    _target = target;
    _curState = KnightState::FlyToTarget;
    _flyStartPos = self->SelfTrans().Position();
    engine::Random& random = engine::World::Current().Random();
    const float degrees = static_cast<float>(random.Range(-180, 180));
    // Turning the forward vector about the up axis keeps the offset horizontal, so the stand-off
    // point stays level with the target's reference point.
    const engine::Vec3 dir = engine::Quat::AngleAxis(degrees, engine::Vec3::Up()) * engine::Vec3::Forward();
    const float radius = target->ppData->ModelRadius;
    // The target's model radius is added so that the gap of 4 to 8 units is measured from its
    // edge, not its centre.
    const float distance = radius + static_cast<float>(random.Range(4, 8));
    _stayOffset = dir * distance;
    const engine::Transform* point = target->TranFx();
    _flyEndPos = (point ? point->Position() : target->SelfTrans().Position()) + _stayOffset;
    engine::RaycastHit hit;
    const uint32_t walls = (1u << LayerManager::LAYER_AIRWALL) | (1u << LayerManager::LAYER_CAMWALL) |
                           (1u << LayerManager::LAYER_WALL);
    if (engine::PhysicsWorld::Of(engine::World::Current()).Linecast(_flyStartPos, _flyEndPos, hit, walls)) {
        // Stops short of the wall by the target's model radius, back along the flight line. With
        // the start at x = 0, the wall at 10, the planned end at 15 and a radius of 1, the new end
        // is x = 9. The right side still reads the old end point, so the direction must be taken
        // before the assignment.
        _flyEndPos = hit.point + (_flyStartPos - _flyEndPos).Normalized() * radius;
        _flyEndPos.y = _flyStartPos.y;
    }
    // The duration does not depend on the distance, so a longer path is flown faster.
    _flyTotalTime = random.Range(1.5f, 3.0f);
}

void SkillTrigger_AttackAround::Action() {
    if (_curState != KnightState::FlyToTarget) return;
    CharacterBaseCtrl* self = SubSkill().Ctrl().Live();
    if (!self) return;
    // Only the facing follows the target; the end point stays as chosen in `Search`. Once the
    // target is dead or gone, the last stored position is used.
    if (CharacterBaseCtrl* target = _target.TryGet(); target && !target->HasDead) {
        _targetPos = target->SelfTrans().Position();
    }
    _flyTime += engine::World::Current().Time().deltaTime;
    // Capped at 1 so that a long last frame cannot carry the caster past the end point.
    const float share = std::min(1.0f, _flyTime / _flyTotalTime);
    engine::Transform& trans = self->SelfTrans();
    trans.SetPosition(_flyStartPos + (_flyEndPos - _flyStartPos) * share);
    engine::Vec3 facing = _targetPos - trans.Position();
    facing.y = 0.0f;
    // Skips the turn when the caster stands almost exactly above or below the target, where no
    // horizontal direction exists.
    if (facing.SqrMagnitude() > 1e-6f) {
        // The turn factor grows twice as fast as the flight share, so in a 2 second flight the
        // caster faces the target fully from 1 second on.
        trans.SetRotation(engine::Slerp(trans.Rotation(), engine::Quat::LookRotation(facing.Normalized()),
                                        std::min(1.0f, 2.0f * _flyTime / _flyTotalTime)));
    }
    if (_flyTime >= _flyTotalTime) {
        // Receivers of "PlayAnim" may end the sub-skill during the send, and `End` still needs it
        // afterwards.
        const SubSkillPtr keep = SubSkill().shared_from_this();
        FightBus<FightMsg::BroadConditionTrigger>::Send(SubSkill().Notify(), "PlayAnim");
        End();
    }
}

}  // namespace game::SkillTrigger
