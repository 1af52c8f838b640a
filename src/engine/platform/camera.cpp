/*
 * Tracks the world's enabled cameras in a list kept as a world service, converts points between
 * world, viewport and screen, and builds the view, projection and culling matrices. OnEnable and
 * OnDisable maintain the list that Main and AllEnabled read. Screen conversions pass through the
 * viewport ones, which take their width from Aspect, and that comes from the target texture or
 * else from PixelRect.
 */
#include "engine/platform/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gfx/texture.h"
#include "engine/platform/projector.h"
#include "engine/platform/screen.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// The world's enabled cameras, in the order they were enabled.
struct CameraList final : Service {
    std::vector<Ref<Camera>> enabled;
};

// The rectangle's fields for the field list, which knows no rectangles.
struct RectFields {
    // A reference, so a visitor that writes changes the camera's own rectangle; the wrapper must
    // not outlive it.
    Rect& rect;
    void Fields(FieldVisitor& v) { v("x", rect.x)("y", rect.y)("width", rect.width)("height", rect.height); }
};

// Camera space with +z forward (the world's handedness), from a world point.
Vec3 ToLocal(const Transform& pose, Vec3 world) {
    return pose.Rotation().Inverse() * (world - pose.Position());
}

Vec3 ToWorld(const Transform& pose, Vec3 local) { return pose.Position() + pose.Rotation() * local; }

}  // namespace

Camera* Camera::Main() {
    if (!World::Exists()) return nullptr;
    const CameraList* list = World::Current().Find<CameraList>();
    if (!list) return nullptr;
    for (const Ref<Camera>& camera : list->enabled) {
        Camera* c = camera.TryGet();
        // The first match in order of enabling wins; depth plays no part here.
        if (c && c->IsActiveAndEnabled() && c->GameObject().CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

void Camera::OnEnable() { World::Current().Get<CameraList>().enabled.emplace_back(this); }

void Camera::OnDisable() {
    // The world may be tearing down, its services already gone.
    CameraList* list = World::Exists() ? World::Current().Find<CameraList>() : nullptr;
    if (!list) return;
    // Entries whose camera is gone are dropped in the same pass.
    std::erase_if(list->enabled, [this](const Ref<Camera>& c) { return c.Key() == this || !c; });
}

std::vector<Camera*> Camera::AllEnabled(const World& world) {
    std::vector<Camera*> cameras;
    const CameraList* list = world.Find<CameraList>();
    if (!list) return cameras;
    for (const Ref<Camera>& camera : list->enabled) {
        Camera* c = camera.TryGet();
        if (c && c->IsActiveAndEnabled()) cameras.push_back(c);
    }
    // Stable, so cameras of equal depth keep their order of enabling: depths 0, -1, 0 come out as
    // second, first, third.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Rect Camera::PixelRect() const {
    // The edges are clamped, not the size, so a rectangle that hangs off the screen is cut: x 0.75
    // with width 0.5 covers the last quarter.
    const float x0 = Clamp01(rect.x), y0 = Clamp01(rect.y);
    const float x1 = Clamp01(rect.x + rect.width), y1 = Clamp01(rect.y + rect.height);
    const float w = static_cast<float>(kScreenWidth), h = static_cast<float>(kScreenHeight);
    return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::Aspect() const {
    if (targetTexture && targetTexture->Width() > 0 && targetTexture->Height() > 0)
        return float(targetTexture->Width()) / float(targetTexture->Height());
    const Rect pixels = PixelRect();
    // A camera squeezed to nothing still needs a finite shape.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = ToLocal(Transform(), world);
    float halfHeight = orthographicSize;
    // In perspective the visible half height grows with depth. At a field of view of 90 and z 10
    // it is 10, so a point 5 above the axis gets y 0.75. The returned z stays a distance in world
    // units, which ViewportToWorldPoint needs to reverse this.
    if (!orthographic) halfHeight = local.z * std::tan(fieldOfView * kDeg2Rad * 0.5f);
    const float halfWidth = halfHeight * Aspect();
    return {local.x / halfWidth * 0.5f + 0.5f, local.y / halfHeight * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const float depth = viewport.z;
    float halfHeight = orthographicSize;
    // A perspective depth of 0 shrinks the view to a point, so any x and y then give the camera's
    // position; pass the wanted distance as z.
    if (!orthographic) halfHeight = depth * std::tan(fieldOfView * kDeg2Rad * 0.5f);
    const float halfWidth = halfHeight * Aspect();
    const Vec3 local{(viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight, depth};
    return ToWorld(Transform(), local);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    const Rect pixels = PixelRect();
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vec3 viewport) const {
    // The ray starts on the near plane, and the z passed in is ignored.
    const Vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return {origin, Transform().Forward()};
    // The direction runs from the camera through the near plane point, so nearClipPlane must not
    // be 0: the two points would coincide.
    return {origin, (origin - Transform().Position()).Normalized()};
}

Ray Camera::ScreenPointToRay(Vec3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Mat4 Camera::WorldToCameraMatrix() const {
    // A custom view replaces the transform in this matrix and in CullingMatrix only; the point and
    // ray conversions still go by the transform.
    if (customView_) return view_;
    Mat4 flipZ;
    // View space looks down -z while the world's forward is +z: a point 5 ahead gets z -5. The
    // unit scale below keeps the object's own scale out of the view.
    flipZ.At(2, 2) = -1.0f;
    return flipZ * Mat4::TRS(Transform().Position(), Transform().Rotation(), Vec3::One()).Inverse();
}

Mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (!orthographic) return Mat4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
    // orthographicSize is half the height: size 5 at aspect 2 shows 20 by 10 units.
    const float halfWidth = orthographicSize * aspect;
    return Mat4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane,
                       farClipPlane);
}

void Camera::SetWorldToCameraMatrix(const Mat4& matrix) {
    view_ = matrix;
    customView_ = true;
}

// The target texture and any custom view are not copied; this camera keeps its own.
void Camera::CopyFrom(const Camera& other) {
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    fieldOfView = other.fieldOfView;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    rect = other.rect;
    cullingMask = other.cullingMask;
    depth = other.depth;
    clearFlags = other.clearFlags;
    backgroundColor = other.backgroundColor;
    allowMsaa = other.allowMsaa;
    invertCulling = other.invertCulling;
    colorGrade = other.colorGrade;
}

// The view applies first, then the projection, so the result takes world points to clip space.
Mat4 Camera::CullingMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

void Camera::Fields(FieldVisitor& v) {
    RectFields viewport{rect};
    v("orthographic", orthographic)("orthographicSize", orthographicSize)("fieldOfView", fieldOfView);
    v("nearClipPlane", nearClipPlane)("farClipPlane", farClipPlane)("rect", viewport);
    v("cullingMask", cullingMask)("depth", depth)("clearFlags", clearFlags);
    v("backgroundColor", backgroundColor)("allowMsaa", allowMsaa)("colorGrade", colorGrade);
    v("invertCulling", invertCulling);
}

void RegisterPlatformComponents() {
    RegisterComponent<Camera>("Camera");
    RegisterComponent<Projector>("Projector");
}

}  // namespace engine
