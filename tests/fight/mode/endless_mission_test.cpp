// The endless court's wave loop: a new or resumed run, the wave budgets and the monsters'
// growth with the level, the level-up after a cleared wave (once, and only for the hero's
// enemies), the win after the last level, and a run whose row is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/endless/ref_endless_config_list.h"
#include "config/monster/ref_monster_list.h"
#include "config/table_keys.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/mode/game_mode_endless.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/level_fixture.h"
#include "fight/mode/missions/endless_mission.h"
#include "fight/records/skill_target.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/trigger_test_support.h"
#include "fight/skill/triggers/summon_triggers.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_progress.h"
#include "support/log_guard.h"
#include "ui/fight/choice/skill_panel_endless.h"
#include "ui/fight/hud/wnd_game_console.h"
#include "ui/fight/result/endless_result_panel.h"
#include "ui/fight/ui_fight_base.h"

namespace game {
namespace {

namespace Save = GameDataManager;

constexpr int kStill = 990;
constexpr int kGroup = 9001;
// Rows of a made-up challenge (day 3): row kFirstRow + s − 1 is stage s.
constexpr int kFirstRow = 900;
// The shipped settings: budget +30 %, health +5 %, attack +30 and 20 gold a level.
constexpr int kLevelGold = 20;

void AddRows() {
    for (int stage = 1; stage <= SubMission_Endless::NewMaxLevel; ++stage) {
        EndlessConfigData row;
        row.Id = kFirstRow + stage - 1;
        row.Level = stage;
        row.DayOfWeek = 3;
        row.TotalHp = 300;
        row.BaseHp = 20;
        row.MonsterPool = std::to_string(kGroup) + "_" + std::to_string(kGroup);
        row.DropReward = "5001_5005_1";
        row.LevelAttack = 8;
        RefEndlessConfigList::Instance().Rows().Add(row);
    }
}

int RowOf(int stage) { return kFirstRow + stage - 1; }

// The endless mode as its start leaves it, without the court's scene: fighter ids from 101.
class EndlessMode : public GameModeEndless {
public:
    EndlessMode() { _playerIndex = 100; }
};

// An endless run in the test arena: the endless mode, the fight's panels and one endless step.
class EndlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        test::LevelFixture::AddMonster(kStill, 100);
        test::LevelFixture::AddGroup(kGroup, kStill, 40);
        AddRows();
        endless = &dynamic_cast<GameModeEndless&>(level.RunningMode());
        // Leaving the run loads the lobby: an empty one here.
        engine::SceneManager& scenes = level.World().World().Scenes();
        scenes.SetBuildList({"Scene_Ui_New"});
        scenes.SetBuilder([](engine::Scene&) { return true; });
        engine::Ref<engine::GameObject> rootObject = engine::GameObject::Create("UIFightBase");
        rootObject->AddComponent<engine::RectTransform>();
        root = &rootObject->AddComponent<UIFightBase>();
        level.World().ModeManager().uiFightBase = root;
        root->Init();
        result = root->EndlessResultPanel.TryGet();
        ASSERT_TRUE(result);
        step = &level.AddStep<SubMission_Endless>();
        step->SpawnRangeTime = {0.1f, 0.1f};
        // Passives are offered in a run only.
        gameDataRoomType.Set(static_cast<int>(RoomType::BlateEndless));
        Save::CurrentEcId.Set(RowOf(1));
    }

    // Choices are left out of the runs that test the waves.
    void WithChoicePanel() {
        endless->SkillPanel = &SkillPanel_Endless::Create(&root->Transform())->GameObject();
    }
    engine::Ref<SkillPanel_Endless> Choice() const {
        return endless->SkillPanel->GetComponent<SkillPanel_Endless>();
    }

    void Start(int stage) {
        Save::CurrentEcId.Set(RowOf(stage));
        level.Start(*step);
    }

    // Steps until the wave's budget is spent and its monsters stand, then kills them all.
    void ClearWave() {
        level.StepUntil([&] { return !step->NeedWarning() && step->TotalHp <= 0; }, 60.0f);
        level.KillAll();
    }

    test::LevelFixture level{1, std::make_unique<EndlessMode>()};
    GameModeEndless* endless = nullptr;
    UIFightBase* root = nullptr;
    EndlessResultPanel* result = nullptr;
    SubMission_Endless* step = nullptr;
};

TEST_F(EndlessRun, ANewRunFromALaterRowOwesThatManyChoicesAndPaysTheirGoldAtOnce) {
    WithChoicePanel();
    Start(5);
    EXPECT_EQ(step->DiffcultLevel(), 5);
    EXPECT_EQ(endless->DiffultLevel, 5);
    EXPECT_EQ(step->EcId(), RowOf(5));
    ASSERT_TRUE(Choice()->IsOpen());
    EXPECT_EQ(Choice()->passivePoint(), 5);
    EXPECT_EQ(result->TotalGold(), 5 * kLevelGold);
    EXPECT_EQ(step->TotalHp, 0) << "the first wave waits for its warning";
    EXPECT_TRUE(step->NeedWarning());
}

struct Resume {
    const char* chosen;
    int owed;
};

class EndlessResume : public EndlessRun, public ::testing::WithParamInterface<Resume> {};

TEST_P(EndlessResume, OwesTheChoicesNotYetTakenAndKeepsItsGold) {
    WithChoicePanel();
    GameProgressData snapshot;
    snapshot.GameMode = RoomType::BlateEndless;
    snapshot.LevelId = RowOf(7);
    snapshot.Gold = 130;
    MgrNewMain::GameProgressData() = snapshot;
    Save::EndlessHaveChoosen.Set(GetParam().chosen);
    level.Start(*step);
    EXPECT_EQ(step->DiffcultLevel(), 7);
    EXPECT_EQ(endless->DiffultLevel, 7);
    EXPECT_EQ(result->TotalGold(), 130) << "a resumed run is paid no levels again";
    EXPECT_EQ(Choice()->IsOpen(), GetParam().owed > 0);
    if (GetParam().owed > 0) {
        EXPECT_EQ(Choice()->passivePoint(), GetParam().owed);
    }
    MgrNewMain::GameProgressData().reset();
}

// At level 7: nothing recorded, the choices up to level 4 taken, all of them taken.
INSTANTIATE_TEST_SUITE_P(AtLevel7, EndlessResume,
                         ::testing::Values(Resume{"", 7}, Resume{R"({"Level":4,"Passives":""})", 3},
                                           Resume{R"({"Level":7,"Passives":""})", 0}));

TEST_F(EndlessRun, TheWaveBudgetAndItsMonstersGrowWithTheLevel) {
    Start(5);
    level.StepUntil([&] { return !step->NeedWarning(); }, 5.0f);
    // ceil((0.3 × 4 + 1) × 300) before the first monster is charged.
    const int charged = 660 - step->TotalHp;
    const std::vector<CharacterBaseCtrl*> monsters = level.Enemies();
    ASSERT_EQ(monsters.size(), 1u);
    EXPECT_EQ(charged, 120) << "the drawn health 100 and the row's 20";
    EXPECT_EQ(monsters[0]->MaxHealth, 144) << "ceil((0.05 × 4 + 1) × 120): no chapter difficulty";
    EXPECT_EQ(monsters[0]->ppData->PlayerScore, 1);
    EXPECT_EQ(monsters[0]->ppData->Attack, 8 + 120) << "the row's attack and 30 a level";
}

TEST_F(EndlessRun, AClearedWaveRaisesTheLevelOnceASecondLaterAndPaysItsGold) {
    Start(1);
    ClearWave();
    const int gold = result->TotalGold();
    EXPECT_TRUE(step->LevelUpPending());
    level.World().Step(0.9f);
    EXPECT_EQ(step->DiffcultLevel(), 1) << "the level-up waits one second";
    level.World().Step(0.2f);
    EXPECT_EQ(step->DiffcultLevel(), 2);
    EXPECT_EQ(endless->DiffultLevel, 2);
    EXPECT_EQ(step->EcId(), RowOf(2));
    EXPECT_EQ(result->TotalGold(), gold + kLevelGold);
    EXPECT_EQ(Save::EndlessBossId.Get(), 0);
    // The next wave's warning comes on the first frame of the new level.
    level.World().Step(0.1f);
    EXPECT_FALSE(step->NeedWarning());
    EXPECT_EQ(step->EcData().Id, RowOf(2));
    EXPECT_GT(step->TotalHp, 0);
}

TEST_F(EndlessRun, DeathsInTheWaitArmNoSecondLevelUp) {
    Start(1);
    level.StepUntil([&] { return !step->NeedWarning() && step->TotalHp <= 0; }, 60.0f);
    const std::vector<CharacterBaseCtrl*> monsters = level.Enemies();
    ASSERT_GE(monsters.size(), 2u);
    // The last two fall together: the first still sees the second, the second arms the level-up.
    level.KillAll();
    // A late death in the wait (a monster that came out of nowhere) finds the level-up pending.
    engine::Ref<PlayerCtrl> late = level.World().SpawnMonster(kStill, {6, 0, 0});
    ASSERT_TRUE(late);
    late->OnDamage(999999, level.Hero().OwnerID(), {}, 0, nullptr, 0.0f);
    level.World().Step(1.5f);
    EXPECT_EQ(step->DiffcultLevel(), 2) << "one wave, one level";
    EXPECT_EQ(result->TotalGold(), 2 * kLevelGold) << "the start's level and one cleared wave";
}

TEST_F(EndlessRun, DeathsOnTheHerosSideClearNoWave) {
    Start(1);
    level.StepUntil([&] { return !step->NeedWarning() && step->TotalHp <= 0; }, 60.0f);
    std::vector<CharacterBaseCtrl*> monsters = level.Enemies();
    ASSERT_GE(monsters.size(), 1u);
    for (size_t i = 1; i < monsters.size(); ++i)
        monsters[i]->OnDamage(999999, level.Hero().OwnerID(), {}, 0, nullptr, 0.0f);
    ASSERT_EQ(level.Enemies().size(), 1u);
    // A ghost of the hero's side expires with one enemy left.
    engine::Ref<PlayerCtrl> ghost = level.World().Room().CreateGhost(
        level.Hero().SideID(), *RefMonsterList::Instance().Get(kStill), {-4, 0.8f, 0}, {});
    ASSERT_TRUE(ghost);
    ghost->OnDamage(999999, "", {}, 0, nullptr, 0.0f);
    level.World().Step(1.5f);
    EXPECT_FALSE(step->LevelUpPending());
    EXPECT_EQ(step->DiffcultLevel(), 1) << "the wave's last enemy still stands";
    level.KillAll();
    level.World().Step(1.5f);
    EXPECT_EQ(step->DiffcultLevel(), 2);
}

TEST_F(EndlessRun, ClearingTheLastLevelWinsTheRunWithTheLastRow) {
    Start(SubMission_Endless::NewMaxLevel);
    ClearWave();
    level.World().Step(1.1f);
    EXPECT_EQ(endless->DiffultLevel, SubMission_Endless::NewMaxLevel + 1);
    EXPECT_EQ(endless->ModeState1(), ModeState::End) << "the mode's game over";
    ASSERT_TRUE(result->Opened());
    EXPECT_NE(result->LevelTxt->Text().find("20"), std::string::npos);
    EXPECT_EQ(Save::Endless_WaterId.Get(), SubMission_Endless::NewMaxLevel) << "the day's record";
    EXPECT_FALSE(step->NeedWarning()) << "no wave after the last";
}

TEST_F(EndlessRun, TheHerosLastDeathOpensTheResultOnceWithTheRunsGoldPaidOnce) {
    Start(3);
    endless->endlessConfig = step->EcData();
    endless->ReviveCount = 0;
    const int64_t gold = Save::PlayerCurrencyGD.Get();
    endless->PlayerDie(Save::PlayerID.Get());
    level.World().Step(0.9f);
    EXPECT_FALSE(result->Opened()) << "the decision waits one second";
    level.World().Step(0.2f);
    ASSERT_TRUE(result->Opened());
    ASSERT_FALSE(result->Rewards().empty());
    EXPECT_EQ(result->Rewards()[0].RewardParam, std::to_string(3 * kLevelGold)) << "the start's three levels";
    int64_t listed = 0;
    for (const RewardData& reward : result->Rewards())
        if (reward.RewardType == RewardType::Gold) listed += std::stoll(reward.RewardParam);
    result->RecvReward(1);
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), gold + listed) << "paid once";
}

TEST_F(EndlessRun, ABossWaveRisesTheSavedBossWithTheLevelsGrowth) {
    constexpr int kBoss = 992;
    test::LevelFixture::AddMonster(kBoss, 500);
    MonsterData& row = *RefMonsterList::Instance().Get(kBoss);
    row.Type = 1;
    row.TopHp = 800;
    engine::Ref<engine::GameObject> point = engine::GameObject::Create("BossPoint");
    point->Transform().SetPosition({8, 0, 0});
    step->BossSpawnTrans = &point->Transform();
    Start(3);
    Save::EndlessBossId.Set(kBoss);
    const int budget = step->TotalHp;
    step->SpawnBoss();
    CharacterBaseCtrl* boss = nullptr;
    for (CharacterBaseCtrl* enemy : level.Enemies())
        if (enemy->ppData->MonsterId == kBoss) boss = enemy;
    ASSERT_TRUE(boss);
    // A draw in [Hp, TopHp) and the row's 20 are charged to the wave.
    const int charged = step->TotalHp - budget;
    EXPECT_GE(charged, 500 + 20);
    EXPECT_LT(charged, 800 + 20);
    EXPECT_EQ(boss->MaxHealth, static_cast<int>(std::ceil(1.1 * charged))) << "the wave's health growth";
    EXPECT_EQ(boss->ppData->Attack, 8 + 60);
    EXPECT_NEAR(boss->Transform().Position().x, 8.0f, 0.01f);
    EXPECT_EQ(Save::EndlessBossId.Get(), kBoss);
}

TEST_F(EndlessRun, SummonsAndSplitsGrowWithTheWavesLevel) {
    // Summons look for the mission manager's running step: the endless step comes after a first
    // one, as in a level, and the move on to it starts it.
    Save::CurrentEcId.Set(RowOf(5));
    level.Mission().Missions = {engine::Ref<SubMission>(), engine::Ref<SubMission>(step)};
    level.Mission().NextSubStep();
    ASSERT_EQ(GameModeEndless::Step(), step);
    level.StepUntil([&] { return !level.Enemies().empty(); }, 5.0f);
    ASSERT_FALSE(level.Enemies().empty());
    CharacterBaseCtrl& caster = *level.Enemies().front();
    const RuneSkillData record = test::EnemyRecord("20000051");
    const auto made = [&](auto params) {
        std::vector<CharacterBaseCtrl*> before = level.Enemies();
        SubSkillPtr cast =
            test::OneTriggerCast(caster, record, params,
                                 std::make_shared<SkillTarget>(engine::Vec3{}, engine::Vec3{}, "0",
                                                               SkillTargetEnum::Enemy, false));
        cast->StartLogic(caster.OwnerID());
        std::vector<CharacterBaseCtrl*> found;
        for (CharacterBaseCtrl* enemy : level.Enemies())
            if (std::find(before.begin(), before.end(), enemy) == before.end()) found.push_back(enemy);
        return found;
    };
    // A ring split starts from the row's health, the guard from 3 % of it; the day adds 20 and
    // level 5 adds a fifth: ceil(1.2 × 120) and ceil(1.2 × 23).
    const std::vector<CharacterBaseCtrl*> children = made(cast::Division360{.param = {kStill, kStill}});
    ASSERT_EQ(children.size(), 2u);
    for (CharacterBaseCtrl* child : children) {
        EXPECT_EQ(child->MaxHealth, 144);
        EXPECT_EQ(child->ppData->Attack, 8 + 120);
    }
    const std::vector<CharacterBaseCtrl*> guard = made(cast::Summon4Boss{.summoned = kStill});
    ASSERT_EQ(guard.size(), 1u);
    EXPECT_EQ(guard[0]->MaxHealth, 28);
    EXPECT_EQ(guard[0]->ppData->Attack, 8 + 120);
}

TEST_F(EndlessRun, ARunWhoseRowIsMissingIsLeft) {
    test::ExpectError expected("无尽配置不存在,id:99999");
    Save::CurrentEcId.Set(99999);
    level.Start(*step);
    EXPECT_EQ(step->TotalHp, 0) << "no wave without a row";
    level.World().Step(1.0f);
    EXPECT_GE(expected.Count(), 1);
    EXPECT_TRUE(level.World().World().Scenes().SceneByName("Scene_Ui_New")) << "the lobby loads";
    EXPECT_TRUE(Save::GameProgressData.Get().empty()) << "the snapshot is dropped";
    EXPECT_FALSE(MgrNewMain::GameProgressData());
}

}  // namespace
}  // namespace game
