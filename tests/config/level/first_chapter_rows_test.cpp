// The shipped rows of the level and passive tables keep every rule of their checks.
#include <gtest/gtest.h>

#include "config/level/ref_chapter_list.h"
#include "config/level/ref_level_list.h"
#include "config/level/ref_level_up_list.h"
#include "config/level/ref_mission_config_list.h"
#include "config/mgr_ref_data.h"
#include "config/passive/ref_combine_passive_list.h"
#include "config/passive/ref_passive_list.h"
#include "engine/assets/resources.h"
#include "support/game_world.h"

namespace {

template <class Table>
std::vector<std::string> Faults() {
    game::TableCheck check(Table::Instance().AssetPath());
    Table::Instance().CheckRows(check);
    return check.Faults();
}

}  // namespace

TEST(FirstChapterRows, PassTheirChecks) {
    test::GameWorld game;
    game.UseShippedContent();
    // Every table, since the rules follow references into the others.
    for (game::RefBase* table : game::MgrRefData::RecordTables()) table->Init();
    ASSERT_GT(game::RefLevelList::Instance().GetLevelCount(1), 0);
    ASSERT_FALSE(game::RefPassiveList::Instance().Rows().empty());

    EXPECT_EQ(Faults<game::RefLevelList>(), std::vector<std::string>{});
    EXPECT_EQ(Faults<game::RefChapterList>(), std::vector<std::string>{});
    EXPECT_EQ(Faults<game::RefLevelUpList>(), std::vector<std::string>{});
    EXPECT_EQ(Faults<game::RefMissionConfigList>(), std::vector<std::string>{});
    EXPECT_EQ(Faults<game::RefPassiveList>(), std::vector<std::string>{});
    EXPECT_EQ(Faults<game::RefCombinePassiveList>(), std::vector<std::string>{});

    // A first chapter's offer and its texts, as the fight makes them.
    std::vector<game::PassiveData*> offer =
        game::RefPassiveList::Instance().GetNewRandomPassives(game::PassiveKindCounts{}, 3, true);
    ASSERT_EQ(offer.size(), 3u);
    for (const game::PassiveData* passive : offer) {
        EXPECT_FALSE(game::RefPassiveList::Instance().GetName(*passive).empty());
        EXPECT_EQ(passive->GetDesc().find('{'), std::string::npos) << passive->Id;
    }
}
