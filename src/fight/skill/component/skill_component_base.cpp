/*
 * Keeps a fighter's skill entities, its public cool-down and its running sub-skills, and turns an
 * AI's choice of skill and target into a cast. An entity added here sits in `_skills` and also in
 * the list of its kind, both sharing one object, so removal has to reach both. Walks that call
 * into entities or sub-skills go over copies, since such a call may change the lists.
 * `TryUseSkill` only prepares the target data; the cast itself goes through the virtual `UseSkill`
 * of the derived kind.
 */
#include "fight/skill/component/skill_component_base.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/model/model_entity.h"
#include "fight/records/rune_skill_data.h"
#include "fight/records/skill_effect.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/main/skill_main.h"
#include "fight/skill/triggers/trigger_condition.h"

namespace game {

// --- SkillComponent_Abs -------------------------------------------------------------------

SkillComponent_Abs::~SkillComponent_Abs() = default;

// Only the event kind is compared. The passive's condition and cool-down are not tested, so true
// does not mean that it would fire.
bool SkillComponent_Abs::HasPassiveType(ConditionType type) const {
    return std::any_of(_passiveSkills.begin(), _passiveSkills.end(),
                       [type](const auto& entity) { return entity && entity->ConfigItem().Type == type; });
}

// The entity is a local object and is gone on return, so no lookup by id finds it and nothing here
// tests or starts a cool-down.
void SkillComponent_Abs::CastOutsideLists(const std::string& skillId, SkillTargetPtr skillTarget) {
    if (!_ctrl) return;
    SkillEntity entity;
    entity.Init(*_ctrl, skillId);
    entity.UseSkill(_ctrl->OwnerID(), std::move(skillTarget));
}

// `act` is also called when the condition fails, which lets the caller cancel a passive. The
// copied list holds shared pointers, so an entity removed by an earlier `act` is still alive, and
// is still visited.
void SkillComponent_Abs::ForPassivesOf(ConditionType type, const PassiveItemParam& param,
                                       const std::function<void(SkillEntity_Passive&, bool holds)>& act) {
    // A copy: a passive that fires may add or remove passives.
    for (const auto& entity : std::vector<std::shared_ptr<SkillEntity_Passive>>(_passiveSkills)) {
        const auto& item = entity->ConfigItem();
        if (item.Type != type) continue;
        // A passive without a condition fires on each event of its kind.
        bool holds = true;
        if (item.Condition) {
            item.Condition->Init(param.ConditionParams);
            holds = item.Condition->CheckCondition();
        }
        act(*entity, holds);
    }
}

// --- SkillComponentBase -------------------------------------------------------------------

SkillComponentBase::SkillComponentBase() = default;

SkillComponentBase::~SkillComponentBase() = default;

// The wait starts at once, so the fighter does not begin ready. An empty range leaves the timer as
// it is but still counts as set up.
void SkillComponentBase::InitPublicCD(std::vector<float> range) {
    _publicCdArray = std::move(range);
    _hasInitPubCD = true;
    GoToPublicCD();
}

void SkillComponentBase::GoToPublicCD() {
    if (_publicCdArray.empty()) return;
    if (_publicCdArray.size() == 1) {
        _publicCDTimer = _publicCdArray[0];
        return;
    }
    // The two bounds may come in either order, and further values are ignored. For {3, 1} a draw
    // of 250000 gives t = 0.25 and a wait of 1.5 seconds.
    const float low = std::min(_publicCdArray[0], _publicCdArray[1]);
    const float high = std::max(_publicCdArray[0], _publicCdArray[1]);
    // Both ends included.
    const float t = static_cast<float>(engine::World::Current().Random().Range(0, 1'000'001)) / 1'000'000.0f;
    _publicCDTimer = low + (high - low) * t;
}

void SkillComponentBase::OnUpdate() {
    // The public cool-down stands still while the owner cannot attack. It may end a little below
    // zero, which is why readiness is tested with `<= 0`.
    if (_ctrl && _ctrl->CanAttack() && _publicCDTimer > 0.0f) {
        _publicCDTimer -= engine::World::Current().Time().deltaTime;
    }
    // A copy: an entity's frame may add or remove entities.
    for (const auto& entity : std::vector<std::shared_ptr<SkillEntityBase>>(_skills)) {
        if (entity) entity->OnUpdate();
    }
}

SkillEntityBase* SkillComponentBase::GetSkillItemBySkillId(const std::string& id) {
    for (const auto& entity : _skills) {
        if (entity && entity->SkillId() == id) return entity.get();
    }
    return nullptr;
}

// With `checkCd` a cooling entity is passed over, so when an id was added twice the second entity
// can answer while the first still cools. The pointer is not owning and lasts only as long as the
// lists, or another holder, keep the entity.
SkillEntityBase* SkillComponentBase::GetSkillItemBySkillId(const std::string& id, bool checkCd) {
    if (!checkCd) return GetSkillItemBySkillId(id);
    for (const auto& entity : _skills) {
        if (entity && entity->SkillId() == id && !entity->IsInCD()) return entity.get();
    }
    return nullptr;
}

// Also true for an id that the fighter does not own.
bool SkillComponentBase::InSkillCD(const std::string& skillId) {
    return GetSkillItemBySkillId(skillId, true) == nullptr;
}

// Ids of six characters or fewer are ignored here. There is no test for duplicates: adding an id
// twice makes two entities.
void SkillComponentBase::AddSkill(const std::string& skillId, bool /*needAI*/) {
    if (skillId.size() <= 6 || !_ctrl) return;
    auto entity = std::make_shared<SkillEntity>();
    entity->Init(*_ctrl, skillId);
    _activeSkills.push_back(entity);
    _skills.push_back(entity);
}

// Entities are matched by address, so another one with the same id stays.
void SkillComponentBase::DropEntity(const SkillEntityBase* entity) {
    const auto same = [entity](const auto& e) { return e.get() == entity; };
    std::erase_if(_skills, same);
    std::erase_if(_activeSkills, same);
    std::erase_if(_passiveSkills, same);
}

void SkillComponentBase::RemoveSkill(const std::string& skillId) {
    if (skillId.size() <= 6) return;
    for (const auto& entity : _activeSkills) {
        if (entity && entity->SkillId() == skillId) {
            // `entity` refers into the list that `DropEntity` is about to change, so a pointer of
            // its own is needed, and the loop must end right after.
            const std::shared_ptr<SkillEntity> keep = entity;
            DropEntity(keep.get());
            return;
        }
    }
}

void SkillComponentBase::RemoveAllActiveSkill(bool ignoreEquipSkill) {
    std::vector<std::shared_ptr<SkillEntity>> kept;
    for (const auto& entity : _activeSkills) {
        // With `ignoreEquipSkill` false, a hero keeps the skills granted by equipment; with true
        // they go like the rest. Other fighters lose all active skills either way.
        if (!ignoreEquipSkill && _ctrl && _ctrl->IsHero() && IsEquipSkill(entity->SkillId())) {
            kept.push_back(entity);
            continue;
        }
        std::erase_if(_skills, [&entity](const auto& e) { return e.get() == entity.get(); });
    }
    _activeSkills = std::move(kept);
}

void SkillComponentBase::StopActiveSkill() {
    for (const SubSkillPtr& skill : std::vector<SubSkillPtr>(_runningList)) {
        if (skill && !skill->IsPassiveSkill()) skill->FastStop();
    }
    for (const auto& entity : std::vector<std::shared_ptr<SkillEntity>>(_activeSkills)) {
        if (const std::shared_ptr<SkillMain> main = entity ? entity->SkillMain() : nullptr)
            main->FastStopSkill();
    }
}

void SkillComponentBase::Dead() {
    for (const SubSkillPtr& skill : std::vector<SubSkillPtr>(_runningList)) {
        if (skill && skill->useLimit() == SubSkillBase::UseLimits::Alive) skill->SkillShutdown();
    }
}

bool SkillComponentBase::RunsActiveSubSkill() const {
    return std::ranges::any_of(_runningList,
                               [](const SubSkillPtr& sub) { return sub && !sub->IsPassiveSkill(); });
}

void SkillComponentBase::TryUseSkill(const std::string& skillId, CharacterBaseCtrl* target,
                                     engine::Vec3 /*aimPos*/) {
    // A passive's id yields null here, as only active entities can be cast this way. The public
    // cool-down is not tested, so a caller that must respect it asks `IsPublicCDReady` itself.
    auto* entity = dynamic_cast<SkillEntity*>(GetSkillItemBySkillId(skillId, true));
    if (!entity || !_ctrl || !_ctrl->CanAttack()) return;
    _ctrl->BreakIfInvisible();
    if (!target) {
        engine::log::Error("TryUseSkill 失败：技能 {} 没有目标", skillId);
        return;
    }
    engine::Quat facing = engine::Quat::Identity();
    if (target != _ctrl) {
        engine::Vec3 dir = target->SelfTrans().Position() - _ctrl->SelfTrans().Position();
        dir.y = 0.0f;
        // A target straight above or below leaves no flat direction to look along, as with an
        // offset of (0, 3, 0). The heading then stays at zero, as it does for a cast on oneself.
        if (dir.x != 0.0f || dir.z != 0.0f) facing = engine::Quat::LookRotation(dir);
    }
    ResetModelSkillNum();
    const int side = entity->RuneskillData() ? entity->RuneskillData()->runeFxData().skillTarget : 0;
    auto cast = std::make_shared<SkillTarget>(engine::Vec3{0.0f, facing.EulerAngles().y, 0.0f},
                                              engine::Vec3{0.0f, 0.0f, 0.0f}, target->OwnerID(),
                                              static_cast<SkillTargetEnum>(side), true);
    cast->TargerPos = target->SelfTrans().Position();
    // `UseSkill` finds the entity again by id, so the derived kind applies its own cool-down and
    // buff rules.
    UseSkill(skillId, cast, entity->SkillStep() + 1);
}

void SkillComponentBase::ReadyFire() {
    if (!_ctrl) return;
    auto target =
        std::make_shared<SkillTarget>(engine::Vec3{0.0f, _ctrl->SelfTrans().EulerAngles().y, 0.0f},
                                      engine::Vec3{0.0f, 0.0f, 0.0f}, "0", SkillTargetEnum::Enemy, true);
    // No fighter is looked up: the message carries the owner's present heading and the id "0".
    FightBus<FightMsg::UseChargeSkill>::Send(_ctrl->Notify(), target);
}

bool SkillComponentBase::IsEquipSkill(const std::string& skillId) const {
    const FighterEquipment* equipment = _ctrl ? _ctrl->Equipment() : nullptr;
    return equipment && equipment->IsEquipSkill(skillId);
}

void SkillComponentBase::ResetModelSkillNum() {
    if (ModelEntity* model = _ctrl ? _ctrl->modelEntity() : nullptr) model->PlaySkill(0);
}

}  // namespace game
