#pragma once
/// A fighter's skill caster: its owned skills (active and passive entities, each with its
/// cool-down), the public cool-down between casts, the running list of its live sub-skills
/// and the fighters its current attack has already taken. The hero's kind
/// (`SkillComponent_Normal`, `skill_component_normal.h`) also answers passive events and keeps
/// the orbits of its weapons.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "fight/fighter/fighter_parts.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/skill_target.h"
#include "fight/skill/sub_skill.h"

namespace game {

class CharacterBaseCtrl;
class SkillEntityBase;
class SkillEntity;
class SkillEntity_Passive;
struct PassiveItemParam;

class SkillComponent_Abs : public FighterSkills {
public:
    ~SkillComponent_Abs() override;

    virtual void Init(CharacterBaseCtrl& ctrl, const std::vector<std::string>& skillIds) = 0;
    void Clear() override = 0;
    void OnUpdate() override = 0;
    virtual void UseSkill(const std::string& skillId, SkillTargetPtr skillTarget, int skillStep) = 0;
    virtual void UsePassiveSkill(const std::string& skillId, SkillTargetPtr skillTarget) = 0;
    virtual void UseSkillNoCondition(const std::string& skillId, SkillTargetPtr skillTarget,
                                     int skillStep) = 0;
    virtual bool InSkillCD(const std::string& skillId) = 0;
    virtual void GoToPublicCD() = 0;
    virtual SkillEntityBase* GetSkillItemBySkillId(const std::string& id) = 0;
    virtual void AddSkill(const std::string& skillId, bool needAI) = 0;
    virtual void RemoveSkill(const std::string& skillId) = 0;
    virtual SkillEntityBase* GetSkillItemBySkillId(const std::string& id, bool checkCd) = 0;
    void AddPassive(const std::string& subPassiveId) override = 0;
    void RemovePassive(const std::string& subPassiveId) override = 0;

    /// Whether some passive entity's item has this event kind.
    bool HasPassiveType(ConditionType type) const override;

    const std::vector<std::shared_ptr<SkillEntityBase>>& Skills() const { return _skills; }
    const std::vector<std::shared_ptr<SkillEntity>>& ActiveSkills() const { return _activeSkills; }
    const std::vector<std::shared_ptr<SkillEntity_Passive>>& PassiveSkills() const { return _passiveSkills; }
    CharacterBaseCtrl* Owner() const { return _ctrl; }

protected:
    /// A new entity of `skillId` for the owner, in no list, cast at once without cool-down.
    void CastOutsideLists(const std::string& skillId, SkillTargetPtr skillTarget);
    /// Walks (a copy of) the passive entities whose item reacts to `type`: each condition is
    /// set up with the event's parameters and tested, and `act` gets the entity and the result.
    void ForPassivesOf(ConditionType type, const PassiveItemParam& param,
                       const std::function<void(SkillEntity_Passive&, bool holds)>& act);

    std::vector<std::shared_ptr<SkillEntityBase>> _skills;
    std::vector<std::shared_ptr<SkillEntity>> _activeSkills;
    std::vector<std::shared_ptr<SkillEntity_Passive>> _passiveSkills;
    // The component lives no longer than its fighter.
    CharacterBaseCtrl* _ctrl = nullptr;
};

class SkillComponentBase : public SkillComponent_Abs {
public:
    SkillComponentBase();
    ~SkillComponentBase() override;

    void InitPublicCD(std::vector<float> range);
    bool IsPublicCDReady() const { return _publicCDTimer <= 0.0f; }
    bool HasInitPubCD() const { return _hasInitPubCD; }
    const std::string& CurUseSkillId() const { return _curUseSkillId; }

    virtual void RemoveAllActiveSkill(bool ignoreEquipSkill);
    /// Fast-stops every running active sub-skill, then the main skill of every active entity.
    void StopActiveSkill();
    /// The owner died: shuts down every running sub-skill limited to its caster's life.
    void Dead() override;
    /// The AI's cast entry.
    void TryUseSkill(const std::string& skillId, CharacterBaseCtrl* target, engine::Vec3 aimPos);
    void ReadyFire();

    /// The sub-skills of this fighter that are running, in start order.
    std::vector<SubSkillPtr>& RunningList() override { return _runningList; }
    bool RunsActiveSubSkill() const override;
    /// Fighter ids already taken as targets by the current attack.
    std::map<std::string, std::string> SkillTargetDic;
    bool HasTakenTarget(const std::string& fighterId) const override {
        return SkillTargetDic.contains(fighterId);
    }

    // The interface of `SkillComponent_Abs`, shared by every fighter.
    void OnUpdate() override;
    bool InSkillCD(const std::string& skillId) override;
    void GoToPublicCD() override;
    SkillEntityBase* GetSkillItemBySkillId(const std::string& id) override;
    SkillEntityBase* GetSkillItemBySkillId(const std::string& id, bool checkCd) override;
    void AddSkill(const std::string& skillId, bool needAI) override;
    /// The first entity of the id leaves both lists; it is not stopped.
    void RemoveSkill(const std::string& skillId) override;

protected:
    /// Takes the entity out of every list it is in.
    void DropEntity(const SkillEntityBase* entity);
    /// Whether the hero's equipment grants `skillId`.
    bool IsEquipSkill(const std::string& skillId) const;
    /// The owner's model starts its skill animations from the first again.
    void ResetModelSkillNum();

    float _publicCDTimer = 0.0f;
    std::vector<float> _publicCdArray;
    bool _hasInitPubCD = false;
    std::string _curUseSkillId;
    std::vector<SubSkillPtr> _runningList;
};

}  // namespace game
