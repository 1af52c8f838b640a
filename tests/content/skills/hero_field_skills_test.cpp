// The hero's ghost, beam and field skills, registered as the game registers them and cast by
// the hero in the fight's arena: what each record holds, how the intricate trees are numbered
// and placed, and what each cast does to the monsters round the hero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/skills/expected_record.h"
#include "content/skills/hero_skill_fixture.h"
#include "content/skills/skill_def.h"
#include "content/skills/sub_skill_lists.h"
#include "content/skills/trigger_numbers.h"
#include "fight/ai/ai_component.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/records/rune_skill_data.h"
#include "fight/records/skill_target.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/finish/next_skill_perfs.h"
#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/presentation_triggers.h"

namespace game {
namespace {

using SkillTrigger::ParseSkillTxt;

// Base for the tests below that need a hero in the arena. With the hero's AI paused, a health
// change or a new buff on a monster can be put down to the cast that the test made, not to an
// attack the hero chose.
struct HeroFieldSkills : test::HeroSkillFixture {
    void SetUp() override {
        // The base set-up runs first because the next statement dereferences the hero, which this
        // struct does not create.
        HeroSkillFixture::SetUp();
        // Only the skill under test acts: the hero's weapons stay still.
        hero->AiComponent()->SetPause(true);
    }
    /// The ghosts alive on the hero's side.
    int Ghosts() {
        // Walks the room's list for the hero's own side. Empty entries are skipped before anything
        // is read from them, and a ghost marked dead no longer counts even if the list still holds
        // it.
        int n = 0;
        for (const auto& f : arena.Room().GetTeamPlayerCtrl(hero->SideID()))
            if (f && f->characterType == CharacterType::Ghost && !f->HasDead) ++n;
        return n;
    }
};

// Compares the registered records with the rows. A field that a row leaves out takes its value
// from the defaults passed as the second argument: 20000036 names no hit and so expects an empty
// one, while 20000059 overrides the default hit count of 999 with 15.
TEST_F(HeroFieldSkills, EverySkillRegistersItsRecord) {
    using enum PointerType;
    const test::ExpectedRecord rows[] = {
        {.id = "20000035",
         .pointer = SelfArea,
         .speed = 25,
         .distance = 40,
         .projectile = "109063",
         .hit = "109063_3",
         .animation = "Shoot",
         .damage = 3,
         .cd = 6,
         .ignoreInitCd = true},
        {.id = "20000036",
         .pointer = Appoint,
         .speed = 0,
         .distance = 100,
         .projectile = "",
         .hitCount = 1,
         .function = FunctionType::Function,
         .damage = 0,
         .cd = 5,
         .ignoreInitCd = true},
        {.id = "20000059",
         .pointer = Fly,
         .speed = 20,
         .distance = 20,
         .projectile = "",
         .hitCount = 15,
         .damage = 4,
         .cd = 10},
        {.id = "20000060",
         .pointer = TargetArea,
         .speed = 20,
         .distance = 999,
         .projectile = "109050_a",
         .position = "0|1|0",
         .damage = 0,
         .cd = 10},
        {.id = "20000061",
         .pointer = SelfArea,
         .speed = 2,
         .distance = 50,
         .projectile = "109049_2",
         .animation = "Skill2_Cast",
         .fxScale = 2.5f,
         .damage = 0,
         .cd = 20,
         .ignoreInitCd = true},
        {.id = "20000118",
         .pointer = Fly,
         .speed = 200,
         .distance = 30,
         .projectile = "109062",
         .hit = "109019",
         .animation = "Skill3",
         .damage = 2,
         .cd = 10},
    };
    // Unless its row says otherwise, a skill strikes for damage without hit or animation of its
    // own, and starts cooling down.
    test::ExpectRecords(rows, {.hit = "",
                               .animation = "",
                               .position = "0|0|0",
                               .fxScale = 1,
                               .hitCount = 999,
                               .function = FunctionType::Damage,
                               .damageType = DamageType::AttackPercent,
                               .ignoreInitCd = false,
                               .isAuto = true});
    // The rows have no field set for the shake on firing, so the flower field's is read from its
    // record directly.
    const RuneSkillDataPtr flowers = ParseSkillTxt::Instance().GetRuneSkillData("20000118");
    EXPECT_FLOAT_EQ(flowers->FireShake.Delay, 0.1f);
    EXPECT_FLOAT_EQ(flowers->FireShake.Power, 0.2f);
    EXPECT_FLOAT_EQ(flowers->FireShake.Duration, 0.3f);
}

// Each row describes one effect in a skill's hit list, and both skills appear twice because each
// hands out two. Target, probability and stacking limit are the same for all four, so they are
// checked as constants in the loop and not kept in the table.
TEST_F(HeroFieldSkills, ThePrisonAndTheBurstHandOutTheirEffectsOnHits) {
    const struct {
        const char* id;
        SkillEffectType type;
        float value, interval, time;
        const char* fxName;
        DamageType damageType;
        const char* skillId;
    } cases[] = {
        {"20000060", SkillEffectType::Imprison, 0, -1, 3, "109050", DamageType::Fixed, "0"},
        {"20000060", SkillEffectType::PoisonDot, 0.7f, 0.25f, 3, "", DamageType::AttackPercent, "20000060"},
        {"20000061", SkillEffectType::BecomeChicken, 0, -1, 3, "", DamageType::Fixed, "0"},
        {"20000061", SkillEffectType::Fear, 0, 0.0001f, 3, "", DamageType::Fixed, "0"},
    };
    for (const auto& c : cases) {
        const SkillEffectList hits = ParseSkillTxt::Instance().GetRuneSkillData(c.id)->BuffList();
        // The search goes by effect type, so the order of the list does not matter. The pointer
        // borrows from an element of the local list, which stays in scope until the checks of this
        // row are done.
        const SkillEffect* found = nullptr;
        for (const auto& e : hits)
            if (e->effectType == c.type) found = e.get();
        // A fatal check, since the lines after it dereference the result.
        ASSERT_NE(found, nullptr) << c.id << " hands out " << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(found->effectValue, c.value) << c.id;
        EXPECT_FLOAT_EQ(found->effectInterval, c.interval) << c.id;
        EXPECT_FLOAT_EQ(found->effectTime, c.time) << c.id;
        EXPECT_EQ(found->buffTarget, SkillEffect::BuffTargetType::Beattacker) << c.id;
        EXPECT_FLOAT_EQ(found->buffProbability, 100.0f) << c.id;
        EXPECT_EQ(found->SuperpositionMax, 1) << c.id;
        EXPECT_EQ(found->FxName, c.fxName) << c.id;
        EXPECT_EQ(found->damageType, c.damageType) << c.id;
        EXPECT_EQ(found->skillId, c.skillId) << c.id;
    }
}

// One running number goes through all thirteen shots, so the sound of volleys 2 and 3 takes
// the number of the last hit before it.
TEST_F(HeroFieldSkills, TheGhostsThreeVolleysFanOutAndShareOneNumbering) {
    engine::Ref<PlayerCtrl> ghost = Quiet({0, 0, 4});
    const SubSkillQueue shots = Tree(*ghost, "20000035");
    // Three shots, three shots and seven shots make the thirteen. The last volley steps by 15
    // degrees, from -45 for its shot 0 through 0 for shot 3 to 45 for shot 6.
    ASSERT_EQ(shots.size(), 13u);
    // Only nine of the thirteen shots are listed, but the numbers between them fix the room for
    // the rest. In the last volley shot 0 ends at 35 and shot 3 starts at 44, which leaves 36 to
    // 43 for shots 1 and 2 at four numbers each. Adding a trigger to an early shot would therefore
    // shift the expected numbers of the later ones.
    const struct {
        const char* id;
        float yaw;
        std::vector<int> indices;
    } cases[] = {
        {"200000351_0", -15, {1, 2, 3, 4, 6, 7, 8, 9}}, {"200000351_1", 0, {10, 11, 12, 13}},
        {"200000351_2", 15, {14, 15, 16, 17}},          {"200000352_0", -15, {17, 19, 20, 21, 22}},
        {"200000352_1", 0, {23, 24, 25, 26}},           {"200000352_2", 15, {27, 28, 29, 30}},
        {"200000353_0", -45, {30, 32, 33, 34, 35}},     {"200000353_3", 0, {44, 45, 46, 47}},
        {"200000353_6", 45, {56, 57, 58, 59}},
    };
    // Shots are found by id, so this loop does not depend on their order in the queue.
    for (const auto& c : cases) {
        const SubSkillBase* shot = nullptr;
        for (const SubSkillPtr& s : shots)
            if (s->SubSkillId() == c.id) shot = s.get();
        ASSERT_NE(shot, nullptr) << c.id;
        EXPECT_FLOAT_EQ(shot->SkillTarget()->StartEuler.y, c.yaw) << c.id;
        EXPECT_EQ(test::TriggerNumbers(*shot), c.indices) << c.id;
        EXPECT_NE(dynamic_cast<SkillPerf_NextSkill*>(shot->SkillPerf()), nullptr) << c.id;
    }
    // Only the first shot plays "Shoot".
    int animations = 0;
    // Counts over all thirteen shots, not just the listed ones. A trigger of another type gives a
    // null cast and adds nothing.
    for (const SubSkillPtr& s : shots)
        for (const TriggerPtr& t : s->Triggers())
            animations += dynamic_cast<SkillTrigger::SkillTrigger_PlayAnimation*>(t.get()) ? 1 : 0;
    EXPECT_EQ(animations, 1);
    test::StopAll(shots);
}

TEST_F(HeroFieldSkills, TheGhostFightsBesideTheHeroForThreeSecondsAndHurtsTheEnemy) {
    engine::Ref<PlayerCtrl> enemy = Quiet({0, 0, 6});
    const int health = enemy->Health();
    Cast("20000036", *enemy);
    arena.Step(0.2f);
    EXPECT_EQ(Ghosts(), 1);
    // The clock now stands at 2.6 s, and the last step takes it to 3.6 s, so the two counts lie on
    // either side of the ghost's 3 s life.
    arena.Step(2.4f);
    EXPECT_LT(enemy->Health(), health) << "the ghost's wisps struck";
    EXPECT_EQ(Ghosts(), 1) << "still there before 3 s";
    arena.Step(1.0f);
    EXPECT_EQ(Ghosts(), 0) << "gone after 3 s";
}

TEST_F(HeroFieldSkills, TheDrainBeamHurtsTheEnemiesItLinksAndHealsTheHero) {
    std::vector<engine::Ref<PlayerCtrl>> enemies = {Quiet({0, 0, 5}), Quiet({4, 0, 6}), Quiet({-4, 0, 7})};
    std::vector<int> before;
    before.reserve(enemies.size());
    for (const auto& m : enemies) before.push_back(m->Health());
    // Starting at half health leaves room for the healing to show. The baseline must be read after
    // this write, or the final comparison would be against the old value.
    hero->health = hero->MaxHealth / 2;
    const int heroHealth = hero->health;
    Cast("20000059", *enemies[0]);
    arena.Step(2.0f);
    // The cast names only the first enemy, yet all three must have lost health, so the beam has to
    // link on beyond its target.
    for (size_t i = 0; i < enemies.size(); ++i) EXPECT_LT(enemies[i]->Health(), before[i]) << "link " << i;
    EXPECT_GT(hero->health, heroHealth);
}

// The prison springs round the hero, not round the target: the target far away goes free.
TEST_F(HeroFieldSkills, ThePrisonTrapsAndPoisonsTheEnemiesRoundTheHeroWithoutAHitOfItsOwn) {
    // The two stand 9 units apart, and the cast is aimed at the far one. A prison placed at its
    // target would catch the wrong monster and fail both imprison checks.
    engine::Ref<PlayerCtrl> near = Quiet({0, 0, 3});
    engine::Ref<PlayerCtrl> far = Quiet({0, 0, 12});
    const int health = near->Health();
    Cast("20000060", *far);
    arena.Step(0.1f);
    EXPECT_NE(near->buffManager().GetBuff(SkillEffectType::Imprison), nullptr);
    EXPECT_NE(near->buffManager().GetBuff(SkillEffectType::PoisonDot), nullptr);
    EXPECT_EQ(far->buffManager().GetBuff(SkillEffectType::Imprison), nullptr);
    arena.Step(2.0f);
    // The record's own damage is 0, so the loss is expected from the poison buff.
    EXPECT_LT(near->Health(), health) << "the poison ticks";
    EXPECT_EQ(far->Health(), far->MaxHealth);
    // This brings the clock to 3.6 s, past the 3 s that the imprison effect lasts.
    arena.Step(1.5f);
    EXPECT_EQ(near->buffManager().GetBuff(SkillEffectType::Imprison), nullptr) << "freed after 3 s";
}

TEST_F(HeroFieldSkills, TheBurstTurnsEveryEnemyIntoAFrightenedChickenWithoutHurtingIt) {
    // The second enemy is about 12 units away, behind the hero and to the side, while the target
    // is 3 units ahead. Both must be caught, so the burst may not be limited to the target or to
    // the front.
    std::vector<engine::Ref<PlayerCtrl>> enemies = {Quiet({0, 0, 3}), Quiet({8, 0, -9})};
    Cast("20000061", *enemies[0]);
    arena.Step(0.2f);
    for (const auto& m : enemies) {
        EXPECT_NE(m->buffManager().GetBuff(SkillEffectType::BecomeChicken), nullptr);
        EXPECT_NE(m->buffManager().GetBuff(SkillEffectType::Fear), nullptr);
        EXPECT_EQ(m->Health(), m->MaxHealth);
    }
}

TEST_F(HeroFieldSkills, TheFlowerFieldIsAPatchFortyPetalsOnASpiralAndABurst) {
    const SubSkillQueue field = Tree(*hero, "20000118");
    // One patch at index 0, forty petals at 1 to 40 and the burst at 41.
    ASSERT_EQ(field.size(), 42u);
    EXPECT_EQ(field[0]->SubSkillId(), "20000118_0");
    EXPECT_EQ(test::TriggerNumbers(*field[0]), (std::vector<int>{1, 2, 3, 4}));
    for (int a = 0; a < 40; ++a) {
        const SubSkillBase& petal = *field[1 + a];
        // Petal ids have no underscore, unlike those of the patch and the burst: they run from
        // 200001181 to 2000011840.
        EXPECT_EQ(petal.SubSkillId(), "20000118" + std::to_string(a + 1));
        std::vector<int> expected;
        if (a == 0) expected.push_back(2);
        // Each petal takes the next block of six numbers: petal 0 has 3 to 8, petal 1 has 9 to 14
        // and petal 39 has 237 to 242. Petal 0 also has a 2 in front, so its 2, 3 and 4 occur in
        // the patch as well; numbers are not unique across the whole tree.
        for (int k = 3; k <= 8; ++k) expected.push_back(6 * a + k);
        EXPECT_EQ(test::TriggerNumbers(petal), expected) << "petal " << a;
        EXPECT_NE(dynamic_cast<SkillPerfBase_DelayByFx*>(petal.SkillPerf()), nullptr);
    }
    EXPECT_EQ(field[41]->SubSkillId(), "20000118_41");
    test::StopAll(field);
}

// A spiral point is +x turned about the up axis: a quarter turn leads to -z.
TEST(SpiralOffsets, TurnPlusXAboutTheUpAxisIntoOffsetTexts) {
    // The offset is (length * cos yaw, 0, -length * sin yaw): 2.15 at 20 degrees gives 2.15 *
    // 0.939693 = 2.02034 and -2.15 * 0.342020 = -0.735343. The comparison is on text, so the
    // digits count, and the quarter turn must print a plain 0 for x and not a tiny rounding
    // remainder.
    const struct {
        float length, yaw;
        const char* text;
    } cases[] = {
        {2.0f, 0.0f, "2|0|0"},
        {2.0f, 90.0f, "0|0|-2"},
        {2.15f, 20.0f, "2.02034|0|-0.735343"},
        {0.6f, 40.0f, "0.459627|0|-0.385673"},
    };
    for (const auto& c : cases) EXPECT_EQ(content::TurnedOffsetText(c.length, c.yaw), c.text) << c.yaw;
}

TEST_F(HeroFieldSkills, TheFlowerFieldHurtsAnEnemyAtItsCentreAndEndsAfterItsBurst) {
    engine::Ref<PlayerCtrl> enemy = Quiet({0, 0, 6});
    const int health = enemy->Health();
    Cast("20000118", *enemy);
    arena.Step(0.5f);
    // A second baseline, so that the damage already done by the patch cannot satisfy the later
    // check on the petals.
    const int afterPatch = enemy->Health();
    EXPECT_LT(afterPatch, health) << "the patch hits at once";
    arena.Step(2.5f);
    EXPECT_LT(enemy->Health(), afterPatch) << "petals fell on it";
    arena.Step(2.0f);
    // At 5 s the list must be empty. The paused AI starts no other skill, so anything left in it
    // would be a part of this cast that had not ended.
    EXPECT_TRUE(hero->SkillComponent()->RunningList().empty()) << "every part ended after the 4 s burst";
}

}  // namespace
}  // namespace game
