#pragma once
/// The skill registry: every skill and passive configuration of the game, by id, each with its
/// data record and (for a passive) its passive item. Filled once, by `Init`, from the content
/// lists in their fixed order; each configuration registers itself as it is made. Afterwards
/// it answers by id: the data record, the configuration, and a fresh main skill for a fighter.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fight/messages/fight_msg.h"
#include "fight/records/rune_skill_table.h"
#include "fight/skill/triggers/trigger_condition.h"
#include "foundation/core/singleton.h"

namespace game {
class RuneSkillData;
class SkillMain;
}  // namespace game

namespace game::SkillTrigger {

class SkillConfigBase_Abs;

/// The passive registry: passive id to the event that gives the passive its chance.
class PassiveSkillConfig {
public:
    /// A value record, copied whole when read.
    struct PassiveConfigItem {
        PassiveConfigItem() = default;
        PassiveConfigItem(ConditionType type, std::shared_ptr<SkillTriggerConditionBase> condition,
                          std::string skillId, bool canCancelSkill)
            : Type(type),
              Condition(std::move(condition)),
              SkillId(std::move(skillId)),
              CanCancelSkill(canCancelSkill) {}

        /// 0 (no event) for an empty item.
        ConditionType Type{};
        /// One object per passive id, shared by every fighter that owns the passive.
        std::shared_ptr<SkillTriggerConditionBase> Condition;
        std::string SkillId;
        bool CanCancelSkill = false;
    };

    /// Makes the passive configurations, in the content's order.
    void Init(const std::function<void()>& construct);

    std::map<std::string, PassiveConfigItem> Dic;
};

/// A configuration in its text form; nothing builds a cast from it.
struct SkillTxt {
    std::string SkillId;
    std::vector<std::string> TriggerName;
    std::vector<std::string> TriggerParam;
};

class ParseSkillTxt : public BaseMgrSingleton<ParseSkillTxt> {
public:
    /// The content: `passives` makes every passive configuration, `actives` every active one,
    /// each in its fixed order. Set before the first `Init`; without it the registry stays
    /// empty.
    void SetContent(std::function<void()> passives, std::function<void()> actives);

    /// Fills the registry on the first call; later calls do nothing.
    void Init();
    /// Makes the active configurations.
    void LoadConfig();

    /// Keeps the first configuration of an id; a second one is logged and dropped.
    void AddConfig(const std::string& key, std::shared_ptr<SkillConfigBase_Abs> value);
    SkillConfigBase_Abs* GetConfig(const std::string& key) const;
    /// A new main skill of `skillId` for the fighter `ownerId`; null for an unknown skill or
    /// fighter.
    std::shared_ptr<SkillMain> GetSkillMain(const std::string& ownerId, const std::string& skillId) const;
    /// The orbit of the weapon slot `key`; null unless `skillId` is an orbit-weapon skill.
    std::shared_ptr<SkillMain> GetWponSkillMain(const std::string& ownerId, const std::string& skillId,
                                                const std::string& key) const;
    /// The data record of `skillId` from the rune table; null for an unknown id.
    std::shared_ptr<RuneSkillData> GetRuneSkillData(const std::string& skillId) const;
    /// A second look-up: null for an empty or unknown id, else the data record.
    std::shared_ptr<RuneSkillData> AddRuneSkillData(const std::string& skillId) const;

    void Parse(const std::string& skillId, const std::string& str);
    void AddConfigStr(const std::string& skillId, const std::string& configStr);
    std::string GetConfigStr(const std::string& skillId) const;

    bool IsInit() const { return _isInit; }

    SkillTrigger::PassiveSkillConfig PassiveSkillConfig;
    /// Written by the configurations as they register. The map is the rune table's, so that
    /// the layers below the skills read the records without the registry.
    std::map<std::string, std::shared_ptr<RuneSkillData>>& RuneSkillDic = RuneSkillTable::Instance().Records;
    std::map<std::string, std::shared_ptr<SkillConfigBase_Abs>> SkillConfigDic;
    std::map<std::string, SkillTxt> SkillDic;
    std::map<std::string, std::string> ConfigDic;
    /// Never filled.
    std::map<std::string, std::shared_ptr<RuneSkillData>> SubPassiveDic;

private:
    std::function<void()> _passives;
    std::function<void()> _actives;
    bool _isInit = false;
};

}  // namespace game::SkillTrigger
