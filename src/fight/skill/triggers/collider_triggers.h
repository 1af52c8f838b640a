#pragma once
/// The triggers that decide when and whom a sub-skill touches:
/// - `SkillTrigger_CheckCollider` switches the hit volume of the sub-skill's effect on and
///   binds it (`SkillCollider::Init`), so that its contacts reach the hit trigger; at once,
///   after `startTime` s of game time, or for 15 frames only (`useFrame`). A delayed switch-on
///   does nothing once the trigger has ended, since the pooled effect may serve another cast.
/// - `SkillTrigger_CheckCollider_Sprint` grows the volume behind a dash and finishes the
///   sub-skill when it has shrunk away again.
/// - `SkillTrigger_LaserHitEnemy` stands in for the volume: a beam that searches a target every
///   0.3 s and sends it as a contact every `interval` s. The target it holds is claimed in the
///   caster's `SkillTargetDic`; a new search and the trigger's end release the claim.
/// - `SkillTrigger_IgnoreTarget` keeps the sub-skill's target out of its hit history for a while.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/records/rune_skill_data.h"
#include "fight/records/skill_target.h"
#include "fight/skill/collider/skill_collider.h"
#include "fight/skill/triggers/skill_trigger_base.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class CharacterBaseCtrl;

namespace SkillTrigger {
class SkillTrigger_CheckCollider;
class SkillTrigger_CheckCollider_Sprint;
class SkillTrigger_LaserHitEnemy;
class SkillTrigger_IgnoreTarget;
}  // namespace SkillTrigger

namespace cast {
/// Switches the effect's hit volume on for the contacts of `triggerType` on `hitLayers`.
struct CheckCollider {
    using Trigger = SkillTrigger::SkillTrigger_CheckCollider;
    OnTriggerType triggerType = OnTriggerType::Enter;
    std::vector<int> hitLayers = {12, 19, 20};
    SkillTargetEnum targetType = SkillTargetEnum::Enemy;
    /// Seconds before the same fighter can be hit again.
    float checkInterval = 0.0f;
    /// Seconds of game time before the volume switches on.
    float startTime = 0.0f;
    /// The volume stays on for 15 frames only.
    bool useFrame = false;
};
/// The dash form: the volume grows behind the caster while it dashes.
struct CheckCollider_Sprint : CheckCollider {
    using Trigger = SkillTrigger::SkillTrigger_CheckCollider_Sprint;
};
/// A beam of `range` units that strikes its target every `interval` s.
struct LaserHitEnemy {
    using Trigger = SkillTrigger::SkillTrigger_LaserHitEnemy;
    float range = 10.0f;
    float interval = 0.5f;
};
/// Keeps the sub-skill's target unhittable for `checkInterval` s.
struct IgnoreTarget {
    using Trigger = SkillTrigger::SkillTrigger_IgnoreTarget;
    float checkInterval = 1.0f;
};
}  // namespace cast

namespace SkillTrigger {

class SkillTrigger_CheckCollider : public SkillTriggerBase {
public:
    SkillTrigger_CheckCollider(int index, SubSkillBase& subSkill, ConditionPtr condition,
                               const cast::CheckCollider& params);
    ~SkillTrigger_CheckCollider() override;

    void Start() override;
    void Action() override;
    void End() override;

protected:
    SkillCollider::ColliderInfo _colliderInfo;
    float _startTime = 0.0f;
    int _frame = 30;
    bool _useFrame = false;
    engine::Ref<engine::Collider> _collider;

private:
    void SwitchOn();

    // Read by the delayed switch-on: cleared when the trigger ends or goes.
    std::shared_ptr<SkillTrigger_CheckCollider*> _self;
};

class SkillTrigger_CheckCollider_Sprint : public SkillTrigger_CheckCollider {
public:
    SkillTrigger_CheckCollider_Sprint(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                      const cast::CheckCollider_Sprint& params);

    void Start() override;
    void Action() override;

private:
    engine::Ref<SkillCollider_Sprint> _sprintItem;
    bool _result = true;
};

class SkillTrigger_LaserHitEnemy : public SkillTriggerBase {
public:
    SkillTrigger_LaserHitEnemy(int index, SubSkillBase& subSkill, ConditionPtr condition,
                               const cast::LaserHitEnemy& params);

    void Start() override;
    void Action() override;
    void End() override;

    CharacterBaseCtrl* Target() const { return _target.TryGet(); }
    bool ShowFx() const { return _showFx; }
    engine::GameObject* Beam() const { return _fx.TryGet(); }

private:
    void Search();
    void ReleaseClaim();
    void ShowEffects();

    engine::Ref<engine::GameObject> _fx;
    engine::Ref<engine::GameObject> _hitFx;
    float _range = 0.0f;
    float _interval = 0.0f;
    engine::Ref<CharacterBaseCtrl> _target;
    std::shared_ptr<RuneSkillData> _runeSkillDt;
    float _searchTime = 0.0f;
    engine::Vec3 _dir{0.0f, 0.0f, 1.0f};
    float _nextAtkTime = 0.0f;
    bool _showFx = false;
    // The owner id claimed in the caster's `SkillTargetDic`, while claimed.
    std::string _claimedId;
};

class SkillTrigger_IgnoreTarget : public SkillTriggerBase {
public:
    SkillTrigger_IgnoreTarget(int index, SubSkillBase& subSkill, ConditionPtr condition,
                              const cast::IgnoreTarget& params);
    void Start() override;

private:
    float _checkInterval = 0.0f;
};

}  // namespace SkillTrigger
}  // namespace game
