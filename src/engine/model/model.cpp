/*
 * Turns a model file into a resource and builds its meshes on demand. Reading merges the text over
 * its base, adds the motion's bones, checks the bone limit and makes the controller; a failed step
 * logs or returns null before a `Model` exists. Pivots are computed once at construction, from the
 * finished bone list.
 */
#include "engine/model/model.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/model/model_reader.h"
#include "engine/model/motion_set.h"

namespace engine {

Model::Model(ModelDescription description, std::string mergedText,
             std::shared_ptr<const AnimatorController> controller)
    : description_(std::move(description)),
      mergedText_(std::move(mergedText)),
      controller_(std::move(controller)) {
    // Pivots do not depend on the detail.
    pivots_ = PartBonePivots(description_);
}

Model::~Model() = default;

const Mesh& Model::MeshAt(float detail) const {
    const float wanted = detail > 0 ? detail : description_.detail;
    // Whoever asks first fixes the segments for a key: 1.6 and 1.6004 both round to 1600, and the
    // second gets the first one's mesh.
    const int key = static_cast<int>(std::lround(wanted * 1000.0f));
    // The map owns each mesh through a pointer, so references given out earlier stay valid as it
    // grows.
    auto& slot = meshes_[key];
    if (!slot) slot = std::make_unique<BuiltModel>(BuildModelMesh(description_, wanted));
    return slot->mesh;
}

const std::vector<Vec3>& Model::BonePivots() const { return pivots_; }

std::unique_ptr<Model> Model::ReadResource(const ResourceFile& file, Resources& resources) {
    ModelDescription description;
    description.name = file.path;
    std::string merged;
    // Loading the base as a model means its text already holds its own bases. The pointer returned
    // is into that loaded model.
    const ModelBaseSource bases = [&](const std::string& basePath) -> const std::string* {
        const Model* base = resources.Load<Model>(basePath);
        return base ? &base->MergedText() : nullptr;
    };
    if (!ReadModelText(file.text, file.name, bases, description, merged)) return nullptr;

    std::shared_ptr<const AnimatorController> controller;
    if (!description.motion.empty()) {
        const MotionSet* motion = resources.Load<MotionSet>(description.motion);
        if (!motion) {
            log::Error("{}: motion: \"{}\" could not be loaded", file.name, description.motion);
            return nullptr;
        }
        // Bones that the motion moves and the model does not shape are added empty, so that every
        // model of a family can share its motion.
        for (const std::string& bone : motion->Bones()) {
            // Appending keeps the indices of the file's own bones, while carrying bind points,
            // numbered after the bones, move up.
            if (description.FindBone(bone) < 0) description.bones.push_back({bone, Vec3::Zero()});
        }
        // Counted against the limit because each carrier takes a bone index too: 20 bones and 3
        // carriers need 23.
        const size_t carriers =
            static_cast<size_t>(std::count_if(description.bindPoints.begin(), description.bindPoints.end(),
                                              [](const BindPoint& point) { return point.carriesParts; }));
        if (description.bones.size() + carriers > static_cast<size_t>(kMaxBones)) {
            log::Error(
                "{}: bones: a model has at most {} bones with \"body\", those of its motion and the bind "
                "points that carry parts, this one {}",
                file.name, kMaxBones, description.bones.size() + carriers);
            return nullptr;
        }
        // Has to follow the added bones and come before `description` is moved away below.
        controller = motion->ControllerFor(description, file.name);
        if (!controller) return nullptr;
    }
    return std::make_unique<Model>(std::move(description), std::move(merged), std::move(controller));
}

}  // namespace engine
