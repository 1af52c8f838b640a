#pragma once
/// A camera: how the world maps onto the logical screen.
///
/// Working out what is on screen is game logic (targets are searched, blades bounce and shots
/// expire by it), so the camera needs no window: its screen is the portrait logical screen
/// of `Screen`, and drawing only reads what it computes.
///
/// Coordinates:
/// - Screen points are logical pixels, origin at the bottom left of the screen, y up.
/// - Viewport points run 0..1 across the camera's `rect` on the screen, origin bottom left.
/// - In both, z is the depth in world units: the distance in front of the camera, measured
///   along its forward axis.
/// The camera looks along its transform's forward (+z); its right and up are the screen's.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/ray.h"
#include "engine/scene/component.h"

namespace engine {

class Texture;

/// What a camera clears before it draws.
enum class CameraClear {
    /// Colour and depth: the camera's `backgroundColor`.
    SolidColor,
    /// Depth only, drawing over what the cameras before it drew.
    Depth,
    Nothing,
};

/// A colour grade over what a camera draws into its target texture (model previews). Each
/// value at 0 leaves the picture as it is; colours are graded before their alpha.
struct ColorGrade {
    bool enabled = false;
    /// Stretches colours away from mid grey: 0.33 is a third more contrast.
    float contrast = 0;
    /// Added to every channel.
    float brightness = 0;
    /// Moves colours away from (or, below 0, towards) their grey.
    float saturation = 0;
    /// In stops: -1 halves the light.
    float exposure = 0;
    /// Lifts the mid tones: a channel c becomes c^(1 / (1 + gamma)).
    float gamma = 0;

    void Fields(FieldVisitor& v) {
        v("enabled", enabled)("contrast", contrast)("brightness", brightness)("saturation", saturation)(
            "exposure", exposure)("gamma", gamma);
    }
};

class Camera final : public Component {
public:
    /// Parallel projection (`orthographicSize`) instead of perspective (`fieldOfView`).
    bool orthographic = true;
    /// Half the height of the view, in world units.
    float orthographicSize = 5.0f;
    /// Vertical angle of view, in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// The part of the screen that the camera fills, 0..1 on both axes.
    Rect rect{0, 0, 1, 1};

    /// Layers (0..31) that the camera draws, a bit per layer; -1 draws all of them.
    int32_t cullingMask = -1;
    bool DrawsLayer(int layer) const {
        return layer >= 0 && layer < 32 && ((uint32_t(cullingMask) >> layer) & 1u) != 0;
    }
    /// Cameras draw in ascending depth, the later over the earlier.
    float depth = 0;
    CameraClear clearFlags = CameraClear::SolidColor;
    /// Straight alpha; a clear with alpha 0 leaves a target transparent (model previews).
    Color backgroundColor = Color::Rgb(0x1D1440);
    /// Multisampled when the renderer's settings allow it.
    bool allowMsaa = true;
    /// Draws into this render target instead of the screen; the camera then fills the whole
    /// target and its `rect` is ignored.
    std::shared_ptr<Texture> targetTexture;
    /// Applied to the target texture once the camera has drawn into it; ignored without one.
    ColorGrade colorGrade;
    /// Draws with front and back faces swapped, as a view through a mirror matrix needs.
    bool invertCulling = false;

    /// Takes every setting above from `other` (not the target texture, nor the view matrix).
    void CopyFrom(const Camera& other);

    /// The enabled camera, active in the hierarchy, whose object is tagged "MainCamera"
    /// (the first enabled of them); null when there is none.
    static Camera* Main();
    /// Every enabled camera active in the hierarchy, in ascending `depth` (ties in the order
    /// they were enabled).
    static std::vector<Camera*> AllEnabled(const World& world);

    /// The part of the screen the camera fills, in logical pixels.
    Rect PixelRect() const;
    /// Width over height of `PixelRect`, or of the target texture when there is one.
    float Aspect() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    /// From the near plane through the screen point (z is ignored).
    Ray ScreenPointToRay(Vec3 screen) const;
    Ray ViewportPointToRay(Vec3 viewport) const;

    /// World to camera space. Camera space looks down -z, as projections expect. Follows the
    /// transform unless set.
    Mat4 WorldToCameraMatrix() const;
    /// Fixes the view matrix (a mirrored view) until reset.
    void SetWorldToCameraMatrix(const Mat4& matrix);
    void ResetWorldToCameraMatrix() { customView_ = false; }
    bool HasCustomWorldToCameraMatrix() const { return customView_; }
    Mat4 ProjectionMatrix() const;
    /// Projection times view: what lies inside the clip cube of this matrix is seen.
    Mat4 CullingMatrix() const;

    void Fields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Mat4 view_;
    bool customView_ = false;
};

/// Registers the camera component by name, for scenes and templates written as text.
void RegisterPlatformComponents();

}  // namespace engine
