#pragma once
/// Triggers that steer a cast rather than draw or move it: turning the caster to its target,
/// choosing another target, hits at the target or at everything in reach, ending the
/// sub-skill on an animation event, a time or the screen edge, buffs on the caster, hiding
/// and growing the caster, and casting another skill.
///
/// "Finish" below sends `SkillFinish` on the sub-skill's bus (by hit or not); "leave early"
/// sends `AdvanceSkillFinish`; a hit is `HitBroadcast` with the fighter's collider, its
/// position and `Enter`, which the sub-skill's hit trigger turns into damage.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/records/rune_skill_data.h"
#include "fight/records/skill_effect.h"
#include "fight/skill/cast_content.h"
#include "fight/skill/triggers/skill_trigger_base.h"
#include "foundation/core/layer_manager.h"

namespace game {

class CharacterBaseCtrl;

namespace SkillTrigger {
class SkillTrigger_Aim;
class SkillTrigger_AimAll;
class SkillTrigger_AimTarget;
class SkillTrigger_ChangeSkillTarget;
class SkillTrigger_CheckDistance;
class SkillTrigger_CheckDistanceAnimation;
class SkillTrigger_CheckSreen;
class SkillTrigger_AddBuff;
class SkillTrigger_AddBuffInTime;
class SkillTrigger_ActiveSelf;
class SkillTrigger_UseSkill;
class SkillTrigger_EndTriggerForAni;
class SkillTrigger_EndTriggerForTime;
class SkillTrigger_ChangeBigger;
}  // namespace SkillTrigger

namespace cast {
/// Flattens the effect and hits the target fighter once.
struct Aim {
    using Trigger = SkillTrigger::SkillTrigger_Aim;
};
/// Flattens the effect and hits every fighter of the target's sides.
struct AimAll {
    using Trigger = SkillTrigger::SkillTrigger_AimAll;
};
/// Turns the caster to the target: at once, or 30 % of the way each frame with `update`.
struct AimTarget {
    using Trigger = SkillTrigger::SkillTrigger_AimTarget;
    bool once = true;
    bool update = false;
    float randomEulerY = 0.0f;
    bool changeSkillEuler = true;
};
/// Searches a new target and aims the sub-skill at it.
struct ChangeSkillTarget {
    using Trigger = SkillTrigger::SkillTrigger_ChangeSkillTarget;
    RuneSkillData::SearchEnemyType searchType = RuneSkillData::SearchEnemyType::MinDis;
    bool ignoreRepeat = false;
};
/// Hits everything of the target's sides within `dis` of the caster's body, every interval.
struct CheckDistance {
    using Trigger = SkillTrigger::SkillTrigger_CheckDistance;
    float dis = 1.0f;
    float checkInterval = 0.1f;
    bool update = false;
};
/// The distance check with a reach that grows from `disStart` to `disEnd` and shrinks back.
struct CheckDistanceAnimation {
    using Trigger = SkillTrigger::SkillTrigger_CheckDistanceAnimation;
    float disStart = 1.0f;
    float disEnd = 3.5f;
    float changeTime = 0.6f;
    float checkInterval = 0.0001f;
    bool update = false;
};
/// Finishes the sub-skill once its effect is about to leave the screen.
struct CheckSreen {
    using Trigger = SkillTrigger::SkillTrigger_CheckSreen;
    float checkInterval = 0.2f;
    float speed = 0.0f;
};
/// Gives the caster the list's self-aimed entries, now or `delay` seconds of wall clock later.
struct AddBuff {
    using Trigger = SkillTrigger::SkillTrigger_AddBuff;
    void Names(CastContent& content) const { content.Effects(buff); }
    SkillEffectList buff{};
    bool needFinish = false;
    float delay = 0.0f;
};
/// Gives the caster the list's buffs and lasts as long as the longest of them.
struct AddBuffInTime {
    using Trigger = SkillTrigger::SkillTrigger_AddBuffInTime;
    void Names(CastContent& content) const {
        content.Effects(buff);
        content.State(aniInTheEnd);
    }
    SkillEffectList buff{};
    std::string aniInTheEnd{};
    bool needFinish = false;
};
/// Hides (or shows) the caster's body and bars and moves it to another physics layer.
struct ActiveSelf {
    using Trigger = SkillTrigger::SkillTrigger_ActiveSelf;
    bool active = false;
    int layer = LayerManager::LAYER_PLAYER_MONSTER;
    bool finishShow = true;
};
/// Makes the caster cast another skill without its usual conditions.
struct UseSkill {
    using Trigger = SkillTrigger::SkillTrigger_UseSkill;
    std::string skillId{};
};
/// Ends the sub-skill on an animation event of the caster.
struct EndTriggerForAni {
    using Trigger = SkillTrigger::SkillTrigger_EndTriggerForAni;
    void Names(CastContent& content) const { content.Event(animName); }
    std::string animName = "EndAttack";
    bool finish = true;
};
/// Ends the sub-skill after a time; a negative time never ends by itself.
struct EndTriggerForTime {
    using Trigger = SkillTrigger::SkillTrigger_EndTriggerForTime;
    void Names(CastContent& content) const { content.State(finishAni); }
    float endTime = 0.0f;
    bool finish = true;
    std::string finishAni{};
};
/// Grows the caster's body and model radius over `changeTime`.
struct ChangeBigger {
    using Trigger = SkillTrigger::SkillTrigger_ChangeBigger;
    float changeTime = 0.8f;
    float scale = 1.3f;
};
}  // namespace cast

namespace SkillTrigger {

class SkillTrigger_Aim : public SkillTriggerBase {
public:
    SkillTrigger_Aim(int index, SubSkillBase& subSkill, ConditionPtr condition, const cast::Aim& params);
    void Start() override;
};

class SkillTrigger_AimAll : public SkillTriggerBase {
public:
    SkillTrigger_AimAll(int index, SubSkillBase& subSkill, ConditionPtr condition,
                        const cast::AimAll& params);
    void Start() override;
};

class SkillTrigger_AimTarget : public SkillTriggerBase {
public:
    SkillTrigger_AimTarget(int index, SubSkillBase& subSkill, ConditionPtr condition,
                           const cast::AimTarget& params);
    void Start() override;
    void Action() override;

private:
    bool _once;
    bool _update;
    float _randomEulerY;
    bool _changeSkillEuler;
    engine::Ref<CharacterBaseCtrl> _target;
    engine::Vec3 _dir{};
};

class SkillTrigger_ChangeSkillTarget : public SkillTriggerBase {
public:
    SkillTrigger_ChangeSkillTarget(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                   const cast::ChangeSkillTarget& params);
    void Start() override;
    void End() override;

private:
    RuneSkillData::SearchEnemyType _searchType;
    bool _ignoreRepeat;
    engine::Ref<CharacterBaseCtrl> _target;
    // The target's id, kept to release the claim once the target is gone.
    std::string _targetId;
};

class SkillTrigger_CheckDistance : public SkillTriggerBase {
public:
    SkillTrigger_CheckDistance(int index, SubSkillBase& subSkill, ConditionPtr condition,
                               const cast::CheckDistance& params);
    void Action() override;
    void End() override;

    float CheckDis() const { return _checkDis; }

    /// Whether a check around the caster's own body runs this frame: in `MissionStart`, not
    /// under `IgnoreCheckDis`, with its model shown and on the ground. The self-destruct of
    /// `SkillTrigger_BombSelf` follows the same rule.
    static bool BodyCheckRuns(CharacterBaseCtrl& caster);

protected:
    /// Hits every fighter in reach once the interval has passed.
    void Check();

    float _checkDis;
    float _checkInterval;
    bool _update;
    float _time = 0.0f;
    std::vector<engine::Ref<CharacterBaseCtrl>> _targets;
};

class SkillTrigger_CheckDistanceAnimation : public SkillTrigger_CheckDistance {
public:
    SkillTrigger_CheckDistanceAnimation(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                        const cast::CheckDistanceAnimation& params);
    void Start() override;
    void Action() override;
    void End() override;

    int value = 1;

private:
    float _disStart;
    float _disEnd;
    float _changeTime;
    float _curTime = 0.0f;
    float _baseScale = 1.0f;
};

class SkillTrigger_CheckSreen : public SkillTriggerBase {
public:
    SkillTrigger_CheckSreen(int index, SubSkillBase& subSkill, ConditionPtr condition,
                            const cast::CheckSreen& params);
    void Start() override;
    void Action() override;

private:
    float _checkInterval;
    float _speed;
    float _curTime = 0.0f;
};

class SkillTrigger_AddBuff : public SkillTriggerBase,
                             public std::enable_shared_from_this<SkillTrigger_AddBuff> {
public:
    SkillTrigger_AddBuff(int index, SubSkillBase& subSkill, ConditionPtr condition,
                         const cast::AddBuff& params);
    void Start() override;
    void End() override;

private:
    void Apply();

    SkillEffectList buffList{};
    bool needFinishSkill;
    float _delay;
};

class SkillTrigger_AddBuffInTime : public SkillTriggerBase {
public:
    SkillTrigger_AddBuffInTime(int index, SubSkillBase& subSkill, ConditionPtr condition,
                               const cast::AddBuffInTime& params);
    void Start() override;
    void Action() override;
    void End() override;

private:
    SkillEffectList buffList{};
    std::string AniInTheEnd{};
    bool needFinishSkill;
    float buffTimer = 0.0f;
};

class SkillTrigger_ActiveSelf : public SkillTriggerBase {
public:
    SkillTrigger_ActiveSelf(int index, SubSkillBase& subSkill, ConditionPtr condition,
                            const cast::ActiveSelf& params);
    void Start() override;
    void End() override;

protected:
    bool _active;
    int _layer;
    bool _finishShow;
};

class SkillTrigger_UseSkill : public SkillTriggerBase {
public:
    SkillTrigger_UseSkill(int index, SubSkillBase& subSkill, ConditionPtr condition,
                          const cast::UseSkill& params);
    void Start() override;
    void End() override;

private:
    std::string _skillId;
};

class SkillTrigger_EndTriggerForAni : public SkillTriggerBase, public engine::Tracked {
public:
    SkillTrigger_EndTriggerForAni(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                  const cast::EndTriggerForAni& params);
    ~SkillTrigger_EndTriggerForAni() override;
    void Start() override;
    void End() override;

private:
    void OnAnimationEvent(const std::string& name);
    void Unsubscribe();

    std::string _animStr;
    bool _finish;
    // The caster whose bus the trigger listens on, while it does.
    engine::Ref<CharacterBaseCtrl> _listening;
};

class SkillTrigger_EndTriggerForTime : public SkillTriggerBase {
public:
    SkillTrigger_EndTriggerForTime(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                   const cast::EndTriggerForTime& params);
    void Start() override;
    void Action() override;
    void End() override;

private:
    float _endTime;
    bool _finish;
    std::string _finishAni;
};

class SkillTrigger_ChangeBigger : public SkillTriggerBase {
public:
    SkillTrigger_ChangeBigger(int index, SubSkillBase& subSkill, ConditionPtr condition,
                              const cast::ChangeBigger& params);
    void Start() override;
    void Action() override;

private:
    float _changeTime;
    float _biggerScale;
    float _time = 0.0f;
    float _modelRadiusStart = 0.0f;
    float _modelRadiusEnd = 0.0f;
    engine::Vec3 _scaleStart{};
    engine::Vec3 _scaleEnd{};
};

}  // namespace SkillTrigger
}  // namespace game
