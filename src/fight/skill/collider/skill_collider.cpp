/*
 * Turns the physics contacts of a skill's trigger volume into hit messages. A contact goes through
 * `Filter`, which tests its kind, the struck layer and the sub-skill's history, and then `OnHit`
 * finds the strike point, shakes the camera where that applies and sends the message on the
 * sub-skill's bus. `Init` has to bind a sub-skill first: without one, or once it has died,
 * contacts are dropped. The sprint variant also changes the length of its box frame by frame, and
 * its `Init` brings back the authored shape for the next use.
 */
#include "fight/skill/collider/skill_collider.h"

#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/camera/game_camera.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/fight_tools.h"
#include "fight/skill/sub_skill.h"
#include "foundation/core/layer_manager.h"

namespace game {

namespace {

/// Where a volume meets a wall: the point of the wall nearest to the volume's middle, or, once
/// the middle has gone into a wall's box, the point of the box's nearest upright side at the
/// middle's height. A wall's box reaches far beyond the face that is seen (under the trees
/// round the field), so the middle's own place would show the strike where nothing stands.
engine::Vec3 HitPointOn(const engine::Collider& other, engine::Vec3 from) {
    const engine::Vec3 nearest = other.ClosestPoint(from);
    const auto* box = dynamic_cast<const engine::BoxCollider*>(&other);
    // `ClosestPoint` gives back the point it was asked about when that point lies inside the
    // collider, so equality tells that the middle has gone in. Anything but a wall's box keeps the
    // plain nearest point.
    if (!box || other.GameObject().Layer() != LayerManager::LAYER_WALL || !(nearest == from)) return nearest;
    const engine::Transform& placed = box->Transform();
    const engine::Vec3 scale = placed.LossyScale();
    const engine::Quat turn = placed.Rotation();
    const engine::Vec3 middle = placed.Position() + turn * engine::Scale(box->Center(), scale);
    const engine::Vec3 size = engine::Scale(box->Size(), scale);
    const float halfX = std::abs(size.x) * 0.5f, halfZ = std::abs(size.z) * 0.5f;
    // Only the offset and the turn are undone: `size` already carries the scale, so `local` has to
    // stay in world lengths to be compared with it.
    engine::Vec3 local = turn.Inverse() * (from - middle);
    // The side with the smaller remaining gap wins. With half sizes 5 and 2, a local x of 4.5 and
    // a local z of 0.5, the gaps are 0.5 and 1.5, so x moves to 5 and z stays.
    if (halfX - std::abs(local.x) <= halfZ - std::abs(local.z))
        local.x = std::copysign(halfX, local.x);
    else
        local.z = std::copysign(halfZ, local.z);
    return middle + turn * local;
}

}  // namespace

SkillCollider::ColliderInfo::ColliderInfo(CharacterBaseCtrl* ctrl, OnTriggerType type,
                                          std::vector<int> hitLayers, SkillTargetEnum targetSide,
                                          float checkInterval)
    : AtkCtrl(ctrl),
      Type(type),
      HitLayers(std::move(hitLayers)),
      TargetSide(targetSide),
      CheckInterval(checkInterval) {}

// `kind` must be one single kind; a combined value such as `EnterAndStay` ends in the default
// branch and does not count. As `type`, the same value accepts both entering and staying.
bool SkillCollider::Counts(OnTriggerType type, OnTriggerType kind) {
    switch (kind) {
        case OnTriggerType::Enter:
            return type == OnTriggerType::Enter || type == OnTriggerType::EnterAndStay ||
                   type == OnTriggerType::EnterAndExit;
        case OnTriggerType::Stay:
            return type == OnTriggerType::Stay || type == OnTriggerType::EnterAndStay ||
                   type == OnTriggerType::StayAndExit;
        case OnTriggerType::Exit:
            return type == OnTriggerType::Exit || type == OnTriggerType::EnterAndExit ||
                   type == OnTriggerType::StayAndExit;
        default:
            return false;
    }
}

void SkillCollider::Init(SubSkillBase& subSkill, const ColliderInfo& colliderInfo) {
    _subSkill = subSkill.weak_from_this();
    _colliderInfo = colliderInfo;
    subSkill.LastHitPlayer = nullptr;
}

void SkillCollider::Filter(engine::Collider& other, OnTriggerType kind) {
    if (!Counts(_colliderInfo.Type, kind)) return;
    if (!FightTools::ContainsLayer(other.GameObject().Layer(), _colliderInfo.HitLayers)) return;
    const std::shared_ptr<SubSkillBase> subSkill = _subSkill.lock();
    // The history is asked last, so a contact of the wrong kind or layer never reaches it.
    if (!subSkill || !subSkill->CheckHistory(other, _colliderInfo.CheckInterval)) return;
    OnHit(other, kind);
}

void SkillCollider::OnHit(engine::Collider& other, OnTriggerType kind) {
    // Holding the shared pointer to the end keeps the sub-skill alive while the listeners of the
    // broadcast run, even if one of them lets go of it.
    const std::shared_ptr<SubSkillBase> subSkill = _subSkill.lock();
    if (!subSkill) return;
    const engine::Vec3 point = HitPointOn(other, Transform().Position());
    const int layer = other.GameObject().Layer();
    const bool onFighter = layer == LayerManager::LAYER_PLAYER_MONSTER ||
                           layer == LayerManager::LAYER_PLAYER_IGNOREWALL ||
                           layer == LayerManager::LAYER_PLAYER_ROLE;
    if (onFighter && _colliderInfo.AtkCtrl && _colliderInfo.AtkCtrl->IsHero()) {
        if (GameCamera* camera = GameCamera::instance())
            camera->AtkShake(subSkill->MainSkillId(), SkillShakeType::Hit);
    }
    FightBus<FightMsg::HitBroadcast>::Send(subSkill->Notify(), other, point, kind);
}

void SkillCollider::Fields(engine::FieldVisitor& visitor) {
    engine::Component::Fields(visitor);
    visitor("Root", Root)("IsDart", IsDart);
}

void SkillCollider_AnimationCurve::Fields(engine::FieldVisitor& visitor) {
    SkillCollider::Fields(visitor);
    visitor("AnimationCurve", AnimationCurve);
}

void SkillCollider_Fist::Fields(engine::FieldVisitor& visitor) {
    SkillCollider::Fields(visitor);
    visitor("Link", Link);
}

void SkillCollider_KnightSys::Fields(engine::FieldVisitor& visitor) {
    SkillCollider::Fields(visitor);
    visitor("LaserFx", LaserFx);
}

void SkillCollider_Sprint::Awake() {
    _box = GameObject().GetComponent<engine::BoxCollider>();
    // The authored shape is saved before any stretching, because `OnUpdate` alters the box in
    // place and the same object is used again.
    if (_box) {
        _backupSize = _box->Size();
        _backupCenter = _box->Center();
    }
}

void SkillCollider_Sprint::Init(SubSkillBase& subSkill, const ColliderInfo& colliderInfo) {
    SkillCollider::Init(subSkill, colliderInfo);
    if (colliderInfo.AtkCtrl) _startPos = colliderInfo.AtkCtrl->Transform().Position();
    _center = _backupCenter;
    _size = _backupSize;
    if (_box) {
        _box->SetCenter(_center);
        _box->SetSize(_size);
    }
    _time = 0.0f;
}

bool SkillCollider_Sprint::OnUpdate(bool sprinting) {
    const float dt = engine::World::Current().Time().deltaTime;
    // The centre moves by half of what the length gains, so the front face stays put and only the
    // back moves. At speed 10 and a frame of 0.1 s the length grows by 1 and the centre goes back
    // by 0.5.
    if (sprinting) {
        _center.z -= Speed * dt * 0.5f;
        _size.z += Speed * dt;
    }
    _time += dt;
    // The fade is timed from `Init`, not from the end of the dash. While the dash still runs after
    // that time, both steps cancel out and the length holds; a dash that ended earlier leaves the
    // box unchanged until then.
    if (_time >= FadeOffTime) {
        _center.z += Speed * dt * 0.5f;
        _size.z -= Speed * dt;
    }
    if (_box) {
        _box->SetCenter(_center);
        _box->SetSize(_size);
    }
    return _size.z > 0.0f;
}

void SkillCollider_Sprint::Fields(engine::FieldVisitor& visitor) {
    SkillCollider::Fields(visitor);
    visitor("Speed", Speed)("FadeOffTime", FadeOffTime);
}

}  // namespace game
