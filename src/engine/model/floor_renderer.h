#pragma once
/// Draws an arena's floor: builds the mesh of a floor resource (`floor.h`) when it wakes and
/// hands it to the renderer as still scenery, without ink, while it is enabled.
///
///     {"type": "FloorRenderer", "floor": "Arenas/Meadow"}
#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/drawables.h"
#include "engine/model/floor.h"
#include "engine/scene/component.h"

namespace engine {

class FloorRenderer final : public Component, public MeshDrawable {
public:
    FloorRenderer();

    /// The floor resource path, e.g. "Arenas/Meadow".
    const std::string& FloorPath() const { return floorPath_; }
    /// Sets the floor and, once awake, builds its mesh at once; an unknown path (logged) leaves
    /// nothing to draw.
    void SetFloor(std::string_view path);
    /// The built mesh, or null before waking or when the floor could not be loaded.
    const Mesh* FloorMesh() const { return mesh_ ? &*mesh_ : nullptr; }

    int DrawLayer() const override;
    const Mesh* DrawMesh() const override { return FloorMesh(); }
    int DrawBones(Mat4 (&out)[kMaxBones]) const override;
    const MaterialParams& DrawMaterial() const override { return material_; }
    bool DrawStatic() const override { return true; }

    void Fields(FieldVisitor& v) override { v("floor", floorPath_); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Rebuild();

    std::string floorPath_;
    std::optional<Mesh> mesh_;
    MaterialParams material_;
    bool awake_ = false;
    DrawRegistration<MeshDrawable> registration_;
};

/// Registers `FloorRenderer` by name, for scenes and templates written as text.
void RegisterFloorComponents();

}  // namespace engine
