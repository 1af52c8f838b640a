/*
 * Drives the room layer with no server behind it: a bare test::GameWorld already counts as
 * connected, in a room and master. One Room, reached through DrelmNetwork::CurrentRoom(), is the
 * shared state. LaunchManager writes fighter records into its CustomProperties, RoomDataExtensions
 * reads and writes its fields, and ClearData resets it between uses. The last test makes and
 * destroys scene objects through the same static interface.
 */
#include "profile/room/drelm_network.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "profile/launch/launch_manager.h"
#include "profile/save/game_data_manager.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game::Drelm::Net {
namespace {

TEST(DrelmNetwork, ThePlayerIsConnectedMasterAndOwnerBeforeAnyRoom) {
    test::GameWorld game;
    EXPECT_TRUE(DrelmNetwork::IsConnected);
    EXPECT_TRUE(DrelmNetwork::InRoom);
    EXPECT_TRUE(DrelmNetwork::IsMasterClient);
    EXPECT_TRUE(DRView(nullptr).IsMine());
    EXPECT_EQ(DrelmNetwork::GetPing(), 30);
    EXPECT_EQ(DrelmNetwork::CurrentRoom().MaxPlayers, 1);
    // MasterClient() is null although IsMasterClient is true, so code that asks for the master has
    // to handle null.
    EXPECT_EQ(DrelmNetwork::MasterClient(), nullptr);
    GameDataManager::PlayerNickname.Set("Player0427");
    EXPECT_EQ(DrelmNetwork::NickName(), "Player0427");
}

TEST(DrelmNetwork, TheRoomKeepsOneEntryPerFighterAcrossLaunches) {
    test::GameWorld game;
    Room& room = DrelmNetwork::CurrentRoom();
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("Launcher");
    LaunchManager& launcher = holder->AddComponent<LaunchManager>();
    // Both passes send the same id, so the count of "ID_" keys stays at 1 only if the second send
    // replaces the first entry.
    for (int launch = 0; launch < 2; ++launch) {
        launcher.SendPPDataToRoomData("p1", "Nick", 0, false, 1, 0, "", "", "", 0, 1, true);
    }
    int fighters = 0;
    for (const auto& [key, value] : room.CustomProperties) fighters += key.starts_with("ID_") ? 1 : 0;
    EXPECT_EQ(fighters, 1);
    EXPECT_EQ(RoomDataExtensions::GetJson(room, "ID_p1"), "");
    // The last argument is now false, which keeps the record out of the room.
    launcher.SendPPDataToRoomData("p2", "Nick", 0, false, 1, 0, "", "", "", 0, 1, false);
    EXPECT_FALSE(room.CustomProperties.Contains("ID_p2"))
        << "a record that is not sent stays out of the room";
}

TEST(DrelmNetwork, TheRoomAccessorsReadAndWriteItsFields) {
    test::GameWorld game;
    Room& room = DrelmNetwork::CurrentRoom();
    RoomDataExtensions::SetRoomBossCreatedTimes(room, 2);
    RoomDataExtensions::SetRoomBossCreatedTimes(room, 2);
    EXPECT_EQ(RoomDataExtensions::GetRoomBossCreatedTimes(room), 4) << "bosses add up";
    RoomDataExtensions::SetRoomMapName(room, "");
    EXPECT_EQ(RoomDataExtensions::GetRoomMapName(room), "");
    RoomDataExtensions::SetRoomStartTime(room, 12);
    RoomDataExtensions::SetCurAreaIndex(room, 3);
    RoomDataExtensions::GetModeDeadCount(room).InsertOrAssign("m1", 2);
    EXPECT_EQ(*room.DeadIdList.Find("m1"), 2) << "the dead list is the room's own map";
    room.MaxPlayers = 4;
    room.MapIndex = 7;

    // The clear resets the run's counters and empties both maps, but MaxPlayers and MapIndex keep
    // the 4 and 7 set above.
    room.ClearData();
    EXPECT_EQ(room.RoomStartTime, 0);
    EXPECT_EQ(room.CurAreaIndex, 0);
    EXPECT_EQ(room.BossCreatedTimes, 0);
    EXPECT_TRUE(room.CustomProperties.Empty());
    EXPECT_TRUE(room.DeadIdList.Empty());
    EXPECT_EQ(room.MaxPlayers, 4);
    EXPECT_EQ(room.MapIndex, 7);

    // An empty map name that was written reads back quietly, as above; after the clear the
    // property is absent, so the same read gives "" and logs an error.
    const test::ExpectError expected("room property \"RoomMap\" is read before it was written");
    EXPECT_EQ(RoomDataExtensions::GetRoomMapName(room), "");
}

TEST(DrelmNetwork, InstantiateCopiesAPackagedTemplate) {
    test::GameWorld game;
    game.Write("Templates/Crate.json", R"({"name": "Crate"})");
    engine::Ref<engine::GameObject> crate =
        DrelmNetwork::Instantiate("Templates/Crate", engine::Vec3{1, 0, 2}, engine::Quat::Identity());
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->Transform().Position().z, 2.0f);
    DrelmNetwork::Destroy(crate.TryGet());
    DrelmNetwork::Destroy(nullptr);
    // The reference is checked only after a step has run, and the null destroy before it must do
    // nothing.
    game.World().Step();
    EXPECT_FALSE(crate);

    const test::ExpectError expected("Templates/Barrel");
    EXPECT_FALSE(DrelmNetwork::InstantiateSceneObject("Templates/Barrel", {}, engine::Quat::Identity()));
}

}  // namespace
}  // namespace game::Drelm::Net
