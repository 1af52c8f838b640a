// Every registered passive attached to the hero and to a monster, fired on its own event, and
// removed again: nothing is logged, the carrier lives on, and removing leaves none of its
// start buffs behind.
//
// Each case is one passive (--gtest_filter='*/100034').
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/passives/passive_def.h"
#include "content/passives/passives.h"
#include "content/skills/active_skills.h"
#include "fight/ai/ai_component.h"
#include "fight/fighter/buff_base.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/messages/fight_msg.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/support/arena.h"
#include "profile/save/keys_profile.h"
#include "support/log_guard.h"

namespace game {
namespace {

constexpr int kQuietMonster = 67;

std::vector<std::string> RegisteredIds() {
    std::vector<std::string> ids;
    for (const content::PassiveDef* def : content::Passives()) ids.push_back(def->id);
    return ids;
}

/// The event of the passive `id` as the game raises it for `carrier`, about `subject`.
void Fire(CharacterBaseCtrl& carrier, CharacterBaseCtrl& subject, ConditionType type) {
    const engine::Vec3 at = subject.SelfTrans().Position();
    PassiveItemParam param(std::vector<std::string>{subject.OwnerID()}, subject.OwnerID(), at);
    if (type == ConditionType::RemainHp) subject.health = 1;
    FightBus<FightMsg::CheckPassive>::Send(carrier.Notify(), type, param);
}

bool HasBuffOf(CharacterBaseCtrl& fighter, const std::string& passiveId) {
    for (const auto& buff : fighter.buffManager().List()) {
        if (buff && buff->Id().starts_with(passiveId + "_")) return true;
    }
    return false;
}

/// The passives whose firing kills their own carrier: on a death, the whole side dies.
bool KillsItsCarrier(const std::string& id) { return id == "300002"; }

struct EveryPassive : testing::TestWithParam<std::string> {};

TEST_P(EveryPassive, FiresOnItsEventOnTheHeroAndAMonsterWithoutErrors) {
    const std::string& id = GetParam();
    test::Arena arena{1, content::RegisterActiveSkills, content::RegisterPassives};
    SkillTrigger::ParseSkillTxt& registry = SkillTrigger::ParseSkillTxt::Instance();
    for (const SkillEffectPtr& buff : registry.GetRuneSkillData(id)->StartBuffList()) {
        if (!buff->ObjStr.empty() && !registry.GetConfig(buff->ObjStr))
            GTEST_SKIP() << id << " gives the skill " << buff->ObjStr << ", which is not defined yet";
    }
    // A passive whose own cast casts a skill.
    if (id == "100059" && !registry.GetConfig("20000062"))
        GTEST_SKIP() << id << " casts the skill 20000062, which is not defined yet";
    arena.LookFromAbove();
    HandGuideLevel.Set(5);
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0}, true);
    if (AIComponent* ai = hero.AiComponent()) ai->SetPause(true);
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(kQuietMonster, {6, 0, 0});
    engine::Ref<PlayerCtrl> victim = arena.SpawnMonster(kQuietMonster, {-6, 0, 0});
    ASSERT_TRUE(monster && victim);
    arena.Step(0.1f);
    const ConditionType type = registry.PassiveSkillConfig.Dic.at(id).Type;

    for (const engine::Ref<PlayerCtrl>& held : {engine::Ref<PlayerCtrl>(&hero), monster}) {
        SCOPED_TRACE(held.TryGet() == &hero ? "on the hero" : "on a monster");
        held->SkillComponent()->AddPassive(id);
        CharacterBaseCtrl& subject = type == ConditionType::RemainHp ? *held : *victim;
        if (type != ConditionType::Reborn && type != ConditionType::RebornOnce) Fire(*held, subject, type);
        arena.Step(1.5f);
        // A death that takes its whole side along ends the carrier too, as it should.
        if (KillsItsCarrier(id)) continue;
        ASSERT_TRUE(held.TryGet());
        CharacterBaseCtrl* carrier = held.TryGet();
        EXPECT_FALSE(carrier->HasDead);
        carrier->SkillComponent()->RemovePassive(id);
        EXPECT_FALSE(HasBuffOf(*carrier, id)) << "a start buff outlived its passive";
        arena.Step(0.2f);
    }
}

INSTANTIATE_TEST_SUITE_P(Passives, EveryPassive, testing::ValuesIn(RegisteredIds()));

}  // namespace
}  // namespace game
