/*
 * Takes single sub-skills through delay, start, finish, shut-down and fast stop, and counts how
 * often their trigger starts and ends. The fixture's Make() builds a sub-skill without a caster,
 * StartLogic() sets it going, Run() moves the world's frames, and messages are sent on the
 * sub-skill's own bus. Further tests cover the pooled effect a sub-skill holds, returns or hands
 * on, its vanish effects, the merging of two targets, and what is read from the main id.
 */
#include "fight/skill/sub_skill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/finish/next_skill_perfs.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/triggers/skill_trigger_base.h"
#include "foundation/pool/pool_world.h"
#include "foundation/timers/timer_system.h"

namespace game {
namespace {

using SkillTrigger::SkillTriggerBase;
using SkillTrigger::SkillTriggerManager;

/// Counts its starts and ends.
class Counted : public SkillTriggerBase {
public:
    // Keeps the addresses of the caller's counters, so these must outlive the trigger.
    Counted(SubSkillBase& s, int& starts, int& ends)
        : SkillTriggerBase(1, s, nullptr), _starts(&starts), _ends(&ends) {}
    // The base call stays, so that the trigger still goes through its ordinary start.
    void Start() override {
        ++*_starts;
        SkillTriggerBase::Start();
    }
    void End() override {
        ++*_ends;
        SkillTriggerBase::End();
    }

private:
    int* _starts;
    int* _ends;
};

// Sub-skills without a caster (limited to nobody's life), in a world with a pool, the timer
// service and the trigger manager.
struct SubSkills : testing::Test {
    // Members are built in this order, and it matters: the world must exist before Start() uses it
    // to get the pool, and the holder before the manager is added to it.
    test::PoolWorld game;
    GamePool& pool = Start(game);
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("GameModeManager");
    SkillTriggerManager& manager = holder->AddComponent<SkillTriggerManager>();
    int starts = 0;
    int ends = 0;

    // Static because it runs while the fixture is still being built. The templates are written
    // before Started(), so they are in place when the pool is first used.
    static GamePool& Start(test::PoolWorld& g) {
        g.WriteTemplate("KQ_Skill/NewEffect/Shot");
        g.WriteTemplate("KQ_Skill/NewEffect/Puff");
        g.WriteTemplate("KQ_Skill/NewEffect/109019");
        return g.Started();
    }
    // All sub-skills made here share one main id and report to the fixture's two counters. Without
    // a delay the trigger starts inside StartLogic(), with no frame run.
    SubSkillPtr Make(float delay = 0.0f) {
        auto s = std::make_shared<SubSkillBase>();
        s->Init("20000013", "200000131", "");
        s->SetUseLimits(SubSkillBase::UseLimits::None);
        s->SetStartParam(delay);
        s->SetTriggers({std::make_shared<Counted>(*s, starts, ends)});
        s->SetSkillPerf(std::make_unique<SkillPerfBase>(*s));
        return s;
    }
    // Turns seconds into frames at 60 a second: 0.25 gives 15, 0.1 gives 6. Rounding keeps a
    // product just below a whole number from losing a frame.
    void Run(float seconds) { game.World().Run(static_cast<int>(std::lround(seconds * 60.0f))); }
};

TEST_F(SubSkills, ADelayedStartWaitsItsDelayOfGameTime) {
    auto s = Make(0.25f);
    s->StartLogic("");
    // Twelve frames, short of the fifteen the delay needs.
    Run(0.2f);
    EXPECT_EQ(starts, 0);
    // Sixty frames then pass without any game time, so the delay stands still. The last six bring
    // it to eighteen, past its end.
    game.World().SetTimeScale(0.0f);
    Run(1.0f);
    EXPECT_EQ(starts, 0);
    game.World().SetTimeScale(1.0f);
    Run(0.1f);
    EXPECT_EQ(starts, 1);
}

TEST_F(SubSkills, ASubSkillEndedDuringItsDelayNeverStarts) {
    const struct {
        const char* name;
        void (*stop)(SubSkillBase&);
    } cases[] = {
        {"finished", [](SubSkillBase& s) { s.SkillFinish(false); }},
        {"shut down", [](SubSkillBase& s) { FightBus<FightMsg::SkillShutDown>::Send(s.Notify()); }},
        {"fast-stopped", [](SubSkillBase& s) { s.FastStop(); }},
    };
    for (const auto& c : cases) {
        starts = 0;
        auto s = Make(0.25f);
        s->StartLogic("");
        Run(0.1f);
        c.stop(*s);
        // Long enough to pass the end of the delay, so a start still pending would show in the
        // count. The manager's empty list shows that no trigger was left with it either.
        Run(0.5f);
        EXPECT_EQ(starts, 0) << c.name;
        EXPECT_EQ(manager.LiveCount(), 0u) << c.name;
        EXPECT_TRUE(s->HasEnded()) << c.name;
    }
}

TEST_F(SubSkills, AfterAFinishTheBusReachesNobody) {
    auto s = Make();
    s->StartLogic("");
    EXPECT_EQ(starts, 1);
    FightBus<FightMsg::SkillFinish>::Send(s->Notify(), true);
    EXPECT_EQ(ends, 1);
    // A second finish message, and any other, is heard by no one.
    FightBus<FightMsg::SkillFinish>::Send(s->Notify(), true);
    engine::Ref<engine::GameObject> fx = pool.GetGO("Shot", true, PoolType::Effect);
    // A sub-skill still listening would take this effect as its own, which the null check on Fx()
    // rules out.
    FightBus<FightMsg::CreateFx>::Send(s->Notify(), *fx);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(s->Fx(), nullptr);
}

TEST_F(SubSkills, AnEffectIsReturnedAtMostOnceAndNeverOnceHandedOn) {
    auto s = Make();
    s->StartLogic("");
    engine::Ref<engine::GameObject> fx = pool.GetGO("Shot", true, PoolType::Effect);
    FightBus<FightMsg::CreateFx>::Send(s->Notify(), *fx);
    ASSERT_EQ(s->Fx(), fx.Get());
    s->SkillFinish(false);
    EXPECT_EQ(pool.IdleCount("Effect_Shot"), 1);
    // Giving the effect back also clears the pointer; the late fast stop below depends on that.
    EXPECT_EQ(s->Fx(), nullptr);

    // The pool lends it to another cast; a late fast stop of the first must not take it back.
    engine::Ref<engine::GameObject> again = pool.GetGO("Shot", true, PoolType::Effect);
    // The rest of the test means something only if the pool lends the very same object again.
    ASSERT_EQ(again.Get(), fx.Get());
    s->FastStop();
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(pool.IdleCount("Effect_Shot"), 0);

    // Handed on, it is the receiver's to return.
    auto t = Make();
    t->SetFx(again.Get());
    // HandOnFx() returns the effect and lets go of it, so the fast stop that follows finds nothing
    // to return.
    EXPECT_EQ(t->HandOnFx(), again.Get());
    t->FastStop();
    EXPECT_TRUE(again->ActiveSelf());
}

TEST_F(SubSkills, VanishEffectsShowAtTheEffectAndNoneWithoutOne) {
    RuneFxData fxData;
    fxData.disappear = "Puff|109019";
    // Stored under the main id that Make() uses, since the vanish effects are found through it.
    // The bar separates two effect names.
    SkillTrigger::ParseSkillTxt::Instance().RuneSkillDic["20000013"] = std::make_shared<RuneSkillData>(
        "20000013", nullptr, FunctionType::Damage, DamageType::Fixed, 0.0f, 0.0f,
        std::make_shared<PointerDt>(), std::make_shared<RuneFxData>(fxData), Element::None);
    auto s = Make();
    const size_t out = pool.RunningFxs().size();
    s->PlayHitFx();
    EXPECT_EQ(pool.RunningFxs().size(), out);

    engine::Ref<engine::GameObject> fx = pool.GetGO("Shot", true, PoolType::Effect);
    fx->Transform().SetPosition({3.0f, 0.0f, 4.0f});
    s->SetFx(fx.Get());
    s->PlayHitFx();
    // Three more are running: the "Shot" itself and the two vanish effects. The loop starts at out
    // + 1 to pass over the "Shot".
    ASSERT_EQ(pool.RunningFxs().size(), out + 3);
    for (size_t i = out + 1; i < pool.RunningFxs().size(); ++i) {
        const engine::Ref<engine::GameObject>& hit = pool.RunningFxs()[i];
        EXPECT_EQ(hit->Transform().Position().x, 3.0f) << hit->Name();
        EXPECT_EQ(hit->Transform().Position().z, 4.0f) << hit->Name();
    }
    EXPECT_NEAR(pool.RunningFxs().back()->Transform().EulerAngles().y, 45.0f, 0.01f);
    // Without lifetimes of their own they go back 300 ms later, on wall-clock time.
    game.World().SetTimeScale(0.0f);
    // 21 frames, just over the 18 that make up 300 ms.
    Run(0.35f);
    EXPECT_EQ(pool.IdleCount("Effect_Puff"), 1);
    EXPECT_EQ(pool.IdleCount("Effect_109019"), 1);
}

TEST_F(SubSkills, CombineAddsPositionsAndAnglesAndCopiesTheRest) {
    auto s = Make();
    // The angles come first and the position second, as the sums show: 30 + 90 = 120 degrees about
    // y, and (0,0,1) + (1,0,2) = (1,0,3).
    s->SetSkillTarget(std::make_shared<SkillTarget>(engine::Vec3{0, 30, 0}, engine::Vec3{0, 0, 1}, "0",
                                                    SkillTargetEnum::Enemy, false));
    SkillTarget cast({0, 90, 0}, {1, 0, 2}, "102", SkillTargetEnum::Teammate, true);
    cast.TargerPos = {5, 0, 5};
    cast.SkillId = "20000013";
    // Only start position and angles are added up. Target id, type, the relative flag, the target
    // position and the skill id take the values of the argument.
    s->Combine(cast);
    const SkillTarget& own = *s->SkillTarget();
    EXPECT_EQ(own.StartPos, (engine::Vec3{1, 0, 3}));
    EXPECT_EQ(own.StartEuler, (engine::Vec3{0, 120, 0}));
    EXPECT_EQ(own.TargetId, "102");
    EXPECT_EQ(own.TargetType, SkillTargetEnum::Teammate);
    EXPECT_TRUE(own.RelativeEuler);
    EXPECT_EQ(own.TargerPos, (engine::Vec3{5, 0, 5}));
    EXPECT_EQ(own.SkillId, "20000013");
}

TEST_F(SubSkills, TheMainIdTellsPassiveAndElement) {
    // The rows follow the digits of the id. A leading 1 means passive and a leading 2 does not; a
    // second digit of 1 gives Fire, 3 Water and 4 Thunder, while 0 and 9 give no element.
    const struct {
        const char* id;
        bool passive;
        Element element;
    } cases[] = {{"21000052", false, Element::Fire}, {"24000052", false, Element::Thunder},
                 {"100021", true, Element::None},    {"130021", true, Element::Water},
                 {"2000", false, Element::None},     {"29000052", false, Element::None}};
    for (const auto& c : cases) {
        SubSkillBase s;
        // Init() alone settles both answers; no trigger, target or start is needed.
        s.Init(c.id, std::string(c.id) + "1", "");
        EXPECT_EQ(s.IsPassiveSkill(), c.passive) << c.id;
        EXPECT_EQ(s.skillElement(), c.element) << c.id;
    }
}

}  // namespace
}  // namespace game
