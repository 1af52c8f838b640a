#pragma once
/// Small components that effect templates carry, so that an effect grows, widens its hit
/// volume, leaves after-images or shifts its colour without code in the skill that shows it.
/// Each runs in game time, and starts over each time its pooled object is enabled again.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class BoxCollider;
class ModelRenderer;
class SphereCollider;
}  // namespace engine

namespace game {

/// Grows the effect's local scale from `StartSize` to `EndSize` over `ChangeTime` seconds.
class FxScaleChange final : public engine::Component {
public:
    float StartScale = 0;
    float EndScale = 0;
    engine::Vec3 StartSize;
    engine::Vec3 EndSize;
    float ChangeTime = 0;
    float _time = 0;

    /// Sizes both ends by the skill's effect scale and puts the start size on at once; the
    /// skills call it right after taking the effect from the pool.
    void SetConfig(float fxScale);

    void Fields(engine::FieldVisitor& v) override {
        v("StartScale", StartScale)("EndScale", EndScale)("StartSize", StartSize)("EndSize", EndSize)(
            "ChangeTime", ChangeTime);
    }

protected:
    void OnEnable() override;
    void Update() override;
};

/// Grows the effect out of a flat shape along its depth axis, to the scale it was enabled with,
/// over `tweenerTime` seconds.
class ScaleTween final : public engine::Component {
public:
    engine::Vec3 startScale;
    engine::Vec3 endScale;
    float tweenerTime = 1;
    float timeCounter = 0;

    void SetTweenerTime(float t) { tweenerTime = t; }

    void Fields(engine::FieldVisitor& v) override { v("tweenerTime", tweenerTime); }

protected:
    void OnEnable() override;
    void Update() override;
};

/// Grows a box hit volume forward from its back face towards `EndSize`, after `Delay` seconds,
/// by the share `ColliderChange` per second of what is left.
class BoxFxColliderChange final : public engine::Component {
public:
    engine::Vec3 InitCenter;
    engine::Vec3 InitSize;
    engine::Vec3 EndSize;
    float ColliderChange = 0;
    engine::Ref<engine::BoxCollider> BoxCollider;
    float Delay = 0;
    float _time = 0;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void Update() override;
};

/// Grows (or shrinks) a sphere hit volume by `ColliderChange` units a second, kept between
/// `InitRaudis` and `EndRadius`.
class SphereFxColliderChange final : public engine::Component {
public:
    float InitRaudis = 0;
    float EndRadius = 0;
    float ColliderChange = 0;
    engine::Ref<engine::SphereCollider> SphereCollider;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void Update() override;
};

/// Leaves an after-image each time the effect has moved more than `MoveDelta`: the effect of
/// the name `ShadowTemplate`, taken from the pool, which ends itself.
class FxMoveShadow final : public engine::Component {
public:
    std::string ShadowTemplate;
    float MoveDelta = 0;
    engine::Vec3 _startPos;
    engine::Ref<engine::Transform> _trans;

    void Fields(engine::FieldVisitor& v) override {
        v("ShadowTemplate", ShadowTemplate)("MoveDelta", MoveDelta);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

/// Shifts a renderer's colour along the hue circle (hue on a 0..255 scale) as `OnUpdate`
/// is told how far the effect has come.
class FxProperty final : public engine::Component {
public:
    engine::Ref<engine::ModelRenderer> Renderer;
    float StartColorH = 0;
    float EndColorH = 0;
    float _curColorH = 0;

    /// `percent` 0..1 (clamped) of the way from the start hue to the end hue.
    void OnUpdate(float percent);

    void Fields(engine::FieldVisitor& v) override;
};

/// The colour of a hue, saturation and value, each 0..1; opaque.
engine::Color ColorFromHsv(float hue, float saturation, float value);

}  // namespace game
