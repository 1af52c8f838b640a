// Every boss of the shipped table enters the way a boss step starts it: it stands in its
// entrance state "show" for about two seconds, then moves on to its fight. The bosses that
// split into smaller bosses are left out: their halves and shards would pause on every split.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "config/monster/ref_monster_list.h"
#include "content/skills/active_skills.h"
#include "engine/anim/animator.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/missions/boss_mission.h"
#include "fight/support/arena.h"

namespace game::test {
namespace {

std::set<int> ExtendIds(const MonsterData& row) {
    std::set<int> ids;
    std::stringstream text(row.Extend);
    for (std::string part; std::getline(text, part, '|');) {
        if (!part.empty()) ids.insert(std::stoi(part));
    }
    return ids;
}

TEST(BossEntrance, EveryBossButTheSplittingOnesStandsInItsEntranceThenFights) {
    ::test::Arena arena{1, content::RegisterActiveSkills};
    arena.LookFromAbove();
    RefMonsterList& monsters = RefMonsterList::Instance();

    // The splitting bosses, whose `Extend` names the bosses they split into, and those.
    std::set<int> splitting;
    for (const MonsterData& row : monsters.Rows()) {
        if (row.Type != 1) continue;
        for (const int child : ExtendIds(row)) {
            const MonsterData* part = monsters.Get(child);
            if (!part || part->Type != 1) continue;
            splitting.insert(row.ID);
            splitting.insert(child);
        }
    }
    ASSERT_TRUE(splitting.contains(6020) && splitting.contains(6046));

    int checked = 0;
    for (const MonsterData& row : monsters.Rows()) {
        if (row.Type != 1 || splitting.contains(row.ID)) continue;
        SCOPED_TRACE("monster " + std::to_string(row.ID) + " (" + row.Model + ")");
        engine::Ref<PlayerCtrl> boss = arena.SpawnMonster(row.ID, {0, 0, 8});
        ASSERT_TRUE(boss);
        engine::Animator* animator = boss->Animator();
        ASSERT_NE(animator, nullptr);
        // A model enters in its default state; the step reads how long it lasts from it.
        EXPECT_EQ(animator->CurrentStateInfo().name, "show");
        const float showTime = SubMission_Boss::BeginEntrance(*boss, row.ID);
        EXPECT_EQ(animator->CurrentStateInfo().name, "show");
        EXPECT_NEAR(showTime, 2.0f, 0.5f);
        arena.Step(showTime + 0.5f);
        EXPECT_NE(animator->CurrentStateInfo().name, "show") << "the entrance never ends";
        SubMission_Boss::EndEntrance(boss.TryGet());
        boss->OnDeath("");
        arena.Step(0.1f);
        ++checked;
    }
    // The families of the campaign, each boss with its second edition.
    EXPECT_GE(checked, 30);
}

}  // namespace
}  // namespace game::test
