/*
 * Runs one skill of a fighter as a cycle of search, chase, cast and hold, driven by repeated calls
 * of Action. While the action's own timer has run out and the fighter can attack, Action looks for
 * a target and hands it to CheckHazard, which casts once the target is in range. The cast sets the
 * next use time, and that moves Action to its waiting branch until Finish ends the hold. Finish is
 * reached both from that branch and from a timer started by the cast.
 */
#include "fight/ai/ai_skill_actions.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/transform.h"
#include "fight/ai/ai_tools.h"
#include "fight/fighter/move_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "profile/common/common_format.h"

namespace game {

using namespace ai_tools;

namespace {

std::string FirstElement(const std::string& param) {
    const auto parts = CommonFunction::ParseString(param);
    return parts.empty() ? std::string() : parts[0];
}

}  // namespace

// The chasing kind adds 3 to the skill's distance: a skill with Distance 5 casts from up to 8
// away, while AIActionUseSkillOnly adds 0 and needs 5.
AIActionUseSkill::AIActionUseSkill(CharacterBaseCtrl& ctrl, const std::string& param)
    : AIActionUseSkill(ctrl, param, 3.0f) {}

AIActionUseSkill::AIActionUseSkill(CharacterBaseCtrl& ctrl, const std::string& param, float extraRange)
    : AIActionBase(ctrl, param), _skillIdStr(FirstElement(param)) {
    _runeSkillDt = SkillTrigger::ParseSkillTxt::Instance().AddRuneSkillData(_skillIdStr);
    if (!_runeSkillDt) throw std::runtime_error("AI skill action without skill data: " + _skillIdStr);
    _range = _runeSkillDt->Distance + extraRange;
}

AIActionUseSkill::~AIActionUseSkill() {
    // Each pending timer holds a callback bound to this action, so it must not outlive the object.
    for (const auto& timer : _finishTimers) TimerSystem::Inst().Remove(timer);
}

// True means ready to cast: with a next use time of 10 it is false at 9.9 and true from 10 on. The
// initial 0 lets the first cast go without a wait.
bool AIActionUseSkill::_isInCd() const { return Now() >= _nextUseTime; }

void AIActionUseSkill::Finish() {
    _state = AiLogicState::Finished;
    // Every claim this action made is released, not only the one on the target held now: a
    // short cool-down can start a new search (and a new claim) before the old one is let go.
    if (SkillComponentBase* skills = _ctrl->SkillComponent()) {
        for (const std::string& id : _claims) {
            const auto it = skills->SkillTargetDic.find(id);
            // An entry that now carries another skill's id belongs to that skill and stays.
            if (it != skills->SkillTargetDic.end() && it->second == _skillIdStr)
                skills->SkillTargetDic.erase(it);
        }
    }
    _claims.clear();
    _target = nullptr;
}

void AIActionUseSkill::SearchTarget() {
    if (!Hero()) {
        Finish();
        // A zero finish time keeps the waiting branch of Action from holding on for an earlier
        // cast.
        _finishTime = 0.0f;
        return;
    }
    _searchTime = Now() + 0.3f;
    // Off screen the search stops here and leaves the previous target in place; a fighter with
    // MonsterId 66 searches from anywhere.
    if (!(_ctrl->ppData->MonsterId == 66) && !IsOnScreen(_ctrl->SelfTrans().Position())) return;
    const auto side = static_cast<SkillTargetEnum>(_runeSkillDt->runeFxData().skillTarget);
    const bool ignoreRepeat = _ctrl->isRobot;
    const engine::Vec3 pos = _ctrl->SelfTrans().Position();
    using Search = RuneSkillData::SearchEnemyType;
    switch (_runeSkillDt->SearchType) {
        case Search::MinDis:
            // Looks out to 200 instead of the cast range, so the target found may still be too far
            // to hit. FollowTarget closes the gap and the distance test in CheckHazard holds the
            // cast back until then.
            _target = SkillTools::GetSkillTarget_MinDis(*_ctrl, side, ignoreRepeat, 200.0f, true);
            break;
        case Search::MaxDis:
            _target = SkillTools::GetSkillTarget_MaxDis(*_ctrl, side, ignoreRepeat, _range, true);
            break;
        case Search::MinHp:
            _target = SkillTools::GetSkillTarget_MinHp(*_ctrl, pos, side, ignoreRepeat, _range);
            break;
        case Search::MaxHp:
            _target = SkillTools::GetSkillTarget_MaxHp(*_ctrl, pos, side, ignoreRepeat, _range);
            break;
        case Search::Random:
            _target = SkillTools::GetSkillTarget_Random(*_ctrl, pos, side, ignoreRepeat, _range, nullptr);
            break;
        case Search::MinHpPercent:
            _target = SkillTools::GetSkillTarget_MinHpPercent(*_ctrl, pos, side, ignoreRepeat, _range, false);
            break;
        default:
            break;
    }
}

// Drops a target that is gone or dead, else sends the fighter to where the target stands now. The
// order has stop distance 0 and no callback, so it does not end at cast range by itself;
// CheckHazard stops it after the cast. Reissuing it every 0.2 or so lets the walk keep up with a
// moving target.
void AIActionUseSkill::FollowTarget() {
    CharacterBaseCtrl* target = _target.TryGet();
    if (!target || target->HasDead) {
        _target = nullptr;
        return;
    }
    if (MoveComponent* mover = _ctrl->moveComponent()) mover->Move(target->SelfTrans().Position(), 0.0f, {});
    _followTime = Now() + 0.2f;
}

void AIActionUseSkill::GoToCD() {
    // The fighter's SkillCd bonus shortens the wait: at time 20 with CD 5 and a bonus of 1, the
    // next use is at 24.
    _nextUseTime = Now() + _runeSkillDt->CD - _ctrl->TotalAddition().Add().SkillCd;
}

void AIActionUseSkill::CheckHazard() {
    CharacterBaseCtrl* target = _target.TryGet();
    if (!target) return;
    const float now = Now();
    if (!_ctrl->CanAttack()) {
        _raycastTime = now + 0.4f;
        return;
    }
    // A skill aimed at the caster itself needs no distance test.
    if (target != _ctrl &&
        engine::Distance(target->SelfTrans().Position(), _ctrl->SelfTrans().Position()) > _range) {
        return;
    }
    SkillComponentBase* skills = _ctrl->SkillComponent();
    if (!skills) return;
    // Only the hero claims targets, and a claim that is already there is left as it is; the cast
    // goes ahead either way.
    if (_ctrl->IsHero() && !skills->SkillTargetDic.contains(target->OwnerID())) {
        skills->SkillTargetDic[target->OwnerID()] = _skillIdStr;
        _claims.insert(target->OwnerID());
    }
    skills->TryUseSkill(_skillIdStr, target, target->SelfTrans().Position());
    GoToCD();
    if (MoveComponent* mover = _ctrl->moveComponent()) mover->Stop();
    // With a delay of 0.5 the action holds for 0.8, and the timer below gets 800 milliseconds.
    const float hold = _runeSkillDt->runeFxData().delay + 0.3f;
    _finishTime = now + hold;
    _finishTimers.push_back(
        TimerSystem::Inst().AddModeTimer(static_cast<int>(std::lround(hold * 1000.0f)),
                                         Callback<>::Bind<&AIActionUseSkill::Finish>(*this), true));
}

void AIActionUseSkill::Action() {
    const float now = Now();
    if (_isInCd() && _ctrl->CanAttack()) {
        SearchTarget();
        if (_target.TryGet()) {
            if (now > _followTime) FollowTarget();
            // The target is asked for again because FollowTarget may just have dropped a dead one.
            if (now > _raycastTime && _target.TryGet()) CheckHazard();
        }
        if (now > _searchTime) SearchTarget();
        return;
    }
    if (now >= _finishTime) Finish();
}

AIActionUseSkillOnly::AIActionUseSkillOnly(CharacterBaseCtrl& ctrl, const std::string& param)
    : AIActionUseSkill(ctrl, param, 0.0f) {}

// Never moves the fighter toward a target: a cast happens only when the target is already within
// the skill's bare distance.
void AIActionUseSkillOnly::Action() {
    const float now = Now();
    if (_isInCd() && _ctrl->CanAttack()) {
        SearchTarget();
        if (_target.TryGet() && now > _raycastTime) CheckHazard();
        return;
    }
    if (now >= _finishTime) Finish();
}

}  // namespace game
