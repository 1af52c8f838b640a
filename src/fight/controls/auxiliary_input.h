#pragma once
/// Small scene components around input and cameras that scenes or resources may carry, each a
/// self-contained behaviour.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "fight/fighter/player_private_data.h"

namespace engine {
class Camera;
class CanvasGroup;
class GameObject;
class Label;
class SphereCollider;
class Transform;
class UiImage;
}  // namespace engine

namespace game {

class PlayerCtrl;
struct RefSkillInfo;

/// A wall sensor around a fighter for a steering search.
class InductorManager : public engine::Component {
public:
    engine::Ref<engine::Transform> playerPoint_T, flashDistancePoint_T, flashTargetPoint_T, AiPointRight_T,
        AiPointLeft_T;
    engine::Ref<engine::SphereCollider> AiCollider;
    float smartAiDistance = 1;
    bool moveSmart = false;
    bool inSmartMove = false;
    int triggerWallCount = 0;
    engine::Ref<PlayerCtrl> playerCtrl;
    /// 0 none, 1 right, 2 left, 3 blocked.
    int tempDirType = 0;
    float randomMoveTimeCounter = 2;
    float lastPosCounter = 0;

    void BeginMoveSearch(PlayerCtrl& pc);
    void EndMoveSearch();
    float FinalSkillRange(const RefSkillInfo& info) const;
    void Fields(engine::FieldVisitor& v) override;

private:
    /// The searching fighter's record, for its passive list.
    PlayerPrivateDataPtr _record;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

/// An orbit-and-zoom camera steered by touches.
class MyTouchControl : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    float distance = 10;
    float xSpeed = 250;
    float ySpeed = 120;
    float yMinLimit = -20;
    float yMaxLimit = 80;
    float x = 0, y = 0;
    engine::Vec2 oldPosition1, oldPosition2;

    static float ClampAngle(float angle, float min, float max);
    static bool isEnlarge(engine::Vec2 oP1, engine::Vec2 oP2, engine::Vec2 nP1, engine::Vec2 nP2);
    /// One zoom step for a pair of fingers now at `p1` and `p2`.
    void Pinch(engine::Vec2 p1, engine::Vec2 p2);
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
};

/// A keyboard-driven follow camera.
class CameraController : public engine::Component {
public:
    engine::Ref<engine::GameObject> cameraTarget;
    float rotateSpeed = 0, offsetDistance = 0, offsetHeight = 0, smoothing = 0;
    float rotate = 0;
    engine::Vec3 offset, lastPosition;
    bool following = true;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
};

/// Keeps its distance to a target.
class MyCameraFollow : public engine::Component {
public:
    engine::Ref<engine::Transform> target_T;
    engine::Vec3 distanceV3;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;
};

/// The camera of its object and its size in pixels.
class ScalrCameraTools : public engine::Component {
public:
    /// The size of the last such camera, in pixels.
    static engine::Vec2 cameraSize();
    engine::Camera* VantryCamera();
    engine::Camera* ScreenCamera() { return VantryCamera(); }
    static engine::Vec2 GetScreenPixelDimensions(ScalrCameraTools& tools);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Camera> _camera;
};

/// A world-space stick drawn by an interface camera.
class Joystick : public engine::Component {
public:
    engine::Ref<engine::Transform> JoystickBg, JoystickFg;
    engine::Ref<engine::Camera> uiCam;

    void MoveStart(engine::Vec2 vec);
    void Move(engine::Vec2 vec);
    void End(bool isFire);
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Vec3 WorldPoint(engine::Vec2 vec) const;
};

/// A skill button with a cool-down count.
class JoyStick_Button : public engine::Component {
public:
    std::function<void()> onClick;
    float runningCD = 0, runningCDMax = 0;
    engine::Ref<engine::CanvasGroup> mainCG;
    engine::Ref<engine::UiImage> bgIcon, mainIcon;
    engine::Ref<engine::Label> extarBtn_CD_Txt;
    bool hasAttackingTime = false;

    void Init(float cdMax) { runningCDMax = cdMax; }
    void SetClick(std::function<void()> act) { onClick = std::move(act); }
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Update() override;
};

/// Where `ScalrCameraTools` keeps the camera size: one per world.
struct ScalrCameraSize final : engine::Service {
    engine::Vec2 size;
};

}  // namespace game
