// Full fire power on the hero of the fight's arena: the doubled blades of the rings it finds,
// their places and turning, the rings it lacks, and the blades at work.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/passives/passives.h"
#include "content/skills/active_skills.h"
#include "content/skills/expected_record.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/hero/equip_component.h"
#include "fight/messages/fight_msg.h"
#include "fight/skill/component/skill_component_normal.h"
#include "fight/skill/config/skill_config_wpon.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/main/skill_main.h"
#include "fight/skill/orbit/play_around.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "fight/support/arena.h"
#include "passive_support.h"
#include "profile/save/keys_profile.h"
#include "support/log_guard.h"

namespace game {
namespace {

using engine::Vec3;
using SkillTrigger::ParseSkillTxt;

constexpr int kQuiet = 67;
constexpr int kInitBlades = 5;

using passive_test::Distance2D;

SkillTrigger::SkillTrigger_PlayAround* Orbit(const SubSkillPtr& blade) {
    for (const TriggerPtr& t : blade->Triggers())
        if (auto* orbit = dynamic_cast<SkillTrigger::SkillTrigger_PlayAround*>(t.get())) return orbit;
    return nullptr;
}

struct FullFirePower : passive_test::PassiveFixture {
    SkillComponent_Normal* skills = nullptr;
    EquipComponent* equip = nullptr;

    FullFirePower() : PassiveFixture({.quiet = false}) {}
    void SetUp() override {
        PassiveFixture::SetUp();
        skills = dynamic_cast<SkillComponent_Normal*>(hero->SkillComponent());
        equip = hero->WponComponent();
        ASSERT_TRUE(skills && equip);
        arena.Step(0.1f);
    }
    /// Makes the hero's outer ring one of `outer` blades of 200022 and its inner ring one of
    /// `inner` blades of 200023; 0 takes the ring away.
    void Rings(int outer, int inner) {
        for (SkillMainAround* ring : {skills->Around_Outside(), skills->Around_Inside()})
            if (ring) ring->FastStopSkill();
        equip->Wpon1AddBlade = outer - kInitBlades;
        equip->Wpon2AddBlade = inner - kInitBlades;
        skills->Around_Outside(outer > 0 ? Ring("200022", "Weapon_1") : nullptr);
        skills->Around_Inside(inner > 0 ? Ring("200023", "SubWeapon_1") : nullptr);
    }
    std::shared_ptr<SkillMainAround> Ring(const std::string& id, const std::string& key) {
        auto* config = dynamic_cast<SkillTrigger::SkillConfigWpon*>(ParseSkillTxt::Instance().GetConfig(id));
        return std::dynamic_pointer_cast<SkillMainAround>(config->GetSkillMain(hero->OwnerID(), key));
    }
    SubSkillQueue Doubled() {
        return ParseSkillTxt::Instance().GetConfig("200019")->GetFirstSkillBase(*hero);
    }
};

TEST_F(FullFirePower, RegistersAPlainPassiveThatFiresWhenAttached) {
    ParseSkillTxt& registry = ParseSkillTxt::Instance();
    const test::ExpectedRecord rows[] = {
        {.id = "200019",
         .speed = 400,
         .distance = 4,
         .projectile = "109011",
         .hit = "109002",
         .damage = 6,
         .hitBuffTypes = test::BuffTypes{SkillEffectType::ForceShove, SkillEffectType::SpeedDown}},
    };
    test::ExpectRecords(rows);
    const auto record = registry.GetRuneSkillData("200019");
    ASSERT_TRUE(record);
    ASSERT_EQ(record->BuffList().size(), 2u);
    EXPECT_FLOAT_EQ(record->BuffList()[1]->effectValue, -0.4f);
    const auto& item = registry.PassiveSkillConfig.Dic.at("200019");
    EXPECT_EQ(item.Type, ConditionType::Reborn);
    EXPECT_TRUE(item.CanCancelSkill);
}

// Twice the blades of each ring, the outer ones first, each named and hit as its ring's blades;
// start angles in whole degrees, the inner ring turned on by two steps and the other way round.
TEST_F(FullFirePower, DoublesEachRingAtWholeDegreeSteps) {
    const struct {
        int outer;
        int inner;
        std::vector<int> outerAngles;
        std::vector<int> innerAngles;
    } cases[] = {
        {3, 4, {0, 60, 120, 180, 240, 300}, {90, 135, 180, 225, 270, 315, 360, 405}},
        {7, 1, {0, 25, 51, 77, 102, 128, 154, 180, 205, 231, 257, 282, 308, 334}, {360, 540}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outer);
        Rings(c.outer, c.inner);
        const SubSkillQueue blades = Doubled();
        ASSERT_EQ(blades.size(), c.outerAngles.size() + c.innerAngles.size());
        for (size_t i = 0; i < blades.size(); ++i) {
            const bool outer = i < c.outerAngles.size();
            const int angle = outer ? c.outerAngles[i] : c.innerAngles[i - c.outerAngles.size()];
            auto* orbit = Orbit(blades[i]);
            ASSERT_NE(orbit, nullptr);
            EXPECT_FLOAT_EQ(orbit->StartAngle(), static_cast<float>(angle)) << i;
            EXPECT_EQ(blades[i]->MainSkillId(), outer ? "200022" : "200023") << i;
            EXPECT_EQ(blades[i]->SubSkillId(), outer ? "2000221" : "2000231") << i;
        }
    }
}

// The hero may lack a ring (no weapon worn there): the passive doubles the rings it has and
// reports nothing.
TEST_F(FullFirePower, DoublesOnlyTheRingsTheHeroHas) {
    const struct {
        int outer;
        int inner;
        size_t blades;
    } cases[] = {{3, 0, 6}, {0, 4, 8}, {0, 0, 0}};
    for (const auto& c : cases) {
        Rings(c.outer, c.inner);
        EXPECT_EQ(Doubled().size(), c.blades) << c.outer << "/" << c.inner;
    }
    skills->AddPassive("200019");
    arena.Step(0.5f);
    EXPECT_NE(skills->GetSkillItemBySkillId("200019"), nullptr);
    skills->RemovePassive("200019");
}

// Attached, the blades show at once at their rings' radii and turn; they stay on the ring when
// the hero stands still (only the regular rings fly out), hurt a monster on the ring, and go
// when the passive is removed.
TEST_F(FullFirePower, TheBladesOrbitHitAndNeverFlyOut) {
    Rings(3, 4);
    for (SkillMainAround* ring : {skills->Around_Outside(), skills->Around_Inside()}) ring->ActiveFx(false);
    skills->AddPassive("200019");
    arena.Step(0.1f);
    std::shared_ptr<SkillMain> cast;
    for (const auto& entity : skills->PassiveSkills())
        if (entity->SkillId() == "200019") cast = entity->SkillMain();
    ASSERT_TRUE(cast);
    EXPECT_EQ(std::dynamic_pointer_cast<SkillMainAround>(cast), nullptr);
    std::vector<SubSkillPtr> blades;
    for (const SubSkillPtr& blade : cast->SubSkills().front()) blades.push_back(blade);
    ASSERT_EQ(blades.size(), 14u);
    const Vec3 before = blades[0]->Fx()->Transform().Position();
    FightBus<FightMsg::JoystickStateChange>::Send(hero->Notify(), false);
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(kQuiet, {4.5f, 0, 0});
    ASSERT_TRUE(monster);
    const int health = monster->Health();
    arena.Step(1.5f);
    for (size_t i = 0; i < blades.size(); ++i) {
        engine::GameObject* fx = blades[i]->Fx();
        ASSERT_NE(fx, nullptr);
        EXPECT_TRUE(fx->ActiveSelf()) << i;
        EXPECT_NEAR(Distance2D(fx->Transform().Position(), hero->SelfTrans().Position()), i < 6 ? 4.5f : 2.5f,
                    0.3f)
            << i;
    }
    EXPECT_GT(Distance2D(blades[0]->Fx()->Transform().Position(), before), 0.5f);
    EXPECT_LT(monster->Health(), health);
    // Cancelling the hero's passives of its event stops rings only: the blades turn on.
    FightBus<FightMsg::CancelPassive>::Send(hero->Notify(), ConditionType::Reborn, false);
    const Vec3 turning = blades[0]->Fx()->Transform().Position();
    arena.Step(0.3f);
    ASSERT_NE(blades[0]->Fx(), nullptr);
    EXPECT_TRUE(blades[0]->Fx()->ActiveSelf());
    EXPECT_GT(Distance2D(blades[0]->Fx()->Transform().Position(), turning), 0.5f);
    skills->RemovePassive("200019");
    arena.Step(0.2f);
    for (const SubSkillPtr& blade : blades) EXPECT_TRUE(blade->Fx() == nullptr || !blade->Fx()->ActiveSelf());
}

}  // namespace
}  // namespace game
