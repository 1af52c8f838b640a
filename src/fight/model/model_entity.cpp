/*
 * Ties a fighter's model to its animator, attach points and renderers, and changes its look by
 * swapping whole materials. `Init` must come first: it finds or creates the attach points and
 * prepares the normal, freeze and hurt materials that `SetFreeze` and `HurtFlash` later hand to
 * `SetRendererMaterial`. Freeze and hurt write to the same renderers, so the last one to write
 * decides what is seen. Animator parameters are set only where the controller has them, so models
 * with different controllers can take the same calls.
 */
#include "fight/model/model_entity.h"

#include "config/monster/ref_monster_list.h"
#include "engine/anim/animator.h"
#include "engine/model/model_renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/model/hud_text.h"

namespace game {

void ModelEntity::Fields(engine::FieldVisitor& v) {
    v("FxPoint_109053", FxPoint_109053)("Animator", Animator)("Transform_Bone", Transform_Bone);
    v("Transform_FXParent", Transform_FXParent)("Transform_ShootStartPoint", Transform_ShootStartPoint);
    v("Transform_SurroundFXStay", Transform_SurroundFXStay)("Transform_HpBar", Transform_HpBar);
    v("Renderer", Renderer)("Hand", Hand);
}

void ModelEntity::Init(bool boss) {
    // The animator is settled first because `InitBindTrans` hangs attach points below it. A
    // reference already set is kept.
    if (!Animator) Animator = GameObject().GetComponentInChildren<engine::Animator>(true);
    SetAnimatorSpeed(1.0f);
    InitBindTrans();
    InitMaterial(boss);
}

float ModelEntity::AnimatorSpeed() const { return Animator ? Animator->Speed() : 0.0f; }

void ModelEntity::SetAnimatorSpeed(float speed) {
    if (Animator) Animator->SetSpeed(speed);
}

void ModelEntity::SetWalkSpeed(float unitsPerSecond) {
    if (!Animator || !IsExistParameter(engine::AnimatorParameterType::Float, AnimParamName_WalkSpeed)) return;
    // The speed is converted to the model's own units, so a larger model gets a smaller value: 3
    // units per second at an object scale of 1.5 and a model scale of 1 gives 2. The first
    // renderer's model stands for the whole.
    float scale = GameObject().Transform().LossyScale().x;
    const engine::ModelRenderer* renderer = Renderer.empty() ? nullptr : Renderer.front().TryGet();
    if (renderer && renderer->Model()) scale *= renderer->Model()->Description().scale;
    // Written this way the test also rejects NaN, and the division below never sees zero.
    if (!(scale > 0.0f)) return;
    Animator->SetFloat(AnimParamName_WalkSpeed, unitsPerSecond / scale);
}

bool ModelEntity::IsActive() const {
    // The first renderer answers for all of them, as `SetRendererActive` switches them together.
    if (Renderer.empty() || !Renderer.front()) return false;
    return Renderer.front()->Enabled();
}

void ModelEntity::SetIsActive(bool active) { SetRendererActive(active); }

void ModelEntity::SetRendererActive(bool active) {
    for (const auto& renderer : Renderer) {
        if (renderer) renderer->SetEnabled(active);
    }
}

void ModelEntity::SetFreeze(bool on) {
    if (Renderer.empty()) return;
    if (on) {
        if (Mat_Freeze) SetRendererMaterial({*Mat_Freeze});
    } else {
        // Thawing restores the normal materials, which also wipes a hurt look showing at that
        // moment.
        SetRendererMaterial(Mat_Normal);
    }
}

void ModelEntity::SetRendererMaterial(const std::vector<Material>& mats) {
    // An empty list changes nothing, so restoring `Mat_Normal` before it has been filled leaves
    // the renderers as they are.
    if (mats.empty()) return;
    // With equal counts each renderer gets the material at its own index; otherwise the first
    // material goes to all. That is how a single freeze or hurt look covers a model of several
    // parts.
    const bool matched = mats.size() == Renderer.size();
    for (size_t i = 0; i < Renderer.size(); ++i) {
        if (!Renderer[i]) continue;
        Renderer[i]->Material() = matched ? mats[i] : mats.front();
    }
}

void ModelEntity::HitScale(bool hasDead) {
    if (!_hudText || hasDead) return;
    const float now = engine::World::Current().Time().time;
    // Hits close together share one pulse: after a pulse at 1.00 s, a hit at 1.10 is ignored and
    // one at 1.20 plays. Ignored hits do not extend the wait, because `_animTime` moves only when
    // a pulse plays.
    if (now - _animTime <= 0.14f) return;
    _hudText->Show({});
    _animTime = now;
}

engine::Ref<engine::RoutineState> ModelEntity::SetHurt(bool isRole) {
    // A running flash is stopped first, or two routines would overwrite each other's materials and
    // the older could restore the normal look in the middle of the newer.
    if (_hurt) StopRoutine(_hurt);
    _hurt = StartRoutine(HurtFlash(isRole));
    return _hurt;
}

engine::Routine ModelEntity::HurtFlash(bool isRole) {
    if (Renderer.empty()) co_return;
    if (Mat_Hurt && isRole) {
        const Material hurt = *Mat_Hurt;
        // Five rounds of 0.2 s lit and 0.2 s normal make a blink of two seconds that ends on the
        // normal look.
        for (int i = 0; i < 5; ++i) {
            SetRendererMaterial({hurt});
            co_await engine::WaitSeconds{0.2f};
            SetRendererMaterial(Mat_Normal);
            co_await engine::WaitSeconds{0.2f};
        }
        co_return;
    }
    // `InitMaterial` leaves this material unset for a boss, so a boss initialised that way shows
    // no flash here.
    if (!Mat_copyHurt) co_return;
    static constexpr struct {
        float grey;
        float seconds;
    } kSteps[] = {{190.0f, 0.08f}, {175.0f, 0.06f}, {155.0f, 0.04f}, {145.0f, 0.02f}};
    // The hurt material's grey is how strongly it whitens: the full flash at the first grey, for
    // its 80 ms, then fading with the greys. A darker tint would dull a pale body instead of
    // lighting it, so the body keeps its own colours.
    constexpr float kFirstGrey = 190.0f;
    // The grey at which the whitening would reach zero; a step below it would turn the flash
    // negative.
    constexpr float kUnlitGrey = 128.0f;
    const float full = Mat_copyHurt->flash;
    for (const auto& step : kSteps) {
        Material look = *Mat_copyHurt;
        // With a full flash of 0.4 the steps give 0.4, about 0.30, 0.17 and 0.11, over 0.2 s in
        // all. Each step starts from a fresh copy, so the fades do not compound.
        look.flash = full * (step.grey - kUnlitGrey) / (kFirstGrey - kUnlitGrey);
        SetRendererMaterial({look});
        co_await engine::WaitSeconds{step.seconds};
    }
    SetRendererMaterial(Mat_Normal);
}

void ModelEntity::PlayDeath(bool on) {
    if (on) {
        SetTrigger(AnimParamName_Death);
    } else {
        SetResetTrigger(AnimParamName_Death);
    }
}

// Both type and name must match. The setters below rely on the false returned without an animator
// or controller: it is what lets them use `Animator` with no check of their own.
bool ModelEntity::IsExistParameter(engine::AnimatorParameterType kind, std::string_view name) const {
    if (!Animator || !Animator->Controller()) return false;
    for (const engine::AnimatorParameter& parameter : Animator->Parameters()) {
        if (parameter.type == kind && parameter.name == name) return true;
    }
    return false;
}

void ModelEntity::SetTrigger(std::string_view name) {
    if (IsExistParameter(engine::AnimatorParameterType::Trigger, name)) Animator->SetTrigger(name);
}

void ModelEntity::SetResetTrigger(std::string_view name) {
    if (IsExistParameter(engine::AnimatorParameterType::Trigger, name)) Animator->ResetTrigger(name);
}

void ModelEntity::SetInteger(std::string_view name, int value) {
    if (IsExistParameter(engine::AnimatorParameterType::Int, name)) Animator->SetInteger(name, value);
}

void ModelEntity::SetSetBool(std::string_view name, bool value) {
    if (IsExistParameter(engine::AnimatorParameterType::Bool, name)) Animator->SetBool(name, value);
}

void ModelEntity::SetFloat(std::string_view name, float value) {
    if (IsExistParameter(engine::AnimatorParameterType::Float, name)) Animator->SetFloat(name, value);
}

engine::Transform* ModelEntity::GetTransform(engine::Transform& parent, const std::string& child,
                                             engine::Vec3 defaultPos) {
    // A child that exists keeps its own pose; `defaultPos` applies only to one created here. The
    // result is therefore never null.
    if (engine::Transform* found = parent.Find(child)) return found;
    engine::Ref<engine::GameObject> made = engine::GameObject::Create(child, &parent);
    engine::Transform& t = made->Transform();
    t.SetLocalRotation(engine::Quat::Identity());
    t.SetLocalPosition(defaultPos);
    t.SetLocalScale(engine::Vec3::One());
    return &t;
}

void ModelEntity::InitBindTrans() {
    // This one is reassigned on each call, even when the asset sets it, while the points below are
    // filled only when empty. The effect and shoot points hang on the animator's object, the
    // health bar on the model's own.
    Transform_Bone = Animator ? &Animator->Transform() : &Transform();
    if (!Transform_FXParent)
        Transform_FXParent = GetTransform(*Transform_Bone, BipName_fxParent, {0, 0.5f, 0});
    if (!Transform_ShootStartPoint) {
        Transform_ShootStartPoint = GetTransform(*Transform_Bone, BipName_ShootStart, {0, 0.5f, 1});
    }
    if (!Transform_HpBar) Transform_HpBar = GetTransform(Transform(), BipName_hpBar, {0, 1, 0});
}

void ModelEntity::TakeRenderers() {
    std::vector<engine::ModelRenderer*> found;
    GameObject().GetComponentsInChildren(found, true);
    for (engine::ModelRenderer* renderer : found) {
        // Both lists grow together, so index i means the same body part in each, as the
        // per-renderer matching in `SetRendererMaterial` needs.
        Renderer.emplace_back(renderer);
        NormalMaterial.push_back(renderer->Material());
    }
    if (NormalMaterial.empty()) return;
    // Freeze and hurt looks derive from the first part's material alone, and every part shows that
    // one material while they last.
    Material freeze = NormalMaterial.front();
    freeze.freeze = 1.0f;
    FreezeMaterial = freeze;
    // A hit lights the body 40% towards white: enough to see, not so much that it loses its colours.
    constexpr float kHurtFlash = 0.4f;
    Material hurt = NormalMaterial.front();
    hurt.flash = kHurtFlash;
    Mat_Hurt = hurt;
}

void ModelEntity::InitMaterial(bool boss) {
    // Renderers listed on the asset are kept and the search is skipped; the materials then have to
    // come from the asset too.
    if (Renderer.empty()) TakeRenderers();
    // Looks carry no textures here, so a row's `TextureName` has nothing to replace.
    if (!NormalMaterial.empty()) {
        Mat_Normal = NormalMaterial;
        // Applying the normal look here clears a freeze or hurt look left over from before this
        // call.
        SetRendererMaterial(Mat_Normal);
    }
    if (FreezeMaterial) Mat_Freeze = *FreezeMaterial;
    if (!boss && Mat_Hurt) Mat_copyHurt = *Mat_Hurt;
    // Inactive children count as well. If none carries a `HudText`, `HitScale` does nothing.
    if (HudText* text = GameObject().GetComponentInChildren<HudText>(true)) _hudText = text;
}

}  // namespace game
