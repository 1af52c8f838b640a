/*
 * Mirrors the main camera's view in a surface and blends the result over the object's own mesh.
 * Init prepares the camera, the material and the target once, RenderRefection rewrites the mirror
 * view from the main camera, and DrawFx draws the finished texture. These steps meet in RefCamera
 * and its target: without the camera the later two do nothing, and without the target nothing is
 * drawn.
 */
#include "foundation/decor/reflection.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/gfx/fx_batch.h"
#include "engine/gfx/texture.h"
#include "engine/model/mesh_renderer.h"

namespace game {

// The matrix is a true reflection only for a normal of length 1. With n (0, 1, 0) and p (0, 2, 0),
// k is 4, so a point at height 5 goes to -5 + 4 = -1 when platDis is 1; when it is 0, the point
// goes to -5, mirrored about the origin.
engine::Mat4 Reflection::MirrorMatrix(engine::Vec3 n, engine::Vec3 p, float platDis) {
    const float k = 2.0f * engine::Dot(n, p);
    engine::Mat4 m;
    m.At(0, 0) = 1 - 2 * n.x * n.x;
    m.At(0, 1) = -2 * n.x * n.y;
    m.At(0, 2) = -2 * n.x * n.z;
    m.At(0, 3) = platDis * k * n.x;
    m.At(1, 0) = -2 * n.y * n.x;
    m.At(1, 1) = 1 - 2 * n.y * n.y;
    m.At(1, 2) = -2 * n.y * n.z;
    m.At(1, 3) = platDis * k * n.y;
    m.At(2, 0) = -2 * n.z * n.x;
    m.At(2, 1) = -2 * n.z * n.y;
    m.At(2, 2) = 1 - 2 * n.z * n.z;
    m.At(2, 3) = platDis * k * n.z;
    m.At(3, 0) = 0;
    m.At(3, 1) = 0;
    m.At(3, 2) = 0;
    m.At(3, 3) = 1;
    return m;
}

void Reflection::Init() {
    const engine::Camera* main = engine::Camera::Main();
    if (!main) {
        engine::log::Error("{}: Reflection needs a main camera", Transform().Path());
        return;
    }
    if (!RefCamera) {
        auto object = engine::GameObject::Create("refCamera");
        auto& camera = object->AddComponent<engine::Camera>();
        camera.CopyFrom(*main);
        // The mask and rect are set after the copy, which would otherwise bring back the main
        // camera's own.
        camera.cullingMask = int32_t(1u << kWaterLayer);
        camera.rect = {0, 0, 1, 1};
        RefCamera = engine::Ref<engine::Camera>(&camera);
    }
    // A material already set wins, then the one named in content, then the renderer's shared one.
    if (!RefMat && !refMatPath_.empty()) RefMat = engine::MaterialLibrary::Current().Shared(refMatPath_);
    if (!RefMat)
        if (auto* renderer = GetComponent<engine::MeshRenderer>()) RefMat = renderer->SharedMaterial();
    const engine::Rect pixels = main->PixelRect();
    // A 1920 x 1080 view gives a 960 x 540 target; a view one pixel wide would floor to 0, so each
    // side is kept at 1 or more.
    const int width = std::max(1, int(std::floor(pixels.width * kTextureScale)));
    const int height = std::max(1, int(std::floor(pixels.height * kTextureScale)));
    auto target = std::make_shared<engine::Texture>(engine::Texture::RenderTarget(width, height));
    target->filter = engine::TextureFilter::Linear;
    RefCamera->targetTexture = std::move(target);
}

void Reflection::RenderRefection() {
    const engine::Camera* main = engine::Camera::Main();
    if (!main || !RefCamera || !Panel) return;
    engine::Camera& mirror = *RefCamera;
    mirror.orthographicSize = main->orthographicSize;
    const engine::Vec3 normal = ExplicitNormal == engine::Vec3::Zero() ? Panel->Up() : ExplicitNormal;
    const engine::Mat4 m = MirrorMatrix(normal, Panel->Position(), PlatDis);
    // The mirror matrix acts on world points first and the main view after it, so the main
    // camera's view is applied to the mirrored scene.
    mirror.SetWorldToCameraMatrix(main->WorldToCameraMatrix() * m);
    const engine::Transform& eye = main->Transform();
    mirror.Transform().SetPosition(m.MultiplyPoint(eye.Position()));
    mirror.Transform().SetRotation(engine::Quat::LookRotation(m.MultiplyPoint(eye.Forward())));
    // The mirrored view turns every triangle's winding round.
    mirror.invertCulling = true;
    if (!mirror.targetTexture) return;
    mirror.targetTexture->wrap = engine::TextureWrap::Repeat;
    if (RefMat) RefMat->SetTexture("_RefTexture", mirror.targetTexture);
}

void Reflection::OnEnable() { engine::World::Current().Get<engine::DrawRegistry>().Add(*this); }

void Reflection::OnDisable() { engine::World::Current().Get<engine::DrawRegistry>().Remove(*this); }

const engine::Texture* Reflection::DrawFxTexture() const {
    return RefCamera ? RefCamera->targetTexture.get() : nullptr;
}

void Reflection::DrawFx(engine::FxBatch& batch, const engine::FxView&) const {
    const engine::Camera* main = engine::Camera::Main();
    const auto* filter = GetComponent<engine::MeshFilter>();
    if (!main || !filter || !filter->SharedMesh() || !DrawFxTexture()) return;
    const engine::Mesh& mesh = *filter->SharedMesh();
    const engine::Mat4& toWorld = Transform().LocalToWorld();
    // Just above the surface, so that the depth test keeps the image over it.
    constexpr float kLift = 0.01f;
    // 0.45 * 255 rounds to 115, and the same value goes into all four bytes because premultiplied
    // colour must fade along with its alpha.
    const uint8_t a = uint8_t(std::lround(kMirrorOpacity * 255.0f));
    const uint32_t premultiplied = uint32_t(a) | uint32_t(a) << 8 | uint32_t(a) << 16 | uint32_t(a) << 24;
    auto corner = [&](uint32_t index) {
        const engine::MeshVertex& v = mesh.vertices[index];
        // The lift is added in mesh space, so the object's scale stretches it: at scale 10 it
        // becomes 0.1 world units.
        const engine::Vec3 p = toWorld.MultiplyPoint(v.position + v.normal * kLift);
        const engine::Vec3 seen = main->WorldToViewportPoint(p);
        // The vertical coordinate is flipped for sampling: a corner at viewport height 0.25 reads
        // the texture at 0.75.
        return engine::FxVertex{p, {seen.x, 1 - seen.y}, premultiplied};
    };
    // An incomplete last triangle is left out, so 7 indices draw two. Repeating the third corner
    // folds the batch's quad into a triangle.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const engine::FxVertex c = corner(mesh.indices[t + 2]);
        batch.AddQuad(corner(mesh.indices[t]), corner(mesh.indices[t + 1]), c, c);
    }
}

}  // namespace game
