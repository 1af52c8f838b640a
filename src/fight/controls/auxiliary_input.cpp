/*
 * Implements a set of independent scene components: a wall sensor, three cameras that follow a
 * target, a camera-size probe, an on-screen stick and a cool-down button. They do not call one
 * another; what they share is the few helpers at the top. The cameras read input or their target
 * in `Update`, and two of them finish in `LateUpdate`, one by placing itself and the other by
 * remembering its place. The wall sensor and the stick are driven from outside, by trigger events
 * and by begin, move and end calls.
 */
#include "fight/controls/auxiliary_input.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/camera.h"
#include "engine/platform/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "fight/fighter/player_ctrl.h"
#include "foundation/core/layer_manager.h"
#include "foundation/core/random_tool.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

namespace {

// Depth first, the object itself before its children, so a tagged parent wins over a tagged
// descendant.
engine::GameObject* FindTagged(engine::Transform& transform, std::string_view tag) {
    if (transform.GameObject().CompareTag(tag)) return &transform.GameObject();
    for (engine::Transform* child : transform.Children())
        if (engine::GameObject* found = FindTagged(*child, tag)) return found;
    return nullptr;
}

// Looks through the active scene only, root by root; the first match wins, and without an active
// scene the answer is null.
engine::GameObject* FindWithTag(std::string_view tag) {
    engine::Scene* scene = engine::World::Current().Scenes().ActiveScene();
    if (!scene) return nullptr;
    for (const auto& root : scene->Roots())
        if (engine::GameObject* found = FindTagged(root->Transform(), tag)) return found;
    return nullptr;
}

float Delta() { return engine::World::Current().Time().deltaTime; }

std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

// --- InductorManager -----------------------------------------------------------------------

void InductorManager::Fields(engine::FieldVisitor& v) {
    v("playerPoint_T", playerPoint_T)("flashDistancePoint_T", flashDistancePoint_T)("flashTargetPoint_T",
                                                                                    flashTargetPoint_T);
    v("AiPointRight_T", AiPointRight_T)("AiPointLeft_T", AiPointLeft_T)("AiCollider", AiCollider);
}

void InductorManager::Start() {
    // Measured once, to the right point, and used as the ray length for both sides. Without that
    // point the declared length of 1 stays.
    if (AiPointRight_T)
        smartAiDistance = engine::Distance(Transform().Position(), AiPointRight_T->Position());
}

// Starts from a clean state: contacts counted in an earlier search and the side chosen then are
// forgotten.
void InductorManager::BeginMoveSearch(PlayerCtrl& pc) {
    pc.isAttack = false;
    moveSmart = true;
    inSmartMove = false;
    if (AiCollider) AiCollider->SetEnabled(true);
    triggerWallCount = 0;
    playerCtrl = engine::Ref<PlayerCtrl>(&pc);
    _record = pc.ppData;
    tempDirType = 0;
    randomMoveTimeCounter = 0;
}

// `playerCtrl` and `_record` stay set and the collider stays enabled; clearing `moveSmart` is what
// makes the trigger handlers return at once.
void InductorManager::EndMoveSearch() {
    if (playerCtrl) playerCtrl->isAttack = false;
    moveSmart = inSmartMove = false;
    triggerWallCount = 0;
    tempDirType = 0;
    randomMoveTimeCounter = 2;
}

void InductorManager::OnTriggerEnter(engine::Collider& other) {
    if (!moveSmart) return;
    if (!other.GameObject().CompareTag("Wall") && !other.GameObject().CompareTag("BoundWall")) return;
    // Every wall contact is counted, but a side is chosen only on the first one. Touching a second
    // wall while `inSmartMove` holds keeps the side already chosen.
    ++triggerWallCount;
    if (inSmartMove) return;
    inSmartMove = true;
    engine::PhysicsWorld& physics = engine::World::Current().Get<engine::PhysicsWorld>();
    const engine::Vec3 origin = Transform().Position();
    const uint32_t wall = 1u << LayerManager::LAYER_WALL;
    auto free = [&](const engine::Ref<engine::Transform>& point) {
        // A missing point counts as blocked, so that side is not chosen.
        if (!point) return false;
        return !physics.Raycast(origin, point->LocalPosition().Normalized(), smartAiDistance, wall);
    };
    const bool right = free(AiPointRight_T);
    const bool left = free(AiPointLeft_T);
    if (right && left)
        tempDirType = RandomTool::Range(1, 3);
    else if (right)
        tempDirType = 1;
    else if (left)
        tempDirType = 2;
    else
        tempDirType = 3;
}

void InductorManager::OnTriggerExit(engine::Collider& other) {
    if (!moveSmart) return;
    if (!other.GameObject().CompareTag("Wall") && !other.GameObject().CompareTag("BoundWall")) return;
    // The search state ends when the last wall is left: after two entries, the first exit leaves 1
    // and the second clears `inSmartMove`. An exit whose entry was not counted would go below
    // zero, hence the reset. `tempDirType` keeps its last value, so it is current only while
    // `inSmartMove` is set.
    if (--triggerWallCount <= 0) {
        triggerWallCount = 0;
        inSmartMove = false;
    }
}

// --- MyTouchControl ------------------------------------------------------------------------

void MyTouchControl::Fields(engine::FieldVisitor& v) {
    v("target", target)("distance", distance)("xSpeed", xSpeed)("ySpeed", ySpeed)("yMinLimit", yMinLimit)(
        "yMaxLimit", yMaxLimit);
}

void MyTouchControl::Start() {
    // `x` holds the yaw, which is the Euler y, and `y` the pitch, the Euler x. Taking both from
    // the placed rotation avoids a jump at the first frame.
    const engine::Vec3 angles = Transform().EulerAngles();
    x = angles.y;
    y = angles.x;
}

// Takes off or adds a single turn before clamping: with limits -20 and 80, -370 becomes -10 and
// passes, while 100 is cut to 80.
float MyTouchControl::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

bool MyTouchControl::isEnlarge(engine::Vec2 oP1, engine::Vec2 oP2, engine::Vec2 nP1, engine::Vec2 nP2) {
    return (oP1 - oP2).Magnitude() < (nP1 - nP2).Magnitude();
}

void MyTouchControl::Pinch(engine::Vec2 p1, engine::Vec2 p2) {
    // Fingers moving apart bring the camera closer. A spread that has not changed counts as
    // closing and moves it away.
    if (isEnlarge(oldPosition1, oldPosition2, p1, p2)) {
        // The limit is tested before the step, so the distance can pass it by less than one step:
        // 3.2 still goes to 2.7, and 18.4 to 18.9. From the default 10 the steps land exactly on 3
        // and 18.5.
        if (distance > 3) distance -= 0.5f;
    } else if (distance < 18.5f) {
        distance += 0.5f;
    }
    oldPosition1 = p1;
    oldPosition2 = p2;
}

void MyTouchControl::Update() {
    const engine::Input& input = engine::World::Current().Get<engine::Input>();
    if (input.PointerCount() == 1 && input.DragDelta().SqrMagnitude() > 0) {
        // The pointer axes read the step's motion in reference pixels, a tenth per unit.
        x += input.DragDelta().x * 0.1f * xSpeed * 0.02f;
        // With the default speeds, a drag of 20 along x turns the yaw by 20 x 0.1 x 250 x 0.02 =
        // 10 degrees, and 10 along y lowers the pitch by 2.4. The pitch limits are applied later,
        // in `LateUpdate`.
        y -= input.DragDelta().y * 0.1f * ySpeed * 0.02f;
    } else if (input.PointerCount() > 1) {
        engine::Vec2 points[2];
        int found = 0;
        bool moved = false;
        for (const engine::PointerEvent& event : input.PointerEvents()) {
            // Takes the first two move events of the step. With fewer than two there is no zoom,
            // and the old positions stay as they were.
            if (event.kind != engine::PointerEventKind::Move || found >= 2) continue;
            points[found++] = event.position;
            moved = true;
        }
        if (moved && found == 2) Pinch(points[0], points[1]);
    }
}

void MyTouchControl::LateUpdate() {
    if (!target) return;
    // Clamping the stored pitch itself, not a copy, means a drag past the limit is not saved up
    // and reverses at once. The yaw has no limit.
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    const engine::Quat rotation = engine::Quat::Euler(y, x, 0);
    Transform().SetRotation(rotation);
    // The offset points backwards in the camera's own frame, so the target stays in the centre of
    // the view at any angle.
    Transform().SetPosition(target->Position() + rotation * engine::Vec3{0, 0, -distance});
}

// --- CameraController ----------------------------------------------------------------------

void CameraController::Fields(engine::FieldVisitor& v) {
    v("cameraTarget", cameraTarget)("rotateSpeed", rotateSpeed)("offsetDistance", offsetDistance)(
        "offsetHeight", offsetHeight)("smoothing", smoothing)("following", following);
}

void CameraController::Start() {
    // A player found by tag replaces the target set beforehand; if there is none, the set one
    // stays.
    if (engine::GameObject* player = FindWithTag("Player"))
        cameraTarget = engine::Ref<engine::GameObject>(player);
    offset = {0, offsetHeight, -offsetDistance};
    // Gives the first `Update` a place to move from, since `LateUpdate` has not recorded one yet.
    lastPosition = (cameraTarget ? cameraTarget->Transform().Position() : engine::Vec3::Zero()) + offset;
}

void CameraController::Update() {
    if (!cameraTarget) return;
    const engine::Input& input = engine::World::Current().Get<engine::Input>();
    if (input.KeyPressed("f")) following = !following;
    // With both keys held, q wins.
    rotate = input.KeyHeld("q") ? -1.0f : input.KeyHeld("e") ? 1.0f : 0.0f;
    const engine::Vec3 targetPosition = cameraTarget->Transform().Position();
    if (following) {
        // The turn builds up in `offset` itself. Turning about the up axis leaves its height and
        // its horizontal length unchanged.
        offset = engine::Quat::AngleAxis(rotate * rotateSpeed, engine::Vec3::Up()) * offset;
        const engine::Vec3 goal = targetPosition + offset;
        // The share of the remaining way covered in this update. A smoothing of 5 and a step of
        // 0.02 s give a tenth; the clamp to 1 keeps a long frame from overshooting the goal.
        const float t = smoothing * Delta();
        Transform().SetPosition({std::lerp(lastPosition.x, goal.x, std::clamp(t, 0.0f, 1.0f)),
                                 std::lerp(lastPosition.y, goal.y, std::clamp(t, 0.0f, 1.0f)),
                                 std::lerp(lastPosition.z, goal.z, std::clamp(t, 0.0f, 1.0f))});
    } else {
        // With following off the camera holds its place, but the `LookAt` below still turns it
        // towards the target.
        Transform().SetPosition(lastPosition);
    }
    Transform().LookAt(targetPosition);
}

// Recorded after the updates, so the next move starts from where the camera really ended up in
// this frame.
void CameraController::LateUpdate() { lastPosition = Transform().Position(); }

// --- MyCameraFollow ------------------------------------------------------------------------

void MyCameraFollow::Fields(engine::FieldVisitor& v) { v("target_T", target_T); }

void MyCameraFollow::Start() {
    // Measured once, in world axes: the target's turning does not swing the camera. A target
    // assigned after `Start` gets no measurement.
    if (target_T) distanceV3 = Transform().Position() - target_T->Position();
}

void MyCameraFollow::Update() {
    if (target_T) Transform().SetPosition(target_T->Position() + distanceV3);
}

// --- ScalrCameraTools ----------------------------------------------------------------------

engine::Vec2 ScalrCameraTools::cameraSize() {
    // Zero means that no size has been stored yet, or that the camera tool which last woke had no
    // camera.
    auto* slot = engine::World::Exists() ? engine::World::Current().Find<ScalrCameraSize>() : nullptr;
    return slot ? slot->size : engine::Vec2::Zero();
}

engine::Camera* ScalrCameraTools::VantryCamera() {
    // The camera is looked up on first use and then kept. When there is none nothing is kept, so
    // the next call searches and logs again.
    if (!_camera) {
        _camera = engine::Ref<engine::Camera>(GameObject().GetComponent<engine::Camera>());
        if (!_camera) engine::log::Error("ScalrCameraTools: no camera on \"{}\"", GameObject().Name());
    }
    return _camera.TryGet();
}

engine::Vec2 ScalrCameraTools::GetScreenPixelDimensions(ScalrCameraTools& tools) {
    engine::Camera* camera = tools.VantryCamera();
    if (!camera) return engine::Vec2::Zero();
    const engine::Rect rect = camera->PixelRect();
    return {rect.width, rect.height};
}

void ScalrCameraTools::Awake() {
    const engine::Vec2 size = GetScreenPixelDimensions(*this);
    // One value per world, so the last of these components to wake decides it.
    engine::World::Current().Get<ScalrCameraSize>().size = size;
    engine::log::Debug("camera size {} x {}", size.x, size.y);
}

// --- Joystick ------------------------------------------------------------------------------

void Joystick::Fields(engine::FieldVisitor& v) {
    v("JoystickBg", JoystickBg)("JoystickFg", JoystickFg)("uiCam", uiCam);
}

engine::Vec3 Joystick::WorldPoint(engine::Vec2 vec) const {
    // Without an interface camera the screen coordinates are used directly as world coordinates.
    if (!uiCam) return {vec.x, vec.y, 0};
    const engine::Vec3 point = uiCam->ScreenToWorldPoint({vec.x, vec.y, 0});
    // The point projected at depth 0 is moved 10 units along the camera's view, which puts the
    // stick in front of it.
    return point + uiCam->Transform().Forward() * 10;
}

void Joystick::MoveStart(engine::Vec2 vec) {
    if (!JoystickBg) return;
    JoystickBg->GameObject().SetActive(true);
    JoystickBg->SetPosition(WorldPoint(vec));
    if (JoystickFg) JoystickFg->SetPosition(JoystickBg->Position());
}

void Joystick::Move(engine::Vec2 vec) {
    if (!JoystickBg || !JoystickFg) return;
    const engine::Vec3 centre = JoystickBg->Position();
    engine::Vec3 offset = WorldPoint(vec) - centre;
    // The knob stays within 5 world units of the centre: an offset of length 8 keeps its direction
    // and is cut to 5.
    if (offset.Magnitude() > 5) offset = offset.Normalized() * 5;
    JoystickFg->SetPosition(centre + offset);
    const engine::Vec3 up = uiCam ? uiCam->Transform().Up() : engine::Vec3::Up();
    const engine::Vec3 right = uiCam ? uiCam->Transform().Right() : engine::Vec3::Right();
    const engine::Vec3 axis = uiCam ? uiCam->Transform().Forward() : engine::Vec3::Forward();
    // `Angle` has no sign, so the side decides it: a finger straight up gives 0, to the right -90,
    // to the left 90. The background turns about the camera's view axis by that amount.
    float angle = engine::Angle(offset, up);
    if (engine::Dot(offset, right) >= 0) angle = -angle;
    JoystickBg->SetRotation(engine::Quat::AngleAxis(angle, axis));
}

void Joystick::End(bool /*isFire*/) {
    if (!JoystickBg) return;
    JoystickBg->GameObject().SetActive(false);
    // The knob goes back to the centre, so that it is not left at its last offset.
    if (JoystickFg) JoystickFg->SetPosition(JoystickBg->Position());
}

// --- JoyStick_Button -----------------------------------------------------------------------

void JoyStick_Button::Fields(engine::FieldVisitor& v) {
    v("runningCDMax", runningCDMax)("mainCG", mainCG)("bgIcon", bgIcon)("mainIcon", mainIcon)(
        "extarBtn_CD_Txt", extarBtn_CD_Txt)("hasAttackingTime", hasAttackingTime);
}

// Counts down to zero and then idles. `Init` stores only the maximum; the count starts when
// `runningCD` is set above zero.
void JoyStick_Button::Update() {
    if (runningCD <= 0) return;
    runningCD -= Delta();
    if (!extarBtn_CD_Txt) return;
    // The step that reaches zero must clear the text, because later updates return at the top.
    // Just before that, 0.04 s left still reads "0.0".
    extarBtn_CD_Txt->SetText(runningCD > 0 ? OneDecimal(runningCD) : std::string());
}

}  // namespace game
