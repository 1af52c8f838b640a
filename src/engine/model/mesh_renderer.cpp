/*
 * Hands a run-time mesh to the drawing code. While enabled, the component is registered as a
 * drawable whose methods give the filter's mesh, one world matrix and settings rebuilt from the
 * active material on each call.
 */
#include "engine/model/mesh_renderer.h"

#include "engine/scene/component_registry.h"

namespace engine {

MeshRenderer::MeshRenderer() {
    params_.outline = false;
    params_.shadow = ShadowKind::None;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    // `ActiveMaterial` prefers the own copy, so it has to go before the new material can show.
    own_.reset();
}

Material& MeshRenderer::OwnMaterial() {
    if (!own_) own_ = shared_ ? std::make_shared<Material>(*shared_) : std::make_shared<Material>();
    return *own_;
}

int MeshRenderer::DrawLayer() const { return GameObject().Layer(); }

const Mesh* MeshRenderer::DrawMesh() const {
    const auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh().get() : nullptr;
}

int MeshRenderer::DrawBones(Mat4 (&out)[kMaxBones]) const {
    out[0] = Transform().LocalToWorld();
    return 1;
}

const MaterialParams& MeshRenderer::DrawMaterial() const {
    const Material* active = ActiveMaterial();
    const Color color = active ? active->color : Color::White();
    // Opacity travels apart from the tint: colour (1, 0, 0, 0.5) gives tint (1, 0, 0, 1) and alpha
    // 0.5.
    params_.tint = {color.r, color.g, color.b, 1};
    params_.alpha = color.a;
    params_.sortOrder = active ? active->renderQueue : 0;
    return params_;
}

void MeshRenderer::Awake() {
    // A material set before waking wins over the path.
    if (!material.empty() && !shared_) shared_ = MaterialLibrary::Current().Shared(material);
    if (!shared_) shared_ = std::make_shared<Material>();
}

void MeshRenderer::OnEnable() { registration_.Add(*this); }

void MeshRenderer::OnDisable() { registration_.Remove(*this); }

void RegisterMeshComponents() {
    RegisterComponent<MeshFilter>("MeshFilter");
    RegisterComponent<MeshRenderer>("MeshRenderer");
}

}  // namespace engine
