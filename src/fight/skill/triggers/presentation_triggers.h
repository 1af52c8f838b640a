#pragma once
/// The small triggers of a cast's presentation: a sound, an animation of the caster, parts of
/// its model hidden or shown, a stretching line strike, and the shaping of the sub-skill
/// effect (its animator, its turn, the full-fire-power glow of a weapon effect).
///
///     cast.Sub("1").Opening()
///         .Now(cast::PlayAnimation{"Skill1"})
///         .Now(cast::PlaySound{.soundName = "Skill_Slash"})
///         .OnFx(cast::FxRotation{.startQua = a, .endQua = b, .rotateTime = 0.3f});
///
/// The sub-skill effect is the sub-skill's `Fx`; these triggers never return it (the finish
/// behaviour does), except the line strike, which makes it and announces it as its own.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/messages/fight_msg.h"
#include "fight/skill/cast_content.h"
#include "fight/skill/triggers/skill_trigger_base.h"
#include "foundation/audio/mgr_music.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
}  // namespace engine

namespace game {

namespace SkillTrigger {
class SkillTrigger_PlaySound;
class SkillTrigger_PlayAnimation;
class SkillTrigger_HideBip;
class SkillTrigger_LineFx;
class SkillTrigger_FxAnimation;
class SkillTrigger_FxRotation;
class SkillTrigger_ShowFullPower;
class SkillTrigger_HideFx;
class SkillTrigger_FxRotation_Speed;
class SkillTrigger_ChangeFxScale;
class SkillTrigger_ScaleChange;
class SkillTrigger_ShakeWhenFire;
class SkillTrigger_SetUITab;
}  // namespace SkillTrigger

namespace cast {

/// One sound at the caster; a clip still sounding is not started again.
struct PlaySound {
    using Trigger = SkillTrigger::SkillTrigger_PlaySound;
    void Names(CastContent& content) const { content.Sound(soundName); }
    std::string soundName;
    float volPercent = 1.0f;
    SoundType type = SoundType::Sound3D;
};
/// An animator state of the caster's model, played once the model shows.
struct PlayAnimation {
    using Trigger = SkillTrigger::SkillTrigger_PlayAnimation;
    void Names(CastContent& content) const { content.State(animName); }
    std::string animName;
};
/// Shows or hides the parts of the caster's model named in `bipNames` ("A|B").
struct HideBip {
    using Trigger = SkillTrigger::SkillTrigger_HideBip;
    std::string bipNames;
    bool active = false;
};
/// A line strike from `startPoint` that grows towards 80 units; the sub-skill effect.
struct LineFx {
    using Trigger = SkillTrigger::SkillTrigger_LineFx;
    void Names(CastContent& content) const { content.Effect(fxName); }
    std::string fxName;
    engine::Vec3 startPoint{0.0f, 0.0f, 0.0f};
    engine::Quat qua = engine::Quat::Identity();
    /// Seconds until the strike ends and finishes the sub-skill; 0: never by itself.
    float lifeTime = 0.0f;
};
/// The effect's animator follows the blades: `anim2` while they fly, `anim1` when home.
struct FxAnimation {
    using Trigger = SkillTrigger::SkillTrigger_FxAnimation;
    std::string anim1 = "Idle";
    std::string anim2 = "Attack";
};
/// Turns the sub-skill effect from `startQua` to `endQua` after `delayTime`.
struct FxRotation {
    using Trigger = SkillTrigger::SkillTrigger_FxRotation;
    engine::Quat startQua = engine::Quat::Identity();
    engine::Quat endQua = engine::Quat::Identity();
    float rotateTime = 0.0f;
    float delayTime = 0.0f;
};
/// The full-fire-power glow of a weapon effect, shown while the blades are home.
struct ShowFullPower {
    using Trigger = SkillTrigger::SkillTrigger_ShowFullPower;
};
/// Hides the effect's root for casters of the other side; no skill uses it.
struct HideFx {
    using Trigger = SkillTrigger::SkillTrigger_HideFx;
};
/// Spins the effect about its up axis; no skill uses it.
struct FxRotation_Speed {
    using Trigger = SkillTrigger::SkillTrigger_FxRotation_Speed;
    float Speed = 0.0f;
    float rotateTime = 0.0f;
    float delayTime = 0.0f;
};
/// Blends the effect's scale; no skill uses it.
struct ChangeFxScale {
    using Trigger = SkillTrigger::SkillTrigger_ChangeFxScale;
    float changeTime = 0.0f;
    engine::Vec3 oldScale{1.0f, 1.0f, 1.0f};
    engine::Vec3 newScale{1.0f, 1.0f, 1.0f};
};
/// Pulses the caster's scale; no skill uses it.
struct ScaleChange {
    using Trigger = SkillTrigger::SkillTrigger_ScaleChange;
    float scaleXishu = 1.0f;
    float time = 1.0f;
};
/// Passes the blades' flight to a shake that does nothing; no skill uses it.
struct ShakeWhenFire {
    using Trigger = SkillTrigger::SkillTrigger_ShakeWhenFire;
};
/// A hit marker over an HP bar that nothing calls; no skill uses it.
struct SetUITab {
    using Trigger = SkillTrigger::SkillTrigger_SetUITab;
};

}  // namespace cast

namespace SkillTrigger {

/// Starts and ends in one step.
class SkillTrigger_PlaySound : public SkillTriggerBase {
public:
    SkillTrigger_PlaySound(int index, SubSkillBase& subSkill, ConditionPtr condition,
                           const cast::PlaySound& params);
    void Start() override;

private:
    std::string _soundName;
    float _volPercent = 1.0f;
    SoundType _type = SoundType::Sound3D;
};

/// Waits while the caster's model is hidden.
class SkillTrigger_PlayAnimation : public SkillTriggerBase {
public:
    SkillTrigger_PlayAnimation(int index, SubSkillBase& subSkill, ConditionPtr condition,
                               const cast::PlayAnimation& params);
    void Action() override;

private:
    std::string _animStr;
};

class SkillTrigger_HideBip : public SkillTriggerBase {
public:
    SkillTrigger_HideBip(int index, SubSkillBase& subSkill, ConditionPtr condition,
                         const cast::HideBip& params);
    void Start() override;

private:
    std::vector<std::string> _bipNames;
    bool _active = false;
};

class SkillTrigger_LineFx : public SkillTriggerBase {
public:
    SkillTrigger_LineFx(int index, SubSkillBase& subSkill, ConditionPtr condition,
                        const cast::LineFx& params);
    void Start() override;
    void Action() override;
    void End() override;
    bool IsPlayFx() const override { return true; }
    virtual void CreateFx(engine::Vec3 initPos);
    engine::GameObject* fxObject() const { return _fx.TryGet(); }

private:
    void PlayRoot(const char* state) const;

    float _lifeTime = 0.0f;
    std::string _fxName;
    engine::Vec3 _startPoint{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> _fx;
    bool _hasLifeTime = false;
    engine::Quat _qua = engine::Quat::Identity();
};

class SkillTrigger_FxAnimation : public SkillTriggerBase, public engine::Tracked {
public:
    SkillTrigger_FxAnimation(int index, SubSkillBase& subSkill, ConditionPtr condition,
                             const cast::FxAnimation& params);
    ~SkillTrigger_FxAnimation() override;
    void Start() override;

private:
    void OnFly(bool fly);

    std::string _anim1;
    std::string _anim2;
    engine::Ref<engine::Animator> _animator;
};

class SkillTrigger_FxRotation : public SkillTriggerBase {
public:
    SkillTrigger_FxRotation(int index, SubSkillBase& subSkill, ConditionPtr condition,
                            const cast::FxRotation& params);
    void Start() override;
    void Action() override;

private:
    engine::Quat _start = engine::Quat::Identity();
    engine::Quat _end = engine::Quat::Identity();
    float _delayTime = 0.0f;
    float _rotateTime = 0.0f;
    float _time = 0.0f;
};

class SkillTrigger_ShowFullPower : public SkillTriggerBase, public engine::Tracked {
public:
    static constexpr const char* kFullPowerName = "Effect_FullFirePower";

    SkillTrigger_ShowFullPower(int index, SubSkillBase& subSkill, ConditionPtr condition,
                               const cast::ShowFullPower& params);
    ~SkillTrigger_ShowFullPower() override;
    void Start() override;
    void End() override;
    void ActiveTrail(bool active);

private:
    void Release();

    engine::Ref<engine::GameObject> _fullPowerFx;
    bool _listening = false;
};

// --- Inert: no skill constructs these ----------------------------------------------------

class SkillTrigger_HideFx : public SkillTriggerBase {
public:
    SkillTrigger_HideFx(int index, SubSkillBase& subSkill, ConditionPtr condition,
                        const cast::HideFx& params);
    void Start() override;
};

class SkillTrigger_FxRotation_Speed : public SkillTriggerBase {
public:
    SkillTrigger_FxRotation_Speed(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                  const cast::FxRotation_Speed& params);
    void Start() override;
    void Action() override;

private:
    float _speed = 0.0f;
    float _rotateTime = 0.0f;
    float _delayTime = 0.0f;
    float _time = 0.0f;
};

class SkillTrigger_ChangeFxScale : public SkillTriggerBase {
public:
    SkillTrigger_ChangeFxScale(int index, SubSkillBase& subSkill, ConditionPtr condition,
                               const cast::ChangeFxScale& params);
    void Start() override;
    void Action() override;
    void End() override;

private:
    cast::ChangeFxScale _p;
    float _time = 0.0f;
};

class SkillTrigger_ScaleChange : public SkillTriggerBase {
public:
    SkillTrigger_ScaleChange(int index, SubSkillBase& subSkill, ConditionPtr condition,
                             const cast::ScaleChange& params);
    void Action() override;
    void End() override;

private:
    float _from = 1.0f;
    float _to = 1.0f;
    float _time = 1.0f;
    float _clock = 0.0f;
    bool _up = true;
};

class SkillTrigger_ShakeWhenFire : public SkillTriggerBase, public engine::Tracked {
public:
    SkillTrigger_ShakeWhenFire(int index, SubSkillBase& subSkill, ConditionPtr condition,
                               const cast::ShakeWhenFire& params);
    ~SkillTrigger_ShakeWhenFire() override;
    void Start() override;
    void End() override;

private:
    void OnFly(bool fly);
    void Release();

    bool _listening = false;
};

class SkillTrigger_SetUITab : public SkillTriggerBase {
public:
    SkillTrigger_SetUITab(int index, SubSkillBase& subSkill, ConditionPtr condition,
                          const cast::SetUITab& params);
    /// Never subscribed: nothing calls it.
    virtual void OnHit(engine::Collider& other, engine::Vec3 point, OnTriggerType kind);

private:
    std::string _fxName;
};

}  // namespace SkillTrigger
}  // namespace game
