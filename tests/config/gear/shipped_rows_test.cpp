// The rows that ship in data/RefData keep every content rule of the item, relic, reward and
// drop tables, and serve every draw that the game makes of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/reward/ref_drop_list.h"
#include "config/reward/ref_reward_list.h"
#include "engine/assets/resources.h"
#include "gear_fixture.h"

namespace {

/// Points the game at the shipped content and loads the tables (the text table when there is one).
void LoadShippedData(test::GameWorld& game) {
    game.UseShippedContent();
    test::GearTables::Load(
        std::filesystem::exists(game.World().Get<engine::Resources>().Root() / "RefData/Language.json"));
}

}  // namespace

TEST(ShippedGearRows, KeepEveryRule) {
    test::GameWorld game;
    LoadShippedData(game);
    std::string faults;
    for (const std::string& line : test::GearTables::Check()) faults += line + "\n";
    EXPECT_EQ(faults, "");
}

TEST(ShippedGearRows, ServeTheDrawsOfChestsFightsAndEvents) {
    test::GameWorld game;
    LoadShippedData(game);
    game::RefDropList& drops = game::RefDropList::Instance();
    for (int quality = 1; quality <= 4; ++quality)
        EXPECT_EQ(drops.RandomByQuality(2, 99, quality).Quality, quality);
    for (int quality = 2; quality <= 5; ++quality)
        EXPECT_EQ(drops.RandomByQuality(3, 99, quality).Quality, quality);
    EXPECT_EQ(drops.RandomByQuality(103, 99, 5).Quality, 5);
    for (int quality = 1; quality <= 5; ++quality) drops.RandomByQualityWithoutType(100, quality);
    for (int quality = 0; quality <= 4; ++quality)
        EXPECT_NE(game::RefRelicList::Instance().GetRandomRelicForQuality(quality), nullptr) << quality;
    for (int quality = 1; quality <= 5; ++quality)
        EXPECT_EQ(game::RefEquipList::Instance().RandomData("Weapon", quality, 5).TypeString, "Weapon");
    EXPECT_EQ(game::RefRewardList::Instance().Get(5041)->Icon, "Dagger");
}
