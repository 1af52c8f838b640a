#pragma once
/// A live mirror image on a flat surface (water, a polished floor): a second camera views the
/// scene mirrored in the surface's plane into a half-resolution texture, which the surface's
/// material receives as "_RefTexture".
///
///     {"type": "Reflection", "Panel": "@Water", "PlatDis": 1}
///
/// The mirror camera draws only the "Water" layer (4), in the main camera's settings, before
/// the main view; its view is set again every frame, after the main camera has moved. The
/// component then lays the texture over its object's mesh, sampled where each point of the
/// surface lies on the screen, which is where its mirror image was drawn.
#include <memory>
#include <string>

#include "engine/gfx/drawables.h"
#include "engine/gfx/shader_material.h"
#include "engine/platform/camera.h"
#include "engine/scene/component.h"

namespace game {

class Reflection final : public engine::Component, public engine::FxDrawable {
public:
    static constexpr int kWaterLayer = 4;
    static constexpr float kTextureScale = 0.5f;
    /// How much of the mirror image shows over the surface.
    static constexpr float kMirrorOpacity = 0.45f;

    /// The reflecting surface: its position lies in the mirror plane, its up is the normal.
    engine::Ref<engine::Transform> Panel;
    /// The mirror camera; made at start when not set.
    engine::Ref<engine::Camera> RefCamera;
    /// What receives the texture; the object's renderer's shared material when not set.
    std::shared_ptr<engine::Material> RefMat;
    /// Factor on the plane's offset in the mirror matrix; 1 mirrors exactly in the plane.
    float PlatDis = 0;
    /// The plane normal to use instead of `Panel`'s up, unless zero.
    engine::Vec3 ExplicitNormal;
    float _intervalFrame = 1;

    /// The mirror in the plane through `point` with normal `normal` (not normalised), its
    /// offset scaled by `platDis`: I - 2nn' with translation platDis * 2(n.p) * n.
    static engine::Mat4 MirrorMatrix(engine::Vec3 normal, engine::Vec3 point, float platDis);

    /// Makes the mirror camera, finds the material and gives the camera a new target.
    void Init();
    /// Places the mirror camera for this frame and hands its texture to the material.
    void RenderRefection();

    int DrawLayer() const override { return GameObject().Layer(); }
    void DrawFx(engine::FxBatch& batch, const engine::FxView& view) const override;
    const engine::Texture* DrawFxTexture() const override;

    void Fields(engine::FieldVisitor& v) override {
        v("Panel", Panel)("RefCamera", RefCamera)("RefMat", refMatPath_)("PlatDis", PlatDis)("ExplicitNormal",
                                                                                             ExplicitNormal);
    }

protected:
    void Start() override { Init(); }
    void LateUpdate() override { RenderRefection(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    // The material file named in content, `Materials/...`.
    std::string refMatPath_;
};

}  // namespace game
