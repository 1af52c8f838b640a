/*
 * Follows the start of the lobby from an empty, old or reused save up to the leaderboard upload.
 * ProgramStart stands for one run of the program on a save file, and OpenLobby loads the lobby
 * scene, which runs the login on its first load. Two such objects in turn on the same file act as
 * a restart; two OpenLobby calls on one object act as a return from a fight. The upload tests add
 * a local HTTP server and read what arrives there. Most checks go through static rows and
 * instances, so a ProgramStart has to exist first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/clock.h"
#include "engine/net/local_servers.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/setup/engine_setup.h"
#include "engine/store/preference_store.h"
#include "foundation/core/prefs.h"
#include "foundation/events/callback.h"
#include "foundation/foundation_components.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/bridge/android2vantry.h"
#include "profile/common/common_web.h"
#include "profile/launch/launch_components.h"
#include "profile/launch/launch_links.h"
#include "profile/lobby/lobby_actions.h"
#include "profile/lobby/lobby_start_links.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/lobby/program_start.h"
#include "profile/lobby/startup_components.h"
#include "profile/login/mgr_game_data_login.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/version_data_manager.h"
#include "profile/tasks/mgr_season_pass.h"
#include "services/sdk/tolvane_plugin.h"
#include "services/settings/online_settings.h"
#include "support/log_guard.h"
#include "support/temp_folder.h"

namespace game {
namespace {

namespace GDM = GameDataManager;
using test_lobby::kNowMicros;
using test_lobby::ProgramStart;

TEST(LobbyStart, AFirstStartWritesTheProfileAndASecondStartFindsIt) {
    test::TempFolder folder;
    const std::string save = folder.File("save.db");
    std::string playerId;
    {
        // The inner scope is the first run of the program. Its end closes the save, which the
        // second scope opens again under the same path.
        ProgramStart first(save);
        first.OpenLobby();
        ASSERT_NE(MgrNewMain::instance(), nullptr);
        ASSERT_NE(MgrGameDataLogin::Instance(), nullptr);
        playerId = GDM::PlayerID.Get();
        EXPECT_FALSE(playerId.empty());
        EXPECT_EQ(GDM::RetryInitData.Get(), 0) << "the one-time wipe ran";
        EXPECT_EQ(VersionDataManager::RepairDone.Get(), 1) << "the wipe leaves the repair done";
        // The default of -1 tells a missing key from a stored 0, which reading the row with its
        // own default might hide.
        EXPECT_EQ(first.Store().GetInt(VersionDataManager::MiniShopRefreshDone.key, -1), -1)
            << "the daily shop's flag stays absent";
        EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), 1000);
        EXPECT_EQ(GDM::PlayerCurrencyCT.Get(), 0);
        EXPECT_EQ(GDM::PlayerLevelUpData.Get(), R"({"Level":1,"Exp":0})");
        EXPECT_EQ(GDM::PlayerModelData.Get(), R"({"1":1})");
        // The values "1" and "2" are the keys of the two pieces in the equipment bag, looked up
        // just below. Both sides must agree, or a slot would point at nothing.
        EXPECT_EQ(GDM::PlayerEquips.Get(), R"({"SubWeapon_1":"1","Weapon_1":"2"})");
        EXPECT_EQ(GDM::PlayerRoles.Get(), R"({"1001":{"Level":1,"ImproveLevel":0}})");
        const JsonPtr bag = JsonUtilityPlus::ToObject(GDM::PlayerEquipData.Get());
        for (const char* id : {"1", "2"}) {
            const JsonPtr piece = bag->Get(id);
            ASSERT_TRUE(piece) << id;
            EXPECT_EQ(JsonUtilityPlus::GetString(piece, "EquipId"), "10017");
            EXPECT_EQ(JsonUtilityPlus::GetInt(piece, "EquipLvl"), 1);
            EXPECT_EQ(JsonUtilityPlus::GetInt(piece, "EquipImproveLvl"), 1);
        }
        const std::string nickname = GDM::PlayerNickname.Get();
        // Six letters of "Player" and four digits make ten characters.
        ASSERT_EQ(nickname.size(), 10u);
        EXPECT_EQ(nickname.substr(0, 6), "Player");
        EXPECT_EQ(nickname.find_first_not_of("0123456789", 6), std::string::npos) << nickname;
        // The clock counts microseconds and the saved date seconds, hence the division.
        EXPECT_EQ(GDM::SystemRegisterDate.Get(), kNowMicros / 1'000'000);
        EXPECT_EQ(GDM::IsTempData.Get(), 1);
        EXPECT_EQ(GDM::CurrentLevel.Get(), 1);
        EXPECT_EQ(GDM::PlayerRecordsCount.Get(), 3);
        EXPECT_FALSE(MgrSeasonPass::Instance().isOpen) << "the season pass is switched off";
        // A change made in this run must survive the program's end.
        GDM::PlayerCurrencyGD.Set(1234);
        // Lets one frame pass after the change before the program ends.
        first.Steps(1);
    }
    {
        ProgramStart second(save);
        second.OpenLobby();
        EXPECT_EQ(GDM::PlayerID.Get(), playerId);
        // The new process logs in again, but the wipe flag already reads 0, so the 1234 coins stay
        // instead of returning to the starting 1000.
        EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), 1234) << "the second login wipes nothing";
        EXPECT_EQ(GDM::RetryInitData.Get(), 0);
    }
}

TEST(LobbyStart, AnOldSaveWithoutTheWipeKeyStartsAsANewPlayer) {
    test::TempFolder folder;
    const std::string save = folder.File("save.db");
    {
        // This program does not open the lobby, so no login runs and the wipe key stays missing,
        // as in a save from before the key existed.
        ProgramStart old(save);
        GDM::PlayerID.Set("old-player");
        GDM::PlayerCurrencyGD.Set(99);
        GDM::SkillPanel2ChoosenHasUsed.Set(1);
        old.Steps(1);
    }
    ProgramStart start(save);
    start.OpenLobby();
    EXPECT_NE(GDM::PlayerID.Get(), "old-player");
    // 99 has become the starting 1000, which shows that the first-run profile was written after
    // the wipe and not merely that the old rows went.
    EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), 1000);
    EXPECT_EQ(GDM::SkillPanel2ChoosenHasUsed.Get(), 0);
}

TEST(LobbyStart, TheFirstStartOfThisVersionRepairsAnOldSavesRelics) {
    test::TempFolder folder;
    const std::string save = folder.File("save.db");
    {
        // A save of an older version, past the one-time wipe: a relic of type 5 in the bag and worn.
        ProgramStart old(save);
        // With the flag at 0 the login skips its wipe. Without this line the relics would vanish
        // with everything else and the repair would go untested.
        GDM::RetryInitData.Set(0);
        GDM::PlayerID.Set("old-player");
        GDM::PlayerRelicBagData.Set(
            R"({"r5":{"RelicID":1005,"UniID":"r5"},"r4":{"RelicID":1004,"UniID":"r4"}})");
        // Maps the relic's type to the unique id of the piece in the bag. The repair has to remove
        // r5 from both rows, or the worn entry would name a relic that is no longer there.
        GDM::PlayerRelicData.Set(R"({"5":"r5","4":"r4"})");
        old.Steps(1);
    }
    ProgramStart start(save);
    start.OpenLobby();
    EXPECT_EQ(GDM::PlayerID.Get(), "old-player") << "no wipe";
    EXPECT_EQ(GDM::PlayerRelicBagData.Get(), R"({"r4":{"RelicID":1004,"UniID":"r4"}})");
    EXPECT_EQ(GDM::PlayerRelicData.Get(), R"({"4":"r4"})");
    EXPECT_EQ(VersionDataManager::RepairDone.Get(), 1);
}

/// Records what the lobby start asks of the window layers.
struct RecordingWindows final : engine::Tracked, LobbyStart {
    // One string for all calls, each followed by a space, so that a single comparison checks both
    // which calls came and in what order.
    std::string calls;
    bool bound = false;
    void Init(engine::GameObject* wndMono) override {
        calls += wndMono ? "Init(root) " : "Init(null) ";
        // InitDown turns true through this call, as it reports that the windows are bound. Destroy
        // leaves the flag alone.
        bound = true;
    }
    void Destroy() override { calls += "Destroy "; }
    bool InitDown() const override { return bound; }
    void ClearBaseWnd() override { calls += "ClearBaseWnd "; }
    // The launcher switches the listener on at each lobby load; not part of these checks.
    void EnableUIListener() override {}
    void OnShowAds(bool) override {}
    void InitText(engine::GameObject*) override { calls += "InitText "; }
    void InitPager(engine::GameObject*) override { calls += "InitPager "; }
    void ShowPager(engine::GameObject*) override { calls += "ShowPager "; }
    void CheckStep() override { calls += "CheckStep "; }
    void OnData(int, int, int64_t) override {}
    void OnShowModel(int) override {}
};

TEST(LobbyStart, EachLobbyLoadBindsTheWindowsButTheLoginRunsOncePerProcess) {
    test::TempFolder folder;
    ProgramStart start(folder.File("save.db"));
    RecordingWindows windows;
    // Has to be connected before the lobby opens, since the calls checked below come during the
    // load.
    LobbyStartLinks::Current().lobby.Connect(windows);
    start.OpenLobby();
    EXPECT_EQ(windows.calls, "InitPager Init(root) ShowPager CheckStep InitText ");
    ASSERT_NE(LaunchLinks::Current().lobby.Get(), nullptr) << "the launcher meets the controller";
    // The answer comes from the recorder's flag, so true proves that the launcher's link leads to
    // these windows and that Init has run.
    EXPECT_TRUE(LaunchLinks::Current().lobby.Get()->InitDown());
    MgrGameDataLogin* login = MgrGameDataLogin::Instance();
    const std::string id = GDM::PlayerID.Get();

    // A run ends: the lobby comes back with a new controller; a saved run is read again.
    GDM::GameProgressData.Set(R"({"GameMode":12,"LevelId":3})");
    GDM::PlayerCurrencyGD.Set(5);
    windows.calls.clear();
    start.OpenLobby();
    // The same sequence as at the first load, with one Destroy in front: the old binding is taken
    // down before the new one is made.
    EXPECT_EQ(windows.calls, "Destroy InitPager Init(root) ShowPager CheckStep InitText ");
    EXPECT_EQ(MgrGameDataLogin::Instance(), login);
    // A second login on a first-run profile could have put the coins back to 1000; the 5 shows
    // that the load left them alone.
    EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), 5) << "no second login";
    EXPECT_EQ(GDM::PlayerID.Get(), id);
    // The snapshot is optional. Checking it first keeps the arrow below from reading an empty one.
    ASSERT_TRUE(MgrNewMain::GameProgressData().has_value());
    EXPECT_EQ(MgrNewMain::GameProgressData()->LevelId, 3);

    // A damaged snapshot counts as no saved run, and an empty key clears an earlier one.
    {
        // The inner scope limits the expected error to the load that meets the damaged text; the
        // later load with a cleared row lies outside it.
        test::ExpectError damaged("GameProgressData");
        GDM::GameProgressData.Set("{not a snapshot");
        start.OpenLobby();
    }
    EXPECT_FALSE(MgrNewMain::GameProgressData().has_value());
    GDM::GameProgressData.Set("");
    start.OpenLobby();
    EXPECT_FALSE(MgrNewMain::GameProgressData().has_value());
}

TEST(LobbyStart, QueuedActionsRunOnePerFrameOldestFirst) {
    test::TempFolder folder;
    ProgramStart start(folder.File("save.db"));
    start.OpenLobby();
    MgrNewMain* lobby = MgrNewMain::instance();
    ASSERT_NE(lobby, nullptr);
    std::string ran;
    lobby->Dispatch(Callback<>::From([&ran] { ran += "a"; }));
    // Queues a further action while it is running itself. The new one waits for the next frame, so
    // two steps give "ab" and the third gives "abc".
    lobby->Dispatch(Callback<>::From([&ran, lobby] {
        ran += "b";
        lobby->Dispatch(Callback<>::From([&ran] { ran += "c"; }));
    }));
    start.Steps(1);
    EXPECT_EQ(ran, "a");
    start.Steps(1);
    EXPECT_EQ(ran, "ab");
    start.Steps(1);
    EXPECT_EQ(ran, "abc");
    start.Steps(1);
    // A step with nothing left to run does no harm, and the queue ends up empty.
    EXPECT_EQ(LobbyActions::Current().Pending(), 0);
}

TEST(LobbyStart, ClearingWithoutASavedRunStillResetsTheRunChoices) {
    test::TempFolder folder;
    ProgramStart start(folder.File("save.db"));
    start.OpenLobby();
    // Every row gets a value that differs from its reset value, so each check below can fail.
    // HasLottery goes the other way: it is set to 0 here and the reset puts it back to 1.
    GDM::EndlessBossId.Set(4);
    GDM::EndlessHaveChoosen.Set("1|2");
    GDM::SkillPanelChoosen.Set("3");
    GDM::SkillPanel2Choosen.Set("4");
    GDM::SkillPanel2ChoosenHasUsed.Set(1);
    GDM::EndlessChoosen.Set("5");
    GDM::HasLottery.Set(0);
    MgrNewMain::instance()->ClearProgressData();
    EXPECT_EQ(GDM::EndlessBossId.Get(), 0);
    EXPECT_EQ(GDM::EndlessHaveChoosen.Get(), "");
    EXPECT_EQ(GDM::SkillPanelChoosen.Get(), "");
    EXPECT_EQ(GDM::SkillPanel2Choosen.Get(), "");
    EXPECT_EQ(GDM::SkillPanel2ChoosenHasUsed.Get(), 0);
    EXPECT_EQ(GDM::EndlessChoosen.Get(), "");
    EXPECT_EQ(GDM::HasLottery.Get(), 1);
    EXPECT_FALSE(MgrNewMain::GameProgressData().has_value());

    int64_t told = -1;
    // The callback is called before the function returns: told is read without a step in between.
    // Starting at -1, it would show a missing call.
    MgrNewMain::instance()->OnGetNetWebTimeStamp(Callback<int64_t>::From([&told](int64_t t) { told = t; }),
                                                 false);
    EXPECT_EQ(told, kNowMicros / 1'000'000);
    // An empty callback must be accepted without a crash.
    MgrNewMain::instance()->OnGetNetWebTimeStamp({}, false);
}

TEST(LobbyStart, ALaterLobbyKeepsTheFirstApplicationObjectAndQuittingSavesTheSeasonPass) {
    test::TempFolder folder;
    ProgramStart start(folder.File("save.db"));
    start.OpenLobby();
    Android2Vantry* application = Android2Vantry::instance();
    ASSERT_NE(application, nullptr);
    start.OpenLobby();
    EXPECT_EQ(Android2Vantry::instance(), application);
    // Counts in the roots of the listed scenes. The kept application object is not among them, so
    // the expected number is 0 and not 1; a 1 would mean that the reloaded scene's copy had
    // stayed.
    int copies = 0;
    engine::SceneManager& scenes = start.World().Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        for (const auto& root : scenes.SceneAt(i).Roots()) {
            if (root->GetComponent<Android2Vantry>() != nullptr) ++copies;
        }
    }
    EXPECT_EQ(copies, 0) << "the reloaded lobby's copy removed itself";
    ASSERT_NE(MyAndroidTools::Ins(), nullptr);
    EXPECT_EQ(MyAndroidTools::Ins()->GetCountryCode(), "US");

    const std::string before = GDM::SeasonPass.Get();
    // Changes the pass in memory. The row keeps its old text until the program quits, which the
    // checks before and after Quit show.
    MgrSeasonPass::Instance().Data().Point = 4321;
    EXPECT_EQ(GDM::SeasonPass.Get(), before);
    start.World().Quit();
    EXPECT_NE(GDM::SeasonPass.Get().find("4321"), std::string::npos) << GDM::SeasonPass.Get();
}

// --- The leaderboard upload ------------------------------------------------------------------

/// 46 characters, as the leaderboard's salt is.
constexpr std::string_view kSalt = "leaderboard-salt-of-the-tests-0123456789abcdef";

/// A lobby whose player has a fixed identity, at 14:30:00.123 local time (UTC+5).
struct LeaderboardLobby {
    // Declared before start, which takes its file path from here. Members are destroyed in
    // reverse, so the program closes the save before the folder goes.
    test::TempFolder folder;
    ProgramStart start{folder.File("save.db")};
    LeaderboardLobby() {
        // The lobby opens first, because the login of a new save writes a nickname of its own and
        // would replace the one set below.
        start.OpenLobby();
        TLPlugin::TLDeviceId.Set("dev-42");
        // Holds a quote and a backslash, the two characters that would break the JSON body if they
        // were copied in as they are.
        GDM::PlayerNickname.Set(R"(Pl"ay\er)");
        GDM::PlayerRank.Set(7);
        GDM::PlayerRecordsMax.Set("");
        // 123'000 microseconds are the 123 milliseconds at the end of the timestamp. The offset
        // moves the hour as well: 09:30 UTC becomes 14:30.
        start.Clock().SetUtcMicros(kNowMicros + 123'000);
        start.Clock().SetUtcOffsetSeconds(5 * 3600);
    }
    // Joins the settings text by hand, without escaping, so an address passed in must not contain
    // a quote or a backslash.
    void UseBoard(const std::string& address) {
        OnlineSettings::Current().ReadText(R"({"leaderboardAddress": ")" + address +
                                               R"(", "leaderboardSalt": ")" + std::string(kSalt) + R"("})",
                                           "the test's settings");
    }
};

TEST(LeaderboardUpload, PostsTheRankWithBothSignaturesToTheBoard) {
    LeaderboardLobby lobby;
    const test::HttpResponder board(test::HttpResponder::Reply(200, "ok"));
    lobby.UseBoard(board.Url(""));
    MgrNewMain::instance()->OnUpdatePlayerRankData();
    // The request travels over a real connection, so the number of frames until it arrives is not
    // fixed.
    lobby.start.StepUntil([&] { return !board.Requests().empty(); });
    // Goes on a little longer, so that a second upload would still be seen by the count below.
    lobby.start.StepFor(0.05);

    const std::vector<test::HttpResponder::Seen> seen = board.Requests();
    ASSERT_EQ(seen.size(), 1u);
    const test::HttpResponder::Seen& upload = seen[0];
    EXPECT_EQ(upload.method, "Post");
    EXPECT_EQ(upload.target, "/Offine/SetLeaderboard5.ashx");
    // The hour of the day and then of the twelve-hour clock: 14 and 2.
    const std::string timestamp = "202703141423000123";
    // MD5 of "dev-42" "7" "0", the timestamp and the salt; and of the timestamp and the salt.
    const std::string bodySign = "493EF090587DF76FF555FBC6D4E43431";
    // Covers less than the signature in the body: it can be recomputed from the timestamp and the
    // salt, without the player's data.
    const std::string headerSign = "22D9AD9A04F3017F5E03346679F7FE7D";
    // The timestamp joins 20270314, 14, 2, 30, 00 and 123; the twelve-hour part has no leading
    // zero. Both special characters of the nickname gain a backslash. The rank is sent as a number
    // and the kill count as text, and the comparison is exact, so reordering the members fails it.
    EXPECT_EQ(upload.body, R"({"DeviceUniqueId":"dev-42","PlayerName":"Pl\"ay\\er","PlayerRank":7,)"
                           R"("PlayerKillNum":"0","Timestamp":")" +
                               timestamp + R"(","SignatureVerify":")" + bodySign + R"("})");
    EXPECT_EQ(upload.Header("Content-Type"), "application/json");
    EXPECT_EQ(upload.Header("charset"), "utf-8");
    EXPECT_EQ(upload.Header("SignatureVerify"), headerSign);
    // The nickname's quote stays inside its text: the body reads back with the same members.
    const JsonPtr read = JsonUtilityPlus::ToObject(upload.body);
    // Had the quote ended the name early, the text would not read back as exactly these six
    // members in this order.
    EXPECT_EQ(read->GetKeys(), (std::vector<std::string>{"DeviceUniqueId", "PlayerName", "PlayerRank",
                                                         "PlayerKillNum", "Timestamp", "SignatureVerify"}));
    EXPECT_EQ(upload.body.find(kSalt), std::string::npos) << "the salt itself is never sent";
}

TEST(LeaderboardUpload, WithoutABoardAddressNothingIsPosted) {
    LeaderboardLobby lobby;
    const test::HttpResponder board(test::HttpResponder::Reply(200, "ok"));
    lobby.UseBoard("");
    MgrNewMain::instance()->OnUpdatePlayerRankData();
    // An absence can't be waited for, so the test gives a wrong upload 0.2 seconds to show itself.
    lobby.start.StepFor(0.2);
    // Counts connections and not requests, so even one that was opened and sent nothing would
    // fail.
    EXPECT_EQ(board.Connections(), 0);
}

TEST(LeaderboardUpload, PostCallsBackOnlyForA200WithABody) {
    LeaderboardLobby lobby;
    struct Case {
        int status;
        std::string body;
        bool answered;
    };
    // The middle case has the right status without a body and the last a body with the wrong
    // status, so each condition is tested alone.
    for (const Case& c : {Case{200, "ranked", true}, Case{200, "", false}, Case{500, "broken", false}}) {
        const test::HttpResponder board(test::HttpResponder::Reply(c.status, c.body));
        int calls = 0;
        std::string answer;
        // Post is a routine that needs frames to proceed, so the lobby runs it while the test
        // steps.
        MgrNewMain::instance()->StartRoutine(
            CommonFunction::Post(board.Url("/x"), std::string("{}"), {}, [&](const std::string& text) {
                ++calls;
                answer = text;
            }));
        lobby.start.StepUntil([&] { return !board.Requests().empty(); });
        // The server has seen the request by now, but its answer still has to travel back. Without
        // this wait the two cases that expect no call would pass too early.
        lobby.start.StepFor(0.1);
        EXPECT_EQ(calls, c.answered ? 1 : 0) << c.status << " " << c.body;
        if (c.answered) {
            EXPECT_EQ(answer, c.body);
        }
    }
}

// The digests are compared as text, so lower-case digits would fail. The swap drops the high half
// AABBCCDD and reverses the four bytes of 11223344, giving 44332211.
TEST(LeaderboardUpload, TheDigestIsUpperCaseAndTheSwapTakesTheLowWord) {
    EXPECT_EQ(CommonFunction::UserMd5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(CommonFunction::UserMd5("Whirlsteel"), "42CEDB18E814555821E054D740146B7B");
    EXPECT_EQ(CommonFunction::swapEndian(0xAABBCCDD11223344ull), 0x44332211u);
}

}  // namespace
}  // namespace game
