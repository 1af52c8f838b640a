// The effect-playing triggers in small casts by real fighters: where each effect is taken,
// placed and parented, who returns it, and that nothing stays outside the pool when a cast
// ends, stops early or loses its caster.
#include "fight/skill/triggers/effect_triggers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/finish/next_skill_perfs.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "fight/support/arena.h"
#include "foundation/pool/game_pool.h"
#include "support/log_guard.h"

namespace game {
namespace {

using engine::Vec3;

// The fixture registers its record under this id. The weapon test registers further records under
// ids of its own, beside this one.
constexpr const char* kSkill = "20000013";
constexpr int kMonster = 1;

// Absolute tolerance, not scaled to the size of the vectors: points 0.0005 apart match, points
// 0.002 apart do not. Exact comparison would fail on the rounding that rotated points and parented
// transforms bring in.
bool Near(Vec3 a, Vec3 b) { return (a - b).Magnitude() < 1e-3f; }

// Members are initialised in the order they stand, so arena has to come first: hero and pool are
// references taken from it. GoogleTest builds a new fixture for each test, so the stock counts
// start afresh and a test may rely on exact idle numbers.
struct EffectCasts : testing::Test {
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    GamePool& pool = arena.Pool();
    // The registry holds this same record, not a copy, so a field changed through data, as
    // SearchType is in one test, also changes what a lookup by id finds.
    std::shared_ptr<RuneSkillData> data = Record(kSkill);
    engine::Ref<engine::GameObject> camera;

    // Builds a record and puts it in the shared table, replacing any entry with that id. Nothing
    // here takes it out again; the next fixture simply overwrites it. The projectile name is what
    // the weapon test expects to see in place of the trigger's own effect name.
    static std::shared_ptr<RuneSkillData> Record(const std::string& id) {
        auto fx = std::make_shared<RuneFxData>();
        fx->skillTarget = static_cast<int>(SkillTargetEnum::Enemy);
        fx->projectile = "Weapon";
        auto record =
            std::make_shared<RuneSkillData>(id, nullptr, FunctionType::Damage, DamageType::Fixed, 0.0f, 0.0f,
                                            std::make_shared<PointerDt>(), fx, Element::None);
        SkillTrigger::ParseSkillTxt::Instance().RuneSkillDic[id] = record;
        return record;
    }

    // Tests compare idle counts with the numbers stocked here, 3 for the first group and 1 for the
    // second, so a change to either number has to be carried into those checks.
    void SetUp() override {
        // Plain pooled effects: idle objects queued under their key, as a preload leaves them.
        for (const char* name : {"Slash", "Warn", "Blade", "Flash"}) Stock(name, 3);
        // Single ones, so that the pool hands the same object on.
        for (const char* name : {"Gun", "Turn", "Weapon"}) Stock(name, 1);
        // A camera looking down on the arena: searches take fighters on screen only.
        camera = arena.LookFromAbove(20.0f);
        // Fighters' ids are three digits and more; the mode's counter starts lower here.
        while (arena.Mode().GetPlayerIndex() < 100) {
        }
    }
    // Creates the objects under their full key and hands them straight to the pool. The prefix
    // matters: triggers and GetGO ask for the bare name, such as "Gun", while the queue, Idle and
    // Out go by "Effect_Gun".
    void Stock(const std::string& name, int count) {
        for (int i = 0; i < count; ++i) {
            engine::Ref<engine::GameObject> made = engine::GameObject::Create("Effect_" + name);
            pool.RecycleGO(made->Name(), &made->Transform());
        }
    }
    // Takes the bare name and adds the prefix, so it counts the same queue that Stock fills.
    int Idle(const std::string& name) const { return pool.IdleCount("Effect_" + name); }
    /// Effects handed out and still there.
    int Out() const {
        int out = 0;
        // The null test drops entries whose object has been destroyed, and the prefix leaves out
        // whatever else the pool has lent. An effect destroyed instead of returned is therefore
        // not counted here; it shows up as an Idle count that is too low.
        for (const auto& fx : pool.RunningFxs()) out += fx && fx->Name().starts_with("Effect_") ? 1 : 0;
        return out;
    }
    // Starts the sub-skills of one step one after the other, without advancing time. Undelayed
    // effects exist as soon as this returns, which is why tests read Fx() before any Step.
    // Whatever a test sets on the skill target, the scale or the hit history has to be set before
    // this call.
    static void Start(const SubSkillQueue& step) {
        for (const auto& s : step) s->StartLogic("");
    }
    // Looks by address in the hero's own running list, so it says nothing about a cast made by
    // another fighter.
    bool Running(const SubSkillBase& s) const {
        const auto& list = hero.SkillComponent()->RunningList();
        return std::any_of(list.begin(), list.end(), [&](const SubSkillPtr& r) { return r.get() == &s; });
    }
};

// The three rows follow the order of precedence: a start point other than zero wins and the offset
// is then ignored; otherwise the offset is applied in the effect point's own axes or in world
// axes.
TEST_F(EffectCasts, ThePlayFxEffectSitsAtTheEffectPointOrExactlyAtTheStartPoint) {
    const struct {
        const char* name;
        Vec3 startPos;
        bool relative;
    } cases[] = {{"offset from the effect point", {0, 0, 0}, false},
                 {"relative offset", {0, 0, 0}, true},
                 {"explicit start point", {5, 0, 3}, false}};
    // Turned by 90 degrees so that the two offset modes give different places: on an unscaled
    // point, (1, 0, 2) becomes (2, 0, -1) when relative and stays (1, 0, 2) when not. At yaw 0 the
    // rows could not be told apart.
    hero.SelfTrans().SetRotation(engine::Quat::Euler(0, 90, 0));
    arena.Step(0.02f);
    for (const auto& c : cases) {
        CastBuilder cast(hero, *data);
        SubSkillPtr s =
            cast.Sub("1")
                .Opening()
                .Now(cast::PlayFx{.fxName = "Slash", .fxOffset = "1|0|2", .relativeOffset = c.relative})
                .Done();
        // Written between Done and Start, because the trigger places its effect while it starts.
        // Zero stands for "no start point given".
        s->SkillTarget()->StartPos = c.startPos;
        Start(cast.FirstStep());
        engine::GameObject* fx = s->Fx();
        ASSERT_NE(fx, nullptr) << c.name;
        const engine::Transform& point = *hero.TranFx();
        const Vec3 expected = !fx::IsZero(c.startPos) ? c.startPos
                              : c.relative            ? point.TransformPoint({1, 0, 2})
                                                      : point.Position() + Vec3{1, 0, 2};
        EXPECT_TRUE(Near(fx->Transform().Position(), expected)) << c.name;
        EXPECT_TRUE(fx->ActiveSelf()) << c.name;
        // The finish returns the effect within the call; no Step is needed before the idle count
        // is back at 3.
        s->SkillFinish(false);
        EXPECT_EQ(Idle("Slash"), 3) << c.name;
    }
    EXPECT_EQ(Out(), 0);
}

// An attached effect with no turn given faces as its holder; a sub-skill's own angle and the
// cast's facing are merged, and a turn that sums to zero still faces world yaw 0.
TEST_F(EffectCasts, AnAttachedEffectTurnsAsItsTargetOrElseAsItsHolder) {
    // The last row is -90 + 90 = 0, the same sum as in the first row, yet it expects world yaw 0
    // where the first expects the holder's 90. The sum alone cannot decide this: whether a turn
    // was given has to survive the merge.
    const struct {
        const char* name;
        float ownYaw;
        float castYaw;
        float worldYaw;
    } cases[] = {
        {"no turn at all", 0, 0, 90},
        {"the cast's facing", 0, 45, 45},
        {"a fan angle on the facing", -45, 90, 45},
        {"a fan angle that cancels the facing", -90, 90, 0},
    };
    hero.SelfTrans().SetRotation(engine::Quat::Euler(0, 90, 0));
    arena.Step(0.02f);
    for (const auto& c : cases) {
        CastBuilder cast(hero, *data);
        SubSkillPtr s =
            cast.Sub("1").Opening().Now(cast::PlayFx{.fxName = "Slash", .isAddToTarget = true}).Done();
        s->SkillTarget()->StartEuler = {0, c.ownYaw, 0};
        // Merges the cast's facing into the sub-skill's own angle, so -45 and 90 give 45. It has
        // to happen before the start, when the effect takes its rotation.
        s->Combine(SkillTarget({0, c.castYaw, 0}, {}, "0", SkillTargetEnum::Enemy, true));
        Start(cast.FirstStep());
        ASSERT_NE(s->Fx(), nullptr) << c.name;
        const float yaw = s->Fx()->Transform().Rotation().EulerAngles().y;
        // Angles are compared around the circle: a yaw of 359.995 against an expected 0 leaves
        // -0.005 and passes, where a plain difference would be almost 360.
        EXPECT_NEAR(std::remainder(yaw - c.worldYaw, 360.0f), 0.0f, 0.01f) << c.name;
        s->SkillFinish(false);
    }
    EXPECT_EQ(Out(), 0);
}

// Timeline: the first trigger takes an effect at 0 s, the second starts at 0.1 s and finds one
// already there, and the first one's lifetime of 0.5 s runs out before the last check at 0.65 s.
// The sub-skill then ends and the shared effect goes back.
TEST_F(EffectCasts, TwoPlayFxShareOneEffectAndTheLifetimeFinishesTheSubSkillOnce) {
    CastBuilder cast(hero, *data);
    std::vector<std::string> seen;
    SubSkillPtr s =
        cast.Sub("1")
            .Opening()
            .Now(cast::PlayFx{.fxName = "Slash", .isAddToTarget = true, .lifeTime = 0.5f, .fxScale = 2})
            .At(0.1f, cast::PlayFx{.fxName = "Slash", .fxScale = 2})
            .Done();
    // This factor multiplies the trigger's own scale: 1.5 * 2 gives the 3 expected below.
    s->FxScale = 1.5f;
    Start(cast.FirstStep());
    engine::GameObject* fx = s->Fx();
    ASSERT_NE(fx, nullptr);
    // Parented on the surround point, the sub-skill's factor stays.
    EXPECT_EQ(fx->Transform().Parent(), hero.TranSurroundFxStay());
    arena.Step(0.05f);
    // Checked at 0.05 s, before the second trigger starts, so the value comes from the first
    // trigger alone.
    EXPECT_TRUE(Near(fx->Transform().LocalScale(), Vec3::One() * 3.0f));
    arena.Step(0.1f);
    EXPECT_EQ(s->Fx(), fx) << "the second adopts the first one's effect";
    // Two of three still idle means the second trigger took nothing from the pool, even for a
    // moment that lasted until now.
    EXPECT_EQ(Idle("Slash"), 2);
    EXPECT_TRUE(Running(*s));
    arena.Step(0.5f);
    EXPECT_FALSE(Running(*s));
    EXPECT_EQ(Idle("Slash"), 3);
    EXPECT_EQ(Out(), 0);
}

// Covers a trigger that waits for the sub-skill's effect, once with an effect that can be made and
// once with a name the pool has no template for. In both rounds the waiting trigger must be
// released, or a missing effect would hold up the rest of the sub-skill.
TEST_F(EffectCasts, AnAnnouncedEffectOpensTheTriggersWaitingForIt) {
    for (const bool loadable : {true, false}) {
        std::optional<test::ExpectError> missing;
        // Made only in the round that expects the error, and kept in an optional outside the if so
        // that it lives to the end of the round, past the Step in which the load is tried.
        if (!loadable) missing.emplace("no such template");
        CastBuilder cast(hero, *data);
        // The waiting trigger has a lifetime of 1 s for a reason: with 0 it would end in the frame
        // it starts and could not be seen Running at 0.15 s.
        SubSkillPtr s = cast.Sub("1")
                            .Opening()
                            .At(0.1f, cast::PlayFx{.fxName = loadable ? "Slash" : "Missing"})
                            .OnFx(cast::PlayFxAtAtkPos{.fxName = "Warn", .lifeTime = 1})
                            .Done();
        Start(cast.FirstStep());
        arena.Step(0.05f);
        // At 0.05 s the effect trigger, due at 0.1 s, has not started, so the one waiting for it
        // is still Ready. Index 1 follows the order in which the builder was given the triggers.
        EXPECT_EQ(s->Triggers()[1]->triggerState(), TriggerState::Ready);
        arena.Step(0.1f);
        // Without an effect the waiting triggers are released all the same.
        EXPECT_EQ(s->Triggers()[1]->triggerState(), TriggerState::Running) << loadable;
        EXPECT_EQ(s->Fx() != nullptr, loadable);
        s->SkillFinish(false);
    }
    EXPECT_EQ(Out(), 0);
}

// The first half stops at 0.1 s, inside the 0.3 s delay, then runs on to 0.6 s so that a timer
// left alive would have fired. The second half lets the same delay pass and does get an effect,
// which shows that the stop is what prevented it.
TEST_F(EffectCasts, ADelayedEffectIsNeverMadeWhenItsSubSkillEndsFirst) {
    CastBuilder cast(hero, *data);
    SubSkillPtr s =
        cast.Sub("1").Opening().Now(cast::PlayFx{.fxName = "Slash", .delayShowTime = 0.3f}).Done();
    Start(cast.FirstStep());
    arena.Step(0.1f);
    // Running without an effect: the delay counts as part of the trigger's run, not as time before
    // its start.
    EXPECT_EQ(s->Triggers()[0]->triggerState(), TriggerState::Running);
    EXPECT_EQ(s->Fx(), nullptr);
    s->FastStop();
    arena.Step(0.5f);
    EXPECT_EQ(Idle("Slash"), 3);
    EXPECT_EQ(Out(), 0);

    CastBuilder again(hero, *data);
    SubSkillPtr t =
        again.Sub("1").Opening().Now(cast::PlayFx{.fxName = "Slash", .delayShowTime = 0.3f}).Done();
    Start(again.FirstStep());
    arena.Step(0.4f);
    EXPECT_NE(t->Fx(), nullptr);
    t->SkillFinish(false);
    EXPECT_EQ(Out(), 0);
}

// Runs four rounds, by id and by search, each with and without a fighter to find. A missing
// fighter stops the sub-skill inside Start, and the stop must neither run later triggers nor hand
// over to the next sub-skill.
TEST_F(EffectCasts, WithoutItsFighterAnEffectAtATargetStopsTheSubSkillWithoutFollowUps) {
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(kMonster, {6, 0, 0});
    ASSERT_TRUE(monster);
    // The farthest within the trigger's reach of 200.
    data->SearchType = RuneSkillData::SearchEnemyType::MaxDis;
    for (const bool bySearch : {false, true}) {
        for (const bool present : {true, false}) {
            CastBuilder cast(hero, *data);
            // Has no Opening, so starting the first step does not start it; it can be reached only
            // as the follow-up named in Then below. Its trigger staying Ready is the proof that no
            // hand-over took place.
            SubSkillPtr next =
                cast.Sub("2").Now(cast::PlayFxAtAtkPos{.fxName = "Warn", .lifeTime = 5}).Done();
            auto built = cast.Sub("1");
            built.Opening();
            if (bySearch) {
                built.Now(cast::PlayFxBySearchType{.fxName = "Slash", .fxOffset = "0|1|0"});
            } else {
                built.Now(cast::PlayFxAtTargetIdPos{.fxName = "Slash", .fxOffset = "0|1|0"});
            }
            // A trigger due later than the stop. The round without a fighter steps 2.5 s, past
            // this 2 s mark, so a flash that still came would show in the counts.
            built.At(2.0f, cast::PlayCastFx{.fxName = "Flash"});
            SubSkillPtr s = built.Finish<SkillPerf_NextSkill>().Then({next}).Done();
            // By search the enemy must be in reach; by id the target names it.
            monster->SelfTrans().SetPosition(present ? Vec3{6, 0, 0} : Vec3{600, 0, 0});
            // In the round by id, "999" names nobody in the room. In the round by search the
            // monster's own id stays, and what makes it unreachable is its place 600 away against
            // a reach of 200.
            s->SkillTarget()->TargetId = present || bySearch ? monster->OwnerID() : "999";
            arena.Step(0.02f);
            Start(cast.FirstStep());
            const std::string name =
                std::string(bySearch ? "by search" : "by id") + (present ? "" : ", none");
            if (present) {
                ASSERT_NE(s->Fx(), nullptr)
                    << name << " id " << monster->OwnerID() << " ended " << s->HasEnded() << " found "
                    << (arena.Room().GetPlayerCtrl(monster->OwnerID()) != nullptr) << " idle "
                    << Idle("Slash");
                EXPECT_TRUE(
                    Near(s->Fx()->Transform().Position(), monster->SelfTrans().Position() + Vec3{0, 1, 0}))
                    << name;
                EXPECT_TRUE(Running(*s)) << name;
                if (bySearch) {
                    EXPECT_EQ(s->SkillTarget()->TargetId, monster->OwnerID());
                    // The search also leaves the place it found in InitPos, matching the spot
                    // where the effect was put, offset included.
                    EXPECT_TRUE(Near(s->InitPos, s->Fx()->Transform().Position()));
                }
                s->FastStop();
            } else {
                // Stopped at once: out of the running list, every trigger ended, nothing shown.
                EXPECT_FALSE(Running(*s)) << name;
                EXPECT_TRUE(s->HasEnded()) << name;
                for (const auto& trigger : s->Triggers()) EXPECT_TRUE(trigger->IsEnded()) << name;
                // The state was already checked before any time passed; this wait is for late
                // starts, of the flash or of the follow-up.
                arena.Step(2.5f);
                EXPECT_EQ(next->Triggers()[0]->triggerState(), TriggerState::Ready)
                    << name << ": no follow-up";
                EXPECT_EQ(Idle("Slash"), 3) << name;
                EXPECT_EQ(Idle("Flash"), 3) << name;
            }
            EXPECT_EQ(Out(), 0) << name;
        }
    }
}

// The first round lets the 100 ms pass and expects the effect to be detached where it is. The
// second stops before that, and the trigger's timer must not act on an effect which by then
// belongs to someone else.
TEST_F(EffectCasts, AGunEffectRidesItsParentFor100MsAndNotOnceItsTriggerHasEnded) {
    engine::Ref<engine::GameObject> barrel = engine::GameObject::Create("Barrel");
    // One unit away from the start point (3, 1, 0), so that the position check after detaching can
    // tell the effect's own place from the barrel's.
    barrel->Transform().SetPosition({2, 1, 0});
    for (const bool stopEarly : {false, true}) {
        CastBuilder cast(hero, *data);
        SubSkillPtr s =
            cast.Sub("1").Opening().Now(cast::PlayGunFx{.fxName = "Gun", .isAddToTarget = true}).Done();
        s->SetSkillTarget(std::make_shared<SkillTarget_Gun>(
            Vec3{}, Vec3{3, 1, 0}, "0", SkillTargetEnum::Enemy, false, &barrel->Transform()));
        Start(cast.FirstStep());
        engine::Ref<engine::GameObject> fx = s->Fx();
        ASSERT_TRUE(fx);
        EXPECT_EQ(fx->Transform().Parent(), &barrel->Transform());
        if (!stopEarly) {
            // 0.15 s is past the 0.1 s of riding along. The effect has no parent any more, but
            // keeps its world position.
            arena.Step(0.15f);
            EXPECT_EQ(fx->Transform().Parent(), nullptr) << "detached, in place";
            EXPECT_TRUE(Near(fx->Transform().Position(), {3, 1, 0}));
            s->SkillFinish(false);
            continue;
        }
        // Returns the effect to the pool at once. With a single "Gun" in stock, the request below
        // has to get the very same object, and the assertion on it guards that premise.
        s->FastStop();
        // The pool lends the effect to another cast, which hangs it elsewhere.
        engine::Ref<engine::GameObject> lent = pool.GetGO("Gun", true, PoolType::Effect);
        ASSERT_EQ(lent.TryGet(), fx.TryGet());
        engine::Ref<engine::GameObject> other = engine::GameObject::Create("Other");
        lent->Transform().SetParent(&other->Transform(), false);
        // Runs past the moment at which the stopped trigger would have detached its effect. Had
        // its timer survived, the new parent would be gone.
        arena.Step(0.2f);
        EXPECT_EQ(lent->Transform().Parent(), &other->Transform())
            << "the ended trigger's timer left it alone";
        // The test borrowed this one itself, so it gives it back; otherwise Out() would count it
        // at the end.
        pool.RecycleGO(lent->Name(), &lent->Transform());
    }
    EXPECT_EQ(Out(), 0);
}

// The trigger names "Slash", but the effect taken is the projectile of the record that the
// target's SkillId points to. The six-character id stands for a passive skill and gets its first
// child turned; the eight-character one does not.
TEST_F(EffectCasts, AWeaponEffectTakesTheProjectileOfItsSkillAndAPassiveTurnsItsFirstChild) {
    for (const std::string id : {"100013", "20000014"}) {
        Record(id);
        // The blade template carries a child, as weapon effects do.
        engine::Ref<engine::GameObject> blade = pool.GetGO("Weapon", false, PoolType::Effect);
        // Both rounds use the one stocked weapon, so the second adds a second child to it. The
        // checks read child 0, which is the one from the first round.
        engine::GameObject::Create("Mesh", &blade->Transform());
        pool.RecycleGO(blade->Name(), &blade->Transform());
        CastBuilder cast(hero, *data);
        SubSkillPtr s = cast.Sub("1").Opening().Now(cast::PlayWponFx{.fxName = "Slash"}).Done();
        s->SkillTarget()->SkillId = id;
        Start(cast.FirstStep());
        ASSERT_NE(s->Fx(), nullptr);
        EXPECT_EQ(s->Fx()->Name(), "Effect_Weapon");
        const engine::Quat turn = s->Fx()->Transform().Children()[0]->LocalRotation();
        // Compares two truths: the turn must be there for the six-character id and must be absent
        // for the other.
        EXPECT_EQ(turn == engine::Quat::Euler(-270, -90, -90), id.size() == 6) << id;
        // The object goes back to the pool with its child as it is. Without this reset the turn
        // from the first round would still be there in the second, where none is expected.
        s->Fx()->Transform().Children()[0]->SetLocalRotation(engine::Quat::Identity());
        s->SkillFinish(false);
    }
    EXPECT_EQ(Out(), 0);
}

// Side effects belong to their trigger: they are read from it, go back when their own lifetime
// ends, and leave the sub-skill running.
TEST_F(EffectCasts, SideEffectsKeepTheirLifetimeAndGoBackAtTheirEnd) {
    hero.SelfTrans().SetRotation(engine::Quat::Euler(0, 90, 0));
    arena.Step(1.0f);
    // Read after the hero has been stepped for a second, and used for the row whose offset has
    // height 0: there the effect is lifted to the bone, while a height of 0.5 is kept as given.
    const float bone = hero.TranBone()->Position().y;
    // The hero faces yaw 90, so the relative offset (0, 0.5, 1) ends up at (1, 0.5, 0). The bullet
    // point row ignores its offset of (9, 9, 9). Its expected value is a world position, while the
    // others are measured from the hero, and the comparison below treats the two kinds
    // differently.
    const struct {
        const char* name;
        cast::PlayFxAtAtkPos params;
        Vec3 expected;
    } cases[] = {
        {"lifted to the bone",
         {.fxName = "Warn", .lifeTime = 0.3f, .offset = {1, 0, 0}},
         {1, bone - hero.SelfTrans().Position().y, 0}},
        {"own height", {.fxName = "Warn", .lifeTime = 0.3f, .offset = {1, 0.5f, 0}}, {1, 0.5f, 0}},
        {"relative",
         {.fxName = "Warn", .lifeTime = 0.3f, .offset = {0, 0.5f, 1}, .relative = true},
         {1, 0.5f, 0}},
        {"bullet point",
         {.fxName = "Warn", .lifeTime = 0.3f, .offset = {9, 9, 9}, .useBulletPoint = true},
         hero.TranShootStartPoint()->Position()},
    };
    for (const auto& c : cases) {
        CastBuilder cast(hero, *data);
        // The flash at 5 s is not reached in the 0.35 s that are stepped, so the sub-skill still
        // has a trigger waiting when the side effect ends.
        SubSkillPtr s =
            cast.Sub("1").Opening().Now(c.params).At(5.0f, cast::PlayCastFx{.fxName = "Flash"}).Done();
        Start(cast.FirstStep());
        // The cast is unchecked and relies on the effect trigger being the first one given to the
        // builder.
        auto* trigger = static_cast<SkillTrigger::SkillTrigger_PlayFxAtAtkPos*>(s->Triggers()[0].get());
        ASSERT_NE(trigger->fxObject(), nullptr) << c.name;
        EXPECT_TRUE(Near(trigger->fxObject()->Transform().Position(),
                         c.params.useBulletPoint ? c.expected : hero.SelfTrans().Position() + c.expected))
            << c.name;
        EXPECT_EQ(Idle("Warn"), 2);
        arena.Step(0.35f);
        EXPECT_TRUE(trigger->IsEnded()) << c.name;
        EXPECT_EQ(Idle("Warn"), 3) << c.name;
        EXPECT_TRUE(Running(*s)) << "a side effect does not end its sub-skill";
        s->SkillFinish(false);
    }
    // Lifetime 0: gone in the frame it starts.
    CastBuilder cast(hero, *data);
    SubSkillPtr s = cast.Sub("1")
                        .Opening()
                        .Now(cast::PlayFxAtAtkPos{.fxName = "Warn"})
                        .Now(cast::PlayFxAtInitPos{.fxName = "Warn", .offset = {0, 0, 2}})
                        .Done();
    Start(cast.FirstStep());
    EXPECT_TRUE(s->Triggers()[0]->IsEnded());
    EXPECT_TRUE(s->Triggers()[1]->IsEnded());
    // Both triggers took and returned their effect inside Start; no Step lies between.
    EXPECT_EQ(Idle("Warn"), 3);
    s->SkillFinish(false);
    EXPECT_EQ(Out(), 0);
}

// Placed at the aimed fighter but hung on the caster, so from then on it moves with the caster. An
// id that names nobody ends the trigger without taking an effect.
TEST_F(EffectCasts, AnAimedEffectNeedsItsFighterAndFollowsTheCaster) {
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(kMonster, {4, 0, 4});
    ASSERT_TRUE(monster);
    arena.Step(0.02f);
    CastBuilder cast(hero, *data);
    SubSkillPtr s = cast.Sub("1")
                        .Opening()
                        .Now(cast::PlayFxAtAimPos{
                            .fxName = "Warn", .lifeTime = 1, .offset = {0, 1, 0}, .addToTarget = true})
                        .Done();
    s->SkillTarget()->TargetId = monster->OwnerID();
    Start(cast.FirstStep());
    auto* trigger = static_cast<SkillTrigger::SkillTrigger_PlayFxAtAtkPos*>(s->Triggers()[0].get());
    ASSERT_NE(trigger->fxObject(), nullptr);
    // Uses the monster's present position, not the spawn point, so a monster that has moved during
    // the Step does not upset the check.
    EXPECT_TRUE(
        Near(trigger->fxObject()->Transform().Position(), monster->SelfTrans().Position() + Vec3{0, 1, 0}));
    EXPECT_EQ(trigger->fxObject()->Transform().Parent(), &hero.SelfTrans());
    s->SkillFinish(false);

    CastBuilder gone(hero, *data);
    SubSkillPtr t = gone.Sub("1").Opening().Now(cast::PlayFxAtAimPos{.fxName = "Warn", .lifeTime = 1}).Done();
    t->SkillTarget()->TargetId = "999";
    Start(gone.FirstStep());
    EXPECT_TRUE(t->Triggers()[0]->IsEnded());
    EXPECT_EQ(Idle("Warn"), 3);
    t->SkillFinish(false);
    EXPECT_EQ(Out(), 0);
}

// The trigger's effect is also announced as the sub-skill's, so two parties could return it. Once
// the trigger has done so, Fx() must be empty; otherwise the later finish would take the object
// away from whoever borrowed it in between.
TEST_F(EffectCasts, ASelfRotationEffectReturnedByItsTriggerIsNotReturnedAgainByTheFinish) {
    CastBuilder cast(hero, *data);
    SubSkillPtr s =
        cast.Sub("1")
            .Opening()
            .Now(cast::PlayFxInSelfRotation{.fxName = "Turn", .lifeTime = 0.2f, .addToTarget = true})
            .Done();
    Start(cast.FirstStep());
    engine::GameObject* fx = s->Fx();
    ASSERT_NE(fx, nullptr) << "announced as the sub-skill effect";
    EXPECT_EQ(fx->Transform().Parent(), &hero.SelfTrans());
    arena.Step(0.3f);
    EXPECT_EQ(s->Fx(), nullptr);
    EXPECT_EQ(Idle("Turn"), 1);
    // Another cast now has it; the sub-skill's finish must leave it there.
    engine::Ref<engine::GameObject> lent = pool.GetGO("Turn", true, PoolType::Effect);
    // Holds because "Turn" is stocked once. With a second one in the queue, the borrower could get
    // another object and the checks below would prove nothing.
    ASSERT_EQ(lent.TryGet(), fx);
    s->SkillFinish(false);
    EXPECT_TRUE(lent->ActiveSelf());
    EXPECT_EQ(Idle("Turn"), 0);
    pool.RecycleGO(lent->Name(), &lent->Transform());

    // With needFinish its end finishes the sub-skill.
    CastBuilder again(hero, *data);
    SubSkillPtr t =
        again.Sub("1")
            .Opening()
            .Now(cast::PlayFxInSelfRotation{.fxName = "Slash", .lifeTime = 0.2f, .needFinish = true})
            .Done();
    Start(again.FirstStep());
    EXPECT_TRUE(Running(*t));
    arena.Step(0.3f);
    EXPECT_FALSE(Running(*t));
    EXPECT_EQ(Out(), 0);
}

// The shot starts at the fighter already hit and looks for the next one outside the hit history.
// The second monster stands 6 units along z from the first, so the effect has to face that way.
TEST_F(EffectCasts, AChainShotAimsFromTheFighterHitToTheNextOneNotYetStruck) {
    engine::Ref<PlayerCtrl> first = arena.SpawnMonster(kMonster, {4, 0, 0});
    engine::Ref<PlayerCtrl> second = arena.SpawnMonster(kMonster, {4, 0, 6});
    ASSERT_TRUE(first && second);
    arena.Step(0.02f);
    CastBuilder cast(hero, *data);
    SubSkillPtr s =
        cast.Sub("1").Opening().Now(cast::PlayFxAtAutoAimTarget{.fxName = "Slash", .lifeTime = 0.3f}).Done();
    s->SkillTarget()->TargetId = first->OwnerID();
    (*s->HitHistory())[first->OwnerID()] = 0;
    Start(cast.FirstStep());
    engine::GameObject* fx = s->Fx();
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(Near(fx->Transform().Position(), first->TranFx()->Position()));
    // A forward z above 0.9 allows about 25 degrees off the axis.
    EXPECT_GT(fx->Transform().Forward().z, 0.9f) << "towards the second";
    arena.Step(0.4f);
    EXPECT_FALSE(Running(*s));
    EXPECT_EQ(Idle("Slash"), 3);

    // Nobody left to reach: the sub-skill finishes at once, with nothing taken.
    CastBuilder alone(hero, *data);
    SubSkillPtr t =
        alone.Sub("1").Opening().Now(cast::PlayFxAtAutoAimTarget{.fxName = "Slash", .lifeTime = 1}).Done();
    t->SkillTarget()->TargetId = first->OwnerID();
    (*t->HitHistory())[first->OwnerID()] = 0;
    (*t->HitHistory())[second->OwnerID()] = 0;
    Start(alone.FirstStep());
    // Ended inside Start: with both monsters in the history, the search has no candidate left.
    EXPECT_TRUE(t->HasEnded());
    EXPECT_EQ(Out(), 0);
}

// The flash is given no lifetime, so it is still there after a second and goes back with the
// sub-skill's finish. It stays out of Fx(), which is why the test reads it from the trigger.
TEST_F(EffectCasts, ACastFlashLastsUntilTheSubSkillFinishesAndCanFollowTheCaster) {
    CastBuilder cast(hero, *data);
    SubSkillPtr s = cast.Sub("1")
                        .Opening()
                        .Now(cast::PlayCastFx{.fxName = "Flash", .fxOffset = {0, 1, 0}, .justFollow = true})
                        .Done();
    Start(cast.FirstStep());
    auto* trigger = static_cast<SkillTrigger::SkillTrigger_PlayCastFx*>(s->Triggers()[0].get());
    ASSERT_NE(trigger->fxObject(), nullptr);
    EXPECT_EQ(s->Fx(), nullptr) << "not announced";
    // Moved after the effect was placed, so only an effect that follows can match the new
    // position.
    hero.SelfTrans().SetPosition({3, 0, 0});
    arena.Step(1.0f);
    EXPECT_FALSE(trigger->IsEnded());
    EXPECT_TRUE(Near(trigger->fxObject()->Transform().Position(), hero.TranFx()->Position() + Vec3{0, 1, 0}));
    s->SkillFinish(false);
    EXPECT_EQ(Idle("Flash"), 3);
    EXPECT_EQ(Out(), 0);
}

// The deaths fall between the starts. At 0.05 s just the flash is out; at 0.25 s the delayed
// slash, shown at 0.1 + 0.1 = 0.2 s, and the warning have joined it; at 0.6 s the blade, due at
// 0.3 s, is out too. Each round needs a new caster, since the last one is dead.
TEST_F(EffectCasts, ACastWhoseCasterDiesMidwayLeavesNothingOutsideThePool) {
    for (const float deathAt : {0.05f, 0.25f, 0.6f}) {
        engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(kMonster, {3, 0, 3});
        ASSERT_TRUE(caster);
        arena.Step(0.02f);
        CastBuilder cast(*caster, *data);
        cast.Sub("1")
            .Opening()
            .Now(cast::PlayCastFx{.fxName = "Flash"})
            .At(0.1f,
                cast::PlayFx{.fxName = "Slash", .isAddToTarget = true, .lifeTime = 1, .delayShowTime = 0.1f})
            .At(0.2f, cast::PlayFxAtAtkPos{.fxName = "Warn", .lifeTime = 0.8f, .addToTarget = true});
        // A second piece of the cast with its own announced effect.
        cast.Sub("2").Opening().At(
            0.3f, cast::PlayFxInSelfRotation{.fxName = "Blade", .lifeTime = 2, .addToTarget = true});
        Start(cast.FirstStep());
        arena.Step(deathAt);
        caster->OnDeath(hero.OwnerID());
        // Long enough for every start and lifetime of the cast to pass, the last being the blade's
        // at 0.3 + 2 = 2.3 s.
        arena.Step(3.0f);
        // Out() skips destroyed objects, so the idle counts below are needed as well: an effect
        // that perished while hanging on the caster would leave fewer than 3.
        EXPECT_EQ(Out(), 0) << deathAt;
        for (const char* name : {"Slash", "Warn", "Blade", "Flash"})
            EXPECT_EQ(Idle(name), 3) << name << " " << deathAt;
    }
}

}  // namespace
}  // namespace game
