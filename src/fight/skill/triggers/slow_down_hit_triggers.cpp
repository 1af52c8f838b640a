/*
 * Turns each contact into an ordinary hit followed by a brief slow-down, which later frames undo.
 * The shared base owns the countdown and the effect's scale, and the two derived classes only
 * locate the weapon in `Start` and write its speed in `SetWeaponSpeed`. A false result from that
 * call leaves both scale and countdown untouched.
 */
#include "fight/skill/triggers/slow_down_hit_triggers.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/skill/fly/fly_action_base.h"
#include "fight/skill/orbit/play_around.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/projectile_triggers.h"

namespace game::SkillTrigger {

namespace {

// The weapon grows by a tenth while it is slowed.
constexpr float kSlowedScale = 1.1f;

// The last trigger of the sub-skill that is a `T` or a kind of it.
template <class T>
std::shared_ptr<T> LastOf(const SubSkillBase& subSkill) {
    const std::vector<TriggerPtr>& triggers = subSkill.Triggers();
    for (auto it = triggers.rbegin(); it != triggers.rend(); ++it) {
        // Searching from the back makes the later match win: with two flights at places 1 and 3,
        // the one at 3 is returned.
        if (auto found = std::dynamic_pointer_cast<T>(*it)) return found;
    }
    return nullptr;
}

}  // namespace

// --- What the slow-down hits share ---------------------------------------------------------

SlowDownHitBase::SlowDownHitBase(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                 const cast::Hit& params, float speedDown, float slowDownTime)
    : SkillTrigger_Hit(index, subSkill, std::move(condition), params),
      _speed(speedDown),
      _slowDownTime(slowDownTime) {}

void SlowDownHitBase::ScaleFx(float scale) {
    // Read again after every call out: a finishing hit returns the effect to the pool.
    if (engine::GameObject* fx = SubSkill().Fx()) fx->Transform().SetLocalScale({scale, scale, scale});
}

void SlowDownHitBase::ReceiveHit(engine::Collider& collider, engine::Vec3 hitPoint, OnTriggerType kind) {
    SkillTrigger_Hit::ReceiveHit(collider, hitPoint, kind);
    // The slowed speed comes from the skill record, not the current speed, so repeated contacts
    // don't compound: at speed 10 and factor 0.2, a second hit sets 2 again, not 0.4.
    if (!_dt || !SetWeaponSpeed(_speed * _dt->Speed)) return;
    ScaleFx(kSlowedScale * _dt->FxScale);
    // Restarts the countdown instead of adding to it: a hit with 0.1 s left of 0.3 gives 0.3, not
    // 0.4.
    _time = _slowDownTime;
}

void SlowDownHitBase::Action() {
    _time -= FlyDeltaTime();
    // `_time` begins at 0 and keeps falling below it, so the restore below also runs before the
    // first contact and overwrites speed changes made elsewhere.
    if (_time > 0.0f || !_dt) return;
    if (!SetWeaponSpeed(_dt->Speed)) return;
    ScaleFx(_dt->FxScale);
}

// --- SkillTrigger_Hit_BladeSlowDown --------------------------------------------------------

SkillTrigger_Hit_BladeSlowDown::SkillTrigger_Hit_BladeSlowDown(int index, SubSkillBase& subSkill,
                                                               ConditionPtr condition,
                                                               const cast::Hit_BladeSlowDown& params)
    : SlowDownHitBase(index, subSkill, std::move(condition), params, params.speedDown, params.slowDownTime) {}

void SkillTrigger_Hit_BladeSlowDown::Start() {
    SkillTrigger_Hit::Start();
    // Stays empty when no orbit is found; `lock` then yields null and the hit slows nothing.
    _playAround = LastOf<SkillTrigger_PlayAround>(SubSkill());
}

bool SkillTrigger_Hit_BladeSlowDown::SetWeaponSpeed(float speed) {
    const std::shared_ptr<SkillTrigger_PlayAround> orbit = _playAround.lock();
    if (!orbit) return false;
    orbit->SpeedFloat(speed);
    return true;
}

// --- SkillTrigger_Hit_FlySlowDown ----------------------------------------------------------

SkillTrigger_Hit_FlySlowDown::SkillTrigger_Hit_FlySlowDown(int index, SubSkillBase& subSkill,
                                                           ConditionPtr condition,
                                                           const cast::Hit_FlySlowDown& params)
    : SlowDownHitBase(index, subSkill, std::move(condition), params, params.speedDown, params.slowDownTime) {}

void SkillTrigger_Hit_FlySlowDown::Start() {
    SkillTrigger_Hit::Start();
    // Flights that don't derive from `SkillTrigger_Fly`, such as
    // `SkillTrigger_FlyFromBulletPoint`, are not matched and leave `_flyParam` null.
    if (const auto flight = LastOf<SkillTrigger_Fly>(SubSkill())) _flyParam = flight->flyParam();
}

bool SkillTrigger_Hit_FlySlowDown::SetWeaponSpeed(float speed) {
    if (!_flyParam) return false;
    _flyParam->Speed = speed;
    return true;
}

}  // namespace game::SkillTrigger
