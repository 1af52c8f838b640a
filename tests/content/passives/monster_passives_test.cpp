// The monsters' passives on the shipped monsters that carry them: splits in a fan and in a ring,
// the boss splits that share out health, the death of a whole side, the blasts, the speed boost,
// the limited life, the pick-ups and the healing orbs, and what happens without a table row.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/passives/passives.h"
#include "content/skills/active_skills.h"
#include "fight/ai/ai_component.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/player_private_data.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/messages/fight_msg.h"
#include "fight/mode/missions/boss_mission.h"
#include "fight/records/rune_skill_data.h"
#include "fight/records/skill_effect.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/support/arena.h"
#include "fight/support/cast_endings.h"
#include "passive_support.h"
#include "profile/save/keys_profile.h"

namespace game {
namespace {

using engine::Vec3;
using SkillTrigger::ParseSkillTxt;

// Shipped monsters of the table, each carrying the passive named.
constexpr int kBonerattle = 6001;  // 300001, three 6002
constexpr int kBonelet = 6002;
constexpr int kHivemother = 6003;  // 300002
constexpr int kRotbelly = 6004;    // 300003, 300004
constexpr int kFusecap = 6005;     // 300005, 300006
constexpr int kSplatter = 6006;    // 300007, four 6008
constexpr int kTwinjelly = 6007;   // 300013, two 6008
constexpr int kDroplet = 6008;
constexpr int kPodling = 6009;         // 200001, three 6008
constexpr int kLootbug = 6010;         // 200002, two 6012
constexpr int kSoulwisp = 6011;        // 200004, 10 % a orb
constexpr int kHealBloom = 6012;       // 200003, heals 20 %
constexpr int kCleaveling = 6020;      // 300008, 300009, two 6024
constexpr int kCleavelingHalf = 6024;  // 300008, 300010, two 6025
constexpr int kCleavelingShard = 6025;
/// A monster of the table without skills and AI.
constexpr int kQuietMonster = 67;
// The same number also serves as health: the thirteen-second boss test gives its boss this much so
// that it lives until its own time limit ends it.
constexpr int kKillingBlow = 99999999;

// Seen from above, so on screen: a monster out of sight for long is taken away.
struct MonsterPassives : passive_test::PassiveFixture {
    MonsterPassives() : PassiveFixture({.withStick = true}) {}
    // The AI is paused so that the monster stays where the test put it; its passives run all the
    // same. Children of a split do not come through here, so they move freely. A failed spawn is
    // only reported and comes back as an empty reference, so callers assert on the result before
    // they use it.
    engine::Ref<PlayerCtrl> Spawn(int row, Vec3 at) {
        engine::Ref<PlayerCtrl> m = arena.SpawnMonster(row, at);
        EXPECT_TRUE(m) << "monster " << row;
        if (m)
            if (AIComponent* ai = m->AiComponent()) ai->SetPause(true);
        return m;
    }
    /// The living monsters of the table row `row`.
    std::vector<PlayerCtrl*> Living(int row) {
        // Team 2 is the monsters' side. Its list can still hold references that have emptied and
        // fighters that are dead but not yet removed, so both are skipped. The pointers are raw:
        // take a new list after a step rather than keep one across it.
        std::vector<PlayerCtrl*> found;
        for (const engine::Ref<PlayerCtrl>& f : arena.Room().GetTeamPlayerCtrl(2)) {
            PlayerCtrl* m = f.TryGet();
            if (m && !m->HasDead && m->ppData->MonsterId == row) found.push_back(m);
        }
        return found;
    }
    // The attacker's id decides which event the death raises. The hero's id gives BeKillByPlayer,
    // which most splits and blasts listen to.
    void KillByHero(PlayerCtrl& m) { m.OnDamage(kKillingBlow, hero->OwnerID(), {}, 0, nullptr, 0.0f); }
    // With the monster's own id as the attacker the death counts as DivisionSelf, the event of the
    // boss splits 300009 and 300010.
    void KillBySelf(PlayerCtrl& m) { m.OnDamage(kKillingBlow, m.OwnerID(), {}, 0, nullptr, 0.0f); }
    // The blast tests compare health with MaxHealth, so both must start equal, and high enough
    // that a blast shows as a loss without killing the hero. The maximum is held in the fighter
    // and in its private data, and both are set.
    void MakeHeroSturdy() {
        hero->MaxHealth = 100000;
        hero->health = 100000;
        hero->ppData->playerMaxHealth = 100000;
    }
};

TEST_F(MonsterPassives, EachRegistersItsEventAndCoolDown) {
    const struct {
        const char* id;
        ConditionType event;
        float cd;
    } cases[] = {
        {"300001", ConditionType::BeKillByPlayer, 0},   {"300002", ConditionType::BeKillByPlayer, 0},
        {"300003", ConditionType::BeKillByPlayer, 0},   {"300004", ConditionType::Reborn, 0},
        {"300005", ConditionType::Reborn, 0},           {"300006", ConditionType::BeKillByPlayer, 999},
        {"300007", ConditionType::BeKillByPlayer, 999}, {"300008", ConditionType::Reborn, 999},
        {"300009", ConditionType::DivisionSelf, 999},   {"300010", ConditionType::DivisionSelf, 999},
        {"300011", ConditionType::DivisionSelf, 999},   {"300012", ConditionType::DivisionSelf, 999},
        {"300013", ConditionType::BeKillByPlayer, 0},   {"200001", ConditionType::BeKillByPlayer, 0},
        {"200002", ConditionType::BeKillByPlayer, 0},   {"200003", ConditionType::Reborn, 0},
        {"200004", ConditionType::BeKillByPlayer, 0},
    };
    ParseSkillTxt& registry = ParseSkillTxt::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // An assertion, because at() below throws on a missing id. It leaves the whole test, so
        // the rows after a missing one are not looked at.
        ASSERT_TRUE(registry.PassiveSkillConfig.Dic.contains(c.id));
        const auto& item = registry.PassiveSkillConfig.Dic.at(c.id);
        EXPECT_EQ(item.Type, c.event);
        EXPECT_TRUE(item.CanCancelSkill);
        EXPECT_FLOAT_EQ(registry.GetRuneSkillData(c.id)->CD, c.cd);
        EXPECT_NE(registry.GetConfig(c.id), nullptr);
    }
    const auto& speed = registry.GetRuneSkillData("300004")->StartBuffList();
    // front() on an empty list is undefined, so the size has to be asserted before the buff is
    // read.
    ASSERT_EQ(speed.size(), 1u);
    EXPECT_EQ(speed.front()->effectType, SkillEffectType::SpeedFaster);
    EXPECT_FLOAT_EQ(speed.front()->effectValue, 2.0f);
    EXPECT_FLOAT_EQ(speed.front()->effectInterval, 0.1f);
}

TEST_F(MonsterPassives, AFanSplitPutsTheChildrenAwayFromTheHero) {
    const struct {
        int carrier;
        int child;
        int children;
    } cases[] = {{kBonerattle, kBonelet, 3}, {kTwinjelly, kDroplet, 2}, {kPodling, kDroplet, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.carrier);
        const Vec3 at{6, 0, 0};
        engine::Ref<PlayerCtrl> m = Spawn(c.carrier, at);
        ASSERT_TRUE(m);
        // The three cases share one arena, and 6008 is the child of two of the carriers, so the
        // newborn are counted as a difference.
        const size_t before = Living(c.child).size();
        KillByHero(*m);
        // One frame: the children dash after the hero at once.
        arena.Step(0.0f);
        const std::vector<PlayerCtrl*> born = Living(c.child);
        ASSERT_EQ(born.size() - before, static_cast<size_t>(c.children));
        for (PlayerCtrl* child : born) {
            const Vec3 p = child->SelfTrans().Position();
            // The hero stands on the side of smaller x. With the death at x = 6 a child must be
            // beyond 5.9; the 0.1 allows for its first movement.
            EXPECT_GT(p.x, at.x - 0.1f) << "on the far side of the death point";
            // The empty attacker id names no killer. Clearing the children here matters for the
            // loop above as well as for the count: it checks every living child of the row, and
            // droplets left by the Twinjelly would be measured against the Podling's death point.
            child->OnDamage(kKillingBlow, "", {}, 0, nullptr, 0.0f);
        }
        arena.Step(0.6f);
    }
}

TEST_F(MonsterPassives, ARingSplitSlidesTheChildrenOutAllRound) {
    engine::Ref<PlayerCtrl> m = Spawn(kSplatter, {8, 0, 0});
    ASSERT_TRUE(m);
    KillByHero(*m);
    // They slide for 0.4 s and then act.
    arena.Step(0.45f);
    // No count is taken beforehand: the arena is new for this test, so every living droplet comes
    // from this split.
    const std::vector<PlayerCtrl*> born = Living(kDroplet);
    ASSERT_EQ(born.size(), 4u);
    for (PlayerCtrl* child : born) {
        const Vec3 d = child->SelfTrans().Position() - Vec3{8, 0, 0};
        // Only the distance on the ground counts, without height. The aim is 0.8 * 8 = 6.4, so 5.9
        // to 6.9 passes. A longer step before this would let the children walk off and spoil the
        // measure.
        EXPECT_NEAR(std::sqrt(d.x * d.x + d.z * d.z), 0.8f * 8.0f, 0.5f) << "stopped four fifths of the way";
    }
}

TEST_F(MonsterPassives, TheBossEndsItselfAfterThirteenSecondsAndSplitsSharingTheBarsHealth) {
    // The boss fight's bar: the combined health that the splits share.
    constexpr int kBar = 1000;
    // The bar has to exist before the boss splits, because the children's health is worked out
    // from it at that moment.
    SubMission_Boss::PrepareBossBar(kCleaveling, kBar, Element::None);
    ASSERT_NE(SubMission_Boss::bossBar(), nullptr);
    engine::Ref<PlayerCtrl> boss = Spawn(kCleaveling, {8, 0, 0});
    ASSERT_TRUE(boss);
    // The hero's blades cannot wear it down first.
    boss->health = kKillingBlow;
    // The two steps bracket the limit: alive at 12.5 s, ended at 13.1 s.
    arena.Step(12.5f);
    ASSERT_TRUE(boss);
    EXPECT_FALSE(boss->HasDead);
    arena.Step(0.6f);
    // An ended boss may already have been taken out of the arena, which empties the reference, so
    // a null pointer counts as dead too.
    const PlayerCtrl* ended = boss.TryGet();
    EXPECT_TRUE(!ended || ended->HasDead);
    std::vector<PlayerCtrl*> halves = Living(kCleavelingHalf);
    ASSERT_EQ(halves.size(), 2u);
    // Two children share the bar of 1000, so each has 500, whatever its own table row says.
    for (PlayerCtrl* half : halves) EXPECT_EQ(half->MaxHealth, kBar / 2);

    // Each half's children share the bar among twice the halves standing.
    KillBySelf(*halves.front());
    arena.Step(0.6f);
    std::vector<PlayerCtrl*> shards = Living(kCleavelingShard);
    ASSERT_EQ(shards.size(), 2u);
    // The half that is dying still counts as standing: 1000 / (2 * 2) = 250. Were only the
    // survivor counted, each shard would get 1000 / 2 = 500.
    for (PlayerCtrl* shard : shards) EXPECT_EQ(shard->MaxHealth, kBar / 4);
}

TEST_F(MonsterPassives, WithoutABossBarTheSplitsRiseWithTheirRowsHealth) {
    // Spawned straight from the table, this half shows what health its row gives. It stays alive,
    // which is why three halves are found after the split and not two.
    engine::Ref<PlayerCtrl> plain = Spawn(kCleavelingHalf, {-8, 0, 0});
    ASSERT_TRUE(plain);
    const int rowHealth = plain->MaxHealth;
    engine::Ref<PlayerCtrl> boss = Spawn(kCleaveling, {8, 0, 0});
    ASSERT_TRUE(boss);
    // Its own blow raises the split event at once, without the wait for the time limit.
    KillBySelf(*boss);
    arena.Step(0.6f);
    std::vector<PlayerCtrl*> halves = Living(kCleavelingHalf);
    ASSERT_EQ(halves.size(), 3u) << "the plain one and two children";
    for (PlayerCtrl* half : halves) EXPECT_EQ(half->MaxHealth, rowHealth);
}

TEST_F(MonsterPassives, ABossKilledByTheHeroDoesNotSplit) {
    engine::Ref<PlayerCtrl> boss = Spawn(kCleaveling, {8, 0, 0});
    ASSERT_TRUE(boss);
    KillByHero(*boss);
    // Longer than the 0.6 s after which the other tests already find the halves, so a split that
    // was merely late would be seen.
    arena.Step(1.0f);
    EXPECT_TRUE(Living(kCleavelingHalf).empty());
}

TEST_F(MonsterPassives, TheShareOfAHalfSplitStaysDefinedWithNoHalfStanding) {
    // A carrier of 300010 that is not itself a half: no 6024 stands, and one is counted.
    engine::Ref<PlayerCtrl> carrier = Spawn(kCleaveling, {8, 0, 0});
    ASSERT_TRUE(carrier);
    // Exchanging the two passives lets a 6020 split by the rule of the halves. The assertion below
    // makes sure that no half is there to be counted.
    carrier->SkillComponent()->RemovePassive("300009");
    carrier->SkillComponent()->AddPassive("300010");
    ASSERT_TRUE(Living(kCleavelingHalf).empty());
    const int max = carrier->MaxHealth;
    KillBySelf(*carrier);
    arena.Step(0.6f);
    const std::vector<PlayerCtrl*> born = Living(kCleavelingHalf);
    ASSERT_EQ(born.size(), 2u);
    // With no bar the carrier's own maximum is shared, over 2 * 1. The result is rounded, not cut:
    // a maximum of 101 would give 50.5 and so 51.
    for (PlayerCtrl* child : born) EXPECT_EQ(child->MaxHealth, std::lround(max / 2.0f));
}

TEST_F(MonsterPassives, TheQueensDeathEndsHerWholeSide) {
    engine::Ref<PlayerCtrl> queen = Spawn(kHivemother, {6, 0, 0});
    // The two companions carry no passive and are not struck by the test, so their deaths can come
    // only from the queen's.
    engine::Ref<PlayerCtrl> a = Spawn(kQuietMonster, {6, 0, 4});
    engine::Ref<PlayerCtrl> b = Spawn(kQuietMonster, {6, 0, -4});
    ASSERT_TRUE(queen && a && b);
    KillByHero(*queen);
    arena.Step(0.2f);
    EXPECT_TRUE(a->HasDead);
    EXPECT_TRUE(b->HasDead);
    EXPECT_FALSE(hero->HasDead);
}

TEST_F(MonsterPassives, TheFusecapBlowsUpNextToTheHeroAndTheBlastHurtsIt) {
    MakeHeroSturdy();
    engine::Ref<PlayerCtrl> far = Spawn(kFusecap, {10, 0, 0});
    engine::Ref<PlayerCtrl> near = Spawn(kFusecap, {1.2f, 0, 0});
    ASSERT_TRUE(far && near);
    arena.Step(0.3f);
    EXPECT_TRUE(near->HasDead) << "within its radius + 1";
    EXPECT_FALSE(far->HasDead);
    // The blast comes after the death, so the hero's health is read only after this further step.
    arena.Step(0.6f);
    EXPECT_LT(hero->health, hero->MaxHealth) << "the death blast reaches the hero";
}

TEST_F(MonsterPassives, TheRotbellyRunsFasterAndBurstsAfterItsDeathAnimation) {
    MakeHeroSturdy();
    engine::Ref<PlayerCtrl> rot = Spawn(kRotbelly, {1.5f, 0, 0});
    engine::Ref<PlayerCtrl> mate = Spawn(kQuietMonster, {1.5f, 0, 1.5f});
    ASSERT_TRUE(rot && mate);
    // The buff is there before any step has run, because 300004 answers the Reborn event of the
    // spawn itself.
    EXPECT_TRUE(rot->buffManager().HaveBuff(SkillEffectType::SpeedFaster));
    const int mateHealth = mate->health;
    KillByHero(*rot);
    EXPECT_EQ(hero->health, hero->MaxHealth) << "nothing before the death animation ends";
    arena.Step(1.0f);
    EXPECT_LT(hero->health, hero->MaxHealth) << "the burst strikes the hero";
    EXPECT_LT(mate->health, mateHealth) << "the cloud strikes its own side";
    // This is another effect than the SpeedFaster that the Rotbelly gives itself. The mate has no
    // passives, so it can have the buff only from the cloud.
    EXPECT_TRUE(mate->buffManager().HaveBuff(SkillEffectType::SpeedUp));
}

TEST_F(MonsterPassives, ALootbugDropsBloomsThatHealTheHeroAndVanish) {
    // At full health there would be no room in which a heal could show.
    hero->health = hero->MaxHealth / 2;
    engine::Ref<PlayerCtrl> bug = Spawn(kLootbug, {4, 0, 0});
    ASSERT_TRUE(bug);
    KillByHero(*bug);
    arena.Step(0.5f);
    ASSERT_EQ(Living(kHealBloom).size(), 2u);
    const int before = hero->health;
    hero->SelfTrans().SetPosition(Living(kHealBloom).front()->SelfTrans().Position());
    arena.Step(0.3f);
    // With a maximum of 1000 the hero goes from 500 to at least 500 + 200 - 1 = 699; the 1 absorbs
    // rounding. There is no upper bound, since the hero may touch both blooms, and the count below
    // allows for that as well.
    EXPECT_GE(hero->health, before + static_cast<int>(0.2f * hero->MaxHealth) - 1);
    EXPECT_LE(Living(kHealBloom).size(), 1u) << "a bloom that is taken dies";
}

TEST_F(MonsterPassives, ASoulwispsDeathSendsThreeOrbsThatEachHeal) {
    hero->health = 1;
    engine::Ref<PlayerCtrl> wisp = Spawn(kSoulwisp, {4, 0, 0});
    ASSERT_TRUE(wisp);
    KillByHero(*wisp);
    arena.Step(3.0f);
    // For a maximum of 1000 that is 1 + 3 * 100 = 301. Each orb is rounded by itself, hence a
    // tolerance of one point per orb.
    EXPECT_NEAR(hero->health, 1 + 3 * std::lround(0.1f * hero->MaxHealth), 3);
}

TEST_F(MonsterPassives, WithoutATableRowThePickUpGivesNothingAndTheDeathHealsNothing) {
    hero->health = hero->MaxHealth / 2;
    const int before = hero->health;
    for (const char* id : {"200003", "200004"}) {
        SCOPED_TRACE(id);
        engine::Ref<PlayerCtrl> m = Spawn(kQuietMonster, {1, 0, 0});
        ASSERT_TRUE(m);
        // No table row has this id. It is set before the passive is attached because 200003 acts
        // on Reborn, and its first look at the table must already fail.
        m->ppData->MonsterId = 999999;
        m->SkillComponent()->AddPassive(id);
        arena.Step(0.3f);
        EXPECT_FALSE(m->HasDead) << "no pick-up to take";
        KillByHero(*m);
        arena.Step(3.0f);
    }
    // The monster's touch may have hurt the hero; nothing healed it.
    EXPECT_LE(hero->health, before);
}

// The casts of the monsters' passives cut short as every skill's are (see skill_endings_test):
// the carrier dies (or ends itself) and the cast that follows is cut by the hero's death or by
// leaving the fight.
struct MonsterPassiveEnding {
    int carrier;
    bool endsItself;
    test::Ending ending;
    uint64_t seed;
};

std::vector<MonsterPassiveEnding> EndingCases() {
    const struct {
        int carrier;
        bool endsItself;
    } carriers[] = {{kBonerattle, false}, {kHivemother, false}, {kRotbelly, false},  {kFusecap, false},
                    {kSplatter, false},   {kTwinjelly, false},  {kPodling, false},   {kLootbug, false},
                    {kSoulwisp, false},   {kHealBloom, false},  {kCleaveling, true}, {kCleavelingHalf, true}};
    std::vector<MonsterPassiveEnding> cases;
    // The seed is raised before use: twelve carriers with two endings each take 7001 to 7024. A
    // carrier added in the middle shifts the seeds, and so the names, of all later cases.
    uint64_t seed = 7000;
    for (const auto& c : carriers) {
        for (test::Ending ending : {test::Ending::KillTarget, test::Ending::Unload})
            cases.push_back({c.carrier, c.endsItself, ending, ++seed});
    }
    return cases;
}

struct MonsterPassiveEndings : testing::TestWithParam<MonsterPassiveEnding> {};

TEST_P(MonsterPassiveEndings, LeaveNothingBehind) {
    // The lambda below captures this reference; the parameter outlives the test body, so it stays
    // valid for the whole run.
    const MonsterPassiveEnding& c = GetParam();
    test::RunCastEnding({
        .ending = c.ending,
        .seed = c.seed,
        .by = test::CastBy::Monster,
        .monster = c.carrier,
        .start =
            [&c](CharacterBaseCtrl& carrier, CharacterBaseCtrl& hero) {
                carrier.OnDamage(kKillingBlow, c.endsItself ? carrier.OwnerID() : hero.OwnerID(), {}, 0,
                                 nullptr, 0.0f);
            },
        .activeSkills = content::RegisterActiveSkills,
        .passives = content::RegisterPassives,
    });
}

// Gives names such as 6001_Unload_seed7002. GoogleTest accepts only letters, digits and
// underscores here and needs each name to be unique; the seed alone ensures that.
std::string EndingCaseName(const testing::TestParamInfo<MonsterPassiveEnding>& info) {
    return std::to_string(info.param.carrier) + "_" + test::EndingName(info.param.ending) + "_seed" +
           std::to_string(info.param.seed);
}

INSTANTIATE_TEST_SUITE_P(Monsters, MonsterPassiveEndings, testing::ValuesIn(EndingCases()), EndingCaseName);

}  // namespace
}  // namespace game
