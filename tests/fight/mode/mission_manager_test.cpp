// A level built from mission-table rows: its steps, their order, the experience split, the
// drops within their caps, and the exit door.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/level/ref_level_list.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/mode/door.h"
#include "fight/mode/events/lottery_model.h"
#include "fight/mode/game_mode_solo.h"
#include "fight/mode/level_fixture.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/adventure_mission.h"
#include "fight/mode/missions/clear_missions.h"
#include "fight/mode/missions/clock_missions.h"
#include "fight/mode/missions/sub_mission.h"
#include "profile/save/keys_progress.h"
#include "support/log_guard.h"
#include "ui/fight/hud/wnd_game_console.h"

namespace game {
namespace {

// The id of the row in the level table, which is not the level's number: mission ids are worked
// out from kLevelNumber, 50.
constexpr int kLevel = 950;
constexpr int kGroup = 9001;
constexpr int kStill = 990;

// Four paying rows (clear all, clock, clear all, clear to a remainder) and a skipped one.
void FourStepLevel(float battleExp) {
    // Two of these monsters form a group, so each wave has 2 × 30 = 60 health.
    test::LevelFixture::AddMonster(kStill, 30);
    test::LevelFixture::AddGroup(kGroup, kStill, 2);
    test::LevelFixture::AddLevel(kLevel, test::LevelFixture::kLevelNumber, battleExp);
    const int first = test::LevelFixture::FirstMission(test::LevelFixture::kLevelNumber);
    test::LevelFixture::AddMission(first, 0, "", std::to_string(kGroup), "0.1|0.1");
    // This row builds no step and uses up no number, so the clock row after it still becomes
    // Mission2.
    test::LevelFixture::AddMission(first + 1, -1, "", std::to_string(kGroup), "0.1|0.1");
    // Type 2 becomes the clock step, and type 3 in the last row becomes the step that clears down
    // to a fixed number of monsters, here 0.
    test::LevelFixture::AddMission(first + 2, 2, "3", std::to_string(kGroup), "0.1|0.1");
    test::LevelFixture::AddMission(first + 3, 0, "", std::to_string(kGroup), "0.1|0.1");
    test::LevelFixture::AddMission(first + 4, 3, "0", std::to_string(kGroup), "0.1|0.1");
}

TEST(MissionManager, TableRowsBuildNamedStepsWithTheWarningBeforeTheClosingStep) {
    test::LevelFixture level;
    FourStepLevel(0.8f);
    level.Mission().Init(kLevel, test::LevelFixture::kLevelNumber);

    const auto& steps = level.Mission().Missions;
    // Rows 1501, 1503, 1504 and 1505 give the first four steps; the manager adds the fifth itself.
    ASSERT_EQ(steps.size(), 5u) << "four rows and the closing clear-all step; the -1 row is skipped";
    for (size_t i = 0; i < steps.size(); ++i) {
        ASSERT_TRUE(steps[i]);
        EXPECT_EQ(steps[i]->GameObject().Name(), "Mission" + std::to_string(i + 1));
        // Index 3 is the last step that comes from a row, and it warns of the closing step behind
        // it.
        EXPECT_EQ(steps[i]->ShowWarnning, i == 3) << "only the step before the closing one warns";
    }
    EXPECT_TRUE(dynamic_cast<SubMission_ClearAllMonster*>(steps[0].TryGet()));
    EXPECT_TRUE(dynamic_cast<SubMission_Clock*>(steps[1].TryGet()));
    EXPECT_TRUE(dynamic_cast<SubMission_ClearFixedMonster*>(steps[3].TryGet()));
    EXPECT_EQ(steps[4]->BakeupTotalHp(), 0) << "the closing step has no wave";
    EXPECT_EQ(steps[0]->BakeupTotalHp(), 60);

    // Four paying steps share 0.8: the first three 0.2 each, the last the remaining quarter.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(steps[i]->ExpPercent, 0.2f) << i;
        // Each start is the sum of the shares before it: 0, 0.2, 0.4 and 0.6, so the fourth step
        // ends exactly at the level's 0.8.
        EXPECT_FLOAT_EQ(steps[i]->StartExpPercent, 0.2f * static_cast<float>(i)) << i;
        // The mark sits on the last paying step, not on the closing step at index 4, which this
        // loop leaves out.
        EXPECT_EQ(steps[i]->IsLastMap, i == 3) << i;
    }
    EXPECT_FLOAT_EQ(steps[4]->ExpPercent, 0.0f);
    EXPECT_EQ(level.Mission().CurSubMission(), steps[0].TryGet());
    EXPECT_EQ(steps[0]->State(), MissionState::None) << "the first step waits for the start sequence";
}

// Each row numbers an object before its step is made, so a row of a kind that builds nothing leaves
// an empty "Mission<n>" and a gap in the steps' names. An adventure row draws its event only from
// several ids: a single id leaves the seeded draws of the run where they were.
TEST(MissionManager, RowsNumberTheirObjectsAndAnAdventureDrawsOnlyAmongSeveralIds) {
    const struct {
        const char* name;
        const char* ids;
        int draws;
    } cases[] = {
        {"one id", "7", 0},
        {"two ids", "7|8", 1},
    };
    for (const auto& c : cases) {
        test::LevelFixture level;
        test::LevelFixture::AddLevel(kLevel, test::LevelFixture::kLevelNumber);
        const int first = test::LevelFixture::FirstMission(test::LevelFixture::kLevelNumber);
        // Type 5 builds no step but still takes the name Mission1, unlike a -1 row, which takes
        // none.
        test::LevelFixture::AddMission(first, 5, "", "", "");
        test::LevelFixture::AddMission(first + 1, 8, c.ids, "", "");
        engine::Random& random = engine::World::Current().Random();
        engine::Random expected;
        // The second generator starts from the state before Init and replays the expected draws.
        // The states agree afterwards only if Init drew as often; one draw too many would shift
        // each later random result of a seeded run.
        expected.SetState(random.GetState());
        for (int i = 0; i < c.draws; ++i) expected.Range(0, 2);
        level.Mission().Init(kLevel, test::LevelFixture::kLevelNumber);

        EXPECT_EQ(random.GetState(), expected.GetState()) << c.name;
        const auto& steps = level.Mission().Missions;
        // The adventure step and the closing step; the type 5 row adds nothing to the list.
        ASSERT_EQ(steps.size(), 2u) << c.name;
        EXPECT_EQ(steps[0]->GameObject().Name(), "Mission2") << c.name;
        EXPECT_TRUE(dynamic_cast<SubMission_Adventure*>(steps[0].TryGet())) << c.name;
        // The leftover object can be found under the manager although the step list does not
        // mention it.
        const engine::Transform* empty = level.Mission().Transform().Find("Mission1");
        ASSERT_NE(empty, nullptr) << c.name;
        EXPECT_EQ(empty->GameObject().GetComponent<SubMission>(), nullptr) << c.name;
    }
}

TEST(MissionManager, ALevelRunsItsStepsInOrderAndEndsAfterTheLast) {
    test::LevelFixture level;
    FourStepLevel(1.0f);
    level.Mission().Init(kLevel, test::LevelFixture::kLevelNumber);
    // A copy of the list, so the checks after the run do not depend on what the manager does with
    // its own.
    const auto steps = level.Mission().Missions;
    ASSERT_EQ(steps.size(), 5u);

    // The checks come at 1.4 s and 1.6 s, close on either side of the start time.
    level.World().Step(MissionManager::kStartTime - 0.1f);
    EXPECT_EQ(steps[0]->State(), MissionState::None);
    level.World().Step(0.2f);
    EXPECT_EQ(steps[0]->State(), MissionState::Start) << "the first step starts 1.5 s after Init";

    // Kill whatever stands, every half second, and watch the steps hand on one by one.
    std::vector<int> order;
    int current = level.Mission().SubMissionIndex();
    // The condition runs before each 1/60 s frame, so monsters are killed within a frame of
    // appearing, and a change of the step index is noted at the next call.
    level.StepUntil(
        [&] {
            level.KillAll();
            if (level.Mission().SubMissionIndex() != current) {
                current = level.Mission().SubMissionIndex();
                order.push_back(current);
            }
            // An index equal to the number of steps, here 5, means that the last step has been
            // handed on and the level is done.
            return current >= static_cast<int>(steps.size());
        },
        60.0f);

    EXPECT_EQ(level.Mission().SubMissionIndex(), 5);
    for (const auto& step : steps) EXPECT_EQ(step->State(), MissionState::End);
    ASSERT_FALSE(order.empty());
    // The index is sampled once a frame and may move on by more than one in between, so the check
    // asks for rising values and not for consecutive ones.
    for (size_t i = 1; i < order.size(); ++i) EXPECT_GT(order[i], order[i - 1]) << "steps never go back";
    EXPECT_EQ(level.Mode().missionEnds, 1) << "without a door the level ends at once";
    // Finishing the level leaves the saved lottery mark set; the boss level test further down sets
    // the same value by hand to begin from there.
    EXPECT_EQ(GameDataManager::HasLottery.Get(), 1);
}

TEST(MissionManager, TheDoorOpensWhenTheStepsAreDoneAndTheHeroWalkingThroughEndsTheLevel) {
    test::LevelFixture level;
    FourStepLevel(1.0f);
    // The door looks at the row with the next id, 951. It keeps the chapter copied from the
    // shipped row, as level 950 does, so the way on stays within one chapter.
    test::LevelFixture::AddLevel(kLevel + 1, test::LevelFixture::kLevelNumber + 1);
    Door& door = level.AddDoor();
    level.Mission().Init(kLevel, test::LevelFixture::kLevelNumber);
    const size_t count = level.Mission().Missions.size();
    // A full run bar: the door shows the level-up effect (content still to come) and, while the
    // passive choice does not exist, leads straight on.
    WndGameConsole::Instance().IsLevelUp = true;
    test::AllowError levelUpFx("109043");

    level.StepUntil(
        [&] {
            level.KillAll();
            return level.Mission().SubMissionIndex() >= static_cast<int>(count);
        },
        60.0f);
    ASSERT_EQ(level.Mission().SubMissionIndex(), static_cast<int>(count));
    EXPECT_TRUE(door.Open()) << "the next level is in the same chapter";
    EXPECT_TRUE(door.GameObject().ActiveSelf());
    EXPECT_EQ(level.Mode().missionEnds, 0) << "the level waits for the hero at the door";

    // The door takes the hero only after its choice delay, so the walk through it begins once that
    // has passed.
    level.World().Step(Door::kChoiceDelay + 0.1f);
    // Inside the door's trigger, which covers x 11.55 to 14.05.
    level.Hero().Transform().SetPosition({12.5f, 0, 0});
    level.StepUntil([&] { return door.Entered(); }, 2.0f);
    EXPECT_TRUE(door.Entered());
    // The parking height shows that the door has dealt with the hero, and only then is the level's
    // end counted.
    EXPECT_GT(level.Hero().Transform().Position().y, 1000.0f) << "the hero is parked out of sight";
    EXPECT_EQ(level.Mode().missionEnds, 1);
}

TEST(MissionManager, ALevelWhoseNextIdIsInAnotherChapterEndsWithoutOpeningItsDoor) {
    test::LevelFixture level;
    FourStepLevel(1.0f);
    LevelData& next = test::LevelFixture::AddLevel(kLevel + 1, 1);
    // AddLevel returns the stored row, so this moves level 951 to another chapter. It must happen
    // before the steps are done, when the manager decides whether to open the door.
    next.Chapter = 2;
    Door& door = level.AddDoor();
    level.Mission().Init(kLevel, test::LevelFixture::kLevelNumber);
    const size_t count = level.Mission().Missions.size();
    level.StepUntil(
        [&] {
            level.KillAll();
            return level.Mission().SubMissionIndex() >= static_cast<int>(count);
        },
        60.0f);
    EXPECT_FALSE(door.Open());
    EXPECT_EQ(level.Mode().missionEnds, 1);
}

TEST(MissionManager, AChaptersBossLevelDropsTheLotteryPickupBeforeTheDoorOnceAndThenEnds) {
    constexpr int kBossLevel = 9910;
    test::LevelFixture level;
    test::LevelFixture::AddMonster(kStill, 30);
    test::LevelFixture::AddGroup(kGroup, kStill, 1);
    // A boss level after the shipped ones, the chapter's last.
    test::LevelFixture::AddLevel(kBossLevel, 0);
    // Rebuilds what the list derives from its rows, so that GetLevelCount below takes in the new
    // row.
    RefLevelList::Instance().OnLoaded();
    LevelData& row = *RefLevelList::Instance().Get(kBossLevel);
    row.Level = RefLevelList::Instance().GetLevelCount(row.Chapter);
    row.GameEvent = "Boss";
    // The mission id depends on row.Level, so this has to come after the number has been set.
    test::LevelFixture::AddMission(test::LevelFixture::FirstMission(row.Level), 0, "", std::to_string(kGroup),
                                   "0.1|0.1");
    // The door is needed although it stays shut, as the pickup's place is measured from it.
    Door& door = level.AddDoor();
    // Without this mark HasLottery() would not hold for the level and there would be no pickup to
    // drop.
    GameDataManager::HasLottery.Set(1);

    level.Mission().Init(kBossLevel, row.Level);
    ASSERT_TRUE(level.Mission().HasLottery());
    const int count = static_cast<int>(level.Mission().Missions.size());
    level.StepUntil(
        [&] {
            level.KillAll();
            return level.Mission().SubMissionIndex() >= count;
        },
        60.0f);
    ASSERT_EQ(level.Mission().SubMissionIndex(), count);
    // No level end is counted yet, although the step index has already passed the last step.
    EXPECT_EQ(level.Mode().missionEnds, 0) << "the pickup is the way on, not the level's end";
    EXPECT_FALSE(door.Open());
    EXPECT_EQ(GameDataManager::HasLottery.Get(), 0) << "spent as it drops";
    EXPECT_FALSE(level.Mission().HasLottery());

    engine::GameObject* wheel =
        engine::GameObject::Find(std::string("Model_") + MissionManager::kLotteryModel);
    ASSERT_TRUE(wheel);
    auto* pickup = wheel->GetComponent<LotteryModel>();
    ASSERT_TRUE(pickup);
    // The door component sits on the trigger at x 12.8 and faces -x, so the expected place is x
    // 7.8.
    const engine::Vec3 ahead = door.Transform().Position() + door.Transform().Forward() * 5.0f;
    EXPECT_NEAR(wheel->Transform().Position().x, ahead.x, 0.01f) << "5 in front of the door";
    // StepUntil returns without another frame once the index is reached, so the pickup is still at
    // the height it falls from.
    EXPECT_NEAR(wheel->Transform().Position().y, MissionManager::kLotteryHeight, 0.01f);
    level.World().Step(LotteryModel::kFallSeconds / 2);
    EXPECT_FALSE(pickup->Armed()) << "still falling";
    EXPECT_GT(wheel->Transform().Position().y, 1.0f);
    // The second half of the fall plus a small margin, so rounding in the frame times cannot leave
    // the pickup just above the ground.
    level.World().Step(LotteryModel::kFallSeconds / 2 + 0.05f);
    EXPECT_TRUE(pickup->Armed()) << "landed";
    EXPECT_NEAR(wheel->Transform().Position().y, 0.0f, 0.01f) << "on the ground";
}

// The chapter mode without its set-up: drops are rolled only in a chapter run.
class DropMode : public GameModeSolo {
public:
    DropMode() { _playerIndex = 100; }
};

TEST(MissionManager, DropsComeWithinTheLevelsAndTheChaptersCaps) {
    test::LevelFixture level;
    FourStepLevel(1.0f);
    LevelData& row = *RefLevelList::Instance().Get(kLevel);
    // The cell holds the chance and then the most drops for the level. It is written before Init,
    // which reads it.
    row.DropEquip_New = "0.1|2";
    row.DropMat_New = "1|3";
    level.Mission().Init(kLevel, test::LevelFixture::kLevelNumber);
    EXPECT_FLOAT_EQ(level.Mission().dropEquipRate, 0.1f);
    EXPECT_EQ(level.Mission().dropEquipMax, 2);

    EXPECT_FALSE(level.Mission().GetMatDropBool()) << "outside the chapter mode nothing drops";
    auto mode = std::make_unique<DropMode>();
    // Taken before the move so the allowance can still be reached afterwards. The fixture's own
    // Mode() goes on pointing at the mode it was built with and is not used from here on.
    GameModeBase& solo = *mode;
    level.World().ModeManager().SetGameMode(std::move(mode));
    solo.chapterDropMatMax = 10;

    // Stage 4 still blocks drops and stage 5 allows them, so the two calls pin the exact limit.
    GameDataManager::HandGuideLevel.Set(4);
    EXPECT_FALSE(level.Mission().GetMatDropBool()) << "nothing drops during the tutorial";
    GameDataManager::HandGuideLevel.Set(5);
    int drops = 0;
    // With a chance of 1 each try succeeds until a cap is met, so 20 tries give 3 drops whatever
    // the seed, and the chapter's allowance falls from 10 to 7.
    for (int i = 0; i < 20; ++i) drops += level.Mission().GetMatDropBool() ? 1 : 0;
    EXPECT_EQ(drops, 3) << "a certain drop, capped by the level";
    EXPECT_EQ(solo.chapterDropMatMax, 7) << "each drop also uses the chapter's allowance";

    // Raising the level's cap leaves it more room than the chapter's single remaining drop, so the
    // chapter becomes the tighter limit.
    level.Mission().dropMatMax = 5;
    solo.chapterDropMatMax = 1;
    drops = 0;
    for (int i = 0; i < 20; ++i) drops += level.Mission().GetMatDropBool() ? 1 : 0;
    EXPECT_EQ(drops, 1) << "capped by the chapter";
}

TEST(MissionManager, UnparsableDropCellsAreLoggedAndKeepWhatWasRead) {
    test::LevelFixture level;
    FourStepLevel(1.0f);
    // The chance is read first and kept at 0.25; the count that follows is no number, so the
    // maximum stays at 0.
    RefLevelList::Instance().Get(kLevel)->DropEquip_New = "0.25|many";
    // The guard must exist before Init, since the message is logged during that call.
    test::ExpectError expected("掉落参数初始化报错");
    level.Mission().Init(kLevel, test::LevelFixture::kLevelNumber);
    EXPECT_FLOAT_EQ(level.Mission().dropEquipRate, 0.25f);
    EXPECT_EQ(level.Mission().dropEquipMax, 0);
}

}  // namespace
}  // namespace game
