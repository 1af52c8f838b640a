// The summoning and division triggers, each in a small cast of a real monster in the arena:
// summons registered with their side and health, children placed off walls, casters killed
// mid-cast.
#include "fight/skill/triggers/summon_triggers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/ai/ai_component.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/mode/missions/boss_mission.h"
#include "fight/records/skill_effect.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/trigger_test_support.h"
#include "fight/support/arena.h"
#include "foundation/core/layer_manager.h"
#include "support/log_guard.h"
#include "ui/fight/hp/hp_bar_ctrl.h"

namespace game {
namespace {

using engine::Vec3;
using SkillTrigger::ShotType;

constexpr int kQuietMonster = 67;
// The boss guard test compares this id as text, so its expected report ends in "/1".
constexpr int kGloop = 1;
constexpr int kSmallGloop = 44;

// Yaw in degrees on the ground plane, with height left out. The x difference goes first into
// atan2, so +z reads 0 and +x reads 90; from the origin to (1, 0, 1) is 45. Two equal points give
// 0.
float Heading(Vec3 from, Vec3 to) {
    float deg = std::atan2(to.x - from.x, to.z - from.z) * 180.0f / 3.14159265f;
    return deg;
}

// Brings an angle into the range above -180 up to and including 180: 270 becomes -90, and -180
// becomes 180. The difference of two headings can leave that range, so it must pass through here
// before it is sorted or compared.
float Wrap(float deg) {
    while (deg > 180.0f) deg -= 360.0f;
    while (deg <= -180.0f) deg += 360.0f;
    return deg;
}

// Members are built in the order they are declared, so the arena has to stay first: the hero and
// the caster are spawned into it. The hero stands at z -10 and the caster at the origin, which
// makes the heading from the hero to a death at the origin 0.
struct SummonTriggers : testing::Test {
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, -10});
    engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(kQuietMonster, {0, 0, 0});
    RuneSkillData data = test::EnemyRecord("20000040");

    // A failed assertion here keeps the test body from running, and the bodies dereference the
    // caster without a check of their own.
    void SetUp() override {
        ASSERT_TRUE(caster);
        arena.Step(0.2f);
    }

    /// The fighters registered after the caster: the new ones.
    std::vector<PlayerCtrl*> NewMonsters(const std::vector<std::string>& before) const {
        // Whatever is registered now and missing from the earlier id list counts as new, in
        // registry order. An entry whose controller is gone or is no PlayerCtrl is dropped without
        // a word, so the size tells how many usable fighters came out, not how many ids were
        // registered.
        std::vector<PlayerCtrl*> found;
        for (const PlayerPrivateDataPtr& p : arena.Room().GetEnemiesByTeamID(1)) {
            if (std::find(before.begin(), before.end(), p->PlayerID) != before.end()) continue;
            if (auto* c = dynamic_cast<PlayerCtrl*>(p->BaseCtrl.TryGet())) found.push_back(c);
        }
        return found;
    }
    // The snapshot for NewMonsters. It has to be taken before the cast runs, or the children would
    // already be in it and be taken for old fighters.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const PlayerPrivateDataPtr& p : arena.Room().GetEnemiesByTeamID(1)) ids.push_back(p->PlayerID);
        return ids;
    }
    // Only builds the sub-skill around one trigger; nothing happens until Run. Summons leave the
    // target null, while the divisions need one from DiedAt to know where the parent fell.
    template <class P>
    SubSkillPtr Cast(CharacterBaseCtrl& by, const P& params, SkillTargetPtr target = nullptr) {
        return test::OneTriggerCast(by, data, params, std::move(target));
    }
    // The place of death travels in the second vector; the first stays zero.
    SkillTargetPtr DiedAt(Vec3 pos) const {
        return std::make_shared<SkillTarget>(Vec3{}, pos, "0", SkillTargetEnum::Enemy, false);
    }
    static void Run(const SubSkillPtr& s, CharacterBaseCtrl& by) { s->StartLogic(by.OwnerID()); }
    // Cast puts in a single trigger, so index 0 is the one under test. The reference is used while
    // the test still holds the sub-skill pointer.
    static SkillTrigger::SkillTriggerBase& Trigger(const SubSkillPtr& s) { return *s->Triggers().at(0); }
    // The collider is sized and the object placed before the arena steps, so a cast that follows
    // runs in a world that has already advanced with the wall standing there. Call it before Run.
    engine::Ref<engine::GameObject> Wall(Vec3 pos, Vec3 size) {
        engine::Ref<engine::GameObject> wall = engine::GameObject::Create("Wall");
        wall->SetLayer(LayerManager::LAYER_WALL);
        wall->AddComponent<engine::BoxCollider>().SetSize(size);
        wall->Transform().SetPosition(pos);
        arena.Step(0.05f);
        return wall;
    }
};

// The expected rows fit a step of angle / ((count + 1) / 2) in whole-number division, centred on
// the base. Five children at 90 get a step of 90 / 3 = 30 and run from -60 to 60, so the whole fan
// can be wider than the angle given.
TEST(FanYaws, SpreadEvenlyRoundTheBase) {
    const struct {
        int count;
        float angle;
        std::vector<float> yaws;
    } cases[] = {
        {1, 90, {0}},
        {2, 90, {-45, 45}},
        {3, 90, {-45, 0, 45}},
        {4, 90, {-67.5f, -22.5f, 22.5f, 67.5f}},
        {5, 90, {-60, -30, 0, 30, 60}},
        {3, 30, {-15, 0, 15}},
        {2, 30, {-15, 15}},
    };
    // The size is asserted first because the loop indexes both lists by the length of the result.
    for (const auto& c : cases) {
        const std::vector<float> got = SkillTrigger::FanYaws(0.0f, c.angle, c.count);
        ASSERT_EQ(got.size(), c.yaws.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.yaws[i], 1e-4f) << c.count << " " << i;
    }
}

// No type is named in the cast, which leaves the choice to the cycle. Each pass builds a new
// sub-skill, so the place in the cycle must outlive a single cast; the fourth entry shows it
// coming round to Arcs again.
TEST_F(SummonTriggers, ASequenceSummonerCyclesArcsStraightAndMultiTrack) {
    const ShotType expected[] = {ShotType::Arcs, ShotType::Straight, ShotType::MultTrack, ShotType::Arcs};
    for (ShotType kind : expected) {
        SubSkillPtr s = Cast(*caster, cast::Summon{.summoned = {kGloop}});
        Run(s, *caster);
        EXPECT_EQ(dynamic_cast<SkillTrigger::SkillTrigger_Summon&>(Trigger(s)).shotType(), kind);
        // Stopped before any "Summon" event is sent, so the kind is read without bringing a minion
        // into the arena.
        s->FastStop();
        arena.Step(0.05f);
    }
}

TEST_F(SummonTriggers, ArcsComeOutInAFanOnTheSummonEventRegisteredAsMonsters) {
    // With the caster's yaw at 0, the fan's offsets can be read directly as world headings.
    caster->SelfTrans().SetEulerAngles({0, 0, 0});
    const std::vector<std::string> before = Ids();
    SubSkillPtr s = Cast(*caster, cast::Summon{.summoned = {kGloop, kGloop, kGloop},
                                               .interval = 0.5f,
                                               .type = ShotType::Arcs,
                                               .summonAngle = 30});
    Run(s, *caster);
    // Starting the sub-skill registers nobody; the minions wait for the animation event.
    EXPECT_TRUE(NewMonsters(before).empty());
    // The count follows with no arena step between, so the event has to bring out all three within
    // the send itself, in spite of the 0.5 interval.
    FightBus<AnimationEvent::UseSkill>::Send(caster->Notify(), "Summon");
    const std::vector<PlayerCtrl*> made = NewMonsters(before);
    ASSERT_EQ(made.size(), 3u);
    std::vector<float> headings;
    // The fan opens from the shoot point and not from the caster's own position, so headings are
    // measured from there.
    const Vec3 centre = caster->TranShootStartPoint()->Position();
    for (PlayerCtrl* m : made) {
        EXPECT_EQ(m->SideID(), 2);
        EXPECT_GT(m->health, 0);
        EXPECT_EQ(m->ppData->MonsterId, kGloop);
        headings.push_back(Heading(centre, m->SelfTrans().Position()));
    }
    // Sorted because the order of registration need not run from left to right. Three children at
    // 30 have a step of 30 / 2 = 15, giving -15, 0 and 15.
    std::sort(headings.begin(), headings.end());
    EXPECT_NEAR(headings[0], -15, 1.0f);
    EXPECT_NEAR(headings[1], 0, 1.0f);
    EXPECT_NEAR(headings[2], 15, 1.0f);
    // All out: the trigger ends and finishes its sub-skill.
    arena.Step(0.6f);
    EXPECT_TRUE(Trigger(s).IsEnded());
}

TEST_F(SummonTriggers, AMinionWhoseSpotIsInAWallStandsAtTheWallMovedBackByItsRadius) {
    caster->SelfTrans().SetEulerAngles({0, 0, 0});
    // Ten units wide and centred on x 0, the wall lies square across the way straight ahead of a
    // caster whose yaw is 0.
    engine::Ref<engine::GameObject> wall = Wall({0, 1, 2.0f}, {10, 4, 1});
    const std::vector<std::string> before = Ids();
    SubSkillPtr s = Cast(*caster, cast::Summon{.summoned = {kGloop}, .type = ShotType::Straight});
    Run(s, *caster);
    FightBus<AnimationEvent::UseSkill>::Send(caster->Notify(), "Summon");
    const std::vector<PlayerCtrl*> made = NewMonsters(before);
    ASSERT_EQ(made.size(), 1u);
    // The wall's near face at z 1.5; the gloop's radius 1 in front of it.
    EXPECT_NEAR(made[0]->SelfTrans().Position().z, 0.5f, 0.05f);
}

TEST_F(SummonTriggers, ACasterKilledMidSummonEndsTheSummon) {
    const std::vector<std::string> before = Ids();
    SubSkillPtr s = Cast(*caster, cast::Summon{.summoned = {kGloop, kGloop}});
    Run(s, *caster);
    arena.Step(0.1f);
    // No "Summon" event has been sent at this point, so both minions are still to come when the
    // caster goes. From here on the test uses only the sub-skill, since the caster's reference no
    // longer leads to a living object.
    engine::Destroy(caster->GameObject());
    arena.Step(0.5f);
    EXPECT_TRUE(Trigger(s).IsEnded());
    EXPECT_TRUE(NewMonsters(before).empty());
}

TEST_F(SummonTriggers, RisingZombiesAreInvincibleAndIdleUntilTheirSpawnAnimationEnds) {
    const std::vector<std::string> before = Ids();
    SubSkillPtr s = Cast(*caster, cast::SummonMonster{.summoned = kGloop, .skillTime = 1});
    Run(s, *caster);
    std::vector<PlayerCtrl*> made = NewMonsters(before);
    // One id yields two monsters here, while id 44 at the end of the test yields one.
    ASSERT_EQ(made.size(), 2u);
    for (PlayerCtrl* m : made) {
        EXPECT_FALSE(m->HasDead);
        EXPECT_NE(m->buffManager().GetBuff(SkillEffectType::Invincible), nullptr);
        ASSERT_NE(m->AiComponent(), nullptr);
        // Pause() without an argument reads the flag; a fighter with a paused AI stays idle.
        EXPECT_TRUE(m->AiComponent()->Pause());
    }
    // One dies while rising: the wake-up passes it by.
    engine::Ref<PlayerCtrl> survivor = made[1];
    engine::Destroy(made[0]->GameObject());
    // 1.1 s is just past the skill time of 1, and it separates two ends: the trigger is over while
    // the survivor is still rising. The wake-up must therefore work without a running trigger.
    arena.Step(1.1f);
    EXPECT_TRUE(Trigger(s).IsEnded());
    EXPECT_TRUE(survivor->AiComponent()->Pause());
    // Brings the total to 2.6 s, by which time the survivor's AI runs again.
    arena.Step(1.5f);
    ASSERT_TRUE(survivor);
    EXPECT_FALSE(survivor->AiComponent()->Pause());

    // Id 44: a single one.
    const std::vector<std::string> before44 = Ids();
    SubSkillPtr one = Cast(*caster, cast::SummonMonster{.summoned = kSmallGloop});
    Run(one, *caster);
    EXPECT_EQ(NewMonsters(before44).size(), 1u);
}

TEST_F(SummonTriggers, ABossGuardRisesWithAShareOfItsHealthAndIsReported) {
    // Shared with the listener by value, so the list stays valid for as long as the bus keeps the
    // callback.
    auto reported = std::make_shared<std::vector<std::string>>();
    // Has to listen before the cast runs: the report is checked with no arena step after Run.
    FightBus<FightMsg::DoSummon>::Listen(
        caster->Notify(), Callback<const std::string&, const std::string&>::From(
                              [reported](const std::string& player, const std::string& monster) {
                                  reported->push_back(player + "/" + monster);
                              }));
    const std::vector<std::string> before = Ids();
    SubSkillPtr s = Cast(*caster, cast::Summon4Boss{.summoned = kGloop});
    Run(s, *caster);
    const std::vector<PlayerCtrl*> made = NewMonsters(before);
    ASSERT_EQ(made.size(), 1u);
    // Comparing the whole list also proves that a single report was sent: the guard's own id, a
    // slash, then its monster id.
    EXPECT_EQ(*reported, (std::vector<std::string>{made[0]->OwnerID() + "/1"}));
    EXPECT_GT(made[0]->health, 0);
    s->FastStop();
}

TEST_F(SummonTriggers, ParallelMinionsComeOutOnBothSidesAtOnce) {
    // With yaw 0 the caster's two sides lie along x, so comparing x alone is enough.
    caster->SelfTrans().SetEulerAngles({0, 0, 0});
    const std::vector<std::string> before = Ids();
    SubSkillPtr s = Cast(*caster, cast::ParallelSummon{.summoned = {kGloop, kGloop}});
    Run(s, *caster);
    const std::vector<PlayerCtrl*> made = NewMonsters(before);
    ASSERT_EQ(made.size(), 2u);
    std::vector<float> xs{made[0]->SelfTrans().Position().x, made[1]->SelfTrans().Position().x};
    std::sort(xs.begin(), xs.end());
    // Mirrored about the shoot point, the offset's width apart (scaled with the body).
    const float shootX = caster->TranShootStartPoint()->Position().x;
    // Two points mirrored about shootX have it as their mean, so their sum is twice its value.
    // With shootX at 0, places at -1 and 1 add up to 0.
    EXPECT_NEAR(xs[0] + xs[1], 2 * shootX, 0.05f);
    EXPECT_GT(xs[1] - xs[0], 1.5f);
    arena.Step(0.05f);
    EXPECT_TRUE(Trigger(s).IsEnded());
}

TEST_F(SummonTriggers, AFanDivisionFacesAwayFromTheHeroAndDashesBriefly) {
    const Vec3 death{0, 0, 0};
    const std::vector<std::string> before = Ids();
    SubSkillPtr s =
        Cast(*caster, cast::Division{.param = {kGloop, kGloop}, .divisionSpeed = 4}, DiedAt(death));
    Run(s, *caster);
    // The trigger is over as soon as Run returns, although the dash it started still goes on.
    EXPECT_TRUE(Trigger(s).IsEnded());
    const std::vector<PlayerCtrl*> made = NewMonsters(before);
    ASSERT_EQ(made.size(), 2u);
    // From z -10 to the origin this is 0. It is computed all the same, so the check holds if the
    // hero is placed elsewhere.
    const float away = Heading(hero.SelfTrans().Position(), death);
    std::vector<float> offsets;
    for (PlayerCtrl* m : made) {
        EXPECT_NEAR(SkillTools::XZMagnitude(death, m->SelfTrans().Position()), 1.0f, 0.05f);
        // Measured against the direction away from the hero: two children at the default angle
        // stand at -45 and 45 of it.
        offsets.push_back(Wrap(Heading(death, m->SelfTrans().Position()) - away));
        EXPECT_GT(m->TotalAddition().Add().PlayerSpeedPer, 4.0f);
    }
    std::sort(offsets.begin(), offsets.end());
    EXPECT_NEAR(offsets[0], -45, 1.0f);
    EXPECT_NEAR(offsets[1], 45, 1.0f);
    // The speed bonus was above 4 right after the split and has to be gone within 0.3 s, taken off
    // after the trigger itself has ended.
    arena.Step(0.3f);
    for (PlayerCtrl* m : made) EXPECT_LT(m->TotalAddition().Add().PlayerSpeedPer, 4.0f);
}

TEST_F(SummonTriggers, ARingDivisionSlidesEightTenthsOfTheWayThenLetsTheChildrenAct) {
    const Vec3 death{0, 0, 0};
    const std::vector<std::string> before = Ids();
    SubSkillPtr s =
        Cast(*caster, cast::Division360{.param = {kGloop, kGloop, kGloop, kGloop}, .spawnRadius = 8},
             DiedAt(death));
    Run(s, *caster);
    const std::vector<PlayerCtrl*> made = NewMonsters(before);
    ASSERT_EQ(made.size(), 4u);
    for (PlayerCtrl* m : made) {
        // The AI is held during the slide, so the children cannot walk off the ring before they
        // arrive.
        EXPECT_TRUE(m->AiComponent()->Pause());
        // One yaw for all.
        EXPECT_NEAR(m->SelfTrans().EulerAngles().y, 90.0f, 0.5f);
    }
    // Long enough for the slide to finish; the trigger ends with it and the AI is released.
    arena.Step(0.4f);
    EXPECT_TRUE(Trigger(s).IsEnded());
    std::vector<float> headings;
    for (PlayerCtrl* m : made) {
        EXPECT_FALSE(m->AiComponent()->Pause());
        // Eight tenths of the spawn radius of 8 is 6.4.
        EXPECT_NEAR(SkillTools::XZMagnitude(death, m->SelfTrans().Position()), 6.4f, 0.3f);
        headings.push_back(Wrap(Heading(death, m->SelfTrans().Position())));
    }
    std::sort(headings.begin(), headings.end());
    // The child straight behind sits on the seam where 180 and -180 meet, so its sign is ignored.
    // The other three follow at quarter turns, 360 / 4 = 90 apart.
    EXPECT_NEAR(std::fabs(headings[0]), 180, 3.0f);
    EXPECT_NEAR(headings[1], -90, 3.0f);
    EXPECT_NEAR(headings[2], 0, 3.0f);
    EXPECT_NEAR(headings[3], 90, 3.0f);
}

TEST_F(SummonTriggers, SplitChildrenStayInsideTheWallsOfALevelsField) {
    // A level's walls stand on the ground, their foot at the floor's height where the dying
    // monster stands, and its bottom edge is an air wall. Children slide up to either and no
    // further, on every side of the ring; a monster that died partly inside a wall leaves its
    // children inside the field too, never beyond. Fan children are held as ring children are.
    const struct {
        int layer;
        Vec3 death;
        bool ring;
    } cases[] = {
        {LayerManager::LAYER_WALL, {2, 0, 1}, true},
        {LayerManager::LAYER_AIRWALL, {2, 0, 1}, true},
        {LayerManager::LAYER_WALL, {4.8f, 0, 0}, true},
        {LayerManager::LAYER_AIRWALL, {-4.8f, 0, 2}, true},
        {LayerManager::LAYER_AIRWALL, {4.2f, 0, 4.2f}, false},
        {LayerManager::LAYER_WALL, {0, 0, 4.8f}, false},
    };
    for (const auto& c : cases) {
        // Every case gets a room of its own, moved to the layer under test before the arena steps,
        // so only one kind of wall stands at a time.
        std::vector<engine::Ref<engine::GameObject>> walls = arena.CloseRoom(5.0f);
        for (auto& wall : walls) wall->SetLayer(c.layer);
        arena.Step(0.05f);
        const std::vector<std::string> before = Ids();
        const std::vector<int> childs = {kGloop, kGloop, kGloop, kGloop};
        if (c.ring) {
            Run(Cast(*caster, cast::Division360{.param = childs, .spawnRadius = 8}, DiedAt(c.death)),
                *caster);
        } else {
            Run(Cast(*caster, cast::Division{.param = childs}, DiedAt(c.death)), *caster);
        }
        // Longer than the slide, so the places checked are final ones.
        arena.Step(0.5f);
        const std::vector<PlayerCtrl*> made = NewMonsters(before);
        ASSERT_EQ(made.size(), 4u) << c.layer;
        // The walls' inner faces at ±4.5 (a child pressed to one keeps its radius of 1 off it); a
        // child of a death inside a wall stays at the death point.
        const float limit = std::max({3.5f, std::fabs(c.death.x), std::fabs(c.death.z)}) + 0.05f;
        for (PlayerCtrl* m : made) {
            const Vec3 at = m->SelfTrans().Position();
            EXPECT_LE(std::fabs(at.x), limit)
                << c.layer << " from " << c.death.x << "," << c.death.z << " x " << at.x;
            EXPECT_LE(std::fabs(at.z), limit)
                << c.layer << " from " << c.death.x << "," << c.death.z << " z " << at.z;
            // Children and walls are both removed before the next case, so neither stands in the
            // way of the next split.
            engine::Destroy(m->GameObject());
        }
        for (auto& wall : walls) engine::Destroy(*wall);
        arena.Step(0.05f);
    }
}

TEST_F(SummonTriggers, DivisionsWithoutChildIdsEndAtOnce) {
    SubSkillPtr fan = Cast(*caster, cast::Division{}, DiedAt({}));
    SubSkillPtr ring = Cast(*caster, cast::Division360{}, DiedAt({}));
    SubSkillPtr boss = Cast(*caster, cast::Division360UseBossHp{}, DiedAt({}));
    // Checked straight after Run, without a step: an empty id list must not leave a trigger
    // waiting for children that will not come.
    for (const SubSkillPtr& s : {fan, ring, boss}) {
        Run(s, *caster);
        EXPECT_TRUE(Trigger(s).IsEnded());
    }
}

TEST_F(SummonTriggers, TheBossRingSharesTheBarsHealthAndWithoutABarGivesRingChildren) {
    // Takes its own snapshot on each call, so children of an earlier call count as old. The
    // sub-skill is let go on return, while the monsters are still read afterwards.
    const auto children = [this] {
        const std::vector<std::string> before = Ids();
        SubSkillPtr s = Cast(
            *caster, cast::Division360UseBossHp{.param = {kGloop, kGloop}, .hpPercent = 0.5f}, DiedAt({}));
        Run(s, *caster);
        return NewMonsters(before);
    };
    // Gives -1 when no child came out, which the check for a value above 0 turns into a clear
    // failure.
    const auto ringChild = [this] {
        const std::vector<std::string> before = Ids();
        Run(Cast(*caster, cast::Division360{.param = {kGloop}}, DiedAt({})), *caster);
        const std::vector<PlayerCtrl*> made = NewMonsters(before);
        return made.empty() ? -1 : made.front()->health;
    };

    // No boss fight: no bar, and the children rise with the health a plain ring gives.
    caster->MaxHealth = 400;
    const std::vector<PlayerCtrl*> plain = children();
    ASSERT_EQ(plain.size(), 2u);
    const int expected = ringChild();
    ASSERT_GT(expected, 0);
    for (PlayerCtrl* m : plain) EXPECT_EQ(m->health, expected);

    // A bar with 900 of 1000 left: half of what it shows, whatever the caster's own health.
    SubMission_Boss::PrepareBossBar(kQuietMonster, 1000, Element::None);
    FightBossBar* bar = SubMission_Boss::bossBar();
    ASSERT_NE(bar, nullptr);
    // The value set is the health lost: 1000 - 100 = 900, as the next check confirms.
    bar->SetValue(100);
    ASSERT_EQ(bar->CurHp(), 900);
    const std::vector<PlayerCtrl*> shared = children();
    ASSERT_EQ(shared.size(), 2u);
    // Each child gets the full 900 * 0.5 = 450; the amount is not divided between the two.
    for (PlayerCtrl* m : shared) EXPECT_EQ(m->health, 450);
}

TEST_F(SummonTriggers, TheGhostFightsForItsSideAndIsKilledOnlyWhileAlive) {
    SubSkillPtr s = Cast(hero, cast::CreateGhost{.skills = "", .deadFx = "109031_Hit2", .destroyTime = 0.5f});
    Run(s, hero);
    auto& trigger = dynamic_cast<SkillTrigger::SkillTrigger_CreateGhost&>(Trigger(s));
    engine::Ref<CharacterBaseCtrl> ghost = trigger.Ghost();
    ASSERT_TRUE(ghost);
    // The hero's side, not the side 2 of summoned monsters.
    EXPECT_EQ(ghost->SideID(), 1);
    EXPECT_EQ(ghost->Attack(), hero.Attack());
    EXPECT_NE(ghost->buffManager().GetBuff(SkillEffectType::Invincible), nullptr);
    arena.Step(0.6f);
    EXPECT_TRUE(trigger.IsEnded());
    // Whether the object is already gone or only marked dead is left open; the reference is tested
    // first so that a destroyed ghost is not read.
    EXPECT_TRUE(!ghost || ghost->HasDead);

    // A ghost that has died already is not killed a second time.
    SubSkillPtr again = Cast(hero, cast::CreateGhost{.destroyTime = -1});
    Run(again, hero);
    auto& second = dynamic_cast<SkillTrigger::SkillTrigger_CreateGhost&>(Trigger(again));
    ASSERT_NE(second.Ghost(), nullptr);
    // A ghost starts out invincible, as checked above, so the buff is taken off before its death
    // is called.
    second.Ghost()->buffManager().RemoveBuffByType(SkillEffectType::Invincible);
    second.Ghost()->OnDeath("");
    auto deaths = std::make_shared<int>(0);
    // Joined after the ghost's first death, so that death is not counted and any count above 0
    // would be a second one.
    FightBus<ModeMsg::PlayerDie>::Listen(
        arena.Mode().Notify(),
        Callback<const std::string&>::From([deaths](const std::string&) { ++*deaths; }));
    again->FastStop();
    arena.Step(0.1f);
    EXPECT_TRUE(second.IsEnded());
    EXPECT_EQ(*deaths, 0);
}

}  // namespace
}  // namespace game
