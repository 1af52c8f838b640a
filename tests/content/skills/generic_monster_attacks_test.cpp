// The generic monster attacks, registered as the game registers them and cast by real
// monsters in the fight's arena: what each record holds, and what each cast moves, hits,
// summons and gives its caster.
#include "content/skills/generic_monster_attacks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/monster/ref_monster_list.h"
#include "content/skills/active_skills.h"
#include "content/skills/expected_record.h"
#include "content/skills/sub_skill_lists.h"
#include "engine/scene/object.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/rune_skill_data.h"
#include "fight/records/skill_target.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "fight/support/arena.h"
#include "profile/save/keys_profile.h"

namespace game {
namespace {

using engine::Vec3;
using SkillTrigger::ParseSkillTxt;

// Monster rows of the shipped table.
constexpr int kQuiet = 67;  // no skills and no AI
constexpr int kHopper = 4;  // hops onto the hero (20000122)
constexpr int kTusker = 7;  // hastes itself once (20000121)

float Distance2D(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

struct GenericMonsterAttacks : testing::Test {
    test::Arena arena{1, content::RegisterActiveSkills};

    void SetUp() override {
        arena.LookFromAbove();
        // Past the tutorial, during which the hero takes no damage.
        HandGuideLevel.Set(5);
    }

    /// `caster` casts `skillId` at `target` as its AI would.
    static void Cast(PlayerCtrl& caster, const std::string& skillId, PlayerCtrl& target) {
        caster.SkillComponent()->AddSkill(skillId, true);
        caster.SkillComponent()->TryUseSkill(skillId, &target, target.SelfTrans().Position());
    }
    static void Event(PlayerCtrl& fighter, const std::string& name) {
        FightBus<AnimationEvent::UseSkill>::Send(fighter.Notify(), name);
    }
    int Monsters() const { return static_cast<int>(arena.Room().GetEnemiesByTeamID(1).size()); }
};

TEST_F(GenericMonsterAttacks, EveryAttackRegistersItsRecordUnderItsId) {
    using enum PointerType;
    // The self-haste passes no buff columns at all; the others that have none pass empty ones.
    const test::ExpectedRecord rows[] = {
        {.id = "20000001",
         .distance = 50,
         .animation = "Skill1_Ready",
         .position = "0|0|-0.5",
         .cd = 3,
         .startBuffIds = test::BuffIds{"20000001_32", "20000001_94"}},
        {.id = "20000030",
         .distance = 40,
         .animation = "Skill1_Ready",
         .cd = 6,
         .ignoreInitCd = false,
         .startBuffIds = test::BuffIds{"20000030_32", "20000030_23"}},
        {.id = "20000002", .distance = 100, .animation = "2", .cd = 6, .buffColumns = true},
        {.id = "20000081", .distance = 100, .animation = "2", .position = "0|1|0", .cd = 6},
        {.id = "20000003", .distance = 100, .animation = "2", .cd = 5},
        {.id = "20000019", .like = "20000003", .startBuffIds = test::BuffIds{"20000019_5"}},
        {.id = "20000083", .like = "20000003"},
        {.id = "20000015",
         .pointer = SelfArea,
         .distance = 999,
         .animation = "TurtleShell_Attack01_2",
         .hitCount = 999,
         .cd = 1,
         .ignoreInitCd = false},
        {.id = "20000046", .distance = 9999, .animation = "Scream", .cd = 1000000000},
        {.id = "20000121",
         .pointer = SelfArea,
         .distance = 30,
         .animation = "Cast",
         .position = "0|1.5|0",
         .hitCount = 999,
         .cd = 9999,
         .buffColumns = false},
        {.id = "20000122",
         .pointer = SelfArea,
         .distance = 999,
         .animation = "JumpUp",
         .position = "0|-0.5|0",
         .hitCount = 999,
         .cd = 3,
         .startBuffIds = test::BuffIds{"0", "0"}},
    };
    // Unless its row says otherwise, an attack is aimed at its target, ready at once, strikes
    // once and gives its caster no buff.
    test::ExpectRecords(rows, {.pointer = Appoint,
                               .position = "0|0|0",
                               .hitCount = 1,
                               .damageType = DamageType::AttackPercent,
                               .ignoreInitCd = true,
                               .isAuto = true,
                               .startBuffIds = test::BuffIds{}});
}

TEST_F(GenericMonsterAttacks, ALaterFightFindsTheSameConfigurationsAndRecords) {
    ParseSkillTxt& registry = ParseSkillTxt::Instance();
    const SkillTrigger::SkillConfigBase_Abs* config = registry.GetConfig("20000122");
    const RuneSkillData* record = registry.GetRuneSkillData("20000122").get();
    const size_t count = registry.SkillConfigDic.size();
    registry.Init();
    EXPECT_EQ(registry.SkillConfigDic.size(), count);
    EXPECT_EQ(registry.GetConfig("20000122"), config);
    EXPECT_EQ(registry.GetRuneSkillData("20000122").get(), record);
}

TEST_F(GenericMonsterAttacks, TheSummonListComesFromTheSummonersRow) {
    MonsterData* row = RefMonsterList::Instance().Get(kQuiet);
    ASSERT_TRUE(row);
    const struct {
        const char* extend;
        std::vector<int> ids;
    } cases[] = {
        {"1|44", {1, 44}}, {"", {0}}, {"1|", {1, 0}}, {"1||44", {1, 0, 44}}, {"   ", {0}}, {"48", {48}},
    };
    for (const auto& c : cases) {
        row->Extend = c.extend;
        EXPECT_EQ(content::GetSummonParam(kQuiet), c.ids) << '"' << c.extend << '"';
    }
    EXPECT_EQ(content::GetSummonParam(999999), std::nullopt);
}

// An AI's cast starts with the skill's function buffs on the caster; the charge toward the
// target's position starts cooling down, so a monster's first try casts nothing.
TEST_F(GenericMonsterAttacks, ACastGivesItsCasterItsFunctionBuffs) {
    const struct {
        const char* id;
        std::vector<SkillEffectType> buffs;
        bool cast;
    } cases[] = {
        {"20000001", {SkillEffectType::SpeedUp, SkillEffectType::ImmuneLimitMoveBuffWithOutChicken}, true},
        {"20000030", {SkillEffectType::SpeedUp, SkillEffectType::ImmuneLimitMoveBuff}, false},
        {"20000019", {SkillEffectType::SpeedDown}, true},
        {"20000122", {SkillEffectType::Invincible, SkillEffectType::IgnoreCheckDis}, true},
    };
    PlayerCtrl& hero = arena.SpawnHero({0, 0, -8});
    for (const auto& c : cases) {
        // A monster whose row lists the skill, as its AI owns it.
        RefMonsterList::Instance().Get(kHopper)->Skills = c.id;
        engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(kHopper, {0, 0, 0});
        ASSERT_TRUE(caster);
        arena.Step(0.1f);
        caster->SkillComponent()->TryUseSkill(c.id, &hero, hero.SelfTrans().Position());
        arena.Step(0.05f);
        for (SkillEffectType type : c.buffs)
            EXPECT_EQ(caster->buffManager().HaveBuff(type), c.cast) << c.id << " " << static_cast<int>(type);
        engine::Destroy(caster->GameObject());
        arena.Step(0.1f);
    }
}

// The four or six shots of a leap fly at fixed world yaws, whichever way the caster faces.
TEST_F(GenericMonsterAttacks, LeapShotsFlyAtFixedWorldYaws) {
    const struct {
        const char* id;
        int shots;
    } cases[] = {{"20000002", 4}, {"20000081", 6}};
    engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(kQuiet, {0, 0, 0});
    ASSERT_TRUE(caster);
    for (const auto& c : cases) {
        std::set<int> starts;
        for (float facing : {0.0f, 37.0f, 200.0f}) {
            for (int draw = 0; draw < 8; ++draw) {
                caster->SelfTrans().SetEulerAngles({0, facing, 0});
                SubSkillQueue first = ParseSkillTxt::Instance().GetConfig(c.id)->GetFirstSkillBase(*caster);
                ASSERT_EQ(first.size(), 1u);
                const SubSkillQueue& next = first[0]->SkillPerf()->NextSkills();
                ASSERT_EQ(static_cast<int>(next.size()), 1 + c.shots) << c.id;
                EXPECT_EQ(next[0]->SubSkillId(), std::string(c.id) + "2");
                const float start = std::fmod(next[1]->SkillTarget()->StartEuler.y + 360.0f, 360.0f);
                starts.insert(static_cast<int>(std::lround(start)));
                for (int k = 0; k < c.shots; ++k) {
                    const float yaw = next[1 + k]->SkillTarget()->StartEuler.y;
                    EXPECT_NEAR(yaw - next[1]->SkillTarget()->StartEuler.y, 360.0f / c.shots * k, 1e-3f)
                        << c.id;
                }
                test::StopAll(next);
                first[0]->FastStop();
            }
        }
        // The level forward vector taken as degrees leaves the yaw alone.
        EXPECT_EQ(starts, (std::set<int>{0, 45})) << c.id;
    }
}

TEST_F(GenericMonsterAttacks, ALeapLandsOnTheTargetHurtsItAndBurstsIntoShots) {
    PlayerCtrl& hero = arena.SpawnHero({0, 0, -6});
    engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(kHopper, {0, 0, 0});
    ASSERT_TRUE(caster);
    arena.Step(0.2f);
    const int health = hero.health;
    Cast(*caster, "20000002", hero);
    float highest = 0.0f;
    for (int i = 0; i < 15; ++i) {
        arena.Step(0.1f);
        highest = std::max(highest, caster->SelfTrans().Position().y);
    }
    EXPECT_NEAR(highest, 12.0f, 0.5f);
    EXPECT_LT(Distance2D(caster->SelfTrans().Position(), hero.SelfTrans().Position()), 1.0f);
    arena.Step(0.2f);
    EXPECT_LT(hero.health, health);
    const SubSkillQueue& running = caster->SkillComponent()->RunningList();
    EXPECT_EQ(std::count_if(running.begin(), running.end(),
                            [](const SubSkillPtr& s) { return s->SubSkillId() == "200000023"; }),
              4);
}

TEST_F(GenericMonsterAttacks, ASummonerLetsOutTheMonstersOfItsRow) {
    const struct {
        const char* id;
        const char* extend;
        int summoned;
    } cases[] = {
        {"20000003", "1|44", 2},
        {"20000019", "1|44|48", 3},
        {"20000083", "44", 1},
        {"20000003", "", 0},
    };
    PlayerCtrl& hero = arena.SpawnHero({0, 0, -8});
    for (const auto& c : cases) {
        RefMonsterList::Instance().Get(kQuiet)->Extend = c.extend;
        engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(kQuiet, {0, 0, 0});
        ASSERT_TRUE(caster);
        arena.Step(0.1f);
        const int before = Monsters();
        Cast(*caster, c.id, hero);
        arena.Step(0.1f);
        Event(*caster, "Summon");
        arena.Step(1.5f);
        EXPECT_EQ(Monsters() - before, c.summoned) << c.id << " " << c.extend;
        for (const PlayerPrivateDataPtr& p : arena.Room().GetEnemiesByTeamID(1))
            if (p->BaseCtrl) engine::Destroy(p->BaseCtrl->GameObject());
        arena.Step(0.1f);
    }
}

TEST_F(GenericMonsterAttacks, TheExpandingStrikeBuildsNoAnimationTriggerWithoutAnAnimation) {
    engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(kQuiet, {0, 0, 0});
    ASSERT_TRUE(caster);
    RuneSkillData& record = *ParseSkillTxt::Instance().GetRuneSkillData("20000015");
    SkillTrigger::SkillConfigBase_Abs& config = *ParseSkillTxt::Instance().GetConfig("20000015");
    const size_t withAnimation = config.GetFirstSkillBase(*caster).at(0)->Triggers().size();
    record.runeFxData().animation.clear();
    SubSkillQueue first = config.GetFirstSkillBase(*caster);
    EXPECT_EQ(first.at(0)->SubSkillId(), "200000150");
    EXPECT_EQ(first.at(0)->Triggers().size(), withAnimation - 1);
}

TEST_F(GenericMonsterAttacks, TheScreamGrowsTheCasterAndHastesItOnItsEvent) {
    PlayerCtrl& hero = arena.SpawnHero({0, 0, -8});
    engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(kQuiet, {0, 0, 0});
    ASSERT_TRUE(caster);
    arena.Step(0.2f);
    const float scale = caster->SelfTrans().LocalScale().x;
    Cast(*caster, "20000046", hero);
    // The upright body's scream marks the haste 0.85 s in.
    arena.Step(0.75f);
    EXPECT_FALSE(caster->buffManager().HaveBuff(SkillEffectType::SpeedUp));
    arena.Step(0.25f);
    EXPECT_GT(caster->SelfTrans().LocalScale().x, scale * 1.04f);
    EXPECT_TRUE(caster->buffManager().HaveBuff(SkillEffectType::SpeedUp));
}

// Every attack plays on a body that has its states and events, with nothing sent by hand:
// the caster is marked attacking and, unless it charges or strikes on the move, held still
// until the attack ends, and then let go.
TEST_F(GenericMonsterAttacks, EveryAttackHoldsItsCasterUntilItEnds) {
    const struct {
        const char* id;
        const char* model;
        bool heldStill;
        int summoned;
    } cases[] = {
        {"20000001", "Rattler", false, 0}, {"20000030", "Tusker", false, 0}, {"20000002", "Gloop", true, 0},
        {"20000081", "Gloop", true, 0},    {"20000003", "Hexer", true, 2},   {"20000019", "Hexer", true, 2},
        {"20000083", "Hexer", true, 2},    {"20000015", "Gourdo", false, 0}, {"20000046", "Gourdo", true, 0},
        {"20000121", "Tusker", true, 0},   {"20000122", "Gloop", true, 0},
    };
    // Beyond a charge's reach: a fighter in a charge's way stops it short of its end.
    PlayerCtrl& hero = arena.SpawnHero({0, 0, -14});
    // A monster with an AI, which owns the attack and walks a charge; its own rules name
    // none of these attacks.
    MonsterData& row = *RefMonsterList::Instance().Get(kHopper);
    row.Extend = "44|48";
    for (const auto& c : cases) {
        row.Model = c.model;
        row.Skills = c.id;
        engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(kHopper, {0, 0, 0});
        ASSERT_TRUE(caster);
        // An attack that starts cooling down when its owner spawns is cast once it is ready.
        const RuneSkillDataPtr record = ParseSkillTxt::Instance().GetRuneSkillData(c.id);
        arena.Step(record->IgnoreInitCd ? 0.1f : record->CD + 0.1f);
        const int before = Monsters();
        Cast(*caster, c.id, hero);
        arena.Step(0.1f);
        EXPECT_TRUE(caster->isAttack) << c.id;
        EXPECT_EQ(caster->WaitForMove, c.heldStill) << c.id;
        EXPECT_EQ(caster->CanMove(), !c.heldStill) << c.id;
        bool ended = false;
        for (int i = 0; i < 100 && !ended; ++i) {
            arena.Step(0.1f);
            ended = !caster->isAttack;
        }
        EXPECT_TRUE(ended) << c.id << " on " << c.model;
        EXPECT_FALSE(caster->WaitForMove) << c.id;
        // A summoner's body lets its minions out by itself.
        EXPECT_EQ(Monsters() - before, c.summoned) << c.id;
        for (const PlayerPrivateDataPtr& p : arena.Room().GetEnemiesByTeamID(1))
            if (p->BaseCtrl) engine::Destroy(p->BaseCtrl->GameObject());
        arena.Step(0.1f);
    }
}

// The monsters of the shipped table cast their attacks by themselves.
TEST_F(GenericMonsterAttacks, TheHopperOfTheTableHopsInvincibleOntoTheHeroAndHurtsIt) {
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    const int health = hero.health;
    engine::Ref<PlayerCtrl> hopper = arena.SpawnMonster(kHopper, {6, 0, 0});
    ASSERT_TRUE(hopper);
    bool airborne = false;
    for (int i = 0; i < 60 && !airborne; ++i) {
        arena.Step(0.1f);
        airborne = hopper->SelfTrans().Position().y > 4.0f;
    }
    EXPECT_TRUE(hopper->buffManager().HaveBuff(SkillEffectType::Invincible));
    // Up 8 and down again within the leap's 1.2 s.
    arena.Step(1.2f);
    EXPECT_TRUE(airborne);
    EXPECT_LT(hopper->SelfTrans().Position().y, 0.1f);
    EXPECT_FALSE(hopper->buffManager().HaveBuff(SkillEffectType::Invincible));
    EXPECT_LT(hero.health, health);
}

TEST_F(GenericMonsterAttacks, TheTuskerOfTheTableHastesItselfOnce) {
    arena.SpawnHero({0, 0, 0});
    engine::Ref<PlayerCtrl> tusker = arena.SpawnMonster(kTusker, {-5, 0, 0});
    ASSERT_TRUE(tusker);
    bool hasted = false;
    for (int i = 0; i < 100 && !hasted; ++i) {
        arena.Step(0.1f);
        hasted = tusker->buffManager().HaveBuff(SkillEffectType::SpeedUp);
    }
    EXPECT_TRUE(hasted);
}

}  // namespace
}  // namespace game
