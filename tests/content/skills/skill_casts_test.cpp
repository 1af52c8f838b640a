// Every registered active skill cast to its end by a fighter that has it: a monster of the
// shipped table whose row lists it, else the hero, which gets the rest from its weapons and
// passives. A target stands three units ahead (and, for the hero, more monsters beside it, beyond
// and at the screen's edge). Each cast ends by itself, frees its caster and gives back every pooled effect
// but the loops of buffs it left on the target, and an attack hurts someone standing in it.
//
// Each case is one skill (--gtest_filter='*/20000031').
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/monster/ref_monster_list.h"
#include "content/skills/active_skills.h"
#include "content/skills/skill_def.h"
#include "engine/core/text.h"
#include "fight/ai/ai_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/cast_content.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/support/arena.h"
#include "foundation/pool/game_pool.h"
#include "profile/save/keys_profile.h"
#include "support/log_guard.h"

namespace game {
namespace {

/// A monster without skills or AI, standing where it is put: the hero's target.
constexpr int kQuietMonster = 67;
constexpr engine::Vec3 kTargetAhead{3.0f, 0.0f, 0.0f};
/// Beside the hero, beyond the target, and at the bottom middle of the screen, where the waves
/// that cross the screen set out.
constexpr engine::Vec3 kBystanders[] = {{0.0f, 0.0f, 5.0f}, {6.0f, 0.0f, 0.0f}, {5.0f, 0.0f, -15.0f}};
/// Where the target stands for the attacks that reach past three units ahead, and why.
float TargetDistance(const std::string& skillId) {
    // The spin walks to the spot the hero stood on and ends there, and its bullets fly from
    // 1.5 s on: from nearer, it arrives before the first.
    if (skillId == "20000045" || skillId == "20000099") return 10.0f;
    return kTargetAhead.x;
}

/// The attacks that never strike the fighter they are aimed at: the KingMan's two ground waves
/// part 30 degrees to either side of it, so they catch only those beside it.
bool SparesItsTarget(const std::string& skillId) { return skillId == "20000068" || skillId == "20000104"; }

/// The walls round a monster's fight stand this far from the origin.
constexpr float kRoomHalfWidth = 12.0f;
/// The longest cast (the bouncing shield's 19.5 s) with room to spare.
constexpr float kLongestCastSeconds = 40.0f;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kNeverAgainSeconds = 1000.0f;
/// A monster's rules have asked for a ready skill by then, if they ever will.
constexpr float kRulesCastSeconds = 10.0f;
/// A cast is over once it has been quiet this long.
constexpr int kQuietFrames = 60;
/// Enough that no blow kills the target.
constexpr int kHealth = 1000000;
constexpr int kPastTutorialStep = 5;

std::vector<std::string> AllSkills() {
    std::vector<std::string> ids;
    for (const content::SkillDef* def : content::ActiveSkills()) ids.push_back(def->id);
    return ids;
}

/// The first monster of the shipped table whose row lists `skillId`; 0 for none.
int MonsterOwning(const std::string& skillId) {
    for (const MonsterData& row : RefMonsterList::Instance().Rows()) {
        for (std::string_view id : engine::Split(row.Skills, '|')) {
            if (id == skillId) return row.ID;
        }
    }
    return 0;
}

/// Pooled effects handed out and not given back, but for those that hang on `bearer`: a buff's
/// loop on a fighter lasts as long as the buff, which may outlast the cast.
int LentEffects(const GamePool& pool, const CharacterBaseCtrl& bearer) {
    int lent = 0;
    for (const auto& fx : pool.RunningFxs()) {
        if (fx && fx->Name().starts_with("Effect_") &&
            !fx->Transform().IsChildOf(bearer.GameObject().Transform()))
            ++lent;
    }
    return lent;
}

void Pause(CharacterBaseCtrl& fighter) {
    if (AIComponent* ai = fighter.AiComponent()) ai->SetPause(true);
}

struct EverySkill : testing::TestWithParam<std::string> {};

TEST_P(EverySkill, EndsFreesItsCasterGivesItsEffectsBackAndHurtsWhoStandsInIt) {
    const std::string& id = GetParam();
    test::Arena arena{1, content::RegisterActiveSkills};
    const auto camera = arena.LookFromAbove();
    HandGuideLevel.Set(kPastTutorialStep);
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    const int row = MonsterOwning(id);
    engine::Ref<PlayerCtrl> monster =
        arena.SpawnMonster(row ? row : kQuietMonster, row ? engine::Vec3{} : kTargetAhead);
    ASSERT_TRUE(monster);
    if (row) hero.SelfTrans().SetPosition({TargetDistance(id), 0.0f, 0.0f});
    CharacterBaseCtrl& caster = row ? static_cast<CharacterBaseCtrl&>(*monster) : hero;
    CharacterBaseCtrl& target = row ? static_cast<CharacterBaseCtrl&>(hero) : *monster;
    SCOPED_TRACE(row ? "cast by monster " + std::to_string(row) : std::string("cast by the hero"));
    // Only this cast: none of the caster's other skills gets ready, the hero decides nothing (a
    // monster's rules still run: they cast the skill and walk as the cast asks), and the target
    // outlives every blow.
    SkillComponentBase& skills = *caster.SkillComponent();
    for (const auto& other : skills.ActiveSkills()) other->RefreshCd(-kNeverAgainSeconds);
    Pause(hero);
    target.MaxHealth = target.health = kHealth;
    // The hero's skills also strike round it and leap on from their victim: more monsters stand
    // beside and beyond. Monsters charge until a wall stops them: walls close the room round
    // their fight.
    std::vector<engine::Ref<PlayerCtrl>> bystanders;
    if (!row) {
        for (engine::Vec3 at : kBystanders) {
            bystanders.push_back(arena.SpawnMonster(kQuietMonster, at));
            ASSERT_TRUE(bystanders.back());
            Pause(*bystanders.back());
            bystanders.back()->MaxHealth = bystanders.back()->health = kHealth;
        }
    }
    std::vector<engine::Ref<engine::GameObject>> walls;
    if (row) walls = arena.CloseRoom(kRoomHalfWidth);
    arena.Step(0.2f);
    // The hero's rings run and show their blades throughout.
    const size_t runningBefore = skills.RunningList().size();
    const int lentBefore = LentEffects(arena.Pool(), target);

    if (!skills.GetSkillItemBySkillId(id)) skills.AddSkill(id, false);
    auto* entity = dynamic_cast<SkillEntity*>(skills.GetSkillItemBySkillId(id));
    ASSERT_NE(entity, nullptr) << id << " is not registered";
    // Ready now: a monster's own rules cast it, as they would in a fight (standing where they
    // are, they may never ask for it: then it is cast for them). The hero is handed the cast.
    entity->RefreshCd(entity->NextSkillTime() + kNeverAgainSeconds);
    for (float waited = 0.0f; row && !entity->SkillMain() && waited < kRulesCastSeconds;
         waited += kFrameSeconds)
        arena.Step(0.0f);
    if (!entity->SkillMain()) skills.TryUseSkill(id, &target, target.SelfTrans().Position());
    ASSERT_NE(entity->SkillMain(), nullptr) << id << " was not cast";
    // Once is enough: it does not get ready again.
    entity->RefreshCd(-kNeverAgainSeconds);

    // Over once nothing of it runs, holds the caster or shows, for a while on end.
    float seconds = 0.0f;
    int quietFrames = 0;
    while (seconds < kLongestCastSeconds && quietFrames < kQuietFrames) {
        arena.Step(0.0f);
        seconds += kFrameSeconds;
        const bool quiet = skills.RunningList().size() <= runningBefore && !caster.isAttack &&
                           LentEffects(arena.Pool(), target) <= lentBefore;
        quietFrames = quiet && seconds > kQuietFrames * kFrameSeconds ? quietFrames + 1 : 0;
    }
    EXPECT_LT(seconds, kLongestCastSeconds)
        << "the cast had not ended after " << kLongestCastSeconds << " s: " << skills.RunningList().size()
        << " sub-skills run (" << runningBefore << " before), "
        << (caster.isAttack ? "the caster attacks, " : "") << LentEffects(arena.Pool(), target)
        << " effects out (" << lentBefore << " before)";
    EXPECT_TRUE(caster.CanMove()) << "the caster is still held";
    EXPECT_FALSE(caster.HasDead);

    // An attack: a tree that strikes for damage.
    const auto record = SkillTrigger::ParseSkillTxt::Instance().GetRuneSkillData(id);
    CastContent written;
    {
        CastBuilder tree(caster, *record, &written);
        content::FindSkillDef(id)->tree(tree);
    }
    if (written.strikes > 0 && !SparesItsTarget(id)) {
        bool hurt = target.Health() < kHealth;
        for (const auto& bystander : bystanders) hurt = hurt || bystander->Health() < kHealth;
        EXPECT_TRUE(hurt) << "no fighter standing in it was hurt";
    }
}

std::string SkillName(const testing::TestParamInfo<std::string>& param) { return param.param; }

INSTANTIATE_TEST_SUITE_P(Skills, EverySkill, testing::ValuesIn(AllSkills()), SkillName);

}  // namespace
}  // namespace game
