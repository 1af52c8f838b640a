#include "fight/skill/finish/next_skill_perfs.h"

#include <cmath>

#include "foundation/timers/timer_system.h"

namespace game {

namespace {

constexpr float kMillisecondsPerSecond = 1000.0f;

/// Ends every trigger not yet ended, in array order, without touching the bus.
void EndTriggers(SubSkillBase& subSkill) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): ending a trigger may free the list
    const auto triggers = subSkill.Triggers();
    for (const auto& trigger : triggers) {
        if (trigger && !trigger->IsEnded()) trigger->End();
    }
}

}  // namespace

void SkillPerf_NextSkill::StartFollowUps() {
    // Hold the list: a follow-up may finish at once and end this sub-skill's last owner.
    const SubSkillQueue next = NextSkills();
    for (const auto& subSkill : next) subSkill->StartLogic(_subSkill->AtkerId());
}

void SkillPerf_NextSkill::SkillFinish(bool /*FinishByHit*/) {
    CloseSteps();
    StartFollowUps();
    _subSkill->RecycleGo();
}

void SkillPerf_NextSkillCanBreak::SkillFinish(bool FinishByHit) {
    CloseSteps();
    if (FinishByHit) StartFollowUps();
    _subSkill->RecycleGo();
}

void SkillPerf_NextSkillInheritPos::SkillFinish(bool /*FinishByHit*/) {
    CloseSteps();
    const SkillTargetPtr own = _subSkill->SkillTarget();
    const engine::Vec3 euler = own ? own->StartEuler : engine::Vec3{0.0f, 0.0f, 0.0f};
    const SkillTargetEnum side = own ? own->TargetType : SkillTargetEnum::Enemy;
    const engine::Vec3 at = FxPosition(own ? own->StartPos : engine::Vec3{0.0f, 0.0f, 0.0f});
    const SubSkillQueue next = NextSkills();
    for (const auto& subSkill : next) StartNext(*subSkill, NewTarget(euler, at, "0", side));
    _subSkill->RecycleGo();
}

void SkillPerf_NextSkillKillReady::ShutDown() {
    for (const auto& trigger : _subSkill->Triggers()) {
        if (trigger && !trigger->IsEnded() && trigger->IsPlayFx() && trigger->Condition()->CheckCondition())
            return;
    }
    EndTriggers(*_subSkill);
}

void SkillPerf_NextSkillSameTarget_Delay::SkillFinish(bool /*FinishByHit*/) {
    _subSkill->Notify().CleanUp();
    const int delayMs = static_cast<int>(std::lround(_delay * kMillisecondsPerSecond));
    // The timer keeps the sub-skill: once finished, nothing else may. The run's end cancels
    // the timer and lets go of it.
    const SubSkillPtr owner = _subSkill->shared_from_this();
    TimerSystem::Inst().AddModeTimer(
        delayMs, Callback<>::From([owner] {
            auto* perf = dynamic_cast<SkillPerf_NextSkillSameTarget_Delay*>(owner->SkillPerf());
            if (perf) perf->OnDelayOver();
        }),
        true);
}

void SkillPerf_NextSkillSameTarget_Delay::OnDelayOver() {
    const auto keep = _subSkill->shared_from_this();
    EndTriggers(*_subSkill);
    const SkillTargetPtr own = _subSkill->SkillTarget();
    const std::string targetId = own ? own->TargetId : "0";
    const SkillTargetEnum side = own ? own->TargetType : SkillTargetEnum::Enemy;
    const engine::Vec3 zero{0.0f, 0.0f, 0.0f};
    const SubSkillQueue next = NextSkills();
    for (const auto& subSkill : next) StartNext(*subSkill, NewTarget(zero, zero, targetId, side));
    _subSkill->RecycleGo();
}

}  // namespace game
