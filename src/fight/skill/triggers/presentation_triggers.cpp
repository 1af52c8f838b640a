/*
 * Drives the visible and audible side of a sub-skill: sounds, model clips and parts, and the
 * position, scale, rotation and glow of its effect. One-shot kinds work in `Start`, timed ones add
 * up frame time in `Action`, and some answer `BlatesActiveFly` messages, for which they listen
 * from construction on. The caster and the effect can vanish at any moment, so they are looked up
 * again or held by a `Ref` and tested before use. Kinds that finish the sub-skill hold a shared
 * pointer to it while the message is sent.
 */
#include "fight/skill/triggers/presentation_triggers.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/model/model_entity.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/collider/skill_collider.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "foundation/core/value_parse_tool.h"

namespace game::SkillTrigger {

namespace {

// A second request for a clip that still sounds is dropped.
constexpr int kOneAtATime = 1;
// The line strike grows towards this length, a tenth of the way each frame.
constexpr float kLineLength = 80.0f;
constexpr float kLineGrowth = 0.1f;
// A hit marker hangs this far above the HP bar.
constexpr float kTabHeight = 0.3f;

float FrameTime() { return engine::World::Current().Time().deltaTime; }

/// The animator on the root object of the effect's hit volume, or null.
engine::Animator* RootAnimator(const engine::GameObject* fx) {
    // Goes from the effect to its `SkillCollider`, then to that collider's root object; a missing
    // link anywhere gives null, which the callers take as nothing to play.
    const SkillCollider* collider = fx ? fx->GetComponent<SkillCollider>() : nullptr;
    engine::GameObject* root = collider ? collider->Root.TryGet() : nullptr;
    return root ? root->GetComponent<engine::Animator>() : nullptr;
}

/// Every transform under `t`, inactive ones too, `t` included.
void Walk(engine::Transform& t, const std::function<void(engine::Transform&)>& visit) {
    visit(t);
    // Read after the visit, so a parent is handled before its children and changes made by the
    // visit are seen.
    const auto children = t.Children();
    for (engine::Transform* child : children) Walk(*child, visit);
}

}  // namespace

// --- SkillTrigger_PlaySound --------------------------------------------------------------

SkillTrigger_PlaySound::SkillTrigger_PlaySound(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                               const cast::PlaySound& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _soundName(params.soundName),
      _volPercent(params.volPercent),
      _type(params.type) {}

void SkillTrigger_PlaySound::Start() {
    SkillTriggerBase::Start();
    const CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    MgrMusic* music = MgrMusic::Instance();
    // Without a music manager or a live caster the sound is dropped rather than postponed, since
    // the trigger ends in this same call.
    if (music && caster)
        music->PlaySound(caster->SelfTrans().Position(), _soundName, _volPercent, _type, kOneAtATime);
    End();
}

// --- SkillTrigger_PlayAnimation ----------------------------------------------------------

SkillTrigger_PlayAnimation::SkillTrigger_PlayAnimation(int index, SubSkillBase& subSkill,
                                                       ConditionPtr condition,
                                                       const cast::PlayAnimation& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)), _animStr(params.animName) {}

// Works in `Action` rather than `Start` so that it can try again each frame until the caster's
// model is visible; the clip is then started once and the trigger ends.
void SkillTrigger_PlayAnimation::Action() {
    const CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    const ModelEntity* model = caster ? caster->modelEntity() : nullptr;
    // While the model is hidden the animation waits for it.
    if (!model || !model->GameObject().ActiveInHierarchy()) return;
    // A model without an animator ends the trigger too, so it does not wait for one to appear.
    if (engine::Animator* animator = model->Animator.TryGet()) animator->Play(_animStr, 0.0f);
    End();
}

// --- SkillTrigger_HideBip ----------------------------------------------------------------

SkillTrigger_HideBip::SkillTrigger_HideBip(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                           const cast::HideBip& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _bipNames(ValueParseTool::ToStrs(params.bipNames, '|')),
      _active(params.active) {}

void SkillTrigger_HideBip::Start() {
    SkillTriggerBase::Start();
    const CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    ModelEntity* model = caster ? caster->modelEntity() : nullptr;
    if (!model) return;
    // The walk has to reach inactive parts as well, or with `_active` true the hidden ones could
    // not be found and shown again. Names must match exactly, and every part that bears a listed
    // name is switched, not just the first.
    Walk(model->Transform(), [this](engine::Transform& t) {
        engine::GameObject& part = t.GameObject();
        if (std::find(_bipNames.begin(), _bipNames.end(), part.Name()) != _bipNames.end())
            part.SetActive(_active);
    });
}

// --- SkillTrigger_LineFx -----------------------------------------------------------------

SkillTrigger_LineFx::SkillTrigger_LineFx(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                         const cast::LineFx& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _lifeTime(params.lifeTime),
      _fxName(params.fxName),
      _startPoint(params.startPoint),
      _hasLifeTime(params.lifeTime > 0.0f),
      _qua(params.qua) {}

void SkillTrigger_LineFx::PlayRoot(const char* state) const {
    if (engine::Animator* animator = RootAnimator(_fx.TryGet())) animator->Play(state, 0.0f);
}

// `CreateFx` must come first, as it sets `_fx`, on which the clip and the rotation work. If no
// effect could be taken, both steps do nothing.
void SkillTrigger_LineFx::Start() {
    SkillTriggerBase::Start();
    CreateFx(_startPoint);
    PlayRoot("idle");
    if (_fx) _fx->Transform().SetRotation(_qua);
}

void SkillTrigger_LineFx::CreateFx(engine::Vec3 initPos) {
    _fx = fx::Take(_fxName, false);
    if (_fx) {
        _fx->Transform().SetPosition(initPos);
        // `Action` stretches z, so the scale is set back here to let the line grow from 1 whatever
        // scale the effect came with.
        _fx->Transform().SetLocalScale(engine::Vec3::One());
        _fx->SetActive(true);
        fx::ActivateRoot(*_fx);
    }
    // Keeps the sub-skill, which is read again for the camera kick, alive through whatever the
    // announcement sets off.
    const auto keep = SubSkill().shared_from_this();
    fx::Announce(SubSkill(), _fx.TryGet());
    fx::KickCamera(SubSkill().Ctrl().Live(), SubSkill().MainSkillId(), SkillShakeType::Fire);
}

void SkillTrigger_LineFx::Action() {
    // A configured life time of 0 or less means no limit: the line then stays until something else
    // ends the trigger.
    if (_hasLifeTime) {
        _lifeTime -= FrameTime();
        // The call goes on after `End`, whose finish message may already have taken the effect
        // away; the test below therefore has to follow this step.
        if (_lifeTime <= 0.0f) End();
    }
    // The effect is the sub-skill's: once the finish has returned it, it is left alone.
    engine::GameObject* fx = _fx.TryGet();
    if (!fx || SubSkill().Fx() != fx) return;
    const engine::Vec3 scale = fx->Transform().LocalScale();
    // From z = 1 the first frame gives 1 + 79 * 0.1 = 8.9 and the second 16.01. The steps shrink
    // as the length nears 80, and they count frames, not seconds.
    fx->Transform().SetLocalScale({1.0f, 1.0f, engine::Lerp(scale.z, kLineLength, kLineGrowth)});
}

void SkillTrigger_LineFx::End() {
    // Read before the base `End`, which changes the state. A trigger that has not started or has
    // already ended thus sends no finish and plays no clip.
    const bool wasRunning = triggerState() == TriggerState::Running;
    SkillTriggerBase::End();
    if (!wasRunning) return;
    // Played before the finish is sent, because afterwards the effect may be gone. If both sides
    // are null the comparison holds, but `PlayRoot` then finds no animator and does nothing.
    if (SubSkill().Fx() == _fx.TryGet()) PlayRoot("attack");
    const auto keep = SubSkill().shared_from_this();
    FightBus<FightMsg::SkillFinish>::Send(SubSkill().Notify(), true);
}

// --- SkillTrigger_FxAnimation ------------------------------------------------------------

SkillTrigger_FxAnimation::SkillTrigger_FxAnimation(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                                   const cast::FxAnimation& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)), _anim1(params.anim1), _anim2(params.anim2) {
    // Messages that arrive before `Start` find `_animator` still empty and are ignored.
    FightBus<FightMsg::BlatesActiveFly>::Listen(
        subSkill.Notify(), Callback<bool>::Bind<&SkillTrigger_FxAnimation::OnFly>(*this));
}

// The registered callback points at this object, so it must be taken off the bus before the object
// dies. It is bound again from the same method and object to name the same listener.
SkillTrigger_FxAnimation::~SkillTrigger_FxAnimation() {
    FightBus<FightMsg::BlatesActiveFly>::Release(
        SubSkill().Notify(), Callback<bool>::Bind<&SkillTrigger_FxAnimation::OnFly>(*this));
}

void SkillTrigger_FxAnimation::Start() {
    SkillTriggerBase::Start();
    // Looked up once: later messages go to the animator of the effect the sub-skill had at this
    // moment.
    _animator = RootAnimator(SubSkill().Fx());
}

void SkillTrigger_FxAnimation::OnFly(bool fly) {
    // Blades leaving play `_anim2`, blades back home play `_anim1`, each from its beginning.
    if (engine::Animator* animator = _animator.TryGet()) animator->Play(fly ? _anim2 : _anim1, 0.0f);
}

// --- SkillTrigger_FxRotation -------------------------------------------------------------

SkillTrigger_FxRotation::SkillTrigger_FxRotation(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                                 const cast::FxRotation& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _start(params.startQua),
      _end(params.endQua),
      _delayTime(params.delayTime),
      _rotateTime(params.rotateTime) {}

void SkillTrigger_FxRotation::Start() {
    SkillTriggerBase::Start();
    if (engine::GameObject* fx = SubSkill().Fx()) fx->Transform().SetRotation(_start);
    _time = 0.0f;
}

void SkillTrigger_FxRotation::Action() {
    _time += FrameTime();
    // The start rotation set in `Start` stays untouched during the delay, which counts from there.
    if (_time < _delayTime) return;
    engine::GameObject* fx = SubSkill().Fx();
    if (!fx) return;
    // With a delay of 0.5 and a turn of 2 s, a clock of 1.5 gives 0.5, half way. A turn time of 0
    // or less would divide badly, so it goes straight to the end rotation.
    const float t = _rotateTime > 0.0f ? (_time - _delayTime) / _rotateTime : 1.0f;
    fx->Transform().SetRotation(engine::Lerp(_start, _end, t));
}

// --- SkillTrigger_ShowFullPower ----------------------------------------------------------

SkillTrigger_ShowFullPower::SkillTrigger_ShowFullPower(int index, SubSkillBase& subSkill,
                                                       ConditionPtr condition,
                                                       const cast::ShowFullPower& /*params*/)
    : SkillTriggerBase(index, subSkill, std::move(condition)), _listening(true) {
    FightBus<FightMsg::BlatesActiveFly>::Listen(
        subSkill.Notify(), Callback<bool>::Bind<&SkillTrigger_ShowFullPower::ActiveTrail>(*this));
}

SkillTrigger_ShowFullPower::~SkillTrigger_ShowFullPower() { Release(); }

// Called from both `End` and the destructor; the flag lets the first call give up the listener and
// turns later ones into no-ops.
void SkillTrigger_ShowFullPower::Release() {
    if (!_listening) return;
    _listening = false;
    FightBus<FightMsg::BlatesActiveFly>::Release(
        SubSkill().Notify(), Callback<bool>::Bind<&SkillTrigger_ShowFullPower::ActiveTrail>(*this));
}

void SkillTrigger_ShowFullPower::Start() {
    SkillTriggerBase::Start();
    const engine::GameObject* fx = SubSkill().Fx();
    // The glow is looked for at one fixed place, the first child of the effect's first child. Both
    // counts are tested before indexing, and `ActiveTrail` checks the name before it touches the
    // object.
    if (fx && fx->Transform().ChildCount() > 0) {
        const engine::Transform* first = fx->Transform().Children()[0];
        if (first->ChildCount() > 0) _fullPowerFx = &first->Children()[0]->GameObject();
    }
    // False stands for blades at home, so this shows the glow at the start.
    ActiveTrail(false);
}

void SkillTrigger_ShowFullPower::ActiveTrail(bool active) {
    engine::GameObject* glow = _fullPowerFx.TryGet();
    // Whatever object sits at the expected place is left alone unless it bears the glow's name, so
    // effects built differently keep their parts.
    if (!glow || glow->Name() != kFullPowerName) return;
    // The glow shows while the blades are home.
    glow->SetActive(!active);
}

void SkillTrigger_ShowFullPower::End() {
    SkillTriggerBase::End();
    // Listening stops before the glow is switched on, so a later flight message cannot hide it
    // again.
    Release();
    ActiveTrail(false);
}

// --- Inert triggers ----------------------------------------------------------------------

SkillTrigger_HideFx::SkillTrigger_HideFx(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                         const cast::HideFx& /*params*/)
    : SkillTriggerBase(index, subSkill, std::move(condition)) {}

void SkillTrigger_HideFx::Start() {
    SkillTriggerBase::Start();
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    const int side = SubSkill().SkillSideId();
    // Effects of the hero's own side stay visible; those of other sides are hidden, and so is the
    // effect when there is no local hero to compare with.
    if (hero && side == hero->SideID()) return;
    const SkillCollider* collider =
        SubSkill().Fx() ? SubSkill().Fx()->GetComponent<SkillCollider>() : nullptr;
    // Switches off the collider's root object, not the effect object that carries the collider.
    if (collider && collider->Root) collider->Root->SetActive(false);
}

SkillTrigger_FxRotation_Speed::SkillTrigger_FxRotation_Speed(int index, SubSkillBase& subSkill,
                                                             ConditionPtr condition,
                                                             const cast::FxRotation_Speed& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _speed(params.Speed),
      _rotateTime(params.rotateTime),
      _delayTime(params.delayTime) {}

void SkillTrigger_FxRotation_Speed::Start() {
    SkillTriggerBase::Start();
    _time = 0.0f;
}

void SkillTrigger_FxRotation_Speed::Action() {
    const float dt = FrameTime();
    // The clock runs on even while there is no effect, so one that appears after the delay turns
    // at once.
    _time += dt;
    engine::GameObject* fx = SubSkill().Fx();
    if (_time < _delayTime || !fx) return;
    engine::Transform& t = fx->Transform();
    // Adds a small turn about y to the current rotation instead of setting an absolute angle: a
    // speed of 90 in a frame of 0.02 s adds 1.8. Scaling by the frame time keeps the pace
    // independent of the frame rate.
    t.SetLocalRotation(t.LocalRotation() * engine::Quat::Euler(0.0f, _speed * dt, 0.0f));
}

SkillTrigger_ChangeFxScale::SkillTrigger_ChangeFxScale(int index, SubSkillBase& subSkill,
                                                       ConditionPtr condition,
                                                       const cast::ChangeFxScale& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)), _p(params) {}

void SkillTrigger_ChangeFxScale::Start() {
    SkillTriggerBase::Start();
    _time = 0.0f;
    if (engine::GameObject* fx = SubSkill().Fx()) fx->Transform().SetLocalScale(_p.oldScale);
}

void SkillTrigger_ChangeFxScale::Action() {
    _time += FrameTime();
    engine::GameObject* fx = SubSkill().Fx();
    // Tested before the division below, so a change time of 0 ends on the first frame and does not
    // divide by zero.
    if (!fx || _time >= _p.changeTime) {
        End();
        return;
    }
    // With a change time of 2 and scales from 1 to 3, a clock of 0.5 gives a quarter of the way,
    // 1.5.
    fx->Transform().SetLocalScale(engine::Lerp(_p.oldScale, _p.newScale, _time / _p.changeTime));
}

void SkillTrigger_ChangeFxScale::End() {
    // Must be asked before the base `End`. Ending early also jumps to the final scale, while a
    // repeated call leaves the effect as it is.
    if (!IsEnded()) {
        if (engine::GameObject* fx = SubSkill().Fx()) fx->Transform().SetLocalScale(_p.newScale);
    }
    SkillTriggerBase::End();
}

SkillTrigger_ScaleChange::SkillTrigger_ScaleChange(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                                   const cast::ScaleChange& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)), _time(params.time) {
    // The resting scale is taken at construction, not in `Start`, and from x alone; it is later
    // written to all three axes, so the caster is taken to be scaled evenly. Without a live caster
    // it is 1.
    const CharacterBaseCtrl* caster = subSkill.Ctrl().Live();
    _from = caster ? caster->SelfTrans().LocalScale().x : 1.0f;
    _to = _from * params.scaleXishu;
    // When the target is smaller, the clock first steps below 0, is clamped there and turns
    // upwards, so shrinking begins one frame later.
    _up = _to > _from;
    _clock = 0.0f;
}

void SkillTrigger_ScaleChange::Action() {
    CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    if (!caster) return;
    // The clock swings between 0 and `_time`, and the caster swells and returns until the trigger
    // is ended from outside. With a `_time` of 1, a clock of 0.9 plus a frame of 0.2 is clamped to
    // 1 and then runs down.
    _clock += _up ? FrameTime() : -FrameTime();
    if (_clock >= _time) {
        _clock = _time;
        _up = false;
    } else if (_clock <= 0.0f) {
        _clock = 0.0f;
        _up = true;
    }
    // A `_time` of 0 would divide by zero; the caster then simply holds the target scale.
    const float t = _time > 0.0f ? _clock / _time : 1.0f;
    caster->SelfTrans().SetLocalScale(engine::Vec3::One() * engine::Lerp(_from, _to, t));
}

void SkillTrigger_ScaleChange::End() {
    // Gives the caster its resting scale back, whatever point the swing has reached, but just on
    // the first `End`, so a later call cannot undo a scale set since.
    if (!IsEnded()) {
        if (CharacterBaseCtrl* caster = SubSkill().Ctrl().Live())
            caster->SelfTrans().SetLocalScale(engine::Vec3::One() * _from);
    }
    SkillTriggerBase::End();
}

SkillTrigger_ShakeWhenFire::SkillTrigger_ShakeWhenFire(int index, SubSkillBase& subSkill,
                                                       ConditionPtr condition,
                                                       const cast::ShakeWhenFire& /*params*/)
    : SkillTriggerBase(index, subSkill, std::move(condition)), _listening(true) {
    FightBus<FightMsg::BlatesActiveFly>::Listen(
        subSkill.Notify(), Callback<bool>::Bind<&SkillTrigger_ShakeWhenFire::OnFly>(*this));
}

SkillTrigger_ShakeWhenFire::~SkillTrigger_ShakeWhenFire() { Release(); }

void SkillTrigger_ShakeWhenFire::Release() {
    // `End` and the destructor both come here; the flag keeps the listener from being released
    // twice.
    if (!_listening) return;
    _listening = false;
    FightBus<FightMsg::BlatesActiveFly>::Release(
        SubSkill().Notify(), Callback<bool>::Bind<&SkillTrigger_ShakeWhenFire::OnFly>(*this));
}

void SkillTrigger_ShakeWhenFire::Start() { SkillTriggerBase::Start(); }

// The effects carry no shake of their own: passing the flag on changes nothing.
void SkillTrigger_ShakeWhenFire::OnFly(bool /*fly*/) {}

void SkillTrigger_ShakeWhenFire::End() {
    OnFly(false);
    Release();
    SkillTriggerBase::End();
}

SkillTrigger_SetUITab::SkillTrigger_SetUITab(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                             const cast::SetUITab& /*params*/)
    : SkillTriggerBase(index, subSkill, std::move(condition)) {}

void SkillTrigger_SetUITab::OnHit(engine::Collider& other, engine::Vec3 /*point*/, OnTriggerType /*kind*/) {
    const CharacterBaseCtrl* fighter = other.GameObject().GetComponent<CharacterBaseCtrl>();
    const ModelEntity* model = fighter ? fighter->modelEntity() : nullptr;
    // The marker needs a fighter whose model has an HP bar. Other contacts, such as a wall, show
    // nothing but still finish the sub-skill below.
    if (model && model->Transform_HpBar) {
        if (engine::Ref<engine::GameObject> tab = fx::Take(_fxName, true)) {
            tab->Transform().SetParent(model->Transform_HpBar.TryGet(), false);
            // Set after the parent, because the height is measured from the bar and the marker
            // then moves along with it.
            tab->Transform().SetLocalPosition({0.0f, kTabHeight, 0.0f});
        }
    }
    // The finish may drop the sub-skill's other owners; this share keeps it alive until the send
    // has returned.
    const auto keep = SubSkill().shared_from_this();
    FightBus<FightMsg::SkillFinish>::Send(SubSkill().Notify(), true);
}

}  // namespace game::SkillTrigger
