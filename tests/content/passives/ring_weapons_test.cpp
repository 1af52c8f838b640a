// The ring weapons, registered as the game registers them and worn by the hero in the fight's
// arena: what each ring registers, what each slot key makes of its ring, which path may build
// which ring, and every weapon kind's ring turning, hitting a monster and hiding on request.
#include "content/passives/ring_weapons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/passives/passives.h"
#include "content/skills/active_skills.h"
#include "content/skills/expected_record.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/hero/equip_component.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/component/skill_component_normal.h"
#include "fight/skill/config/skill_config_wpon.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/main/skill_main.h"
#include "fight/skill/orbit/flying_orbits.h"
#include "fight/skill/orbit/play_around.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "fight/support/arena.h"
#include "fight/support/cast_endings.h"
#include "passive_support.h"
#include "profile/save/keys_profile.h"
#include "support/log_guard.h"

namespace game {
namespace {

using engine::Vec3;
using SkillTrigger::ParseSkillTxt;
using SkillTrigger::SkillConfigWpon;

// A monster without skills or AI, standing where it is put.
constexpr int kQuiet = 67;
constexpr int kInitBlades = 5;

using passive_test::Distance2D;

struct RingWeapons : passive_test::PassiveFixture {
    EquipComponent* equip = nullptr;

    RingWeapons() : PassiveFixture({.quiet = false}) {}
    void SetUp() override {
        PassiveFixture::SetUp();
        equip = hero->WponComponent();
        arena.Step(0.1f);
        // Rings worn by the saved hero are not the ones under test.
        for (const auto& entity : hero->SkillComponent()->PassiveSkills())
            if (auto ring = std::dynamic_pointer_cast<SkillMainAround>(entity->SkillMain()))
                ring->FastStopSkill();
        arena.Step(0.1f);
    }
    static SkillConfigWpon& Config(const std::string& id) {
        auto* config = dynamic_cast<SkillConfigWpon*>(ParseSkillTxt::Instance().GetConfig(id));
        EXPECT_NE(config, nullptr) << id;
        return *config;
    }
    /// The ring of `id` worn in `key`, built as the slot's passive builds it.
    std::shared_ptr<SkillMainAround> Build(const std::string& id, const std::string& key) {
        return std::dynamic_pointer_cast<SkillMainAround>(Config(id).GetSkillMain(hero->OwnerID(), key));
    }
    /// Started, and shown as the mode shows the rings when the mission starts: the flying kinds
    /// start hidden.
    void Start(SkillMainAround& ring) {
        ring.UseSkill(hero->OwnerID(), std::make_shared<SkillTarget>(), 1);
        ring.ActiveFx(true);
    }
    /// The same ring, started.
    std::shared_ptr<SkillMainAround> Wear(const std::string& id, const std::string& key) {
        auto ring = Build(id, key);
        if (ring) Start(*ring);
        return ring;
    }
    static float StartAngle(const SubSkillPtr& blade) {
        for (const TriggerPtr& t : blade->Triggers())
            if (auto* orbit = dynamic_cast<SkillTrigger::SkillTrigger_PlayAround*>(t.get()))
                return orbit->StartAngle();
        ADD_FAILURE() << "no orbit on " << blade->SubSkillId();
        return 0.0f;
    }
    const std::string& Projectile(const std::string& id) const {
        return ParseSkillTxt::Instance().GetRuneSkillData(id)->runeFxData().projectile;
    }
};

TEST_F(RingWeapons, EveryRingRegistersItsRecordAndAPassiveThatFiresOnReborn) {
    ParseSkillTxt& registry = ParseSkillTxt::Instance();
    // An outer ring reaches further and shoves and slows what it hits.
    std::vector<test::ExpectedRecord> rows;
    for (const content::RingDef* def : content::RingWeapons()) {
        const bool outer = def->side == content::RingSide::Outer;
        rows.push_back(
            {.id = def->id.c_str(),
             .distance = outer ? 4.5f : 2.5f,
             .hit = def->hit,
             .hitBuffTypes = outer ? test::BuffTypes{SkillEffectType::ForceShove, SkillEffectType::SpeedDown}
                                   : test::BuffTypes{}});
    }
    test::ExpectRecords(rows, {.pointer = PointerType::SelfArea,
                               .speed = 240,
                               .damageType = DamageType::AttackPercent,
                               .damage = 1,
                               .cd = 0});
    for (const content::RingDef* def : content::RingWeapons()) {
        ASSERT_EQ(registry.PassiveSkillConfig.Dic.count(def->id), 1u) << def->id;
        const auto& item = registry.PassiveSkillConfig.Dic.at(def->id);
        EXPECT_EQ(item.Type, ConditionType::Reborn) << def->id;
        EXPECT_TRUE(item.CanCancelSkill) << def->id;
    }
    const SkillEffectList& root = registry.GetRuneSkillData("200021")->StartBuffList();
    ASSERT_EQ(root.size(), 1u);
    EXPECT_EQ(root[0]->effectType, SkillEffectType::STOP);
    EXPECT_FLOAT_EQ(root[0]->effectTime, 999.0f);
    EXPECT_EQ(root[0]->buffTarget, SkillEffect::BuffTargetType::Atker);
}

// An outer ring's slot key sets its blade count, weapon effect, radius and start offset; the
// first sub-weapon slot or an unknown key gets the first slot's count and effect at radius 0.
TEST_F(RingWeapons, AnOuterRingTakesItsSlotsValues) {
    equip->Wpon1AddBlade = 1;
    equip->Wpon3AddBlade = 2;
    equip->Wpon4AddBlade = 3;
    equip->Wpon1FxName = "Sword";
    equip->Wpon3FxName = "Axe";
    equip->Wpon4FxName = "StormAxe";
    const struct {
        const char* key;
        int blades;
        const char* fx;
        float radius;
        float offset;
    } cases[] = {
        {"Weapon_1", kInitBlades + 1, "Sword", 4.5f, 0.0f},
        {"Weapon_2", kInitBlades + 2, "Axe", 7.5f, 40.0f},
        {"SubWeapon_2", kInitBlades + 3, "StormAxe", 6.0f, 20.0f},
        {"SubWeapon_1", kInitBlades + 1, "Sword", 0.0f, 0.0f},
        {"Other", kInitBlades + 1, "Sword", 0.0f, 0.0f},
        {"", kInitBlades + 1, "Sword", 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        auto ring = Build("200022", c.key);
        ASSERT_TRUE(ring) << c.key;
        EXPECT_EQ(Projectile("200022"), c.fx) << c.key;
        EXPECT_EQ(ring->EquipString, c.key);
        EXPECT_EQ(ring->AroundSkilType, AroundSkillType::WponOutside);
        const SubSkillQueue& blades = ring->Blades();
        ASSERT_EQ(static_cast<int>(blades.size()), c.blades) << c.key;
        for (int i = 0; i < c.blades; ++i) {
            EXPECT_EQ(blades[i]->SubSkillId(), "2000221") << c.key;
            EXPECT_NEAR(StartAngle(blades[i]), 360.0f * i / c.blades + c.offset, 1e-3f) << c.key << " " << i;
        }
        Start(*ring);
        arena.Step(0.1f);
        for (const SubSkillPtr& blade : blades) {
            ASSERT_NE(blade->Fx(), nullptr) << c.key;
            EXPECT_EQ(blade->Fx()->Name().find(c.fx) != std::string::npos, true) << blade->Fx()->Name();
            EXPECT_NEAR(Distance2D(blade->Fx()->Transform().Position(), hero->SelfTrans().Position()),
                        c.radius, 0.3f)
                << c.key;
        }
        ring->FastStopSkill();
        arena.Step(0.1f);
    }
}

// The inner rings, and the rings that read the first slot whatever the key, are the same in
// every slot; 200020 and 200021 ignore extra blades and show their own effect.
TEST_F(RingWeapons, FixedRingsIgnoreTheirSlot) {
    equip->Wpon1AddBlade = 1;
    equip->Wpon2AddBlade = 2;
    equip->Wpon3AddBlade = 3;
    equip->Wpon1FxName = "Sword";
    equip->Wpon2FxName = "Dagger";
    equip->Wpon3FxName = "Axe";
    for (const char* key : {"Weapon_1", "SubWeapon_1", "Weapon_2", "SubWeapon_2"}) {
        auto inner = Wear("200023", key);
        ASSERT_TRUE(inner);
        EXPECT_EQ(inner->AroundSkilType, AroundSkillType::WponInside);
        EXPECT_EQ(static_cast<int>(inner->Blades().size()), kInitBlades + 2) << key;
        EXPECT_EQ(Projectile("200023"), "Dagger") << key;
        auto gun = Build("200040", key);
        ASSERT_TRUE(gun);
        EXPECT_EQ(static_cast<int>(gun->Blades().size()), kInitBlades + 1) << key;
        EXPECT_EQ(Projectile("200040"), "Sword") << key;
        EXPECT_NEAR(StartAngle(gun->Blades()[1]), 360.0f / (kInitBlades + 1), 1e-3f) << key;
        Start(*gun);
        arena.Step(0.1f);
        for (const SubSkillPtr& blade : inner->Blades())
            EXPECT_NEAR(Distance2D(blade->Fx()->Transform().Position(), hero->SelfTrans().Position()), 2.5f,
                        0.3f);
        for (const SubSkillPtr& blade : gun->Blades())
            EXPECT_NEAR(Distance2D(blade->Fx()->Transform().Position(), hero->SelfTrans().Position()), 4.5f,
                        0.3f);
        inner->FastStopSkill();
        gun->FastStopSkill();
        arena.Step(0.1f);
    }
    for (const char* id : {"200020", "200021"}) {
        auto ring = std::dynamic_pointer_cast<SkillMainAround>(Config(id).GetSkillMain(hero->OwnerID()));
        ASSERT_TRUE(ring) << id;
        EXPECT_EQ(static_cast<int>(ring->Blades().size()), kInitBlades) << id;
        EXPECT_EQ(ring->EquipString, "");
        ring->FastStopSkill();
    }
    EXPECT_EQ(Projectile("200020"), "109011");
    EXPECT_EQ(Projectile("200021"), "109011_1");
}

TEST_F(RingWeapons, TwoSlotsOfOneWeaponGetTheirOwnRings) {
    equip->Wpon1FxName = "Sword";
    equip->Wpon3FxName = "Axe";
    auto second = Wear("200022", "Weapon_2");
    auto first = Wear("200022", "Weapon_1");
    ASSERT_TRUE(first && second);
    arena.Step(0.1f);
    EXPECT_NE(second->Blades()[0]->Fx()->Name().find("Axe"), std::string::npos);
    EXPECT_NE(first->Blades()[0]->Fx()->Name().find("Sword"), std::string::npos);
}

TEST_F(RingWeapons, OnlyTwoRingsNumberTheirBlades) {
    for (const content::RingDef* def : content::RingWeapons()) {
        if (def->path != content::RingPath::Equipment) continue;
        auto ring = Wear(def->id, "Weapon_1");
        ASSERT_TRUE(ring) << def->id;
        const SubSkillQueue& blades = ring->Blades();
        for (size_t i = 0; i < blades.size(); ++i) {
            const std::string suffix = def->numberedBlades ? std::to_string(i) : "1";
            EXPECT_EQ(blades[i]->SubSkillId(), def->id + suffix);
        }
        ring->FastStopSkill();
        arena.Step(0.05f);
    }
}

// A ring built on the path that its weapon does not take logs an error and builds nothing, and
// a blade added to a ring that has no slot adds nothing.
TEST_F(RingWeapons, TheWrongPathBuildsNoRing) {
    for (const content::RingDef* def : content::RingWeapons()) {
        if (def->path == content::RingPath::Equipment) {
            test::ExpectError expected(def->id);
            EXPECT_EQ(Config(def->id).GetSkillMain(hero->OwnerID()), nullptr) << def->id;
        } else {
            test::ExpectError expected(def->id);
            EXPECT_EQ(Config(def->id).GetSkillMain(hero->OwnerID(), "Weapon_1"), nullptr) << def->id;
        }
    }
    auto ring = std::dynamic_pointer_cast<SkillMainAround>(Config("200018").GetSkillMain(hero->OwnerID()));
    ASSERT_TRUE(ring);
    ring->UseSkill(hero->OwnerID(), std::make_shared<SkillTarget>(), 1);
    const size_t blades = ring->Blades().size();
    ring->AddSkillBase();
    EXPECT_EQ(ring->Blades().size(), blades);
    ring->FastStopSkill();
    // A keyed ring grows by one blade, numbered after its first.
    auto worn = Wear("200022", "Weapon_1");
    worn->AddSkillBase();
    ASSERT_EQ(worn->Blades().size(), static_cast<size_t>(kInitBlades + 1));
    EXPECT_EQ(worn->Blades().back()->SubSkillId(), "2000221_1");
}

TEST_F(RingWeapons, AnEmptyRingShowsNothingAndReportsNothing) {
    equip->Wpon1AddBlade = -kInitBlades;
    auto ring = Wear("200022", "Weapon_1");
    ASSERT_TRUE(ring);
    EXPECT_TRUE(ring->Blades().empty());
    arena.Step(0.2f);
    // Its builder still gives no blade, so a blade added to it adds nothing.
    ring->AddSkillBase();
    ring->Alignment();
    EXPECT_TRUE(ring->Blades().empty());
}

TEST_F(RingWeapons, TheRootingRingHoldsItsOwnerInPlace) {
    hero->SkillComponent()->AddSkill("200021", false);
    arena.Step(0.2f);
    EXPECT_TRUE(hero->buffManager().HaveBuff(SkillEffectType::STOP));
}

// The ten weapon kinds that a slot can wear, each in its outer and inner form: the ring turns
// round the hero, hurts a monster that it passes and hides when the ring is told to.
TEST_F(RingWeapons, EveryWornKindTurnsHitsAndHides) {
    const char* worn[] = {"200022", "200023", "200024", "200025", "200026", "200027", "200028",
                          "200029", "200032", "200033", "200034", "200035", "200036", "200037",
                          "200038", "200039", "200040", "200042", "200043"};
    equip->Wpon1FxName = "Sword";
    equip->Wpon2FxName = "Dagger";
    for (const char* id : worn) {
        const bool inner = dynamic_cast<SkillTrigger::SkillConfigWpon_In*>(&Config(id)) != nullptr;
        auto ring = Wear(id, inner ? "SubWeapon_1" : "Weapon_1");
        ASSERT_TRUE(ring) << id;
        const float radius = inner ? 2.5f : 4.5f;
        engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(kQuiet, {radius, 0, 0});
        ASSERT_TRUE(monster);
        arena.Step(0.1f);
        const int health = monster->Health();
        const Vec3 before = ring->Blades()[0]->Fx()->Transform().Position();
        arena.Step(0.5f);
        EXPECT_GT(Distance2D(ring->Blades()[0]->Fx()->Transform().Position(), before), 0.5f) << id;
        arena.Step(1.0f);
        EXPECT_LT(monster->Health(), health) << id;
        ring->ActiveFx(false);
        EXPECT_FALSE(ring->Blades()[0]->Fx()->ActiveSelf()) << id;
        ring->ActiveFx(true);
        EXPECT_TRUE(ring->Blades()[0]->Fx()->ActiveSelf()) << id;
        engine::Destroy(monster->GameObject());
        ring->FastStopSkill();
        arena.Step(0.1f);
    }
}

// Every weapon kind that a slot can wear, worn in the first slot with its own blade effect:
// while the hero moves the ring keeps to itself and a monster beyond it stays whole; once the
// hero stands still the kind reaches out (its blades leave the ring, or the gun fires, the
// lance grows, the fist strikes) and hurts the monster; when the hero moves again every blade
// is back on the ring.
struct WornKind {
    const char* id;
    const char* effect;
    /// The blades themselves leave the ring; the gun, the lance and the fist stay on it.
    bool leaves;
    /// The skill that the weapon's row gives its wearer besides the rings.
    const char* granted = nullptr;
};

TEST_F(RingWeapons, EveryWornKindReachesOutWhileTheHeroStandsStill) {
    const WornKind kinds[] = {
        {"200022", "Sword", true},                    // volley
        {"200024", "Dagger", true},                   // turn-back
        {"200026", "Hatchet", true},                  // aim
        {"200028", "CircleBlade", true},              // fly circle
        {"200032", "GuardKnight", true, "20000052"},  // knight, firing its laser
        {"200034", "Chakram", true},                  // saw
        {"200036", "Spear", false},                   // long blade
        {"200038", "ChainAxe", true},                 // chain bullet
        {"200040", "Blaster", false},                 // gun
        {"200042", "Gauntlet", false},                // fist
    };
    constexpr float kRadius = 4.5f;
    constexpr float kFrame = 1.0f / 60.0f;
    auto* skills = dynamic_cast<SkillComponent_Normal*>(hero->SkillComponent());
    ASSERT_NE(skills, nullptr);
    const auto moving = [this](bool touchDown) {
        FightBus<FightMsg::JoystickStateChange>::Send(hero->Notify(), touchDown);
    };
    for (const WornKind& kind : kinds) {
        SCOPED_TRACE(kind.id);
        equip->Wpon1FxName = kind.effect;
        moving(true);
        if (kind.granted) skills->AddSkill(kind.granted, false);
        skills->AddWponSkill("Weapon_1", kind.id);
        arena.Step(0.2f);
        std::shared_ptr<SkillMainAround> ring;
        for (const auto& entity : skills->PassiveSkills())
            if (entity->SkillId() == kind.id)
                ring = std::dynamic_pointer_cast<SkillMainAround>(entity->SkillMain());
        ASSERT_TRUE(ring);
        ASSERT_FALSE(ring->Blades().empty());
        ring->ActiveFx(true);
        engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(kQuiet, {7.5f, 0, 0});
        ASSERT_TRUE(monster);
        const int health = monster->Health();
        const auto offRing = [&] {
            float most = 0.0f;
            for (const SubSkillPtr& blade : ring->Blades())
                if (engine::GameObject* fx = blade->Fx())
                    most = std::max(
                        most, std::abs(Distance2D(fx->Transform().Position(), hero->TranFx()->Position()) -
                                       kRadius));
            return most;
        };
        moving(true);
        arena.Step(1.0f);
        EXPECT_EQ(monster->Health(), health) << "hit beyond the ring while the hero moved";
        EXPECT_LT(offRing(), 0.5f);

        moving(false);
        float farthest = 0.0f;
        bool hurt = false;
        for (int frame = 0; frame < 240 && !hurt; ++frame) {
            arena.Step(kFrame);
            farthest = std::max(farthest, offRing());
            hurt = !monster || monster->Health() < health;
        }
        EXPECT_TRUE(hurt) << "the monster beyond the ring was not hit";
        if (kind.leaves)
            EXPECT_GT(farthest, 1.5f);
        else
            EXPECT_LT(farthest, 0.5f);

        moving(true);
        arena.Step(0.8f);
        EXPECT_LT(offRing(), 0.5f) << "the blades did not come back";

        if (monster) engine::Destroy(monster->GameObject());
        ring->FastStopSkill();
        arena.Step(0.1f);
    }
}

// The element editions: four per ring that has them, each registered under its own id right
// after its base, carrying its element and otherwise its base's record.
TEST_F(RingWeapons, EachEditionRegistersItsOwnIdAndElementAfterItsBase) {
    ParseSkillTxt& registry = ParseSkillTxt::Instance();
    const std::vector<std::string> order = content::RegisteredPassiveIds();
    const struct {
        char digit;
        Element element;
    } elements[] = {
        {'1', Element::Fire}, {'3', Element::Water}, {'4', Element::Thunder}, {'2', Element::Ice}};
    const std::set<std::string> plainOnly{"200014", "200018", "200020", "200021", "200040", "200041"};
    int editions = 0;
    for (const content::RingDef* base : content::RingWeapons()) {
        SCOPED_TRACE(base->id);
        const auto& list = content::ElementEditions(*base);
        if (plainOnly.contains(base->id)) {
            EXPECT_TRUE(list.empty());
            continue;
        }
        ASSERT_EQ(list.size(), 4u);
        const auto at = std::find(order.begin(), order.end(), base->id);
        ASSERT_NE(at, order.end());
        const RuneSkillDataPtr plain = registry.GetRuneSkillData(base->id);
        EXPECT_EQ(plain->element, Element::None);
        for (size_t e = 0; e < list.size(); ++e) {
            std::string id = base->id;
            id[1] = elements[e].digit;
            EXPECT_EQ(list[e]->id, id);
            ASSERT_LT(at + 1 + e, order.end());
            EXPECT_EQ(*(at + 1 + e), id) << "registered out of order";
            const RuneSkillDataPtr record = registry.GetRuneSkillData(id);
            ASSERT_TRUE(record) << id;
            EXPECT_EQ(record->SkillId(), id);
            EXPECT_EQ(record->element, elements[e].element) << id;
            EXPECT_FLOAT_EQ(record->Distance, plain->Distance) << id;
            EXPECT_FLOAT_EQ(record->Speed, plain->Speed) << id;
            EXPECT_EQ(record->runeFxData().hit, plain->runeFxData().hit) << id;
            EXPECT_EQ(record->BuffList().size(), plain->BuffList().size()) << id;
            ASSERT_TRUE(registry.PassiveSkillConfig.Dic.contains(id)) << id;
            EXPECT_EQ(registry.PassiveSkillConfig.Dic.at(id).Type, ConditionType::Reborn);
            EXPECT_EQ(registry.PassiveSkillConfig.Dic.at(id).SkillId, id);
            ++editions;
        }
    }
    EXPECT_EQ(editions, 72);
}

// An edition builds its base's ring for the same slot, and its knights fire the laser of its
// element.
TEST_F(RingWeapons, AnEditionBuildsItsBasesRingAndItsKnightsFireItsElement) {
    equip->Wpon3AddBlade = 2;
    equip->Wpon3FxName = "Spear";
    auto plain = Build("200036", "Weapon_2");
    auto thunder = Build("240036", "Weapon_2");
    ASSERT_TRUE(plain && thunder);
    ASSERT_EQ(thunder->Blades().size(), plain->Blades().size());
    EXPECT_EQ(static_cast<int>(thunder->Blades().size()), kInitBlades + 2);
    for (size_t i = 0; i < plain->Blades().size(); ++i)
        EXPECT_FLOAT_EQ(StartAngle(thunder->Blades()[i]), StartAngle(plain->Blades()[i]));
    EXPECT_EQ(Projectile("240036"), "Spear");
    Start(*thunder);
    arena.Step(0.1f);
    for (const SubSkillPtr& blade : thunder->Blades())
        EXPECT_NEAR(Distance2D(blade->Fx()->Transform().Position(), hero->SelfTrans().Position()), 7.5f,
                    0.3f);
    thunder->FastStopSkill();
    plain->FastStopSkill();

    const struct {
        const char* ring;
        const char* key;
        const char* fires;
    } knights[] = {{"200033", "SubWeapon_1", "20000052"},
                   {"230033", "SubWeapon_1", "23000052"},
                   {"210032", "Weapon_1", "21000052"},
                   {"220032", "Weapon_1", "22000052"},
                   {"240033", "SubWeapon_1", "24000052"}};
    for (const auto& k : knights) {
        auto ring = Build(k.ring, k.key);
        ASSERT_TRUE(ring) << k.ring;
        int found = 0;
        for (const TriggerPtr& t : ring->Blades()[0]->Triggers()) {
            if (auto* knight = dynamic_cast<SkillTrigger::SkillTrigger_PlayAround_KnightSys*>(t.get())) {
                EXPECT_EQ(knight->FireId, k.fires) << k.ring;
                ++found;
            }
        }
        EXPECT_EQ(found, 1) << k.ring;
        ring->FastStopSkill();
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A worn ring cut short by leaving the fight at a random moment. A ring lives as long as its
// passive: neither the monster's death nor the hero's (who may yet be revived) ends it.
struct RingEndingCase {
    std::string ringId;
    test::Ending ending;
    uint64_t seed;
};

std::vector<RingEndingCase> RingEndingCases() {
    std::vector<RingEndingCase> cases;
    uint64_t seed = 7000;
    for (const content::RingDef* def : content::RingWeapons()) {
        for (int k = 0; k < 2; ++k) cases.push_back({def->id, test::Ending::Unload, ++seed});
    }
    return cases;
}

std::string RingEndingName(const testing::TestParamInfo<RingEndingCase>& info) {
    return info.param.ringId + "_" + test::EndingName(info.param.ending) + "_seed" +
           std::to_string(info.param.seed);
}

struct RingEndings : testing::TestWithParam<RingEndingCase> {};

TEST_P(RingEndings, LeaveNothingBehind) {
    const RingEndingCase& c = GetParam();
    const content::RingDef* def = nullptr;
    for (const content::RingDef* d : content::RingWeapons())
        if (d->id == c.ringId) def = d;
    ASSERT_NE(def, nullptr);
    test::RunCastEnding({
        .ending = c.ending,
        .seed = c.seed,
        .by = test::CastBy::Hero,
        .monster = kQuiet,
        .start =
            [def](CharacterBaseCtrl& caster, CharacterBaseCtrl&) {
                auto* skills = dynamic_cast<SkillComponent_Normal*>(caster.SkillComponent());
                ASSERT_NE(skills, nullptr);
                if (def->path == content::RingPath::Passive)
                    skills->AddPassive(def->id);
                else
                    skills->AddWponSkill(def->side == content::RingSide::Outer ? "Weapon_2" : "SubWeapon_1",
                                         def->id);
            },
        .activeSkills = content::RegisterActiveSkills,
        .passives = content::RegisterPassives,
    });
}

INSTANTIATE_TEST_SUITE_P(Rings, RingEndings, testing::ValuesIn(RingEndingCases()), RingEndingName);

}  // namespace
}  // namespace game
