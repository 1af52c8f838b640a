// Casts written with the builder, run on real fighters: conditions, numbering, finish
// behaviours and their follow-ups, hit histories and ends in mid-call.
#include "fight/skill/cast_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/finish/next_skill_perfs.h"
#include "fight/skill/triggers/skill_trigger_base.h"
#include "fight/skill/triggers/trigger_conditions.h"
#include "fight/support/arena.h"
#include "foundation/core/layer_manager.h"
#include "support/log_guard.h"

namespace game {

namespace SkillTrigger {
// The two names are declared ahead because the parameter structs below alias them as `Trigger`,
// while the trigger constructors further down take those structs. Neither side could come first
// without these declarations.
class SkillTrigger_Note;
class SkillTrigger_ShowFx;
}  // namespace SkillTrigger

namespace cast {
/// Writes its text into the journal when it starts; ends its sub-skill when asked.
struct Note {
    using Trigger = SkillTrigger::SkillTrigger_Note;
    std::string text;
    // Points at storage owned by the test and must outlive the trigger, since `End` may still
    // write to it. With null the trigger runs the same but writes nothing.
    std::vector<std::string>* journal = nullptr;
    /// Sends `SkillFinish` with this flag at its start.
    int finish = -1;
    bool endAtStart = false;
};
/// Stands for an effect-playing trigger: it takes a pooled effect and announces it.
struct ShowFx {
    using Trigger = SkillTrigger::SkillTrigger_ShowFx;
    std::string fxName = "Shot";
};
}  // namespace cast

namespace SkillTrigger {

class SkillTrigger_Note : public SkillTriggerBase {
public:
    // The parameters are copied into `_p`, so a temporary such as the one the fixture's `Note`
    // returns may be passed. The index is kept a second time in `_number`, which lets the journal
    // show the number the builder gave.
    SkillTrigger_Note(int index, SubSkillBase& subSkill, ConditionPtr condition, const cast::Note& params)
        : SkillTriggerBase(index, subSkill, std::move(condition)), _p(params), _number(index) {}
    // Writes the text and number, for example "a#1", before it sends or ends anything. A finish
    // sent from here can end this same trigger before `Send` returns, so the start line has to be
    // in the journal first.
    void Start() override {
        SkillTriggerBase::Start();
        if (_p.journal) _p.journal->push_back(_p.text + "#" + std::to_string(_number));
        // A negative flag sends nothing, 0 sends `false` and 1 sends `true`. The message goes out
        // on the bus of the trigger's own sub-skill, so other casts do not hear it.
        if (_p.finish >= 0) FightBus<FightMsg::SkillFinish>::Send(SubSkill().Notify(), _p.finish == 1);
        if (_p.endAtStart) End();
    }
    void End() override {
        // The check must come before the base call, which marks the trigger as ended; after it the
        // line would not be written. It also keeps a repeated `End` from writing twice. A trigger
        // that never started still writes its end line, which shows that it was ended and not just
        // dropped.
        if (!IsEnded() && _p.journal) _p.journal->push_back(_p.text + " end");
        SkillTriggerBase::End();
    }

private:
    cast::Note _p;
    int _number;
};

class SkillTrigger_ShowFx : public SkillTriggerBase {
public:
    SkillTrigger_ShowFx(int index, SubSkillBase& subSkill, ConditionPtr condition, const cast::ShowFx& params)
        : SkillTriggerBase(index, subSkill, std::move(condition)), _p(params) {}
    bool IsPlayFx() const override { return true; }
    void Start() override {
        SkillTriggerBase::Start();
        // No effect templates ship with the game yet: an object named as a pooled one serves.
        engine::Ref<engine::GameObject> fx = engine::GameObject::Create("Effect_" + _p.fxName);
        // The sub-skill takes the object from this message: after the start a test can read it
        // back through `Fx()`. Conditions made with `OnFx` open on the same message.
        FightBus<FightMsg::CreateFx>::Send(SubSkill().Notify(), *fx);
    }

private:
    cast::ShowFx _p;
};

}  // namespace SkillTrigger

namespace {

using engine::Vec3;

constexpr int kMonster = 1;

// Builds a record with just enough data for a cast: no damage values and a target side, stored as
// an int in the effect data. The side comes back as the `TargetType` of the sub-skill's aim.
RuneSkillData Record(const std::string& id, SkillTargetEnum side = SkillTargetEnum::Enemy) {
    auto fx = std::make_shared<RuneFxData>();
    fx->skillTarget = static_cast<int>(side);
    return RuneSkillData(id, nullptr, FunctionType::Damage, DamageType::Fixed, 0.0f, 0.0f,
                         std::make_shared<PointerDt>(), fx, Element::None);
}

// Holds one hero at the origin, one record and one journal, all fresh for each test. Time moves
// when a test calls `arena.Step`, so whatever is seen before the first step happened inside the
// calls themselves.
struct Casts : testing::Test {
    // Before the arena: the arena's end ends the triggers still running, which write to it.
    std::vector<std::string> journal;
    test::Arena arena;
    // A reference to a fighter spawned by the arena, so it has to be declared after it: members
    // are initialised in the order of their declaration.
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    RuneSkillData data = Record("20000013");

    cast::Note Note(const std::string& text) { return {.text = text, .journal = &journal}; }
    // Starts a whole step under the hero's id. Tests in which a monster casts loop by hand,
    // because they must pass the monster's id instead.
    void Start(const SubSkillQueue& step) {
        for (const auto& s : step) s->StartLogic(hero.OwnerID());
    }
    // Empties the journal as it returns it, so an expectation sees just what was written since the
    // last call. A bare `Take()` throws away lines the test does not care about.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(Casts, TheBuilderNamesAimsAndNumbersAsWritten) {
    CastBuilder cast(hero, data);
    cast.Sub("1").Opening().At(0.0f, Note("a")).Index(5).Now(Note("b")).Now(Note("c"));
    // Not marked as `Opening`, so it stays out of the first step, whose size is therefore 1.
    cast.Sub("_2");
    ASSERT_EQ(cast.FirstStep().size(), 1u);
    const SubSkillBase& first = *cast.FirstStep()[0];
    // The id is the record's id with the suffix appended: "20000013" and "1" give "200000131".
    EXPECT_EQ(first.SubSkillId(), "200000131");
    EXPECT_EQ(first.MainSkillId(), "20000013");
    EXPECT_EQ(first.AtkerId(), hero.OwnerID());
    EXPECT_EQ(first.SkillSideId(), hero.SideID());
    ASSERT_TRUE(first.SkillTarget());
    EXPECT_EQ(first.SkillTarget()->TargetId, "0");
    EXPECT_EQ(first.SkillTarget()->TargetType, SkillTargetEnum::Enemy);
    EXPECT_EQ(first.SkillTarget()->StartPos, (Vec3{0, 0, 0}));
    ASSERT_EQ(first.Triggers().size(), 3u);
    // No `Finish` was asked for, yet a finish behaviour is there: the builder leaves none of its
    // sub-skills here without one.
    ASSERT_NE(first.SkillPerf(), nullptr);
    Start(cast.FirstStep());
    // Numbered 1, then from the given 5; the ids carry the numbers.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a#1", "b#5", "c#6"}));
    // After the caster's id come 8 characters of the record's id, 1 of the suffix and 1 of the
    // trigger number: "20000013", "1", "5". That is the 10 added to the length; whatever follows
    // in the id is not compared.
    EXPECT_EQ(first.Triggers()[1]->TriggerId().substr(0, hero.OwnerID().size() + 10),
              hero.OwnerID() + "2000001315");
}

TEST_F(Casts, ConditionsOpenOnTimeAnimationEffectKeyAndChance) {
    // An animation event before the condition exists does not count.
    FightBus<AnimationEvent::UseSkill>::Send(hero.Notify(), "StartAttack");
    CastBuilder cast(hero, data);
    auto built = cast.Sub("1");
    built.Opening()
        .At(0.3f, Note("time"))
        .On("StartAttack", Note("anim"))
        .OnFx(Note("fx"))
        .OnKey("Land", Note("key"))
        .Chance(100, Note("sure"));
    // The pointer is kept because the conditions listen in different places: animation events go
    // to the hero's bus, effect and key messages to the bus of this sub-skill.
    SubSkillPtr s = built.Done();
    Start(cast.FirstStep());
    // A chance of 100 opens at once, without a step. It is the fifth trigger written, hence the
    // number.
    EXPECT_EQ(Take(), (std::vector<std::string>{"sure#5"}));
    // The clock reaches 0.2 and then 0.25, still short of 0.3, and the two messages between carry
    // names nobody waits for. So nothing may start.
    arena.Step(0.2f);
    FightBus<AnimationEvent::UseSkill>::Send(hero.Notify(), "EndAttack");
    FightBus<FightMsg::BroadConditionTrigger>::Send(s->Notify(), "Jump");
    arena.Step(0.05f);
    EXPECT_TRUE(Take().empty());
    FightBus<AnimationEvent::UseSkill>::Send(hero.Notify(), "StartAttack");
    FightBus<FightMsg::BroadConditionTrigger>::Send(s->Notify(), "Land");
    engine::Ref<engine::GameObject> fx = engine::GameObject::Create("Effect_Shot");
    FightBus<FightMsg::CreateFx>::Send(s->Notify(), *fx);
    arena.Step(0.1f);
    // The three opened by messages start in the next update, in order; the time a frame later.
    EXPECT_EQ(Take(), (std::vector<std::string>{"anim#2", "fx#3", "key#4", "time#1"}));
}

TEST_F(Casts, AnAnimationConditionLeavesTheCastersBusWithItsCast) {
    const uint16_t key = FightBus<AnimationEvent::UseSkill>::Key;
    const int before = hero.Notify().ListenerCount(key);
    {
        CastBuilder cast(hero, data);
        cast.Sub("1").Opening().On("StartAttack", Note("a")).On("EndAttack", Note("b"));
        // Counted before the cast starts: the conditions listen from the moment they are built,
        // one listener for each of the two.
        EXPECT_EQ(hero.Notify().ListenerCount(key), before + 2);
        Start(cast.FirstStep());
        cast.FirstStep()[0]->FastStop();
        arena.Step(0.1f);
    }
    EXPECT_EQ(hero.Notify().ListenerCount(key), before);
}

TEST_F(Casts, FinishKindsStartTheirFollowUpsWhenTheySay) {
    const struct {
        const char* name;
        bool canBreak;
        int finishFlag;  // -1: shut down instead
        bool followed;
    } cases[] = {
        {"chain on a finish", false, 0, true},    {"chain on a shut-down", false, -1, true},
        {"breakable by time", true, 0, false},    {"breakable by a hit", true, 1, true},
        {"breakable shut down", true, -1, false},
    };
    for (const auto& c : cases) {
        CastBuilder cast(hero, data);
        // Built without `Opening`, so starting the first step leaves it alone and a "next#1" in
        // the journal can come only from the finish behaviour.
        SubSkillPtr next = cast.Sub("2").Now(Note("next")).Done();
        auto first = cast.Sub("1");
        first.Opening().Now(Note("first"));
        if (c.canBreak) {
            first.Finish<SkillPerf_NextSkillCanBreak>();
        } else {
            first.Finish<SkillPerf_NextSkill>();
        }
        first.Then({next});
        SubSkillPtr s = first.Done();
        Start(cast.FirstStep());
        Take();
        if (c.finishFlag < 0) {
            FightBus<FightMsg::SkillShutDown>::Send(s->Notify());
        } else {
            FightBus<FightMsg::SkillFinish>::Send(s->Notify(), c.finishFlag == 1);
        }
        const auto seen = Take();
        EXPECT_EQ(seen.front(), "first end") << c.name;
        // A chain starts its follow-up on either message. The breakable kind starts it only on a
        // finish with flag `true`, so a finish by time or a shut-down gives 0 here.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "next#1"), c.followed ? 1 : 0) << c.name;
        // The bus is clean: a second finish starts nothing more.
        FightBus<FightMsg::SkillFinish>::Send(s->Notify(), true);
        EXPECT_TRUE(Take().empty()) << c.name;
    }
}

TEST_F(Casts, AnInheritingFollowUpStartsWhereTheEffectEnded) {
    CastBuilder cast(hero, data);
    SubSkillPtr boom = cast.Sub("2").Now(Note("boom")).Done();
    // Every value here differs from what the shot should hand over, so the checks below fail if
    // any of them is left untouched.
    boom->SetSkillTarget(
        std::make_shared<SkillTarget>(Vec3{1, 1, 1}, Vec3{9, 9, 9}, "102", SkillTargetEnum::Self, true));
    SubSkillPtr shot = cast.Sub("1")
                           .Opening()
                           .Now(cast::ShowFx{})
                           .Finish<SkillPerf_NextSkillInheritPos>()
                           .Then({boom})
                           .Done();
    shot->SkillTarget()->StartEuler = {0, 45, 0};
    // Set apart from the effect's later position (4, 0.5, 6), so the test can tell the place where
    // the effect ended from the place where the shot began. The angle, in contrast, is taken from
    // the shot's aim.
    shot->SkillTarget()->StartPos = {1, 0, 1};
    Start(cast.FirstStep());
    engine::GameObject* fx = shot->Fx();
    ASSERT_NE(fx, nullptr);
    fx->Transform().SetPosition({4, 0.5f, 6});
    shot->SkillFinish(false);
    const SkillTarget& aim = *boom->SkillTarget();
    EXPECT_EQ(aim.StartPos, (Vec3{4, 0.5f, 6}));
    EXPECT_EQ(aim.StartEuler, (Vec3{0, 45, 0}));
    EXPECT_EQ(aim.TargetId, "0");
    EXPECT_EQ(aim.TargetType, SkillTargetEnum::Enemy);
    EXPECT_FALSE(aim.RelativeEuler);
    EXPECT_EQ(Take(), (std::vector<std::string>{"boom#1"}));
    EXPECT_EQ(shot->Fx(), nullptr);
}

TEST_F(Casts, AKillReadyAttackPlaysOnOnceItsEffectIsOut) {
    for (const bool effectOut : {false, true}) {
        CastBuilder cast(hero, data);
        SubSkillPtr next = cast.Sub("2").Now(Note("next")).Done();
        auto built = cast.Sub("1");
        built.Opening().Now(Note("swing"));
        if (effectOut) {
            built.Now(cast::ShowFx{});
        } else {
            // No time passes before the shut-down, so an effect due at 5 seconds is certainly not
            // out yet.
            built.At(5.0f, cast::ShowFx{});
        }
        SubSkillPtr s = built.Finish<SkillPerf_NextSkillKillReady>().Then({next}).Done();
        Start(cast.FirstStep());
        Take();
        // With the effect out the shut-down is ignored and the swing runs on. Without it
        // everything ends at once, the effect trigger that never started included, and the
        // follow-up is skipped.
        FightBus<FightMsg::SkillShutDown>::Send(s->Notify());
        if (effectOut) {
            EXPECT_TRUE(Take().empty());
            EXPECT_FALSE(s->Triggers()[0]->IsEnded());
            // It still finishes by its own triggers, with its follow-ups.
            FightBus<FightMsg::SkillFinish>::Send(s->Notify(), false);
            EXPECT_EQ(Take(), (std::vector<std::string>{"swing end", "next#1"}));
        } else {
            EXPECT_EQ(Take(), (std::vector<std::string>{"swing end"}));
            for (const auto& t : s->Triggers()) EXPECT_TRUE(t->IsEnded());
        }
    }
}

TEST_F(Casts, ADelayedFollowUpStartsAtTheSameFighterAfterGameTime) {
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(kMonster, {3, 0, 0});
    ASSERT_TRUE(monster);
    CastBuilder cast(hero, data);
    SubSkillPtr next = cast.Sub("2").Now(Note("next")).Done();
    SubSkillPtr s = cast.Sub("1")
                        .Opening()
                        .Now(Note("hit"))
                        .Finish<SkillPerf_NextSkillSameTarget_Delay>(0.1f)
                        .Then({next})
                        .Done();
    s->SkillTarget()->TargetId = monster->OwnerID();
    Start(cast.FirstStep());
    Take();
    s->SkillFinish(true);
    // Until then the triggers run on, but the bus is already clean.
    EXPECT_TRUE(Take().empty());
    // 0.05 is within the delay of 0.1; the next step brings the total to 0.15 and passes it.
    arena.Step(0.05f);
    EXPECT_TRUE(Take().empty());
    arena.Step(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"hit end", "next#1"}));
    EXPECT_EQ(next->SkillTarget()->TargetId, monster->OwnerID());
}

TEST_F(Casts, AFollowUpLimitedToItsCastersLifeDoesNothingAfterTheDeath) {
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(kMonster, {3, 0, 0});
    ASSERT_TRUE(monster);
    CastBuilder cast(*monster, data);
    SubSkillPtr alive = cast.Sub("2").Now(Note("alive")).Done();
    SubSkillPtr always = cast.Sub("3").Now(Note("always")).Done();
    // Lifts the limit to the caster's life. `alive` keeps the default, so the two follow-ups
    // differ in this alone and the journal shows its effect.
    always->SetUseLimits(SubSkillBase::UseLimits::None);
    SubSkillPtr s = cast.Sub("1")
                        .Opening()
                        .At(9.0f, Note("wait"))
                        .Finish<SkillPerf_NextSkill>()
                        .Then({alive, always})
                        .Done();
    for (const auto& sub : cast.FirstStep()) sub->StartLogic(monster->OwnerID());
    // The death shuts the caster's running sub-skills down.
    monster->OnDeath(hero.OwnerID());
    EXPECT_TRUE(s->HasEnded());
    arena.Step(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"wait end", "always#1"}));
}

TEST_F(Casts, TheRunningListHoldsWhatRunsAndNothingStoppedBeforeItsStart) {
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(kMonster, {3, 0, 0});
    ASSERT_TRUE(monster);
    SkillComponentBase* skills = monster->SkillComponent();
    if (!skills) GTEST_SKIP() << "the arena's monsters have no skill component yet";
    CastBuilder cast(*monster, data);
    SubSkillPtr running = cast.Sub("1").Opening().At(9.0f, Note("running")).Done();
    SubSkillPtr late = cast.Sub("2").Opening().Delay(0.25f).At(9.0f, Note("late")).Done();
    SubSkillPtr swing = cast.Sub("3").Opening().At(9.0f, Note("swing")).Done();
    SubSkillPtr deathFx = cast.Sub("4").Opening().At(9.0f, Note("death fx")).Done();
    deathFx->SetUseLimits(SubSkillBase::UseLimits::None);
    for (const auto& sub : cast.FirstStep()) sub->StartLogic(monster->OwnerID());
    // Counts instead of searching, so a sub-skill listed twice would show as 2.
    const auto listed = [&](const SubSkillPtr& s) {
        return std::count(skills->RunningList().begin(), skills->RunningList().end(), s);
    };
    EXPECT_EQ(listed(running), 1);
    EXPECT_EQ(listed(late), 0);
    // A fear comes during the delay: the delayed piece never joins, and the AI is not stalled.
    late->FastStop();
    // Goes well past the delay of 0.25, so a start that was still pending would have happened by
    // now.
    arena.Step(0.5f);
    EXPECT_EQ(listed(late), 0);
    EXPECT_EQ(arena.Triggers().GetTrigger(late->Triggers()[0]->TriggerId()), nullptr);
    // Leaving early keeps the triggers running.
    FightBus<FightMsg::AdvanceSkillFinish>::Send(running->Notify());
    EXPECT_EQ(listed(running), 0);
    EXPECT_FALSE(running->Triggers()[0]->IsEnded());
    // The death shuts down what is limited to the caster's life; the death effect runs on.
    Take();
    skills->Dead();
    // `running` writes no end line here: it left the list with the early finish, and the death
    // reaches what is still listed.
    EXPECT_EQ(Take(), (std::vector<std::string>{"swing end"}));
    EXPECT_EQ(listed(swing), 0);
    EXPECT_EQ(listed(deathFx), 1);
    EXPECT_FALSE(deathFx->Triggers()[0]->IsEnded());
}

TEST_F(Casts, ASubSkillFinishedInsideItsOwnFirstUpdateStopsCleanly) {
    CastBuilder cast(hero, data);
    cast::Note ender = Note("ender");
    // Makes the trigger send `SkillFinish` with `true` from inside its own `Start`, while the
    // sub-skill is still going through its triggers.
    ender.finish = 1;
    SubSkillPtr next = cast.Sub("2").Now(Note("next")).Done();
    cast.Sub("1").Opening().Now(ender).Now(Note("later")).Finish<SkillPerf_NextSkill>().Then({next});
    Start(cast.FirstStep());
    // The later trigger was ended by the finish before it was handed to the manager.
    EXPECT_EQ(Take(), (std::vector<std::string>{"ender#1", "ender end", "later end", "next#1"}));
    arena.Step(0.1f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Casts, AHitHistoryLetsEachFighterBeHitOncePerInterval) {
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(kMonster, {3, 0, 0});
    ASSERT_TRUE(monster);
    CastBuilder cast(hero, data);
    SubSkillPtr s = cast.Sub("1").Opening().Done();
    engine::Ref<engine::GameObject> wall = engine::GameObject::Create("Wall");
    wall->SetLayer(LayerManager::LAYER_WALL);
    auto& wallCollider = wall->AddComponent<engine::BoxCollider>();
    ASSERT_NE(monster->CtrlController.TryGet(), nullptr);
    engine::Collider& monsterBody = *monster->CtrlController.TryGet();
    ASSERT_NE(hero.CtrlController.TryGet(), nullptr);
    engine::Collider& heroBody = *hero.CtrlController.TryGet();

    // A wall is not held back by the interval: the same collider passes twice in the same instant.
    EXPECT_TRUE(s->CheckHistory(wallCollider, 0.5f));
    EXPECT_TRUE(s->CheckHistory(wallCollider, 0.5f));
    EXPECT_FALSE(s->CheckHistory(heroBody, 0.5f));  // the caster, for an enemy skill
    EXPECT_TRUE(s->CheckHistory(monsterBody, 0.5f));
    EXPECT_EQ(s->LastHitPlayer.TryGet(), monster.Get());
    EXPECT_FALSE(s->CheckHistory(monsterBody, 0.5f));
    // 0.45 is still inside the interval of 0.5. The next step makes it 0.55, and the monster can
    // be hit again.
    arena.Step(0.45f);
    EXPECT_FALSE(s->CheckHistory(monsterBody, 0.5f));
    arena.Step(0.1f);
    EXPECT_TRUE(s->CheckHistory(monsterBody, 0.5f));

    // A history shared with a follow-up keeps the struck fighter out of it too.
    SubSkillPtr link = cast.Sub("2").Done();
    link->SetNextSkillHitHistory(s->HitHistory());
    // The 999 asked for here does not matter yet. The wait was set by the last accepted hit, with
    // 0.5, and a refused check does not change it, so 0.6 seconds later the same call passes.
    EXPECT_FALSE(link->CheckHistory(monsterBody, 999));
    arena.Step(0.6f);
    EXPECT_TRUE(link->CheckHistory(monsterBody, 999));
    arena.Step(5.0f);
    // The hit accepted through `link` is now in the shared history with its interval of 999, so
    // after 5 seconds `s` is refused as well: sharing works in both directions.
    EXPECT_FALSE(s->CheckHistory(monsterBody, 999));
}

}  // namespace
}  // namespace game
