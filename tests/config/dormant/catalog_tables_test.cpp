/*
 * Checks how the catalog tables read their JSON rows and answer lookups, above all at the edges:
 * range ends, gaps, absent fields, bad text and empty tables. Rows come in either straight through
 * Add or from a file written into the GameWorld and read by Init, and the singleton tables are
 * then queried. The expected row counts assume that a table starts a test without rows left over
 * from another. The skill tests share one set of rows, which their fixture adds before each test.
 */
#include <gtest/gtest.h>

#include "config/dormant/lobby_catalogs.h"
#include "config/dormant/rune_catalogs.h"
#include "config/dormant/skill_catalogs.h"
#include "engine/core/parse.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game {
namespace {

// With no rows, each kind of lookup has its own way to say nothing: null for a single row, an
// empty list for a group, -1 for a cost. The random name is the exception and still gives a usable
// text.
TEST(CatalogTables, NeverLoadedTablesFindNothing) {
    test::GameWorld game;
    EXPECT_FALSE(RefRankList::Instance().IsLoaded());
    EXPECT_EQ(RefRankList::Instance().GetCurrRank(600), nullptr);
    EXPECT_EQ(RefRankList::Instance().GetCurrRank(10), nullptr);
    EXPECT_EQ(RefMedalList::Instance().GetRefMedalByRankLvl(1), nullptr);
    EXPECT_TRUE(RefMedalList::Instance().GetRefMedalListByLvl(0, 100).empty());
    // A missing cost is -1, which a caller can tell from a price of 0 but must test for before
    // charging it.
    EXPECT_EQ(RefRefreshCostList::Instance().GetNormalTradeRefreshCost(1), -1);
    EXPECT_TRUE(RefVipTaskList::Instance().GetTaskListByTaskType(1).empty());
    EXPECT_EQ(RefShopList::Instance().GetRefNewShopByItemId("1"), nullptr);
    EXPECT_EQ(RefGiftList::Instance().GetRefNewGiftByItemId("1"), nullptr);
    EXPECT_EQ(RefSeasonList::Instance().GetThisSeasonByServerTime(engine::DateTime::FromParts(2027, 1, 4)),
              nullptr);
    EXPECT_EQ(RefAreaRuneList::Instance().GetDataByID(1), nullptr);
    EXPECT_EQ(RefRuneFxDataList::Instance().GetDataByRune(1, "a", 1), nullptr);
    EXPECT_EQ(RefSpecialRuneDataList::Instance().GetDataByID(1), nullptr);
    EXPECT_EQ(RefSkillInfoList::Instance().GetRefSkillInfoBySkillId(6007), nullptr);
    EXPECT_TRUE(RefSkillList::Instance().GetSortList(MySkillType::ACTIVE, SkillTag::All).empty());
    EXPECT_EQ(RefSkillList::Instance().GetRandomSkillForBean(MySkillType::ACTIVE), nullptr);
    // A random name falls back to five capital letters or digits.
    const std::string name = RefRandomNameList::Instance().GetRandomNameByRandomItemId();
    ASSERT_EQ(name.size(), 5u);
    for (char c : name) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << name;
}

// Rank_List is a bare array, while the rows of Gift_List sit under Catalog beside a Version; Init
// takes both shapes. Field names match in any letter case, since "ITEMID" fills itemId. Values do
// not: the gift "g1" is not found as "G1".
TEST(CatalogTables, InitReadsABareArrayOrTheCatalogMember) {
    test::GameWorld game;
    game.Write("RefPlayFabData/Rank_List.json", R"([{"ITEMID": 1, "lessexp": 0, "upExp": 100}])");
    game.Write("RefPlayFabData/Gift_List.json",
               R"({"Version": 2, "Catalog": [{"id": 1, "itemId": "g1", "rewards": "CT|5;Hero|1"}]})");
    RefRankList::Instance().Init();
    RefGiftList::Instance().Init();
    EXPECT_TRUE(RefRankList::Instance().IsLoaded());
    ASSERT_EQ(RefRankList::Instance().refList.size(), 1u);
    EXPECT_EQ(RefRankList::Instance().refList[0].itemId, 1);
    EXPECT_EQ(RefRankList::Instance().refList[0].upExp, 100);
    ASSERT_NE(RefGiftList::Instance().GetRefNewGiftByItemId("g1"), nullptr);
    EXPECT_EQ(RefGiftList::Instance().GetRefNewGiftById(1)->rewards, "CT|5;Hero|1");
    EXPECT_EQ(RefGiftList::Instance().GetRefNewGiftByItemId("G1"), nullptr);
}

// Bad input has three outcomes here. Init on a text that does not convert logs an error, Add of
// broken JSON leaves the table as it was, and Init without the file throws TableMissingError.
TEST(CatalogTables, BadTextsKeepTheRowsAndAreReportedWhereTheTableSaysSo) {
    test::GameWorld game;
    RefMedalList& medals = RefMedalList::Instance();
    medals.Add(R"([{"itemId": 1}])");
    game.Write("RefPlayFabData/Medal_List.json", R"([{"itemId": "x"}])");
    {
        test::ExpectError expected("Table Medal_List did not load");
        medals.Init();
    }
    // The failed read still marks the table as loaded, and the row from the earlier Add survives.
    // IsLoaded therefore does not prove that the file was good.
    EXPECT_TRUE(medals.IsLoaded());
    ASSERT_EQ(medals.refList.size(), 1u);

    RefRankList& ranks = RefRankList::Instance();
    ranks.Add(R"([{"itemId": 1}])");
    // No error is expected around this call: the broken text adds nothing and the row already
    // there stays.
    ranks.Add("[{");
    EXPECT_EQ(ranks.refList.size(), 1u);

    test::ExpectError missing("RefPlayFabData/Music_List");
    EXPECT_THROW(RefMusicList::Instance().Init(), TableMissingError);
}

// A range holds its lessExp but not its upExp, so 99 is rank 1 and 100 is already rank 2. The
// scores 500 and 600 fall in the gap between 500 and 900 and give rank 3, whose own range starts
// higher. A score below the first range gives null.
TEST(CatalogTables, RankOfAScore) {
    test::GameWorld game;
    RefRankList& ranks = RefRankList::Instance();
    ranks.Add(R"([{"itemId": 1, "lessExp": 0, "upExp": 100}, {"itemId": 2, "lessExp": 100, "upExp": 500},
                  {"itemId": 3, "lessExp": 900, "upExp": 1000}])");
    const struct {
        int score;
        int rank;
    } cases[] = {{99, 1}, {100, 2}, {499, 2}, {500, 3}, {600, 3}};
    for (const auto& c : cases) {
        ASSERT_NE(ranks.GetCurrRank(c.score), nullptr) << c.score;
        EXPECT_EQ(ranks.GetCurrRank(c.score)->itemId, c.rank) << c.score;
    }
    EXPECT_EQ(ranks.GetCurrRank(-1), nullptr);
    EXPECT_EQ(ranks.GetCurrRank(1)->GetName(), "");
}

// Two lookups with different bounds. By rank level, startTK and endTK both belong to the medal: 5
// is medal 3, 6 and 9 are medal 4, and 10 is none.
TEST(CatalogTables, MedalRewardsByLevel) {
    test::GameWorld game;
    RefMedalList& medals = RefMedalList::Instance();
    medals.Add(R"([{"itemId": 3, "startTK": 1, "endTK": 5, "rewards": "a"},
                   {"itemId": 4, "startTK": 6, "endTK": 9, "rewards": "b;c", "runeData": "r",
                    "vipRewards": "v", "vipRuneData": "vr"},
                   {"itemId": 5, "rewards": "d;;e"}])");
    EXPECT_EQ(medals.GetRefMedalByRankLvl(5)->itemId, 3);
    EXPECT_EQ(medals.GetRefMedalByRankLvl(6)->itemId, 4);
    EXPECT_EQ(medals.GetRefMedalByRankLvl(9)->itemId, 4);
    EXPECT_EQ(medals.GetRefMedalByRankLvl(10), nullptr);

    // This lookup goes by itemId, leaving out the lower bound and keeping the upper one: 3 to 5
    // gives medals 4 and 5.
    const std::vector<RefMedalClass> list = medals.GetRefMedalListByLvl(3, 5);
    std::vector<std::string> seen;
    seen.reserve(list.size());
    for (const RefMedalClass& entry : list) {
        seen.push_back(fmt::format("{}:{}:{}:{}", entry.itemId, entry.isVip, entry.rewards, entry.runeData));
    }
    // Each part of rewards between semicolons becomes an entry of its own with the row's runeData,
    // so "b;c" gives two. The VIP reward follows as one more entry with its own rune data. Medal 5
    // has no VIP reward and gets no such entry, but the empty part in "d;;e" is kept as an entry
    // with empty rewards.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"4:0:b:r", "4:0:c:r", "4:1:v:vr", "5:0:d:", "5:0::", "5:0:e:"}));
}

// Rows are tried in table order and the first season that covers the day wins, so season 1 hides
// season 3, whose range also covers January 2027. Dates are accepted with dashes or slashes.
TEST(CatalogTables, SeasonsRunFromTheirStartDayUntilTheirEndDay) {
    test::GameWorld game;
    RefSeasonList& seasons = RefSeasonList::Instance();
    seasons.Add(R"([{"SeasonId": 1, "StartTime": "2027-01-04 10:00:00", "EndTime": "2027/1/18"},
                    {"SeasonId": 2, "StartTime": "", "EndTime": ""},
                    {"SeasonId": 3, "EndTime": "2100-01-01"}])");
    const auto season = [&](int y, int m, int d, int hour = 0) {
        const RefSeason* row = seasons.GetThisSeasonByServerTime(engine::DateTime::FromParts(y, m, d, hour));
        // No season reads as 0, which none of the rows uses as its SeasonId.
        return row ? row->SeasonId : 0;
    };
    // Midnight already counts although the season's StartTime is 10:00 that day: the start is
    // taken by its day and the hour is dropped.
    EXPECT_EQ(season(2027, 1, 4), 1);
    EXPECT_EQ(season(2027, 1, 17, 23), 1);
    // The end day belongs to the next row; an absent start is the first day of year 1.
    EXPECT_EQ(season(2027, 1, 18), 3);
    // Season 2 has an empty start and an empty end and covers no day; otherwise it would answer
    // here, ahead of season 3.
    EXPECT_EQ(season(2027, 1, 3), 3);
    EXPECT_EQ(season(2100, 1, 1), 0);

    seasons.Add(R"([{"SeasonId": 4, "StartTime": "soon", "EndTime": "2200-01-01"}])");
    // Add accepted the unreadable date; it is parsed during the lookup. The year 2150 lies past
    // the other seasons, so the search gets as far as this row and throws.
    EXPECT_THROW(season(2150, 1, 1), engine::ParseError);
}

// Small lookups whose rows are laid out so that matching the wrong column or the wrong row gives a
// different answer.
TEST(CatalogTables, NextSeasonPassLevelAndTaskLists) {
    test::GameWorld game;
    RefSeasonPassLvlList& levels = RefSeasonPassLvlList::Instance();
    levels.Add(R"([{"itemId": 5, "isNext": 1}, {"itemId": 6, "isNext": 0}, {"itemId": 7, "isNext": 1}])");
    // The search starts after level 5, though that row has isNext set too, and passes over 6,
    // whose isNext is 0. The plain lookup below ignores isNext and does find 6.
    EXPECT_EQ(levels.GetNextSeasonPassLvlInfoByLvl(5)->itemId, 7);
    EXPECT_EQ(levels.GetSeasonPassLvlInfoByLvl(6)->itemId, 6);

    RefVipTaskList& tasks = RefVipTaskList::Instance();
    tasks.Add(
        R"([{"itemId": 1, "taskType": 2}, {"itemId": 2, "taskType": 3}, {"itemId": 3, "taskType": 2}])");
    const std::vector<RefVipTask*> listed = tasks.GetTaskListByTaskType(2);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[1]->itemId, 3);

    RefBuffTradeList& trades = RefBuffTradeList::Instance();
    // Id and ItemId are swapped between the two rows to show which one GetBuffById compares: asked
    // for 7 it returns the row with ItemId 7, whose Id is 1.
    trades.Add(R"([{"Id": 7, "ItemId": 1}, {"Id": 1, "ItemId": 7}])");
    EXPECT_EQ(trades.GetBuffById(7)->Id, 1);
    RefRefreshCostList::Instance().Add(R"([{"Times": 2, "NormalTradeRefreshCost": 30}])");
    EXPECT_EQ(RefRefreshCostList::Instance().GetNormalTradeRefreshCost(2), 30);
}

// The draw leaves out the last row unless it is the only one. Reset cuts the table back to the
// rows of the latest Add.
TEST(CatalogTables, RandomNamesSkipTheLastRowAndResetToTheLastAdd) {
    test::GameWorld game;
    RefRandomNameList& names = RefRandomNameList::Instance();
    names.Add(R"([{"displayName": "Ash"}])");
    EXPECT_EQ(names.GetRandomNameByRandomItemId(), "Ash");
    names.Add(R"([{"displayName": "Birch"}])");
    // Ten draws, since a single "Ash" could also come by luck if both rows were in the draw.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(names.GetRandomNameByRandomItemId(), "Ash");

    names.Add(R"([{"displayName": "Cedar"}, {"displayName": "Dune"}])");
    EXPECT_EQ(names.refList.size(), 4u);
    // Of the four rows, Ash and Birch came from earlier calls and go; Cedar and Dune came in one
    // Add and stay.
    names.Reset();
    ASSERT_EQ(names.refList.size(), 2u);
    EXPECT_EQ(names.refList[0].displayName, "Cedar");
}

// Covers the rune records: fields that the text leaves out keep their defaults, and GetDataByID
// returns a new object, owned by the caller, that carries over just part of the row.
TEST(RuneCatalogs, RecordsKeepTheirConstructorValuesWhereTheTextIsSilent) {
    test::GameWorld game;
    RefSpecialRuneDataList& special = RefSpecialRuneDataList::Instance();
    special.Add(R"([{"id": 9, "Type": 2, "Duration": 1.5, "PointerType": 3, "Pointer_SmallSize": 0.5,
                     "pointer_circlesize": 2, "MaxSkillStep": 4, "StepTime": 9, "AddDamage": 1,
                     "Hit_BuffType": "burn"}, {"Id": 10}])");
    ASSERT_EQ(special.refList.size(), 2u);
    EXPECT_EQ(special.refList[0].MaxSkillStep(), 4);
    EXPECT_EQ(special.refList[0].Hit_BuffType, "burn");
    // The second row gives nothing but its Id, so these are the defaults: 1 step and a step time
    // of 3.
    EXPECT_EQ(special.refList[1].MaxSkillStep(), 1);
    EXPECT_FLOAT_EQ(special.refList[1].StepTime, 3.0f);

    const std::unique_ptr<SpecialRuneData> copy = special.GetDataByID(9);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Type, 2);
    EXPECT_FLOAT_EQ(copy->Duration, 1.5f);
    EXPECT_EQ(copy->PointerType, 3);
    EXPECT_FLOAT_EQ(copy->Pointer_SmallSize, 0.5f);
    EXPECT_FLOAT_EQ(copy->Pointer_CircleSize, 2.0f);
    // The row holds 4 steps, a step time of 9, a damage of 1 and "burn", yet the copy has the
    // defaults for all four. Code that needs these fields must read the row in refList, not the
    // copy.
    EXPECT_EQ(copy->MaxSkillStep(), 1);
    EXPECT_FLOAT_EQ(copy->StepTime, 3.0f);
    EXPECT_FLOAT_EQ(copy->AddDamage, 0.0f);
    EXPECT_EQ(copy->Hit_BuffType, "");

    RefAreaRuneList::Instance().Add(R"([{"Id": 1, "Type": 7, "AddDis": 2}])");
    EXPECT_EQ(RefAreaRuneList::Instance().GetDataByID(1)->Type, 7);
    EXPECT_FLOAT_EQ(RefAreaRuneList::Instance().GetDataByID(1)->AddDis, 2.0f);
    RefAreaRuneList::Instance().Add("not json");
    EXPECT_EQ(RefAreaRuneList::Instance().refList.size(), 1u);

    // Each argument has a different value, so two swapped parameters would show up in the checks
    // below.
    const FlyRuneData fly(1, 2, 3.0f, 4.0f, 5.0f, 6.0f, 7);
    EXPECT_FLOAT_EQ(fly.Speed, 3.0f);
    EXPECT_FLOAT_EQ(fly.ChainSpeed, 4.0f);
    EXPECT_FLOAT_EQ(fly.DivisionSpeed, 5.0f);
    EXPECT_FLOAT_EQ(fly.Distance, 6.0f);
    EXPECT_EQ(fly.Count, 7);

    RefRuneFxDataList::Instance().Add(R"([{"Id": 1, "Element": 2, "RuneSkillType": "Fly", "Action": 3}])");
    EXPECT_NE(RefRuneFxDataList::Instance().GetDataByRune(2, "Fly", 3), nullptr);
    // RuneSkillType is compared with its letter case, unlike the field names in the JSON.
    EXPECT_EQ(RefRuneFxDataList::Instance().GetDataByRune(2, "fly", 3), nullptr);
}

// Changing the step from 2 to another value logs one error but still takes effect.
TEST(RuneCatalogs, LeavingAMaxSkillStepOfTwoIsLogged) {
    SpecialRuneData rune;
    // The step has to be 2 first, because the log depends on the value being left. This call
    // stands outside the guard and is not expected to log.
    rune.SetMaxSkillStep(2);
    {
        test::ExpectError expected("3???????????");
        rune.SetMaxSkillStep(3);
        EXPECT_EQ(expected.Count(), 1);
    }
    EXPECT_EQ(rune.MaxSkillStep(), 3);

    rune.Start_FxDescription = "kept";
    // The eight texts fill the start buff fields but leave Start_FxDescription alone, so a value
    // set earlier survives the call.
    rune.SetStartBuff("t", "ty", "ti", "i", "d", "v", "fx", "s");
    EXPECT_EQ(rune.Start_BuffTarget, "t");
    EXPECT_EQ(rune.Start_Superposition, "s");
    EXPECT_EQ(rune.Start_FxDescription, "kept");
}

// Shares five skills: two of skillType 0, two of skillType 1 and one of skillType 2. Skill 4 is
// left out of the skill info rows on purpose of the offer test, which expects it to be missing
// from the offers. The GameWorld member is built before SetUp runs, so the rows are added inside
// that world.
class SkillCatalogs : public ::testing::Test {
protected:
    void SetUp() override {
        RefSkillList::Instance().Add(R"([
            {"itemId": 1, "skillType": 0, "skillTag": "DamageBuffAoe", "skillActiveType": 6},
            {"itemId": 2, "skillType": 0, "skillTag": "Move", "skillActiveType": 5},
            {"itemId": 3, "skillType": 1, "skillTag": "Buff"},
            {"itemId": 4, "skillType": 2, "skillTag": "Buff"},
            {"itemId": 5007, "skillType": 1}])");
        RefSkillInfoList::Instance().Add(R"([{"id": 11, "skillId": 1}, {"id": 12, "skillId": 2},
                                             {"id": 13, "skillId": 3}, {"id": 14, "skillId": 5007}])");
    }

    static std::vector<int> Ids(const std::vector<RefSkill*>& skills) {
        std::vector<int> ids;
        ids.reserve(skills.size());
        // A null entry becomes 0, so a list with holes can be compared as plain numbers.
        for (const RefSkill* skill : skills) ids.push_back(skill ? skill->itemId : 0);
        return ids;
    }

    test::GameWorld game;
};

// The type argument does not change the result: asked for PASSIVE or HERO, the list still holds
// skills of skillType 0. The tag matches inside a combined one, so "DamageBuffAoe" counts as Buff,
// while skill 3 is left out despite its plain "Buff" tag.
TEST_F(SkillCatalogs, SortedListsKeepActiveSkillsOfATagOrElement) {
    EXPECT_EQ(Ids(RefSkillList::Instance().GetSortList(MySkillType::PASSIVE, SkillTag::Buff)),
              (std::vector<int>{1}));
    EXPECT_EQ(Ids(RefSkillList::Instance().GetSortList(MySkillType::HERO, SkillTag::All)),
              (std::vector<int>{1, 2}));
    // The rows set no SortNum in their JSON; skill 1, at the head of the list, has 1.
    EXPECT_EQ(RefSkillList::Instance().GetRefSkillBySkillId(1)->SortNum, 1);
    EXPECT_EQ(Ids(RefSkillList::Instance().GetSortList(MySkillType::ACTIVE, SkillActiveType::WATER)),
              (std::vector<int>{2}));
    // NONE does not filter by element, so both active skills come back.
    EXPECT_EQ(Ids(RefSkillList::Instance().GetSortList(MySkillType::ACTIVE, SkillActiveType::NONE)),
              (std::vector<int>{1, 2}));
}

// Five are asked for but just three rows have skillType 0, so the result is shorter and nothing
// repeats. The ids are sorted first because the order of a draw is random.
TEST_F(SkillCatalogs, RandomDrawsGiveDistinctRows) {
    RefSkillList::Instance().Add(R"([{"itemId": 6, "skillType": 0}])");
    std::vector<int> drawn = Ids(RefSkillList::Instance().GetRandomSkill(MySkillType::ACTIVE, 5));
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 6}));
    // Skills 3 and 5007 are both passive, but the draw for a bean gives 5007. No active skill of
    // this table qualifies, hence the null below, which callers must expect.
    EXPECT_EQ(RefSkillList::Instance().GetRandomSkillForBean(MySkillType::PASSIVE)->itemId, 5007);
    EXPECT_EQ(RefSkillList::Instance().GetRandomSkillForBean(MySkillType::ACTIVE), nullptr);
}

// The first list names the learned skills, one entry per copy, and the second the player's own
// skills. Passive skills are offered too, although ACTIVE is asked for.
TEST_F(SkillCatalogs, OffersFollowTheCountsOfLearnedSkills) {
    const auto offered = [&](std::vector<int> passives, std::vector<int> player) {
        std::vector<int> ids =
            Ids(RefSkillList::Instance().GetRandomSkill(MySkillType::ACTIVE, 10, passives, player));
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    // Skill 4 has no numbers; skill 2 is not the player's.
    EXPECT_EQ(offered({}, {1}), (std::vector<int>{1, 3, 5007}));
    // Two copies of skill 3 still leave it on offer and the third removes it. Active skill 1 is
    // gone after two copies.
    EXPECT_EQ(offered({3, 3}, {1}), (std::vector<int>{1, 3, 5007}));
    EXPECT_EQ(offered({3, 3, 3}, {1}), (std::vector<int>{1, 5007}));
    EXPECT_EQ(offered({1, 1}, {1}), (std::vector<int>{3, 5007}));

    // At guide level 1, after the logout reset, the draw still returns the two entries asked for,
    // but both are null. Callers must test the entries and not just the size of the list.
    game.Store().SetInt("GameData_PlayerGuideLevel", 1);
    RefSkillList::Instance().InitLogout();
    EXPECT_EQ(Ids(RefSkillList::Instance().GetRandomSkill(MySkillType::ACTIVE, 2, {}, {})),
              (std::vector<int>{0, 0}));
}

// Both lookups go by the columns that describe the buff. Asked for 7, the first returns the row
// with BuffId 7 and not the one whose id is 7.
TEST_F(SkillCatalogs, BuffsByBuffIdAndType) {
    RefSkillBuffList::Instance().Add(R"([{"id": 1, "BuffId": 7, "buffType": 3}, {"id": 7, "BuffId": 2}])");
    EXPECT_EQ(RefSkillBuffList::Instance().GetRefSkillBuffById(7)->id, 1);
    EXPECT_EQ(RefSkillBuffList::Instance().GetRefSkillBuffByType(SkillEffectType{3})->id, 1);
}

}  // namespace
}  // namespace game
