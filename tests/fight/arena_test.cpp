// The headless arena: a hero from the save and a table monster share one fight.
#include "fight/support/arena.h"

#include <gtest/gtest.h>

#include "fight/fighter/hp_item_base.h"
#include "fight/model/model_entity.h"

namespace game {
namespace {

TEST(Arena, AHeroAndAMonsterSpawnRegisterAndLandOnTheGround) {
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    // Held as a reference that can be tested, because the monster is checked again after the arena
    // has run.
    engine::Ref<PlayerCtrl> gloop = arena.SpawnMonster(1, {4, 0, 2});
    ASSERT_TRUE(gloop);

    EXPECT_EQ(arena.Hero(), &hero);
    EXPECT_TRUE(hero.IsHero());
    EXPECT_EQ(hero.OwnerID(), test::Arena::kHeroId);
    EXPECT_EQ(gloop->OwnerID(), "101") << "the arena counts fighter ids from 100, as the playable modes";
    EXPECT_EQ(gloop->SideID(), 2);
    // Both look-ups are compared by address: the room must give back the very objects that were
    // spawned, found by their owner ids.
    EXPECT_EQ(arena.Room().GetPlayerCtrl(hero.OwnerID()), &hero);
    EXPECT_EQ(arena.Room().GetGamePlayer(gloop->OwnerID()), gloop.TryGet());
    EXPECT_TRUE(hero.modelEntity() && gloop->modelEntity()) << "both carry a model";
    EXPECT_TRUE(hero.Hp() && gloop->Hp()) << "both carry an HP bar";
    EXPECT_TRUE(hero.InitDown && gloop->InitDown);

    arena.Step(1.0f);

    // A second of fighting time has passed since the first check, so the reference is tested again
    // before it is used.
    ASSERT_TRUE(gloop);
    EXPECT_FALSE(gloop->HasDead);
    EXPECT_TRUE(gloop->IsGround) << "the ground check found the floor";
    EXPECT_NEAR(gloop->Transform().Position().y, 0.0f, 1e-3f);
    // The hero gets a wider tolerance, 0.05, than the monster's 0.001.
    EXPECT_NEAR(hero.Transform().Position().y, 0.0f, 0.05f) << "the hero fell onto the floor";
}

}  // namespace
}  // namespace game
