// Sector and rectangle meshes built in code, and the merge of mesh parts by material.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/model/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "foundation/mesh/combine_mesh.h"
#include "foundation/mesh/mesh_fan.h"
#include "foundation/mesh/rect_mesh.h"

using engine::GameObject;
using engine::Vec3;
using namespace game;

namespace {

// Whether every triangle faces up (counter-clockwise seen from above).
bool FacesUp(const engine::Mesh& mesh) {
    // Writing t + 2 < size instead of subtracting from the unsigned size keeps an empty index list
    // from wrapping round. Such a mesh counts as facing up, so the tests check the triangle count
    // as well.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[t]].position;
        const Vec3 b = mesh.vertices[mesh.indices[t + 1]].position;
        const Vec3 c = mesh.vertices[mesh.indices[t + 2]].position;
        // In the left-handed world, counter-clockwise from above gives a cross product pointing down.
        if (engine::Cross(b - a, c - a).y >= 0) return false;
    }
    return true;
}

// The angle runs from +x towards +z, so +z itself is at 90 degrees.
float DegreesOf(Vec3 p) { return std::atan2(p.z, p.x) * engine::kRad2Deg; }

TEST(MeshFan, NoSegmentsBuildsOneTriangle) {
    // The arguments are radius, angle in degrees and segment count. A count of 0 is built as one
    // segment: the origin and two rim points.
    const auto mesh = MeshFan::SectorMeshCreator::Create(2, 100, 0);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertices.size(), 3u);
    EXPECT_EQ(mesh->TriangleCount(), 1);
}

TEST(MeshFan, SpansItsAngleAroundPlusZAndFacesUp) {
    const auto mesh = MeshFan::SectorMeshCreator::Create(2, 100, 10);
    // Ten segments need eleven rim points, plus the origin at index 0.
    ASSERT_EQ(mesh->vertices.size(), 12u);
    EXPECT_EQ(mesh->vertices[0].position, Vec3::Zero());
    // Half of 100 degrees on each side of +z at 90 gives 140 and 40, and the rim runs from the
    // larger angle to the smaller.
    EXPECT_NEAR(DegreesOf(mesh->vertices[1].position), 140, 1e-3f);
    EXPECT_NEAR(DegreesOf(mesh->vertices[11].position), 40, 1e-3f);
    EXPECT_NEAR(mesh->vertices[6].position.z, 2, 1e-5f) << "the middle of the rim on +z";
    ASSERT_EQ(mesh->TriangleCount(), 10);
    // Triangle i joins the origin with rim points i and i + 1.
    EXPECT_EQ(mesh->indices[0], 0u);
    // The smaller and larger index are compared so that this check does not depend on the winding,
    // which FacesUp covers. Ten triangles make 30 indices, so 28 and 29 are the rim corners of the
    // last one.
    EXPECT_EQ(std::min(mesh->indices[1], mesh->indices[2]), 1u);
    EXPECT_EQ(std::max(mesh->indices[28], mesh->indices[29]), 11u);
    EXPECT_TRUE(FacesUp(*mesh));
    ASSERT_EQ(mesh->uvs.size(), mesh->vertices.size());
    // The texture coordinates are the flat position in world units, not scaled to the range 0 to
    // 1.
    EXPECT_EQ(mesh->uvs[1].x, mesh->vertices[1].position.x);
    EXPECT_EQ(mesh->uvs[1].y, mesh->vertices[1].position.z);
}

TEST(MeshFan, KeepsItsMeshUntilAParameterChangesBeyondItsPrecision) {
    // Declared first, so it is destroyed after the object handle below.
    engine::World world({.clock = nullptr, .seed = 1});
    auto object = GameObject::Create("Reach");
    // The filter goes on before the fan, because the fan builds as it wakes and needs somewhere to
    // put its mesh.
    auto& filter = object->AddComponent<engine::MeshFilter>();
    object->AddComponent<engine::MeshRenderer>();
    auto& fan = object->AddComponent<MeshFan>();
    const auto first = filter.SharedMesh();
    ASSERT_TRUE(first) << "built when it woke";
    fan.Build();
    EXPECT_EQ(filter.SharedMesh(), first);
    fan.Build();
    EXPECT_EQ(filter.SharedMesh(), first) << "same values";
    fan.radius += 0.0005f;
    fan.Build();
    EXPECT_EQ(filter.SharedMesh(), first) << "below 1 / 1000";
    // With the earlier 0.0005 the radius is now 0.0025 away from the one built, beyond the step of
    // 0.001.
    fan.radius += 0.002f;
    fan.Build();
    EXPECT_NE(filter.SharedMesh(), first);
    const auto second = filter.SharedMesh();
    fan.segments = 11;
    fan.Build();
    EXPECT_NE(filter.SharedMesh(), second) << "another segment count";
    // 11 segments give 11 triangles, and 11 * 3 = 33.
    EXPECT_EQ(fan.DrawMesh().size(), 33u) << "three edges a triangle";
}

TEST(RectMesh, SpansWidthAcrossAndLengthForward) {
    engine::World world({.clock = nullptr, .seed = 1});
    auto object = GameObject::Create("Lane");
    auto& filter = object->AddComponent<engine::MeshFilter>();
    object->AddComponent<engine::MeshRenderer>();
    auto& rect = object->AddComponent<RectMesh>();
    // The sizes are set after the component was added, so the mesh needs an explicit Build to
    // follow them.
    rect.Width = 2;
    rect.Length = 3;
    rect.Build();
    ASSERT_TRUE(filter.SharedMesh());
    const engine::Mesh& mesh = *filter.SharedMesh();
    // Width is centred on the origin, so 2 spans x from -1 to 1. Length starts at the origin, so 3
    // spans z from 0 to 3.
    EXPECT_EQ(mesh.vertices[0].position, (Vec3{-1, 0, 3}));
    EXPECT_EQ(mesh.vertices[2].position, (Vec3{1, 0, 0}));
    EXPECT_EQ(mesh.bounds.Min(), (Vec3{-1, 0, 0}));
    EXPECT_EQ(mesh.bounds.Max(), (Vec3{1, 0, 3}));
    EXPECT_EQ(mesh.TriangleCount(), 2);
    EXPECT_TRUE(FacesUp(mesh));
    EXPECT_EQ(rect.m_mesh, filter.SharedMesh());
    rect.Build();
    EXPECT_NE(rect.m_mesh.get(), &mesh) << "every build makes a new mesh";
}

TEST(CombineMesh, MergesPartsByMaterialNameWithTheFirstMaterialSeen) {
    engine::World world({.clock = nullptr, .seed = 1});
    auto root = GameObject::Create("Props");
    // Moving the root off the origin makes world coordinates differ from local ones in the checks
    // below.
    root->Transform().SetPosition({10, 0, 0});
    auto stone1 = std::make_shared<engine::Material>();
    stone1->name = "Stone";
    // A separate material with the same name: merging by pointer would give three groups, merging
    // by name gives two.
    auto stone2 = std::make_shared<engine::Material>(*stone1);
    auto wood = std::make_shared<engine::Material>();
    wood->name = "Wood";
    const std::shared_ptr<engine::Material> materials[] = {stone1, wood, stone2};
    for (int i = 0; i < 3; ++i) {
        auto part = GameObject::Create("Part", &root->Transform());
        part->Transform().SetLocalPosition({0, 0, float(i) * 5});
        // Two segments make 4 vertices and 6 indices for each part.
        part->AddComponent<engine::MeshFilter>().SetSharedMesh(MeshFan::SectorMeshCreator::Create(1, 90, 2));
        part->AddComponent<engine::MeshRenderer>().SetSharedMaterial(materials[i]);
    }
    root->AddComponent<CombineMesh>();
    world.Run(2);

    engine::Transform* combine = root->Transform().Find("Combine");
    ASSERT_TRUE(combine);
    EXPECT_EQ(root->Transform().ChildCount(), 1) << "the parts are gone";
    ASSERT_EQ(combine->ChildCount(), 2);
    engine::GameObject& stone = combine->Child(0).GameObject();
    EXPECT_EQ(stone.Name(), "Stone");
    auto* renderer = stone.GetComponent<engine::MeshRenderer>();
    // The group keeps the material of its first part, not the copy that came later.
    EXPECT_EQ(renderer->SharedMaterial(), stone1);
    EXPECT_FALSE(renderer->castShadows);
    EXPECT_TRUE(renderer->receiveShadows);
    const engine::Mesh& merged = *stone.GetComponent<engine::MeshFilter>()->SharedMesh();
    // Two stone parts of 4 vertices each. Vertex 4 is the origin of the part with i = 2, at x 10
    // from the root and z 2 * 5 = 10.
    EXPECT_EQ(merged.vertices.size(), 8u);
    EXPECT_EQ(merged.vertices[0].position, (Vec3{10, 0, 0})) << "in world coordinates";
    EXPECT_EQ(merged.vertices[4].position, (Vec3{10, 0, 10}));
    // Indices 0 to 5 belong to the first part. The second part's own index 0 is raised by the 4
    // vertices already there.
    EXPECT_EQ(merged.indices[6], 4u) << "the second part's indices follow its vertices";
    // The vertices are already in world coordinates, so any offset on the merged object would move
    // them twice.
    EXPECT_EQ(stone.Transform().Position(), Vec3::Zero());
    // Groups follow the order in which their names first appear, so Stone comes before Wood.
    EXPECT_EQ(combine->Child(1).GameObject().Name(), "Wood");
}

}  // namespace
