#pragma once
/// The skill components that answer the fighter bus: `SkillComponent_Normal_Third` casts and
/// uses passives on request; `SkillComponent_Normal`, the hero's, also gives passives their
/// chance on passive events, cancels them, refreshes cool-downs and keeps the orbits of the
/// four weapon slots.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "fight/skill/component/skill_component_base.h"
#include "foundation/events/callback.h"

namespace game {

class SkillMainAround;
class SkillEntity_Passive_Wpon;

/// A weapon slot's skills: `ActiveSkill` (an active id, or a passive) and `KnifeSkill` (the
/// slot's orbit passive).
struct WponSkillData {
    std::string ActiveSkill;
    std::string KnifeSkill;
};

/// Slot key to its skills, in the order the slots were met: the first slot holding a skill
/// decides which ring it belongs to.
using WponSkillDictionary = engine::OrderedMap<std::string, WponSkillData>;

class SkillComponent_Normal_Third : public SkillComponentBase {
public:
    ~SkillComponent_Normal_Third() override;

    /// Listens to `UseSkill`, `UsePassiveSkill` and `UseSkillNoCondition`, then owns each id
    /// (longer than 6 characters: active; else a passive unless "0").
    void Init(CharacterBaseCtrl& ctrl, const std::vector<std::string>& skillIds) override;
    /// Releases the listeners and clears every entity; safe to repeat.
    void Clear() override;
    void UseSkill(const std::string& skillId, SkillTargetPtr skillTarget, int skillStep) override;
    void UsePassiveSkill(const std::string& skillId, SkillTargetPtr skillTarget) override;
    /// A new, unlisted entity used at once: no cool-down, no on-cast buffs.
    void UseSkillNoCondition(const std::string& skillId, SkillTargetPtr skillTarget, int skillStep) override;
    void AddPassive(const std::string& subPassiveId) override;
    /// Stops the passive's main skill, removes its on-cast buffs, releases its listeners and
    /// drops it.
    void RemovePassive(const std::string& subPassiveId) override;
    void RemoveAllPassive();
    virtual void StopSkill(const std::string& skillId);

protected:
    /// The first entity of `id` out of cool-down.
    SkillEntityBase* Ready(const std::string& id);
    std::shared_ptr<SkillEntity_Passive> NewPassive(const std::string& id);
    /// The on-cast buffs of `entity`'s record go to the owner.
    void ApplyStartBuffs(const SkillEntityBase& entity);
    void RemoveStartBuffs(const SkillEntityBase& entity);

private:
    Callback<const std::string&, SkillTargetPtr, int> _onUseSkill;
    Callback<const std::string&, SkillTargetPtr> _onUsePassive;
    Callback<const std::string&, SkillTargetPtr, int> _onUseNoCondition;
    bool _listening = false;
};

class SkillComponent_Normal : public SkillComponent_Normal_Third {
public:
    ~SkillComponent_Normal() override;

    /// The base `Init` with the passive listeners already in place (`RefreshCd`,
    /// `CheckPassive`, `CancelPassive`, `CancelPassiveByBuffType`).
    void Init(CharacterBaseCtrl& ctrl, const std::vector<std::string>& skillIds) override;
    void Clear() override;
    void UseSkill(const std::string& skillId, SkillTargetPtr skillTarget, int skillStep) override;
    void UsePassiveSkill(const std::string& skillId, SkillTargetPtr skillTarget) override;
    /// A given entity; a passive in cool-down is not used.
    void UsePassiveSkill(SkillEntityBase& item, SkillTargetPtr target);
    void AddSkill(const std::string& skillId, bool needAI) override;
    void AddPassive(const std::string& subPassiveId) override;
    void AddWponSkill(const std::string& key, const std::string& subPassiveId);
    /// For each slot in the map's order: its active skill, then its orbit passive.
    void InitWponSkill(CharacterBaseCtrl& ctrl, const WponSkillDictionary& wponSkillDic);

    void CheckPassive(ConditionType type, const PassiveItemParam& param);
    void SyncPassiveSkill(SkillEntity_Passive& entity, const PassiveItemParam& param);
    void CancelPassive(ConditionType type, bool goToCD);
    void CancelPassiveByBuffType(SkillEffectType type, bool goToCD);
    /// "all", "cur" or "other" active skills become usable `seconds` earlier.
    void RefreshCd(const std::string& scope, float seconds);

    /// The target of the last cast, which the recast buff aims with; nothing sets it, so it
    /// reads null.
    const SkillTargetPtr& CurSkillTarget() const { return _curSkillTarget; }

    SkillMainAround* Around_Outside() const { return _aroundOutside.get(); }
    SkillMainAround* Around_Inside() const { return _aroundInside.get(); }
    void Around_Outside(std::shared_ptr<SkillMainAround> around) { _aroundOutside = std::move(around); }
    void Around_Inside(std::shared_ptr<SkillMainAround> around) { _aroundInside = std::move(around); }
    std::shared_ptr<SkillMainAround> Around_Outside2;
    std::shared_ptr<SkillMainAround> Around_Inside2;
    /// The outer ring, the inner one, then the second outer and inner, each that exists.
    void SetRingsFxActive(bool active) override;

private:
    // An entity that the hero's auto-fight AI may cast.
    void HandToAutoFight(const std::shared_ptr<SkillEntity>& entity);
    // A passive just owned gets its chance at once: health passives are tested, revive
    // passives fire (`direct`: this very entity, else the first of its id).
    void FireWhenOwned(SkillEntity_Passive& entity, bool direct);
    // The ring that `entity` now holds, kept by its orbit type (or slot key).
    void KeepRing(const SkillEntityBase& entity, const std::string* key);

    SkillTargetPtr _curSkillTarget;
    std::shared_ptr<SkillMainAround> _aroundOutside;
    std::shared_ptr<SkillMainAround> _aroundInside;
    Callback<const std::string&, float> _onRefreshCd;
    Callback<ConditionType, const PassiveItemParam&> _onCheckPassive;
    Callback<ConditionType, bool> _onCancelPassive;
    Callback<SkillEffectType, bool> _onCancelByBuffType;
    bool _listeningHero = false;
};

}  // namespace game
