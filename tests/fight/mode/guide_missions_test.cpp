// The tutorial's steps: how a step hands on to the next and records the tutorial step, and
// what each kind waits for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/role/ref_role_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/buff/body_support.h"
#include "fight/controls/player_move_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/level_fixture.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/guide_missions.h"
#include "fight/skill/component/skill_component_base.h"
#include "profile/common/common_inventory.h"
#include "profile/save/keys_profile.h"
#include "profile/save/keys_progress.h"

namespace game {
namespace {

// The tests add this monster row, and the group below, to the tables themselves where they need
// them.
constexpr int kStill = 990;
constexpr int kGroup = 9001;

/// A guide step that ends only when told, and notes the tutorial step saved when it started.
class ProbeStep : public SubMission_GuideBase {
public:
    // The base start runs first. The tutorial step is then read as saved at that moment, which
    // shows whether the step before had already written its own.
    void SubMissionStart() override {
        SubMission_GuideBase::SubMissionStart();
        ++starts;
        levelAtStart = GameDataManager::HandGuideLevel.Get();
    }
    int starts = 0;
    // -1 stands for a step that never started, which a saved tutorial step of 0 could not show.
    int levelAtStart = -1;
};

/// The level's steps after an empty first slot, which the manager's first `NextSubStep` skips.
template <class... Steps>
void RunSteps(test::LevelFixture& level, Steps&... steps) {
    engine::Ref<engine::GameObject> slot = engine::GameObject::Create("Slot", &level.Mission().Transform());
    // The list is replaced as a whole, in the order of the arguments, so the order in the call
    // decides which step follows which.
    level.Mission().Missions = {&slot->AddComponent<ProbeStep>(), &steps...};
    level.Mission().NextSubStep();
}

// The first step ends at 0 s with a delay of 2 s, and the second press comes at 1 s. If that press
// started a delay of its own, it would run out at 3 s, inside the 4 s stepped in all, and the
// third step would start.
TEST(GuideStep, ASecondEndDuringTheDelayIsIgnoredSoNoTutorialStepIsSkipped) {
    test::LevelFixture level;
    GameDataManager::HandGuideLevel.Set(0);
    auto& first = level.AddStep<ProbeStep>("First");
    auto& second = level.AddStep<ProbeStep>("Second");
    auto& third = level.AddStep<ProbeStep>("Third");
    first.GuideStep = 1;
    first.EndDelayTime = 2;
    second.GuideStep = 2;
    RunSteps(level, first, second, third);

    first.SubMissionEnd();
    level.World().Step(1.0f);
    first.SubMissionEnd();  // a second press while the closing tip shows
    // The step counts as ended at once. Only the hand-over to the next one waits for the delay.
    EXPECT_EQ(first.State(), MissionState::End);
    EXPECT_EQ(second.starts, 0) << "the delay holds the next step back";
    level.World().Step(3.0f);

    EXPECT_EQ(second.starts, 1);
    EXPECT_EQ(third.starts, 0) << "the second end call skipped a step";
    EXPECT_EQ(level.Mission().CurSubMission(), &second);
    EXPECT_EQ(GameDataManager::HandGuideLevel.Get(), 1);
}

// Pins an order that is easy to turn round by mistake: the next step starts inside the end call
// and still reads the old value 0, and only then is 3 saved. A step that reads the tutorial step
// in its start depends on this.
TEST(GuideStep, WithoutADelayTheNextStepStartsAtOnceAndTheTutorialStepIsSavedAfterIt) {
    test::LevelFixture level;
    GameDataManager::HandGuideLevel.Set(0);
    auto& first = level.AddStep<ProbeStep>("First");
    auto& second = level.AddStep<ProbeStep>("Second");
    first.GuideStep = 3;
    RunSteps(level, first, second);

    first.SubMissionEnd();
    EXPECT_EQ(second.starts, 1);
    EXPECT_EQ(second.levelAtStart, 0) << "the next step started before the save";
    EXPECT_EQ(GameDataManager::HandGuideLevel.Get(), 3);
}

TEST(GuideStep, TheDelayRunsOnPlayTimeAndWaitsWhileTheGameIsFrozen) {
    test::LevelFixture level;
    auto& first = level.AddStep<ProbeStep>("First");
    auto& second = level.AddStep<ProbeStep>("Second");
    first.EndDelayTime = 2;
    RunSteps(level, first, second);

    first.SubMissionEnd();
    engine::World::Current().SetTimeScale(0.0f);  // a panel freezes the fight
    // Five frozen seconds are more than twice the delay, so a timer on wall-clock time would have
    // let the second step start.
    level.World().Step(5.0f);
    EXPECT_EQ(second.starts, 0);
    engine::World::Current().SetTimeScale(1.0f);
    level.World().Step(2.5f);
    EXPECT_EQ(second.starts, 1);
}

TEST(GuideStep, TheLastStepOfALevelEndsItAfterItsDelay) {
    test::LevelFixture level;
    auto& only = level.AddStep<ProbeStep>("Only");
    only.EndDelayTime = 1;
    RunSteps(level, only);
    only.SubMissionEnd();
    // The second call comes while the delay is still running. The level must end once, not once
    // for each call.
    only.SubMissionEnd();
    level.World().Step(2.0f);
    EXPECT_EQ(level.Mode().missionEnds, 1);
}

// The two distances lie on either side of the limit of about 1.414: 1.4 squared is 1.96, below 2,
// and 1.5 squared is 2.25, above it.
TEST(GuideMove, TheHeroArrivesWithinTheSquareRootOfTwoOfTheDestination) {
    struct Case {
        float distance;
        bool endsAtOnce;
    };
    for (const Case c : {Case{1.4f, true}, Case{1.5f, false}}) {
        test::LevelFixture level;
        // The hero has to be down before the step starts, because the ring takes its height from
        // the hero.
        level.World().Step(1.0f);  // the hero lands
        engine::Ref<engine::GameObject> ring = engine::GameObject::Create("Ring");
        // If the height counted, the nearer ring would be about 3.3 units away and the step could
        // not end at once.
        ring->Transform().SetPosition({c.distance, 3, 0});  // brought down to the hero's height
        auto& step = level.AddStep<SubMission_GuideMove>();
        step.Destination = &ring->Transform();
        RunSteps(level, step);
        level.World().Step(0.05f);
        EXPECT_EQ(step.State() == MissionState::End, c.endsAtOnce) << c.distance;
        EXPECT_NEAR(step.DestinationPos().y, level.Hero().Transform().Position().y, 0.01f);
    }
}

// Being inside the ring is not enough for this kind of step. It waits for the stick to be let go
// as well, and then sends that release to the hero's listeners.
TEST(GuideMove, LettingGoOfTheStickInTheRingEndsTheStepAndTellsTheHero) {
    test::LevelFixture level;
    level.Hero().BindJoyStick();
    level.World().Step(1.0f);
    engine::Ref<engine::GameObject> ring = engine::GameObject::Create("Ring");
    ring->Transform().SetPosition({0.5f, 0, 0});
    auto& step = level.AddStep<SubMission_GuideMoveUnlockSkill>();
    step.Destination = &ring->Transform();
    auto* move = dynamic_cast<PlayerMoveComponent*>(level.Hero().moveComponent());
    ASSERT_NE(move, nullptr);
    // The stick is marked as in use before the step starts, otherwise the step could end at once.
    move->SetJoystickStop(false);
    bool released = false;
    // The bus passes false for a release, so the flag is raised only then. The listener is tied to
    // the mission and writes to the local `released`.
    FightBus<FightMsg::JoystickStateChange>::Listen(level.Hero().Notify(),
                                                    Callback<bool>::Owned(level.Mission(), [&](bool down) {
                                                        if (!down) released = true;
                                                    }));
    RunSteps(level, step);
    level.World().Step(0.5f);
    EXPECT_EQ(step.State(), MissionState::Start) << "in the ring but still steering";
    move->SetJoystickStop(true);
    level.World().Step(0.05f);
    EXPECT_EQ(step.State(), MissionState::End);
    EXPECT_TRUE(released);
}

// The walk takes one second whatever its length. Here it covers 4 units, from 10 to 6, so the
// monster is at 8 after half a second and stands at 6 from then on.
TEST(GuideMoveKillEnemy, ItsMonsterWalksToTheDestinationInASecondAndTheStepEndsWithIt) {
    test::LevelFixture level;
    test::LevelFixture::AddMonster(kStill, 30);
    engine::Ref<engine::GameObject> spawn = engine::GameObject::Create("Spawn0");
    spawn->Transform().SetPosition({10, 0, 0});
    engine::Ref<engine::GameObject> stop = engine::GameObject::Create("Stop");
    stop->Transform().SetPosition({6, 0, 0});
    auto& step = level.AddStep<SubMission_GuideMoveKillEnemy>();
    step.Destination = &stop->Transform();
    step.SpawnPoints = {&spawn->Transform()};
    step.MonsterId = kStill;
    step.MonsterHp = 55;
    step.ExpPercent = 0.25f;
    RunSteps(level, step);

    std::vector<CharacterBaseCtrl*> enemies = level.Enemies();
    ASSERT_EQ(enemies.size(), 1u);
    // The health set on the step wins over the 30 given to the table row, and it arrives
    // unchanged.
    EXPECT_EQ(enemies[0]->Health(), 55) << "no difficulty scaling";
    EXPECT_EQ(enemies[0]->ppData->PlayerScore, 0);
    EXPECT_FLOAT_EQ(enemies[0]->ppData->ExpPercent, 0.25f);
    level.World().Step(0.5f);
    EXPECT_NEAR(enemies[0]->Transform().Position().x, 8.0f, 0.2f);
    level.World().Step(1.5f);
    EXPECT_NEAR(enemies[0]->Transform().Position().x, 6.0f, 0.01f);
    // The monster has arrived, but the step goes on: its end depends on the monster's death, not
    // on the walk.
    EXPECT_EQ(step.State(), MissionState::Start);
    level.KillAll();
    level.World().Step(0.1f);
    EXPECT_EQ(step.State(), MissionState::End);
}

TEST(GuideMoveKillEnemy, AMonsterWithoutARowSpawnsNothingAndTheStepEndsOnTheNextFrame) {
    test::LevelFixture level;
    engine::Ref<engine::GameObject> spawn = engine::GameObject::Create("Spawn0");
    spawn->Transform().SetPosition({10, 0, 0});
    auto& step = level.AddStep<SubMission_GuideMoveKillEnemy>();
    step.SpawnPoints = {&spawn->Transform()};
    // The step lies 30 units off, well outside the arrival range, so the hero cannot end it by
    // standing at the destination.
    step.Transform().SetPosition({30, 0, 0});
    // No test adds a row with this id. The step has to cope with spawning nothing and must not
    // wait for a monster that will never die.
    step.MonsterId = 424242;
    RunSteps(level, step);
    EXPECT_TRUE(level.Enemies().empty());
    level.World().Step(0.05f);
    EXPECT_EQ(step.State(), MissionState::End);
}

// Spending the budget is enough for this kind of step, which hands on while its three monsters
// still live. `SubMission_GuideFinish` below also waits for their death.
TEST(GuideSpawn, EndsTheMomentItsBudgetIsSpentWithItsMonstersStillAlive) {
    test::LevelFixture level;
    test::LevelFixture::AddMonster(kStill, 30);
    test::LevelFixture::AddGroup(kGroup, kStill, 3);
    auto& step = level.AddStep<SubMission_GuideSpawn>();
    step.SetBasicConfig(std::to_string(kGroup), 0, "0.5|0.5");
    RunSteps(level, step);
    // The wait gives up after 10 seconds without failing, so the state is checked again on the
    // next line.
    level.StepUntil([&] { return step.State() == MissionState::End; }, 10.0f);
    EXPECT_EQ(step.State(), MissionState::End);
    EXPECT_EQ(level.Enemies().size(), 3u);
    for (CharacterBaseCtrl* enemy : level.Enemies()) EXPECT_EQ(enemy->ppData->PlayerScore, 0);
}

TEST(GuideFinish, EndsOnceItsBudgetIsSpentAndNoEnemyIsLeft) {
    test::LevelFixture level;
    test::LevelFixture::AddMonster(kStill, 30);
    test::LevelFixture::AddGroup(kGroup, kStill, 2);
    auto& step = level.AddStep<SubMission_GuideFinish>();
    step.SetBasicConfig(std::to_string(kGroup), 0, "0.5|0.5");
    RunSteps(level, step);
    // The wait stops when the budget is spent, which is the first of the two conditions. The two
    // seconds after it show that the living enemies alone hold the step open.
    level.StepUntil([&] { return step.TotalHp <= 0; }, 10.0f);
    level.World().Step(2.0f);
    EXPECT_EQ(step.State(), MissionState::Start);
    level.KillAll();
    // With the enemies gone the step may take a moment to notice, so the end is checked after a
    // while and not on the next frame.
    level.World().Step(1.5f);
    EXPECT_EQ(step.State(), MissionState::End);
}

// The two lists are matched by position, and the limit itself counts as unlocked: at improve level
// 2, the skills for 0 and 2 are granted and the one for 5 is not.
TEST(GuideReachPos, GrantsTheHeroSkillsThatItsImproveLevelHasUnlocked) {
    test::LevelFixture level;
    RoleData* row = RefRoleList::Instance().Get(GameDataManager::PlayerCurrentRole.Get());
    ASSERT_NE(row, nullptr);
    row->PassiveSkill_IDs = "29100001|29100002|29100003";
    row->PassiveSkill_UnlockImprove = "0|2|5";
    // The skills are registered under the ids from the row, so that granting them finds something
    // to build.
    for (const char* id : {"29100001", "29100002", "29100003"})
        SkillTrigger::SkillConfigBase_Abs::Make<buff_test::HeldSkill>(id, 10.0f);
    // The values are the role's id, its level 1 and its improve level 2.
    CommonFunction::AddOrUpdateRole({std::to_string(row->Id), 1, 2});
    SkillComponentBase& skills = *level.Hero().SkillComponent();

    auto& step = level.AddStep<SubMission_GuideReachPos>();
    step.Init({6, 0, 0}, "", 0, "");
    RunSteps(level, step);
    EXPECT_NE(skills.GetSkillItemBySkillId("29100001"), nullptr);
    EXPECT_NE(skills.GetSkillItemBySkillId("29100002"), nullptr);
    EXPECT_EQ(skills.GetSkillItemBySkillId("29100003"), nullptr) << "unlocked at improve level 5";
    level.StepUntil([&] { return step.State() == MissionState::End; }, 5.0f);
    EXPECT_EQ(step.State(), MissionState::End) << "the start point scrolled to the step";
}

// The tutorial's first step takes the hero's own passives away and the later step gives them back.
// Giving back goes by the improve level, here 0, so it must not hand out the second passive, which
// needs 2.
TEST(GuideMove, TheHeroLeavesTheTutorialWithTheOwnPassivesThatItHadBefore) {
    test::LevelFixture level;
    RoleData* row = RefRoleList::Instance().Get(GameDataManager::PlayerCurrentRole.Get());
    ASSERT_NE(row, nullptr);
    // The heroes' own passives have six-digit ids; the second is not unlocked yet.
    row->PassiveSkill_IDs = "291001|291002";
    row->PassiveSkill_UnlockImprove = "0|2";
    for (const char* id : {"291001", "291002"}) test::Arena::QuietPassive(id);
    CommonFunction::AddOrUpdateRole({std::to_string(row->Id), 1, 0});
    SkillComponentBase& skills = *level.Hero().SkillComponent();
    // The hero gets the passive before the steps run, and the check below makes sure of it.
    // Otherwise finding it gone later would prove nothing.
    skills.AddPassive("291001");
    ASSERT_NE(skills.GetSkillItemBySkillId("291001"), nullptr);

    auto& move = level.AddStep<SubMission_GuideMove>("Move");
    // The step has no destination object and lies half a unit from the hero, inside the arrival
    // range, so it ends without any steering.
    move.Transform().SetPosition({0.5f, 0, 0});
    auto& ready = level.AddStep<SubMission_GuideReachPos>("Ready");
    ready.Init({6, 0, 0}, "", 0, "");
    RunSteps(level, move, ready);
    EXPECT_EQ(skills.GetSkillItemBySkillId("291001"), nullptr) << "the tutorial starts without it";
    level.StepUntil([&] { return ready.State() == MissionState::Start; }, 5.0f);
    ASSERT_EQ(ready.State(), MissionState::Start);
    EXPECT_NE(skills.GetSkillItemBySkillId("291001"), nullptr) << "given back when the fight begins";
    EXPECT_EQ(skills.GetSkillItemBySkillId("291002"), nullptr) << "still locked";
}

// The scale is read without stepping the world, because both changes happen inside the calls:
// starting the step sets it to 0, and the button handler sets it back to 1 and ends the step. With
// play time frozen, an end that waited on play time would never come.
TEST(GuideUseSkill, FreezesTheGameUntilItsHandlerEndsIt) {
    test::LevelFixture level;
    auto& step = level.AddStep<SubMission_GuideUseSkill>();
    RunSteps(level, step);
    EXPECT_EQ(engine::World::Current().Time().timeScale, 0.0f);
    step.OnMasterBtnClick();
    EXPECT_EQ(engine::World::Current().Time().timeScale, 1.0f);
    EXPECT_EQ(step.State(), MissionState::End);
}

}  // namespace
}  // namespace game
