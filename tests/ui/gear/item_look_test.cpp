/*
 * Checks how an owned piece is turned into what a cell draws: quality frame, names, type badge and
 * level text, and finally the sprites themselves. LookOf computes these from a relic or a piece of
 * equipment, and ShowLook puts the result on two images. Pieces come from the shipped tables,
 * either created directly or given through the gear world, so the tables have to be filled first.
 */
#include "ui/gear/cells/item_look.h"

#include <gtest/gtest.h>

#include "config/gear/ref_equip_level_list.h"
#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/gear/ref_relic_random_property_list.h"
#include "config/text/ref_language_list.h"
#include "config/text/system_language.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/items/equip_info.h"
#include "profile/items/relic_info.h"
#include "support/game_world.h"
#include "ui/framework/common/common_quality.h"
#include "ui/gear/gear_world.h"

namespace game {
namespace {

class ItemLookTest : public ::testing::Test {
protected:
    // The shipped content has to be in place before the tables are filled from it. Language comes
    // into it because the names compared below are localized.
    void SetUp() override {
        game.UseShippedContent();
        RefLanguageList::Instance().Init();
        RefEquipList::Instance().Init();
        RefEquipLevelList::Instance().Init();
        RefRelicList::Instance().Init();
        RefRelicRandomPropertyList::Instance().Init();
        SystemLanguage.Set("English");
    }
    test::GameWorld game;
};

TEST_F(ItemLookTest, RelicsAreDrawnOneStepUpTheEquipmentScale) {
    struct Case {
        // The relic table's own quality, before the step up.
        int quality;
        const char* frame;
    };
    // A relic of quality q wears the frame of equipment of quality q + 1.
    for (const Case& c : {Case{0, "Quality_Gray"}, Case{1, "Quality_Green"}, Case{2, "Quality_Blue"},
                          Case{3, "Quality_Purple"}, Case{4, "Quality_Orange"}}) {
        const RelicData* row = nullptr;
        // The first row of a quality is enough, since the frame depends on quality and not on the
        // individual relic.
        for (const RelicData& r : RefRelicList::Instance().Rows()) {
            if (r.Quality == c.quality) {
                row = &r;
                break;
            }
        }
        // Stops the test before the null row is used, and says which quality has no relic in the
        // table.
        ASSERT_TRUE(row) << "no shipped relic of quality " << c.quality;
        const auto relic = RelicInfo::Create(*row);
        ASSERT_TRUE(relic);
        const ItemLook look = LookOf(*relic);
        // A relic of quality 0 is shown as 1 and gets the green frame only from its own quality 1
        // upwards to 2; the top one, 4, is shown as 5.
        EXPECT_EQ(look.shownQuality, c.quality + 1);
        EXPECT_EQ(look.frame, c.frame) << "relic quality " << c.quality;
        EXPECT_EQ(look.qualityName, CommonFunction::GetQualityStr(c.quality + 1));
        EXPECT_EQ(look.name, relic->ItemName);
    }
}

TEST_F(ItemLookTest, EquipmentKeepsItsOwnQualityAndBadge) {
    // The piece is built from a record like the ones in the save, without being stored in the
    // profile.
    const auto sword = EquipInfo::Create(JsonUtilityPlus::ToObject(
        R"({"Id":"a","EquipId":10017,"EquipLvl":3,"EquipExp":0,"EquipImproveLvl":0})"));
    ASSERT_TRUE(sword);
    const ItemLook look = LookOf(*sword);
    // No step up here: for equipment the shown quality and the table's quality are the same
    // number.
    EXPECT_EQ(look.shownQuality, sword->Quality);
    EXPECT_EQ(look.frame, CommonFunction::GetQualityImgName(sword->Quality));
    EXPECT_EQ(look.typeIcon, "Type_Weapon");
    EXPECT_EQ(LevelText(sword->Level), "Lv.3");
}

TEST(GearWorld, GivenPiecesLookAsTheirRowsSay) {
    gear_test::GearWorld world;
    const EquipPtr sword = world.GiveEquip(10017, 4);
    ASSERT_TRUE(sword);
    EXPECT_EQ(LookOf(*sword).name, RefEquipList::Instance().Get(10017)->Name_Local());
    const RelicPtr bloom = world.GiveRelic(1401);
    ASSERT_TRUE(bloom);
    // The top relic quality, shifted by one step, lands on the orange frame.
    EXPECT_EQ(LookOf(*bloom).frame, "Quality_Orange");
}

// Item icons are models in the icon atlas, not flat sprites: a cell shows the piece's picture.
TEST(GearWorld, ACellShowsThePiecesIconModel) {
    gear_test::GearWorld world;
    const EquipPtr sword = world.GiveEquip(10017, 1);
    ASSERT_TRUE(sword);
    engine::Ref<engine::GameObject> cell = engine::GameObject::Create("cell");
    // The cell is assembled in code with just the two images that ShowLook fills, so the test does
    // not depend on any cell layout.
    auto& frame =
        engine::GameObject::Create("imgQuality", &cell->Transform())->AddComponent<engine::UiImage>();
    auto& icon = engine::GameObject::Create("imgIcon", &cell->Transform())->AddComponent<engine::UiImage>();
    ShowLook(LookOf(*sword), &frame, &icon);
    EXPECT_TRUE(frame.Sprite());
    EXPECT_TRUE(icon.Sprite()) << "no picture for " << sword->ItemIcon;
    // Having a sprite is not enough: the image component must also be switched on for the picture
    // to be drawn.
    EXPECT_TRUE(icon.Enabled());
}

}  // namespace
}  // namespace game
