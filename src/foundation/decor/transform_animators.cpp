/*
 * Three independent components that drive transforms or cameras. The first adds a small step to
 * the position each frame, while the second computes its whole rotation anew from the time since
 * it was enabled. The third does its setup in Start and afterwards only copies the main camera's
 * settings.
 */
#include "foundation/decor/transform_animators.h"

#include <cmath>

#include "engine/gfx/texture.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"

namespace game {

namespace {

float PlayTime() { return float(engine::World::Current().Time().time); }

// Where the light camera hangs below the main camera.
constexpr engine::Vec3 kLightOffset{7.7f, 40.4f, 23.1f};
constexpr engine::Vec3 kLightEuler{59.095f, -18.876f, -10.709f};

}  // namespace

// The amplitude also bounds the phase: x = 5 draws rangeX between 0 and 5 radians, and x = 0 keeps
// that axis still.
void VeskoRandomPosition::Start() {
    engine::Random& random = engine::World::Current().Random();
    rangeX = random.Range(0.0f, x);
    rangeY = random.Range(0.0f, y);
    rangeZ = random.Range(0.0f, z);
}

void VeskoRandomPosition::Update() {
    const float t = engine::World::Current().Time().deltaTime;
    const float now = PlayTime();
    // At a frame time of 0.02 s this is 0.0004, so amplitude 5 moves at most 0.002 units in the
    // frame.
    const float t2 = t * t;
    const engine::Vec3 drift{t2 * std::sin(now + rangeX) * x, t2 * std::sin(now + rangeY) * y,
                             t2 * std::sin(now + rangeZ) * z};
    Transform().SetPosition(Transform().Position() + drift);
}

void VeskoRotateOverLifetime::OnEnable() { _sleepTime = PlayTime(); }

void VeskoRotateOverLifetime::Update() {
    // With time 2, half a second after enabling, the share is 0.25; the linear curve then turns a
    // rotateSpeed of 90 into 22.5 degrees.
    const float c = rotateCurve.Evaluate((PlayTime() - _sleepTime) / time);
    const engine::Quat rotation = engine::Quat::Euler(rotateSpeed * c);
    if (isLocal)
        Transform().SetLocalRotation(rotation);
    else
        Transform().SetRotation(rotation);
}

void ShadowProjector::Start() {
    _projector = engine::Ref<engine::Projector>(GetComponent<engine::Projector>());
    _mainCamera = engine::Ref<engine::Camera>(engine::Camera::Main());
    // A light camera set beforehand keeps its own setup and target. The projector and main camera
    // are stored first because LateUpdate needs them in this case too.
    if (_lightCamera) return;
    auto& camera = GameObject().AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.cullingMask = kCasterMask;
    camera.clearFlags = engine::CameraClear::SolidColor;
    camera.backgroundColor = engine::Color::Clear();
    _lightCamera = engine::Ref<engine::Camera>(&camera);
    _shadowTex = std::make_shared<engine::Texture>(
        engine::Texture::RenderTarget(engine::kScreenWidth, engine::kScreenHeight));
    _shadowTex->filter = engine::TextureFilter::Linear;
    camera.targetTexture = _shadowTex;
    if (_projector && _projector->SharedMaterial())
        _projector->SharedMaterial()->SetTexture("_ShadowTex", _shadowTex);
    if (_mainCamera) {
        // The camera sits on this same object, so the whole object goes under the main camera.
        // Parenting comes first so that the offsets below count from it.
        camera.Transform().SetParent(&_mainCamera->Transform());
        camera.Transform().SetLocalPosition(kLightOffset);
        camera.Transform().SetLocalRotation(engine::Quat::Euler(kLightEuler));
    }
}

void ShadowProjector::LateUpdate() {
    if (!_mainCamera) return;
    const engine::Camera& main = *_mainCamera;
    if (_projector) {
        _projector->aspectRatio = main.Aspect();
        _projector->orthographicSize = main.orthographicSize;
        _projector->nearClipPlane = main.nearClipPlane;
        _projector->farClipPlane = main.farClipPlane;
    }
    if (_lightCamera) _lightCamera->orthographicSize = main.orthographicSize;
}

}  // namespace game
