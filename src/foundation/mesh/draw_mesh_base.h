#pragma once
/// The base of the components that build a flat mesh in code and hand it to their object's
/// `MeshFilter`. A placed component builds when it wakes, unless its holder already has a mesh,
/// so that the mesh is there when other components start (a merge above it).
#include <memory>

#include "engine/model/mesh_renderer.h"
#include "engine/scene/component.h"

namespace game {

class DrawMeshBase : public engine::Component {
public:
    /// The mesh last built.
    std::shared_ptr<engine::Mesh> m_mesh;
    /// The object's mesh holder.
    engine::Ref<engine::MeshFilter> meshFilter;

    /// Builds the mesh and puts it into the mesh holder.
    virtual void Build() = 0;
    /// Sets the colour of the shared material of the object's renderer: every object that
    /// shares the material changes.
    void SetColor(engine::Color color);

protected:
    /// Looks up the mesh holder (and what else a kind needs), then builds.
    void Awake() override;
    virtual void FindParts();
};

/// A flat vertex facing up, white (the material tints it).
engine::MeshVertex FlatVertex(engine::Vec3 position);
/// Bounds of a mesh's vertices.
engine::Bounds BoundsOf(const engine::Mesh& mesh);

}  // namespace game
