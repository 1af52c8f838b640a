// The passive definitions as the registry holds them and as a hero carries them: the
// registration order and passive items, the start buffs stamped with the passive's id, stacks of
// a passive chosen twice, and the passive that reads its granted skill from the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/passive/ref_passive_list.h"
#include "content/passives/hero_passives.h"
#include "content/passives/passives.h"
#include "content/skills/active_skills.h"
#include "fight/fighter/buff_base.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/support/arena.h"
#include "passive_support.h"
#include "profile/save/keys_profile.h"
#include "support/log_guard.h"

namespace game {
namespace {

using passive_test::BuffById;
using SkillTrigger::ParseSkillTxt;

struct PassiveFrame : passive_test::PassiveFixture {
    PassiveFrame() : PassiveFixture({.quiet = false}) {}
};

TEST_F(PassiveFrame, RegistersTheHeroPassivesByIdWithoutTheStrikeOnAnyKill) {
    std::vector<std::string> expected;
    // The 68 ids from 100000 to 100067 without 100022 leave 67.
    for (int id = 100000; id <= 100067; ++id) {
        if (id != 100022) expected.push_back(std::to_string(id));
    }
    std::vector<std::string> listed;
    for (const content::PassiveDef* def : content::Passives()) {
        // The prefix keeps the hero's block and passes over the monsters' ids, which begin with 2
        // or 3.
        if (def->id.starts_with("1000")) listed.push_back(def->id);
    }
    // Comparing whole vectors checks the order and rules out duplicates as well as missing ids.
    EXPECT_EQ(listed, expected);

    ParseSkillTxt& registry = ParseSkillTxt::Instance();
    for (const std::string& id : expected) {
        ASSERT_TRUE(registry.PassiveSkillConfig.Dic.contains(id)) << id;
        const auto& item = registry.PassiveSkillConfig.Dic.at(id);
        EXPECT_EQ(item.SkillId, id);
        // The invincibility every 30 s is left running on a frame whose countdown does not hold.
        EXPECT_EQ(item.CanCancelSkill, id != "100049") << id;
        EXPECT_NE(item.Condition, nullptr) << id;
        EXPECT_NE(registry.GetRuneSkillData(id), nullptr) << id;
        EXPECT_NE(registry.GetConfig(id), nullptr) << id;
    }
    EXPECT_FALSE(registry.PassiveSkillConfig.Dic.contains("100022"));
    EXPECT_EQ(registry.GetConfig("100022"), nullptr);

    const struct {
        const char* id;
        ConditionType event;
    } events[] = {{"100004", ConditionType::Reborn},           {"100013", ConditionType::Reborn},
                  {"100023", ConditionType::KillPlayerByWpon}, {"100024", ConditionType::KillPlayerByWpon},
                  {"100025", ConditionType::RebornOnce},       {"100032", ConditionType::RemainHp},
                  {"100033", ConditionType::RemainHp},         {"100034", ConditionType::MissionComplete}};
    for (const auto& e : events) EXPECT_EQ(registry.PassiveSkillConfig.Dic.at(e.id).Type, e.event) << e.id;
}

TEST_F(PassiveFrame, AttachedPassiveGivesItsBuffUnderItsOwnIdAndTheOwnerSide) {
    Attach("100004");
    // A buff's id is the passive's id, an underscore and a number, so equal effects of two
    // different passives stay apart.
    BuffBase* attack = BuffById(*hero, "100004_62");
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->Type(), SkillEffectType::AddAttack);
    EXPECT_FLOAT_EQ(attack->BuffValue(), 0.05f);
    EXPECT_EQ(attack->Info()->FxName, "");
    EXPECT_EQ(ParseSkillTxt::Instance().GetRuneSkillData("100004")->runeFxData().skillTarget,
              static_cast<int>(SkillTargetEnum::Self));

    // The column form carries the effect name "0", which shows nothing.
    Attach("100007");
    BuffBase* spin = BuffById(*hero, "100007_61");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->Info()->FxName, "0");
    EXPECT_FLOAT_EQ(spin->BuffValue(), 0.05f);
    EXPECT_EQ(spin->Info()->effectDis, 4);
}

TEST_F(PassiveFrame, ChosenTwiceTheStackableBuffHoldsTwoStacksAndRemovingOneTakesItWhole) {
    Attach("100004");
    Attach("100004");
    int entities = 0;
    for (const auto& entity : hero->SkillComponent()->PassiveSkills())
        entities += entity->SkillId() == "100004";
    // Each choice adds an entity of its own, while the buff below exists once and counts the
    // stacks.
    EXPECT_EQ(entities, 2);
    BuffBase* attack = BuffById(*hero, "100004_62");
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->CurSuperpositionCount(), 2);
    // Two stacks of 0.05 add up to 0.1. After the removal below the sum is 0 and not 0.05,
    // although only one copy was asked to go.
    EXPECT_FLOAT_EQ(hero->TotalAddition().Add().AddAttackPer, 0.1f);

    // The two copies share one buff: removing either removes it.
    hero->SkillComponent()->RemovePassive("100004");
    EXPECT_EQ(BuffById(*hero, "100004_62"), nullptr);
    EXPECT_FLOAT_EQ(hero->TotalAddition().Add().AddAttackPer, 0.0f);
}

TEST_F(PassiveFrame, AnUnregisteredPassiveIsRefusedWithBothErrors) {
    // Both guards must stand before Attach, since that call logs the errors: one for the missing
    // passive item, one for the missing skill record.
    test::ExpectError noItem("被动技能 id = 100022，查无此id");
    test::ExpectError noRecord("技能 id = 100022，RuneSkillDic查无此id");
    const size_t buffsBefore = hero->buffManager().List().size();
    Attach("100022");
    arena.Step(0.2f);
    EXPECT_EQ(hero->buffManager().List().size(), buffsBefore);
}

/// Registers the passive list again, after `change` has been made to the table row "100037".
struct GrantedSkillRow : PassiveFrame {
    // A passive is spread over three maps of a registry that all tests share. Its entries are
    // erased from each, so that whatever is found afterwards comes from this registration, which
    // reads the table row anew.
    void Reregister() {
        ParseSkillTxt& registry = ParseSkillTxt::Instance();
        for (const std::string& id : content::RegisteredPassiveIds()) {
            registry.PassiveSkillConfig.Dic.erase(id);
            registry.RuneSkillDic.erase(id);
            registry.SkillConfigDic.erase(id);
        }
        content::RegisterPassives();
    }
    /// The skill that the registered 100037 gives, "" for none.
    static std::string Granted() {
        // A passive that grants nothing has an empty start buff list, so front() may be called
        // only after the check.
        const auto& buffs = ParseSkillTxt::Instance().GetRuneSkillData("100037")->StartBuffList();
        return buffs.empty() ? std::string() : buffs.front()->ObjStr;
    }
};

TEST_F(GrantedSkillRow, NamesTheSkillOfTheTableRow) {
    const PassiveData* row = RefPassiveList::Instance().Get("100037");
    ASSERT_NE(row, nullptr);
    // Zero stands for no skill, the case of the next test, and would make the comparison below
    // meaningless.
    ASSERT_NE(row->AddSkillId, 0);
    EXPECT_EQ(Granted(), std::to_string(row->AddSkillId));
}

TEST_F(GrantedSkillRow, WithoutTheRowOrItsSkillGrantsNothingAndLaterPassivesStillRegister) {
    PassiveData* row = RefPassiveList::Instance().Get("100037");
    ASSERT_NE(row, nullptr);
    // The pointer leads into the live table that registration reads, so the row is copied first
    // and put back before the checks; a failing assertion then cannot leave it changed.
    const PassiveData kept = *row;
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant == 0 ? "no row" : "AddSkillId 0");
        // The lookup goes by the Id field, so renaming the row makes 100037 impossible to find
        // while the pointer stays valid for the repair.
        if (variant == 0) row->Id = "gone";
        if (variant == 1) row->AddSkillId = 0;
        {
            // The inner block ends the guard right after the registration, so it covers the errors
            // of that call and no later ones.
            test::ExpectError logged(variant == 0 ? "被动表查无 100037" : "AddSkillId 为 0");
            Reregister();
        }
        *row = kept;
        EXPECT_TRUE(ParseSkillTxt::Instance().PassiveSkillConfig.Dic.contains("100037"));
        // 100038 is registered after 100037, so its presence shows that the bad row did not stop
        // the list halfway.
        EXPECT_TRUE(ParseSkillTxt::Instance().PassiveSkillConfig.Dic.contains("100038"));
        EXPECT_EQ(Granted(), "");
        Attach("100037");
        EXPECT_FALSE(hero->buffManager().HaveBuff(SkillEffectType::AddActiveSkill));
        // Detached again so that the second variant starts with a hero who does not hold the
        // passive.
        hero->SkillComponent()->RemovePassive("100037");
    }
}

}  // namespace
}  // namespace game
