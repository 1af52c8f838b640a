/*
 * Checks how a running fight becomes a saved snapshot and is read back. FightState plays the fight
 * and is connected to the links that the snapshot reads through. SaveData copies the fight into
 * the GameProgressData object, Save writes that object as JSON under its key, and ReadSaved turns
 * the text back into an object or gives nothing. Lists are stored as text, with "|" between
 * entries and ";" between the parts of one entry.
 */
#include "profile/snapshot/game_progress_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/passive/passive_links.h"
#include "config/passive/ref_passive_list.h"
#include "engine/assets/json_fields.h"
#include "profile/save/keys_progress.h"
#include "profile/snapshot/run_snapshot_source.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game {
namespace {

// The running fight as the snapshot reads it.
class FightState final : public engine::Tracked, public RunSnapshotSource, public FightPassiveMaps {
public:
    // The numbers returned here all differ, so a snapshot member filled from the wrong getter
    // shows up in the expected JSON.
    int levelBackup() const override { return 7; }
    float ExpSliderValue() const override { return 0.25f; }
    int gold() const override { return 340; }
    bool HasHero() const override { return hero; }
    int health() const override { return 180; }
    int MaxHealth() const override { return 250; }
    std::vector<std::string> PassiveSkillIds() const override { return passives; }
    std::vector<SnapshotEquipEffect> EquipEffectTriggers() const override { return effects; }
    SnapshotMode Mode() const override { return mode; }
    int levelId() const override { return 23; }
    // Differs from levelId() so that a test can tell which of the two ended up in LevelId.
    int EndlessConfigId() const override { return 41; }
    int ReviveCount() const override { return 1; }
    std::vector<int> RewardList() const override { return rewards; }
    int GetGameExp() const override { return 95; }
    std::string Mats() const override { return mats; }
    // Both maps are returned by reference, so what a test adds to the fields is seen by the next
    // read.
    const PassiveKindCounts& customDic() const override { return kinds; }
    const LearnedPassives& LearnDic() const override { return learned; }

    bool hero = true;
    SnapshotMode mode = SnapshotMode::Chapter;
    std::vector<std::string> passives;
    std::vector<SnapshotEquipEffect> effects;
    std::vector<int> rewards;
    std::string mats;
    PassiveKindCounts kinds;
    LearnedPassives learned;
};

class SnapshotGame {
public:
    SnapshotGame() {
        game.Write("RefData/Passive.json", R"([{"Id": "100004"}, {"Id": "100048"}])");
        // Loads the two rows just written; ids outside this table count as passives without a row.
        RefPassiveList::Instance().Init();
        SnapshotLinks::Current().fight.Connect(fight);
        PassiveLinks::Current().fight.Connect(fight);
    }
    // Declared before the fight, so the world exists when the fight is built and is still there
    // when the fight is destroyed.
    test::GameWorld game;
    FightState fight;
};

TEST(GameProgressData, AChapterSnapshotTakesTheFightAsItStands) {
    SnapshotGame run;
    run.fight.passives = {"100048", "999999", "100004"};
    run.fight.learned.InsertOrAssign("100048", 2);
    run.fight.learned.InsertOrAssign("100004", 1);
    // The first and third effects end up in Equip as "1;9;3|3;10;2"; the one with 4 in the middle
    // is no kill effect and is dropped.
    run.fight.effects = {{1, 9, 3}, {2, 4, 1}, {3, 10, 2}};
    run.fight.rewards = {5001, 5002};
    run.fight.mats = "3001_1|3001_1";

    GameProgressData snapshot;
    snapshot.SaveData();
    snapshot.Save();
    EXPECT_EQ(
        GameDataManager::GameProgressData.Get(),
        R"({"GameMode":12,"PlayerLevel":7,"FightExpPercent":0.25,"GameExp":95,"Mats":"3001_1|3001_1",)"
        R"("Gold":340,"PassiveSkill":"100048|100004","LearnSkill":"100048;2|100004;1","Health":180,)"
        R"("MaxHealth":250,"LevelId":23,"Equip":"1;9;3|3;10;2","ReviveCount":1,"SoloRewardStrs":"5001|5002"})")
        << "members in field order; a passive without a row is left out; only kill effects are kept";

    const std::optional<GameProgressData> saved = GameProgressData::ReadSaved();
    ASSERT_TRUE(saved.has_value());
    // Writing the object that was read back must give the same text, which covers every member at
    // once without listing them.
    EXPECT_EQ(engine::WriteJson(*saved), GameDataManager::GameProgressData.Get())
        << "Equip reads back with the rest";
}

TEST(GameProgressData, AnEndlessSnapshotHoldsItsConfigurationAndAnEmptyRunHoldsEmptyLists) {
    SnapshotGame run;
    run.fight.mode = SnapshotMode::Endless;
    run.fight.hero = false;
    GameProgressData snapshot;
    snapshot.SaveData();
    EXPECT_EQ(snapshot.GameMode, RoomType::BlateEndless);
    // An endless run stores its configuration id, 41, where a chapter stores the level id, 23.
    EXPECT_EQ(snapshot.LevelId, 41);
    // The fight still offers a health of 180, so the 0 shows that HasHero() is asked first.
    EXPECT_EQ(snapshot.Health, 0) << "no hero, no health";
    for (const std::string* list : {&snapshot.PassiveSkill, &snapshot.LearnSkill, &snapshot.Mats,
                                    &snapshot.SoloRewardStrs, &snapshot.Equip}) {
        EXPECT_EQ(*list, "");
    }
}

TEST(GameProgressData, ASavedTextThatIsNoSnapshotCountsAsNoSavedRun) {
    test::GameWorld game;
    EXPECT_FALSE(GameProgressData::ReadSaved().has_value()) << "nothing saved";
    const struct {
        const char* name;
        const char* text;
        const char* logged;
    } cases[] = {
        {"cut off", R"({"GameMode":12,"PlayerLevel")", "\"GameProgressData\" is damaged"},
        {"a member of the wrong kind", R"({"GameMode":12,"Gold":"plenty"})", "GameProgressData: Gold"},
    };
    for (const auto& c : cases) {
        GameDataManager::GameProgressData.Set(c.text);
        const test::ExpectError expected(c.logged);
        EXPECT_FALSE(GameProgressData::ReadSaved().has_value()) << c.name;
        // Exactly one error for each read: the damage is neither passed over nor reported twice.
        EXPECT_EQ(expected.Count(), 1) << c.name;
        EXPECT_EQ(GameDataManager::GameProgressData.Get(), c.text) << c.name << ": the key is left as it is";
    }
    // Leaving members out is no damage: the snapshot is read, and the gaps take their defaults.
    GameDataManager::GameProgressData.Set(R"({"GameMode":13,"LevelId":4})");
    const std::optional<GameProgressData> partial = GameProgressData::ReadSaved();
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(partial->GameMode, RoomType::BlateEndless);
    EXPECT_EQ(partial->Gold, 0) << "a missing member keeps its default";
    GameDataManager::GameProgressData.Set(R"({"LevelId":4})");
    // A text without a mode still gives a snapshot, so a caller has to check GameMode as well as
    // the optional.
    EXPECT_EQ(GameProgressData::ReadSaved()->GameMode, RoomType::NONE) << "no mode saved";
}

}  // namespace
}  // namespace game
