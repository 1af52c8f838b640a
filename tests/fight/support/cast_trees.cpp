/*
 * Builds a table of sample casts that tests can run on two real fighters. Each row pairs a label
 * and a casting side with a function that writes sub-skills on a cast builder; nothing runs until
 * the caller starts the builder's first step. Sub-skills marked as opening belong to that step,
 * while the others are reached through a finish that names them. Each sub-skill gets its own
 * target record, taken at the moment of writing. The casts run under one skill record, which has
 * to be registered in the running world first, since the effect entries refer to it by id.
 */
#include "fight/support/cast_trees.h"

#include <memory>
#include <string>

#include "fight/fighter/character_base_ctrl.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/finish/next_skill_perfs.h"
#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/area_triggers.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/dash_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/projectile_triggers.h"
#include "fight/skill/triggers/summon_triggers.h"

namespace test {

using game::CastBuilder;
using game::SkillEffectType;
namespace cast = game::cast;

namespace {

// Entry stamps this id on its effects and CastTreeRecord registers its record under it, so the two
// must agree. The hovering knight among the joining trees spells the same id out as its fireId;
// change both together.
constexpr const char* kSkillId = "20000013";
/// The shipped monster without skills or AI: summons and divisions that stand still.
constexpr int kQuietMonster = 67;
/// A pooled effect with a hit volume and its skill collider.
constexpr const char* kBlade = "Axe";
/// Pooled effects without volumes.
constexpr const char* kDart = "Dagger";
constexpr const char* kSpark = "109001";
// Passed as the FxName of buff entries, so that a buff brings an effect of its own beside the
// blade that delivered it.
constexpr const char* kGlow = "E_Blue";

/// An effect entry that always applies, on the fighter hit or on the caster.
game::SkillEffectPtr Entry(
    SkillEffectType type, float value, float seconds,
    game::SkillEffect::BuffTargetType who = game::SkillEffect::BuffTargetType::Beattacker,
    const char* fx = "") {
    // Makes a new entry on each call, so no two hits or trees share one. The interval is the same
    // for all: a Dot of 3 seconds has room for 3 / 0.25 = 12 intervals.
    auto e = std::make_shared<game::SkillEffect>();
    e->effectType = type;
    e->effectValue = value;
    e->effectTime = seconds;
    e->effectInterval = 0.25f;
    e->buffProbability = 100.0f;
    e->buffTarget = who;
    e->skillId = kSkillId;
    e->FxName = fx;
    return e;
}

/// The blade volume switched on under the caster, striking with `hit`.
game::SubSkillBuilder& Strike(game::SubSkillBuilder& sub, const cast::Hit& hit = {.damage = 5}) {
    // Both steps hang on the sub-skill's effect, so callers write their PlayFx first, with a
    // template that has a hit volume. The builder is returned so that a caller can go on with a
    // timed step or a finish.
    return sub.OnFx(cast::CheckCollider{}).OnFx(hit);
}

// The blade stays out for one second and the caster's spark follows at 0.2 seconds, so an ending
// can fall before the spark, or while both steps have begun.
void Slash(CastBuilder& cast, const CastAim& aim) {
    auto sub = cast.Sub("1");
    sub.Opening().Aim(aim.Aim()).Now(cast::PlayFx{.fxName = kBlade, .isAddToTarget = true, .lifeTime = 1.0f});
    Strike(sub).At(0.2f, cast::PlayCastFx{.fxName = kSpark});
}

void Shot(CastBuilder& cast, const CastAim& aim) {
    auto sub = cast.Sub("1");
    // The first FlyParam argument is the speed, here 8. The blade gets no lifeTime, unlike the
    // slash's; the sub-skill is given SkillPerfFlyBase as its finish instead.
    sub.Opening()
        .Aim(aim.Aim())
        .Now(cast::AimTarget{})
        .Now(cast::PlayFx{.fxName = kBlade})
        .OnFx(cast::Fly{.flyType = game::FlyType::Line,
                        .param = std::make_shared<game::FlyParam>(8.0f, 12.0f)});
    Strike(sub, {.hitCount = 1, .damage = 5}).Finish<game::SkillPerfFlyBase>();
}

// The flight waits 0.3 seconds, about 18 frames at 60 a second, so an early ending finds the blade
// lent out but not yet on its way.
void HomingShot(CastBuilder& cast, const CastAim& aim) {
    auto sub = cast.Sub("1");
    sub.Opening()
        .Aim(aim.Aim())
        .Now(cast::PlayFx{.fxName = kBlade})
        .OnFx(cast::Fly{.flyType = game::FlyType::Follow,
                        .param = std::make_shared<game::FlyParam>(6.0f, 15.0f),
                        .delayTime = 0.3f});
    Strike(sub, {.hitCount = 1, .damage = 5}).Finish<game::SkillPerfFlyBase>();
}

void Boomerang(CastBuilder& cast, const CastAim& aim) {
    auto sub = cast.Sub("1");
    sub.Opening()
        .Aim(aim.Aim())
        .Now(cast::PlayFx{.fxName = kBlade})
        .OnFx(cast::DartBackFly{.param = std::make_shared<game::FlyParam>(8.0f, 8.0f)});
    Strike(sub);
}

void Poison(CastBuilder& cast, const CastAim& aim) {
    // A damage over time on the target that reads its caster's attack, and a freeze.
    auto sub = cast.Sub("1");
    sub.Opening().Aim(aim.Aim()).Now(cast::PlayFx{.fxName = kBlade, .isAddToTarget = true, .lifeTime = 0.5f});
    // The blade is out for 0.5 seconds but both damage effects last 3, so a caster killed in
    // between leaves effects running that still refer to it. Beattacker is the default and is
    // written out in the first entry only to reach the fx argument behind it.
    Strike(
        sub,
        {.buffList = {Entry(SkillEffectType::Dot, 2, 3, game::SkillEffect::BuffTargetType::Beattacker, kGlow),
                      Entry(SkillEffectType::PoisonDot, 1, 3), Entry(SkillEffectType::Freeze, 1, 1)},
         .damage = 3});
}

void SelfBuffs(CastBuilder& cast, const CastAim& aim) {
    using Who = game::SkillEffect::BuffTargetType;
    // There is no blade and no hit here: every entry names Atker, so the buffs land on the caster.
    // The shield's step comes at 0.3 seconds and adds a delay of 0.2, which puts the shield at
    // about 0.5.
    cast.Sub("1")
        .Opening()
        .Aim(aim.Aim())
        .Now(cast::AddBuff{.buff = {Entry(SkillEffectType::AddAttack, 0.2f, 2, Who::Atker),
                                    Entry(SkillEffectType::SpeedUp, 0.3f, 2, Who::Atker)}})
        .At(0.3f, cast::AddBuff{.buff = {Entry(SkillEffectType::Shield, 10, 2, Who::Atker)}, .delay = 0.2f})
        .Now(cast::AddBuffInTime{.buff = {Entry(SkillEffectType::Invincible, 1, 1, Who::Atker, kGlow)},
                                 .needFinish = true});
}

void Controls(CastBuilder& cast, const CastAim& aim) {
    auto sub = cast.Sub("1");
    sub.Opening().Aim(aim.Aim()).Now(cast::PlayFx{.fxName = kBlade, .isAddToTarget = true, .lifeTime = 0.6f});
    // The three effects run for 1, 0.3 and 2 seconds against a blade of 0.6, so the shove is over
    // before the blade goes while the stun and the slow outlast it.
    Strike(sub, {.buffList = {Entry(SkillEffectType::Stun, 1, 1), Entry(SkillEffectType::Shove, 4, 0.3f),
                              Entry(SkillEffectType::SpeedDown, 0.5f, 2)},
                 .damage = 2});
}

void Area(CastBuilder& cast, const CastAim& aim) {
    // No step hangs on an effect: the distance check finds the fighters for the hit. Its radius of
    // 6 covers the five units between the fighters in the ending runs; below 5 it could miss the
    // target. EndTriggerForTime bounds the repeated check at 1.5 seconds.
    cast.Sub("1")
        .Opening()
        .Aim(aim.Aim())
        .Now(cast::PlayFxAtAtkPos{.fxName = kSpark, .lifeTime = 1.0f})
        .Now(cast::CheckDistance{.dis = 6, .checkInterval = 0.2f, .update = true})
        .Now(cast::Hit{.damage = 2})
        .Now(cast::EndTriggerForTime{.endTime = 1.5f});
}

void Laser(CastBuilder& cast, const CastAim& aim) {
    cast.Sub("1")
        .Opening()
        .Aim(aim.Aim())
        .Now(cast::LaserHitEnemy{.range = 12, .interval = 0.2f})
        .Now(cast::Hit{.damage = 1})
        .Now(cast::EndTriggerForTime{.endTime = 1.2f});
}

void Charge(CastBuilder& cast, const CastAim& aim) {
    auto sub = cast.Sub("1");
    sub.Opening()
        .Aim(aim.Aim())
        .Now(cast::PlayFx{.fxName = kBlade, .isAddToTarget = true})
        .Now(cast::Charge{.distance = 6, .aimTargetPos = true});
    Strike(sub);
}

void Leap(CastBuilder& cast, const CastAim& aim) {
    // The landing is written first because Then takes finished sub-skills. It is not marked as
    // opening, so it waits for the jump's finish instead of starting beside it.
    auto land = cast.Sub("2");
    land.Aim(aim.Aim()).Now(cast::PlayFx{.fxName = kBlade, .isAddToTarget = true, .lifeTime = 0.4f});
    Strike(land);
    game::SubSkillPtr landing = land.Done();
    cast.Sub("1")
        .Opening()
        .Aim(aim.Aim())
        .Now(cast::Jump{.dis = 5, .height = 3, .jumpTime = 0.6f})
        .Finish<game::SkillPerf_NextSkillInheritPos>()
        .Then({landing});
}

void Blink(CastBuilder& cast, const CastAim& aim) {
    cast.Sub("1")
        .Opening()
        .Aim(aim.Aim())
        .At(0.2f, cast::FlashToPosition{.sendEndMsg = true, .offset = {1, 0, 0}})
        .Now(cast::JumpIgnoreTerrain{.duration = 0.4f, .jumpHeight = 3});
}

void Summons(CastBuilder& cast, const CastAim& aim) {
    // Two summons 0.2 seconds apart leave room for both to be out before the division at 0.5.
    cast.Sub("1")
        .Opening()
        .Aim(aim.Aim())
        .Now(cast::Summon{.summoned = {kQuietMonster, kQuietMonster}, .interval = 0.2f})
        .At(0.5f, cast::Division{.param = {kQuietMonster}});
}

void Ghost(CastBuilder& cast, const CastAim& aim) {
    cast.Sub("1").Opening().Aim(aim.Aim()).Now(cast::CreateGhost{.destroyTime = 1.0f});
}

void Chains(CastBuilder& cast, const CastAim& aim) {
    // Each follow-up kind: always, on a hit only, after a delay at the same fighter.
    auto third = cast.Sub("3");
    // No strike is added, because the spark has no hit volume.
    third.Aim(aim.Aim()).Now(cast::PlayFx{.fxName = kSpark, .isAddToTarget = true, .lifeTime = 0.3f});
    game::SubSkillPtr last = third.Done();

    // The chain is written from its last link to its first, since each Then needs the link after
    // it. Only "1" and "4" are opening; "2" and "3" start through the finishes that name them.
    auto second = cast.Sub("2");
    second.Aim(aim.Aim()).Now(cast::PlayFx{.fxName = kBlade, .isAddToTarget = true, .lifeTime = 0.4f});
    Strike(second, {.hitCount = 1, .damage = 1})
        .Finish<game::SkillPerf_NextSkillSameTarget_Delay>(0.3f)
        .Then({last});
    game::SubSkillPtr middle = second.Done();

    auto first = cast.Sub("1");
    first.Opening().Aim(aim.Aim()).Now(
        cast::PlayFx{.fxName = kBlade, .isAddToTarget = true, .lifeTime = 0.4f});
    Strike(first, {.hitCount = 1, .damage = 1}).Finish<game::SkillPerf_NextSkillCanBreak>().Then({middle});

    auto side = cast.Sub("4");
    side.Opening().Aim(aim.Aim()).Delay(0.2f).Now(cast::PlayFxAtAtkPos{.fxName = kDart, .lifeTime = 0.5f});
    // This finish is given no Then, so it covers a follow-up kind with nothing to follow.
    side.Finish<game::SkillPerf_NextSkill>();
}

void Retarget(CastBuilder& cast, const CastAim& aim) {
    // Retargeting works on this sub-skill's own target record. The aim step keeps updating, so the
    // end trigger sets the limit at 0.8 seconds.
    cast.Sub("1")
        .Opening()
        .Aim(aim.Aim())
        .Now(cast::ChangeSkillTarget{})
        .Now(cast::AimTarget{.once = false, .update = true})
        .Now(cast::PlayFxBySearchType{.fxName = kSpark})
        .Now(cast::EndTriggerForTime{.endTime = 0.8f});
}

}  // namespace

game::SkillTargetPtr CastAim::Aim() const {
    // The position is a snapshot from the time of writing, also for sub-skills that start later,
    // such as a landing. The target must therefore still exist while the tree is written.
    auto aimed = std::make_shared<game::SkillTarget>(engine::Vec3{0, 0, 0}, engine::Vec3{0, 0, 0},
                                                     target.OwnerID(), game::SkillTargetEnum::Enemy, false);
    aimed->TargerPos = target.SelfTrans().Position();
    return aimed;
}

std::vector<CastTree> CastTrees() {
    std::vector<CastTree> trees = {
        {"slash", CastBy::Hero, Slash},
        {"shot", CastBy::Hero, Shot},
        {"delayed homing shot", CastBy::Hero, HomingShot},
        {"boomerang", CastBy::Hero, Boomerang},
        {"poison and freeze", CastBy::Hero, Poison},
        {"buffs on the caster", CastBy::Hero, SelfBuffs},
        {"stun, shove and slow", CastBy::Monster, Controls},
        {"area around the caster", CastBy::Hero, Area},
        {"laser", CastBy::Hero, Laser},
        {"charge", CastBy::Monster, Charge},
        {"leap and landing", CastBy::Monster, Leap},
        {"blink", CastBy::Monster, Blink},
        {"summons and division", CastBy::Monster, Summons},
        {"ghost", CastBy::Hero, Ghost, "Panda_Corvel_Ghost"},
        {"chained follow-ups", CastBy::Hero, Chains},
        {"retarget and aim", CastBy::Hero, Retarget},
    };
    // The joining rows come after the 16 above, so they start at index 16 and the earlier indices
    // stay put when a family adds rows.
    for (const CastTree& tree : JoiningCastTrees()) trees.push_back(tree);
    return trees;
}

const game::RuneSkillData* CastTreeRecord() {
    auto fx = std::make_shared<game::RuneFxData>();
    fx->skillTarget = static_cast<int>(game::SkillTargetEnum::Enemy);
    fx->projectile = kBlade;
    auto record = std::make_shared<game::RuneSkillData>(
        kSkillId, nullptr, game::FunctionType::Damage, game::DamageType::Fixed, 0.0f, 0.0f,
        std::make_shared<game::PointerDt>(), fx, game::Element::None);
    // The speed and size that the slowing hits hold their weapon at outside a slow-down.
    record->Speed = 8.0f;
    record->FxScale = 1.0f;
    // The dictionary's shared pointer is what keeps the record alive once this function returns. A
    // second call replaces the entry, so a pointer from an earlier call should no longer be used.
    game::SkillTrigger::ParseSkillTxt::Instance().RuneSkillDic[kSkillId] = record;
    return record.get();
}

}  // namespace test
