// The shipped rows of the monster, wave, AI, endless and event tables keep their own rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/endless/ref_endless_config_list.h"
#include "config/event/ref_game_event_list.h"
#include "config/event/ref_level_randomizer_list.h"
#include "config/event/ref_lottery_list.h"
#include "config/mgr_ref_data.h"
#include "config/monster/ref_ai_action_list.h"
#include "config/monster/ref_ai_config_list.h"
#include "config/monster/ref_monster_group_list.h"
#include "config/monster/ref_monster_list.h"
#include "engine/assets/resources.h"
#include "support/game_world.h"

TEST(ShippedRows, MonsterWaveEndlessAndEventTablesPassTheirChecks) {
    test::GameWorld game;
    game.UseShippedContent();

    // Only these eight tables are checked, although the loop below initialises more of them; a
    // further table has to be added to this list before its rows are tested.
    std::vector<game::RefBase*> tables = {
        &game::RefAIActionList::Instance(),        &game::RefAIConfigList::Instance(),
        &game::RefEndlessConfigList::Instance(),   &game::RefGameEventList::Instance(),
        &game::RefLevelRandomizerList::Instance(), &game::RefLotteryList::Instance(),
        &game::RefMonsterList::Instance(),         &game::RefMonsterGroupList::Instance(),
    };
    // Every table, since the rules follow references into the others.
    for (game::RefBase* table : game::MgrRefData::RecordTables()) table->Init();
    // Pins the size of the shipped endless table, so a change in its number of rows needs a new
    // number here.
    EXPECT_EQ(game::RefEndlessConfigList::Instance().Rows().size(), 100u);
    for (game::RefBase* table : tables) {
        game::TableCheck check(table->AssetPath());
        table->CheckRows(check);
        // The fault list is compared with an empty one instead of being asked whether it is empty,
        // so a failure prints the text of the faults.
        EXPECT_EQ(check.Faults(), std::vector<std::string>{}) << table->AssetPath();
    }
}
