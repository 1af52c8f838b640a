#pragma once
/// Meshes made at run time: `MeshFilter` holds one, `MeshRenderer` draws it with a `Material`.
///
///     {"type": "MeshFilter"}, {"type": "MeshRenderer", "material": "Materials/Water"}
///
/// The renderer draws the mesh toon-lit, tinted by the material's colour (its alpha makes it
/// see-through, drawn in `renderQueue` order), without ink, in the object's world pose.
/// Named shader properties ride along on the material for what reads them.
#include <memory>
#include <string>

#include "engine/gfx/drawables.h"
#include "engine/gfx/shader_material.h"
#include "engine/scene/component.h"

namespace engine {

class MeshFilter final : public Component {
public:
    /// Null until a mesh is given. The filter shares ownership with whoever made it.
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    void Fields(FieldVisitor&) override {}

private:
    std::shared_ptr<Mesh> mesh_;
};

class MeshRenderer final : public Component, public MeshDrawable {
public:
    MeshRenderer();

    /// Resource path of the shared material (`Materials/...`); loaded when the component wakes.
    /// Without one the renderer has a plain white material of its own.
    std::string material;
    bool castShadows = true;
    bool receiveShadows = true;

    /// The material shared with every renderer that names the same file.
    const std::shared_ptr<Material>& SharedMaterial() const { return shared_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own copy, made from the shared material on first use; from then on the
    /// renderer draws with it.
    Material& OwnMaterial();
    /// What it draws with: its own copy once made, else the shared material (may be null).
    Material* ActiveMaterial() const { return own_ ? own_.get() : shared_.get(); }

    int DrawLayer() const override;
    const Mesh* DrawMesh() const override;
    int DrawBones(Mat4 (&out)[kMaxBones]) const override;
    const MaterialParams& DrawMaterial() const override;

    void Fields(FieldVisitor& v) override {
        v("material", material)("castShadows", castShadows)("receiveShadows", receiveShadows);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> shared_;
    std::shared_ptr<Material> own_;
    mutable MaterialParams params_;
    DrawRegistration<MeshDrawable> registration_;
};

/// Registers `MeshFilter` and `MeshRenderer` by name, for scenes and templates written as text.
void RegisterMeshComponents();

}  // namespace engine
