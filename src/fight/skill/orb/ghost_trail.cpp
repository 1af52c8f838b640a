/*
 * Moves a pooled orb by frame updates, first along a hop and then towards a live target, and
 * delivers one heal on arrival. `_trans` doubles as the running switch: `Init` sets it, both ways
 * out of the flight clear it, and `Update` does nothing while it is null. `_time` is the clock of
 * both phases, so it restarts from zero between them. `Init` has to run after each take from the
 * pool, because the orb keeps its old fields there.
 */
#include "fight/skill/orb/ghost_trail.h"

#include <algorithm>
#include <memory>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/records/skill_effect.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "foundation/pool/game_pool.h"

namespace game {

namespace {

/// The hop's height over its normalised time: up to 1 at the middle, down at 0.8, resting.
constexpr engine::Keyframe kHopKeys[] = {{0.0f, 0.0f}, {0.5f, 1.0f}, {0.8f, 0.0f}, {1.0f, 0.0f}};

constexpr const char* kHealShooterId = "21";
constexpr float kHealSeconds = 0.01f;
constexpr int kHealStackLimit = 999;

engine::AnimationCurve HopCurve() {
    engine::AnimationCurve curve;
    for (const engine::Keyframe& key : kHopKeys) curve.AddKey(key);
    // Tangents are smoothed in a second pass because a key's smooth slope depends on the
    // neighbours on both sides, which must already be in the curve.
    for (int i = 0; i < curve.KeyCount(); ++i) curve.SetSmoothTangents(i);
    return curve;
}

SkillEffectPtr HealEntry(float value) {
    auto entry = std::make_shared<SkillEffect>();
    entry->shoterID = kHealShooterId;
    entry->effectType = SkillEffectType::RecoverHP;
    entry->effectValue = value;
    entry->effectInterval = -1.0f;
    entry->effectTime = kHealSeconds;
    entry->buffTarget = SkillEffect::BuffTargetType::Atker;
    entry->damageType = DamageType::TargetMaxHpPercent;
    entry->buffProbability = 100.0f;
    entry->SuperpositionMax = kHealStackLimit;
    entry->FxName.clear();
    entry->skillId.clear();
    return entry;
}

bool HoldsChildNamed(const engine::Transform& parent, const std::string& name) {
    return std::any_of(
        parent.Children().begin(), parent.Children().end(),
        [&name](const engine::Transform* child) { return child->GameObject().Name() == name; });
}

}  // namespace

void GhostTrail::Fields(engine::FieldVisitor& visitor) {
    engine::Component::Fields(visitor);
    visitor("AnimTime", AnimTime)("FlyTime", FlyTime);
}

void GhostTrail::Init(engine::Vec3 startPos, engine::Vec3 endPos, CharacterBaseCtrl* target) {
    _trans = &Transform();
    _time = 0.0f;
    _startPos = startPos;
    _endPos = endPos;
    _flyTarget = engine::Ref<CharacterBaseCtrl>(target);
    _curve = HopCurve();
    _playAnima = true;
}

void GhostTrail::Update() {
    if (!_trans) return;  // Not started by `Init` yet.
    if (_playAnima) {
        Hop();
    } else if (!Fly()) {
        return;
    }
    // The clock moves after the step, so the first frame after `Init` places the orb exactly at
    // its start. A flight that has ended returns before this line.
    _time += engine::World::Current().Time().deltaTime;
}

void GhostTrail::Hop() {
    const float t = std::clamp(_time / AnimTime, 0.0f, 1.0f);
    // Only x and z run from start to end; the height is the curve's value itself, not an offset
    // added to either point's y.
    _pos = {_startPos.x + (_endPos.x - _startPos.x) * t, _curve.Evaluate(_time / AnimTime),
            _startPos.z + (_endPos.z - _startPos.z) * t};
    _trans->SetPosition(_pos);
    if (_time >= AnimTime) {
        _time = 0.0f;
        _playAnima = false;
    }
}

bool GhostTrail::Fly() {
    CharacterBaseCtrl* target = _flyTarget.TryGet();
    // Clearing `_trans` before the return keeps `Update` idle until the next `Init`, even if the
    // pooled object is still updated.
    if (!target) {
        _trans = nullptr;
        fx::Return(&GameObject());
        return false;
    }
    const float u = std::clamp(_time / FlyTime, 0.0f, 1.0f);
    const engine::Vec3 aim = target->SelfTrans().Position();
    // The path is rebuilt each frame from the fixed hop end to the target's present position, so a
    // moving target is followed. At u = 1 the orb sits on the aim and the distance test must pass.
    // With a still target 10 units away and a `FlyTime` of 1 s, arrival comes just after 0.9 s,
    // once less than 1 unit is left.
    _trans->SetPosition(_endPos + (aim - _endPos) * u);
    if ((_trans->Position() - aim).SqrMagnitude() < kArrivalSqrDistance) {
        Arrive(*target);
        return false;
    }
    return true;
}

void GhostTrail::Arrive(CharacterBaseCtrl& target) {
    // Showing the aura and returning the orb run other code first, so the target is watched
    // through a reference and tested again before the heal.
    const engine::Ref<CharacterBaseCtrl> alive(&target);
    ShowAura(target);
    _trans = nullptr;
    fx::Return(&GameObject());
    if (!alive) return;
    // Every orb heals: orbs that land together would share the entry's buff id and stack
    // onto one another, and a `RecoverHP` restack heals nothing.
    ++_arrivals;
    const SkillEffectPtr entry = HealEntry(_effectValue);
    // The instance id separates different orbs, and the arrival count separates repeated uses of
    // one pooled orb, which is why `Init` leaves that count alone. The third heal of instance 42
    // gets an id ending in "_orb42_3".
    target.RPC_BuffAdd(entry->skillId + "_" + TypeNumber(entry->effectType) + "_orb" +
                           std::to_string(GameObject().InstanceId()) + "_" + std::to_string(_arrivals),
                       entry);
}

void GhostTrail::ShowAura(CharacterBaseCtrl& target) const {
    engine::Transform* point = target.TranFx();
    // Pooled objects carry their pool key as their name.
    if (!point || HoldsChildNamed(*point, PoolKey(PoolType::Effect, kAuraFxName))) return;
    const engine::Ref<engine::GameObject> aura = fx::Take(kAuraFxName, true);
    if (!aura) return;
    engine::Transform& trans = aura->Transform();
    trans.SetParent(point);
    trans.SetLocalScale(engine::Vec3::One());
    const engine::Vec3 at = target.SelfTrans().Position();
    const engine::Transform* shoot = target.TranShootStartPoint();
    // The aura stands over the fighter's own x and z, at the height of its shoot point if it has
    // one. This world position is set after the parenting, so the parent's offset does not shift
    // it.
    trans.SetPosition({at.x, shoot ? shoot->Position().y : at.y, at.z});
    trans.SetRotation(point->Rotation());
}

}  // namespace game
