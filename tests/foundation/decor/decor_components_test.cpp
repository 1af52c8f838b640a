// Every decoration and mesh component can be placed from a template, with its fields.
#include "foundation/decor/decor_components.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/scene/component_registry.h"
#include "engine/setup/engine_setup.h"
#include "foundation/decor/flock_entity.h"
#include "foundation/decor/graphic_mirror.h"
#include "foundation/mesh/mesh_fan.h"
#include "support/game_world.h"

namespace {

// Covers two ways to a component: by its registered name alone, and through a JSON template whose
// keys fill the fields. A name missing from the registry fails in the loop with that name in the
// message.
TEST(DecorComponents, EveryKindIsPlacedFromATemplate) {
    test::GameWorld game;
    // The template below also uses engine types such as MeshFilter, Image and RectTransform, so
    // these have to be registered as well as the decoration ones.
    engine::RegisterEngineComponents();
    game::RegisterDecorComponents();
    game::RegisterDecorComponents();  // a second call changes nothing
    // Delay and XXX.Delay are two different classes with the same short name, so the second is
    // registered with its namespace in front.
    const char* kinds[] = {"FlockEntity",
                           "SwingBone",
                           "FollowPathLogic",
                           "AutoLookAtCamara",
                           "LockRotation",
                           "FreezeRotation",
                           "KeepPosition",
                           "RotateAnimation",
                           "RotateObject",
                           "RotationSelf",
                           "Movement",
                           "MoveTweener",
                           "Delay",
                           "XXX.Delay",
                           "DestroySelf",
                           "Reflection",
                           "GraphicMirror",
                           "ParticleMask",
                           "MeshFan",
                           "RectMesh",
                           "CombineMesh",
                           "MeshFade",
                           "EasyUVAnimation",
                           "AniSprite",
                           "VeskoUvAnimation",
                           "VeskoRandomPosition",
                           "VeskoRotateOverLifetime",
                           "TestRenderQ",
                           "SearchMaterial",
                           "ShadowProjector"};
    for (const char* kind : kinds) EXPECT_TRUE(engine::CreateComponent(kind)) << kind;

    // "@Hero" refers to another object of the same template by name, and m_MirrorType is given as
    // a plain number, where 2 stands for Quarter.
    game.Write("Templates/Decor.json", R"({"name": "Decor", "children": [
        {"name": "Hero"},
        {"name": "Blade", "components": [{"type": "FlockEntity", "target": "@Hero", "size": 3, "moveSpeed": 6}]},
        {"name": "Fan", "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"},
                                       {"type": "MeshFan", "radius": 4, "angleDegree": 60, "segments": 6}]},
        {"name": "Badge", "components": [{"type": "RectTransform"}, {"type": "Image"},
                                         {"type": "GraphicMirror", "m_MirrorType": 2}]}]})");
    // The resource path leaves out the .json ending under which the file was written.
    const auto* decor = game.World().Get<engine::Resources>().Load<engine::Template>("Templates/Decor");
    ASSERT_TRUE(decor);
    auto made = engine::Instantiate(*decor);
    auto* blade = made->Transform().Find("Blade")->GameObject().GetComponent<game::FlockEntity>();
    ASSERT_TRUE(blade);
    EXPECT_EQ(blade->size, 3);
    EXPECT_EQ(blade->moveSpeed, 6);
    // The reference has to point to the Hero of this instance, not to anything in the template.
    EXPECT_EQ(blade->target.Get(), made->Transform().Find("Hero"));
    auto* fan = made->Transform().Find("Fan")->GameObject().GetComponent<game::MeshFan>();
    // No step has run since Instantiate, so the fan builds its mesh while it is being placed. Six
    // segments give six triangles, one for each.
    ASSERT_TRUE(fan && fan->m_mesh);
    EXPECT_EQ(fan->m_mesh->TriangleCount(), 6);
    auto* mirror = made->Transform().Find("Badge")->GameObject().GetComponent<game::GraphicMirror>();
    ASSERT_TRUE(mirror);
    EXPECT_EQ(mirror->mirrorType(), game::GraphicMirror::MirrorType::Quarter);

    // A clone is a flock member of its own.
    auto copy = engine::Instantiate(*made);
    // The list is static and shared by all flock members. Two entries are the placed blade and its
    // clone; the FlockEntity that the loop above created on its own is not among them.
    EXPECT_EQ(game::FlockEntity::objs().size(), 2u);
}

}  // namespace
