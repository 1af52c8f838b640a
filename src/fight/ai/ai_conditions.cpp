/*
 * Parses the parameter texts of AI conditions and tests them against a fighter. Constructors split
 * the text on '|' and store numbers; most treat a leading "null" as no parameter and keep the
 * member defaults, which still give a definite answer. Tests then read the fighter's health,
 * speed, counters, skills or enemies. The wait and the guide message change their own state when
 * tested, and the public cool-down can set up the fighter's skill component, so how often a test
 * runs matters.
 */
#include "fight/ai/ai_conditions.h"

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/scene/world.h"
#include "fight/ai/ai_component.h"
#include "fight/controls/player_move_component.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/main/skill_main.h"
#include "foundation/core/value_parse_tool.h"
#include "profile/common/common_format.h"

namespace game {

namespace {

/// The '|' elements of a null-guarded text; empty when the first element is "null".
std::vector<std::string> Guarded(const std::string& param) {
    std::vector<std::string> parts = CommonFunction::ParseString(param);
    if (!parts.empty() && parts[0] == "null") return {};
    return parts;
}

/// Element `i`, which the kind needs: a missing element fails like a bad number.
const std::string& Need(const std::vector<std::string>& parts, size_t i) {
    // Static, because the caller receives a reference that must outlive this call. The other
    // result refers into `parts` and is valid only as long as that vector.
    static const std::string empty;
    return i < parts.size() ? parts[i] : empty;
}

float HealthShare(const CharacterBaseCtrl& ctrl) {
    // The casts keep the fraction: 30 of 120 gives 0.25.
    return static_cast<float>(ctrl.Health()) / static_cast<float>(ctrl.MaxHealth);
}

}  // namespace

ConditionHpLimit::ConditionHpLimit(const std::string& param) : ConditionBase(param) {
    const auto parts = CommonFunction::ParseString(param);
    if (!parts.empty() && parts[0] == "null") return;
    _hpPercent = engine::Parse<float>(Need(parts, 0));
}

// Together with `ConditionExceedHp` this splits the range without a gap: at a threshold of 0.5, a
// share of exactly 0.5 holds here and fails there.
bool ConditionHpLimit::CheckCondition(CharacterBaseCtrl& ctrl) { return _hpPercent >= HealthShare(ctrl); }

ConditionExceedHp::ConditionExceedHp(const std::string& param) : ConditionBase(param) {
    const auto parts = CommonFunction::ParseString(param);
    // The threshold then stays 0, so the condition holds at any health above zero.
    if (!parts.empty() && parts[0] == "null") return;
    _hpPercent = engine::Parse<float>(Need(parts, 0));
}

bool ConditionExceedHp::CheckCondition(CharacterBaseCtrl& ctrl) { return _hpPercent < HealthShare(ctrl); }

ConditionEnemy::ConditionEnemy(const std::string& param) : ConditionBase(param) {
    const auto parts = CommonFunction::ParseString(param);
    // Radius 0 and no found flag remain: nothing is within range, so the condition holds whenever
    // a living enemy exists.
    if (!parts.empty() && parts[0] == "null") return;
    const float r = engine::Parse<float>(Need(parts, 0));
    _radius = r * r;
    _isFound = engine::Parse<int>(Need(parts, 1)) == 1;
}

// The first living enemy settles the answer inside the loop, even if a later one is closer.
// Without a living enemy the result is false for both settings of the found flag.
bool ConditionEnemy::CheckCondition(CharacterBaseCtrl& ctrl) {
    RoomDataManager* room = RoomDataManager::instance();
    if (!room || !ctrl.ppData) return false;
    const auto enemies =
        room->GetPlayersBySkillTarget(ctrl.SideID(), ctrl.OwnerID(), SkillTargetEnum::Enemy, true);
    for (const PlayerPrivateDataPtr& data : enemies) {
        CharacterBaseCtrl* enemy = data ? data->BaseCtrl.TryGet() : nullptr;
        if (!enemy || enemy->HasDead) continue;
        const engine::Vec3 a = ctrl.SelfTrans().Position();
        const engine::Vec3 b = enemy->SelfTrans().Position();
        // Height is left out: only the distance along x and z counts.
        const float dx = a.x - b.x;
        const float dz = a.z - b.z;
        const bool inRange = dx * dx + dz * dz < _radius * _radius;
        return _isFound ? inRange : !inRange;
    }
    return false;
}

bool ConditionBeAttack::CheckCondition(CharacterBaseCtrl& ctrl) {
    return ctrl.FightState() == AIFightState::BeAttack;
}

ConditionSkillCD::ConditionSkillCD(const std::string& param) : ConditionBase(param) {
    const auto parts = CommonFunction::ParseString(param);
    if (!parts.empty() && parts[0] == "null") return;
    _skillID = Need(parts, 0);
    // A text with the skill id alone fails here, because the missing element is parsed as a
    // number.
    _CDing = engine::Parse<int>(Need(parts, 1)) != 0;
}

bool ConditionSkillCD::CheckCondition(CharacterBaseCtrl& ctrl) {
    SkillComponentBase* skills = ctrl.SkillComponent();
    return skills && !skills->InSkillCD(_skillID) && ctrl.CanAttack();
}

ConditionReceiveGuideMsg::ConditionReceiveGuideMsg(const std::string& param) : ConditionBase(param) {
    const auto parts = Guarded(param);
    // The awaited step stays 0, which is also the component's starting value, so the first test
    // can hold.
    if (parts.empty()) return;
    _receiveMsgNumber = ValueParseTool::ToInt(parts[0]);
}

bool ConditionReceiveGuideMsg::CheckCondition(CharacterBaseCtrl& ctrl) {
    if (_hasUse) return false;
    const AIComponent* ai = ctrl.AiComponent();
    if (!ai || ai->ReceiveGuideMsg != _receiveMsgNumber) return false;
    // The test itself spends the one shot, whether or not the entry is then chosen: `ChooseAI`
    // tests conditions even when the draw fails.
    _hasUse = true;
    return true;
}

bool ConditionJoystickStop::CheckCondition(CharacterBaseCtrl& ctrl) {
    if (ctrl.isRobot) return true;
    // The cast gives null for a fighter moved by another kind of component, and the condition then
    // fails.
    const auto* stick = dynamic_cast<const PlayerMoveComponent*>(ctrl.moveComponent());
    return stick && stick->JoystickStop();
}

ConditionPlayerState::ConditionPlayerState(const std::string& param) : ConditionBase(param) {
    const auto parts = Guarded(param);
    if (parts.empty()) return;
    _playerState = ValueParseTool::ToInt(parts[0]);
    _isInState = ValueParseTool::ToInt(Need(parts, 1));
}

bool ConditionPlayerState::CheckCondition(CharacterBaseCtrl& ctrl) {
    // A counter index outside the record is never in any state.
    if (_playerState < 0 || _playerState >= kPlayerStateCount) return false;
    // Compares the counter's exact value: "2|1" holds while counter 2 equals 1 and fails once it
    // reaches 2.
    return ctrl.playerStateNum()[_playerState] == _isInState;
}

ConditionSpeed::ConditionSpeed(const std::string& param) : ConditionBase(param) {
    const auto parts = CommonFunction::ParseString(param);
    if (!parts.empty() && parts[0] == "null") return;
    // Only 1 selects "at least": "1|3.5" holds from 3.5 upwards, "0|3.5" strictly below it.
    _isGreater = engine::Parse<int>(Need(parts, 0)) == 1;
    _speed = engine::Parse<float>(Need(parts, 1));
}

bool ConditionSpeed::CheckCondition(CharacterBaseCtrl& ctrl) {
    return _isGreater ? ctrl.MoveSpeed() >= _speed : ctrl.MoveSpeed() < _speed;
}

bool ConditionNotUsingSkill::CheckCondition(CharacterBaseCtrl& ctrl) {
    const FighterSkills* skills = ctrl.Skills();
    // A fighter without a skills object counts as not using one.
    return !skills || !skills->RunsActiveSubSkill();
}

ConditionWaitMoment::ConditionWaitMoment(const std::string& param) : ConditionBase(param) {
    // The whole text must be a number; "null" gets no special treatment here.
    waitTm = engine::Parse<float>(param);
}

bool ConditionWaitMoment::CheckCondition(CharacterBaseCtrl& /*ctrl*/) {
    if (waitTm > 0.0f) {
        // Time runs down only in frames that test it, so as a second condition it stands still
        // while the first fails. The test that crosses zero still fails: 0.05 at 0.02 per frame
        // gives three failures, and the fourth test holds.
        waitTm -= engine::World::Current().Time().deltaTime;
        return false;
    }
    return true;
}

ConditionWaitPublicCD::ConditionWaitPublicCD(const std::string& param) : ConditionBase(param) {
    for (const std::string& part : CommonFunction::ParseString(param))
        cdArray.push_back(engine::Parse<float>(part));
}

bool ConditionWaitPublicCD::CheckCondition(CharacterBaseCtrl& ctrl) {
    SkillComponentBase* skills = ctrl.SkillComponent();
    if (!skills) return false;
    // The public cool-down belongs to the skill component, so whichever condition is tested first
    // supplies the values and later ones leave them as they are.
    if (!skills->HasInitPubCD()) skills->InitPublicCD(cdArray);
    return skills->IsPublicCDReady();
}

ConditionSummonNumLimit::ConditionSummonNumLimit(const std::string& param) : ConditionBase(param) {
    const auto parts = CommonFunction::ParseString(param);
    // Too few elements are logged and leave the defaults, while an element that is present but not
    // a number throws.
    if (parts.size() < 2) {
        engine::log::Error("ai初始化失败：ConditionSummonNumLimit");
        return;
    }
    maxNum = engine::Parse<int>(parts[0]);
    // Going through a number gives the id its plain decimal form, which is what the comparison
    // with `SkillId` needs.
    tarSkillID = std::to_string(engine::Parse<int>(parts[1]));
}

bool ConditionSummonNumLimit::CheckCondition(CharacterBaseCtrl& ctrl) {
    SkillComponentBase* skills = ctrl.SkillComponent();
    if (!skills) return false;
    for (const auto& entity : skills->ActiveSkills()) {
        if (!entity || entity->SkillId() != tarSkillID) continue;
        const auto& main = entity->SkillMain();
        // No main part yet means there are no summons to count, so the limit cannot have been
        // reached.
        if (!main) return true;
        // The named skill is a summoning one; any other kind has no summons to count.
        const auto* summon = dynamic_cast<const SkillMain_Summon*>(main.get());
        // With a limit of 3, two living summons hold and three fail.
        return summon && summon->nowSummonCount() < maxNum;
    }
    // The fighter has no active skill with this id.
    return false;
}

}  // namespace game
