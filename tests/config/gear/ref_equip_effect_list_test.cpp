/*
 * Loads small JSON tables into a test world and checks what the equip effect and equip level
 * tables give back. An effect splits its Value at '|' into arguments, and these fill the numbered
 * placeholders of the description in the saved language. A Type 1 effect shows the passive's name
 * instead of the id once the passive table holds that id. Every table has to be written first and
 * then read with Init before a lookup.
 */
#include "config/gear/ref_equip_effect_list.h"

#include <gtest/gtest.h>

#include "config/gear/ref_equip_level_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/text/system_language.h"
#include "engine/core/format.h"
#include "support/game_world.h"

using game::RefEquipEffectList;

namespace {

// Row 4 has an empty Value, two placeholders in its English text and none in the Chinese one, so
// the same row formats in one language and throws in the other.
constexpr const char* kEffects = R"([
    {"Id": 1, "Type": 1, "Value": "100004", "Description": "获得{0}", "Description_English": "Gain {0}"},
    {"Id": 2, "Type": 1, "Value": "999999", "Description": "获得{0}", "Description_English": "Gain {0}"},
    {"Id": 3, "Type": 7, "Value": "5|20|1.5", "Description": "每{0}秒{1}%几率{2}倍",
     "Description_English": "Every {0} s, {1}% for {2}x"},
    {"Id": 4, "Type": 13, "Value": "", "Description": "连锁", "Description_English": "Chain {0}{1}"}
])";

}  // namespace

TEST(EquipEffectData, APassiveEffectShowsThePassiveNameWhenThereIsOne) {
    test::GameWorld game;
    game.Write("RefData/EquipEffect.json", kEffects);
    RefEquipEffectList& effects = RefEquipEffectList::Instance();
    effects.Init();
    // No such passive: the id itself is the argument.
    EXPECT_EQ(effects.Get(1)->GetValue(), (std::vector<std::string>{"100004"}));

    // The effects are not loaded again here: the name is looked up when the text is asked for, so
    // a passive table that loads later still counts.
    game.Write("RefData/Passive.json",
               R"([{"Id": "100004", "Type": 40, "Name": "锋刃", "English": "Keen Edge", "Quality": 1}])");
    game::RefPassiveList::Instance().Init();
    game::SystemLanguage.Set("English");
    EXPECT_EQ(effects.Get(1)->GetDesc(), "Gain Keen Edge");
    EXPECT_EQ(effects.Get(2)->GetDesc(), "Gain 999999");
    EXPECT_EQ(effects.Get(3)->GetValue(), (std::vector<std::string>{"5", "20", "1.5"}));
    EXPECT_EQ(effects.Get(3)->GetDesc(), "Every 5 s, 20% for 1.5x");
    game::SystemLanguage.Set("Chinese2");
    EXPECT_EQ(effects.Get(3)->GetDesc(), "每5秒20%几率1.5倍");
    // An empty Value splits into one empty argument, not into none. It fills {0} but leaves {1}
    // without a value, which is why the English text throws below.
    EXPECT_EQ(effects.Get(4)->GetValue(), (std::vector<std::string>{""}));
    EXPECT_EQ(effects.Get(4)->GetDesc(), "连锁");
    game::SystemLanguage.Set("English");
    EXPECT_THROW(effects.Get(4)->GetDesc(), engine::FormatError);
    EXPECT_EQ(effects.Get(5), nullptr);
}

TEST(RefEquipLevelList, LooksLevelsUpByIdIncludingZero) {
    test::GameWorld game;
    game.Write("RefData/EquipLevel.json",
               R"([{"Id": 0, "CostGD": 1}, {"Id": 1, "CostGD": 10, "CostMat": 5}, {"Id": 1, "CostGD": 99}])");
    game::RefEquipLevelList& levels = game::RefEquipLevelList::Instance();
    levels.Init();
    EXPECT_EQ(levels.GetLevelData(0)->CostGD, 1);
    // Id 1 stands twice, with costs 10 and 99; the lookup gives the first.
    EXPECT_EQ(levels.GetLevelData(1)->CostGD, 10);
    EXPECT_EQ(levels.Get(1)->CostMat, 5);
    EXPECT_EQ(levels.GetLevelData(2), nullptr);
}
