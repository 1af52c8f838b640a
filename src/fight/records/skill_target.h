#pragma once
/// Where a cast goes: the caster's facing and start point, the aimed fighter and point, and
/// the sides it affects. The cast's target is merged into each sub-skill's own (offsets such
/// as a fan angle live in the sub-skill's copy and the cast adds its facing on top). Targets
/// are shared by pointer: a sub-skill keeps and changes its record in place, and whoever
/// holds the pointer sees the change.
#include <cstdint>
#include <memory>
#include <string>

#include "config/gear/ref_equip_list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

/// The sides a skill affects, relative to its caster.
enum class SkillTargetEnum : int32_t {
    Enemy = 0,
    Self = 1,
    Teammate = 2,
    SeldAndTeammate = 3,
    All = 4,
};

class SkillTarget {
public:
    SkillTarget() = default;
    SkillTarget(engine::Vec3 startEuler, engine::Vec3 pos, std::string targetId, SkillTargetEnum targetType,
                bool relativeEuler)
        : StartEuler(startEuler),
          StartPos(pos),
          TargetId(std::move(targetId)),
          TargetType(targetType),
          RelativeEuler(relativeEuler) {}
    virtual ~SkillTarget() = default;

    /// The skill id of the cast.
    std::string SkillId;
    /// Degrees; the caster's facing yaw goes into y. Zero, with no turn merged in, leaves an
    /// effect turned as whatever holds it.
    engine::Vec3 StartEuler{0.0f, 0.0f, 0.0f};
    /// Set when a turn that is not zero was merged into `StartEuler`: a fan angle and the
    /// cast's facing that cancel out still turn the effect, to face world yaw 0.
    bool StartEulerMerged = false;

    /// Whether the effects of the sub-skill turn as `StartEuler` says rather than as their
    /// holder: a turn is given unless the angles are exactly zero and none was merged in.
    bool HasTurn() const {
        return StartEulerMerged || StartEuler.x != 0.0f || StartEuler.y != 0.0f || StartEuler.z != 0.0f;
    }
    /// Zero means no explicit point.
    engine::Vec3 StartPos{0.0f, 0.0f, 0.0f};
    /// Owner id of the aimed fighter; "0" when the cast has no fighter target.
    std::string TargetId;
    SkillTargetEnum TargetType = SkillTargetEnum::Enemy;
    /// Carried and copied; no operation consults it.
    bool RelativeEuler = false;
    /// The aimed point: the target fighter's position at cast time.
    engine::Vec3 TargerPos{0.0f, 0.0f, 0.0f};
};

/// The orbiting gun's target: also the transform its effects hang under.
class SkillTarget_Gun : public SkillTarget {
public:
    SkillTarget_Gun() = default;
    SkillTarget_Gun(engine::Vec3 startEuler, engine::Vec3 pos, std::string targetId,
                    SkillTargetEnum targetType, bool relativeEuler, engine::Transform* trans)
        : SkillTarget(startEuler, pos, std::move(targetId), targetType, relativeEuler), FxParent(trans) {}

    engine::Ref<engine::Transform> FxParent;
};

/// Declared for weapons; no flow creates it.
class SkillTarget_Wpon : public SkillTarget {
public:
    SkillTarget_Wpon() = default;
    SkillTarget_Wpon(engine::Vec3 startEuler, engine::Vec3 pos, std::string targetId,
                     SkillTargetEnum targetType, EquipType equipType)
        : SkillTarget(startEuler, pos, std::move(targetId), targetType, false), _equipType(equipType) {}

    EquipType _equipType = EquipType::None;
};

using SkillTargetPtr = std::shared_ptr<SkillTarget>;

}  // namespace game
