#pragma once
/// One skill owned by one fighter: its data record, its cool-down (on the game clock, which
/// stands still while play is paused) and the main skill of its latest cast. The skill
/// component keeps them and decides when they cast.
///
/// Kinds: `SkillEntity` (an active skill), `SkillEntity_AI` (an active skill of an AI
/// fighter, with a level-dependent cool-down), `SkillEntity_Passive` (a passive, which also
/// steers the orbit it builds) and `SkillEntity_Passive_Wpon` (the passive of a weapon slot).
#include <cstdint>
#include <memory>
#include <string>

#include "fight/messages/fight_msg.h"
#include "fight/records/skill_target.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "foundation/events/callback.h"

namespace game {

class CharacterBaseCtrl;
class RuneSkillData;
class SkillMain;
class SkillMainAround;
class SkillJsComponent;

enum class SkillState : int32_t { None = 0, Ready = 1, Execute = 2, Finish = 3 };

class SkillEntityBase {
public:
    virtual ~SkillEntityBase() = default;

    virtual void Init(CharacterBaseCtrl& ctrl, const std::string& skillId);
    /// next use = now + cd − `SkillCd`; `immediately` is not read by any kind.
    virtual void GoToCD(bool immediately);
    /// Until `NextSkillTime` (usable again at exactly that time).
    virtual bool IsInCD() const;
    virtual void UseSkill(const std::string& atkId, SkillTargetPtr target);
    /// Runs the latest main skill's frame once the entity has cast.
    virtual void OnUpdate();
    virtual void Clear() {}

    /// The record's id, or "" without a record.
    const std::string& SkillId() const;
    SkillState State() const { return _state; }
    float NextSkillTime() const { return _nextSkillTime; }
    float CDTime() const { return _cdTime; }
    const std::shared_ptr<RuneSkillData>& RuneskillData() const { return _runeSkillData; }
    float SkillRange() const { return _skillRange; }
    const std::shared_ptr<game::SkillMain>& SkillMain() const { return _skillMain; }
    /// The latest main skill when it is a ring, else null.
    SkillMainAround* Around() const;

protected:
    static float Now();
    /// The owner's summed skill cool-down stat.
    float SkillCd() const;
    /// Casts step 1 of `main` (kept as the latest main skill) when there is one.
    void Cast(std::shared_ptr<game::SkillMain> main, const std::string& atkId, SkillTargetPtr target);

    SkillState _state = SkillState::None;
    float _nextSkillTime = 0.0f;
    float _cdTime = 3.0f;
    std::shared_ptr<RuneSkillData> _runeSkillData;
    float _skillRange = 0.0f;
    std::shared_ptr<game::SkillMain> _skillMain;
    // The entity lives no longer than its owner's skill component.
    CharacterBaseCtrl* _ctrl = nullptr;
};

class SkillEntity : public SkillEntityBase {
public:
    /// Logs "查无此技能id = " + id when the registry has no record.
    void Init(CharacterBaseCtrl& ctrl, const std::string& skillId) override;
    /// next use = now + cd × (1 − `SkillCd`); then the hero's `WhenSkillCD` passives get a chance.
    void GoToCD(bool immediately) override;
    void UseSkill(const std::string& atkId, SkillTargetPtr target) override;
    /// Stops the current main skill; next use = now + cd − `SkillCd`.
    void StopSkill();
    void RefreshCd(float increaseCd) { _nextSkillTime -= increaseCd; }

    int SkillStep() const { return _skillStep; }
    void SkillJs(SkillJsComponent* skillJs) { _skillJs = skillJs; }

protected:
    int _skillStep = 0;
    SkillJsComponent* _skillJs = nullptr;
};

class SkillEntity_AI : public SkillEntity {
public:
    /// Starts in cool-down unless the record sets `IgnoreInitCd`.
    void Init(CharacterBaseCtrl& ctrl, const std::string& skillId) override;
    /// next use = now + cd + (1 − 0.2 × `AiLevel`) × 3 − `SkillCd`.
    void GoToCD(bool immediately) override;
};

class SkillEntity_Passive : public SkillEntityBase {
public:
    ~SkillEntity_Passive() override;

    /// Listens to `JoystickStateChange` and `ResetState` on the owner's bus, copies the
    /// passive item and takes the record.
    void Init(CharacterBaseCtrl& ctrl, const std::string& skillId) override;
    void UseSkill(const std::string& atkId, SkillTargetPtr target) override;
    /// Stops an orbit (other main skills run on), removes the on-cast buffs, and goes into
    /// cool-down when `goToCD` is set.
    virtual void CancelSkill(bool goToCD);
    /// Removes the on-cast buffs and releases both listeners; safe to repeat.
    void Clear() override;

    /// The orbit flies while the joystick is released.
    void SkillStateChange(bool touchDown);
    /// The orbit's blades go back to the ring.
    void ResetState();

    const SkillTrigger::PassiveSkillConfig::PassiveConfigItem& ConfigItem() const { return _configItem; }

protected:
    void RemoveStartBuffs();
    void ReleaseListeners();

    SkillTrigger::PassiveSkillConfig::PassiveConfigItem _configItem;

private:
    Callback<bool> _onJoystick;
    Callback<> _onReset;
    bool _listening = false;
};

class SkillEntity_Passive_Wpon : public SkillEntity_Passive {
public:
    void SetEquipString(std::string key) { _equipString = std::move(key); }
    const std::string& EquipString() const { return _equipString; }
    /// The orbit is built for the slot.
    void UseSkill(const std::string& atkId, SkillTargetPtr target) override;

private:
    std::string _equipString;
};

}  // namespace game
