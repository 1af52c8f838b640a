/*
 * Launches runs through a real LaunchManager inside a stepped game world and checks what reaches
 * the saved rows, the network room, the scenes and the layers above. LaunchGame builds the world,
 * connects four recorders through LaunchLinks and loads the lobby, whose builder creates the
 * launcher. The tests then press start, step frames and compare the launcher's state with what the
 * recorders collected. Launcher, room and saved rows are reached through static accessors, so a
 * test sets the rows it needs before the call that reads them.
 */
#include "profile/launch/launch_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen_sleep.h"
#include "profile/launch/launch_links.h"
#include "profile/room/drelm_network.h"
#include "profile/save/game_data_manager.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game {
namespace {

using Drelm::Net::DrelmNetwork;

constexpr const char* kPlayerId = "device-7";

// The lobby and the fight above the launcher, as the tests meet them.
class LobbyRecorder final : public engine::Tracked, public LaunchLobby {
public:
    void OnShowAds(bool show) override { shownAds.push_back(show); }
    void ClearBaseWnd() override { ++windowListsCleared; }
    // Stays false until a test sets it, which lets a test hold the launcher at the point where it
    // waits for the windows.
    bool InitDown() const override { return bound; }
    void EnableUIListener() override { ++listenersEnabled; }
    void OnUpdatePlayerRankData() override { ++rankUploads; }
    void ClearProgressData() override { ++progressCleared; }

    std::vector<bool> shownAds;
    int windowListsCleared = 0;
    bool bound = false;
    int listenersEnabled = 0;
    int rankUploads = 0;
    int progressCleared = 0;
};

class EnergyRecorder final : public engine::Tracked, public LaunchEnergy {
public:
    // Additions are recorded as positive and spending as negative, so one list shows both amount
    // and direction. The request is recorded before the answer is decided, so a refused one counts
    // too.
    void ProcessingPlayerEnergy(int value, bool isAdd, Callback<> done) override {
        asked.push_back(isAdd ? value : -value);
        // A refusal is expressed by silence: done is not called, and a paid start goes no further.
        if (enough) done();
    }
    std::vector<int> asked;
    bool enough = true;
};

class WaitRecorder final : public engine::Tracked, public LaunchWait {
public:
    void SetTextInfo(std::string_view text) override { waitTexts.emplace_back(text); }
    std::vector<std::string> waitTexts;
};

class FightRecorder final : public engine::Tracked, public LaunchFight {
public:
    void GameModeCountDownEverySec(int nowTime) override { countdown.push_back(nowTime); }
    void DestroyGameModeManager() override { ++managersDestroyed; }
    std::vector<int> countdown;
    int managersDestroyed = 0;
};

// A game with a lobby scene that holds a launcher, a fight scene of one object, and recorders
// in place of the layers above.
class LaunchGame {
public:
    // The order matters. Build list and builder must be in place before LoadScene, the player id
    // before a run writes room entries named after it, and the links before the lobby loads,
    // because the launcher calls EnableUIListener during that first load. The closing step leaves
    // a launcher that Launcher() can dereference without a null check.
    LaunchGame() {
        engine::SceneManager& scenes = game.World().Scenes();
        scenes.SetBuildList({"Scene_Ui_New", "Fight"});
        scenes.SetBuilder([](engine::Scene& scene) {
            if (scene.Name() == "Scene_Ui_New") {
                // Runs at every load of the lobby scene, so coming back from a fight builds a
                // second launcher beside the kept one.
                engine::GameObject::Create("LaunchManager")->AddComponent<LaunchManager>();
            } else {
                engine::GameObject::Create("GameModeManager");
            }
            return true;
        });
        GameDataManager::PlayerID.Set(kPlayerId);
        LaunchLinks& links = LaunchLinks::Current();
        links.lobby.Connect(lobby);
        links.energy.Connect(energy);
        links.fight.Connect(fight);
        links.wait.Connect(wait);
        scenes.LoadScene("Scene_Ui_New");
        game.World().Step();
    }

    LaunchManager& Launcher() { return *LaunchManager::Instance(); }
    std::string ActiveScene() { return game.World().Scenes().ActiveScene()->Name(); }
    bool ScreenMaySleep() { return game.World().Get<engine::ScreenSleep>().Allowed(); }
    // Steps until the launcher has entered the fight; the steps taken.
    int StepUntilEntered(int limit = 200) {
        // Counting from 1 makes the result include the step that entered the fight. With 60 steps
        // to a second the default limit of 200 covers a little over three seconds; running out
        // gives -1, which the callers' lower bounds reject.
        for (int steps = 1; steps <= limit; ++steps) {
            game.World().Step();
            if (Launcher().gameRoomState == GameRoomState::EnterGame) return steps;
        }
        return -1;
    }

    // Declared first, so the world is built before the recorders and destroyed after them.
    test::GameWorld game;
    LobbyRecorder lobby;
    EnergyRecorder energy;
    FightRecorder fight;
    WaitRecorder wait;
};

TEST(LaunchManager, APaidRunSpendsEnergyWritesTheRoomAndLoadsTheFightAfterOneSecond) {
    LaunchGame run;
    EXPECT_TRUE(run.ScreenMaySleep()) << "the lobby keeps the platform's own setting";
    run.Launcher().GameStartButton(RoomType::BlateSolo, true);

    // The second argument of GameStartButton asks for payment. It arrives as one subtraction,
    // hence the minus sign.
    EXPECT_EQ(run.energy.asked, std::vector<int>{-LaunchManager::kRunEnergyCost});
    EXPECT_EQ(GameDataManager::RoomType.Get(), RoomType::BlateSolo);
    EXPECT_EQ(run.lobby.shownAds, std::vector<bool>{false});
    EXPECT_EQ(run.lobby.windowListsCleared, 1);
    EXPECT_EQ(run.Launcher().gameRoomState, GameRoomState::WaitingPlayer);
    // Entries are keyed by a prefix and the player id, here "ID_device-7" and "Partner_device-7".
    // Find returns a pointer, so the null check has to come before the dereference.
    const auto& entries = DrelmNetwork::CurrentRoom().CustomProperties;
    ASSERT_NE(entries.Find(std::string("ID_") + kPlayerId), nullptr);
    EXPECT_EQ(*entries.Find(std::string("ID_") + kPlayerId), "") << "the fighter record has no text form";
    EXPECT_EQ(*entries.Find(std::string("Partner_") + kPlayerId), "0");

    const int steps = run.StepUntilEntered();
    LaunchManager& launcher = run.Launcher();
    // These two checks pin the exact frame: the counter has reached 1 s, and one step earlier it
    // had not.
    EXPECT_GE(launcher.gameStateTimeCounter, 1.0f);
    EXPECT_LT(launcher.gameStateTimeCounter - engine::kStepSeconds, 1.0f)
        << "entered on the first frame past 1 s";
    // One second is about 60 steps, and the bound leaves room for one fewer. It also fails on the
    // -1 of a launch that did not enter.
    EXPECT_GE(steps, 59);
    // The state changes to EnterGame before the scene does, so this has to be checked before any
    // further step.
    EXPECT_EQ(run.ActiveScene(), "Scene_Ui_New") << "the fight loads asynchronously";
    EXPECT_EQ(LaunchManager::gameStartTime(), GameDataManager::LocalServerTime());
    EXPECT_EQ(DrelmNetwork::CurrentRoom().RoomStartTime, LaunchManager::gameStartTime());
    EXPECT_GT(GameDataManager::GameTime(), 0.0f);
    ASSERT_FALSE(run.wait.waitTexts.empty());
    // The wait text shows whole seconds: it starts at "0" and has reached "1" by the time the
    // fight is entered.
    EXPECT_EQ(run.wait.waitTexts.front(), "0");
    EXPECT_EQ(run.wait.waitTexts.back(), "1");

    run.game.World().Run(3);
    EXPECT_EQ(run.ActiveScene(), "Fight");
    // The level is the scene's place in the build list given to SetBuildList: the lobby is 0 and
    // "Fight" is 1.
    EXPECT_EQ(LaunchManager::nowLevel(), 1);
    EXPECT_FALSE(run.ScreenMaySleep()) << "a fight keeps the screen on";
    EXPECT_EQ(LaunchManager::Instance(), &launcher) << "the launcher is kept across the load";
    EXPECT_EQ(launcher.gameRoomState, GameRoomState::EnterGame);
}

// Three starts in a row: a paid one that is refused, a free one that launches, and a paid one that
// comes while the launch is under way. The saved run type shows which of them took effect.
TEST(LaunchManager, TooLittleEnergyOrASecondStartLaunchesNothingMore) {
    LaunchGame run;
    run.energy.enough = false;
    run.Launcher().GameStartButton(RoomType::BlateEndless, true);
    EXPECT_EQ(run.Launcher().gameRoomState, GameRoomState::None);
    EXPECT_EQ(GameDataManager::RoomType.Get(), RoomType::BlateSolo) << "the saved type is untouched";
    EXPECT_TRUE(DrelmNetwork::CurrentRoom().CustomProperties.Empty());

    run.energy.enough = true;
    // With false as second argument the launcher does not ask for energy, so this start adds
    // nothing to the recorder's list.
    run.Launcher().GameStartButton(RoomType::BlateEndless, false);
    EXPECT_EQ(GameDataManager::RoomType.Get(), RoomType::BlateEndless);
    run.Launcher().GameStartButton(RoomType::BlateSolo, true);
    // The single entry is the refused request from the beginning. A second entry would mean that
    // the ignored start had charged the player.
    EXPECT_EQ(run.energy.asked.size(), 1u) << "the second start is ignored";
    EXPECT_EQ(GameDataManager::RoomType.Get(), RoomType::BlateEndless);
    EXPECT_EQ(run.lobby.windowListsCleared, 1);
}

TEST(LaunchManager, ATypeThatIsNoRunIsRefused) {
    LaunchGame run;
    // Has to exist before the call, since it watches for the error during its own lifetime. The 0
    // in the text is the number behind RoomType::NONE.
    const test::ExpectError expected("run type 0 cannot be launched");
    run.Launcher().GameStartButton(RoomType::NONE, false);
    EXPECT_EQ(run.Launcher().gameRoomState, GameRoomState::None);
    EXPECT_TRUE(run.energy.asked.empty());
}

TEST(LaunchManager, ALostRunUploadsTheRankOnceTheNewLobbyHasBoundItsWindows) {
    const struct {
        const char* name;
        bool lost;
        int uploads;
    } cases[] = {
        {"lost chapter run", true, 1},
        {"won chapter run", false, 0},
    };
    for (const auto& c : cases) {
        // A fresh game for each case, so the recorders' counts start from zero again.
        LaunchGame run;
        run.Launcher().GameStartButton(RoomType::BlateSolo, false);
        ASSERT_GT(run.StepUntilEntered(), 0) << c.name;
        run.game.World().Run(3);
        LaunchManager& launcher = run.Launcher();
        // Marks the run as lost by storing an action in the launcher. It is kept through the scene
        // change and runs later, in the lobby.
        if (c.lost) launcher.SetGameOverDelegate();

        // Leaving the room resets the launcher within the call. The next four checks run before
        // any step, so moving this work to a later frame would fail them.
        DrelmNetwork::LeaveRoom();
        EXPECT_EQ(run.lobby.progressCleared, 1) << c.name;
        EXPECT_EQ(run.fight.managersDestroyed, 1) << c.name;
        EXPECT_EQ(launcher.gameRoomState, GameRoomState::None) << c.name;
        EXPECT_EQ(launcher.gameStateTimeCounter, 0.0f) << c.name;
        run.game.World().Run(2);
        EXPECT_EQ(run.ActiveScene(), "Scene_Ui_New") << c.name;
        // The reloaded scene built another launcher. The pointer comparison proves that the old
        // one stayed the instance, and with it the stored action.
        EXPECT_EQ(LaunchManager::Instance(), &launcher) << c.name << ": the new lobby's copy removed itself";
        EXPECT_EQ(LaunchManager::nowLevel(), 0) << c.name;
        EXPECT_TRUE(run.ScreenMaySleep()) << c.name;
        EXPECT_EQ(run.lobby.listenersEnabled, 2) << c.name << ": at the first lobby and again now";

        run.game.World().Run(5);
        EXPECT_EQ(run.lobby.rankUploads, 0) << c.name << ": the windows are not bound yet";
        // Five frames without bound windows must not upload. Once InitDown answers true, five more
        // frames are enough for the lost run's single upload.
        run.lobby.bound = true;
        run.game.World().Run(5);
        EXPECT_EQ(run.lobby.rankUploads, c.uploads) << c.name;
        // In the won case no action was stored, so this is empty from the start; in the lost case
        // it has been cleared after running.
        EXPECT_FALSE(launcher.GameOverDelegate) << c.name << ": the action runs once";
    }
}

TEST(LaunchManager, AWaitThatNeverStartsARunGivesTheRoomUpAfterThirtySeconds) {
    LaunchGame run;
    run.Launcher().GameStartButton(RoomType::BlateSolo, false);
    // The saved type stops being a run before the first second.
    GameDataManager::RoomType.row.Set(0);
    // 60 * 30 + 2 is 1802 steps: thirty seconds at 60 steps each, and two more to get past the
    // limit.
    run.game.World().Run(60 * 30 + 2);
    EXPECT_EQ(run.Launcher().gameRoomState, GameRoomState::None);
    // Giving up goes through the same cleanup as leaving a room: the progress is cleared once and
    // the mode manager destroyed once.
    EXPECT_EQ(run.lobby.progressCleared, 1);
    EXPECT_EQ(run.fight.managersDestroyed, 1);
}

TEST(LaunchManager, TheRunClockShowsMinutesAndSecondsAndCountsDown) {
    LaunchGame run;
    LaunchManager& launcher = run.Launcher();
    // The local Ref ends with the lambda while the returned label is still used, so the object
    // must live on in the scene.
    auto makeLabel = [](const char* name) -> engine::Label& {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create(name);
        object->AddComponent<engine::RectTransform>();
        return object->AddComponent<engine::Label>();
    };
    engine::Label& clock = makeLabel("Clock");
    engine::Label& countdown = makeLabel("Countdown");
    // Hidden beforehand, so that its appearance in the last case can only come from ShowTime.
    countdown.GameObject().SetActive(false);
    launcher.BeginGameTimeCountDown(&clock, &countdown);
    EXPECT_EQ(launcher.gameTimeInt, 9999);
    // 61 steps are just over one second, so the clock drops once, from 9999 to 9998, and the fight
    // hears the new value.
    run.game.World().Run(61);
    EXPECT_EQ(run.fight.countdown, std::vector<int>{9998}) << "one call a whole second";

    // 65 seconds are one minute and five, shown as "01:05". The values 6 and 5 sit on both sides
    // of the point where the countdown label appears.
    const struct {
        int seconds;
        const char* shown;
        bool countdownShown;
    } cases[] = {{65, "01:05", false}, {6, "00:06", false}, {5, "00:05", true}};
    for (const auto& c : cases) {
        // Sets the remaining time directly and redraws without a step, so no time passes between
        // the cases.
        launcher.gameTimeInt = c.seconds;
        launcher.ShowTime();
        EXPECT_EQ(clock.Text(), c.shown);
        EXPECT_EQ(countdown.GameObject().ActiveSelf(), c.countdownShown) << c.shown;
    }
    // The countdown shows the bare number, without the clock's zero padding.
    EXPECT_EQ(countdown.Text(), "5");
}

TEST(LaunchManager, ItsOwnFightTaskTableTalliesByKindAndCondition) {
    LaunchGame run;
    FightTaskDic& tasks = run.Launcher().fightTaskManager;
    // The fields are kind, condition and amount. Equal kind and condition add up, 2 + 2 = 4;
    // condition 6 gets a row of its own behind the first, and another kind gets its own list.
    run.Launcher().CalculateFightTask({TaskType::KillTotal, 5, 2});
    run.Launcher().CalculateFightTask({TaskType::KillTotal, 5, 2});
    run.Launcher().CalculateFightTask({TaskType::KillTotal, 6, 1});
    run.Launcher().CalculateFightTask({TaskType::DeadOneGame, 0, 1});
    ASSERT_EQ(tasks[TaskType::KillTotal].size(), 2u);
    EXPECT_EQ(tasks[TaskType::KillTotal][0].Count, 4);
    EXPECT_EQ(tasks[TaskType::KillTotal][1].ConditionParam(), 6);
    EXPECT_EQ(tasks[TaskType::DeadOneGame].size(), 1u);
}

}  // namespace
}  // namespace game
