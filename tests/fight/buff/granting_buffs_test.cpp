/*
 * Tests buffs that lend a fighter something for a time: a skill, a passive, extra blades on weapon
 * rings, or health. Small skill configs are registered under fixed ids first, then the hero is
 * spawned and the rings are built from weapon slots. A test grants a buff through the hero's own
 * add call, steps the arena past its end and checks what was taken back and what stays. Blades
 * outlast their buff, so ring sizes are compared with counts taken just before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "buff_support.h"
#include "config/gear/ref_equip_list.h"
#include "engine/scene/game_object.h"
#include "fight/ai/ai_component_player.h"
#include "fight/buff/granting_buffs.h"
#include "fight/hero/equip_component.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/component/skill_component_normal.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/config/skill_config_wpon.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/main/skill_main.h"
#include "fight/skill/triggers/trigger_conditions.h"
#include "profile/save/keys_gear.h"
#include "support/log_guard.h"

namespace game {
namespace {

using namespace buff_test;
using SkillTrigger::SkillConfigBase_Abs;
using T = SkillEffectType;

// A bare record that differs only by id; the configs below need one before they can be registered
// or cast.
std::shared_ptr<RuneSkillData> Record(const std::string& id) {
    return std::make_shared<RuneSkillData>(id, std::make_shared<BuffRuneData>(), FunctionType::Damage,
                                           DamageType::Fixed, 10.0f, 1.0f, std::make_shared<PointerDt>(),
                                           std::make_shared<RuneFxData>(), Element::None);
}

/// An active skill of one idle sub-skill; with a passive event it is a passive.
class Granted : public SkillConfigBase_Abs {
public:
    explicit Granted(std::string id, bool passive = false) : _passive(passive) { _id = std::move(id); }
    // The record is built from _id before registering, so the id has to be set in the constructor.
    void InitConfig() override {
        _dt = Record(_id);
        Register();
        if (_passive) {
            RegisterPassive(ConditionType::BeHit,
                            std::make_unique<SkillTrigger::SkillTriggerCondition_NoParam>(0), true);
        }
    }
    // Dereferences the record, so InitConfig must have run before the first cast.
    SubSkillQueue GetFirstSkillBase(CharacterBaseCtrl& ctrl) override {
        CastBuilder cast(ctrl, *_dt);
        cast.Sub("1").Opening();
        return cast.FirstStep();
    }

private:
    bool _passive;
};

/// A weapon ring whose blades only orbit in name.
template <class Base>
class Ring : public Base {
public:
    // The base is a template parameter, so its members are found only through this->.
    explicit Ring(const std::string& id) { this->_id = id; }
    void InitConfig() override {
        this->_dt = Record(this->_id);
        this->SaveSkill();
    }
    SubSkillQueue GetFirstSkillBase(CharacterBaseCtrl& ctrl) override { return GetFirstSkillBase(ctrl, ""); }
    // The ring's size comes from the blade count for the key, asked anew whenever the ring is
    // built. A count of 0 or less gives an empty queue.
    SubSkillQueue GetFirstSkillBase(CharacterBaseCtrl& ctrl, const std::string& key) override {
        SubSkillQueue blades;
        for (int i = 0; i < this->GetBladeCount(key); ++i) {
            auto blade = std::make_shared<SubSkillAround>(i);
            blade->Init(ctrl, this->_id, this->_id + "1");
            blade->SetSkillPerf(std::make_unique<SkillPerfBase>(*blade));
            // Each blade gets an effect object of its own, which lets a test see whether the ring
            // is shown or hidden.
            blade->SetFx(engine::GameObject::Create("Effect_TestBlade").TryGet());
            blades.push_back(blade);
        }
        return blades;
    }
};

class GrantingBuffs : public ::testing::Test {
protected:
    test::AllowError unregistered{"100003"};
    test::Arena arena;
    PlayerCtrl* hero = nullptr;
    SkillComponent_Normal* skills = nullptr;

    // The configs come before the hero, so the ids are known when it is built. A failed assertion
    // here makes the framework skip the test body, so tests may use skills unchecked.
    void SetUp() override {
        SkillConfigBase_Abs::Make<Granted>("20009101");
        SkillConfigBase_Abs::Make<Granted>("900101", true);
        SkillConfigBase_Abs::Make<Granted>("200019", true);
        SkillConfigBase_Abs::Make<Ring<SkillTrigger::SkillConfigWpon_Out>>("900102");
        SkillConfigBase_Abs::Make<Ring<SkillTrigger::SkillConfigWpon_In>>("900103");
        hero = &arena.SpawnHero();
        skills = dynamic_cast<SkillComponent_Normal*>(hero->SkillComponent());
        ASSERT_NE(skills, nullptr);
    }
    /// The four rings, each built from its slot.
    void BuildRings() {
        skills->AddWponSkill("Weapon_1", "900102");
        skills->AddWponSkill("Weapon_2", "900102");
        skills->AddWponSkill("SubWeapon_1", "900103");
        skills->AddWponSkill("SubWeapon_2", "900103");
        ASSERT_TRUE(skills->Around_Outside() && skills->Around_Outside2 && skills->Around_Inside() &&
                    skills->Around_Inside2);
    }
    static int Blades(const SkillMainAround* ring) { return static_cast<int>(ring->Blades().size()); }
    // The buff id depends only on the type, so granting one type twice is a re-application and not
    // a second buff. Returns the newest buff of the type, or null when none is left, as with a
    // buff that ends inside its own start.
    BuffPtr Grant(T type, float value, const std::string& obj = "", float time = 5, int limit = 1) {
        SkillEffectPtr e = Make({.type = type, .value = value, .time = time, .superpositionMax = limit});
        e->ObjStr = obj;
        e->skillId = "g";
        e->shoterID = hero->OwnerID();
        hero->RPC_BuffAdd("g_" + TypeNumber(type), e);
        return hero->buffManager().GetBuffs(type).empty() ? nullptr
                                                          : hero->buffManager().GetBuffs(type).back();
    }
    bool Owns(const std::string& id) const { return skills->GetSkillItemBySkillId(id) != nullptr; }
};

TEST_F(GrantingBuffs, SkillsAreOwnedExactlyWhileTheBuffLastsAndPassivesFromItsStartOn) {
    struct Case {
        const char* name;
        T type;
        std::string id;
        float value;
        bool forAI;
    } cases[] = {
        {"an active skill for the AI", T::AddActiveSkill, "20009101", 1, true},
        {"an active skill for direct use only", T::AddActiveSkill, "20009101", 0, false},
        {"a passive", T::AddPassiveSkill, "900101", 0, false},
        {"a lightning proc", T::LightningAttack, "20009101", 0, false},
        {"a chain proc", T::Chain, "900101", 0, false},
        {"a division proc", T::Division, "900101", 0, false},
        {"a light proc", T::LightAttack, "20009101", 0, false},
    };
    auto* ai = dynamic_cast<AIComponent_Player*>(hero->AiComponent());
    ASSERT_NE(ai, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several rows share an id, so an AI entry left by an earlier row would spoil the check
        // below.
        ai->RemoveSkillAI(c.id);
        BuffPtr buff = Grant(c.type, c.value, c.id, 2);
        ASSERT_TRUE(buff);
        EXPECT_TRUE(Owns(c.id));
        EXPECT_EQ(ai->Contain(c.id), c.forAI);
        // A re-application only renews the time.
        arena.Step(1.5f);
        Grant(c.type, c.value, c.id, 2);
        // Now 2.5 s after the first grant, past its own 2 s. The skill is still owned because the
        // grant at 1.5 s moved the end to 3.5 s, which the next step passes.
        arena.Step(1.0f);
        EXPECT_TRUE(Owns(c.id));
        arena.Step(1.1f);
        EXPECT_TRUE(buff->IsOver());
        // The end removes a skill; removing passes passive ids by, so a passive stays.
        EXPECT_EQ(Owns(c.id), c.id.size() <= 6);
        // Clears the passive by hand, since later rows use the same id. Passive ids here have six
        // characters and active ones eight, which is what the length test tells apart.
        if (c.id.size() <= 6) skills->RemovePassive(c.id);
    }
}

TEST_F(GrantingBuffs, BladeBuffsGrowTheirRingsPerAcceptedStackAndTheBladesStay) {
    BuildRings();
    struct Case {
        const char* name;
        T type;
        bool inner;
        float value;
        int applications;
        // Whole blades only: 0.5 adds none. With limit 1 the first grant and one re-application
        // count and the third does not, so 2 a stack gives 2 x 2 = 4 blades and a radius of 4 x
        // 0.05.
        int bladesAdded;  // on each ring of the kind
        float radius;
    } cases[] = {
        {"outer, 2 a stack, limit 1, three times", T::AddWeapon_1, false, 2, 3, 4, 2 * 2 * 0.05f},
        {"inner, 1 a stack", T::AddWeapon_2, true, 1, 1, 1, 0.03f},
        {"half a blade adds the radius only", T::AddWeapon_1, false, 0.5f, 1, 0, 0.5f * 0.05f},
        {"a negative value takes blades away", T::AddWeapon_1, false, -1, 1, -1, -0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillMainAround* first = c.inner ? skills->Around_Inside() : skills->Around_Outside();
        SkillMainAround* second = c.inner ? skills->Around_Inside2.get() : skills->Around_Outside2.get();
        SkillMainAround* other = c.inner ? skills->Around_Outside() : skills->Around_Inside();
        // Taken anew in each row, because blades added by earlier rows are still on the rings.
        const int before1 = Blades(first);
        const int before2 = Blades(second);
        const int beforeOther = Blades(other);
        BuffPtr buff;
        for (int i = 0; i < c.applications; ++i) buff = Grant(c.type, c.value, "", 3, 1);
        auto* blade = dynamic_cast<BuffAddWeapon_1*>(buff.get());
        ASSERT_NE(blade, nullptr);
        EXPECT_EQ(blade->AddKnifeCount(), c.bladesAdded);
        EXPECT_EQ(Blades(first) - before1, c.bladesAdded);
        EXPECT_EQ(Blades(second) - before2, c.bladesAdded);
        EXPECT_EQ(Blades(other), beforeOther);
        // Kept as a reference, so the same name shows the radius falling back to 0 after the buff
        // has ended.
        const BufferAddition& sum = hero->TotalAddition().Add();
        EXPECT_NEAR(c.inner ? sum.KnifeRadius_2 : sum.KnifeRadius_1, c.radius, 1e-5f);
        arena.Step(3.1f);
        EXPECT_TRUE(buff->IsOver());
        EXPECT_NEAR(c.inner ? sum.KnifeRadius_2 : sum.KnifeRadius_1, 0.0f, 1e-5f);
        // The radius went with the buff, but the blades did not.
        EXPECT_EQ(Blades(first) - before1, c.bladesAdded);
    }
}

TEST_F(GrantingBuffs, ARebuiltRingGetsTheBuffsBladesBack) {
    BuildRings();
    BuffPtr buff;
    // Endless, with limit 1: two of the three grants count, which makes 4 blades.
    for (int i = 0; i < 3; ++i) buff = Grant(T::AddWeapon_1, 2, "", -1, 1);
    auto& blade = dynamic_cast<BuffAddWeapon_1&>(*buff);
    ASSERT_EQ(blade.AddKnifeCount(), 4);
    // As for a lent weapon: the ring is built anew from its slot.
    skills->AddWponSkill("Weapon_1", "900102");
    // Counted after the rebuild, so the new outer ring is measured without the buff's blades,
    // while the second ring still has its earlier 4.
    const int rebuilt = Blades(skills->Around_Outside());
    const int second = Blades(skills->Around_Outside2.get());
    blade.Refresh();
    // Refresh adds the buff's full count of 4 to both outer rings, not only to the one that was
    // rebuilt.
    EXPECT_EQ(Blades(skills->Around_Outside()), rebuilt + 4);
    EXPECT_EQ(Blades(skills->Around_Outside2.get()), second + 4);
}

TEST_F(GrantingBuffs, ALentWeaponsRingAndTheOneGivenBackGetTheBuffsBlades) {
    SkillConfigBase_Abs::Make<Ring<SkillTrigger::SkillConfigWpon_Out>>("900104");
    // These records belong to a shared list and are changed in place, so their skill texts are
    // copied first and written back at the end for the tests that follow.
    EquipData* worn = RefEquipList::Instance().Get(10001);
    EquipData* lent = RefEquipList::Instance().Get(10002);
    ASSERT_TRUE(worn && lent);
    const std::string wornSkills = worn->SkillId, lentSkills = lent->SkillId;
    // The part before the bar is the outer ring's skill, the part after it the inner one's.
    worn->SkillId = "900102|900103";
    lent->SkillId = "900104|900103";
    GameDataManager::PlayerEquips.Set(R"({"Weapon_1": "u1"})");
    GameDataManager::PlayerEquipData.Set(R"({"u1": {"Id": "u1", "EquipId": "10001", "EquipLvl": 10}})");
    // The hero as if built from that save.
    EquipComponent& equip = *hero->WponComponent();
    // No extra blades from the equipment, so that base is the ring's plain size.
    equip.Wpon1AddBlade = 0;
    equip.GetWponSkillData("Weapon_1").KnifeSkill = "900102";
    BuildRings();
    const int base = Blades(skills->Around_Outside());
    // Limit 2 leaves room for the further stack that giving the weapon back adds.
    BuffPtr buff = Grant(T::AddWeapon_1, 2, "", -1, 2);
    auto& blades = dynamic_cast<BuffAddWeapon_1&>(*buff);

    // Lending builds the outer ring anew; the buff's blades come back on it.
    equip.ChangeEquip(lent);
    EXPECT_EQ(skills->Around_Outside()->MainSkillId(), "900104");
    EXPECT_EQ(Blades(skills->Around_Outside()), base + 2);
    // Giving it back builds the own ring again, and the buff stacks once more onto it.
    equip.UnwieldTrialEquip(lent);
    EXPECT_EQ(skills->Around_Outside()->MainSkillId(), "900102");
    // The buff's own count rises from 2 to 4, yet the rebuilt ring carries only 2 more than base.
    EXPECT_EQ(blades.AddKnifeCount(), 4);
    EXPECT_EQ(Blades(skills->Around_Outside()), base + 2);
    worn->SkillId = wornSkills;
    lent->SkillId = lentSkills;
}

TEST_F(GrantingBuffs, BladeBuffsOnAMonsterGrantTheRadiusOnly) {
    PlayerCtrl& monster = *arena.SpawnMonster(1, {3, 0, 0});
    SkillEffectPtr e = Make({.type = T::AddWeapon_2, .value = 2, .time = 1});
    monster.RPC_BuffAdd("w_72", e);
    // A monster has no rings to grow, but the radius still adds up: 2 x 0.03 = 0.06.
    EXPECT_NEAR(monster.TotalAddition().Add().KnifeRadius_2, 0.06f, 1e-5f);
}

TEST_F(GrantingBuffs, AHeartHealsWithinTheLiveMaximumAndRaisesAFullRecord) {
    struct Case {
        int health;
        int maxHealth;
        float value;
        int healthAfter;
        int recordAfter;
    } cases[] = {
        {5, 5, 1, 5, 6},
        {4, 5, 1, 5, 5},
        {2, 5, 2.7f, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        // Live maximum and record start equal, so a difference afterwards comes from the heart
        // alone.
        hero->MaxHealth = c.maxHealth;
        hero->ppData->playerMaxHealth = c.maxHealth;
        hero->health = c.health;
        // It ends inside its start: nothing of it stays.
        EXPECT_EQ(Grant(T::AddHeartCount, c.value), nullptr);
        // Healing drops the fraction and stops at the maximum: 2 with a value of 2.7 becomes 4. At
        // full health, 5 of 5, nothing is healed and the record rises to 6 instead, while the live
        // maximum stays 5.
        EXPECT_EQ(hero->health, c.healthAfter);
        EXPECT_EQ(hero->MaxHealth, c.maxHealth);
        EXPECT_EQ(hero->ppData->playerMaxHealth, c.recordAfter);
    }
}

TEST_F(GrantingBuffs, AHeartLetsHealthPassivesCheckAgain) {
    int checks = 0;
    auto listener = Callback<ConditionType, const PassiveItemParam&>::From(
        [&](ConditionType type, const PassiveItemParam& param) {
            // Other conditions may be announced on the same channel and must not be counted.
            if (type != ConditionType::RemainHp) return;
            ++checks;
            EXPECT_EQ(param.PlayerId, hero->OwnerID());
            // The parameters come by pointer, so this check has to stand before the dereference
            // below.
            ASSERT_TRUE(param.ConditionParams);
            EXPECT_EQ(*param.ConditionParams, std::vector<std::string>{hero->OwnerID()});
        });
    FightBus<FightMsg::CheckPassive>::Listen(hero->Notify(), listener);
    Grant(T::AddHeartCount, 1);
    // The listener refers to the local counter, so it is released before the test ends.
    FightBus<FightMsg::CheckPassive>::Release(hero->Notify(), listener);
    EXPECT_EQ(checks, 1);
}

TEST_F(GrantingBuffs, FullFirePowerHoldsItsPassiveAndHidesEveryRing) {
    BuildRings();
    // False as soon as one blade lacks an active effect; a ring without blades would count as
    // shown.
    auto shown = [&](const SkillMainAround* ring) {
        for (const SubSkillPtr& blade : ring->Blades()) {
            if (!blade->Fx() || !blade->Fx()->ActiveSelf()) return false;
        }
        return true;
    };
    const std::vector<SkillMainAround*> rings{skills->Around_Outside(), skills->Around_Inside(),
                                              skills->Around_Outside2.get(), skills->Around_Inside2.get()};
    for (const SkillMainAround* ring : rings) ASSERT_TRUE(shown(ring));
    // The passive's id travels in the float value. 200019 is far below 2^24, up to which a float
    // holds every whole number exactly, so no digit is lost.
    BuffPtr power = Grant(T::FullFirePower, 200019, "", 2);
    ASSERT_TRUE(power);
    EXPECT_EQ(dynamic_cast<BuffFullFirePower&>(*power).PassiveId(), "200019");
    EXPECT_TRUE(Owns("200019"));
    for (const SkillMainAround* ring : rings) EXPECT_FALSE(shown(ring));
    arena.Step(2.1f);
    EXPECT_TRUE(power->IsOver());
    // This buff does take its passive away at the end, unlike the passive grants tested above.
    EXPECT_FALSE(Owns("200019"));
    for (const SkillMainAround* ring : rings) EXPECT_TRUE(shown(ring));
    // The id is the value as written, never in exponent form.
    for (auto [value, id] : {std::pair{100000.0f, "100000"}, std::pair{1.5f, "1.5"}}) {
        // Only created, not added: the id can be read before the buff starts.
        BuffPtr made = SkillHelper::CreateBuff(*hero, "f", Make({.type = T::FullFirePower, .value = value}));
        EXPECT_EQ(dynamic_cast<BuffFullFirePower&>(*made).PassiveId(), id);
    }
}

}  // namespace
}  // namespace game
