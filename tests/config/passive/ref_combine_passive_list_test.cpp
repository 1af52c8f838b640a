/*
 * Pins how recipes turn learned passives into combined ones, which partner and which offer they
 * point to, and what the row checks report about broken recipes. Tests that run recipes create the
 * world first and then a Recipes, which loads both tables and connects a recorded fight. Learn
 * only fills that fight's map; the recipe table reads it through the links when it is called, so a
 * test can change what is learned between two calls.
 */
#include "config/passive/ref_combine_passive_list.h"

#include <gtest/gtest.h>

#include "config/passive/ref_passive_list.h"
#include "passive_fixtures.h"
#include "support/game_world.h"

using game::CombinePassiveData;
using game::PassiveLinks;
using game::RefCombinePassiveList;
using game::RefPassiveList;

namespace {

const std::vector<std::string> kPassives = {
    test::Passive("100001", 1),
    test::Passive("100002", 1),
    test::Passive("100003", 3, 3, R"("NeedCombine": 1)"),
    test::Passive("100004", 3, 3, R"("NeedCombine": 1)"),
    test::Passive("100005", 1),
    test::Passive("100006", 1),
    test::Passive("100007", 1),
};

// A|B → A|C|D; B|E → B|E|D; a recipe of a later chapter; the partner of F comes from the last recipe.
constexpr const char* kRecipes = R"([
    {"Id": "r1", "LearnSkill": "100001|100002", "CombineSkill": "100001|100003|100004", "UnlockChapter": 1},
    {"Id": "r2", "LearnSkill": "100002|100005", "CombineSkill": "100002|100005|100004", "UnlockChapter": 1},
    {"Id": "r3", "LearnSkill": "100006|100007", "CombineSkill": "100006|100007|100003", "UnlockChapter": 2},
    {"Id": "r4", "LearnSkill": "100006|100001", "CombineSkill": "100006|100001|100004", "UnlockChapter": 2}
])";

// Takes a live GameWorld, so it is declared after one and destroyed before it. The fight is a
// member and so already exists when the constructor's body connects it.
struct Recipes {
    explicit Recipes(test::GameWorld& game) {
        test::LoadPassives(game, kPassives);
        game.Write("RefData/CombinePassive.json", kRecipes);
        RefCombinePassiveList::Instance().Init();
        PassiveLinks::Current().fight.Connect(fight);
    }
    // Adds to what earlier calls taught, with a count of 1 for each id; an id learned before is
    // set to 1 again instead of growing.
    void Learn(std::initializer_list<const char*> ids) {
        for (const char* id : ids) fight.learned.InsertOrAssign(id, 1);
    }
    RefCombinePassiveList& table = RefCombinePassiveList::Instance();
    test::FakeFight fight;
};

using Ids = std::vector<std::string>;

}  // namespace

// The removed list holds the ingredients missing from CombineSkill, and the added list the entries
// of CombineSkill that are not learned yet. Recipe r1 needs 100001 and 100002 and keeps only
// 100001, so 100002 goes and 100003 and 100004 come.
TEST(RefCombinePassiveList, ACompletedRecipeRemovesWhatItDoesNotKeepAndGrantsTheRest) {
    test::GameWorld game;
    Recipes recipes(game);
    Ids added, removed;
    recipes.table.GetCombineResult("100002", added, removed);
    EXPECT_TRUE(added.empty() && removed.empty()) << "nothing learned yet";

    recipes.Learn({"100001", "100002"});
    recipes.table.GetCombineResult("100002", added, removed);
    EXPECT_EQ(removed, Ids{"100002"});
    EXPECT_EQ(added, (Ids{"100003", "100004"}));

    // Both recipes of 100002 complete: 100004 is granted once; the learned 100003 not again.
    recipes.Learn({"100005", "100003"});
    added.clear();
    removed.clear();
    recipes.table.GetCombineResult("100002", added, removed);
    // r1 drops 100002 while r2 keeps it; one completed recipe that drops an ingredient is enough
    // to remove it.
    EXPECT_EQ(removed, Ids{"100002"});
    EXPECT_EQ(added, Ids{"100004"});
}

TEST(RefCombinePassiveList, ARecipeOfALaterChapterDoesNothing) {
    test::GameWorld game;
    Recipes recipes(game);
    recipes.Learn({"100006", "100007"});
    Ids added, removed;
    recipes.table.GetCombineResult("100007", added, removed);
    EXPECT_TRUE(added.empty() && removed.empty());
    game::PrefKey_CurrentLevel.Set(2);
    recipes.table.GetCombineResult("100007", added, removed);
    EXPECT_EQ(added, Ids{"100003"});
}

TEST(RefCombinePassiveList, WithoutAFightNothingIsLearned) {
    test::GameWorld game;
    Recipes recipes(game);
    recipes.Learn({"100001", "100002"});
    // The recorded map still holds both ids, but without the link the table cannot read it and
    // completes no recipe.
    PassiveLinks::Current().fight.Disconnect();
    Ids added, removed;
    recipes.table.GetCombineResult("100002", added, removed);
    EXPECT_TRUE(added.empty() && removed.empty());
}

TEST(RefCombinePassiveList, PartnersComeFromTheLastRecipeThatNamesAPassive) {
    test::GameWorld game;
    Recipes recipes(game);
    CombinePassiveData* recipe = nullptr;
    // r1 and r4 both name 100001, and r4 wins as the later row although its chapter 2 is not open
    // on level 1: the search for a partner takes no account of chapters.
    EXPECT_EQ(recipes.table.GetAnotherPassive("100001", recipe)->Id, "100006");
    EXPECT_EQ(recipe->Id, "r4");
    EXPECT_EQ(recipes.table.GetAnotherPassive("100005", recipe)->Id, "100002");
    // 100003 stands only in CombineSkill, so it has no partner; the call also resets recipe, which
    // still pointed at r2.
    EXPECT_EQ(recipes.table.GetAnotherPassive("100003", recipe), nullptr);
    EXPECT_EQ(recipe, nullptr);
    EXPECT_EQ(recipes.table.GetDtByLearnSkill("100002").size(), 2u);
}

TEST(RefCombinePassiveList, SuggestsAnOfferThatCompletesARecipe) {
    test::GameWorld game;
    Recipes recipes(game);
    RefPassiveList& passives = RefPassiveList::Instance();
    EXPECT_EQ(recipes.table.GetCombineString({passives.Get("100007"), passives.Get("100005")}), "100007");
    EXPECT_EQ(recipes.table.GetCombineString(
                  {passives.Get("100006"), passives.Get("100001"), passives.Get("100005")}),
              "100005")
        << "100006 and 100001 are each other's partners, both offered";
    // 100007 leads to 100003 through r3 and 100005 leads to 100004 through r2, so with both
    // results learned neither offer is named.
    recipes.Learn({"100003", "100004"});
    EXPECT_EQ(recipes.table.GetCombineString({passives.Get("100007"), passives.Get("100005")}), "")
        << "their combined passives are learned";
}

TEST(RefCombinePassiveList, ARecipeWhoseResultTheRegistryLacksIsNeitherOfferedNorMade) {
    struct Registry : engine::Tracked, game::PassiveRegistryView {
        bool KnowsPassive(std::string_view id) const override { return id != "100004"; }
    } registry;
    test::GameWorld game;
    Recipes recipes(game);
    PassiveLinks::Current().registry.Connect(registry);
    RefPassiveList& passives = RefPassiveList::Instance();
    EXPECT_EQ(recipes.table.GetCombineString({passives.Get("100005")}), "") << "r2 would combine into 100004";
    recipes.Learn({"100001", "100002"});
    Ids added, removed;
    recipes.table.GetCombineResult("100002", added, removed);
    // r1 would also grant 100003, which the registry knows, but the recipe takes place whole or
    // not at all, so 100002 is not removed either.
    EXPECT_TRUE(added.empty() && removed.empty());
}

TEST(RefCombinePassiveList, ListsTheCombinedPassivesOfAChapter) {
    test::GameWorld game;
    Recipes recipes(game);
    // r1 and r2 both give 100004, and the list keeps the repeat, in row order.
    EXPECT_EQ(test::Ids(recipes.table.GetPassiveByUnlockChapter(1)), (Ids{"100003", "100004", "100004"}));
    EXPECT_EQ(recipes.table.GetDtByUnlockChapter(2).size(), 2u);
    EXPECT_EQ(recipes.table.GetMaxUnlockChapter(), 2);
}

TEST(RefCombinePassiveList, ChecksReportBrokenRecipes) {
    test::GameWorld game;
    test::LoadPassives(game, kPassives);
    // Row a gives no fault. Row b has chapter 0, shares 100002 with a, names an absent 100009 and
    // lists two results instead of three. Row c opens in chapter 2 while its ingredients open in
    // chapter 1, and it ends in 100005, which is not marked NeedCombine.
    game.Write("RefData/CombinePassive.json", R"([
        {"Id": "a", "LearnSkill": "100001|100002", "CombineSkill": "100001|100003|100004", "UnlockChapter": 1},
        {"Id": "b", "LearnSkill": "100002|100009", "CombineSkill": "100002|100005", "UnlockChapter": 0},
        {"Id": "c", "LearnSkill": "100006|100007", "CombineSkill": "100006|100007|100005", "UnlockChapter": 2}
    ])");
    RefCombinePassiveList::Instance().Init();
    game::TableCheck check("CombinePassive");
    RefCombinePassiveList::Instance().CheckRows(check);
    const std::vector<std::string> expected = {
        "RefData/CombinePassive: rows[1] (Id b).UnlockChapter: must be 1 or more",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one row spans two literals
        "RefData/CombinePassive: rows[1] (Id b).LearnSkill: uses \"100002\", already an ingredient of recipe "
        "\"a\"",
        "RefData/CombinePassive: rows[1] (Id b).LearnSkill: names \"100009\", which has no passive row",
        "RefData/CombinePassive: rows[1] (Id b).CombineSkill: must hold at least three entries, the third "
        "the "
        "combined passive",
        "RefData/CombinePassive: rows[2] (Id c).UnlockChapter: is later than that of \"100006\", which the "
        "offer may "
        "pair before",
        "RefData/CombinePassive: rows[2] (Id c).UnlockChapter: is later than that of \"100007\", which the "
        "offer may "
        "pair before",
        "RefData/CombinePassive: rows[2] (Id c).CombineSkill: names \"100005\" as combined passive, but its "
        "NeedCombine is not 1, so it is offered on its own",
    };
    EXPECT_EQ(check.Faults(), expected);
}
