// The screen-wide strikes, registered as the game registers them and cast by the hero in the
// fight's arena: what each record holds, how the blades chain their after-effects, and what
// each strike does to the monsters on the field.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/skills/expected_record.h"
#include "content/skills/hero_skill_fixture.h"
#include "content/skills/sub_skill_lists.h"
#include "fight/ai/ai_component.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "support/log_guard.h"

namespace game {
namespace {

using engine::Vec3;
using SkillTrigger::ParseSkillTxt;
using Search = RuneSkillData::SearchEnemyType;

struct ScreenStrikes : test::HeroSkillFixture {
    void SetUp() override {
        HeroSkillFixture::SetUp();
        hero->AiComponent()->SetPause(true);
    }
    bool Hurt(const engine::Ref<PlayerCtrl>& m) const { return m->Health() < m->MaxHealth; }
};

TEST_F(ScreenStrikes, EveryStrikeRegistersItsRecord) {
    const test::ExpectedRecord rows[] = {
        {.id = "20000025",
         .speed = 200,
         .distance = 30,
         .projectile = "SB3_001",
         .hit = "109019",
         .fxScale = 1,
         .damage = 2,
         .cd = 10,
         .search = Search::MinDis},
        {.id = "20000026",
         .speed = 100,
         .distance = 60,
         .projectile = "SB1_001",
         .hit = "",
         .fxScale = 1,
         .damage = 5,
         .cd = 3,
         .search = Search::Random},
        {.id = "20000027",
         .speed = 15,
         .distance = 100,
         .projectile = "SB4_001",
         .hit = "FireHit_002",
         .fxScale = 2.7f,
         .damage = 3,
         .cd = 25,
         .search = Search::Random},
        {.id = "20000029",
         .speed = 100,
         .distance = 60,
         .projectile = "SB2_001",
         .hit = "",
         .fxScale = 1,
         .damage = 2,
         .cd = 6,
         .search = Search::Random},
        {.id = "20000117", .like = "20000026", .hit = "BlueHit_001", .cd = 5},
    };
    test::ExpectRecords(rows, {.pointer = PointerType::Fly,
                               .animation = "Skill3",
                               .hitCount = 999,
                               .fxSound = "",
                               .function = FunctionType::Damage,
                               .ignoreInitCd = false});
    const auto shakes = [](const char* id) { return ParseSkillTxt::Instance().GetRuneSkillData(id); };
    EXPECT_FLOAT_EQ(shakes("20000025")->FireShake.Duration, 0.3f);
    EXPECT_FLOAT_EQ(shakes("20000027")->HitShake.Power, 0.2f);
    // The stun is the one effect that these hits hand out.
    const SkillEffectList& stun = shakes("20000117")->BuffList();
    ASSERT_EQ(stun.size(), 1u);
    EXPECT_EQ(stun[0]->effectType, SkillEffectType::Stun);
    EXPECT_FLOAT_EQ(stun[0]->effectTime, 1.5f);
    EXPECT_EQ(stun[0]->FxName, "109041");
    EXPECT_TRUE(shakes("20000026")->BuffList().empty());
}

TEST_F(ScreenStrikes, BladesStaggerAndLeaveTheirAfterEffectsBehind) {
    const struct {
        const char* id;
        size_t blades;
        std::vector<std::string> after;
    } cases[] = {
        {"20000026", 3, {"20000026_1"}},
        {"20000029", 10, {"20000029_1", "20000029_2"}},
    };
    for (const auto& c : cases) {
        const SubSkillQueue blades = Tree(*hero, c.id);
        ASSERT_EQ(blades.size(), c.blades) << c.id;
        for (size_t k = 0; k < blades.size(); ++k) {
            EXPECT_EQ(blades[k]->SubSkillId(), std::string(c.id) + std::to_string(k));
            // The first blade alone carries the sound.
            EXPECT_EQ(blades[k]->Triggers().size(), k == 0 ? 7u : 6u) << c.id << " blade " << k;
            std::vector<std::string> after;
            for (const SubSkillPtr& s : blades[k]->SkillPerf()->NextSkills())
                after.push_back(s->SubSkillId());
            EXPECT_EQ(after, c.after) << c.id;
        }
        test::StopAll(blades);
    }
}

// The blades and strikes fall on enemies found on screen; an enemy beyond it is never struck.
TEST_F(ScreenStrikes, WithoutAnEnemyOnScreenNoBladeFalls) {
    engine::Ref<PlayerCtrl> offScreen = Quiet({0, 0, 40});
    for (const char* id : {"20000026", "20000029", "20000117"}) {
        Cast(id, *offScreen);
        arena.Step(2.0f);
        EXPECT_FALSE(Hurt(offScreen)) << id;
        test::StopAll(SubSkillQueue(hero->SkillComponent()->RunningList()));
    }
}

TEST_F(ScreenStrikes, EachStrikeHurtsTheEnemiesWhereItFalls) {
    // These hits show sparks that are content of their own; a missing one is only logged.
    test::AllowError blueSpark("BlueHit_001");
    test::AllowError fireSpark("FireHit_002");
    const struct {
        const char* id;
        std::vector<Vec3> enemies;
        float seconds;
    } cases[] = {
        // The spiral falls round the target: one at its centre, one on its outer turns.
        {"20000025", {{0, 0, 6}, {0, 0, 9}}, 1.5f},
        // The three blades and strikes may fall on one enemy more than once.
        {"20000026", {{0, 0, 6}}, 2.0f},
        // The waves start under the bottom centre of the screen (here its bottom edge is at
        // z -15) and roll along +x, in lanes 3 apart across z; the enemy beside them is spared.
        {"20000027", {{5, 0, -15}, {8, 0, -12}, {3, 0, -21}}, 3.0f},
        // The ten blades pass over an enemy that a falling blade has claimed.
        {"20000029", {{0, 0, 6}, {5, 0, 4}}, 4.0f},
        {"20000117", {{0, 0, 6}}, 1.5f},
    };
    for (const auto& c : cases) {
        std::vector<engine::Ref<PlayerCtrl>> enemies;
        for (Vec3 at : c.enemies) enemies.push_back(Quiet(at));
        arena.Step(0.2f);
        Cast(c.id, *enemies[0]);
        arena.Step(c.seconds);
        for (size_t i = 0; i < enemies.size(); ++i) EXPECT_TRUE(Hurt(enemies[i])) << c.id << " enemy " << i;
        EXPECT_EQ(hero->Health(), hero->MaxHealth) << c.id << " spares its caster";
        // The next strike starts on a clear field.
        test::StopAll(SubSkillQueue(hero->SkillComponent()->RunningList()));
        for (const auto& m : enemies)
            if (m && !m->HasDead) m->OnDeath("");
        arena.Step(1.0f);
    }
}

TEST_F(ScreenStrikes, TheStrikesStunWhatTheyHit) {
    test::AllowError spark("BlueHit_001");
    engine::Ref<PlayerCtrl> enemy = Quiet({0, 0, 6});
    Cast("20000117", *enemy);
    arena.Step(0.3f);
    EXPECT_NE(enemy->buffManager().GetBuff(SkillEffectType::Stun), nullptr);
    arena.Step(2.0f);
    EXPECT_EQ(enemy->buffManager().GetBuff(SkillEffectType::Stun), nullptr) << "for 1.5 s";
}

}  // namespace
}  // namespace game
