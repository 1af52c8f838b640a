#pragma once
/// The hit trigger: turns each contact of its sub-skill's hit volume (`HitBroadcast`) into
/// hit effects, a hit sound, rolled effect entries and damage through the touched fighter's
/// damage entry, announces the damage (`SuckBlood`) and counts the contact against its hit
/// limit; when the limit is used up the sub-skill is told to finish (`SkillFinish` true).
///
/// The trigger listens from its construction until `End`, in every state: contacts are dealt
/// with also before its condition has started it. A contact without a fighter (a wall, the
/// ground) counts, but deals nothing; as a volume resting on a wall reports a contact in every
/// physics step, such contacts show their effects and sound at most once per re-hit interval
/// of the volume. The caster is read through the sub-skill's held caster, so the hits of a
/// caster that has died still carry its id and attack.
///
/// The kinds change one step each: `_ChangeDmg` doubles (or so) its damage while the blades
/// fly, `_Ground` finishes on the first ground contact, `_Wall` finishes at the wall next to
/// the level's exit, `_BigSword` places its effects its own way and `_RemoveTargetBuff` takes
/// its entries' buffs off everyone it hit when it ends.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/rune_skill_data.h"
#include "fight/records/skill_effect.h"
#include "fight/skill/cast_content.h"
#include "fight/skill/triggers/skill_trigger_base.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class CharacterBaseCtrl;

namespace SkillTrigger {
class SkillTrigger_Hit;
class SkillTrigger_Hit_ChangeDmg;
class SkillTrigger_Hit_Ground;
class SkillTrigger_Hit_Wall;
class SkillTrigger_Hit_BigSword;
class SkillTrigger_Hit_RemoveTargetBuff;
}  // namespace SkillTrigger

namespace cast {
/// A hit: `hitCount` contacts (999: unlimited), each dealing `damage` by `damageType`.
struct Hit {
    using Trigger = SkillTrigger::SkillTrigger_Hit;
    void Names(CastContent& content) const {
        content.Effect(hitFxName);
        content.Effects(buffList);
        content.Sound(hitSound);
        if (damage > 0.0f) ++content.strikes;
    }
    DamageType damageType = DamageType::Fixed;
    int hitCount = 999;
    /// Effect names separated by '|'.
    std::string hitFxName{};
    SkillEffectList buffList{};
    float damage = 0.0f;
    std::string hitSound{};
    BodyBips body = BodyBips::BodySurroundRoot;
};
/// A hit whose damage is `addDmg` times the configured one while the blades fly.
struct Hit_ChangeDmg : Hit {
    using Trigger = SkillTrigger::SkillTrigger_Hit_ChangeDmg;
    float addDmg = 1.0f;
};
/// A hit that finishes its sub-skill on its first contact with the ground.
struct Hit_Ground : Hit {
    using Trigger = SkillTrigger::SkillTrigger_Hit_Ground;
};
/// A hit that finishes its sub-skill at the wall beside the level's exit, showing `finishFx`.
struct Hit_Wall : Hit {
    using Trigger = SkillTrigger::SkillTrigger_Hit_Wall;
    void Names(CastContent& content) const {
        Hit::Names(content);
        content.Effect(finishFx);
    }
    std::string finishFx{};
};
/// A hit that places every named effect on the target's effect point, facing away.
struct Hit_BigSword : Hit {
    using Trigger = SkillTrigger::SkillTrigger_Hit_BigSword;
};
/// A hit that, when it ends, removes its entries' kinds of buff from everyone it hit.
struct Hit_RemoveTargetBuff : Hit {
    using Trigger = SkillTrigger::SkillTrigger_Hit_RemoveTargetBuff;
};
}  // namespace cast

namespace SkillTrigger {

class SkillTrigger_Hit : public SkillTriggerBase {
public:
    SkillTrigger_Hit(int index, SubSkillBase& subSkill, ConditionPtr condition, const cast::Hit& params);
    ~SkillTrigger_Hit() override;

    /// Sets `End` and stops listening for contacts.
    void End() override;

    /// The `HitBroadcast` listener; `hitPoint` is a world position. A contact without a
    /// fighter shows the hit effects only when `SceneryLookDue`.
    virtual void ReceiveHit(engine::Collider& collider, engine::Vec3 hitPoint, OnTriggerType kind);
    /// Deals the damage to `_target`; `pos` receives the target's effect point.
    virtual void CalculateDamage(engine::Vec3& pos);
    /// Completes a rolled copy of an entry before it is handed on.
    virtual void BuffSet(SkillEffect& effect);
    /// Counts one contact.
    virtual void SetHitCount(engine::Vec3 pos);
    virtual std::vector<engine::Ref<engine::GameObject>> CreateHitFx();
    virtual void ShowHitFx(engine::Vec3 hitPoint);
    bool HasSameHitFx(const std::string& fxName) const;
    void PlayHitSound(engine::Vec3 pos) const;

    int HitCount() const { return _hitCount; }
    float Damage() const { return _damage; }
    CharacterBaseCtrl* Target() const { return _target.TryGet(); }

protected:
    /// Places a hit effect and returns it to the pool after 300 ms unless it times itself.
    static void ReturnLater(engine::GameObject& fx);
    /// Whether a contact without a fighter may show the hit effects and sound now: true the
    /// first time, then again once the re-hit interval of the sub-skill's hit volume (the
    /// window in which it may not strike the same fighter twice) has passed on the game clock
    /// since the last true; always true without a volume or with an interval of 0.
    bool SceneryLookDue();

    float _damage = 0.0f;
    int _hitCount = 0;
    std::string _hitFxName;
    DamageType _damageType = DamageType::Fixed;
    SkillEffectList _buffList;
    float _thrust = 0.0f;
    std::string _hitSound;
    std::shared_ptr<RuneSkillData> _dt;
    engine::Ref<CharacterBaseCtrl> _target;
    BodyBips _body = BodyBips::BodySurroundRoot;

private:
    Callback<engine::Collider&, engine::Vec3, OnTriggerType> _hitListener;
    bool _listening = false;
    /// The game time up to which contacts without a fighter show nothing.
    double _sceneryLookUntil = -std::numeric_limits<double>::infinity();
};

class SkillTrigger_Hit_ChangeDmg : public SkillTrigger_Hit {
public:
    SkillTrigger_Hit_ChangeDmg(int index, SubSkillBase& subSkill, ConditionPtr condition,
                               const cast::Hit_ChangeDmg& params);

private:
    void OnBlatesActiveFly(bool fly);

    float _addDmg = 1.0f;
    float _backupDmg = 0.0f;
};

class SkillTrigger_Hit_Ground : public SkillTrigger_Hit {
public:
    SkillTrigger_Hit_Ground(int index, SubSkillBase& subSkill, ConditionPtr condition,
                            const cast::Hit_Ground& params);
    void ReceiveHit(engine::Collider& collider, engine::Vec3 hitPoint, OnTriggerType kind) override;

private:
    bool _hasHitGround = false;
};

class SkillTrigger_Hit_Wall : public SkillTrigger_Hit {
public:
    SkillTrigger_Hit_Wall(int index, SubSkillBase& subSkill, ConditionPtr condition,
                          const cast::Hit_Wall& params);
    void ReceiveHit(engine::Collider& collider, engine::Vec3 hitPoint, OnTriggerType kind) override;

private:
    std::string _finishFxStr;
    bool _hasHitWall = false;
};

class SkillTrigger_Hit_BigSword : public SkillTrigger_Hit {
public:
    SkillTrigger_Hit_BigSword(int index, SubSkillBase& subSkill, ConditionPtr condition,
                              const cast::Hit_BigSword& params);
    std::vector<engine::Ref<engine::GameObject>> CreateHitFx() override;
    void ShowHitFx(engine::Vec3 hitPoint) override;
};

class SkillTrigger_Hit_RemoveTargetBuff : public SkillTrigger_Hit {
public:
    SkillTrigger_Hit_RemoveTargetBuff(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                      const cast::Hit_RemoveTargetBuff& params);
    void ReceiveHit(engine::Collider& collider, engine::Vec3 hitPoint, OnTriggerType kind) override;
    void End() override;

private:
    std::vector<engine::Ref<CharacterBaseCtrl>> _list;
};

}  // namespace SkillTrigger
}  // namespace game
