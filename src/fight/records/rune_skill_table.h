#pragma once
/// Every skill's data record by skill id. The skill and passive configurations enter their
/// records as the skill registry fills (the registry's `RuneSkillDic` is this table's map);
/// whatever needs a skill's numbers or shakes afterwards reads them here by id.
#include <map>
#include <memory>
#include <string>

#include "foundation/core/singleton.h"

namespace game {

class RuneSkillData;

class RuneSkillTable : public BaseMgrSingleton<RuneSkillTable> {
public:
    /// The record of `skillId`; null when no configuration entered one.
    std::shared_ptr<RuneSkillData> Find(const std::string& skillId) const;

    std::map<std::string, std::shared_ptr<RuneSkillData>> Records;
};

}  // namespace game
