// The hero's fight stats built from a save, and lent heroes and items given back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_group_list.h"
#include "config/role/ref_role_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/hero/equip_component.h"
#include "fight/model/model_entity.h"
#include "fight/support/arena.h"
#include "profile/common/common_inventory.h"
#include "profile/items/equip_info.h"
#include "profile/items/relic_info.h"
#include "profile/items/role_info.h"
#include "profile/save/keys_gear.h"
#include "support/log_guard.h"

namespace game {
namespace {

/// The worn-relic map (relic type to uid) and the relic bag.
struct Relics {
    // Both default to an empty JSON object. The constructor of Wearing writes them every time, so
    // a hero built without relics does not inherit those of an earlier one.
    std::string worn = "{}";
    std::string owned = "{}";
};

/// A hero wearing two outer weapons and an armour, and (optionally) the hero's improve level.
struct Wearing {
    // The fight models come with the fight scene's content; the hero stands in without one.
    test::AllowError noModel{"Squire"};
    // The orbit and hero passives' configurations come with the skills' content.
    test::AllowError noPassives[9] = {
        test::AllowError{"200022"}, test::AllowError{"200023"}, test::AllowError{"200024"},
        test::AllowError{"200025"}, test::AllowError{"210026"}, test::AllowError{"210027"},
        test::AllowError{"100062"}, test::AllowError{"100064"}, test::AllowError{"100047"}};
    // Declared after the log guards on purpose of order: members are built from top to bottom and
    // destroyed in reverse, so the guards already stand when the arena is made and the hero
    // spawned, and they outlast both.
    test::Arena arena;
    // Borrowed from the arena and gone with it. The tests assert that equip is not null before
    // they use it, since it is whatever the spawned hero returns.
    PlayerCtrl* hero = nullptr;
    EquipComponent* equip = nullptr;

    // The bag maps a uid to its record, and the worn map points a slot at a uid. The assertions
    // lean on these picks: u1 and u2 both bring the orbit passive 200022, while u3 in the first
    // inner slot brings 200025.
    static constexpr const char* kOwned = R"({"u1": {"Id": "u1", "EquipId": "10001", "EquipLvl": 10},)"
                                          R"( "u2": {"Id": "u2", "EquipId": "10017", "EquipLvl": 5},)"
                                          R"( "u3": {"Id": "u3", "EquipId": "20001", "EquipLvl": 8}})";

    explicit Wearing(const char* worn = R"({"Weapon_1": "u1", "Weapon_2": "u2", "SubWeapon_1": "u3"})",
                     const char* owned = kOwned, const Relics& relics = {}) {
        // The save has to be filled before the hero spawns, because the hero takes its gear from
        // it. It is also global: a second Wearing in the same test overwrites it, while the first
        // hero keeps the stats it was built with. The tests that compare two heroes rely on that.
        GameDataManager::PlayerEquips.Set(worn);
        GameDataManager::PlayerEquipData.Set(owned);
        GameDataManager::PlayerRelicData.Set(relics.worn);
        GameDataManager::PlayerRelicBagData.Set(relics.owned);
        hero = &arena.SpawnHero({0, 0, 0});
        equip = hero->WponComponent();
    }
    // A copy by value, so a snapshot taken before a swap stays put while the hero changes.
    struct Stats {
        int maxHealth, defense;
        float critical, criticalDmg, attackPer, hpPer;
        bool operator==(const Stats&) const = default;
    };
    // Gear shows up in two places: health, defence and the critical values in the fighter's own
    // record, the attack and health percentages in the summed additions. Both are read, so a swap
    // that undid only one of them is noticed.
    Stats Now() const {
        const PlayerPrivateData& pp = *hero->ppData;
        const BufferAddition& add = hero->TotalAddition().Add();
        return {pp.playerMaxHealth, pp.Defense,       pp.Critical,
                pp.CriticalDmg,     add.AddAttackPer, add.PlayerHpPer};
    }
};

/// The skills of a worn slot; a slot that has none fails the test.
const WponSkillData& Slot(const EquipComponent& equip, const std::string& key) {
    // EXPECT_NE records the failure and carries on, so the caller still needs something to read.
    // Being static, the empty record outlives the call and can be returned by reference.
    static const WponSkillData kNone;
    const WponSkillData* slot = equip.WponSkillDic.Find(key);
    EXPECT_NE(slot, nullptr) << key;
    return slot ? *slot : kNone;
}

// Whole numbers must match exactly. The floats get a small tolerance, because adding a share and
// subtracting it again need not give back the very same float.
void ExpectNear(const Wearing::Stats& a, const Wearing::Stats& b) {
    EXPECT_EQ(a.maxHealth, b.maxHealth);
    EXPECT_EQ(a.defense, b.defense);
    EXPECT_NEAR(a.critical, b.critical, 1e-5f);
    EXPECT_NEAR(a.criticalDmg, b.criticalDmg, 1e-5f);
    EXPECT_NEAR(a.attackPer, b.attackPer, 1e-5f);
    EXPECT_NEAR(a.hpPer, b.hpPer, 1e-5f);
}

TEST(EquipComponent, TheWornItemsOfTheSaveAddTheirStatsAndOrbitSkills) {
    Wearing empty("{}");
    ASSERT_NE(empty.equip, nullptr);
    EXPECT_TRUE(empty.equip->WponSkillDic.Empty());
    EXPECT_EQ(empty.equip->Wpon1FxName, "Weapon_4");

    Wearing worn;
    ASSERT_NE(worn.equip, nullptr);
    const EquipComponent& equip = *worn.equip;
    // The numbers in these names do not follow the slots one after the other: 1 and 3 belong to
    // the outer weapons, 2 to the first inner item. No second inner item is worn, so 4 shows a
    // default, as 1 does for the empty hero above.
    EXPECT_EQ(equip.Wpon1FxName, "Sword");
    EXPECT_EQ(equip.Wpon3FxName, "Sword");
    EXPECT_EQ(equip.Wpon2FxName, "Dagger");
    EXPECT_EQ(equip.Wpon4FxName, "Weapon_7");
    ASSERT_EQ(equip.WponSkillDic.Size(), 3u);
    EXPECT_EQ(Slot(equip, "Weapon_1").KnifeSkill, "200022");
    // The first inner slot takes the second part.
    EXPECT_EQ(Slot(equip, "SubWeapon_1").KnifeSkill, "200025");
    // The result is the ring that carries the orbit skill: 0 for the outer slots, 1 for the inner
    // ones, and -1 when no worn item brings it.
    EXPECT_EQ(equip.GetWponSkill("200022"), 0);
    EXPECT_EQ(equip.GetWponSkill("200025"), 1);
    EXPECT_EQ(equip.GetWponSkill("200023"), -1);
    EXPECT_TRUE(equip.IsWponSkill("20000066"));
    EXPECT_FALSE(equip.IsWponSkill("20000052"));

    // No talents are learned: each item adds its own health and defence once.
    int hp = 0, defense = 0;
    // The expected sums come from the items themselves instead of fixed numbers, so a change of
    // the gear table does not break the test. Subtracting the empty hero below removes the base
    // values.
    for (const char* uid : {"u1", "u2", "u3"}) {
        const JsonPtr owned = JsonUtilityPlus::ToObject(GameDataManager::PlayerEquipData.Get());
        const std::unique_ptr<EquipInfo> item = EquipInfo::Create(owned->Get(uid));
        ASSERT_NE(item, nullptr);
        hp += item->Hp();
        defense += item->Defense();
    }
    EXPECT_EQ(worn.hero->ppData->playerMaxHealth - empty.hero->ppData->playerMaxHealth, hp);
    EXPECT_EQ(worn.hero->ppData->Defense - empty.hero->ppData->Defense, defense);
}

TEST(EquipComponent, ADamagedWornRecordIsLoggedAndLeftOutWhileTheOthersAreWorn) {
    // The reference hero wears the same gear without u2. It is built before the log expectation,
    // so the message has to come from the second hero's reading of the save.
    Wearing withoutIt(R"({"Weapon_1": "u1", "SubWeapon_1": "u3"})");
    // The log quotes the record in compact form, without the spaces of the save text below, so the
    // expected text has to be compact too.
    const test::ExpectError logged(
        R"("GameDataPlayerEquipData" is damaged, left out: {"Id":"u2","EquipId":"ten","EquipLvl":5})");
    Wearing damaged(R"({"Weapon_1": "u1", "Weapon_2": "u2", "SubWeapon_1": "u3"})",
                    R"({"u1": {"Id": "u1", "EquipId": "10001", "EquipLvl": 10},)"
                    R"( "u2": {"Id": "u2", "EquipId": "ten", "EquipLvl": 5},)"
                    R"( "u3": {"Id": "u3", "EquipId": "20001", "EquipLvl": 8}})");
    ASSERT_NE(damaged.equip, nullptr);
    EXPECT_EQ(damaged.equip->WponSkillDic.Size(), 2u);
    ExpectNear(damaged.Now(), withoutIt.Now());
}

TEST(EquipComponent, TheFirstWornSlotOfAKnifeSkillDecidesItsRing) {
    // Both items give the same orbit passive, which the second inner slot takes as well.
    struct Case {
        const char* worn;
        std::vector<std::string> order;
        int ring;
    };
    // The items and slots are the same in both cases; only the order of the JSON keys differs.
    // WponSkillDic keeps that order and the first slot with 200022 decides: Weapon_1 first gives
    // ring 0, SubWeapon_2 first gives ring 1. A container sorted by key would give the same ring
    // twice.
    for (const Case& c :
         {Case{R"({"Weapon_1": "u1", "SubWeapon_2": "u2"})", {"Weapon_1", "SubWeapon_2"}, 0},
          Case{R"({"SubWeapon_2": "u2", "Weapon_1": "u1"})", {"SubWeapon_2", "Weapon_1"}, 1}}) {
        SCOPED_TRACE(c.worn);
        Wearing worn(c.worn);
        ASSERT_NE(worn.equip, nullptr);
        std::vector<std::string> order;
        for (const auto& [key, skills] : worn.equip->WponSkillDic) {
            order.push_back(key);
            EXPECT_EQ(skills.KnifeSkill, "200022") << key;
        }
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(worn.equip->GetWponSkill("200022"), c.ring);
    }
}

TEST(EquipComponent, WornRelicsGrantTheirSetPassiveAndSumTheirMainProperties) {
    // One relic of the first set per type; types 1 and 2 carry health, 3 and 4 defence.
    std::vector<std::string> records;
    // Type 3, for example, becomes uid r3 with RelicID 1003. Its record lands at index 2, which is
    // why the loop below can use i for the record and i + 1 for the type and uid.
    for (int type = 1; type <= 4; ++type)
        records.push_back(
            R"({"UniID": "r)" + std::to_string(type) + R"(", "RelicID": )" + std::to_string(1000 + type) +
            R"(, "Level": 1, "Exp": 0, "FirstPropertyID": 0, "GroupId": 1, "propertyEntities": {}})");
    Wearing none("{}");
    const Wearing::Stats bare = none.Now();
    const RelicGroupData* set = RefRelicGroupList::Instance().Get(1);
    ASSERT_NE(set, nullptr);
    const std::string two = std::to_string(set->PassiveId1);
    const std::string four = std::to_string(set->PassiveId2);
    const test::AllowError noSetPassives[2] = {test::AllowError{two}, test::AllowError{four}};
    // Three pieces show that the first passive stays on between the thresholds; four show that the
    // second one replaces it instead of joining it.
    const struct {
        int pieces;
        std::string setPassive;
    } cases[] = {{1, ""}, {2, two}, {3, two}, {4, four}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pieces) + " pieces");
        Relics relics{"{", "{"};
        float hpPer = 0, defencePer = 0;
        // Builds both maps piece by piece. Two pieces give {"1": "r1","2": "r2"} as the worn map,
        // and the bag holds the two records under the same uids.
        for (int i = 0; i < c.pieces; ++i) {
            const std::string sep = i == 0 ? "" : ",";
            relics.worn += sep + "\"" + std::to_string(i + 1) + "\": \"r" + std::to_string(i + 1) + "\"";
            relics.owned += sep + "\"r" + std::to_string(i + 1) + "\": " + records[i];
            const std::unique_ptr<RelicInfo> relic = RelicInfo::Create(JsonUtilityPlus::ToObject(records[i]));
            ASSERT_NE(relic, nullptr);
            // The main property is stored as text in percent, while the hero's additions are
            // fractions, so a value of 5 would count as 0.05.
            const float share = std::stof(relic->mainPropertyEntity().Value) * 0.01f;
            (i < 2 ? hpPer : defencePer) += share;
        }
        relics.worn += "}";
        relics.owned += "}";
        // With a share of 0 the comparison of hpPer below would hold even if the relics were
        // ignored.
        ASSERT_GT(hpPer, 0.0f) << "the first relic carries health";
        Wearing worn("{}", Wearing::kOwned, relics);
        ASSERT_NE(worn.equip, nullptr);
        // The set passive comes after the hero's own, and only one of the two.
        std::vector<std::string> expected = none.equip->EquipSkill();
        if (!c.setPassive.empty()) expected.push_back(c.setPassive);
        EXPECT_EQ(worn.equip->EquipSkill(), expected);
        EXPECT_NEAR(worn.Now().hpPer - bare.hpPer, hpPer, 1e-5f);
        EXPECT_NEAR(worn.hero->TotalAddition().Add().DefencePer - none.hero->TotalAddition().Add().DefencePer,
                    defencePer, 1e-5f);
    }
}

TEST(EquipComponent, GivingALentWeaponBackRestoresEverySlotItChanged) {
    Wearing worn;
    ASSERT_NE(worn.equip, nullptr);
    const Wearing::Stats before = worn.Now();
    EquipData* lent = RefEquipList::Instance().Get(10002);
    ASSERT_NE(lent, nullptr);
    // The lent item is the shared row of the gear table, not a copy, so the change to its skills
    // reaches everyone who reads the table until the old text is put back.
    const std::string savedSkills = lent->SkillId;
    test::AllowError unregistered{"20000013"};
    // Two passives and one active skill in a single text. The active one has to end up in
    // ActiveSkill of the slot, which the check after the swap looks for.
    lent->SkillId = "210026|210027|20000013";

    worn.equip->ChangeEquip(lent);
    // Both outer weapons were swapped: their records are off and the lent values on, twice.
    EXPECT_NE(worn.Now().attackPer, before.attackPer);
    EXPECT_EQ(worn.equip->Wpon1FxName, "Axe");
    EXPECT_EQ(Slot(*worn.equip, "Weapon_1").ActiveSkill, "20000013");
    // The item goes back while the row still holds the altered skills, so ChangeEquip and
    // UnwieldTrialEquip see the same list. The saved text returns only afterwards.
    worn.equip->UnwieldTrialEquip(lent);
    lent->SkillId = savedSkills;

    ExpectNear(worn.Now(), before);
    EXPECT_EQ(worn.equip->Wpon1FxName, "Sword");
    EXPECT_EQ(Slot(*worn.equip, "Weapon_1").KnifeSkill, "200022");
    // The hero's own weapon has no active skill, so 20000013 left here would mean the slot was
    // only partly rebuilt.
    EXPECT_EQ(Slot(*worn.equip, "Weapon_1").ActiveSkill, "");
    EXPECT_EQ(Slot(*worn.equip, "Weapon_2").KnifeSkill, "200022");
}

TEST(EquipComponent, ALentItemOfANewKindComesOffWhole) {
    Wearing worn;
    ASSERT_NE(worn.equip, nullptr);
    const Wearing::Stats before = worn.Now();
    Wearing bare("{}");
    const Wearing::Stats bareBefore = bare.Now();
    // No weapon is worn: the lent values alone go on, and come off again.
    const EquipData* weapon = RefEquipList::Instance().Get(10002);
    ASSERT_NE(weapon, nullptr);
    bare.equip->ChangeEquip(weapon);
    // Adds the two stats together, so the check does not depend on which of them the lent weapon
    // raises.
    EXPECT_GT(bare.Now().attackPer + bare.Now().critical, bareBefore.attackPer + bareBefore.critical);
    bare.equip->UnwieldTrialEquip(weapon);
    ExpectNear(bare.Now(), bareBefore);
    (void)before;
}

TEST(EquipComponent, ALentHeroGoesBackWithOnlyTheOwnUnlockedPassives) {
    Wearing worn("{}");
    ASSERT_NE(worn.equip, nullptr);
    test::AllowError noLentModel{"Ranger"};
    // The arena's record carries no hero stats; take the saved hero's as the game does.
    worn.hero->ppData->RoleId = 1001;
    GameDataManager::PlayerRoles.Set(R"({"1001": {"Level": 5, "ImproveLevel": 0}})");
    // Taken after the record and the save name hero 1001, so that both snapshots describe the
    // state the return has to bring back.
    const std::vector<std::string> own = worn.equip->EquipSkill();
    const Wearing::Stats before = worn.Now();
    const RoleData* lent = RefRoleList::Instance().Get(1002);
    ASSERT_NE(lent, nullptr);
    worn.equip->ChangeRole(lent);
    EXPECT_EQ(worn.hero->ppData->RoleId, 1002);
    EXPECT_EQ(worn.equip->EquipSkill(), (std::vector<std::string>{"100064", "100047"}));

    const std::optional<RoleMsg> msg = CommonFunction::GetRoleMsgFromID("1001");
    // A lent hero stands 30 levels above the own one: level 5 in the save gives 35. The expected
    // attack share is worked out at that level, and the same figures go to UnwieldTrialRole, so
    // what comes off equals what ChangeRole put on.
    RoleMsg lentMsg{"1002", (msg ? msg->Level : 1) + 30, 1};
    const RoleInfo lentInfo(*lent, lentMsg);
    // The lent hero's strong stat is attack; the own hero's (defence) came off with it.
    ASSERT_GT(lentInfo.StrongValue(), 0.0f);
    EXPECT_FLOAT_EQ(worn.Now().attackPer, before.attackPer + 0.01f * lentInfo.StrongValue());
    const float ownStrong = 0.01f * RoleInfo(*RefRoleList::Instance().Get(1001), *msg).StrongValue();
    // Hero 1001 was written into the record only after the spawn, so its defence share had not
    // been added. Taking it off during the swap therefore leaves the sum below zero by exactly
    // that share.
    EXPECT_FLOAT_EQ(worn.hero->TotalAddition().Add().DefencePer, -ownStrong);
    worn.equip->UnwieldTrialRole(&lentInfo);
    EXPECT_EQ(worn.hero->ppData->RoleId, 1001);
    // Hero 1001 at improve level 0 owns only its first passive.
    EXPECT_EQ(worn.equip->EquipSkill(), own);
    ExpectNear(worn.Now(), before);
}

TEST(EquipComponent, ALentHeroShowsOnlyItsOwnModelAndGivesItBack) {
    Wearing worn("{}");
    ASSERT_NE(worn.equip, nullptr);
    worn.hero->ppData->RoleId = 1001;
    GameDataManager::PlayerRoles.Set(R"({"1001": {"Level": 5, "ImproveLevel": 0}})");
    // The models shown under the hero, by the name of their object.
    auto shown = [&] {
        std::vector<std::string> names;
        for (engine::Transform* child : worn.hero->Transform().Children()) {
            engine::GameObject& object = child->GameObject();
            // Counts what is visible: a model that was switched off and one that was removed look
            // the same here, and children without a ModelEntity are passed over.
            if (object.ActiveSelf() && object.GetComponent<ModelEntity>()) names.push_back(object.Name());
        }
        return names;
    };
    const std::vector<std::string> own = shown();
    ASSERT_EQ(own.size(), 1u) << "the hero stands in its own model";

    const RoleData* lent = RefRoleList::Instance().Get(1002);
    ASSERT_NE(lent, nullptr);
    worn.equip->ChangeRole(lent);
    const std::vector<std::string> whileLent = shown();
    // Two names would mean that the own model was still showing beside the lent one.
    ASSERT_EQ(whileLent.size(), 1u);
    EXPECT_NE(whileLent, own);
    ASSERT_NE(worn.hero->modelEntity(), nullptr);
    // The hero's pointer has to move along with the visible model; otherwise code going through
    // modelEntity would still reach the old one.
    EXPECT_EQ(worn.hero->modelEntity()->GameObject().Name(), whileLent.front());

    const std::optional<RoleMsg> msg = CommonFunction::GetRoleMsgFromID("1001");
    const RoleInfo lentInfo(*lent, RoleMsg{"1002", (msg ? msg->Level : 1) + 30, 1});
    worn.equip->UnwieldTrialRole(&lentInfo);
    EXPECT_EQ(shown().size(), 1u) << "the lent model goes when the own one comes back";
}

}  // namespace
}  // namespace game
