/*
 * Runs skills end to end on a hero spawned in an arena. Small test configs are registered under
 * fixed ids, the hero's skill component takes them up by id, and casts, passive events, cool-down
 * changes and joystick changes then arrive as messages on the hero's bus. The tests read the
 * outcome back from the component: its entities, running list, public cool-down and orbit ring.
 * SetUp() registers the configs before it adds skills by id, and a test that needs a passive adds
 * it itself. The summon test works on monsters and a main skill of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/monster/ref_monster_list.h"
#include "engine/scene/world.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/game_mode_base.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/component/skill_component_normal.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/config/skill_config_wpon.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/main/around_trigger.h"
#include "fight/skill/main/skill_main.h"
#include "fight/skill/orbit/play_around.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/triggers/trigger_conditions.h"
#include "fight/support/arena.h"
#include "support/log_guard.h"

namespace game {
namespace {

using SkillTrigger::ParseSkillTxt;
using SkillTrigger::SkillConfigBase_Abs;
using SkillTrigger::SkillTriggerCondition_NoParam;
using SkillTrigger::SkillTxt;

// The record shared by the test configs: only id and cool-down vary, and the buff, pointer and fx
// parts are empty objects rather than null.
std::shared_ptr<RuneSkillData> Record(const std::string& id, float cd) {
    return std::make_shared<RuneSkillData>(id, std::make_shared<BuffRuneData>(), FunctionType::Damage,
                                           DamageType::Fixed, 10.0f, cd, std::make_shared<PointerDt>(),
                                           std::make_shared<RuneFxData>(), Element::None);
}

// A finish behaviour that counts how often each ending reaches it.
struct CountingPerf : SkillPerfBase {
    using SkillPerfBase::SkillPerfBase;
    // Counts first, then lets the base do the real ending, so the sub-skill still ends as it would
    // with a plain SkillPerfBase.
    void FastFinish() override {
        ++fastStops;
        SkillPerfBase::FastFinish();
    }
    // Static because the cast builder creates the instance and the tests hold no handle to it. The
    // count is shared by all instances and carries over, so a test that reads it must set it to 0
    // first.
    inline static int fastStops = 0;
};

// A skill of one step with one sub-skill that runs until told to end.
class TestActive : public SkillConfigBase_Abs {
public:
    // The id belongs to the base class, so it is assigned in the body and not in the initialiser
    // list.
    TestActive(std::string id, float cd) : _cd(cd) { _id = std::move(id); }
    // The record is made before Register(), so the config is complete when it is registered.
    void InitConfig() override {
        _dt = Record(_id, _cd);
        Register();
    }
    // Dereferences the record, so InitConfig() must have run before a cast is built.
    SubSkillQueue GetFirstSkillBase(CharacterBaseCtrl& ctrl) override {
        CastBuilder cast(ctrl, *_dt);
        cast.Sub("1").Opening().Finish<CountingPerf>();
        return cast.FirstStep();
    }

private:
    float _cd;
};

// A passive of one event kind whose roll holds with `probability`.
class TestPassive : public TestActive {
public:
    // The cool-down of one second is what lets a test see through IsInCD() that the passive has
    // fired.
    TestPassive(std::string id, ConditionType type, int probability, bool canCancel)
        : TestActive(std::move(id), 1.0f), _type(type), _probability(probability), _canCancel(canCancel) {}
    // Registers the skill by id as an active one does, then adds the passive entry with its event
    // kind, roll and cancel flag. The tests use only the probabilities 100 and 0, so no result
    // depends on chance.
    void InitConfig() override {
        TestActive::InitConfig();
        RegisterPassive(_type, std::make_unique<SkillTriggerCondition_NoParam>(_probability), _canCancel);
    }

private:
    ConditionType _type;
    int _probability;
    bool _canCancel;
};

// An outer-ring weapon passive whose blades carry a ring that stands still (speed 0), so that
// their angles stay as the ring sets them.
class TestRing : public SkillTrigger::SkillConfigWpon_Out {
public:
    explicit TestRing(std::string id) { _id = std::move(id); }
    void InitConfig() override {
        _dt = Record(_id, 0.0f);
        SaveSkill();
    }
    SubSkillQueue GetFirstSkillBase(CharacterBaseCtrl& ctrl) override { return GetFirstSkillBase(ctrl, ""); }
    SubSkillQueue GetFirstSkillBase(CharacterBaseCtrl& ctrl, const std::string& key) override {
        SubSkillQueue blades;
        const int n = GetBladeCount(key);
        for (int i = 0; i < n; ++i) {
            // Trigger and finish behaviour both take a reference to the blade, so it is created
            // and initialised before them. All blades built here share one sub-skill id, "9000041"
            // for the ring "900004".
            auto blade = std::make_shared<SubSkillAround>(i);
            blade->Init(ctrl, _id, _id + "1");
            // The blades are spread evenly from the offset. With four blades and an offset of 5
            // the angles are 5, 95, 185 and 275. The product with 360.0f is taken first, so the
            // division is never an integer one.
            blade->SetTriggers({std::make_shared<SkillTrigger::SkillTrigger_PlayAround>(
                0, *blade, nullptr, cast::PlayAround{.startAngle = i * 360.0f / n + GetAngleOffset(key)})});
            blade->SetSkillPerf(std::make_unique<SkillPerfBase>(*blade));
            blades.push_back(blade);
        }
        return blades;
    }
};

// Collects the start angles in blade order and skips triggers that do not orbit. TestRing gives
// each blade a single trigger, so its rings yield one angle per blade.
std::vector<float> Angles(const SkillMainAround& ring) {
    std::vector<float> angles;
    for (const SubSkillPtr& blade : ring.Blades()) {
        for (const TriggerPtr& t : blade->Triggers()) {
            if (auto* orbit = dynamic_cast<AroundTrigger*>(t.get())) angles.push_back(orbit->StartAngle());
        }
    }
    return angles;
}

// The arena's hero with its own skill component, and a few test skills registered in the
// arena's (already filled) registry.
struct Skills : testing::Test {
    // Declared first, so the arena exists before the registry reference is taken. The two raw
    // pointers below are filled in SetUp() and never deleted here.
    test::Arena arena;
    ParseSkillTxt& registry = ParseSkillTxt::Instance();
    PlayerCtrl* hero = nullptr;
    SkillComponent_Normal* skills = nullptr;

    void SetUp() override {
        SkillConfigBase_Abs::Make<TestPassive>("900001", ConditionType::BeHit, 100, true);
        SkillConfigBase_Abs::Make<TestPassive>("900002", ConditionType::BeHit, 0, true);
        SkillConfigBase_Abs::Make<TestPassive>("900003", ConditionType::RebornOnce, 100, true);
        SkillConfigBase_Abs::Make<TestRing>("900004");
        SkillConfigBase_Abs::Make<TestActive>("20009001", 10.0f);
        SkillConfigBase_Abs::Make<TestActive>("20009002", 4.0f);
        hero = &arena.SpawnHero();
        skills = dynamic_cast<SkillComponent_Normal*>(hero->SkillComponent());
        // A fatal failure in SetUp() keeps the test body from running, so no test meets a null
        // component.
        ASSERT_NE(skills, nullptr);
        skills->AddSkill("20009001", false);
        skills->AddSkill("20009002", false);
    }

    // Dereferences without a check: the id must be one the hero owns. Tests that expect a missing
    // skill call GetSkillItemBySkillId() and compare with null.
    SkillEntity& Entity(const std::string& id) {
        return *dynamic_cast<SkillEntity*>(skills->GetSkillItemBySkillId(id));
    }
    float Now() const { return static_cast<float>(engine::World::Current().Time().time); }
    // The message returns no result, so a test learns whether the cast was accepted from the
    // component and the entity.
    void Cast(const std::string& id) {
        FightBus<FightMsg::UseSkill>::Send(hero->Notify(), id, std::make_shared<SkillTarget>(), 1);
    }
};

TEST_F(Skills, TheRegistryIsFilledOnceAndAnswersById) {
    // The mode manager filled it already: a later `Init` constructs nothing.
    EXPECT_TRUE(registry.IsInit());
    int made = 0;
    registry.SetContent([&] { ++made; }, [&] { ++made; });
    registry.Init();
    EXPECT_EQ(made, 0);
    for (const char* id : {"900001", "900004", "20009001"}) {
        EXPECT_NE(registry.GetConfig(id), nullptr) << id;
        EXPECT_NE(registry.GetRuneSkillData(id), nullptr) << id;
    }
    // TestRing names neither an event kind nor a cancel flag; both come with SaveSkill().
    EXPECT_EQ(registry.PassiveSkillConfig.Dic.at("900004").Type, ConditionType::Reborn);
    EXPECT_TRUE(registry.PassiveSkillConfig.Dic.at("900004").CanCancelSkill);
    EXPECT_FALSE(registry.PassiveSkillConfig.Dic.contains("20009001"));
    // An empty id, an unknown id and an unknown owner are all answered with null rather than an
    // error.
    EXPECT_EQ(registry.AddRuneSkillData(""), nullptr);
    EXPECT_EQ(registry.GetRuneSkillData("20000000"), nullptr);
    EXPECT_EQ(registry.GetSkillMain(hero->OwnerID(), "20000000"), nullptr);
    EXPECT_EQ(registry.GetSkillMain("ID_nobody", "20009001"), nullptr);
    const auto a = registry.GetSkillMain(hero->OwnerID(), "20009001");
    const auto b = registry.GetSkillMain(hero->OwnerID(), "20009001");
    ASSERT_NE(a, nullptr);
    // Each call builds a new main skill, so two casts of one id share no running state.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->SubSkills().size(), 1u);

    // The expected error is announced before the duplicate is made. The first registration wins:
    // the second asks for a cool-down of 1, and the record keeps its 10.
    test::ExpectError expected("技能重复，id:20009001 Type: TestActive");
    SkillConfigBase_Abs::Make<TestActive>("20009001", 1.0f);
    EXPECT_EQ(registry.GetRuneSkillData("20009001")->CD, 10.0f);
}

TEST_F(Skills, TheTextFormKeepsTriggerNamesAndParameters) {
    // Semicolons separate four pieces here. The first gives the name "PlayFx" and the parameter
    // "a,(b)", trimmed outside and inside the outer brackets, with the inner pair kept. The empty
    // piece and "tail", which has no brackets, leave no entry.
    registry.Parse("1", " PlayFx ( a,(b) ) ;;Hit(2);tail");
    const SkillTxt& txt = registry.SkillDic.at("1");
    EXPECT_EQ(txt.TriggerName, (std::vector<std::string>{"PlayFx", "Hit"}));
    EXPECT_EQ(txt.TriggerParam, (std::vector<std::string>{"a,(b)", "2"}));
    // The first text stored under an id stays; a later one is ignored. An id without text reads as
    // an empty string.
    registry.AddConfigStr("1", "first");
    registry.AddConfigStr("1", "second");
    EXPECT_EQ(registry.GetConfigStr("1"), "first");
    EXPECT_EQ(registry.GetConfigStr("2"), "");
}

TEST_F(Skills, CoolDownsFollowTheirKind) {
    auto bonus = std::make_shared<BufferAddition>();
    bonus->SkillCd = 0.2f;
    hero->TotalAddition().AddProperty(bonus);
    SkillEntity& active = Entity("20009001");
    active.GoToCD(false);
    // The expected values use the bonus of 0.2 in two ways. After GoToCD(false) it is a share of
    // the cool-down, 10 * (1 - 0.2) = 8; after StopSkill() it is taken off as seconds, 10 - 0.2 =
    // 9.8.
    EXPECT_NEAR(active.NextSkillTime() - Now(), 8.0f, 1e-4f);
    active.StopSkill();
    EXPECT_NEAR(active.NextSkillTime() - Now(), 9.8f, 1e-4f);
    // Takes off more than the 9.8 seconds left, which ends the cool-down.
    active.RefreshCd(100);
    EXPECT_FALSE(active.IsInCD());

    // The bonus is removed first so that it has no part in the AI entity's figure.
    hero->TotalAddition().RemoveProperty(bonus, true);
    hero->AiLevel = 2;
    SkillEntity_AI ai;
    ai.Init(*hero, "20009002");
    EXPECT_NEAR(ai.NextSkillTime() - Now(), 5.8f, 1e-4f);
    EXPECT_TRUE(ai.IsInCD());
    arena.Step(ai.NextSkillTime() - Now());
    EXPECT_FALSE(ai.IsInCD());
}

TEST_F(Skills, ACastUsesTheSkillOnceUntilItsCoolDownEnds) {
    skills->InitPublicCD({2.0f, 4.0f});
    Cast("20009001");
    EXPECT_EQ(skills->CurUseSkillId(), "20009001");
    ASSERT_EQ(skills->RunningList().size(), 1u);
    EXPECT_TRUE(skills->InSkillCD("20009001"));
    EXPECT_FALSE(skills->IsPublicCDReady());
    // Kept to prove that the second cast is refused: an accepted one would have given the entity a
    // new main skill.
    const auto first = Entity("20009001").SkillMain();
    Cast("20009001");
    EXPECT_EQ(Entity("20009001").SkillMain(), first);

    // "cur" moves only the skill cast last.
    const float other = Entity("20009002").NextSkillTime();
    const float before = Entity("20009001").NextSkillTime();
    // "cur" stands for the id in CurUseSkillId(), here "20009001". Both times were read
    // beforehand, so the change can be compared exactly.
    FightBus<FightMsg::RefreshCd>::Send(hero->Notify(), "cur", 2.0f);
    EXPECT_EQ(Entity("20009001").NextSkillTime(), before - 2.0f);
    EXPECT_EQ(Entity("20009002").NextSkillTime(), other);
    // An id the hero does not own counts as cooling down, so a caller that asks first will not try
    // to cast it.
    EXPECT_TRUE(skills->InSkillCD("20000000"));

    // The sub-skill ends with its main skill; a later fast stop ends nothing again.
    CountingPerf::fastStops = 0;
    first->StopSkill();
    EXPECT_TRUE(skills->RunningList().empty());
    first->FastStopSkill();
    EXPECT_EQ(CountingPerf::fastStops, 0);
}

TEST_F(Skills, ThePublicCoolDownRunsOnlyWhileTheOwnerCanAttack) {
    // Each of the twenty starts must leave the cool-down running, which also covers a length that
    // differs from call to call.
    for (int i = 0; i < 20; ++i) {
        skills->InitPublicCD({2.0f, 4.0f});
        EXPECT_FALSE(skills->IsPublicCDReady());
    }
    // One second of silence is twice the cool-down of 0.5, so it would be over by the first check
    // if the time counted. Once the silence is lowered, 0.6 seconds are enough.
    skills->InitPublicCD({0.5f});
    hero->playerStateNum().Raise(PlayerState::Silent);
    arena.Step(1.0f);
    EXPECT_FALSE(skills->IsPublicCDReady());
    hero->playerStateNum().Lower(PlayerState::Silent);
    arena.Step(0.6f);
    EXPECT_TRUE(skills->IsPublicCDReady());
}

TEST_F(Skills, PassiveEventsFireOrCancelPassives) {
    skills->AddPassive("900001");
    skills->AddPassive("900002");
    // One event is offered to both passives, and each makes its own roll.
    FightBus<FightMsg::CheckPassive>::Send(hero->Notify(), ConditionType::BeHit, PassiveItemParam{});
    auto* sure = skills->GetSkillItemBySkillId("900001");
    auto* never = skills->GetSkillItemBySkillId("900002");
    EXPECT_NE(sure->SkillMain(), nullptr);
    EXPECT_TRUE(sure->IsInCD());
    // A failed roll leaves neither a main skill nor a cool-down behind, so the passive is free to
    // try again at the next event.
    EXPECT_EQ(never->SkillMain(), nullptr);
    EXPECT_FALSE(never->IsInCD());

    // A RebornOnce passive fires when owned and is gone after its first cancel.
    skills->AddPassive("900003");
    // No CheckPassive was sent for this kind: adding the passive is enough to fire it.
    EXPECT_NE(skills->GetSkillItemBySkillId("900003")->SkillMain(), nullptr);
    EXPECT_TRUE(skills->HasPassiveType(ConditionType::RebornOnce));
    FightBus<FightMsg::CancelPassive>::Send(hero->Notify(), ConditionType::RebornOnce, false);
    EXPECT_EQ(skills->GetSkillItemBySkillId("900003"), nullptr);
    EXPECT_FALSE(skills->HasPassiveType(ConditionType::RebornOnce));
}

TEST_F(Skills, OrbitRingsAddRemoveAlignFlyAndReset) {
    skills->AddWponSkill("Weapon_2", "900004");
    SkillMainAround* ring = skills->Around_Outside2.get();
    ASSERT_NE(ring, nullptr);
    const int n = static_cast<int>(ring->Blades().size());
    // The blade count comes from the weapon config, so only one blade is assumed. The two loops
    // below bring the ring to exactly four from either side.
    ASSERT_GE(n, 1);
    // The first build starts at 40 degrees; every re-alignment at 5.
    EXPECT_FLOAT_EQ(Angles(*ring).front(), 40.0f);
    while (static_cast<int>(ring->Blades().size()) < 4) ring->AddSkillBase();
    while (static_cast<int>(ring->Blades().size()) > 4) ring->RemoveSkillBase();
    // Called once the count has settled: four blades stand 360 / 4 = 90 degrees apart, starting
    // from 5.
    ring->Alignment();
    EXPECT_EQ(Angles(*ring), (std::vector<float>{5.0f, 95.0f, 185.0f, 275.0f}));
    ring->AddSkillBase();
    // A blade added later gets the common sub-skill id, an underscore and the ring's running
    // number, which tells it from the blades of the first build.
    EXPECT_EQ(ring->Blades().back()->SubSkillId(), "9000041_" + std::to_string(ring->NewAddId()));

    // The joystick steers the ring: released, it flies.
    FightBus<FightMsg::JoystickStateChange>::Send(hero->Notify(), false);
    EXPECT_TRUE(ring->IsActiveFly());
    for (const SubSkillPtr& blade : ring->Blades()) EXPECT_TRUE(static_cast<SubSkillAround&>(*blade).Fly());
    FightBus<FightMsg::JoystickStateChange>::Send(hero->Notify(), true);
    EXPECT_FALSE(ring->IsActiveFly());

    // An emptied ring: removing and aligning do nothing, adding builds from the owner.
    while (!ring->Blades().empty()) ring->RemoveSkillBase();
    ring->RemoveSkillBase();
    ring->Alignment();
    ring->AddSkillBase();
    EXPECT_EQ(ring->Blades().size(), 1u);

    // A removed passive no longer steers its stopped ring.
    // (Whoever still holds the entity, as the auto-fight AI may, must not keep it listening.)
    const std::shared_ptr<SkillMainAround> keep = skills->Around_Outside2;
    // Holding the entity keeps it alive past RemovePassive(). A listener left behind would
    // therefore still hear the joystick message below and set the ring flying, as the same message
    // did above.
    std::shared_ptr<SkillEntity_Passive> entity;
    for (const auto& passive : skills->PassiveSkills()) {
        if (passive->SkillId() == "900004") entity = passive;
    }
    skills->RemovePassive("900004");
    EXPECT_EQ(skills->GetSkillItemBySkillId("900004"), nullptr);
    FightBus<FightMsg::JoystickStateChange>::Send(hero->Notify(), false);
    EXPECT_FALSE(keep->IsActiveFly());
}

// Two monsters of kind 44 are spawned, but only one is reported as the boss's summon, so the test
// can tell counting by owner id from counting by kind.
TEST_F(Skills, ASummonCountsOnlyItsOwnLiveSummons) {
    const engine::Ref<PlayerCtrl> bossRef = arena.SpawnMonster(1, {3, 0, 0});
    const engine::Ref<PlayerCtrl> mineRef = arena.SpawnMonster(44, {4, 0, 0});
    const engine::Ref<PlayerCtrl> strangerRef = arena.SpawnMonster(44, {5, 0, 0});
    ASSERT_TRUE(bossRef && mineRef && strangerRef);
    PlayerCtrl& boss = *bossRef;
    PlayerCtrl& mine = *mineRef;
    PlayerCtrl& stranger = *strangerRef;
    SkillMain_Summon summon;
    summon.SummonInit(boss, "20009001", {}, {}, {}, false);
    // From here on DoSummon on the boss's bus and PlayerDie on the mode's bus reach the summon
    // skill.
    summon.AddListener();
    FightBus<FightMsg::DoSummon>::Send(boss.Notify(), mine.OwnerID(), "44");
    summon.liveList.emplace_back("1");
    // Kinds 1 and 44 are already alive, which leaves 48 as the only choice.
    EXPECT_EQ(summon.GetRandomMonsterdID("1|44|48"), 48);
    summon.liveList.emplace_back("48");
    // With all three kinds alive there is nothing left to choose, and the boss's own monster id is
    // returned.
    EXPECT_EQ(summon.GetRandomMonsterdID("1|44|48"), boss.monsterData->ID);

    FightBus<ModeMsg::PlayerDie>::Send(arena.Mode().Notify(), stranger.OwnerID());
    // The stranger's owner id was never reported, so its death changes nothing: 44, 1 and 48 still
    // count.
    EXPECT_EQ(summon.nowSummonCount(), 3);
    FightBus<ModeMsg::PlayerDie>::Send(arena.Mode().Notify(), mine.OwnerID());
    EXPECT_EQ(summon.nowSummonCount(), 2);
    EXPECT_TRUE(summon.livePlayerIdList.empty());
    // Clear() stops the listening but keeps the count: the summon sent afterwards is not added,
    // and 2 remains.
    summon.Clear();
    FightBus<FightMsg::DoSummon>::Send(boss.Notify(), "x", "44");
    EXPECT_EQ(summon.nowSummonCount(), 2);
}

}  // namespace
}  // namespace game
