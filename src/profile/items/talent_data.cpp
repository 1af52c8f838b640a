/*
 * Finds talents by id in one unsorted list, changes their levels and qualities, and works out
 * effect values and upgrade prices from the config rows. The methods that change the record save
 * it in the same call. The value getters go from the effect type to the entry, then to its row,
 * and end in one shared formula whose result is either floored or rounded to one decimal.
 */
#include "profile/items/talent_data.h"

#include <cmath>
#include <exception>

#include "engine/core/calendar.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/rounding.h"
#include "engine/scene/world.h"
#include "foundation/core/value_parse_tool.h"
#include "profile/common/common_time.h"
#include "profile/common/common_upgrade.h"

namespace game {
namespace {

// With base 10, increment 2, level 5 and quality 2 this is 1.2 × 18 = 21.6, which the integer
// getters return as 21 and the float getters as 21.6.
float EffectValue(const TalentEffectData& data, int level, int quality) {
    const float factor = std::pow(1.2f, static_cast<float>(quality - 1));
    return factor * (data.Upgarde * static_cast<float>(level - 1) + static_cast<float>(data.BaseValue));
}

float OneDecimal(float value) { return ValueParseTool::ToFloat(engine::Format("{0:F1}", value)); }

}  // namespace

int TalentData::Info::GetValue(const TalentEffectData& data) const {
    return GetValueOnTarget(data, Level, Quality);
}

int TalentData::Info::GetValueOnTarget(const TalentEffectData& data, int tarlevel, int tarQuality) const {
    return engine::FloorToInt(EffectValue(data, tarlevel, tarQuality));
}

float TalentData::Info::GetValueFloat(const TalentEffectData& data) const {
    return GetValueFloatOnTarget(data, Level, Quality);
}

float TalentData::Info::GetValueFloatOnTarget(const TalentEffectData& data, int tarlevel,
                                              int tarQuality) const {
    return OneDecimal(EffectValue(data, tarlevel, tarQuality));
}

int TalentData::Info::GetUpgradeCost(const TalentEffectData& data) const {
    const int e = engine::Clamp(Level - 1, 0, 100);
    // Cost 100 at level 3 gives 1.05² × 100 = 110.25, so 111.
    return engine::CeilToInt(std::pow(1.05f, static_cast<float>(e)) * static_cast<float>(data.Cost));
}

// The pointer leads into the vector: do not keep it across an `Unlock`, whose push_back may move
// the entries.
TalentData::Info* TalentData::GetInfo(int Id) {
    for (Info& info : Data) {
        if (info.Id == Id) return &info;
    }
    return nullptr;
}

void TalentData::Unlock(int id) {
    if (GetInfo(id) != nullptr) return;
    Data.push_back(Info{.Id = id, .Level = 1, .Quality = 1, .ADTime = 0});
    Save();
}

void TalentData::Upgrade(int Id) {
    Info* info = GetInfo(Id);
    if (info == nullptr) {
        engine::log::Error("talent {} is not unlocked and cannot be upgraded", Id);
        return;
    }
    info->Level += 1;
    // Tested on the level just reached: going from 9 to 10 sets a wait, and going on to 11 clears
    // it.
    if (info->Level % AdUpgradeEachLevel == 0) {
        const engine::DateTime now = engine::LocalNow(engine::World::Current().Clock());
        info->ADTime = CommonFunction::GetLongTime(now) + CommonFunction::GetUpgradeCDTime(info->Level);
    } else {
        info->ADTime = 0;
    }
    Save();
}

void TalentData::Improve(int id) {
    Info* info = GetInfo(id);
    // Quality 4 may still step to 5; at 5 the call ends without a save.
    if (info == nullptr || info->Quality > 4) return;
    info->Quality += 1;
    Save();
}

void TalentData::Demotion(int Id) {
    if (Info* info = GetInfo(Id)) info->Level -= 1;
    Level -= 1;
    Save();
}

int TalentData::GetValue(TalentEffectType type) {
    const Info* info = GetInfo(static_cast<int>(type));
    if (info == nullptr || info->Level == 0) return 0;
    const TalentEffectData* row = RefTalentEffectList::Instance().Get(info->Id);
    if (row == nullptr) return 0;
    if (row->ID >= 10 && row->ID <= 15) {
        engine::log::Error("属性取值出错！应调用GetValueFloat");
        return 0;
    }
    return info->GetValue(*row);
}

float TalentData::GetValueFloat(TalentEffectType type) {
    const Info* info = GetInfo(static_cast<int>(type));
    if (info == nullptr || info->Level == 0) return 0;
    const TalentEffectData* row = RefTalentEffectList::Instance().Get(info->Id);
    if (row == nullptr) return 0;
    return info->GetValueFloat(*row);
}

}  // namespace game
