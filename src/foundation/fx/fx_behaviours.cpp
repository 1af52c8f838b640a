/*
 * Drives the small effect components frame by frame. The two scale components and the two collider
 * components advance by the world's frame time; the shadow trail goes by distance moved, and the
 * colour shift by a percentage handed to it. OnEnable puts the starting state back, which is what
 * lets a pooled object play again. The collider and colour components do nothing visible while
 * their target reference is empty.
 */
#include "foundation/fx/fx_behaviours.h"

#include <algorithm>
#include <cmath>

#include "engine/model/model_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "foundation/pool/game_pool.h"

namespace game {
namespace {

// Saturation of the shifted colour, on the same 0..255 scale as the hue.
constexpr float kPropertySaturation = 152.0f / 255.0f;
constexpr float kHueScale = 255.0f;

float FrameSeconds() { return engine::World::Current().Time().deltaTime; }

}  // namespace

// Overwrites both authored sizes. With StartScale 1, EndScale 3 and fxScale 2, the effect grows
// from 2 to 6. The clock is left alone, so call this before the growth has begun.
void FxScaleChange::SetConfig(float fxScale) {
    StartSize = engine::Vec3::One() * StartScale * fxScale;
    EndSize = engine::Vec3::One() * EndScale * fxScale;
    Transform().SetLocalScale(StartSize);
}

void FxScaleChange::OnEnable() {
    Transform().SetLocalScale(StartSize);
    _time = 0;
}

void FxScaleChange::Update() {
    // Also keeps a ChangeTime of 0 away from the division below; the scale then stays at
    // StartSize.
    if (_time >= ChangeTime) return;
    _time += FrameSeconds();
    Transform().SetLocalScale(StartSize + (EndSize - StartSize) * std::min(1.0f, _time / ChangeTime));
}

void ScaleTween::OnEnable() {
    // The target is whatever scale the object has at this moment, so the wanted scale must be set
    // before enabling.
    endScale = Transform().LocalScale();
    startScale = {endScale.x, endScale.y, 0};
    Transform().SetLocalScale(startScale);
    timeCounter = 0;
}

void ScaleTween::Update() {
    if (timeCounter >= tweenerTime) return;
    timeCounter += FrameSeconds();
    Transform().SetLocalScale(startScale +
                              (endScale - startScale) * std::min(1.0f, timeCounter / tweenerTime));
}

void BoxFxColliderChange::Fields(engine::FieldVisitor& v) {
    v("InitCenter", InitCenter)("InitSize", InitSize)("EndSize", EndSize)("ColliderChange", ColliderChange)(
        "BoxCollider", BoxCollider)("Delay", Delay);
}

void BoxFxColliderChange::OnEnable() {
    _time = 0;
    if (!BoxCollider) return;
    BoxCollider->SetCenter(InitCenter);
    BoxCollider->SetSize(InitSize);
}

void BoxFxColliderChange::Update() {
    const float dt = FrameSeconds();
    _time += dt;
    if (_time < Delay || !BoxCollider) return;
    const engine::Vec3 size = BoxCollider->Size();
    // A share of the remaining gap, so growth slows as it nears EndSize. From depth 2 towards 10,
    // with ColliderChange 5 and a 0.02 s frame, the share is 0.1: 2.8, then 3.52. The cap of 1
    // stops a long frame from overshooting.
    const engine::Vec3 grown = size + (EndSize - size) * std::min(1.0f, dt * ColliderChange);
    BoxCollider->SetSize(grown);
    const engine::Vec3 center = BoxCollider->Center();
    // Half the depth as centre keeps the back face at local z 0; x and y stay as set.
    BoxCollider->SetCenter({center.x, center.y, grown.z / 2});
}

void SphereFxColliderChange::Fields(engine::FieldVisitor& v) {
    v("InitRaudis", InitRaudis)("EndRadius", EndRadius)("ColliderChange", ColliderChange)("SphereCollider",
                                                                                          SphereCollider);
}

void SphereFxColliderChange::OnEnable() {
    if (SphereCollider) SphereCollider->SetRadius(InitRaudis);
}

void SphereFxColliderChange::Update() {
    if (!SphereCollider) return;
    float radius = SphereCollider->Radius() + ColliderChange * FrameSeconds();
    // The lower bound first, then the upper, whichever way round the two were authored.
    if (radius < InitRaudis) radius = InitRaudis;
    if (radius > EndRadius) radius = EndRadius;
    SphereCollider->SetRadius(radius);
}

void FxMoveShadow::Awake() { _trans = &Transform(); }

// Measuring restarts here, so the distance between a pooled object's last use and this one leaves
// no shadow.
void FxMoveShadow::OnEnable() { _startPos = Transform().Position(); }

void FxMoveShadow::Update() {
    const engine::Vec3 position = Transform().Position();
    if (engine::Distance(_startPos, position) <= MoveDelta) return;
    // The mark moves to the current position, so a frame leaves at most one shadow: with MoveDelta
    // 1, a jump of 3.5 still makes one. It moves even when the pool yields nothing.
    _startPos = position;
    GamePool* pool = GamePool::instance();
    if (!pool) return;
    engine::Ref<engine::GameObject> shadow = pool->GetGO(ShadowTemplate, true, PoolType::Effect);
    if (!shadow) return;
    shadow->Transform().SetPosition(position);
    shadow->Transform().SetRotation(Transform().Rotation());
}

void FxProperty::Fields(engine::FieldVisitor& v) {
    v("Renderer", Renderer)("StartColorH", StartColorH)("EndColorH", EndColorH);
}

void FxProperty::OnUpdate(float percent) {
    // An end hue below the start runs the circle backwards. From 0 to 170, a percent of 0.5 gives
    // 85, a third of the circle.
    _curColorH = StartColorH + (EndColorH - StartColorH) * engine::Clamp01(percent);
    if (!Renderer) return;
    Renderer->Material().tint = ColorFromHsv(_curColorH / kHueScale, kPropertySaturation, 1);
}

engine::Color ColorFromHsv(float hue, float saturation, float value) {
    // Only the fraction of the hue counts, so 1.25 and -0.75 both act as 0.25. That gives h 1.5,
    // sector 1 and f 0.5; at full saturation and value the result is (0.5, 1, 0).
    const float h = (hue - std::floor(hue)) * 6.0f;
    // The remainder matters for a tiny negative hue, whose fraction can round up to 1: h is then 6
    // and belongs to sector 0.
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = value * (1 - saturation);
    const float q = value * (1 - saturation * f);
    const float t = value * (1 - saturation * (1 - f));
    switch (sector) {
        case 0:
            return {value, t, p, 1};
        case 1:
            return {q, value, p, 1};
        case 2:
            return {p, value, t, 1};
        case 3:
            return {p, q, value, 1};
        case 4:
            return {t, p, value, 1};
        default:
            return {value, p, q, 1};
    }
}

}  // namespace game
