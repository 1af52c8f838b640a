/*
 * Turns a saved record and its table row into a working piece and answers from the two together.
 * Create finds the row, the constructor points Data at it, and the other methods then read Data
 * unchecked. Stats go through LevelValue, prices through LevelData and the shared cost functions.
 * Upgrade, NewUpgrade and Improve change this object alone, so a caller that wants to keep the
 * result has to store it; the two level-ups also report to the season pass.
 */
#include "profile/items/equip_info.h"

#include <algorithm>
#include <exception>

#include "config/text/ref_language_list.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/rounding.h"
#include "foundation/core/value_parse_tool.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_upgrade.h"
#include "profile/save/keys_gear.h"
#include "profile/save/saved_json.h"
#include "profile/tasks/mgr_season_pass.h"

namespace game {
namespace {

std::string TwoDecimals(float value) { return engine::Format("{0:F2}", value); }

}  // namespace

std::unique_ptr<EquipInfo> EquipInfo::Create(const JsonPtr& json, const EquipData* data) {
    try {
        if (data == nullptr) {
            const int rowId = ValueParseTool::ToInt(JsonUtilityPlus::GetString(json, "EquipId", "0"));
            data = RefEquipList::Instance().Get(rowId);
            if (data == nullptr) {
                engine::log::Warning("owned equipment {} names no equipment row {}; left out",
                                     JsonUtilityPlus::GetString(json, "Id"), rowId);
                return nullptr;
            }
        }
        // The constructor is private, out of reach for std::make_unique, hence the plain new. The
        // piece keeps a pointer to the row, so the row must outlive it.
        return std::unique_ptr<EquipInfo>(new EquipInfo(json, *data));
    } catch (const std::exception& error) {
        // A throw while the members are parsed costs just this record: it is logged with its text,
        // and a caller walking many records can go on with the next.
        LogDamagedRecord(GameDataManager::PlayerEquipData.key, JsonUtilityPlus::ToString(json), error.what());
        return nullptr;
    }
}

EquipInfo::EquipInfo(const JsonPtr& json, const EquipData& data) : Data(&data) {
    ItemType = BaseItemType::Weapon;
    Id = JsonUtilityPlus::GetString(json, "Id");
    UniID = Id;
    Level = JsonUtilityPlus::GetInt(json, "EquipLvl", 0);
    Exp = JsonUtilityPlus::GetInt(json, "EquipExp", 0);
    ImproveLvl = JsonUtilityPlus::GetInt(json, "EquipImproveLvl", 1);
    // The direct json->Get below needs a non-null pointer. A "Value" that is not an object is
    // ignored and leaves the field null.
    if (json) {
        const std::string effects = JsonUtilityPlus::GetString(json, "Effect");
        if (!effects.empty()) {
            for (int id : ValueParseTool::ToInts(effects, '|')) Effects.push_back(id);
        }
        const JsonPtr value = json->Get("Value");
        if (value && value->IsObject()) Value = value;
    }
    ItemIcon = data.IconName;
    ItemName = data.Name_Local();
    Quality = data.Quality;
}

float EquipInfo::LevelValue(int level, EquipProperty property) const {
    return RefEquipList::GetLevelValue(*Data, level, property);
}

// The two flat stats round up, so 10.2 counts as 11; the float stats below are passed on
// unrounded.
int EquipInfo::Hp() const { return engine::CeilToInt(LevelValue(Level, EquipProperty::HpFixed)); }
int EquipInfo::Defense() const { return engine::CeilToInt(LevelValue(Level, EquipProperty::DecFixed)); }
float EquipInfo::Critical() const { return LevelValue(Level, EquipProperty::Critical); }
float EquipInfo::CriticalDmg() const { return LevelValue(Level, EquipProperty::CriticalDmg); }
float EquipInfo::AttackPer() const { return LevelValue(Level, EquipProperty::AtkPer); }
float EquipInfo::DefensePer() const { return LevelValue(Level, EquipProperty::DecPer); }
float EquipInfo::HpPer() const { return LevelValue(Level, EquipProperty::HpPer); }
float EquipInfo::Ele_Fire() const { return LevelValue(Level, EquipProperty::EleFire); }
float EquipInfo::Ele_Water() const { return LevelValue(Level, EquipProperty::EleWater); }
float EquipInfo::Ele_Thunder() const { return LevelValue(Level, EquipProperty::EleThunder); }
float EquipInfo::Ele_Ice() const { return LevelValue(Level, EquipProperty::EleIce); }

const EquipLevelData& EquipInfo::LevelData() {
    // Level is a public field that changes outside this method, so the cached row is checked
    // against it on each call. A reference returned earlier shows the new row once the cache has
    // been refilled.
    if (lvlData.Id != Level) lvlData = LevelRow(Level);
    return lvlData;
}

int EquipInfo::CostGD() { return LevelCost(LevelData().CostGD, Data->UpgradeGD); }
int EquipInfo::UpgradeMat() { return LevelCost(LevelData().CostMat, Data->UpgradeMat); }

// Sums the entries from the current level to the table's end and takes off what is already
// gathered: table {10, 20, 30}, Level 1 and Exp 5 give 20 + 30 - 5 = 45.
int EquipInfo::GetExpToMax() const {
    const std::vector<int> table = CommonFunction::GetEquipUpgradeExp(Data->Quality);
    const int length = static_cast<int>(table.size());
    if (Level >= length) return 0;
    int sum = 0;
    for (int level = std::max(Level, 0); level < length; ++level) sum += table[level];
    return sum - Exp;
}

void EquipInfo::Upgrade(int addExp) {
    // A negative result means the piece already stood at the end of the experience table, and
    // nothing is reported. An accepted feed reports an amount of 1, whether it gained no level or
    // several.
    if (FeedExperience(CommonFunction::GetEquipUpgradeExp(Data->Quality), Level, Exp, addExp) < 0) return;
    MgrSeasonPass::Broadcast(MgrSeasonPass::TaskType::EquipUpgrade, "", 1);
}

void EquipInfo::NewUpgrade() {
    Exp = 0;
    // The cap here is the row's MaxLevel, while Upgrade stops at the length of the experience
    // table. Experience gathered through Upgrade does not carry over to the new level.
    Level = engine::Clamp(Level + 1, 0, Data->MaxLevel);
    MgrSeasonPass::Broadcast(MgrSeasonPass::TaskType::EquipUpgrade, "", 1);
}

void EquipInfo::Improve(int add) { ImproveLvl = engine::Clamp(ImproveLvl + add, 1, 5); }

bool EquipInfo::CanCombine(const BaseItemInfo& other) const {
    if (other.ItemType == BaseItemType::Relic) return false;
    if (Data->Quality > 4) return false;
    // ItemID is the table row id, so two pieces merge when they share a row; level and experience
    // play no part.
    return other.ItemID() == Data->Id;
}

int EquipInfo::CompareTo(const EquipInfo& next, int type) const {
    const EquipData& mine = *Data;
    const EquipData& theirs = *next.Data;
    // Different weapon types count as one group: under type 2 they skip the slot comparison and
    // are ordered by quality, like two pieces of the same type.
    const bool bothWeapons = mine.TypeString.find("Weapon") != std::string::npos &&
                             theirs.TypeString.find("Weapon") != std::string::npos;
    if (type == 2 && mine.TypeString != theirs.TypeString && !bothWeapons) {
        return mine.EquipTypeInt() < theirs.EquipTypeInt()
                   ? -1
                   : (mine.EquipTypeInt() > theirs.EquipTypeInt() ? 1 : 0);
    }
    // From here the higher quality comes first, then the higher level, then the lower row id; 0 is
    // left for two pieces of one row at one level.
    if (mine.Quality != theirs.Quality) return mine.Quality > theirs.Quality ? -1 : 1;
    if (Level != next.Level) return Level > next.Level ? -1 : 1;
    return mine.Id < theirs.Id ? -1 : (mine.Id > theirs.Id ? 1 : 0);
}

void EquipInfo::RefreshSortNum(int sortType) {
    if (sortType == 1) {
        // Negated, so ascending order puts high values first. Id 1001, Quality 3 and Level 5 give
        // -301006; quality outweighs the id while ids differ by less than 100000.
        sortNum = -Data->Id - Data->Quality * 100000 - Level;
    } else {
        // Slot type leads here: type 2, Id 1001, Quality 3 and Level 5 give 2000000 + 10010 + 3000
        // + 5 = 2013015.
        sortNum = Data->EquipTypeInt() * 1000000 + Data->Id * 10 + Data->Quality * 1000 + Level;
    }
}

std::vector<EquipEffectData*> EquipInfo::GetEffectData() const {
    std::vector<EquipEffectData*> rows;
    for (int id : Effects) {
        if (EquipEffectData* row = RefEquipEffectList::Instance().Get(id)) rows.push_back(row);
    }
    // The sort is stable, so rows of equal Type keep the order their ids have in Effects.
    std::stable_sort(rows.begin(), rows.end(), [](const EquipEffectData* a, const EquipEffectData* b) {
        return static_cast<int>(a->Type) > static_cast<int>(b->Type);
    });
    return rows;
}

std::string EquipInfo::GetEffectDesc() const {
    std::string text;
    for (const EquipEffectData* row : GetEffectData()) text += row->GetDesc() + "\n";
    return text;
}

std::string EquipInfo::GetAttrStr() {
    struct Line {
        std::string_view name;
        EquipProperty property;
        int textId;
    };
    static constexpr Line kLines[] = {
        {"AtkPer", EquipProperty::AtkPer, 2264},
        {"DecPer", EquipProperty::DecPer, 2265},
        {"Critical", EquipProperty::Critical, 2266},
        {"CriticalDmg", EquipProperty::CriticalDmg, 2267},
    };
    strAttr.clear();
    for (const Line& line : kLines) {
        // KeyName matches at most one entry; a piece with another key property gets an empty text.
        if (line.name != Data->KeyName) continue;
        // Values are fractions shown as percentages: 0.125 now and 0.15 at the next level print as
        // "12.50" with a gain of "2.50%". The gain is read only below MaxLevel, so the curve is
        // not asked for a level past the cap.
        const float value = LevelValue(Level, line.property);
        strAttr += RefLanguageList::Instance().GetNewLanguage(line.textId, TwoDecimals(value * 100));
        if (Level < Data->MaxLevel) {
            const float gain = LevelValue(Level + 1, line.property) - value;
            strAttr += engine::Format(strAttrFormat, TwoDecimals(gain * 100) + "%");
        }
        strAttr += " \n";
    }
    return strAttr;
}

void EquipInfo::GetResolveMatsNum(int& gold, int& mat, bool resolve) {
    AddLevelsCost(Level, Data->UpgradeGD, Data->UpgradeMat, gold, mat, resolve);
}

}  // namespace game
