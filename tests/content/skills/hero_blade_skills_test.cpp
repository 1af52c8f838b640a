// The hero's blade and projectile skills, registered as the game registers them and cast by the
// hero as its AI casts them: the records, the shape of the ring with tornadoes, and whom each
// cast strikes and what its hits leave on them.
#include "content/skills/hero_blade_skills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/skills/expected_record.h"
#include "content/skills/quiet_hero_fixture.h"
#include "engine/platform/camera.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "foundation/pool/game_pool.h"

namespace game {
namespace {

using engine::Vec3;
using SkillTrigger::ParseSkillTxt;

constexpr float kPi = 3.14159265f;

/// A point `radius` from the origin along yaw `degrees` (from +z towards +x).
Vec3 Along(float degrees, float radius) {
    const float a = degrees * kPi / 180.0f;
    return {radius * std::sin(a), 0.0f, radius * std::cos(a)};
}

struct HeroBladeSkills : test::QuietHeroFixture {
    /// Casts `skillId` at `target` as the hero's AI casts a granted skill; by the hero unless
    /// another caster is named.
    void Cast(const std::string& skillId, PlayerCtrl& target, PlayerCtrl* caster = nullptr) {
        SkillComponentBase& skills = *(caster ? caster : hero)->SkillComponent();
        if (!skills.GetSkillItemBySkillId(skillId)) skills.AddSkill(skillId, true);
        auto* entity = dynamic_cast<SkillEntity*>(skills.GetSkillItemBySkillId(skillId));
        ASSERT_NE(entity, nullptr) << skillId << " is not registered";
        entity->RefreshCd(entity->NextSkillTime());
        skills.TryUseSkill(skillId, &target, target.SelfTrans().Position());
        ASSERT_NE(entity->SkillMain(), nullptr) << skillId << " was not cast";
    }

    static bool Has(const engine::Ref<PlayerCtrl>& m, SkillEffectType type) {
        return m && m->buffManager().HaveBuff(type);
    }
    int Lent(const std::string& fxName) const {
        const auto& running = arena.Pool().RunningFxs();
        return static_cast<int>(std::count_if(running.begin(), running.end(), [&](const auto& fx) {
            return fx && fx->Name() == "Effect_" + fxName;
        }));
    }
};

TEST_F(HeroBladeSkills, RecordsHoldTheirValues) {
    using Search = RuneSkillData::SearchEnemyType;
    const test::ExpectedRecord rows[] = {
        {.id = "20000028",
         .speed = 30,
         .distance = 90,
         .projectile = "SB5_001",
         .hit = "Greenhit_002",
         .animation = "Skill3",
         .fxScale = 1.15f,
         .damage = 3,
         .cd = 15,
         .search = Search::Random},
        {.id = "20000057",
         .like = "20000028",
         .hit = "109019",
         .fxScale = 1,
         .hitBuffTypes = test::BuffTypes{SkillEffectType::Tornado, SkillEffectType::SpeedDown}},
        {.id = "20000058",
         .speed = 13.5f,
         .distance = 999,
         .projectile = "109046_Collider",
         .hit = "BlueHit_002",
         .animation = "Skill2_Cast",
         .damage = 6,
         .cd = 12,
         .ignoreInitCd = true,
         .hitShakePower = 0.3f,
         .hitShakeSeconds = 0.2f,
         .hitBuffTypes = test::BuffTypes{SkillEffectType::Freeze, SkillEffectType::Dot}},
        {.id = "20000062",
         .speed = 14,
         .distance = 20,
         .projectile = "109053_2",
         .hit = "",
         .fxScale = 1.3f,
         .hitCount = 1,
         .damage = 0.25f,
         .cd = 12,
         .hitBuffTypes = test::BuffTypes{SkillEffectType::PoisonDot_SSS}},
        {.id = "20000064",
         .speed = 10,
         .distance = 30,
         .projectile = "109051",
         .hit = "FireHit_001",
         .fxScale = 2,
         .damage = 2,
         .cd = 7,
         .hitShakePower = 0.1f,
         .hitShakeSeconds = 0.1f},
        {.id = "20000065",
         .speed = 25,
         .distance = 60,
         .projectile = "109054",
         .hit = "109054_hit",
         .damage = 4,
         .cd = 20,
         .hitBuffTypes = test::BuffTypes{SkillEffectType::Vacuum}},
    };
    // Unless its row says otherwise, a skill flies at the nearest enemy without an animation or
    // a shake, strikes as often as it meets one and hands out nothing; all of them are cast by
    // the hero's AI and start cooling down.
    test::ExpectRecords(rows, {.pointer = PointerType::Fly,
                               .animation = "",
                               .fxScale = 1,
                               .hitCount = 999,
                               .damageType = DamageType::AttackPercent,
                               .ignoreInitCd = false,
                               .isAuto = true,
                               .search = Search::MinDis,
                               .hitShakePower = 0,
                               .hitShakeSeconds = 0,
                               .hitBuffTypes = test::BuffTypes{}});
    // The poison and the frost name their buffs by their skill, which the kill passive of the
    // poison star looks for.
    const auto& poison = ParseSkillTxt::Instance().GetRuneSkillData("20000062")->BuffList().front();
    EXPECT_EQ(poison->skillId, "20000062");
    EXPECT_EQ(poison->FxName, "109053_1");
    EXPECT_FLOAT_EQ(poison->effectTime, -1.0f) << "it lasts as long as its fighter";
    const auto& frost = ParseSkillTxt::Instance().GetRuneSkillData("20000058")->BuffList().back();
    EXPECT_EQ(frost->skillId, "20000058");
    EXPECT_FLOAT_EQ(ParseSkillTxt::Instance().GetRuneSkillData("20000065")->BuffList().front()->effectTime,
                    1.2f);
}

// Twelve blades, then five tornadoes, each group numbered on from the one before.
TEST_F(HeroBladeSkills, TheRingWithTornadoesIsTwelveBladesThenFiveTornadoes) {
    SkillTrigger::SkillConfigBase_Abs* config = ParseSkillTxt::Instance().GetConfig("20000057");
    ASSERT_NE(config, nullptr);
    const SubSkillQueue tree = config->GetFirstSkillBase(*hero);
    ASSERT_EQ(tree.size(), 17u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(tree[i]->SubSkillId(), "20000057" + std::to_string(i));
        EXPECT_EQ(tree[i]->Triggers().size(), i == 0 ? 8u : 7u)
            << "blade " << i << ", the first with the sound";
    }
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(tree[12 + j]->SubSkillId(), "20000057" + std::to_string(j) + "_2");
        EXPECT_EQ(tree[12 + j]->Triggers().size(), j == 0 ? 7u : 6u) << "tornado " << j;
    }
}

// The blades appear round the hero and fly outward every 30 degrees; a fighter half-way
// between two paths, far enough out, is missed.
TEST_F(HeroBladeSkills, TheBladeRingStrikesAllRoundTheHero) {
    std::vector<engine::Ref<PlayerCtrl>> round;
    for (float degrees : {0.0f, 90.0f, 180.0f, 270.0f, 150.0f})
        round.push_back(Monster(Along(degrees, 7.0f)));
    round.push_back(Monster(Along(15.0f, 9.0f)));
    const std::vector<int> before = Healths(round);
    const int heroHealth = hero->Health();
    Cast("20000028", *round[0]);
    arena.Step(3.0f);
    EXPECT_EQ(Struck(round, before), (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_EQ(hero->Health(), heroHealth);
    arena.Step(4.0f);
    EXPECT_EQ(Lent("SB5_001"), 0) << "the blades are back once they have flown";
}

// The tornadoes stand on the ring at 0, 72, ... degrees from +x and drift outward; a monster
// beside a blade's path but off every tornado's is struck without being caught.
TEST_F(HeroBladeSkills, OnlyTheTornadoesCatchAndSlow) {
    engine::Ref<PlayerCtrl> inTornado = Monster({7, 0, 0});
    // On the blade of 30 degrees from +x, 3.5 units off the first tornado's line.
    engine::Ref<PlayerCtrl> besideIt = Monster({6.06f, 0, -3.5f});
    const std::vector<engine::Ref<PlayerCtrl>> both = {inTornado, besideIt};
    const std::vector<int> before = Healths(both);
    Cast("20000057", *inTornado);
    arena.Step(1.6f);
    EXPECT_TRUE(Has(inTornado, SkillEffectType::Tornado));
    EXPECT_TRUE(Has(inTornado, SkillEffectType::SpeedDown));
    EXPECT_FALSE(Has(besideIt, SkillEffectType::Tornado)) << "the blades carry no effect";
    EXPECT_FALSE(Has(besideIt, SkillEffectType::SpeedDown));
    EXPECT_EQ(Struck(both, before), (std::vector<bool>{true, true}));
}

// The unseen piercer freezes and chills what is ahead of the hero, under the ice wave.
TEST_F(HeroBladeSkills, TheFreezingPiercerFreezesWhatIsAhead) {
    engine::Ref<PlayerCtrl> near = Monster({0, 0, 6});
    engine::Ref<PlayerCtrl> far = Monster({0, 0, 13});
    engine::Ref<PlayerCtrl> behind = Monster({0, 0, -6});
    const std::vector<engine::Ref<PlayerCtrl>> all = {near, far, behind};
    const std::vector<int> before = Healths(all);
    Cast("20000058", *near);
    arena.Step(0.4f);
    EXPECT_EQ(Lent("109046"), 1) << "the ice wave shows at the hero";
    arena.Step(1.0f);
    EXPECT_TRUE(Has(near, SkillEffectType::Freeze));
    EXPECT_TRUE(Has(far, SkillEffectType::Freeze));
    EXPECT_TRUE(Has(near, SkillEffectType::Dot));
    EXPECT_FALSE(Has(behind, SkillEffectType::Freeze));
    EXPECT_EQ(Struck(all, before), (std::vector<bool>{true, true, false}));
}

// Six darts 60 degrees apart, each ending at the first it strikes and leaving its poison. Each
// dart starts a unit to the side of its line, a quarter turn
// back from its direction.
TEST_F(HeroBladeSkills, ThePoisonStarPoisonsTheFirstOnEachOfSixLines) {
    const auto onDartLine = [](int i, float out) {
        const float yaw = 60.0f * static_cast<float>(i);
        return Along(yaw + 90.0f, 1.0f) + Along(yaw, out);
    };
    std::vector<engine::Ref<PlayerCtrl>> first;
    first.reserve(6);
    for (int i = 0; i < 6; ++i) first.push_back(Monster(onDartLine(i, 5.0f)));
    engine::Ref<PlayerCtrl> shielded = Monster(onDartLine(0, 9.0f));
    const int shieldedHealth = shielded->Health();
    Cast("20000062", *first[0]);
    arena.Step(1.5f);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Has(first[i], SkillEffectType::PoisonDot_SSS)) << "dart " << i;
    EXPECT_EQ(shielded->Health(), shieldedHealth) << "a dart ends at its first strike";
    EXPECT_FALSE(Has(shielded, SkillEffectType::PoisonDot_SSS));
}

// The darts are not shut down with their caster, which a monster's death does to its casts: a
// monster's star flies on after the monster has died.
TEST_F(HeroBladeSkills, ThePoisonStarFliesOnAfterItsCasterDies) {
    engine::Ref<PlayerCtrl> caster = Monster({0, 0, -6});
    Cast("20000062", *hero, caster.TryGet());
    arena.Step(0.05f);
    ASSERT_EQ(Lent("109053_2"), 6);
    caster->OnDeath("");
    arena.Step(0.2f);
    EXPECT_EQ(Lent("109053_2"), 6) << "all six darts still fly";
}

// Two swords on opposite sides sweep round the hero for five seconds.
TEST_F(HeroBladeSkills, TheBigSwordsSweepRoundTheHeroForFiveSeconds) {
    std::vector<engine::Ref<PlayerCtrl>> round;
    for (float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) round.push_back(Monster(Along(degrees, 4.0f)));
    engine::Ref<PlayerCtrl> outOfReach = Monster(Along(0.0f, 12.0f));
    const std::vector<int> before = Healths(round);
    const int outHealth = outOfReach->Health();
    Cast("20000064", *round[0]);
    arena.Step(0.2f);
    EXPECT_EQ(Lent("109051"), 2);
    arena.Step(4.0f);
    EXPECT_EQ(Struck(round, before), std::vector<bool>(4, true));
    EXPECT_EQ(outOfReach->Health(), outHealth);
    arena.Step(1.2f);
    EXPECT_EQ(Lent("109051"), 0) << "the swords end with their effects' lives";
}

// With no camera to find the ground, every cut crosses the world origin: first the cut holds a
// monster there without hurting it, then the bullets along the cuts strike it.
TEST_F(HeroBladeSkills, LineStrikesCrossTheOriginWhenNoGroundIsFound) {
    hero->SelfTrans().SetPosition({0, 0, -10});
    arena.Step(0.1f);
    engine::Ref<PlayerCtrl> atOrigin = Monster({0, 0, 0});
    const int before = atOrigin->Health();
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    camera->GameObject().SetActive(false);
    Cast("20000065", *atOrigin);
    arena.Step(0.5f);
    EXPECT_TRUE(Has(atOrigin, SkillEffectType::Vacuum)) << "the cuts hold it";
    EXPECT_EQ(atOrigin->Health(), before) << "the cuts deal no damage";
    // The bullets start at the cuts' starts, 40 units out, 1.2 s after the cuts.
    arena.Step(3.0f);
    EXPECT_LT(atOrigin->Health(), before) << "the bullets do";
    camera->GameObject().SetActive(true);
}

}  // namespace
}  // namespace game
