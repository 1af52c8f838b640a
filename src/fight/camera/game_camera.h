#pragma once
/// The fight scene's camera: follows one target (the level's start point: a level is one
/// screen), keeps the visible width of a 9:16 screen, places the edge markers and shakes on
/// demand (a skill's cast, fire or hit, a fighter's hurt or death).
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "fight/records/rune_skill_data.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class GameCamera : public engine::Component {
public:
    using SkillShakeType = game::SkillShakeType;

    /// The camera of the fight scene (the newest made), or null.
    static GameCamera* instance();
    /// Depth of the bottom marker; the screen-flying orbit weapons take it as their depth.
    static float CameraNearClip();

    engine::Ref<engine::Transform> target;
    bool IsWindowShow = false;
    float distance = 10;
    float OrthographicSize = 10;
    float height = 5;
    engine::Ref<engine::Transform> CamWall;
    engine::Ref<engine::Transform> TopWall;
    engine::Ref<engine::Transform> LeftWall;
    engine::Ref<engine::Transform> RightWall;
    engine::Ref<engine::Camera> cam;
    engine::Transform* camTransform = nullptr;
    engine::Vec3 InitPos;
    engine::Vec3 lerpTargetPos;
    engine::Ref<engine::Transform> shake_T;
    /// The running shake.
    engine::Ref<engine::Tween> shakeTweener;
    float curCameraSize = 0;

    void SetTarget(engine::Transform* t);
    /// Replaces any running shake by one of `time` seconds and strength `power`.
    void ShakeCamera(float power, float time);
    void ShakeCamera_BeAtk() { ShakeCamera(0.1f, 0.5f); }
    /// Plays the skill's shake of that kind, after its delay; nothing for a skill without one.
    void AtkShake(const std::string& skillId, SkillShakeType type);
    /// The same for a skill's data record (null: nothing).
    void AtkShake(const RuneSkillData* data, SkillShakeType type);
    void WindowShow();
    /// The follow of one frame; run after every update.
    void Follow();

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
};

/// Where the fight camera is kept: one per world.
struct GameCameraSlot final : engine::Service {
    engine::Ref<GameCamera> camera;
    float cameraNearClip = 30;
};

}  // namespace game
