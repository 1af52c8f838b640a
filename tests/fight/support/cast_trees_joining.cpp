// The cast trees of the trigger families that joined last: orbiting blades and their
// slowing hits, chain links, healing orbs, body motions and the two curve throws. A family
// adds its rows here once its triggers exist, so that every test over the whole table (the
// casts that end in deaths and unloads above all) runs its casts too.
#include <memory>

#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/orb/heal_self_on_kill.h"
#include "fight/skill/orbit/flying_orbits.h"
#include "fight/skill/orbit/play_around.h"
#include "fight/skill/orbit/shaped_orbits.h"
#include "fight/skill/orbit/volley_orbits.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/body_motion_triggers.h"
#include "fight/skill/triggers/chain_triggers.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/curve_flight_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/projectile_triggers.h"
#include "fight/skill/triggers/slow_down_hit_triggers.h"
#include "fight/support/cast_trees.h"

namespace test {

using game::CastBuilder;
namespace cast = game::cast;

namespace {

/// Shipped pooled blades, each with a hit volume and its skill collider.
constexpr const char* kSword = "Sword";
// Used only as the second effect of the twin curve, so that its two throws take from different
// templates.
constexpr const char* kFrostSword = "FrostSword";

// The radius of 5 equals the distance between the fighters in the ending runs, which is what
// brings the blade through the target. If that distance changes, this radius has to follow.
void OrbitingBlade(CastBuilder& cast, const CastAim& aim) {
    // A ring wide enough to sweep through the target, which slows the blade at each contact.
    cast.Sub<game::SubSkillAround>("1", 0)
        .Opening()
        .Aim(aim.Aim())
        .Now(cast::PlayFx{.fxName = kSword})
        .OnFx(cast::PlayAround{.speed = 360.0f, .radius = 5.0f})
        .OnFx(cast::CheckCollider{})
        .OnFx(cast::Hit_BladeSlowDown{{.damage = 2}})
        .Now(cast::EndTriggerForTime{.endTime = 1.5f});
}

// One weapon of an orbit kind already out of its ring: the ring sends it flying as soon as its
// effect exists, so the endings cut it short in mid-flight.
template <class Kind, class Orbit>
void FlyingWeapon(CastBuilder& cast, const CastAim& aim, const Orbit& orbit) {
    // Kind has to be named by the caller, while Orbit is deduced from the argument. The end
    // trigger closes the sub-skill at 1.5 seconds, inside the two seconds in which an ending may
    // fall, so both a weapon in flight and a finished cast get covered.
    game::SubSkillPtr blade = cast.Sub<Kind>("1", 0)
                                  .Opening()
                                  .Aim(aim.Aim())
                                  .Now(cast::PlayFx{.fxName = kSword})
                                  .OnFx(orbit)
                                  .OnFx(cast::CheckCollider{})
                                  .OnFx(cast::Hit{.damage = 2})
                                  .Now(cast::EndTriggerForTime{.endTime = 1.5f})
                                  .Done();
    // The cast is unchecked at run time, so Kind must be SubSkillAround or a type derived from it.
    // The listener below captures this plain pointer: capturing `blade` would make the sub-skill's
    // own listener one of its owners and could keep it alive after the fight.
    auto* ring = static_cast<game::SubSkillAround*>(blade.get());
    // The listener is set while the tree is written, before the cast starts, so that the message
    // sent for the first effect is not missed. It stays in place, and a repeated message just
    // calls ActiveFly(true) again.
    game::FightBus<game::FightMsg::BroadTrigger>::Listen(
        blade->Notify(), game::Callback<>::From([ring] { ring->ActiveFly(true); }));
}

constexpr float kOrbitSpeed = 360.0f;
// Two units short of a target five units away, unlike the ring of the orbiting blade, so reaching
// the target is left to the flight.
constexpr float kOrbitRadius = 3.0f;

// From here to the steered blade the trees differ only in their orbit step and, for the curving
// blade and the striking fist, in the sub-skill kind. The sword, the hit of 2 and the time limit
// come from FlyingWeapon, so a change there reaches all thirteen.
void FlyingBlade(CastBuilder& cast, const CastAim& aim) {
    FlyingWeapon<game::SubSkillAround>(cast, aim,
                                       cast::PlayAround_Fly{.speed = kOrbitSpeed, .radius = kOrbitRadius});
}
// Its row names a content gap, so errors that carry that name are allowed while this tree runs.
void OrbitingGun(CastBuilder& cast, const CastAim& aim) {
    FlyingWeapon<game::SubSkillAround>(cast, aim,
                                       cast::PlayAround_Gun{.speed = kOrbitSpeed, .radius = kOrbitRadius});
}
// The fireId is the id that CastTreeRecord registers, so the record has to be in the registry
// before this cast runs. It is written out because the constant is local to the other source file.
void HoveringKnight(CastBuilder& cast, const CastAim& aim) {
    FlyingWeapon<game::SubSkillAround>(
        cast, aim,
        cast::PlayAround_KnightSys{.speed = kOrbitSpeed, .radius = kOrbitRadius, .fireId = "20000013"});
}
void ChainBullet(CastBuilder& cast, const CastAim& aim) {
    FlyingWeapon<game::SubSkillAround>(
        cast, aim, cast::PlayAround_ChainBullet{.speed = kOrbitSpeed, .radius = kOrbitRadius});
}
void VolleyBlade(CastBuilder& cast, const CastAim& aim) {
    FlyingWeapon<game::SubSkillAround>(
        cast, aim, cast::PlayAround_FlyBulletGroup{.speed = kOrbitSpeed, .radius = kOrbitRadius});
}
void ScreenBlade(CastBuilder& cast, const CastAim& aim) {
    FlyingWeapon<game::SubSkillAround>(
        cast, aim, cast::PlayAround_FlyBulletGroup_Screen_Aim{.speed = kOrbitSpeed, .radius = kOrbitRadius});
}
void TurnBackBullet(CastBuilder& cast, const CastAim& aim) {
    FlyingWeapon<game::SubSkillAround>(
        cast, aim, cast::PlayAround_FlyBullet_TurnBack{.speed = kOrbitSpeed, .radius = kOrbitRadius});
}
void ReturningBullet(CastBuilder& cast, const CastAim& aim) {
    FlyingWeapon<game::SubSkillAround>(
        cast, aim, cast::PlayAround_FlyBullet{.speed = kOrbitSpeed, .radius = kOrbitRadius});
}
// Uses the bullet kind of ring sub-skill, which FlyingWeapon accepts because it also casts to
// SubSkillAround.
void CurvingBlade(CastBuilder& cast, const CastAim& aim) {
    FlyingWeapon<game::SubSkillAround_Bullet>(
        cast, aim, cast::PlayAround_FlyBulletAimTarget{.speed = kOrbitSpeed, .radius = kOrbitRadius});
}
void WideningRing(CastBuilder& cast, const CastAim& aim) {
    FlyingWeapon<game::SubSkillAround>(
        cast, aim, cast::PlayAround_FlyCircle{.speed = kOrbitSpeed, .radius = kOrbitRadius});
}
void LongBlade(CastBuilder& cast, const CastAim& aim) {
    FlyingWeapon<game::SubSkillAround>(cast, aim,
                                       cast::PlayAround_Longer{.speed = kOrbitSpeed, .radius = kOrbitRadius});
}
void StrikingFist(CastBuilder& cast, const CastAim& aim) {
    FlyingWeapon<game::SubSkillAround_Bullet>(
        cast, aim, cast::PlayAround_Fist{.speed = kOrbitSpeed, .radius = kOrbitRadius});
}
void SteeredBlade(CastBuilder& cast, const CastAim& aim) {
    FlyingWeapon<game::SubSkillAround>(cast, aim,
                                       cast::PlayAround_DirFly{.speed = kOrbitSpeed, .radius = kOrbitRadius});
}

// The flight takes its speed from the cast's record, 8 as CastTreeRecord sets it, instead of a
// literal as in the plain shot. The slowing hit holds the weapon at the record's speed outside a
// slow-down, so the two stay equal when the record changes.
void SlowingShot(CastBuilder& cast, const CastAim& aim) {
    cast.Sub("1")
        .Opening()
        .Aim(aim.Aim())
        .Now(cast::AimTarget{})
        .Now(cast::PlayFx{.fxName = kSword})
        .OnFx(cast::Fly{.flyType = game::FlyType::Line,
                        .param = std::make_shared<game::FlyParam>(cast.Data().Speed, 12.0f)})
        .OnFx(cast::CheckCollider{})
        .OnFx(cast::Hit_FlySlowDown{{.hitCount = 1, .damage = 5}})
        .Finish<game::SkillPerfFlyBase>();
}

// Against a single enemy the first link strikes and the second finds nobody. A hitCount of 1 would
// be used up before that, and the early end of the chain would go untested. Both steps carry the
// same count, so change them together.
void ChainLink(CastBuilder& cast, const CastAim& aim) {
    // More strikes than fighters: the second link finds nobody and ends the chain.
    cast.Sub("1")
        .Opening()
        .Aim(aim.Aim())
        .Now(cast::FxConnectTarget{.flyTime = 0.3f, .hitCount = 3, .fxHit = "E_Blue"})
        .Now(cast::Hit{.hitCount = 3, .damage = 5});
}

// The tree deals no damage, so the kill it waits for has to come from outside, as when an ending
// kills the target.
void HealingOrbs(CastBuilder& cast, const CastAim& aim) {
    cast.Sub("1").Opening().Aim(aim.Aim()).Now(cast::HealSelfOnKill{.param = {10}});
}

// The hold is limited to one second, or 60 frames. The ending is drawn from frames 0 to 120, so it
// falls about evenly within the hold and after it.
void HoldStill(CastBuilder& cast, const CastAim& aim) {
    cast.Sub("1")
        .Opening()
        .Aim(aim.Aim())
        .Now(cast::AttackMoveHolding{})
        .Now(cast::EndTriggerForTime{.endTime = 1.0f});
}

// Turning 180 at 120 a second takes 1.5 seconds, about 90 frames, so most drawn endings interrupt
// the turn. No end trigger is written; the angle is the limit.
void TurnBody(CastBuilder& cast, const CastAim& aim) {
    cast.Sub("1").Opening().Aim(aim.Aim()).Now(cast::RotateBody{.rotateSpeed = 120.0f, .angle = 180.0f});
}

void SpinWalk(CastBuilder& cast, const CastAim& aim) {
    // The walk's end shuts down the whole cast, the waiting second sub-skill with it.
    cast.Sub("1").Opening().Aim(aim.Aim()).Now(cast::MoveAndRotate{.distance = 6});
    // Three seconds lie beyond the latest ending, at two, so this wait never runs out by itself
    // before the fight is cut short. Only the walk can close it earlier, which keeps that shutdown
    // in play.
    cast.Sub("2").Opening().Aim(aim.Aim()).Now(cast::EndTriggerForTime{.endTime = 3.0f});
}

// Written on a plain sub-skill and not through FlyingWeapon, as there is no ring to release: the
// rotation step moves the sword itself, and the end trigger stops it at 1.5 seconds.
void BigSword(CastBuilder& cast, const CastAim& aim) {
    cast.Sub("1")
        .Opening()
        .Aim(aim.Aim())
        .Now(cast::PlayFx{.fxName = kSword})
        .OnFx(cast::BigSwordRotation{})
        .OnFx(cast::CheckCollider{})
        .OnFx(cast::Hit{.damage = 2})
        .Now(cast::EndTriggerForTime{.endTime = 1.5f});
}

// The two steps are a pair: the second undoes the first at 0.8 seconds, about frame 48. An earlier
// ending catches the monster still under. Only the second step sets autoFinish, so that the cast
// does not finish before the monster is back up.
void DiveAndSurface(CastBuilder& cast, const CastAim& aim) {
    cast.Sub("1")
        .Opening()
        .Aim(aim.Aim())
        .Now(cast::DiveInOrOut{.active = false})
        .At(0.8f, cast::DiveInOrOut{.active = true, .autoFinish = true});
}

// The distance of 6 carries the dart past a target five units away. There is neither a lifeTime
// nor an end trigger, so the effect's return depends on the flight or on the ending.
void CurveDart(CastBuilder& cast, const CastAim& aim) {
    cast.Sub("1")
        .Opening()
        .Aim(aim.Aim())
        .Now(cast::PlayFx{.fxName = kSword})
        .OnFx(cast::GoBackCurveDart{.distance = 6})
        .OnFx(cast::CheckCollider{})
        .OnFx(cast::Hit{.damage = 2});
}

// A single step names both effects, so there is no PlayFx and no collider or hit step to hang on
// one. An ending in mid-flight has two pooled effects to give back.
void TwinCurve(CastBuilder& cast, const CastAim& aim) {
    cast.Sub("1").Opening().Aim(aim.Aim()).Now(
        cast::DoubleFxFlyCurve{.fxName1 = kSword, .fxName2 = kFrostSword, .distance = 6});
}

}  // namespace

std::vector<CastTree> JoiningCastTrees() {
    // A tree runs only if it has a row here. Rows without a fourth value keep a null contentGap,
    // so any error they log counts as unexpected. The body motions are cast by the monster, since
    // a move may need an AI-driven fighter.
    return {
        {"orbiting blade", CastBy::Hero, OrbitingBlade},
        {"flying blade", CastBy::Hero, FlyingBlade},
        {"orbiting gun", CastBy::Hero, OrbitingGun, "20000066"},
        {"hovering knight", CastBy::Hero, HoveringKnight},
        {"chain bullet", CastBy::Hero, ChainBullet},
        {"volley blade", CastBy::Hero, VolleyBlade},
        {"screen blade", CastBy::Hero, ScreenBlade},
        {"turn-back bullet", CastBy::Hero, TurnBackBullet},
        {"returning bullet", CastBy::Hero, ReturningBullet},
        {"curving blade", CastBy::Hero, CurvingBlade},
        {"widening ring", CastBy::Hero, WideningRing},
        {"long blade", CastBy::Hero, LongBlade},
        {"striking fist", CastBy::Hero, StrikingFist},
        {"steered blade", CastBy::Hero, SteeredBlade},
        {"slowing shot", CastBy::Hero, SlowingShot},
        {"chain link", CastBy::Hero, ChainLink},
        {"healing orbs", CastBy::Hero, HealingOrbs},
        {"attack hold", CastBy::Monster, HoldStill},
        {"body turn", CastBy::Monster, TurnBody},
        {"spinning walk", CastBy::Monster, SpinWalk},
        {"big sword", CastBy::Monster, BigSword},
        {"dive and surface", CastBy::Monster, DiveAndSurface},
        {"curve dart", CastBy::Hero, CurveDart},
        {"twin curve", CastBy::Hero, TwinCurve},
    };
}

}  // namespace test
