#pragma once
/// The visual model of a fighter: a pooled model object hung under the fighter. `ModelEntity`
/// on the model's root finds or makes the bind points where effects, shots and the HP bar
/// attach, swaps the renderers' looks for the freeze and hurt flashes, and sets animator
/// parameters only when the model's animator has them, so models with partial controllers
/// work.
///
/// The model object is reused with the pool: `Init` runs again every time a fighter takes it.
/// A model whose asset leaves the renderer list empty takes every model renderer under it,
/// with their current looks as the normal ones, ice for the freeze and a white flash for the
/// hurt look.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/gfx/material.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class ModelRenderer;
enum class AnimatorParameterType;
}  // namespace engine

namespace game {

class HudText;

/// A renderer's look; the engine's materials are parameters of one shader.
using Material = engine::MaterialParams;

class ModelEntity : public engine::Component {
public:
    static constexpr const char* BipName_fxParent = "t_fxRoot";
    static constexpr const char* BipName_ShootStart = "t_shootStart";
    static constexpr const char* BipName_hpBar = "t_head";
    static constexpr const char* BipName_MoveDir = "t_moveDir";
    static constexpr const char* AnimParamName_Run = "Run";
    static constexpr const char* AnimParamName_Speed = "Speed";
    static constexpr const char* AnimParamName_Attack = "Attack";
    static constexpr const char* AnimParamName_Hit = "Hit";
    static constexpr const char* AnimParamName_Skill = "SkillNum";
    static constexpr const char* AnimParamName_Death = "Death";
    static constexpr const char* AnimParamName_Random = "Random";
    /// Float: the ground speed that a striding walk keeps pace with, in the model's own units.
    static constexpr const char* AnimParamName_WalkSpeed = "WalkSpeed";

    /// Animator speed 1, then the bind points, then the looks. `boss`: the wearer is a boss or
    /// a boss's division, for which the model takes no copy of the hurt look.
    void Init(bool boss);

    float AnimatorSpeed() const;
    /// Ignored without an animator.
    void SetAnimatorSpeed(float speed);
    /// Whether the first renderer is enabled; false without renderers.
    bool IsActive() const;
    void SetIsActive(bool active);

    void SetFreeze(bool on);
    /// Renderer i gets look i when the counts match, else every renderer gets the first.
    void SetRendererMaterial(const std::vector<Material>& mats);
    void SetRendererActive(bool active);
    /// Restarts the model's floating-text pulse at most every 0.14 s of game time.
    void HitScale(bool hasDead);
    /// The hurt flash, on game time: the hero's look blinks five times over 2 s; a monster's
    /// copy steps through four greys over 0.2 s, its full whitening for the first 80 ms and then
    /// fading. Returns the running routine.
    engine::Ref<engine::RoutineState> SetHurt(bool isRole);

    void PlayRun() { SetTrigger(AnimParamName_Run); }
    void PlayMove(int value) { SetInteger(AnimParamName_Speed, value); }
    /// Paces the walk to `unitsPerSecond` of world ground, so that its feet do not slide: the
    /// model's drawn size (its own scale and the world scale of its object) is taken out.
    void SetWalkSpeed(float unitsPerSecond);
    void SetRandom(int value) { SetInteger(AnimParamName_Random, value); }
    void PlayAttack() { SetTrigger(AnimParamName_Attack); }
    void PlayHit() { SetTrigger(AnimParamName_Hit); }
    void PlaySkill(int value) { SetInteger(AnimParamName_Skill, value); }
    void PlayDeath(bool on);

    // Each acts only when the animator has a parameter of that kind under that name.
    void SetTrigger(std::string_view name);
    void SetResetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    void SetSetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    bool IsExistParameter(engine::AnimatorParameterType kind, std::string_view name) const;

    /// The direct child `child` of `parent`; made (empty, at `defaultPos`) when missing.
    static engine::Transform* GetTransform(engine::Transform& parent, const std::string& child,
                                           engine::Vec3 defaultPos);

    const std::optional<Material>& GetHurtMaterial() const { return Mat_Hurt; }
    const std::optional<Material>& GetFreezeMaterial() const { return Mat_Freeze; }
    const std::optional<Material>& GetInvisibleMaterial() const { return InvisibleMaterial; }
    // The engine's looks carry no textures or queues: these change nothing.
    void SetHurtTexture_AddHp() {}
    void SetHurtTexture_Self() {}
    void SetHurtTexture_Other() {}
    void SetMaterialRenderQ(int /*renderQ*/) {}

    // Set on the model asset; missing bind points are made at `Init`.
    engine::Ref<engine::Transform> FxPoint_109053;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Transform> Transform_Bone;
    engine::Ref<engine::Transform> Transform_FXParent;
    engine::Ref<engine::Transform> Transform_ShootStartPoint;
    engine::Ref<engine::Transform> Transform_SurroundFXStay;
    engine::Ref<engine::Transform> Transform_HpBar;
    std::vector<engine::Ref<engine::ModelRenderer>> Renderer;
    std::vector<Material> NormalMaterial;
    std::optional<Material> FreezeMaterial;
    std::optional<Material> InvisibleMaterial;
    std::optional<Material> Mat_Hurt;
    /// Centre of the orbiting weapons and of the dive effect.
    engine::Ref<engine::Transform> Hand;

    // Made at run time.
    std::vector<Material> Mat_Normal;
    std::optional<Material> Mat_Freeze;
    std::optional<Material> Mat_copyHurt;
    engine::Ref<HudText> _hudText;
    float _animTime = 0.0f;
    int RenderQ = 0;

    void Fields(engine::FieldVisitor& v) override;

private:
    void InitBindTrans();
    void InitMaterial(bool boss);
    void TakeRenderers();
    engine::Routine HurtFlash(bool isRole);

    engine::Ref<engine::RoutineState> _hurt;
};

}  // namespace game
