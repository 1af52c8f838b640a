/*
 * Checks how texts are looked up by id in the column of the saved language, filled with arguments,
 * and loaded or refused. The tests share one table instance, so they write a Language.json into a
 * fresh GameWorld and call Init before they rely on its rows. Bad rows, empty text and a missing
 * asset end differently: the first two leave a loaded table without rows, the last throws.
 */
#include "config/text/ref_language_list.h"

#include <gtest/gtest.h>

#include "config/text/system_language.h"
#include "engine/core/format.h"
#include "support/game_world.h"
#include "support/log_guard.h"

using game::RefLanguageList;

namespace {

constexpr const char* kTexts = R"([
    {"ItemId": 1, "Name": "金币", "English": "Gold", "Traditional": "金幣"},
    {"ItemId": 2, "Name": "{0}级", "English": "Level {0}", "Traditional": "{0}級"},
    {"ItemId": 1, "Name": "重复", "English": "Repeated", "Traditional": ""}
])";

}  // namespace

TEST(RefLanguageList, PicksTheColumnBySavedLanguage) {
    test::GameWorld game;
    game.Write("RefData/Language.json", kTexts);
    RefLanguageList& texts = RefLanguageList::Instance();
    // Asked before Init on purpose: a lookup with no rows loaded gives an empty string.
    EXPECT_EQ(texts.GetNewLanguage(1), "");
    texts.Init();
    ASSERT_TRUE(texts.IsLoaded());

    struct Case {
        const char* saved;
        const char* expected;
    };
    // Only "English" leaves the Name column. "Chinese2" gives 金币, not the Traditional 金幣, and an
    // unknown, empty or deleted setting falls back to Name too.
    for (const Case& c : {Case{nullptr, "金币"}, Case{"Chinese", "金币"}, Case{"Chinese2", "金币"},
                          Case{"English", "Gold"}, Case{"French", "金币"}, Case{"", "金币"}}) {
        if (c.saved) {
            game::SystemLanguage.Set(c.saved);
        } else {
            game::SystemLanguage.Delete();
        }
        // The label needs its own fallback, as streaming a null char pointer is undefined.
        EXPECT_EQ(texts.GetNewLanguage(1), c.expected) << (c.saved ? c.saved : "(none)");
    }
    EXPECT_EQ(texts.GetNewLanguage(99), "");
    EXPECT_EQ(texts.GetNewLanguage(99, 5), "");
}

TEST(RefLanguageList, FormatsOnlyWhenGivenArguments) {
    test::GameWorld game;
    game.Write("RefData/Language.json", kTexts);
    RefLanguageList::Instance().Init();
    game::SystemLanguage.Set("English");
    EXPECT_EQ(RefLanguageList::Instance().GetNewLanguage(2), "Level {0}");
    EXPECT_EQ(RefLanguageList::Instance().GetNewLanguage(2, 5), "Level 5");
}

TEST(RefLanguageList, ClearSpaceGluesWords) {
    EXPECT_EQ(RefLanguageList::ClearSpace("abc"), "abc");
    EXPECT_EQ(RefLanguageList::ClearSpace("a b c"), "a\u00A0b\u00A0c");
}

TEST(RefLanguageList, ABrokenTableIsReportedAndStaysEmpty) {
    test::GameWorld game;
    game.Write("RefData/Language.json", R"([{"ItemId": "one", "Name": "x"}])");
    // Both guards stand before Init, which reports the bad cell and then the table.
    test::ExpectError fault("rows[0].ItemId");
    test::ExpectError named("Table Language did not load");
    RefLanguageList::Instance().Init();
    EXPECT_TRUE(RefLanguageList::Instance().IsLoaded());
    EXPECT_TRUE(RefLanguageList::Instance().Rows().empty());
}

TEST(RefLanguageList, AnEmptyTextLoadsAsAnEmptyTable) {
    test::GameWorld game;
    game.Write("RefData/Language.json", "");
    RefLanguageList::Instance().Init();
    EXPECT_TRUE(RefLanguageList::Instance().IsLoaded());
    EXPECT_EQ(RefLanguageList::Instance().GetNewLanguage(1), "");
}

TEST(RefLanguageList, AMissingAssetStopsTheLoad) {
    test::GameWorld game;
    test::ExpectError missing("RefData/Language");
    EXPECT_THROW(RefLanguageList::Instance().Init(), game::TableMissingError);
}

TEST(RefLanguageList, ChecksRepeatedIdsAndEmptyColumns) {
    test::GameWorld game;
    game.Write("RefData/Language.json", kTexts);
    RefLanguageList::Instance().Init();
    game::TableCheck check("Language");
    RefLanguageList::Instance().CheckRows(check);
    ASSERT_EQ(check.Faults().size(), 1u);
    // Row numbers count from 0: rows[2] repeats the id of rows[0], and lookups of 1 keep returning
    // the earlier row.
    EXPECT_EQ(check.Faults()[0],
              "RefData/Language: rows[2] (ItemId 1).ItemId: repeats an earlier row, which hides it");
}
