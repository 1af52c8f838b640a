/*
 * Bakes navigation from box colliders placed in a world and checks which of them become floor,
 * obstacle or nothing. The boxes reach the bake through the geometry source given to Navigation,
 * which Rescan reads.
 */
#include "engine/nav/collider_geometry.h"

#include <gtest/gtest.h>

#include "engine/nav/grid_graph.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

// Takes no world, so a test must construct its World before the first call.
BoxCollider& AddBox(const char* name, int layer, Vec3 position, Vec3 size, bool trigger = false) {
    Ref<GameObject> object = GameObject::Create(name);
    object->SetLayer(layer);
    object->Transform().SetPosition(position);
    auto& box = object->AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return box;
}

}  // namespace

// With default settings layer 18 serves as ground and layer 16 as obstacle. The wall covers x -5
// to 5 and z -0.5 to 0.5.
TEST(ColliderGeometry, BakesTheFloorAndWallsOfTheLoadedColliders) {
    World world;
    AddBox("Ground", 18, {0, -0.5f, 0}, {20, 1, 20});
    AddBox("Wall", 16, {0, 1, 0}, {10, 2, 1});
    AddBox("Hit volume", 16, {5, 1, 5}, {2, 2, 2}, /*trigger=*/true);
    AddBox("Scenery", 5, {-5, 1, -5}, {2, 2, 2});
    Navigation& nav = world.Get<Navigation>();
    nav.SetGeometrySource(ColliderGeometrySource(world, {}));
    ASSERT_TRUE(nav.Rescan());

    const GridGraph& grid = nav.Grid();
    EXPECT_FALSE(grid.NearestNode({0, 0, 0}).walkable) << "inside the wall";
    EXPECT_TRUE(grid.NearestNode({0, 0, 4}).walkable);
    EXPECT_TRUE(grid.NearestNode({5, 0, 5}).walkable) << "a trigger blocks nothing";
    EXPECT_TRUE(grid.NearestNode({-5, 0, -5}).walkable) << "layers outside the obstacle mask block nothing";
}

// A wall alone must make the collection fail with an error.
TEST(ColliderGeometry, NeedsAFloor) {
    World world;
    AddBox("Wall", 16, {0, 1, 0}, {10, 2, 1});
    NavGeometry geometry;
    test::ExpectError expected("no ground collider");
    EXPECT_FALSE(CollectColliderGeometry(world, {}, geometry));
}
