/*
 * Tests a leaderboard window and the rules beneath it, from raw answer text to rows on screen. The
 * rule tests pass literal JSON and scores to the free functions in rank_rules. The window tests
 * start a local HTTP responder, write its address into the online settings, open the window and
 * step the world until the answer has become cells, then read those through the bound view. The
 * window, the tier table and the saved player values are reached through static accessors, so the
 * fixture fills the saved values first, and a test that wants tiers adds them before opening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/dormant/lobby_catalogs.h"
#include "engine/net/local_servers.h"
#include "profile/save/game_data_manager.h"
#include "services/sdk/tolvane_plugin.h"
#include "services/settings/online_settings.h"
#include "ui/lobby/dormant/dormant_world.h"
#include "ui/lobby/dormant/rank/rank_rules.h"
#include "ui/lobby/dormant/rank/wnd_new_rank.h"
#include "ui/lobby/wnd_new_main.h"

namespace game {
namespace {

namespace Save = GameDataManager;
using lobby_test::LobbyWorld;
using lobby_test::Tap;

// Builds one row of an answer by joining text, with the score as a bare JSON number. Nothing is
// escaped, so a name or id holding a quote or a backslash would break the JSON.
std::string Entry(const std::string& rank, const std::string& name, int score, const std::string& device) {
    return R"({"RankId": ")" + rank + R"(", "PlayerName": ")" + name + R"(", "PlayerRank": )" +
           std::to_string(score) + R"(, "DeviceUniqueId": ")" + device + R"("})";
}

// The comma goes in front of every entry but the first, so no trailing comma can spoil the JSON.
// An empty vector gives "[]", which ReadAnswer treats as no data.
std::string Answer(const std::vector<std::string>& entries) {
    std::string text = "[";
    for (size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i];
    return text + "]";
}

// --- Rules ---------------------------------------------------------------------------------------

TEST(RankRules, OnlyANonEmptyArrayHoldsRows) {
    LobbyWorld lobby;
    const struct {
        const char* text;
        int rows;  // -1: no data
    } cases[] = {
        {"", -1},
        {"error", -1},
        {"errorDeviceUniqueId", -1},
        {"[]", -1},
        {R"({"RankId": "1", "PlayerName": "Ann"})", -1},  // an object is no list of rows
        {R"({"0": {"RankId": "1"}})", -1},
        {"[not json", -1},
        {"42", -1},
        {R"([{"RankId": "1"}, {"RankId": "2"}])", 2},
    };
    for (const auto& c : cases) {
        const auto entries = rank_rules::ReadAnswer(c.text);
        // A result without data becomes -1, which no list size can be. That keeps "[]" apart from
        // a list of zero rows: it must give no list at all.
        EXPECT_EQ(entries ? static_cast<int>(entries->size()) : -1, c.rows) << c.text;
    }
}

TEST(RankRules, EntriesReadTheirFieldsAndTheLastOwnEntryCounts) {
    LobbyWorld lobby;
    // The odd entries are deliberate: index 1 has its types swapped (a number as RankId, a score
    // as text) and no device id, index 2 has a score that is no number, and index 4 is a bare
    // string. Indexes 2 and 3 share the device "me", which sets up the check on the last own
    // entry.
    const auto entries = rank_rules::ReadAnswer(
        Answer({Entry("1", "Ann", 620, "a"), R"({"RankId": 2, "PlayerName": "Bo", "PlayerRank": "77"})",
                R"({"RankId": "3", "PlayerRank": "lots", "DeviceUniqueId": "me"})",
                Entry("4", "Me again", 9, "me"), R"("just text")"}));
    ASSERT_TRUE(entries);
    const rank_rules::Entry first = rank_rules::ReadEntry((*entries)[0]);
    EXPECT_EQ(first.rankId, "1");
    EXPECT_EQ(first.playerName, "Ann");
    EXPECT_EQ(first.playerRank, 620);
    EXPECT_EQ(first.deviceUniqueId, "a");
    const rank_rules::Entry second = rank_rules::ReadEntry((*entries)[1]);
    EXPECT_EQ(second.rankId, "2") << "a number reads as its text";
    EXPECT_EQ(second.playerRank, 77) << "a score sent as text reads as the number";
    EXPECT_EQ(rank_rules::ReadEntry((*entries)[2]).playerRank, 0) << "no number: 0";
    EXPECT_EQ(rank_rules::ReadEntry((*entries)[4]).playerName, "") << "an entry that is no object";
    // The result is a zero-based index into the list, so 3 means the fourth entry, and -1 means
    // that no entry carries the device.
    EXPECT_EQ(rank_rules::OwnEntry(*entries, "me"), 3) << "the later of two own entries";
    EXPECT_EQ(rank_rules::OwnEntry(*entries, "nobody"), -1);

    // Ranks are compared as text. "1" to "3" give their medal, while anything else, including the
    // "-" of a player outside the list, gives 0 for no medal.
    EXPECT_EQ(rank_rules::Medal("1"), 1);
    EXPECT_EQ(rank_rules::Medal("3"), 3);
    EXPECT_EQ(rank_rules::Medal("4"), 0);
    EXPECT_EQ(rank_rules::Medal("-"), 0);
    // The first argument is the tab. Tab "1" takes the rank score, a number, and tab "2" takes the
    // best record, which is saved as text and so may be empty. An unknown tab gives 0.
    EXPECT_EQ(rank_rules::LocalValue("1", 7, "12"), 7);
    EXPECT_EQ(rank_rules::LocalValue("2", 7, "12"), 12);
    EXPECT_EQ(rank_rules::LocalValue("2", 7, ""), 0);
    EXPECT_EQ(rank_rules::LocalValue("3", 7, "12"), 0);
}

// A score picks the tier whose range holds it, and the number shown beside the top tier is the
// score minus 499: 500 gives 1 and 620 gives 121.
TEST(RankRules, ATierShowsTheScoreAbove499OnlyAtTheTop) {
    LobbyWorld lobby;
    RefRankList& tiers = RefRankList::Instance();
    EXPECT_EQ(rank_rules::TierOf(tiers, 100).tier, nullptr) << "the table is never loaded";
    tiers.Add(R"([{"itemId": 1, "lessExp": 0, "upExp": 100}, {"itemId": 2, "lessExp": 100, "upExp": 300},
                  {"itemId": 3, "lessExp": 300, "upExp": 500}])");
    // 499 still lies inside the third tier (300 to 500), so its number is shown and is 0. The
    // score -5 fits no range, falls to the last tier and gives -5 - 499 = -504. Where shown is
    // false the value column is a filler that the loop never compares.
    const struct {
        int score, tier;
        bool shown;
        int value;
    } cases[] = {{0, 1, false, 0},    {150, 2, false, 0}, {499, 3, true, 0}, {500, 3, true, 1},
                 {620, 3, true, 121}, {-5, 3, true, -504}};  // no tier holds it: the last one
    for (const auto& c : cases) {
        const rank_rules::Tier tier = rank_rules::TierOf(tiers, c.score);
        // Must be fatal, because the next line reads through the pointer and an empty table yields
        // null.
        ASSERT_NE(tier.tier, nullptr) << c.score;
        EXPECT_EQ(tier.tier->itemId, c.tier) << c.score;
        EXPECT_EQ(tier.showValue, c.shown) << c.score;
        if (c.shown) {
            EXPECT_EQ(tier.shownValue, c.value) << c.score;
        }
    }
}

// --- The window ----------------------------------------------------------------------------------

class RankWindow : public ::testing::Test {
protected:
    // The device id goes out as a request header and also decides which row is the player's own.
    // Nickname, rank and record are the local values for an own row that the list does not
    // contain; the empty record must read as 0. A failed assertion here keeps the test body from
    // running, so the tests use view unchecked.
    void SetUp() override {
        TLPlugin::TLDeviceId.Set("dev-42");
        Save::PlayerNickname.Set("Mira");
        Save::PlayerRank.Set(7);
        Save::PlayerRecordsMax.Set("");
        view = dormant_test::Bind<WndNewRank, WndNewRankMono>("UI/Layouts/Lobby/Dormant/WndNewRank");
        ASSERT_NE(view, nullptr);
    }
    // Points the settings at the given responder. A second call replaces the address, so the next
    // read goes to the new server. The responder has to stay alive until its answer has been
    // drawn.
    void UseBoard(const test::HttpResponder& board) {
        OnlineSettings::Current().ReadText(R"({"leaderboardAddress": ")" + board.Url("/") + R"("})",
                                           "the test's settings");
    }
    WndNewRank& Window() { return WndNewRank::Instance(); }
    // Returns the window's own list, not a copy, so a later call sees later cells. True selects
    // the list of tab one, false that of tab two.
    std::vector<std::unique_ptr<WndNewRankItem>>& Cells(bool scores = true) {
        return scores ? Window().itemList : Window().itemList2;
    }
    // Counts active cells instead of taking the list's size, because cells left over from a longer
    // answer stay in the list and are merely hidden.
    int Shown(bool scores = true) {
        int shown = 0;
        for (auto& cell : Cells(scores)) shown += cell->baseWnd->ActiveSelf() ? 1 : 0;
        return shown;
    }
    /// Waits for the read's answer to be drawn.
    void Answered(const test::HttpResponder& board, size_t requests, bool scores = true, size_t cells = 1) {
        // A request is recorded before its rows exist, so both conditions are needed. The cell
        // count includes hidden cells, which makes this wait useless for a second answer that
        // reuses them. A failed ASSERT leaves just this helper, not the calling test.
        ASSERT_TRUE(dormant_test::StepUntil(
            lobby, [&] { return board.Requests().size() >= requests && Cells(scores).size() >= cells; }));
        dormant_test::StepFor(lobby, 0.05);
    }
    // An unbound reference reads as inactive, the same as a hidden object.
    static bool Active(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveSelf();
    }
    // A label has no active state of its own here; the object that carries it decides.
    static bool Active(const engine::Ref<engine::Label>& label) {
        return label && label->GameObject().ActiveSelf();
    }

    LobbyWorld lobby;
    WndNewRankMono* view = nullptr;
};

TEST_F(RankWindow, WithoutTheLeaderboardAddressNothingIsSentAndTheTabStaysEmpty) {
    // The responder is running but UseBoard is not called, so a connection could come about only
    // if the window sent its request without a configured address.
    const test::HttpResponder board(test::HttpResponder::Reply(200, Answer({Entry("1", "Ann", 5, "a")})));
    Window().OnOpen();
    // Gives a request time to show up. Without these steps the zero below would prove nothing.
    dormant_test::StepFor(lobby, 0.2);
    EXPECT_EQ(board.Connections(), 0) << "the device id goes nowhere";
    EXPECT_EQ(view->txtTitleName->Text(), "Leaderboard");
    EXPECT_EQ(view->txtSorce_Language->Text(), "Tier");
    EXPECT_EQ(view->txtToggleName_1->Text(), "By rank");
    EXPECT_TRUE(Active(view->objPanel_1));
    EXPECT_FALSE(Active(view->objPanel_2));
    EXPECT_TRUE(Active(view->objToggleBg_1));
    EXPECT_FALSE(Active(view->objToggleBg_2));
    EXPECT_FALSE(Active(view->objSelf_1)) << "no answer, no own row";
    EXPECT_TRUE(Cells().empty());
}

TEST_F(RankWindow, TabOneReadsTheRankScoresAndReusesItsCells) {
    const test::HttpResponder five(test::HttpResponder::Reply(
        200, Answer({Entry("1", "Ann", 620, "a"), Entry("2", "Bo", 410, "dev-42"), Entry("3", "Cy", 300, "c"),
                     Entry("4", "Di", 200, "d"), Entry("5", "Me", 100, "dev-42")})));
    UseBoard(five);
    Window().OnOpen();
    Answered(five, 1, true, 5);

    const std::vector<test::HttpResponder::Seen> seen = five.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "Post");
    EXPECT_EQ(seen[0].target, "/Offine/GetLeaderboard4.ashx");
    EXPECT_EQ(seen[0].body, "");
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(seen[0].Header("charset"), "utf-8");
    EXPECT_EQ(seen[0].Header("DeviceUniqueId"), "dev-42");
    ASSERT_GE(seen[0].headers.size(), 3u);
    // Other headers may be sent as well, so the list is filtered to these three before their order
    // is compared.
    std::vector<std::string> order;
    for (const auto& [name, value] : seen[0].headers)
        if (name == "Content-Type" || name == "charset" || name == "DeviceUniqueId") order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"Content-Type", "charset", "DeviceUniqueId"}));

    ASSERT_EQ(Cells().size(), 5u);
    EXPECT_EQ(Shown(), 5);
    // Cells are zero-based: index 1 is the row of rank 2, index 3 that of rank 4, the first
    // without a medal.
    WndNewRankItemMono& second = *Cells()[1]->mono;
    EXPECT_TRUE(Active(second.objRank_2));
    EXPECT_FALSE(Active(second.objRank_1));
    EXPECT_FALSE(Active(second.txtRankNum)) << "a medal in place of the number";
    EXPECT_EQ(second.txtRankPlayerName->Text(), "Bo");
    WndNewRankItemMono& fourth = *Cells()[3]->mono;
    EXPECT_TRUE(Active(fourth.txtRankNum));
    EXPECT_EQ(fourth.txtRankNum->Text(), "4");
    EXPECT_FALSE(Active(fourth.objRank_1) || Active(fourth.objRank_2) || Active(fourth.objRank_3));
    // Two entries carry the player's device: the later one is the own row.
    EXPECT_TRUE(Active(view->objSelf_1));
    EXPECT_EQ(Window().itemSelf->mono->txtRankPlayerName->Text(), "Me");
    EXPECT_EQ(Window().itemSelf->mono->txtRankNum->Text(), "5");
    // The rank tiers are never loaded: the rows stop after the rank and the name.
    EXPECT_EQ(fourth.txtRankValue->Text(), "");

    // Keeps the address of each cell's object, to show after the shorter answer that the same five
    // objects are still in use.
    std::vector<engine::GameObject*> before;
    for (auto& cell : Cells()) before.push_back(cell->baseWnd.TryGet());
    const test::HttpResponder three(test::HttpResponder::Reply(
        200, Answer({Entry("1", "Eve", 700, "e"), Entry("2", "Fa", 600, "f"), Entry("3", "Gus", 500, "g")})));
    UseBoard(three);
    Window().OnData();
    // Waits on the visible cells, since the list still holds five entries and the old rows would
    // satisfy Answered at once. Going from five visible to three proves that the new answer was
    // drawn.
    ASSERT_TRUE(dormant_test::StepUntil(lobby, [&] { return Shown() == 3; }));
    ASSERT_EQ(Cells().size(), 5u) << "no cell made";
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Cells()[i]->baseWnd.TryGet(), before[i]);
    EXPECT_FALSE(Cells()[3]->baseWnd->ActiveSelf());
    EXPECT_FALSE(Cells()[4]->baseWnd->ActiveSelf());
    EXPECT_EQ(Cells()[0]->mono->txtRankPlayerName->Text(), "Eve");
    // Not in the list: "-" with the local name and rank score.
    EXPECT_EQ(Window().itemSelf->mono->txtRankNum->Text(), "-");
    EXPECT_EQ(Window().itemSelf->mono->txtRankPlayerName->Text(), "Mira");
}

TEST_F(RankWindow, TabOneRowsShowTheirTierAndTheTopTierItsScore) {
    // The tiers must be in the table before the rows are drawn. The score 620 lies above the last
    // range and so gets the top tier with 620 - 499 = 121, while 120 falls into the first tier and
    // shows no number.
    RefRankList::Instance().Add(
        R"([{"itemId": 1, "lessExp": 0, "upExp": 300}, {"itemId": 2, "lessExp": 300, "upExp": 500}])");
    const test::HttpResponder board(
        test::HttpResponder::Reply(200, Answer({Entry("1", "Ann", 620, "a"), Entry("2", "Bo", 120, "b")})));
    UseBoard(board);
    Window().OnOpen();
    Answered(board, 1, true, 2);
    EXPECT_TRUE(Active(Cells()[0]->mono->txtRankValue));
    EXPECT_EQ(Cells()[0]->mono->txtRankValue->Text(), "121");
    EXPECT_FALSE(Active(Cells()[1]->mono->txtRankValue)) << "below the top tier no number";
}

TEST_F(RankWindow, TabTwoReadsBestRecordsAndAnOwnRowWithoutRecordShowsZero) {
    const test::HttpResponder board(
        test::HttpResponder::Reply(200, Answer({Entry("1", "Ann", 38, "a"), Entry("2", "Bo", 21, "b")})));
    UseBoard(board);
    Window().OnOpen();
    Answered(board, 1, true, 2);
    // The tap switches the tab and sends the second request, so the wait below asks for two
    // requests and watches the other cell list.
    Tap(view->objToggle_2.TryGet());
    Answered(board, 2, false, 2);
    EXPECT_EQ(board.Requests()[1].target, "/Offine/GetLeaderboard3.ashx");
    EXPECT_TRUE(Active(view->objPanel_2));
    EXPECT_FALSE(Active(view->objPanel_1));
    EXPECT_EQ(view->txtSorce_Language->Text(), "Best record");
    EXPECT_EQ(Cells(false)[0]->mono->txtRankValue->Text(), "38");
    // The player's device is in neither entry, so the own row is built from local values: "-" as
    // rank, and the empty saved record read as 0.
    EXPECT_EQ(Window().itemSelf2->mono->txtRankNum->Text(), "-");
    EXPECT_EQ(Window().itemSelf2->mono->txtRankValue->Text(), "0");
    // Selecting the shown tab sends nothing.
    Tap(view->objToggle_2.TryGet());
    dormant_test::StepFor(lobby, 0.1);
    EXPECT_EQ(board.Requests().size(), 2u);
}

TEST_F(RankWindow, AnswersThatHoldNoListKeepTheRows) {
    const test::HttpResponder board(test::HttpResponder::Reply(200, Answer({Entry("1", "Ann", 5, "a")})));
    UseBoard(board);
    Window().OnOpen();
    Answered(board, 1, true, 1);
    for (const char* text :
         {"error", "errorDeviceUniqueId", R"({"RankId": "1", "PlayerName": "X"})", "[", ""}) {
        // Hands the text to the window directly, without the network, so the result can be checked
        // at once with no steps between. The first argument is the tab.
        Window().OnLeaderboardAnswer("1", text);
        EXPECT_EQ(Shown(), 1) << text;
        EXPECT_EQ(Cells()[0]->mono->txtRankPlayerName->Text(), "Ann") << text;
    }
    // A server error is no answer either.
    const test::HttpResponder failing(test::HttpResponder::Reply(500, Answer({Entry("1", "Zed", 5, "z")})));
    UseBoard(failing);
    Window().OnData();
    ASSERT_TRUE(dormant_test::StepUntil(lobby, [&] { return !failing.Requests().empty(); }));
    // The loop above ends when the request arrives, which is before its answer does. These extra
    // steps let the answer reach the window, where a wrongly drawn row would show.
    dormant_test::StepFor(lobby, 0.1);
    EXPECT_EQ(Cells()[0]->mono->txtRankPlayerName->Text(), "Ann");
}

TEST_F(RankWindow, TheCloseButtonsCloseTheWindow) {
    Window().OnOpen();
    EXPECT_TRUE(Window().isOpen);
    Tap(view->btnClose.TryGet());
    EXPECT_FALSE(Window().isOpen);
    // Opened again so that the second button has an open window to close.
    Window().OnOpen();
    Tap(view->btnCloseBg.TryGet());
    EXPECT_FALSE(Window().isOpen);
}

TEST(RankWindowUnbound, TheMainPagesHandlerOnlyWarns) {
    // No view is bound in this test, which is why it does without the fixture. The handler has to
    // cope with the unbound window: one warning that says it is not initialised and names it, and
    // isOpen still false.
    LobbyWorld lobby;
    dormant_test::WarningRecorder warnings;
    WndNewMain::Instance().OnClickLeaderboard(nullptr);
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("未初始化"), std::string::npos);
    EXPECT_NE(warnings.lines[0].find("WndNewRank"), std::string::npos);
    EXPECT_FALSE(WndNewRank::Instance().isOpen);
}

}  // namespace
}  // namespace game
