// The networked arena's leftovers in a headless fight: the remote-call receiver, the arena
// modes' clock, the scene manager's settings, ping, name colours and room leaving, the scene
// extensions and the match result rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/text/system_language.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/loopback.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/fighter/dormant/arena_records.h"
#include "fight/fighter/dormant/remote_call_receiver.h"
#include "fight/fighter/player_private_data.h"
#include "fight/mode/dormant/game_mode_arena.h"
#include "fight/mode/dormant/my_game_manager.h"
#include "fight/mode/dormant/my_game_mgr_extensions.h"
#include "fight/support/arena.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/core/prefs.h"
#include "profile/launch/launch_manager.h"
#include "profile/room/drelm_network.h"
#include "support/log_guard.h"

namespace game {
namespace {

// Turns a target into one line of text, so that a whole payload can be compared as a string.
// Coordinates are cut to whole numbers and the height is left out: {1, 0, 2} reads "pos 1,2". A
// null target reads "no target", and the relative flag shows only when set.
std::string Describe(const SkillTargetPtr& t) {
    if (!t) return "no target";
    return "pos " + std::to_string(int(t->StartPos.x)) + "," + std::to_string(int(t->StartPos.z)) +
           " euler " + std::to_string(int(t->StartEuler.y)) + " target " + t->TargetId + " type " +
           std::to_string(int(t->TargetType)) + (t->RelativeEuler ? " relative" : "");
}

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : "|") + item;
    return out;
}

// Every message a remote call may send, written down as it arrives.
struct BusLog {
    FightNotify bus;
    std::vector<std::string> lines;

    // Sets one listener on each of the nine messages, and each writes a different first word, so a
    // message sent under the wrong name shows up in the lines.
    BusLog() {
        FightBus<FightMsg::UseSkill>::Listen(
            bus,
            Callback<const std::string&, SkillTargetPtr, int>::From(
                [this](const std::string& id, const SkillTargetPtr& t, int step) {
                    lines.push_back("UseSkill " + id + " " + Describe(t) + " step " + std::to_string(step));
                }));
        FightBus<FightMsg::UseChargeSkill>::Listen(
            bus, Callback<SkillTargetPtr>::From(
                     [this](const SkillTargetPtr& t) { lines.push_back("Charge " + Describe(t)); }));
        FightBus<FightMsg::UseSkillNoCondition>::Listen(
            bus, Callback<const std::string&, SkillTargetPtr, int>::From(
                     [this](const std::string& id, const SkillTargetPtr& t, int step) {
                         lines.push_back("NoCondition " + id + " " + Describe(t) + " step " +
                                         std::to_string(step));
                     }));
        FightBus<FightMsg::UsePassiveSkill>::Listen(
            bus, Callback<const std::string&, SkillTargetPtr>::From(
                     [this](const std::string& id, const SkillTargetPtr& t) {
                         lines.push_back("Passive " + id + " " + Describe(t));
                     }));
        FightBus<FightMsg::StopSkill>::Listen(
            bus, Callback<const std::string&>::From(
                     [this](const std::string& id) { lines.push_back("Stop " + id); }));
        FightBus<FightMsg::SyncTestSkill>::Listen(
            bus, Callback<const std::vector<std::string>&>::From(
                     [this](const std::vector<std::string>& ids) { lines.push_back("Sync " + Join(ids)); }));
        FightBus<FightMsg::TestChangeWpon>::Listen(
            bus, Callback<const std::vector<std::string>&>::From(
                     [this](const std::vector<std::string>& ids) { lines.push_back("Wpon " + Join(ids)); }));
        FightBus<FightMsg::CreateSpeedDownArea>::Listen(
            bus,
            Callback<const std::string&, engine::Vec3>::From([this](const std::string& name, engine::Vec3 p) {
                lines.push_back("Area " + name + " " + std::to_string(int(p.x)) + "," +
                                std::to_string(int(p.z)));
            }));
        FightBus<FightMsg::AddScoreToPlayer>::Listen(
            bus, Callback<const std::vector<int>&>::From([this](const std::vector<int>& scores) {
                std::string line = "Score";
                for (int s : scores) line += " " + std::to_string(s);
                lines.push_back(line);
            }));
    }
};

// Makes the nine calls in a fixed order, which the expected lines below follow. Positions, angles
// and targets differ from call to call, so a value that ends up in the wrong message is seen. The
// trailing 0.7 and 1.5 do not appear in the lines the log writes.
void CallEveryRemoteCall(RemoteCallReceiver& receiver) {
    receiver.RPC_UseSkill("20000013", {1, 0, 2}, {0, 90, 0}, "102", SkillTargetEnum::Enemy, 2, 0.7f);
    receiver.RPC_UseChargeSkill({3, 0, 4}, {0, 45, 0}, "103", SkillTargetEnum::Teammate, 1.5f);
    receiver.RPC_UseSkillNoConditgion("20000014", {5, 0, 6}, {0, 30, 0}, "0", SkillTargetEnum::Self, 3);
    receiver.RPC_UsePassiveSkill("100042", {7, 0, 8}, "104");
    receiver.RPC_StopSkill("20000013");
    receiver.RPC_SyncTestSkill({"20000013", "20000014"});
    receiver.RPC_ChangeWpon({"1001", "1002"});
    receiver.RPC_CreateSpeedDownArea("Mud", {9, 0, 10});
    receiver.RPC_AddScoreToPlayer({3, 1, 2});
}

TEST(RemoteCallReceiver, EachCallReBroadcastsItsPayloadOnTheStoredBus) {
    test::Arena arena;
    BusLog log;
    auto& receiver = engine::GameObject::Create("Remote")->AddComponent<RemoteCallReceiver>();
    // Init gives the receiver the bus that the log listens on; it has to come before the first
    // call, since without a bus the calls send nothing.
    receiver.Init(log.bus);
    CallEveryRemoteCall(receiver);
    // The lines show the numbers behind SkillTargetEnum: Enemy is 0, Self 1 and Teammate 2. The
    // passive call passes neither an angle nor a type, so its line has 0 for both and no relative
    // flag.
    const std::vector<std::string> expected = {
        "UseSkill 20000013 pos 1,2 euler 90 target 102 type 0 relative step 2",
        "Charge pos 3,4 euler 45 target 103 type 2 relative",
        "NoCondition 20000014 pos 5,6 euler 30 target 0 type 1 relative step 3",
        "Passive 100042 pos 7,8 euler 0 target 104 type 0",
        "Stop 20000013",
        "Sync 20000013|20000014",
        "Wpon 1001|1002",
        "Area Mud 9,10",
        "Score 3 1 2",
    };
    EXPECT_EQ(log.lines, expected);
}

TEST(RemoteCallReceiver, WithoutABusEveryCallIsSilent) {
    test::Arena arena;
    BusLog log;
    // Init is not called, so the receiver has no bus, and all nine calls must return without one.
    auto& receiver = engine::GameObject::Create("Remote")->AddComponent<RemoteCallReceiver>();
    CallEveryRemoteCall(receiver);
    EXPECT_TRUE(log.lines.empty());
}

// A manager whose remote clock calls are counted.
class CountingManager : public MyGameManager {
public:
    std::vector<float> refreshed;
    // Notes the time and then passes it on, so counting does not change what the base class does
    // with it: the launcher's clock is still set.
    void RPC_RefreshGameTime(float time) override {
        refreshed.push_back(time);
        MyGameManager::RPC_RefreshGameTime(time);
    }
};

// An arena scene: the launcher kept across loads and an arena manager with its settings panel.
struct ArenaScene {
    // The arena comes first and so is destroyed last, after the root reference below has been
    // released.
    test::Arena arena;
    LaunchManager* launcher = nullptr;
    CountingManager* manager = nullptr;
    engine::Ref<engine::GameObject> root;

    // Passing false leaves the manager out, so a test can change settings first and then call
    // Build itself.
    explicit ArenaScene(bool withManager = true) {
        launcher = &engine::GameObject::Create("LaunchManager")->AddComponent<LaunchManager>();
        if (withManager) Build();
    }

    // Hangs the new object under the root, so Build has to create the root before it calls this.
    engine::Ref<engine::GameObject> Child(const std::string& name) {
        return engine::GameObject::Create(name, &root->Transform());
    }
    engine::Toggle* AddToggle(const std::string& name) {
        return &Child(name)->AddComponent<engine::Toggle>();
    }
    engine::Label* AddLabel(const std::string& name) { return &Child(name)->AddComponent<engine::Label>(); }

    void Build() {
        root = engine::GameObject::Create("MyGameManager");
        // While the root is off, components can be added and their fields filled without the
        // manager's set-up running. Switching the root on at the end starts that set-up with the
        // references in place; an active root would start it on empty fields.
        root->SetActive(false);
        manager = &root->AddComponent<CountingManager>();
        manager->Tog_Music = AddToggle("Tog_Music");
        manager->Tog_MusicBg = AddToggle("Tog_MusicBg");
        manager->Tog_OperationFix = AddToggle("Tog_OperationFix");
        manager->Tog_OperationMove = AddToggle("Tog_OperationMove");
        manager->Tog_Fps = AddToggle("Tog_Fps");
        manager->Tog_Ping = AddToggle("Tog_Ping");
        manager->Obj_SettingPanel = Child("Obj_SettingPanel");
        manager->objBg = Child("objBg");
        manager->objOffline = Child("objOffline");
        manager->objOffline->AddComponent<engine::Button>();
        for (const char* marker : {"objGreen", "objYellow"}) {
            engine::Ref<engine::GameObject> object = Child(marker);
            engine::GameObject::Create("Ping", &object->Transform())->AddComponent<engine::Label>();
            (std::string(marker) == "objGreen" ? manager->objGreen : manager->objYellow) = object;
        }
        manager->timeText = AddLabel("timeText");
        // Off to begin with, so that a test can see the set-up switch it on.
        manager->timeText->GameObject().SetActive(false);
        manager->txtAlive_Language = AddLabel("txtAlive_Language");
        manager->txtGuide_1 = AddLabel("txtGuide_1");
        root->SetActive(true);
    }
};

TEST(ArenaModes, TheStartIsSentAndTheBusIsCleanedUp) {
    test::Arena arena;
    GameMode_Normal mode;
    mode.Init();
    EXPECT_EQ(mode.ModeState1(), ModeState::Start);
    int heard = 0;
    FightBus<ModeMsg::DropArea>::Listen(mode.Notify(), Callback<int, int>::From([&](int, int) { ++heard; }));
    // Clear drops the listeners, so the message sent next reaches nobody. The send itself must
    // still work on a cleared bus.
    mode.Clear();
    FightBus<ModeMsg::DropArea>::Send(mode.Notify(), 1, 2);
    EXPECT_EQ(heard, 0);
}

TEST(ArenaModes, TheMasterSyncsTheClockAtTwoPastEveryHalfMinute) {
    ArenaScene scene;
    // A value that is no whole second tells the two sources apart: 87.5 in the calls comes from
    // the launcher's clock, not from the second passed in.
    scene.launcher->gameTimeFloat = 87.5f;
    GameMode_Normal mode;
    for (int now = 0; now <= 95; ++now) mode.GameCountDownEverySec(now);
    EXPECT_EQ(scene.manager->refreshed, (std::vector<float>{87.5f, 87.5f, 87.5f, 87.5f}));  // 2, 32, 62, 92
    EXPECT_FLOAT_EQ(scene.launcher->gameTimeFloat, 87.5f);
}

TEST(ArenaModes, SoloRankBringsTheBossInOnceAtTwoMinutes) {
    ArenaScene scene;
    Drelm::Net::Room& room = Drelm::Net::DrelmNetwork::CurrentRoom();
    // The room is reached through a static accessor and is not owned by the scene, so the count is
    // put to zero at the start and again at the end.
    room.BossCreatedTimes = 0;
    GameMode_SoloRank mode;
    {
        // The shipped build packs no arena boss: the room logs the missing template.
        test::ExpectError missing("Boss: no such template");
        // The guard is in a block of its own, so it covers only this first call; the error is
        // expected exactly once.
        mode.GameCountDownEverySec(120);
        EXPECT_EQ(missing.Count(), 1);
    }
    EXPECT_TRUE(scene.manager->refreshed.empty()) << "the boss second is no sync second";
    Drelm::Net::RoomDataExtensions::SetRoomBossCreatedTimes(room, 1);
    mode.GameCountDownEverySec(120);  // a boss exists: nothing is made, nothing logged
    // 122 is 4 times 30 plus 2 and so a sync second; 120 divides by 30 with nothing left and is
    // not, which is why the list was still empty above.
    mode.GameCountDownEverySec(122);
    EXPECT_EQ(scene.manager->refreshed.size(), 1u);
    room.BossCreatedTimes = 0;
}

TEST(MyGameManager, SetsUpTheSceneWhenCreatedAndOnItsFirstFrame) {
    ArenaScene scene(false);
    // The language is set before Build, because the manager writes its label texts during set-up;
    // set afterwards, it would come too late for "Alive:".
    SystemLanguage.Set("English");
    scene.Build();
    MyGameManager& manager = *scene.manager;
    EXPECT_EQ(MyGameManager::Instance(), &manager);
    EXPECT_TRUE(scene.launcher->isReadOnly);
    EXPECT_TRUE(manager.timeText->GameObject().ActiveSelf());
    EXPECT_FALSE(manager.Obj_SettingPanel->ActiveSelf());
    EXPECT_FALSE(manager.objBg->ActiveSelf());
    EXPECT_EQ(manager.txtAlive_Language->Text(), "Alive:");
    EXPECT_TRUE(manager.Tog_Music->IsOn() && manager.Tog_MusicBg->IsOn());
    EXPECT_TRUE(manager.Tog_OperationFix->IsOn());
    EXPECT_FALSE(manager.Tog_OperationMove->IsOn());

    // The room state is checked only after a step, since it is set on the manager's first frame
    // and not when it is created.
    scene.arena.Step(0.05f);
    EXPECT_EQ(scene.launcher->gameRoomState, GameRoomState::InGame);
}

TEST(MyGameManager, TogglesClickThenSaveTheirSettings) {
    ArenaScene scene;
    engine::Audio& audio = engine::Audio::Of(scene.arena.World());
    ASSERT_TRUE(audio.Open(engine::AudioOutput::Loopback));
    engine::Ref<engine::GameObject> musicRoot = engine::GameObject::Create("Music");
    MgrMusic& music = musicRoot->AddComponent<MgrMusic>();
    // The clip carries the name MgrMusic::Sound_Click, so the manager's click finds it by that
    // name, and the source's clip name can be compared below.
    const engine::AudioClip click = test::Sine(std::string(MgrMusic::Sound_Click), 440, 0.1f);
    music.AddClip(click);

    scene.manager->Tog_MusicBg->SetIsOn(false);
    // The default given here is 1, so reading 0 proves that the toggle saved its value; a key
    // never written would give 1.
    EXPECT_EQ((Pref<int>{MgrMusic::IsPlayBGMKey, 1}.Get()), 0);
    ASSERT_TRUE(music.ShotAudioSource2D);
    EXPECT_EQ(music.ShotAudioSource2D->ClipName(), MgrMusic::Sound_Click);

    scene.manager->Tog_Music->SetIsOn(false);
    EXPECT_EQ((Pref<int>{MgrMusic::IsPlayClipKey, 1}.Get()), 0);

    scene.manager->Tog_OperationFix->SetIsOn(false);
    // The key counts the other way round: fixed on is stored as 0 and fixed off as 1, and
    // BattleOpType is true for 1. The default is 0 here, so the 1 must have been saved.
    EXPECT_EQ((Pref<int>{MgrMusic::BattleOpTypeKey, 0}.Get()), 1);
    EXPECT_TRUE(music.BattleOpType);
    scene.manager->Tog_OperationFix->SetIsOn(true);
    EXPECT_EQ((Pref<int>{MgrMusic::BattleOpTypeKey, 0}.Get()), 0);
    EXPECT_FALSE(music.BattleOpType);

    // A manager made later reads the saved settings.
    scene.manager->Tog_OperationFix->SetIsOn(false);
    engine::Destroy(*scene.root);
    scene.arena.Step(0.02f);
    scene.Build();
    EXPECT_FALSE(scene.manager->Tog_MusicBg->IsOn());
    EXPECT_FALSE(scene.manager->Tog_Music->IsOn());
    EXPECT_FALSE(scene.manager->Tog_OperationFix->IsOn());
    EXPECT_TRUE(scene.manager->Tog_OperationMove->IsOn());
}

TEST(MyGameManager, ThePingIsRedrawnEveryTwoSecondsWithItsColourMarker) {
    ArenaScene scene;
    MyGameManager& manager = *scene.manager;
    std::vector<int> pings;
    // Thirty draws, each followed by a step of 2.05 seconds, a little over the interval of two, so
    // that a new ping is due each time round.
    for (int draw = 0; draw < 30; ++draw) {
        const int ping = manager.Ping();
        pings.push_back(ping);
        EXPECT_GE(ping, MyGameManager::kPingMin);
        EXPECT_LE(ping, MyGameManager::kPingMax);
        // The border belongs to green: at 50 the green marker shows, at 51 the yellow one, and
        // never both.
        EXPECT_EQ(manager.objYellow->ActiveSelf(), ping > 50) << ping;
        EXPECT_EQ(manager.objGreen->ActiveSelf(), ping <= 50) << ping;
        engine::GameObject& shown = ping > 50 ? *manager.objYellow : *manager.objGreen;
        EXPECT_EQ(shown.GetComponentInChildren<engine::Label>()->Text(), std::to_string(ping));
        scene.arena.Step(2.05f);
    }
    // std::unique only removes equal neighbours, so the list is sorted first; what remains is the
    // number of different pings.
    std::sort(pings.begin(), pings.end());
    EXPECT_GT(std::unique(pings.begin(), pings.end()) - pings.begin(), 5) << "the ping is drawn anew";
}

TEST(MyGameManager, TheOfflineMarkerShowsTheBackgroundForTwoSeconds) {
    ArenaScene scene;
    MyGameManager& manager = *scene.manager;
    manager.objOffline->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(manager.objBg->ActiveSelf());
    scene.arena.Step(1.0f);
    manager.OnClickOffline();  // already shown: the first two seconds stand
    // At 2.1 seconds the first two-second wait has run out. Had the second click at 1.0 restarted
    // it, the background would stay until 3.0 and still be showing here.
    scene.arena.Step(1.1f);
    EXPECT_FALSE(manager.objBg->ActiveSelf());
}

TEST(MyGameManager, NameColoursAreDrawnWithoutRepeatUntilOnlyWhiteIsLeft) {
    ArenaScene scene;
    std::vector<engine::Color> drawn;
    drawn.reserve(10);
    for (int i = 0; i < 10; ++i) drawn.push_back(scene.manager->GetNameColor());
    const std::vector<engine::Color> start = MyGameManager::StartColors();
    ASSERT_EQ(start.size(), 10u);
    EXPECT_FLOAT_EQ(start[0].r * 255, 243);
    EXPECT_FLOAT_EQ(start[9].b * 255, 162);
    // Each starting colour must turn up exactly once among the ten draws, which rules out both
    // repeats and omissions.
    for (const engine::Color& color : start)
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), color), 1)
            << color.r << " " << color.g << " " << color.b;
    // If all orders are equally likely, the draw matches the list order once in 10!, or 3,628,800,
    // runs.
    EXPECT_NE(drawn, start) << "the draw is random, not in list order";
    EXPECT_TRUE(scene.manager->ColorList.empty());
    // An eleventh draw finds the list empty and gets white instead of failing.
    EXPECT_EQ(scene.manager->GetNameColor(), engine::Color::White());
}

TEST(MyGameManager, DropAreaGoesOnTheModeBusAndTheClockToTheLauncher) {
    ArenaScene scene;
    std::vector<int> heard;
    FightBus<ModeMsg::DropArea>::Listen(scene.arena.Mode().Notify(),
                                        Callback<int, int>::From([&](int s, int i) {
                                            heard = {s, i};
                                        }));
    scene.manager->RPC_DropArea(2, 5);
    EXPECT_EQ(heard, (std::vector<int>{2, 5}));
    scene.manager->RPC_RefreshGameTime(12.5f);
    EXPECT_FLOAT_EQ(scene.launcher->gameTimeFloat, 12.5f);
}

// Leaving loads the lobby: an empty one here.
void UseEmptyLobby(test::Arena& arena) {
    engine::SceneManager& scenes = arena.World().Scenes();
    // The order of the list sets the build index: the lobby is 0 and the fight 1. The builder
    // reports success for any scene and puts nothing in it.
    scenes.SetBuildList({"Scene_Ui_New", "Fight"});
    scenes.SetBuilder([](engine::Scene&) { return true; });
}

TEST(MyGameManager, AResumeAfterAVideoChangesNothingAndClearsTheFlag) {
    ArenaScene scene;
    // With LookAds set, the resume neither ends the match nor leaves the room; it uses the flag
    // up, so the flag covers one resume only.
    scene.manager->LookAds = true;
    scene.arena.World().SetPaused(true);
    scene.arena.World().SetPaused(false);
    EXPECT_FALSE(scene.manager->LookAds);
    EXPECT_NE(GameModeManager::Instance(), nullptr);
    EXPECT_EQ(scene.arena.Mode().ModeState1(), ModeState::MissionStart);
}

TEST(MyGameManager, AResumeEndsTheMatchWhenTheRoomIsKept) {
    ArenaScene scene;
    // With _notLeaveRoom set the mode goes to its end, but the mode manager stays, unlike in the
    // next test, where the room is left.
    scene.manager->_notLeaveRoom = true;
    scene.arena.World().SetPaused(true);
    scene.arena.World().SetPaused(false);
    EXPECT_EQ(scene.arena.Mode().ModeState1(), ModeState::End);
    EXPECT_NE(GameModeManager::Instance(), nullptr);
}

TEST(MyGameManager, AResumeOtherwiseLeavesTheRoomForTheLobby) {
    ArenaScene scene;
    UseEmptyLobby(scene.arena);
    engine::Ref<engine::GameObject> buttons = engine::GameObject::Create("Buttons");
    buttons->AddComponent<PlayerButtonEventReg>();
    scene.arena.World().SetPaused(true);
    EXPECT_NE(GameModeManager::Instance(), nullptr) << "a pause alone leaves nothing";
    // Two stages are checked apart: the buttons go off within the resume itself, while the lobby
    // is in place only after a step.
    scene.arena.World().SetPaused(false);
    EXPECT_FALSE(buttons->ActiveSelf()) << "the hero's buttons go first";
    scene.arena.Step(0.05f);
    EXPECT_EQ(GameModeManager::Instance(), nullptr);
    engine::Scene* active = scene.arena.World().Scenes().ActiveScene();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->Name(), "Scene_Ui_New");
}

TEST(MyGameManager, LeftRoomLoadsTheLobbyOnlyFromAnotherScene) {
    ArenaScene scene;
    UseEmptyLobby(scene.arena);
    engine::SceneManager& scenes = scene.arena.World().Scenes();
    // Puts the world in a scene that is not the lobby, so that leaving has something to do.
    scenes.LoadScene("Fight");
    scene.arena.Step(0.02f);
    ASSERT_EQ(scenes.ActiveScene()->BuildIndex(), 1);
    // A fresh manager in the new scene.
    scene.Build();
    scene.manager->OnLeftRoom();
    scene.arena.Step(0.02f);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Scene_Ui_New");
    int loads = 0;
    // Added only after the lobby has loaded, so the count starts at zero and catches just what the
    // second leaving would load.
    scenes.sceneLoaded.Add(engine::Delegate<void(engine::Scene&, engine::LoadSceneMode)>::From(
        [&](engine::Scene&, engine::LoadSceneMode) { ++loads; }));
    scene.Build();
    scene.manager->OnLeftRoom();
    scene.arena.Step(0.02f);
    EXPECT_EQ(loads, 0) << "the lobby is the scene already";
}

struct HandGuideRecorder : engine::Tracked, ArenaHandGuide {
    std::vector<int> steps;
    void SetStep(int step) override { steps.push_back(step); }
};

TEST(ArenaExtensions, AccessorsReadTheSceneExtensionsOrNothing) {
    test::Arena arena;
    EXPECT_TRUE(MyGameMgr_Extensions::GetRebornPositionList().empty());
    EXPECT_TRUE(MyGameMgr_Extensions::GetrankItemList().empty());
    EXPECT_FALSE(MyGameMgr_Extensions::GetRankItemSelf());
    EXPECT_TRUE(MyGameMgr_Extensions::GetTeamRebornPositionList().empty());
    EXPECT_TRUE(MyGameMgr_Extensions::GetTowerCountTextList().empty()) << "no team extension";
    EXPECT_FALSE(MyGameMgr_Extensions::GetNewModeTimeText());
    EXPECT_FALSE(MyGameMgr_Extensions::GetGuideEndObj());
    EXPECT_FALSE(MyGameMgr_Extensions::GetGuideText());

    engine::Ref<engine::GameObject> scene = engine::GameObject::Create("Extensions");
    auto& guide = scene->AddComponent<MyGameMgr_Extensions_LavaGuide>();
    guide.rankItemSelf = scene;
    guide.rebornPosTransList.emplace_back(&scene->Transform());
    auto& lava = scene->AddComponent<MyGameMgr_Extensions_Lava>();
    lava.AliveCount =
        &engine::GameObject::Create("Alive", &scene->Transform())->AddComponent<engine::Label>();
    auto& team = scene->AddComponent<MyGameMgr_Extensions_Team>();
    team.towerCountTextList.push_back(lava.AliveCount);
    team.teamRebornPositionList.push_back(RebornPosition{2, &scene->Transform()});

    // The rank and rebirth accessors below read from this guide, since it holds the instance of
    // the normal extension.
    EXPECT_EQ(MyGameMgr_Extensions_Normal::instance(), &guide) << "the lava guide stands for the normal one";
    EXPECT_EQ(MyGameMgr_Extensions::GetRankItemSelf(), scene);
    EXPECT_EQ(MyGameMgr_Extensions::GetRebornPositionList().size(), 1u);
    EXPECT_EQ(MyGameMgr_Extensions::GetAliveCountText(), lava.AliveCount);
    EXPECT_EQ(MyGameMgr_Extensions::GetTowerCountTextList().size(), 1u);
    ASSERT_EQ(MyGameMgr_Extensions::GetTeamRebornPositionList().size(), 1u);
    EXPECT_EQ(MyGameMgr_Extensions::GetTeamRebornPositionList()[0].teamId, 2);

    guide.SetStep(2);  // nothing connected: goes nowhere
    HandGuideRecorder recorder;
    // Steps sent before the connection are lost and not kept for later: the recorder sees 3 and
    // not the earlier 2.
    ArenaLinks::Current().handGuide.Connect(recorder);
    guide.SetStep(3);
    EXPECT_EQ(recorder.steps, std::vector<int>{3});
}

TEST(ArenaExtensions, TheRankPanelSwitchShowsTwelveOrFiveRows) {
    test::Arena arena;
    // Starts at 0 so that the 10 read after the first step can only have been written by the
    // extension.
    arena.Room().RankShowCount = 0;
    engine::Ref<engine::GameObject> scene = engine::GameObject::Create("Extensions");
    // Off until the rows, button and arrows are assigned, for the same reason as in
    // ArenaScene::Build.
    scene->SetActive(false);
    auto& normal = scene->AddComponent<MyGameMgr_Extensions_Normal>();
    // Fifteen rows are more than either limit, so both 12 and 5 have rows to hide.
    for (int i = 0; i < 15; ++i)
        normal.rankItemList.push_back(engine::GameObject::Create("Row", &scene->Transform()));
    engine::Ref<engine::GameObject> switchObject = engine::GameObject::Create("Switch", &scene->Transform());
    switchObject->AddComponent<engine::RectTransform>();
    normal.rankPanelSwitchBtn = &switchObject->AddComponent<engine::Button>();
    normal.rankPanelSwitchObj_UP = engine::GameObject::Create("Up", &scene->Transform());
    normal.rankPanelSwitchObj_DOWN = engine::GameObject::Create("Down", &scene->Transform());
    scene->SetActive(true);
    arena.Step(0.02f);
    EXPECT_EQ(arena.Room().RankShowCount, 10);

    auto shownRows = [&] {
        return std::count_if(normal.rankItemList.begin(), normal.rankItemList.end(),
                             [](const auto& row) { return row->ActiveSelf(); });
    };
    auto* rect = switchObject->GetComponent<engine::RectTransform>();
    EXPECT_EQ(shownRows(), 5);
    EXPECT_FALSE(normal.rankPanelSwitchObj_UP->ActiveSelf());
    EXPECT_TRUE(normal.rankPanelSwitchObj_DOWN->ActiveSelf());
    EXPECT_EQ(rect->SizeDelta(), (engine::Vec2{360, 300}));

    // The click opens the panel, which swaps the two markers and raises the button from 300 to 565
    // while its width stays 360.
    normal.rankPanelSwitchBtn->onClick.Invoke();
    EXPECT_TRUE(normal.rankPanelIsOpen);
    EXPECT_EQ(shownRows(), 12);
    EXPECT_TRUE(normal.rankPanelSwitchObj_UP->ActiveSelf());
    EXPECT_FALSE(normal.rankPanelSwitchObj_DOWN->ActiveSelf());
    EXPECT_EQ(rect->SizeDelta(), (engine::Vec2{360, 565}));

    normal.rankPanelSwitchBtn->onClick.Invoke();
    EXPECT_EQ(shownRows(), 5);
}

TEST(BattleResultInfo, TakesTheFighterRecordAndLiftsThePodium) {
    auto data = std::make_shared<PlayerPrivateData>();
    data->PlayerID = "u1";
    data->NickName = "Ann";
    data->PlayerScore = 40;
    data->ScoreArray = {5, 2, 3};
    data->SkillIDList = {11, 12, 13, 14};
    data->RuneSkillIDList = {"r1", "r2", "r3"};
    const struct {
        int rank;
        int sortNum;
    } cases[] = {{1, 3000046}, {2, 2000046}, {3, 1000046}, {4, 46}, {9, 46}};
    // The first three ranks add 3,000,000, 2,000,000 and 1,000,000, so a podium row sorts above
    // the rest as long as plain scores stay under a million; ranks 4 and 9 add nothing.
    for (const auto& c : cases) {
        BattleResultInfo row(c.rank, data);
        EXPECT_EQ(row.sortNum, c.sortNum) << c.rank;  // 40 + 5 + 3 − 2 and the podium bonus
        EXPECT_EQ(row.battleRank, c.rank);
    }
    BattleResultInfo row(1, data);
    EXPECT_EQ(row.userId, "u1");
    EXPECT_EQ(row.roleName, "Ann");
    // 11 + 12 + 13 is 36, so one sum covers the three skills, and the fourth id goes to skillTfId.
    EXPECT_EQ(row.skill1Id + row.skill2Id + row.skill3Id, 36);
    EXPECT_EQ(row.skillTfId, 14);
    EXPECT_EQ(row.runeSkill3, "r3");
    EXPECT_EQ(row.battleKillNum, 5);
    EXPECT_EQ(row.battleBeKillNum, 2);
    EXPECT_EQ(row.battleAssistNum, 3);

    data->SkillIDList = {11, 12, 13};
    EXPECT_EQ(BattleResultInfo(1, data).skillTfId, 0) << "a fourth only when there are exactly four";
    // With fewer than three entries nothing is taken, not even the ids that are there: skill1Id is
    // 0 and runeSkill1 is empty although both lists have a first entry.
    data->SkillIDList = {11, 12};
    data->RuneSkillIDList = {"r1", "r2"};
    const BattleResultInfo few(1, data);
    EXPECT_EQ(few.skill1Id, 0);
    EXPECT_EQ(few.runeSkill1, "");
}

}  // namespace
}  // namespace game
