// The hero's passives 100039 to 100067 on a real hero: the stat shares and trades, the bonuses
// that follow the health lost, the marker and chance passives, the skill grants, the shared
// countdown of the invincibility and the poison cast anew where a poisoned enemy dies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/passive/ref_passive_list.h"
#include "content/passives/passives.h"
#include "content/skills/active_skills.h"
#include "fight/ai/ai_component.h"
#include "fight/fighter/buff_base.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/player_state.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/skill_effect.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/support/arena.h"
#include "passive_support.h"
#include "profile/items/item_fixtures.h"
#include "profile/save/keys_profile.h"
#include "support/log_guard.h"

namespace game {
namespace {

using T = SkillEffectType;
using passive_test::BuffById;
using passive_test::Stacks;
using SkillTrigger::ParseSkillTxt;

// Adds to the shared fixture only the question whether a skill has a configuration. Tests that
// cast a granted skill ask it first and skip their remaining part when the answer is no.
struct LaterHeroPassives : passive_test::PassiveFixture {
    LaterHeroPassives() : PassiveFixture({.withStick = true}) {}
    // Goes by the id's configuration alone, so it needs no hero and attaches nothing.
    static bool Registered(const std::string& skillId) {
        return ParseSkillTxt::Instance().GetConfig(skillId) != nullptr;
    }
};

// The value column is the total for all copies, not the share of one: two copies of 100047 give
// 0.4, so 0.2 each, and three of 100065 give 1.2 and -0.6, so 0.4 and -0.2 each. A passive that
// trades one stat for another has a row per stat and is attached and removed anew for each.
TEST_F(LaterHeroPassives, StatSharesAndTradesAddValueTimesCopies) {
    const struct {
        const char* id;
        int copies;
        // A pointer to member lets one loop check a different stat in each row; Stats().*c.field
        // reads it afresh at each use.
        float BufferAddition::*field;
        float value;
    } cases[] = {
        {"100046", 1, &BufferAddition::KnifeSpeed_1, 0.3f},
        {"100046", 1, &BufferAddition::PlayerHpPer, -0.15f},
        {"100047", 2, &BufferAddition::AddAttackPer, 0.4f},
        {"100047", 2, &BufferAddition::PlayerHpPer, -0.2f},
        {"100065", 3, &BufferAddition::CriticalDmgPer, 1.2f},
        {"100065", 3, &BufferAddition::PlayerHpPer, -0.6f},
        {"100051", 2, &BufferAddition::SuckBlood, 0.1f},
        {"100052", 1, &BufferAddition::MissionCompeleteRecoverHpPer, 0.15f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Taken per row, so the checks measure a difference and hold whatever the hero's sum is to
        // begin with.
        const float before = Stats().*c.field;
        for (int i = 0; i < c.copies; ++i) Attach(c.id);
        EXPECT_NEAR(Stats().*c.field - before, c.value, 1e-5f);
        // One removal for each copy attached; the sum must then be back where it began, or the
        // next row would start with a leftover share.
        for (int i = 0; i < c.copies; ++i) hero->SkillComponent()->RemovePassive(c.id);
        EXPECT_NEAR(Stats().*c.field, before, 1e-5f) << "removing takes the share back";
    }
}

// One copy of 100065 takes 0.2 off PlayerHpPer, hence the factor 0.8: a maximum of 100 would
// become 80. The tolerance of one point allows for rounding to whole health. The test steps no
// frame after attaching, so the new maximum may not wait for an update.
TEST_F(LaterHeroPassives, LowerMaximumHealthIsRecomputedAtOnce) {
    const int before = hero->MaxHealth;
    Attach("100065");
    EXPECT_LT(hero->MaxHealth, before);
    EXPECT_NEAR(static_cast<float>(hero->MaxHealth), 0.8f * static_cast<float>(before), 1.0f);
}

// The bonus equals the share of health missing when the second is up. Each case first runs at full
// health, where the share is 0, then at 1 health with a second copy attached, where the sum must
// grow by one share and not two.
TEST_F(LaterHeroPassives, BloodRageFollowsTheHealthLostOneSecondAfterFiringAndDoesNotStack) {
    const struct {
        const char* id;
        const char* buffId;
        float BufferAddition::*field;
    } cases[] = {
        {"100043", "100043_103", &BufferAddition::CriticalDmgPer},
        {"100044", "100044_33", &BufferAddition::KnifeSpeed_1},
        {"100045", "100045_102", &BufferAddition::AddAttackPer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const float base = Stats().*c.field;
        // The case before ends with the hero at 1 health, so without this refill the check that
        // nothing is gained would fail from the second case on.
        hero->health = hero->MaxHealth;
        Attach(c.id);
        arena.Step(1.1f);
        EXPECT_NEAR(Stats().*c.field, base, 1e-5f) << "nothing lost, nothing gained";

        hero->health = 1;
        // The cast keeps the division in floating point; in whole numbers 1 / MaxHealth would be 0
        // and the expected share a full 1. With a maximum of 100 it is 0.99.
        const float lost = 1.0f - 1.0f / static_cast<float>(hero->MaxHealth);
        {
            // The second stack has no step of its own to add, and says so.
            test::ExpectError restack("BufferAddition");
            // The braces end the life of restack right after this call, so the expected message
            // belongs to the second attaching and not to the steps that follow.
            Attach(c.id);
        }
        ASSERT_NE(BuffById(*hero, c.buffId), nullptr);
        arena.Step(1.1f);
        EXPECT_NEAR(Stats().*c.field - base, lost, 1e-3f) << "a second copy adds no second bonus";
        // Two copies were attached in this case, so two removals bring the stat back to its base.
        hero->SkillComponent()->RemovePassive(c.id);
        hero->SkillComponent()->RemovePassive(c.id);
        EXPECT_NEAR(Stats().*c.field, base, 1e-5f);
    }
}

TEST_F(LaterHeroPassives, MarkersSetTheirStatesAndChancePassivesStackForThePipeline) {
    Attach("100066");
    Attach("100067");
    EXPECT_TRUE(hero->playerStateNum().IsOn(PlayerState::AddRoleExp));
    EXPECT_TRUE(hero->playerStateNum().IsOn(PlayerState::AddDropRate));
    hero->SkillComponent()->RemovePassive("100066");
    EXPECT_FALSE(hero->playerStateNum().IsOn(PlayerState::AddRoleExp));

    // Every attaching must add a stack, up to ten here, so the limits of these buffs have to be
    // high enough; the limit of one on 100030 already stops at two stacks.
    for (int i = 0; i < 10; ++i) Attach("100042");
    for (int i = 0; i < 5; ++i) Attach("100041");
    Attach("100048");
    Attach("100048");
    EXPECT_EQ(Stacks(*hero, "100042_82"), 10) << "ten copies: every weapon hit triples";
    EXPECT_EQ(Stacks(*hero, "100041_81"), 5);
    EXPECT_EQ(Stacks(*hero, "100048_77"), 2);
}

TEST_F(LaterHeroPassives, SkillGrantsNameTheirSkillAndOnlyAValueOfOneReachesTheAutoFighting) {
    // The skill granted by 100039 is read from the passive table, so this case checks that record
    // and table agree instead of fixing an id. The other rows name their skill outright.
    const PassiveData* row = RefPassiveList::Instance().Get("100039");
    ASSERT_NE(row, nullptr);
    const struct {
        const char* id;
        std::string skill;
        float value;
    } cases[] = {
        {"100039", std::to_string(row->AddSkillId), 1.0f},
        {"100040", "20000118", 1.0f},
        {"100050", "20000036", 1.0f},
        {"100053", "20000057", 1.0f},
        {"100054", "20000058", 1.0f},
        {"100055", "20000059", 1.0f},
        {"100056", "20000060", 1.0f},
        {"100057", "20000061", 1.0f},
        {"100058", "20000062", 1.0f},
        {"100060", "20000064", 1.0f},
        {"100061", "20000065", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // These checks read the registered records only; nothing is attached, so they run even
        // where a granted skill has no configuration.
        const auto& buffs = ParseSkillTxt::Instance().GetRuneSkillData(c.id)->StartBuffList();
        ASSERT_FALSE(buffs.empty());
        EXPECT_EQ(buffs.front()->effectType, T::AddActiveSkill);
        EXPECT_EQ(buffs.front()->ObjStr, c.skill);
        EXPECT_EQ(buffs.front()->effectValue, c.value);
        EXPECT_EQ(buffs.front()->SuperpositionMax, 1);
    }
    const auto& poison = ParseSkillTxt::Instance().GetRuneSkillData("100058")->StartBuffList();
    // The grant of the skill comes first, as the loop has checked, and the passive second. The
    // size is asserted because poison[1] is read next.
    ASSERT_EQ(poison.size(), 2u);
    EXPECT_EQ(poison[1]->effectType, T::AddPassiveSkill);
    EXPECT_EQ(poison[1]->ObjStr, "100059");

    // Skipping returns from the test here, so the record checks above have run in either case.
    if (!Registered("20000062")) GTEST_SKIP() << "20000062 is not defined yet";
    Attach("100058");
    EXPECT_NE(hero->SkillComponent()->GetSkillItemBySkillId("100059"), nullptr) << "comes with the grant";
    EXPECT_NE(hero->SkillComponent()->GetSkillItemBySkillId("20000062"), nullptr);

    // Removing the grant takes the skill; the passive that came with it stays attached.
    hero->SkillComponent()->RemovePassive("100058");
    arena.Step(0.1f);
    EXPECT_EQ(hero->SkillComponent()->GetSkillItemBySkillId("20000062"), nullptr);
    EXPECT_NE(hero->SkillComponent()->GetSkillItemBySkillId("100059"), nullptr);
}

// Counted from the first attaching, the checks fall at 0.05 s (on), 3.15 s (off), 29.15 s (off)
// and 30.15 s (on), which places the second firing between the last two. The second copy comes at
// 30.15 s; the checks at 43.85 s (off) and 45.35 s (on) then enclose the halved wait.
TEST_F(LaterHeroPassives, TheInvincibilityComesAtOnceThenEveryThirtySecondsAndTwiceAsOftenWithTwoCopies) {
    const auto invincible = [this] { return hero->playerStateNum().IsOn(PlayerState::Invincible); };
    // Created before the passive is attached, so that it is already there when the first
    // invincibility comes.
    test::DeedRecorder deeds;
    Attach("100049");
    arena.Step(0.05f);
    ASSERT_TRUE(invincible()) << "the first frame of the mission";
    ASSERT_NE(BuffById(*hero, "100049_5"), nullptr);
    ASSERT_FALSE(deeds.deeds.empty());
    EXPECT_EQ(deeds.deeds.back().condition, "100049");
    arena.Step(3.1f);
    EXPECT_FALSE(invincible()) << "three seconds";
    arena.Step(26.0f);
    EXPECT_FALSE(invincible());
    arena.Step(1.0f);
    EXPECT_TRUE(invincible()) << "thirty seconds after the first";

    // A second copy advances the one countdown a second time each frame.
    Attach("100049");
    arena.Step(3.2f);
    // The invincibility that began near 30 s must have run out by now, or the next two checks
    // could not tell a new one from the old.
    ASSERT_FALSE(invincible());
    arena.Step(10.5f);
    EXPECT_FALSE(invincible());
    arena.Step(1.5f);
    EXPECT_TRUE(invincible()) << "fifteen seconds with two copies";
}

TEST_F(LaterHeroPassives, APoisonedKillCastsThePoisonAnewWhereTheVictimFell) {
    // 100059 waits for kills made by 100058, the grant that brings it along.
    const auto& item = ParseSkillTxt::Instance().PassiveSkillConfig.Dic.at("100059");
    EXPECT_EQ(item.Type, ConditionType::KillPlayerBy100058);
    EXPECT_TRUE(item.CanCancelSkill);
    // With no start buffs, all that this passive does comes from its cast, checked next.
    EXPECT_TRUE(ParseSkillTxt::Instance().GetRuneSkillData("100059")->StartBuffList().empty());

    // The cast: one sub-skill that runs whatever the hero's state and casts the poison at once.
    SubSkillQueue step = ParseSkillTxt::Instance().GetConfig("100059")->GetFirstSkillBase(*hero);
    ASSERT_EQ(step.size(), 1u);
    // A reference into step, which therefore has to stay alive and unchanged while sub is used.
    const SubSkillPtr& sub = step.front();
    EXPECT_EQ(sub->SubSkillId(), "1000591");
    EXPECT_EQ(sub->useLimit(), SubSkillBase::UseLimits::None);
    ASSERT_EQ(sub->Triggers().size(), 1u);
    EXPECT_NE(dynamic_cast<SkillTrigger::SkillTrigger_UseSkill*>(sub->Triggers().front().get()), nullptr);

    if (!Registered("20000062")) GTEST_SKIP() << "20000062 is not defined yet";
    Attach("100059");
    // The victim is never killed: the test raises the kill event itself and needs the monster only
    // for its id and position.
    engine::Ref<PlayerCtrl> victim = arena.SpawnMonster(67, {4, 0, 0});
    ASSERT_TRUE(victim);
    int casts = 0;
    // Counts only casts of 20000062, so another skill cast by the hero in the same frame does not
    // disturb the result.
    auto count = Callback<const std::string&, SkillTargetPtr, int>::From(
        [&casts](const std::string& id, const SkillTargetPtr&, int) { casts += id == "20000062"; });
    // Listening starts before the event is sent, as the cast may come at once or in the step after
    // it.
    FightBus<FightMsg::UseSkillNoCondition>::Listen(hero->Notify(), count);
    FightBus<FightMsg::CheckPassive>::Send(
        hero->Notify(), ConditionType::KillPlayerBy100058,
        PassiveItemParam(std::nullopt, victim->OwnerID(), victim->SelfTrans().Position()));
    arena.Step(0.1f);
    // The callback holds a reference to the local casts, while the hero belongs to the fixture and
    // outlives this body, so it must be released before the test returns. No assertion that could
    // leave early stands between Listen and here.
    FightBus<FightMsg::UseSkillNoCondition>::Release(hero->Notify(), count);
    // Exactly one: a single kill must neither go unanswered nor cast the poison twice.
    EXPECT_EQ(casts, 1);
}

}  // namespace
}  // namespace game
