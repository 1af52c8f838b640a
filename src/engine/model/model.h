#pragma once
/// A model resource: `Resources::Load<Model>("Models/Squire")` reads `data/Models/Squire.json`
/// (the format is in `model_reader.h`) and checks it whole; a bad file gives null and an error
/// naming the file and the entry.
///
/// Meshes are built on first use for each detail (crowd 1, hero 1.6, menus 3) and kept for the
/// life of the resource. The model's motion set, with the model's own states and event marks,
/// becomes an animator controller named like the model.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/controller.h"
#include "engine/gfx/mesh.h"
#include "engine/model/mesh_builder.h"
#include "engine/model/model_description.h"

namespace engine {

class Resources;
struct ResourceFile;

class Model {
public:
    Model(ModelDescription description, std::string mergedText,
          std::shared_ptr<const AnimatorController> controller);
    ~Model();

    const ModelDescription& Description() const { return description_; }
    const std::string& Name() const { return description_.name; }

    /// The merged mesh at a detail (0 or below: the model's own); built at first use.
    const Mesh& MeshAt(float detail) const;
    /// Where each bone turns at rest, in model space after scale and lean; bone 0 ("body") first.
    const std::vector<Vec3>& BonePivots() const;

    /// The motion set made into a controller, or null when the model names none.
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    /// This file merged over its base, for models that inherit it.
    const std::string& MergedText() const { return mergedText_; }

    static constexpr std::string_view kResourceKind = "model";
    static constexpr std::array<std::string_view, 1> kResourceExtensions = {".json"};
    static std::unique_ptr<Model> ReadResource(const ResourceFile& file, Resources& resources);

private:
    ModelDescription description_;
    std::string mergedText_;
    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Vec3> pivots_;
    // Keyed by detail in thousandths, so that 1.6 and 1.6000001 share a mesh.
    mutable std::map<int, std::unique_ptr<BuiltModel>> meshes_;
};

}  // namespace engine
