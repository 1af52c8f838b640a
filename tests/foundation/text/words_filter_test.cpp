/*
 * Runs the word filter, the random name builder and the random string helper inside a test world.
 * A filter works on lists read over several frames, so the text files are written first, then the
 * component is added and the world is run before any question is asked. The tests then check
 * detection, reporting and masking against that list.
 */
#include "foundation/text/words_filter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/game_object.h"
#include "foundation/text/random_string.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game {
namespace {

class WordsFilterTest : public ::testing::Test {
protected:
    WordsFilterTest() {
        // Set before a filter exists, so that its kept copy of the list is looked for in this
        // test's own folder.
        game.World().Get<WordsFilter::PersistentData>().folder = game.Data().parent_path() / "user";
    }

    /// A filter over this word list, loaded as the game loads it.
    WordsFilter& Loaded(const std::string& words) {
        game.Write("badwords.txt", words);
        WordsFilter& filter = engine::GameObject::Create("Filter")->AddComponent<WordsFilter>();
        game.World().Run(30);
        return filter;
    }

    test::GameWorld game;
};

TEST_F(WordsFilterTest, FindsWordsAcrossSeparatorsButNotDigits) {
    WordsFilter& filter = Loaded("bad\n\nz\n");
    ASSERT_TRUE(filter.IsInitDone());
    // A match may span separators, and the mask covers them too: "b a-d" is five characters, so
    // five stars. A digit breaks the match. The full-width b takes three bytes but counts as one
    // character, hence three stars.
    const struct {
        const char* text;
        bool found;
        const char* masked;
    } cases[] = {
        {"so b a-d here", true, "so ***** here"},
        {"b1ad", false, "b1ad"},
        {"bAD", false, "bAD"},
        {"Bad", true, "***"},
        {"\xEF\xBD\x82"
         "ad",
         true, "***"},  // a full-width b
        {"ba-", false, "ba-"},
        {"a z b", false, "a * b"},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filter.IsBadwordHere(c.text), c.found) << c.text;
        EXPECT_EQ(filter.Filter(c.text, u'*'), c.masked) << c.text;
    }
    // The answer keeps the capital of the text but leaves out the separator.
    EXPECT_EQ(filter.GetBadwordHere("xB-ad"), "Bad");
    // A one-character word is masked but never reported.
    EXPECT_EQ(filter.GetBadwordHere("zzz"), "");
    EXPECT_EQ(filter.Filter("zz", u'#'), "##");
}

TEST_F(WordsFilterTest, MatchesChineseWordsAndSkipsTheLastCharacterOfTheIndex) {
    // The second word starts with U+FFFF, the highest 16-bit character. Such a word is neither
    // found nor masked, while the first still works.
    WordsFilter& filter = Loaded(
        "笨蛋\n\xEF\xBF\xBF"
        "a\n");
    EXPECT_EQ(filter.Filter("你这个笨 蛋!", u'*'), "你这个***!");
    EXPECT_EQ(filter.GetBadwordHere("笨、蛋"), "笨蛋");
    EXPECT_EQ(filter.Filter("\xEF\xBF\xBF"
                            "a",
                            u'*'),
              "\xEF\xBF\xBF"
              "a");
    EXPECT_FALSE(
        filter.IsBadwordHere("\xEF\xBF\xBF"
                             "a"));
}

TEST_F(WordsFilterTest, KeepsTheFirstCopyOfTheShippedList) {
    const std::filesystem::path copy = WordsFilter::PersistentData::Folder() / "badwords.txt";
    std::filesystem::create_directories(copy.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // filter looks for it.
    std::ofstream(copy) << "old\n";
    WordsFilter& filter = Loaded("new\n");
    EXPECT_TRUE(filter.IsBadwordHere("old"));
    EXPECT_FALSE(filter.IsBadwordHere("new"));
    EXPECT_EQ(WordsFilter::Instance(), &filter);
    // A second filter does not take the place of the first as the instance.
    WordsFilter& second = engine::GameObject::Create("Second")->AddComponent<WordsFilter>();
    EXPECT_NE(WordsFilter::Instance(), &second);
}

TEST_F(WordsFilterTest, LetsEverythingThroughWithoutAList) {
    WordsFilter& filter = engine::GameObject::Create("Filter")->AddComponent<WordsFilter>();
    {
        test::ExpectError missing("badwords");
        game.World().Run(30);
    }
    EXPECT_FALSE(filter.IsInitDone());
    EXPECT_EQ(filter.Filter("bad", u'*'), "bad");
    EXPECT_FALSE(filter.IsBadwordHere("bad"));
}

TEST_F(WordsFilterTest, BuildsNamesFromOneLineOfEachPart) {
    game.Write("name_lead.txt", "Swift\n");
    game.Write("name_core.txt", "Blade\nSpark\n");
    game.Write("name_tail.txt", "");
    WordsFilter& filter = Loaded("bad\n");
    for (std::string_view part : WordsFilter::randomNameTxtPath) filter.LoadTxt(part);
    game.World().Run(90);
    // Placed after the loading frames because the empty part is reported when a name is drawn.
    // That part adds nothing, so the name is just lead and core.
    test::ExpectError empty("name_tail.txt随机名字库无内容");
    const std::string name = filter.GetRandomName();
    EXPECT_TRUE(name == "SwiftBlade" || name == "SwiftSpark") << name;
}

TEST(RandomString, DrawsCapitalsAndDigits) {
    test::GameWorld game;
    EXPECT_EQ(CommonFunction::GetRandomString(0), "");
    const std::string text = CommonFunction::GetRandomString(64);
    ASSERT_EQ(text.size(), 64u);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
}

}  // namespace
}  // namespace game
