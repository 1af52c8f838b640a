// The registry spawns monsters, ghosts and path-finding fighters through the slots that the
// fight's setup fills; a slot left empty is logged and spawns nothing.
#include <gtest/gtest.h>

#include "config/monster/ref_monster_list.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/support/arena.h"
#include "support/log_guard.h"

namespace game {
namespace {

// Spawns through the registry's static table of slots, once as the setup left it and once emptied.
// The fixture copies the filled table at the start and its destructor writes it back, so a test
// may overwrite the slots without affecting the tests after it.
class SpawnSlotsTest : public ::testing::Test {
protected:
    ~SpawnSlotsTest() override { RoomDataManager::SpawnSlots() = filled; }

    test::Arena arena;
    // Members are built in the order declared, so this copy and the row below must stay after the
    // arena, whose setup they read.
    const RoomDataManager::Spawner filled = RoomDataManager::SpawnSlots();
    const MonsterData row = *RefMonsterList::Instance().Get(1);
};

TEST_F(SpawnSlotsTest, TheSetupFillsEverySpawnSlot) {
    EXPECT_NE(filled.createPathfinderCtrl, nullptr);
    EXPECT_NE(filled.createMonster, nullptr);
    EXPECT_NE(filled.createGhost, nullptr);

    engine::Ref<PlayerCtrl> monster = arena.Room().CreateMonster(row, {3, 0, 0}, {}, 0, false, {});
    ASSERT_TRUE(monster);
    EXPECT_EQ(arena.Room().GetPlayerCtrl(monster->OwnerID()), monster.TryGet());
}

TEST_F(SpawnSlotsTest, AnEmptySlotIsLoggedAndSpawnsNothing) {
    RoomDataManager::SpawnSlots() = RoomDataManager::Spawner{};
    // Counted before the three refused spawns, so that a record left by any of them shows in the
    // last check.
    const size_t listed = arena.Room().GetAllPlayerData().size();
    {
        test::ExpectError expected("the spawn slot createMonster is empty");
        EXPECT_FALSE(arena.Room().CreateMonster(row, {3, 0, 0}, {}, 0, false, {}));
    }
    {
        test::ExpectError expected("the spawn slot createGhost is empty");
        EXPECT_FALSE(arena.Room().CreateGhost(1, row, {3, 0, 0}, {}));
    }
    {
        test::ExpectError expected("the spawn slot createPathfinderCtrl is empty");
        EXPECT_FALSE(arena.Room().CreatePathfinderCtrl("Chaser"));
    }
    EXPECT_EQ(arena.Room().GetAllPlayerData().size(), listed);
}

}  // namespace
}  // namespace game
