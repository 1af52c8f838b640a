/*
 * Runs the manager of the config tables through both of its ways to load, all tables in one call
 * or one table a step, on JSON files that a test writes into its own GameWorld. A full load needs
 * a file for each table, since an absent one ends it with an exception, so those tests first write
 * empty texts and then overwrite the tables whose rows they look at. The language table is the
 * sample for rows that arrive, are cleared and are replaced.
 */
#include "config/mgr_ref_data.h"

#include <gtest/gtest.h>

#include "config/text/ref_language_list.h"
#include "engine/scene/game_object.h"
#include "support/game_world.h"
#include "support/log_guard.h"

using game::MgrRefData;
using game::RefBase;

namespace {

// Every table of the game with an empty text, except the ones a test writes.
void WriteEmptyTables(const test::GameWorld& game) {
    // The paths come from the manager's own list, so a table added there gets its empty file
    // without a change here.
    for (RefBase* table : MgrRefData::RecordTables()) {
        game.Write("RefData/" + std::string(table->AssetPath()) + ".json", "");
    }
}

// Has no behaviour; the frame-by-frame test needs a component to call StartRoutine on.
struct Loader final : engine::Component {};

}  // namespace

TEST(MgrRefData, ListsTheTablesInTheirLoadOrder) {
    test::GameWorld game;
    const std::vector<RefBase*> tables = MgrRefData::RecordTables();
    // An ASSERT, because the fixed indices below would read past the end of a shorter list.
    ASSERT_EQ(tables.size(), 32u);
    EXPECT_EQ(tables.front()->AssetPath(), "AIAction");
    EXPECT_EQ(tables[8]->AssetPath(), "Equip");
    EXPECT_EQ(tables[11]->AssetPath(), "Language");
    EXPECT_EQ(tables[24]->AssetPath(), "Reward");
    EXPECT_EQ(tables.back()->AssetPath(), "MonsterGroup");
}

TEST(MgrRefData, LoadsEveryTableAndThenCallsBack) {
    test::GameWorld game;
    WriteEmptyTables(game);
    game.Write("RefData/Language.json", R"([{"ItemId": 7, "Name": "开始", "English": "Start"}])");
    bool called = false;
    MgrRefData::Instance().Init();
    MgrRefData::Instance().StartLoad2([&] { called = true; });
    EXPECT_TRUE(called);
    for (RefBase* table : MgrRefData::RecordTables()) EXPECT_TRUE(table->IsLoaded()) << table->AssetPath();
    EXPECT_EQ(game::RefLanguageList::Instance().Rows().size(), 1u);

    // Logging out drops the rows but leaves the loaded flag set, so IsLoaded does not tell whether
    // a table has rows.
    MgrRefData::Instance().InitLogout();
    EXPECT_TRUE(game::RefLanguageList::Instance().Rows().empty());
    EXPECT_TRUE(game::RefLanguageList::Instance().IsLoaded());
}

TEST(MgrRefData, ABrokenTableLoadsEmptyAndTheRestGoOn) {
    test::GameWorld game;
    WriteEmptyTables(game);
    // Text that is cut off is logged and skipped, while an absent file throws; here the callback
    // still comes.
    game.Write("RefData/Chapter.json", "[{");
    game.Write("RefData/Language.json", R"([{"ItemId": 7, "Name": "开始", "English": "Start"}])");
    test::ExpectError named("Table Chapter did not load");
    test::ExpectError where("RefData/Chapter");
    bool called = false;
    MgrRefData::Instance().StartLoad2([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(game::RefLanguageList::Instance().Rows().size(), 1u);
}

TEST(MgrRefData, AMissingTableStopsTheLoadNamingIt) {
    test::GameWorld game;
    WriteEmptyTables(game);
    // Has to follow WriteEmptyTables, which would put the file back.
    std::filesystem::remove(game.Data() / "RefData/Monster.json");
    test::ExpectError missing("RefData/Monster");
    bool called = false;
    EXPECT_THROW(MgrRefData::Instance().StartLoad2([&] { called = true; }), game::TableMissingError);
    EXPECT_FALSE(called);
}

TEST(MgrRefData, TheFrameByFrameLoadTakesOneTableAStep) {
    test::GameWorld game;
    WriteEmptyTables(game);
    game.Write("RefData/Language.json", R"([{"ItemId": 7, "Name": "开始", "English": "Start"}])");
    engine::GameObject::Create("Loader")->AddComponent<Loader>().StartRoutine(
        MgrRefData::Instance().StartLoad());
    const std::vector<RefBase*> tables = MgrRefData::RecordTables();
    // The first table loads at once, the next one 0.05 s (three steps) later.
    EXPECT_TRUE(tables[0]->IsLoaded());
    EXPECT_FALSE(tables[1]->IsLoaded());
    game.World().Run(3);
    EXPECT_TRUE(tables[1]->IsLoaded());
    EXPECT_FALSE(tables[2]->IsLoaded());
    // After the first three steps 30 tables are left, which need 90 steps; 96 are run.
    game.World().Run(3 * 32);
    for (RefBase* table : tables) EXPECT_TRUE(table->IsLoaded()) << table->AssetPath();
    EXPECT_EQ(game::RefLanguageList::Instance().Rows().size(), 1u);
}

TEST(MgrRefData, RowsHandedOverReplaceTheTable) {
    test::GameWorld game;
    game.Write("RefData/Language.json", R"([{"ItemId": 7, "Name": "开始", "English": "Start"}])");
    auto& language = game::RefLanguageList::Instance();
    language.Init();
    game::LanguageData row;
    row.ItemId = 9;
    // The row with ItemId 7 from the file must be gone: the size stays 1 and does not grow to 2.
    language.LoadByArray({row});
    ASSERT_EQ(language.Rows().size(), 1u);
    EXPECT_EQ(language.Rows().begin()->ItemId, 9);
}
