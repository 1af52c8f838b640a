#pragma once
/// A projector: a view volume, like a camera's, that casts its material onto what lies inside
/// it (a blob shadow drawn from a texture). The renderer does not draw projections; the
/// component carries the volume and the material for what sets them up.
#include <memory>
#include <string>

#include "engine/gfx/shader_material.h"
#include "engine/scene/component.h"

namespace engine {

class Projector final : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 10;
    float fieldOfView = 60;
    float aspectRatio = 1;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100;
    /// Resource path of the shared material (`Materials/...`); loaded when the component wakes.
    std::string material;

    /// The material it projects; a plain one of its own without a path.
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }

    void Fields(FieldVisitor& v) override {
        v("orthographic", orthographic)("orthographicSize", orthographicSize)("fieldOfView", fieldOfView);
        v("aspectRatio", aspectRatio)("nearClipPlane", nearClipPlane)("farClipPlane", farClipPlane);
        v("material", material);
    }

protected:
    void Awake() override {
        if (!material.empty()) material_ = MaterialLibrary::Current().Shared(material);
        if (!material_) material_ = std::make_shared<Material>();
    }

private:
    std::shared_ptr<Material> material_;
};

}  // namespace engine
