// The hit trigger and the collider trigger in small casts by real fighters: contacts of a
// real hit volume become damage through the damage entry, entries become buffs, the hit
// limit finishes the sub-skill, and a caster or target that dies in mid-cast is handled.
#include "fight/skill/triggers/hit_triggers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/door.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/collider/skill_collider.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/trigger_test_support.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/support/arena.h"
#include "foundation/core/layer_manager.h"
#include "support/log_guard.h"

namespace game {

namespace SkillTrigger {
// The records below name these classes in their Trigger alias, while the classes take the records
// in their constructors. Declaring the classes first breaks that circle.
class SkillTrigger_Volume;
class SkillTrigger_CountedHit;
}  // namespace SkillTrigger

namespace cast {
/// Stands for the effect-playing trigger: an effect with a switched-off hit volume of `size`
/// at the caster's position.
struct Volume {
    using Trigger = SkillTrigger::SkillTrigger_Volume;
    engine::Vec3 size{6, 2, 6};
    // Optional list that receives every volume the trigger creates; null skips the recording. The
    // held references let a test look at a volume after its cast has ended.
    std::vector<engine::Ref<engine::GameObject>>* made = nullptr;
};
/// A hit that counts how often it shows its effects and sound.
struct CountedHit : Hit {
    using Trigger = SkillTrigger::SkillTrigger_CountedHit;
    // Counter owned by the test. It is written without a null check, so it must be set and stay
    // alive for as long as the trigger can still show a hit.
    int* shown = nullptr;
};
}  // namespace cast

namespace SkillTrigger {
class SkillTrigger_Volume : public SkillTriggerBase {
public:
    SkillTrigger_Volume(int index, SubSkillBase& subSkill, ConditionPtr condition, const cast::Volume& params)
        : SkillTriggerBase(index, subSkill, std::move(condition)), _p(params) {}
    // Builds the whole effect before announcing it. CreateFx starts the triggers that wait for an
    // effect, and those look for the box and the SkillCollider on the object they are handed, so
    // the message has to come last.
    void Start() override {
        SkillTriggerBase::Start();
        engine::Ref<engine::GameObject> fx = engine::GameObject::Create("Effect_Volume");
        fx->Transform().SetPosition(SubSkill().Ctrl()->SelfTrans().Position());
        auto& box = fx->AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize(_p.size);
        // Contacts must not begin with the object itself: the collider trigger decides when the
        // box goes on, which the delayed and frame-limited tests depend on.
        box.SetEnabled(false);
        fx->AddComponent<SkillCollider>();
        if (_p.made) _p.made->push_back(fx);
        FightBus<FightMsg::CreateFx>::Send(SubSkill().Notify(), *fx);
    }

private:
    cast::Volume _p;
};

class SkillTrigger_CountedHit : public SkillTrigger_Hit {
public:
    SkillTrigger_CountedHit(int index, SubSkillBase& subSkill, ConditionPtr condition,
                            const cast::CountedHit& params)
        : SkillTrigger_Hit(index, subSkill, std::move(condition), params), _shown(params.shown) {}
    // Counts the call before handing it on, so the number stands for the times the hit was shown,
    // whatever the base class then does with the point.
    void ShowHitFx(engine::Vec3 hitPoint) override {
        ++*_shown;
        SkillTrigger_Hit::ShowHitFx(hitPoint);
    }

private:
    int* _shown;
};
}  // namespace SkillTrigger

namespace {

using engine::Vec3;
using SkillTrigger::SkillTrigger_Hit;

constexpr int kMonster = 1;

// Makes a buff entry for the struck fighter. The probability is a percentage: 100 applies the buff
// and 0 doesn't. Its 10 seconds outlast the steps of the tests that look for the buff, so a
// missing buff there can't be one that ran out.
SkillEffectPtr Entry(SkillEffectType type, float probability) {
    auto e = std::make_shared<SkillEffect>();
    e->effectType = type;
    e->effectValue = 5;
    e->effectTime = 10;
    e->buffProbability = probability;
    e->buffTarget = SkillEffect::BuffTargetType::Beattacker;
    return e;
}

// Shared stage: a hero at z = -30 who casts, and a log of what the watched sub-skills report. The
// two references are bound to vectors inside the log, so the log has to stay declared above them.
struct Hits : testing::Test {
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, -30});
    RuneSkillData data = test::EnemyRecord("20000013");
    test::SubSkillLog log;
    std::vector<int>& damages = log.damages;
    std::vector<bool>& finishes = log.finishes;
    std::vector<engine::Ref<engine::GameObject>> made;

    void SetUp() override { arena.Step(0.1f); }
    // Gives a plain reference that keeps nothing alive. A test whose monster may die should hold
    // an engine::Ref to it as well and ask that one afterwards.
    PlayerCtrl& Monster(Vec3 pos) {
        engine::Ref<PlayerCtrl> m = arena.SpawnMonster(kMonster, pos);
        EXPECT_TRUE(m);
        return *m;
    }
    void Watch(SubSkillBase& s) { log.Watch(s); }
    // A volume at the caster, switched on by the collider trigger, and the hit.
    SubSkillPtr Cast(CharacterBaseCtrl& caster, const cast::Hit& hit, const cast::CheckCollider& check = {}) {
        CastBuilder cast(caster, data);
        // The volume runs at the start as trigger 0; its CreateFx message then sets off the
        // collider trigger, 1, and the hit, 2. HitOf relies on this order.
        SubSkillPtr s = cast.Sub("1").Opening().Now(cast::Volume{.made = &made}).OnFx(check).OnFx(hit).Done();
        // The log is attached before the start so that nothing reported while the sub-skill starts
        // is missed.
        Watch(*s);
        s->StartLogic(caster.OwnerID());
        return s;
    }
    // Works for sub-skills built by Cast, where the hit is the third trigger. With another build,
    // at() or the reference cast throws instead of giving a wrong object.
    SkillTrigger_Hit& HitOf(const SubSkillBase& s) const {
        return dynamic_cast<SkillTrigger_Hit&>(*s.Triggers().at(2));
    }
};

TEST_F(Hits, AVolumeStrikesEachFighterAndFinishesAtItsLimit) {
    // The volume is 6 x 2 x 6 around the hero, so it spans x from -3 to 3 and z from -33 to -27.
    // Both monsters stand inside and give one contact each, which together use up the limit of 2.
    PlayerCtrl& a = Monster({1, 0, -30});
    PlayerCtrl& b = Monster({-1, 0, -29});
    const int healthA = a.health, healthB = b.health;
    SubSkillPtr s = Cast(hero, {.damageType = DamageType::AttackPercent, .hitCount = 2, .damage = 0.5f});
    arena.Step(0.3f);
    ASSERT_EQ(damages.size(), 2u);
    // The share of the attack is cut to a whole number and raised to at least 1: an attack of 101
    // gives 50.5 and so 50, an attack of 1 gives 0.5, which is cut to 0 and raised to 1.
    const int expected = std::max(1, static_cast<int>(static_cast<float>(hero.Attack()) * 0.5f));
    EXPECT_EQ(damages[0], expected);
    EXPECT_LT(a.health, healthA);
    EXPECT_LT(b.health, healthB);
    // The second contact used up the limit: the sub-skill finished by a hit.
    EXPECT_EQ(finishes, (std::vector<bool>{true}));
    EXPECT_TRUE(s->HasEnded());
    EXPECT_EQ(HitOf(*s).HitCount(), 0);
    // The volume went off with the trigger.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FALSE(made[0]->GetComponent<engine::BoxCollider>()->Enabled());
}

TEST_F(Hits, AnUnlimitedHitNeverFinishesItsSubSkill) {
    Monster({1, 0, -30});
    // 999 stands for no limit: it is neither counted down nor used up. With a re-hit every 0.2 s,
    // one second has room for about five hits, and the test asks for four.
    SubSkillPtr s = Cast(hero, {.hitCount = 999, .damage = 50},
                         {.triggerType = OnTriggerType::Stay, .checkInterval = 0.2f});
    arena.Step(1.0f);
    EXPECT_GE(damages.size(), 4u);
    EXPECT_TRUE(finishes.empty());
    EXPECT_FALSE(s->HasEnded());
    EXPECT_EQ(HitOf(*s).HitCount(), 999);
    // No hit will end this sub-skill, so the test has to stop it.
    s->FastStop();
}

TEST_F(Hits, EntriesApplyWhenTheirChanceExceedsTheDraw) {
    const struct {
        float probability;
        bool applied;
    } cases[] = {{100, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.probability);
        PlayerCtrl& m = Monster({1, 0, -30});
        // The empty first entry must be passed over without keeping the second from being applied.
        SubSkillPtr s = Cast(hero, {.hitCount = 1,
                                    .buffList = {nullptr, Entry(SkillEffectType::AddAttack, c.probability)},
                                    .damage = 1});
        arena.Step(0.2f);
        EXPECT_EQ(m.buffManager().GetBuff(SkillEffectType::AddAttack) != nullptr, c.applied);
        EXPECT_TRUE(s->HasEnded());
        // Takes this round's monster out of the volume's reach. Left in place, it could use up the
        // single hit of the next round, which is meant for a freshly spawned monster without the
        // buff.
        m.Transform().SetPosition({50, 0, 50});
        arena.Step(0.1f);
    }
}

TEST_F(Hits, AContactWithoutFighterCountsButDealsNothing) {
    engine::Ref<engine::GameObject> wall = engine::GameObject::Create("Wall");
    wall->SetLayer(LayerManager::LAYER_WALL);
    wall->Transform().SetPosition({0, 0, -30});
    wall->AddComponent<engine::BoxCollider>();
    SubSkillPtr s = Cast(hero, {.hitCount = 1, .damage = 10}, {.hitLayers = {12, 16, 19, 20}});
    arena.Step(0.2f);
    EXPECT_TRUE(damages.empty());
    // The wall has no fighter to damage, yet its contact uses up the limit of 1, so the sub-skill
    // still finishes as by a hit.
    EXPECT_EQ(finishes, (std::vector<bool>{true}));
    EXPECT_TRUE(s->HasEnded());
}

TEST_F(Hits, AVolumeRestingOnAWallShowsItsHitOncePerRehitInterval) {
    // A blade held against a wall for a second: the volume reports the wall in every step.
    engine::Ref<engine::GameObject> wall = test::Wall(arena, {0, 0, -30}, {1, 3, 1});
    const struct {
        const char* name;
        float checkInterval;
        // Bounds for one second of contact: 1 / 0.2 = 5 showings, give or take one, and without an
        // interval about one for each of 60 steps.
        int fewest, most;
    } cases[] = {{"with the blades' re-hit interval", 0.2f, 4, 6},
                 {"with none, at every contact", 0.0f, 50, 61}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int shown = 0;
        CastBuilder cast(hero, data);
        SubSkillPtr s = cast.Sub("1")
                            .Opening()
                            .Now(cast::Volume{.made = &made})
                            .OnFx(cast::CheckCollider{.triggerType = OnTriggerType::Stay,
                                                      .hitLayers = {12, 16, 19, 20},
                                                      .checkInterval = c.checkInterval})
                            .OnFx(cast::CountedHit{{.hitCount = 999}, &shown})
                            .Done();
        s->StartLogic(hero.OwnerID());
        arena.Step(1.0f);
        EXPECT_GE(shown, c.fewest) << shown;
        EXPECT_LE(shown, c.most) << shown;
        // The trigger holds a pointer to this round's counter, so it has to be stopped before the
        // counter goes out of scope.
        s->FastStop();
        arena.Step(0.1f);
    }
}

TEST_F(Hits, ACasterKilledMidCastStillDealsItsHitsWithItsAttack) {
    // A monster turned to the hero's side strikes another monster after its own death.
    engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(kMonster, {0, 0, 20});
    PlayerCtrl& target = Monster({1, 0, 20});
    ASSERT_TRUE(caster);
    // On the hero's side, the caster has the other monster as an enemy it can damage.
    caster->ppData->TeamID = hero.SideID();
    CastBuilder cast(*caster, data);
    SubSkillPtr s = cast.Sub("1")
                        .Opening()
                        .Now(cast::Hit{.damageType = DamageType::AttackPercent, .hitCount = 2, .damage = 1})
                        .Done();
    s->SetUseLimits(SubSkillBase::UseLimits::None);
    Watch(*s);
    s->StartLogic(caster->OwnerID());
    // Read while the caster still lives, since the object may be gone when the expected damage is
    // compared.
    const int attack = caster->Attack();
    caster->OnDamage(999999999, "", {}, 0, nullptr, 0);
    arena.Step(0.1f);
    ASSERT_TRUE(!caster || caster->HasDead);
    const int before = target.health;
    // The contact comes as the volume would send it.
    FightBus<FightMsg::HitBroadcast>::Send(s->Notify(), *target.CtrlController, target.Transform().Position(),
                                           OnTriggerType::Enter);
    // The damage is logged within the send itself; the loss of health is looked at after a further
    // step.
    ASSERT_EQ(damages.size(), 1u);
    EXPECT_EQ(damages[0], std::max(1, attack));
    arena.Step(0.1f);
    EXPECT_LT(target.health, before);
    s->FastStop();
}

TEST_F(Hits, ATargetKilledByTheHitEndsTheCastCleanly) {
    PlayerCtrl& m = Monster({1, 0, -30});
    engine::Ref<PlayerCtrl> held = &m;
    SubSkillPtr s = Cast(hero, {.hitCount = 1, .damage = 99999999.0f});
    arena.Step(0.2f);
    EXPECT_TRUE(!held || held->HasDead);
    EXPECT_EQ(finishes, (std::vector<bool>{true}));
    EXPECT_TRUE(s->HasEnded());
    // No check follows: the extra time lets whatever remains of the dead fighter and the finished
    // cast play out.
    arena.Step(2.0f);
}

TEST_F(Hits, TheChangingHitDoublesItsDamageWhileTheBladesFly) {
    CastBuilder cast(hero, data);
    SubSkillPtr s = cast.Sub("1").Opening().Now(cast::Hit_ChangeDmg{{.damage = 10}, 2.0f}).Done();
    auto& hit = dynamic_cast<SkillTrigger::SkillTrigger_Hit_ChangeDmg&>(*s->Triggers()[0]);
    // The sub-skill was not started, so the hit must already listen once it is built. The message
    // doubles 10 to 20, and the second one restores 10 instead of halving or doubling again.
    FightBus<FightMsg::BlatesActiveFly>::Send(s->Notify(), true);
    EXPECT_FLOAT_EQ(hit.Damage(), 20.0f);
    FightBus<FightMsg::BlatesActiveFly>::Send(s->Notify(), false);
    EXPECT_FLOAT_EQ(hit.Damage(), 10.0f);
}

TEST_F(Hits, TheWallHitFinishesOnlyNearTheExitDoor) {
    engine::Ref<engine::GameObject> door = engine::GameObject::Create("Door");
    door->Transform().SetPosition({10, 0, 0});
    arena.Mission().Door = &door->AddComponent<Door>();
    engine::Ref<engine::GameObject> wall = engine::GameObject::Create("Wall");
    wall->SetLayer(LayerManager::LAYER_WALL);
    auto& box = wall->AddComponent<engine::BoxCollider>();
    const struct {
        float x;
        bool finished;
        int countLeft;
    } cases[] = {{14.9f, true, 5}, {15.0f, false, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        finishes.clear();
        CastBuilder cast(hero, data);
        SubSkillPtr s = cast.Sub("1").Opening().Now(cast::Hit_Wall{{.hitCount = 5, .damage = 10}}).Done();
        Watch(*s);
        s->StartLogic(hero.OwnerID());
        auto& hit = dynamic_cast<SkillTrigger_Hit&>(*s->Triggers()[0]);
        // The wall object stays where it was made in both rounds; the point sent with the contact
        // is what differs.
        FightBus<FightMsg::HitBroadcast>::Send(s->Notify(), box, {c.x, 0, 0}, OnTriggerType::Enter);
        EXPECT_EQ(!finishes.empty(), c.finished);
        EXPECT_EQ(hit.HitCount(), c.countLeft);
        s->FastStop();
    }
}

TEST_F(Hits, TheGroundHitFinishesOnItsFirstGroundContact) {
    engine::Ref<engine::GameObject> ground = engine::GameObject::Create("Ground");
    ground->SetLayer(LayerManager::LAYER_GROUND);
    auto& box = ground->AddComponent<engine::BoxCollider>();
    CastBuilder cast(hero, data);
    // With a count of 999 the limit can't finish the sub-skill, so the finish seen below must come
    // from the ground contact.
    SubSkillPtr s = cast.Sub("1").Opening().Now(cast::Hit_Ground{{.hitCount = 999, .damage = 10}}).Done();
    Watch(*s);
    s->StartLogic(hero.OwnerID());
    FightBus<FightMsg::HitBroadcast>::Send(s->Notify(), box, Vec3::Zero(), OnTriggerType::Enter);
    EXPECT_EQ(finishes, (std::vector<bool>{true}));
    EXPECT_TRUE(s->HasEnded());
}

TEST_F(Hits, RemovingTargetBuffsTakesTheEntriesBuffsOffWhenItEnds) {
    PlayerCtrl& m = Monster({1, 0, -30});
    CastBuilder cast(hero, data);
    SubSkillPtr s =
        cast.Sub("1")
            .Opening()
            .Now(cast::Hit_RemoveTargetBuff{
                {.hitCount = 999, .buffList = {Entry(SkillEffectType::AddAttack, 100)}, .damage = 1}})
            .Done();
    s->StartLogic(hero.OwnerID());
    FightBus<FightMsg::HitBroadcast>::Send(s->Notify(), *m.CtrlController, m.Transform().Position(),
                                           OnTriggerType::Enter);
    arena.Step(0.1f);
    EXPECT_NE(m.buffManager().GetBuff(SkillEffectType::AddAttack), nullptr);
    // The buff would last 10 s and barely 0.1 s has passed, so its absence after the next step is
    // the work of the ending trigger.
    s->FastStop();
    arena.Step(0.1f);
    EXPECT_EQ(m.buffManager().GetBuff(SkillEffectType::AddAttack), nullptr);
}

TEST_F(Hits, TheDelayedSwitchOnWaitsForGameTimeAndNeverComesAfterTheEnd) {
    Monster({1, 0, -30});
    // At time scale 0 the full second stepped below adds no game time, so the 0.5 s delay doesn't
    // move. At scale 1, the 0.6 s that follow are enough.
    arena.World().SetTimeScale(0.0f);
    SubSkillPtr s = Cast(hero, {.hitCount = 999, .damage = 10}, {.startTime = 0.5f});
    arena.Step(1.0f);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FALSE(made[0]->GetComponent<engine::BoxCollider>()->Enabled());
    arena.World().SetTimeScale(1.0f);
    arena.Step(0.6f);
    EXPECT_TRUE(made[0]->GetComponent<engine::BoxCollider>()->Enabled());
    EXPECT_EQ(damages.size(), 1u);
    s->FastStop();

    // Ended before the delay has passed: the volume stays off and unbound.
    made.clear();
    SubSkillPtr late = Cast(hero, {.hitCount = 999, .damage = 10}, {.startTime = 0.5f});
    arena.Step(0.1f);
    late->FastStop();
    arena.Step(1.0f);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FALSE(made[0]->GetComponent<engine::BoxCollider>()->Enabled());
    EXPECT_EQ(made[0]->GetComponent<SkillCollider>()->BoundSubSkill(), nullptr);
}

TEST_F(Hits, AFrameLimitedVolumeIsLiveForFifteenFrames) {
    // Kept far outside while the volume is live: after 12 frames it is still on, after 16 it is
    // off. The monster is then moved into the volume's space, where a box that is off must not
    // strike it.
    PlayerCtrl& m = Monster({30, 0, -30});
    SubSkillPtr s = Cast(hero, {.hitCount = 999, .damage = 10}, {.useFrame = true});
    arena.Step(12.0f / 60);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made[0]->GetComponent<engine::BoxCollider>()->Enabled());
    arena.Step(4.0f / 60);
    EXPECT_FALSE(made[0]->GetComponent<engine::BoxCollider>()->Enabled());
    m.Transform().SetPosition({1, 0, -30});
    arena.Step(0.2f);
    EXPECT_TRUE(damages.empty());
    s->FastStop();
}

}  // namespace
}  // namespace game
