/*
 * Checks that a random map comes from the ready maps whose type fits the tutorial stage in
 * HandGuideLevel, and that a table without rows gives null. A short test of clearing a MapConfig
 * follows.
 */
#include "config/dormant/ref_map_list.h"

#include <gtest/gtest.h>

#include "config/dormant/map_config.h"
#include "support/game_world.h"

using game::RefMapList;

namespace {

// Type 1 has a single ready map, so its draw is certain; type 2 has two, so either may come.
constexpr const char* kMaps = R"([
    {"id": 1, "mapName": "Meadow", "mapType": 1, "mapIsReady": true},
    {"id": 2, "mapName": "Forge", "mapType": 1, "mapIsReady": false},
    {"id": 3, "mapName": "Crypt", "mapType": 2, "mapIsReady": true},
    {"id": 4, "mapName": "Frost", "mapType": 2, "mapIsReady": true}
])";

}  // namespace

TEST(RefMapList, IsNeverLoadedAndFindsNothing) {
    test::GameWorld game;
    EXPECT_FALSE(RefMapList::Instance().IsLoaded());
    EXPECT_EQ(RefMapList::Instance().GetRandomMapInfo(), nullptr);
}

TEST(RefMapList, DrawsAReadyMapOfTheTutorialStage) {
    test::GameWorld game;
    RefMapList& maps = RefMapList::Instance();
    maps.Add(kMaps);
    ASSERT_EQ(maps.Rows().size(), 4u);
    // The stage is still unset here. Forge is of the same type but not ready, which leaves map 1.
    EXPECT_EQ(maps.GetRandomMapInfo()->id, 1);

    game::HandGuideLevel.Set(2);
    // The draw seeds from the clock, which stands still in a test: only the pool is checked.
    const int drawn = maps.GetRandomMapInfo()->id;
    EXPECT_TRUE(drawn == 3 || drawn == 4) << drawn;

    // Add appends to the rows already there, while InitLogout drops them all.
    maps.Add(R"([{"id": 5, "mapName": "Desert", "mapType": 2, "mapIsReady": false}])");
    EXPECT_EQ(maps.Rows().size(), 5u);
    maps.InitLogout();
    EXPECT_TRUE(maps.Rows().empty());
    EXPECT_EQ(maps.GetRandomMapInfo(), nullptr);
}

TEST(MapConfig, ClearLeavesNoChapters) {
    game::MapConfig map;
    map.Chapters.resize(3);
    map.Clear();
    EXPECT_TRUE(map.Chapters.empty());
}
