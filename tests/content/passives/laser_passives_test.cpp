// The laser passives in the fight's arena: what each registers, the three damage beams of
// 200030 on the weakest enemies in range, and the mending beam of 200013 on a wounded teammate.
#include "content/passives/laser_passives.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/passives/passives.h"
#include "content/skills/active_skills.h"
#include "content/skills/expected_record.h"
#include "engine/scene/game_object.h"
#include "fight/ai/ai_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/messages/fight_msg.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/main/skill_main.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/support/arena.h"
#include "passive_support.h"
#include "profile/save/keys_profile.h"
#include "support/log_guard.h"

namespace game {
namespace {

using SkillTrigger::ParseSkillTxt;
using SkillTrigger::SkillTrigger_LaserHitEnemy;

constexpr int kQuiet = 67;

struct LaserPassives : passive_test::PassiveFixture {
    /// The beams of the passive `id` that `carrier` holds.
    static std::vector<SkillTrigger_LaserHitEnemy*> Beams(CharacterBaseCtrl& carrier, const std::string& id) {
        std::vector<SkillTrigger_LaserHitEnemy*> beams;
        for (const auto& entity : carrier.SkillComponent()->PassiveSkills()) {
            if (entity->SkillId() != id || !entity->SkillMain()) continue;
            for (const SubSkillQueue& step : entity->SkillMain()->SubSkills())
                for (const SubSkillPtr& sub : step)
                    for (const TriggerPtr& t : sub->Triggers())
                        if (auto* beam = dynamic_cast<SkillTrigger_LaserHitEnemy*>(t.get()))
                            beams.push_back(beam);
        }
        return beams;
    }
};

TEST_F(LaserPassives, RegisterTheirBeamsTargetsAndHits) {
    ParseSkillTxt& registry = ParseSkillTxt::Instance();
    using Search = RuneSkillData::SearchEnemyType;
    // The record's speed is the beam's range; its cast effect is the beam's head.
    const test::ExpectedRecord rows[] = {
        {.id = "200013",
         .speed = 10,
         .cast = "Projectile_004_1_head",
         .projectile = "Projectile_004_1",
         .side = SkillTargetEnum::Teammate,
         .damageType = DamageType::TargetHpPercent,
         .damage = 0,
         .isAuto = true,
         .search = Search::MinHpPercent,
         .hitBuffTypes = test::BuffTypes{SkillEffectType::RecoverHP}},
        {.id = "200030",
         .speed = 12,
         .cast = "109044_1",
         .projectile = "109044",
         .side = SkillTargetEnum::Enemy,
         .damageType = DamageType::AttackPercent,
         .damage = 0.1f,
         .isAuto = false,
         .search = Search::MinHp,
         .hitBuffTypes = test::BuffTypes{}},
    };
    test::ExpectRecords(rows, {.hit = "", .hitCount = 999, .element = Element::None});
    for (const test::ExpectedRecord& row : rows)
        EXPECT_EQ(registry.PassiveSkillConfig.Dic.at(row.id).Type, ConditionType::Reborn) << row.id;
    ASSERT_EQ(registry.GetRuneSkillData("200013")->BuffList().size(), 1u);
    const SkillEffectPtr& heal = registry.GetRuneSkillData("200013")->BuffList().front();
    EXPECT_EQ(heal->effectType, SkillEffectType::RecoverHP);
    EXPECT_FLOAT_EQ(heal->effectValue, 0.01f);
    EXPECT_EQ(heal->damageType, DamageType::TargetMaxHpPercent);
    EXPECT_EQ(heal->buffTarget, SkillEffect::BuffTargetType::Beattacker);
}

// Nobody in range: no beam shows and nobody is struck. One enemy walks in: all three beams lock
// onto it and it takes their hits; it walks out of range again: the beams go dark at once.
TEST_F(LaserPassives, ThreeBeamsHoldTheOneEnemyInRangeAndDarkenWhenItLeaves) {
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(kQuiet, {20, 0, 0});
    ASSERT_TRUE(monster);
    hero->SkillComponent()->AddPassive("200030");
    arena.Step(0.5f);
    const std::vector<SkillTrigger_LaserHitEnemy*> beams = Beams(*hero, "200030");
    ASSERT_EQ(beams.size(), 3u);
    const int health = monster->Health();
    for (auto* beam : beams) {
        EXPECT_EQ(beam->Target(), nullptr);
        EXPECT_FALSE(beam->ShowFx());
    }
    EXPECT_EQ(monster->Health(), health);

    monster->SelfTrans().SetPosition({6, 0, 0});
    arena.Step(0.5f);
    for (auto* beam : beams) {
        EXPECT_EQ(beam->Target(), monster.TryGet());
        EXPECT_TRUE(beam->ShowFx());
        ASSERT_NE(beam->Beam(), nullptr);
        EXPECT_TRUE(beam->Beam()->ActiveSelf());
    }
    const int struck = monster->Health();
    EXPECT_LT(struck, health);
    arena.Step(1.0f);
    EXPECT_LT(monster->Health(), struck);

    monster->SelfTrans().SetPosition({15, 0, 0});
    arena.Step(1.0f / 60.0f);
    for (auto* beam : beams) {
        EXPECT_FALSE(beam->ShowFx());
        EXPECT_FALSE(beam->Beam()->ActiveSelf());
    }
    const int away = monster->Health();
    arena.Step(1.0f);
    EXPECT_EQ(monster->Health(), away);

    // Cancelling the hero's passives of its event stops rings only: the beams run on.
    FightBus<FightMsg::CancelPassive>::Send(hero->Notify(), ConditionType::Reborn, false);
    monster->SelfTrans().SetPosition({6, 0, 0});
    arena.Step(0.5f);
    EXPECT_LT(monster->Health(), away);
    for (auto* beam : Beams(*hero, "200030")) EXPECT_TRUE(beam->ShowFx());
}

// A monster carrying 200013 mends its most wounded teammate within range, a share of its maximum
// health each tick, and leaves whole or distant ones alone.
TEST_F(LaserPassives, TheMendingBeamHealsTheMostWoundedTeammateInRange) {
    engine::Ref<PlayerCtrl> healer = arena.SpawnMonster(kQuiet, {0, 0, 4});
    engine::Ref<PlayerCtrl> whole = arena.SpawnMonster(kQuiet, {3, 0, 4});
    engine::Ref<PlayerCtrl> wounded = arena.SpawnMonster(kQuiet, {-3, 0, 4});
    engine::Ref<PlayerCtrl> far = arena.SpawnMonster(kQuiet, {0, 0, -9});
    ASSERT_TRUE(healer && whole && wounded && far);
    arena.Step(0.1f);
    wounded->health = wounded->MaxHealth / 2;
    far->health = far->MaxHealth / 4;
    const int before = wounded->Health();
    healer->SkillComponent()->AddPassive("200013");
    arena.Step(1.0f);
    const std::vector<SkillTrigger_LaserHitEnemy*> beams = Beams(*healer, "200013");
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(beams[0]->Target(), wounded.TryGet());
    EXPECT_GT(wounded->Health(), before);
    EXPECT_EQ(whole->Health(), whole->MaxHealth);
    EXPECT_EQ(far->Health(), far->MaxHealth / 4);
}

}  // namespace
}  // namespace game
