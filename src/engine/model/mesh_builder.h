#pragma once
/// Builds a model's mesh: every part's shape at the asked detail, mirrored and repeated, spots
/// and eyes wrapped onto their parts, coloured top to bottom, merged into one `Mesh` with a bone
/// index per vertex, plus the welded ink hull.
#include <vector>

#include "engine/gfx/mesh.h"
#include "engine/model/model_description.h"

namespace engine {

struct BuiltModel {
    Mesh mesh;
    /// Where each part bone turns, in model space after the model's scale and lean; bone 0
    /// first, the carrying bind points after the bones.
    std::vector<Vec3> bonePivots;
};

/// The rest points of the part bones (see `BuiltModel::bonePivots`).
std::vector<Vec3> PartBonePivots(const ModelDescription& description);

/// `detail` multiplies the number of segments (crowd 1, hero 1.6, menus 3).
BuiltModel BuildModelMesh(const ModelDescription& description, float detail);

/// The matrix that the model's scale and lean apply to every part and pivot.
Mat4 ModelPose(const ModelDescription& description);

/// The ink colour of a part of colour c: 0.16 c^2 + (0.1, 0.05, 0.15).
Color InkColour(const Color& c);

}  // namespace engine
