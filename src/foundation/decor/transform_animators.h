#pragma once
/// Transform animators: a random drift, a rotation over the object's lifetime, and the blob
/// shadow projector kept in line with the main camera.
#include <memory>
#include <string>

#include "engine/anim/curve.h"
#include "engine/platform/camera.h"
#include "engine/platform/projector.h"
#include "engine/scene/component.h"

namespace game {

/// Drifts by t² × sin(T + phase) × amplitude on each axis every frame (t the frame time, T the
/// time since the start of play), each axis with a phase drawn at start.
class VeskoRandomPosition final : public engine::Component {
public:
    float x = 5;
    float y = 5;
    float z = 5;
    float rangeX = 0;
    float rangeY = 0;
    float rangeZ = 0;

    void Fields(engine::FieldVisitor& v) override { v("x", x)("y", y)("z", z); }

protected:
    void Start() override;
    void Update() override;
};

/// Turns to `rotateSpeed` × `rotateCurve` at the share of `time` passed since it was enabled.
class VeskoRotateOverLifetime final : public engine::Component {
public:
    engine::AnimationCurve rotateCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool isLocal = true;
    /// Degrees at the curve's value 1.
    engine::Vec3 rotateSpeed;
    /// Seconds that the curve's 0..1 spans.
    float time = 0;
    float _sleepTime = 0;

    void Fields(engine::FieldVisitor& v) override {
        v("rotateCurve", rotateCurve)("isLocal", isLocal)("rotateSpeed", rotateSpeed)("time", time);
    }

protected:
    void OnEnable() override;
    void Update() override;
};

/// Sets up a projected shadow once: a light camera that draws the shadow casters (layer 9)
/// into a screen-sized target, which the projector's material receives as "_ShadowTex"; then
/// keeps the projector's volume matched to the main camera after every frame.
class ShadowProjector final : public engine::Component {
public:
    static constexpr int32_t kCasterMask = 512;

    engine::Ref<engine::Projector> _projector;
    engine::Ref<engine::Camera> _lightCamera;
    std::shared_ptr<engine::Texture> _shadowTex;
    engine::Ref<engine::Camera> _mainCamera;
    /// The shader that draws the casters into the target (matched by "RenderType").
    std::string shadowReplaceShader;
    float boundsOffset = 1;

    void Fields(engine::FieldVisitor& v) override {
        v("_lightCamera", _lightCamera)("shadowReplaceShader", shadowReplaceShader)("boundsOffset",
                                                                                    boundsOffset);
    }

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
