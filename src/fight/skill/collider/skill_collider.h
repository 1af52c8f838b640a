#pragma once
/// The hit volume of a skill: a trigger collider on the sub-skill's pooled effect object with
/// this component beside it. The collider trigger of the sub-skill switches the collider on and
/// calls `Init`; from then on every contact that the physics reports (entering, staying every
/// fixed step, leaving) is filtered by kind, by the struck object's layer and by the
/// sub-skill's hit history, and each accepted one is announced as `HitBroadcast` on the
/// sub-skill's bus, where the hit trigger deals the damage.
///
/// The component comes with the effect's template and lives with the pooled object; each use
/// rebinds it to its new sub-skill. It holds the sub-skill by weak pointer: an effect that
/// outlives its sub-skill announces nothing.
#include <memory>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/skill_target.h"

namespace engine {
class BoxCollider;
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class CharacterBaseCtrl;
class SubSkillBase;

class SkillCollider : public engine::Component {
public:
    using OnTriggerType = game::OnTriggerType;

    /// What counts as a hit; copied whole at `Init`.
    struct ColliderInfo {
        ColliderInfo() = default;
        ColliderInfo(CharacterBaseCtrl* ctrl, OnTriggerType type, std::vector<int> hitLayers,
                     SkillTargetEnum targetSide, float checkInterval);

        /// The caster.
        engine::Ref<CharacterBaseCtrl> AtkCtrl;
        OnTriggerType Type = OnTriggerType::Enter;
        /// Layers of the objects that may be struck; most skills name the fighters' 12, 19, 20.
        std::vector<int> HitLayers;
        /// Carried along; the side test uses the sub-skill's own target.
        SkillTargetEnum TargetSide = SkillTargetEnum::Enemy;
        /// Seconds before this sub-skill may strike the same fighter again.
        float CheckInterval = 0.0f;
    };

    /// Whether a contact of `kind` (entering, staying or leaving) counts under `type`.
    static bool Counts(OnTriggerType type, OnTriggerType kind);

    virtual void Init(SubSkillBase& subSkill, const ColliderInfo& colliderInfo);
    /// Announces one accepted contact: the camera shakes for the hero's hits on fighters, then
    /// `HitBroadcast` goes out with the point of `other` nearest to this object; for a wall's
    /// box that this object's middle has gone into, the nearest point of its upright sides.
    virtual void OnHit(engine::Collider& other, OnTriggerType kind);

    const ColliderInfo& colliderInfo() const { return _colliderInfo; }
    /// The sub-skill bound at the last `Init`, while it lives.
    std::shared_ptr<SubSkillBase> BoundSubSkill() const { return _subSkill.lock(); }

    /// The place of the hit that used up the hit trigger's count; written by that trigger.
    engine::Vec3 HitPlayerPos{0.0f, 0.0f, 0.0f};
    /// The visual root inside the effect, which some triggers move, show or hide.
    engine::Ref<engine::GameObject> Root;
    /// Authored; no logic reads it.
    bool IsDart = false;

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnTriggerEnter(engine::Collider& other) override { Filter(other, OnTriggerType::Enter); }
    void OnTriggerStay(engine::Collider& other) override { Filter(other, OnTriggerType::Stay); }
    void OnTriggerExit(engine::Collider& other) override { Filter(other, OnTriggerType::Exit); }

    ColliderInfo _colliderInfo;
    std::weak_ptr<SubSkillBase> _subSkill;

private:
    void Filter(engine::Collider& other, OnTriggerType kind);
};

/// Carries the curve that the curve-drop trigger reads.
class SkillCollider_AnimationCurve : public SkillCollider {
public:
    engine::AnimationCurve AnimationCurve;
    void Fields(engine::FieldVisitor& visitor) override;
};

/// Carries the link object that the fist orbit reads beside `Root`.
class SkillCollider_Fist : public SkillCollider {
public:
    engine::Ref<engine::GameObject> Link;
    void Fields(engine::FieldVisitor& visitor) override;
};

/// Carries the laser that the knight orbit shows and hides.
class SkillCollider_KnightSys : public SkillCollider {
public:
    engine::Ref<engine::GameObject> LaserFx;
    void Fields(engine::FieldVisitor& visitor) override;
};

/// Stretches its box backwards along a dashing caster's path, and shrinks it once the dash
/// ends or `FadeOffTime` has passed.
class SkillCollider_Sprint : public SkillCollider {
public:
    void Init(SubSkillBase& subSkill, const ColliderInfo& colliderInfo) override;
    /// One frame; false once the box has shrunk away.
    bool OnUpdate(bool sprinting);

    /// Units per second.
    float Speed = 0.0f;
    /// Seconds after which the back end follows.
    float FadeOffTime = 0.0f;

    engine::Vec3 Center() const { return _center; }
    engine::Vec3 Size() const { return _size; }
    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    engine::Vec3 _startPos;
    engine::Ref<engine::BoxCollider> _box;
    engine::Vec3 _center;
    engine::Vec3 _size;
    engine::Vec3 _backupCenter;
    engine::Vec3 _backupSize;
    float _time = 0.0f;
};

}  // namespace game
