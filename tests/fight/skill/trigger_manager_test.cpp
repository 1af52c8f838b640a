/*
 * Checks when the trigger manager starts, updates, ends and drops its triggers, and how it stores
 * values under string keys. Probe triggers write each start, action and end into one journal, so
 * tests add probes, run frames and compare the exact order of entries. A trigger goes from Ready
 * to Running to End, and an ended one stays listed until the next pass removes it. The fixture
 * supplies the world, a manual clock and one sub-skill that the probes share.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/skill_trigger_base.h"
#include "support/log_guard.h"

namespace game {
namespace {

using SkillTrigger::SkillTriggerBase;
using SkillTrigger::SkillTriggerManager;

/// A condition that holds when told to.
struct Gate : SkillTriggerConditionBase {
    // Read through the pointer at each check, so a test can flip its own flag after the trigger
    // was added.
    bool* open;
    explicit Gate(bool* o) : open(o) {}
    bool CheckCondition() override { return *open; }
};

/// A trigger that writes what happens to it into a shared journal.
class Probe : public SkillTriggerBase {
public:
    // The base is given index 7, and the id test at the end expects that digit in the trigger's
    // id.
    Probe(std::string name, SubSkillBase& subSkill, ConditionPtr condition, std::vector<std::string>& journal)
        : SkillTriggerBase(7, subSkill, std::move(condition)), _name(std::move(name)), _journal(&journal) {}

    void Start() override {
        _journal->push_back(_name + " start");
        SkillTriggerBase::Start();
    }
    void Action() override {
        _journal->push_back(_name + " action");
        // The end comes before the callback when both are set. The callback may call back into the
        // manager, even to remove this very trigger.
        if (endInAction) End();
        if (onAction) onAction();
    }
    void End() override {
        // Written before the base call and without looking at the state, so a second End on an
        // ended trigger shows up in the journal too.
        _journal->push_back(_name + " end");
        SkillTriggerBase::End();
    }
    int Index() const { return _index; }

    bool endInAction = false;
    std::function<void()> onAction;

private:
    std::string _name;
    std::vector<std::string>* _journal;
};

// Members are built top to bottom and destroyed in reverse, so the clock must stand before the
// world that takes it, and the world before the objects created in it.
struct TriggerManager : testing::Test {
    // Before the world: the manager's end still writes the journal.
    std::vector<std::string> journal;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(1'800'000'000'000'000);
    engine::World world{{.clock = clock, .seed = 11}};
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("GameModeManager");
    SkillTriggerManager& manager = holder->AddComponent<SkillTriggerManager>();
    SubSkillPtr subSkill = MakeSubSkill();

    static SubSkillPtr MakeSubSkill() {
        auto s = std::make_shared<SubSkillBase>();
        s->SetSubSkillId("200000131");
        return s;
    }
    // Without `open` the probe gets a null condition, which counts as holding, so it starts as
    // soon as it is added.
    std::shared_ptr<Probe> Make(const std::string& name, bool* open = nullptr) {
        return std::make_shared<Probe>(name, *subSkill, open ? std::make_unique<Gate>(open) : nullptr,
                                       journal);
    }
    // The clock moves before the step, so the pass already sees the new time.
    void Frame() {
        clock->Advance(1.0 / 60);
        world.Step();
    }
};

TEST_F(TriggerManager, IsTheInstanceWhileItLives) {
    EXPECT_EQ(SkillTriggerManager::Instance(), &manager);
    engine::DestroyImmediate(*holder.Get());
    Frame();
    EXPECT_EQ(SkillTriggerManager::Instance(), nullptr);
}

TEST_F(TriggerManager, ATriggerWhoseConditionHoldsStartsAndActsInsideAddTrigger) {
    auto trigger = Make("a");
    manager.AddTrigger(trigger);
    EXPECT_EQ(journal, (std::vector<std::string>{"a start", "a action"}));
    EXPECT_EQ(trigger->triggerState(), TriggerState::Running);
    // The next pass adds one more action and no second start: 2 entries become 3.
    Frame();
    EXPECT_EQ(journal.back(), "a action");
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(TriggerManager, AWaitingTriggerStartsInTheFrameItsConditionHolds) {
    bool open = false;
    auto trigger = Make("a", &open);
    manager.AddTrigger(trigger);
    Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(trigger->triggerState(), TriggerState::Ready);
    open = true;
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a start", "a action"}));
}

// Ending does not unlist a trigger by itself: the count stays 1 until the pass, which drops the
// entry without another action or end.
TEST_F(TriggerManager, ATriggerEndedInsideAddTriggerIsDroppedAtTheNextPassWithoutFurtherWork) {
    auto trigger = Make("a");
    trigger->endInAction = true;
    manager.AddTrigger(trigger);
    EXPECT_EQ(trigger->triggerState(), TriggerState::End);
    EXPECT_EQ(manager.LiveCount(), 1u);
    const size_t before = journal.size();
    Frame();
    EXPECT_EQ(manager.LiveCount(), 0u);
    EXPECT_EQ(journal.size(), before);
}

TEST_F(TriggerManager, AddingALiveTriggerAgainLogsOnceAndKeepsOneEntry) {
    auto trigger = Make("a");
    manager.AddTrigger(trigger);
    {
        // The guard covers the second add alone. The caster reads "null" because the fixture's
        // sub-skill has none, and the id is the one set in MakeSubSkill.
        test::ExpectError expected("已经存在的触发器, 施法者 = null,技能 = 200000131");
        manager.AddTrigger(trigger);
    }
    EXPECT_EQ(manager.LiveCount(), 1u);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TriggerManager, ATriggerAddedDuringAPassIsNotUpdatedAgainInThatPass) {
    bool open = false;
    auto first = Make("a", &open);
    auto added = Make("b");
    first->onAction = [&] {
        // The callback runs at each action of `a`, so without this check the second frame would
        // add `b` again and log the duplicate error.
        if (manager.GetTrigger(added->TriggerId()) == nullptr) manager.AddTrigger(added);
    };
    manager.AddTrigger(first);
    open = true;
    Frame();
    // b had its first update inside AddTrigger, and no second one in the same pass.
    EXPECT_EQ(journal, (std::vector<std::string>{"a start", "a action", "b start", "b action"}));
    Frame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b action"), 2);
}

TEST_F(TriggerManager, RemoveAllEndsEveryLiveTriggerLastAddedFirstAndKeepsTheData) {
    bool closed = false;
    auto a = Make("a");
    auto b = Make("b", &closed);
    auto c = Make("c");
    // No frame runs between this early end and RemoveAll, so `c` is still listed when everything
    // is removed.
    c->endInAction = true;
    for (const auto& t : {a, b, c}) manager.AddTrigger(t);
    manager.SetTriggerData("summons", 3);
    journal.clear();
    manager.RemoveAll();
    // c already ended this frame and is ended again; b never started.
    EXPECT_EQ(journal, (std::vector<std::string>{"c end", "b end", "a end"}));
    EXPECT_EQ(manager.LiveCount(), 0u);
    EXPECT_EQ(manager.GetTriggerData<int>("summons"), 3);
}

TEST_F(TriggerManager, ARunEndedInsideAPassStopsThePass) {
    auto first = Make("a");
    auto second = Make("b");
    manager.AddTrigger(first);
    manager.AddTrigger(second);
    // Set after both adds, because AddTrigger already runs the first action and would otherwise
    // call RemoveAll before the pass under test.
    first->onAction = [&] { manager.RemoveAll(); };
    journal.clear();
    Frame();
    // `b` is ended without a "b action": once the list was cleared from inside `a`, the pass did
    // not go on to it.
    EXPECT_EQ(journal, (std::vector<std::string>{"a action", "b end", "a end"}));
    EXPECT_EQ(manager.LiveCount(), 0u);
}

TEST_F(TriggerManager, RemoveAndGetByIdTouchOnlyThatTrigger) {
    auto a = Make("a");
    auto b = Make("b");
    manager.AddTrigger(a);
    manager.AddTrigger(b);
    // An unknown id is ignored, and the count stays 2.
    manager.RemoveTrigger("no such id");
    EXPECT_EQ(manager.LiveCount(), 2u);
    EXPECT_EQ(manager.GetTrigger(b->TriggerId()), b.get());
    manager.RemoveTrigger(a->TriggerId());
    EXPECT_EQ(manager.LiveCount(), 1u);
    EXPECT_EQ(manager.GetTrigger(a->TriggerId()), nullptr);
}

TEST_F(TriggerManager, TriggerDataDefaultsUntilWrittenAndIsReplaced) {
    EXPECT_EQ(manager.GetTriggerData<int>("never"), 0);
    EXPECT_EQ(manager.GetTriggerData<std::string>("never"), "");
    manager.SetTriggerData("k", 1);
    manager.SetTriggerData("k", 4);
    EXPECT_EQ(manager.GetTriggerData<int>("k"), 4);
    // A missing key gives a default value, but a stored one must be read as the exact type
    // written: the int 4 is not converted to float.
    EXPECT_THROW(manager.GetTriggerData<float>("k"), std::bad_any_cast);
}

TEST_F(TriggerManager, ALiveTriggerKeepsItsSubSkillAlive) {
    auto trigger = Make("a");
    manager.AddTrigger(trigger);
    const std::weak_ptr<SubSkillBase> watch = subSkill;
    // Gives up the fixture's share, so what keeps the sub-skill alive from here on is held on the
    // trigger's side.
    subSkill.reset();
    EXPECT_FALSE(watch.expired());
    trigger->End();
    // The manager lets go of an ended trigger only in a pass, so this frame must come before the
    // local pointer is reset for the sub-skill to expire.
    Frame();
    trigger.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(TriggerManager, TheIdJoinsCasterSubSkillAndIndexBeforeNineRandomDigits) {
    auto trigger = Make("a");
    // The base does not keep the index it was given.
    EXPECT_EQ(trigger->Index(), 0);
    const std::string& id = trigger->TriggerId();
    // No caster here, so "null" stands for its id; then the sub-skill id and the index 7.
    const std::string head = "null2000001317";
    // 4 characters of "null", 9 of the sub-skill id and 1 of the index make 14, so the id has 23.
    // Asserted, because the lines below index into it.
    ASSERT_EQ(id.size(), head.size() + 9);
    EXPECT_EQ(id.substr(0, head.size()), head);
    EXPECT_NE(id[head.size()], '0');
    EXPECT_EQ(id.find_first_not_of("0123456789", head.size()), std::string::npos);
    // Both ids share the same 14-character head, so the random digits alone tell them apart.
    EXPECT_NE(Make("b")->TriggerId(), id);
}

}  // namespace
}  // namespace game
