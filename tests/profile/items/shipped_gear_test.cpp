/*
 * Runs the relic and equip models over every row of the shipped tables instead of small fixtures,
 * so a bad row or a missing text shows up with its id.
 */
#include <gtest/gtest.h>

#include "config/gear/ref_equip_level_list.h"
#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/gear/ref_relic_random_property_list.h"
#include "config/text/ref_language_list.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/items/equip_info.h"
#include "profile/items/relic_info.h"
#include "profile/save/game_data_manager.h"
#include "support/game_world.h"

namespace game {
namespace {

class ShippedGear : public ::testing::Test {
protected:
    void SetUp() override {
        // The shipped content is chosen before the lists are initialised, since they load their
        // rows from it.
        game.UseShippedContent();
        RefLanguageList::Instance().Init();
        RefEquipList::Instance().Init();
        RefEquipLevelList::Instance().Init();
        RefRelicList::Instance().Init();
        RefRelicRandomPropertyList::Instance().Init();
    }
    test::GameWorld game;
};

TEST_F(ShippedGear, EveryRelicModelsWithAReadableMainProperty) {
    for (const RelicData& row : RefRelicList::Instance().Rows()) {
        const auto relic = RelicInfo::Create(row);
        ASSERT_TRUE(relic) << row.Id;
        // The relic goes through its saved form because reading may replace the main property by
        // type; that property needs a row and a text as well.
        const auto reread = RelicInfo::Create(relic->ToJsonValue());
        ASSERT_TRUE(reread) << row.Id;
        for (const char* language : {"Chinese", "English"}) {
            GameDataManager::SystemLanguage.Set(language);
            const std::string text = reread->GetMainPropertyDes();
            // A brace left over means that the value was never put into the template.
            EXPECT_EQ(text.find('{'), std::string::npos) << row.Id << ": " << text;
            EXPECT_NE(text.find('+'), std::string::npos) << row.Id << ": " << text;
        }
    }
}

TEST_F(ShippedGear, EveryPercentKeyPropertyHasAnAttributeLine) {
    for (const EquipData& row : RefEquipList::Instance().Rows()) {
        // Rows without a key property have no attribute line to check.
        if (row.KeyName.empty()) continue;
        const auto piece = EquipInfo::Create(JsonUtilityPlus::ToObject(
            R"({"Id":"1","EquipId":")" + std::to_string(row.Id) + R"(","EquipLvl":1})"));
        ASSERT_TRUE(piece) << row.Id;
        for (const char* language : {"Chinese", "English"}) {
            GameDataManager::SystemLanguage.Set(language);
            const std::string line = piece->GetAttrStr();
            // The pattern needs a percent value followed by a next-level gain. A row with a fixed
            // key property, or one already at its cap at level 1, would fail here.
            EXPECT_NE(line.find("%(<color="), std::string::npos) << row.Id << ": " << line;
            // The attribute texts have ids such as 2264, so these digits in the line point to an
            // id shown in place of its text.
            EXPECT_EQ(line.find("226"), std::string::npos) << "a raw text id: " << line;
        }
        EXPECT_GT(piece->CostGD(), 0) << row.Id;
    }
}

}  // namespace
}  // namespace game
