/*
 * Keeps the fight camera at a fixed distance behind and above its target, adds the shake offset,
 * and fits view and viewport to the screen's shape. `Awake` puts the camera into the world's slot,
 * through which the static accessors reach it. `Start` sizes the view, makes sure there is a shake
 * node and places the camera; from then on `LateUpdate` repeats the follow. Shakes never move the
 * camera directly: a tween moves the local position of `shake_T`, and `Follow` adds that on top of
 * the computed place.
 */
#include "fight/camera/game_camera.h"

#include <cmath>

#include "engine/platform/camera.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "fight/records/rune_skill_table.h"
#include "foundation/timers/timer_system.h"

namespace game {

namespace {

constexpr float kCameraSize = 15;
constexpr float kTopWallDepth = 50;

GameCameraSlot& Slot() { return engine::World::Current().Get<GameCameraSlot>(); }

}  // namespace

GameCamera* GameCamera::instance() {
    if (!engine::World::Exists()) return nullptr;
    auto* slot = engine::World::Current().Find<GameCameraSlot>();
    return slot ? slot->camera.TryGet() : nullptr;
}

// Answers 30 without a world or slot too, the same value that the slot starts with and `Awake`
// writes.
float GameCamera::CameraNearClip() {
    if (!engine::World::Exists()) return 30;
    auto* slot = engine::World::Current().Find<GameCameraSlot>();
    return slot ? slot->cameraNearClip : 30;
}

// `cam` and `camTransform` are not visited; `Start` finds them on the object itself.
void GameCamera::Fields(engine::FieldVisitor& v) {
    v("target", target)("IsWindowShow", IsWindowShow)("distance", distance)(
        "OrthographicSize", OrthographicSize)("height", height)("CamWall", CamWall)("TopWall", TopWall)(
        "LeftWall", LeftWall)("RightWall", RightWall)("InitPos", InitPos)("shake_T", shake_T);
}

// A later camera simply replaces the earlier one in the slot.
void GameCamera::Awake() {
    GameCameraSlot& slot = Slot();
    slot.camera = engine::Ref<GameCamera>(this);
    slot.cameraNearClip = 30;
}

void GameCamera::Start() {
    WindowShow();
    cam = engine::Ref<engine::Camera>(GameObject().GetComponent<engine::Camera>());
    if (cam) {
        cam->orthographicSize = kCameraSize;
        curCameraSize = kCameraSize;
    }
    camTransform = &Transform();
    lerpTargetPos = InitPos;
    const engine::Screen& screen = engine::World::Current().Get<engine::Screen>();
    // Keeps the visible width constant. At 1080 x 1920 the factor is 1 and a size of 10 stays 10;
    // at 1080 x 2400 it is 1.25, so the size becomes 12.5 and the half width is still 12.5 x 0.45
    // = 5.625. The field is overwritten with the result, so running this twice would scale twice.
    OrthographicSize =
        OrthographicSize * 0.5625f * static_cast<float>(screen.Height()) / static_cast<float>(screen.Width());
    if (cam) cam->orthographicSize = OrthographicSize;
    // A shake node set beforehand is kept; otherwise a child at local zero is made, so that it
    // adds nothing while at rest.
    if (!shake_T) {
        engine::Ref<engine::GameObject> shake = engine::GameObject::Create("Shake", &Transform());
        shake->Transform().SetLocalPosition(engine::Vec3::Zero());
        shake->Transform().SetLocalRotation(engine::Quat::Identity());
        shake_T = engine::Ref<engine::Transform>(&shake->Transform());
    }
    // Place the camera on its target once before the markers are projected through it.
    Follow();
    if (cam) {
        const float w = static_cast<float>(screen.Width());
        const float h = static_cast<float>(screen.Height());
        if (CamWall) CamWall->SetPosition(cam->ScreenToWorldPoint({w * 0.5f, 0, CameraNearClip()}));
        if (TopWall) TopWall->SetPosition(cam->ScreenToWorldPoint({w * 0.5f, h, kTopWallDepth}));
    }
}

void GameCamera::LateUpdate() { Follow(); }

void GameCamera::SetTarget(engine::Transform* t) { target = engine::Ref<engine::Transform>(t); }

// Does nothing before `Start` has set `camTransform`, or without a target.
void GameCamera::Follow() {
    if (!target || !camTransform) return;
    lerpTargetPos = target->Position();
    // Only the yaw is kept from the current rotation; the pitch is worked out anew from `height`
    // and `distance`.
    const float yaw = camTransform->EulerAngles().y;
    const engine::Vec3 forward = engine::Quat::Euler(0, yaw, 0) * engine::Vec3::Forward();
    const float d = std::fabs(distance);
    // This first place only fixes the viewing angle. With distance 10 and height 5 it lies about
    // 11.2 from the target; after `LookAt`, the camera is pulled in along its new forward to
    // exactly 10, which leaves it about 4.5 above the target.
    camTransform->SetPosition(lerpTargetPos - forward * d + engine::Vec3::Up() * std::fabs(height));
    camTransform->LookAt(lerpTargetPos);
    camTransform->SetPosition(lerpTargetPos - camTransform->Forward() * d);
    // Added after `LookAt`, so a shake shifts the view without turning it. The next follow starts
    // again from the target, so offsets do not pile up.
    if (shake_T) camTransform->SetPosition(camTransform->Position() + shake_T->LocalPosition());
}

void GameCamera::ShakeCamera(float power, float time) {
    if (!shake_T) return;
    // The old tween must stop first, or two would drive the same node; the reset then drops
    // whatever offset it left behind.
    if (shakeTweener) shakeTweener->Kill();
    shake_T->SetLocalPosition(engine::Vec3::Zero());
    shakeTweener =
        engine::Ref<engine::Tween>(&engine::tween::ShakePosition(*shake_T, time, power, 30, 45, true));
}

void GameCamera::AtkShake(const std::string& skillId, SkillShakeType type) {
    const std::shared_ptr<RuneSkillData> data = RuneSkillTable::Instance().Find(skillId);
    AtkShake(data.get(), type);
}

void GameCamera::AtkShake(const RuneSkillData* data, SkillShakeType type) {
    if (!data) return;
    const CamShakeItem* item = nullptr;
    switch (type) {
        case SkillShakeType::Cast:
            item = &data->CastShake;
            break;
        case SkillShakeType::Fire:
            item = &data->FireShake;
            break;
        case SkillShakeType::Hit:
            item = &data->HitShake;
            break;
        default:
            return;
    }
    // Written as negated tests so that a NaN is refused along with zero and negative values.
    if (!(item->Duration > 0) || !(item->Power > 0)) return;
    // Copied out because the delayed callback may run after the record that `item` points into is
    // gone.
    const float power = item->Power;
    const float duration = item->Duration;
    if (item->Delay > 0) {
        // Played on the camera of the moment; nothing when the scene has gone meanwhile.
        TimerSystem::Inst().AddTimer(static_cast<int>(item->Delay * 1000),
                                     Callback<>::From([power, duration] {
                                         if (GameCamera* camera = GameCamera::instance())
                                             camera->ShakeCamera(power, duration);
                                     }),
                                     false);
    } else {
        ShakeCamera(power, duration);
    }
}

void GameCamera::WindowShow() {
    if (!IsWindowShow) return;
    cam = engine::Ref<engine::Camera>(GameObject().GetComponent<engine::Camera>());
    if (!cam) return;
    const engine::Screen& screen = engine::World::Current().Get<engine::Screen>();
    // The ratio of the screen's height to that of a 9:16 screen of equal width: 1 at 9:16, above 1
    // when taller, below 1 when wider.
    const float a = 0.5625f * static_cast<float>(screen.Height()) / static_cast<float>(screen.Width());
    // Both branches keep the window's shape in pixels and centre it on the side that shrinks. A
    // 3:4 screen gives 0.75 and a width of 0.6135; a ratio of 1.25 gives a height of 0.6192. At
    // exactly 1 the two agree.
    if (a <= 1)
        cam->rect = {(1 - 0.818f * a) / 2, 0.113f, 0.818f * a, 0.774f};
    else
        cam->rect = {0.091f, (1 - 0.774f / a) / 2, 0.818f, 0.774f / a};
}

}  // namespace game
