#pragma once
/// A flat circular sector (a fan) in the local XZ plane, centred on +Z and facing up: an
/// attack's reach on the ground. The mesh is cached and rebuilt only when a parameter changes by
/// more than its precision.
///
///     {"type": "MeshFan", "radius": 3, "angleDegree": 90, "segments": 12}
#include <memory>
#include <utility>
#include <vector>

#include "foundation/mesh/draw_mesh_base.h"

namespace game {

class MeshFan final : public DrawMeshBase {
public:
    /// The mesh maker and its cache.
    class SectorMeshCreator {
    public:
        float radius = 0;
        float angleDegree = 0;
        int32_t segments = 0;
        std::shared_ptr<engine::Mesh> cacheMesh;

        /// The sector mesh, from the cache when nothing changed beyond the precisions.
        std::shared_ptr<engine::Mesh> CreateMesh(float radius_, float angleDegree_, int32_t segments_,
                                                 int32_t angleDegreePrecision, int32_t radiusPrecision);
        /// Whether the parameters differ from the cached ones: another segment count, or an
        /// angle or radius change that, times its precision, truncates to a non-zero integer.
        bool checkDiff(float radius_, float angleDegree_, int32_t segments_, int32_t angleDegreePrecision,
                       int32_t radiusPrecision) const;
        /// A new sector mesh: the origin and `segments` + 1 rim points from (A/2 + 90) degrees
        /// down to (90 - A/2), uv = (x, z).
        static std::shared_ptr<engine::Mesh> Create(float radius_, float angleDegree_, int32_t segments_);
    };

    float radius = 2;
    float angleDegree = 100;
    int32_t segments = 10;
    int32_t angleDegreePrecision = 1000;
    int32_t radiusPrecision = 1000;
    SectorMeshCreator creator;

    void Build() override;
    /// The triangles' edges in world space, as an editor would outline them.
    std::vector<std::pair<engine::Vec3, engine::Vec3>> DrawMesh() const;
    engine::Vec3 convert2World(engine::Vec3 point) const { return Transform().TransformPoint(point); }

    void Fields(engine::FieldVisitor& v) override {
        v("radius", radius)("angleDegree", angleDegree)("segments", segments);
        v("angleDegreePrecision", angleDegreePrecision)("radiusPrecision", radiusPrecision);
    }
};

}  // namespace game
