/*
 * Models an owned relic, either newly rolled from a relic row or restored from its saved record.
 * Both Create functions settle the main property id first and then call TakeRows, which binds the
 * relic row and the property row; a relic that lacks either is not handed out. The property texts,
 * prices and merging read those two rows, while the level methods work on the experience table of
 * the relic's quality. ToJsonValue gives the record to store, and no method here saves by itself.
 */
#include "profile/items/relic_info.h"

#include <exception>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "foundation/core/random_tool.h"
#include "foundation/core/value_parse_tool.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_time.h"
#include "profile/common/common_upgrade.h"
#include "profile/save/keys_gear.h"
#include "profile/save/saved_json.h"

namespace game {
namespace {

/// Element `index` of a '|'-separated text, or empty text past its end.
std::string Element(std::string_view text, int index) {
    const std::vector<std::string> parts = ValueParseTool::ToStrs(text, '|');
    return index >= 0 && index < static_cast<int>(parts.size()) ? parts[index] : std::string();
}

}  // namespace

bool RelicInfo::TakeRows(const RelicData& row) {
    Data = &row;
    RelicID = row.Id;
    Quality = row.Quality;
    ItemName = row.Name_Local();
    ItemIcon = row.Icon;
    // FirstPropertyID must be set before TakeRows is called, because it selects the property row
    // here.
    mainRRPData = RefRelicRandomPropertyList::Instance().Get(FirstPropertyID);
    if (mainRRPData == nullptr) {
        // Refusing the relic at this point is what lets the text methods dereference mainRRPData
        // without a check.
        engine::log::Warning("relic {} names no property row {}; left out", row.Id, FirstPropertyID);
        return false;
    }
    // Quality is the index into the '|' list: quality 2 takes "30" from "10|20|30". A list that is
    // too short gives an empty text.
    FirstPropertyValue = Element(mainRRPData->Quality_Main, Quality);
    return true;
}

std::unique_ptr<RelicInfo> RelicInfo::Create(const RelicData& relicData) {
    std::unique_ptr<RelicInfo> relic(new RelicInfo());
    relic->UniID = CommonFunction::NewUniqueID();
    relic->Level = 1;
    relic->GroupId = relicData.GroupID;
    const std::vector<int> range = ValueParseTool::ToInts(relicData.FirstPropertyRange, '|');
    // The draw excludes its upper bound, so size() keeps the index inside the list. With an empty
    // list the id stays at its default, and TakeRows decides whether that names a row.
    if (!range.empty()) relic->FirstPropertyID = range[RandomTool::Range(0, static_cast<int>(range.size()))];
    if (!relic->TakeRows(relicData)) return nullptr;
    return relic;
}

std::unique_ptr<RelicInfo> RelicInfo::Create(const JsonPtr& json) {
    try {
        const int relicId = JsonUtilityPlus::GetInt(json, "RelicID");
        const RelicData* row = RefRelicList::Instance().Get(relicId);
        if (row == nullptr) {
            engine::log::Warning("owned relic {} names no relic row {}; left out",
                                 JsonUtilityPlus::GetString(json, "UniID"), relicId);
            return nullptr;
        }
        std::unique_ptr<RelicInfo> relic(new RelicInfo());
        relic->UniID = JsonUtilityPlus::GetString(json, "UniID");
        relic->Level = JsonUtilityPlus::GetInt(json, "Level");
        relic->Exp = JsonUtilityPlus::GetInt(json, "Exp");
        relic->FirstPropertyID = JsonUtilityPlus::GetInt(json, "FirstPropertyID");
        relic->GroupId = JsonUtilityPlus::GetInt(json, "GroupId");
        // For these four types the main property is fixed by the type and replaces the saved id.
        // This has to happen before TakeRows, which would otherwise bind the row of the saved id.
        switch (row->Type) {
            case RelicType::Flower:
            case RelicType::Plume:
                relic->FirstPropertyID = 201;
                break;
            case RelicType::Time:
            case RelicType::Cup:
                relic->FirstPropertyID = 301;
                break;
            default:
                break;
        }
        if (!relic->TakeRows(*row)) return nullptr;
        return relic;
    } catch (const std::exception& error) {
        // A member that throws while being read drops this one relic and logs its record, so the
        // exception does not reach the caller.
        LogDamagedRecord(GameDataManager::PlayerRelicBagData.key, JsonUtilityPlus::ToString(json),
                         error.what());
        return nullptr;
    }
}

std::string RelicInfo::GetMainPropertyValue() const {
    // The value grows linearly from level 1: a base of "10" with "3" per level gives 10 + 3 × 4 =
    // 22 at level 5. A float base of "1.5" with "0.5" gives "3.0" at level 4.
    const std::string add = Element(mainRRPData->Quality_Main_Add, Data->Quality);
    try {
        if (mainRRPData->RandomType == "int") {
            return std::to_string(ValueParseTool::ToInt(FirstPropertyValue) +
                                  ValueParseTool::ToInt(add) * (Level - 1));
        }
        if (mainRRPData->RandomType == "float") {
            const float value = ValueParseTool::ToFloat(FirstPropertyValue) +
                                ValueParseTool::ToFloat(add) * static_cast<float>(Level - 1);
            return engine::Format("{0:F1}", value);
        }
    } catch (const std::exception& error) {
        engine::log::Error("relic property {} has a value that is not a number: {}", FirstPropertyID,
                           error.what());
    }
    // Reached when a number does not parse or the type is neither "int" nor "float"; the level 1
    // text is then returned without growth.
    return FirstPropertyValue;
}

PropertyEntity RelicInfo::mainPropertyEntity() const {
    // Passing the bound row spares the entity a second table lookup by id.
    return PropertyEntity(FirstPropertyID, GetMainPropertyValue(), *mainRRPData);
}

std::string RelicInfo::GetMainPropertyDes() const {
    return engine::Format(mainRRPData->Name_Local(), GetMainPropertyValue());
}

std::string RelicInfo::GetPartPropertyDes() const {
    std::string text;
    for (const PropertyEntity& entity : propertyEntities) text += entity.ToString() + "\n";
    return text;
}

JsonPtr RelicInfo::ToJsonValue() const {
    JsonPtr node = JsonValue::Object();
    node->Add("UniID", JsonHeld(std::string_view(UniID)));
    node->Add("RelicID", JsonHeld(static_cast<int32_t>(RelicID)));
    node->Add("Level", JsonHeld(static_cast<int32_t>(Level)));
    node->Add("Exp", JsonHeld(static_cast<int32_t>(Exp)));
    node->Add("FirstPropertyID", JsonHeld(static_cast<int32_t>(FirstPropertyID)));
    node->Add("GroupId", JsonHeld(static_cast<int32_t>(GroupId)));
    JsonPtr entities = JsonValue::Object();
    // Each property is filed under its id in decimal, so the member names stay distinct only while
    // the ids do.
    for (const PropertyEntity& entity : propertyEntities)
        entities->Add(std::to_string(entity.ID), entity.ToJsonValue());
    node->Add("propertyEntities", entities);
    return node;
}

std::string RelicInfo::ToString() const {
    const std::string rule(52, '-');
    std::string text = rule + "\n";
    text += "圣遗物名字：" + Data->Name + "\n";
    text += "圣遗物等级：" + std::to_string(Level) + "\n";
    text += "圣遗物当前经验值：" + std::to_string(Exp) + "\n";
    text += "圣遗物品质：" + std::to_string(Quality) + "\n";
    text += "圣遗物主词条：" + GetMainPropertyDes() + "\n";
    text += GetPartPropertyDes();
    text += rule + "\n";
    return text;
}

void RelicInfo::Upgrade(int addExp) {
    const std::vector<int> table = CommonFunction::GetRelicUpgradeExp(Quality);
    const int length = static_cast<int>(table.size());
    const int i = FeedExperience(table, Level, Exp, addExp);
    if (i < 0) return;
    // Level has already moved here, so this is the cost of the next step. The length check keeps
    // the read inside the table once the feed has reached its end.
    const std::string need = Level < length ? std::to_string(table[Level]) : std::string("max");
    engine::log::Debug("圣遗物提升了{}级; 当前剩余经验:{}; 当前升级需要总经验:{}", i, Exp, need);
}

bool RelicInfo::NewUpgrade() {
    const int length = static_cast<int>(CommonFunction::GetRelicUpgradeExp(Quality).size());
    Exp = 0;
    Level = engine::Clamp(Level + 1, 1, length);
    // True when the level reached is a multiple of four: going from 3 to 4 returns true, from 4 to
    // 5 false.
    return Level % 4 == 0;
}

bool RelicInfo::IsMaxLevel() const {
    // The cap is the length of the quality's experience table, the same bound NewUpgrade clamps
    // to, so changing that table moves both.
    return Level >= static_cast<int>(CommonFunction::GetRelicUpgradeExp(Quality).size());
}

const EquipLevelData& RelicInfo::LevelData() {
    // The row is looked up again only when its Id no longer matches Level, which the upgrade
    // methods change without touching the cache.
    if (lvlData.Id != Level) lvlData = LevelRow(Level);
    return lvlData;
}

int RelicInfo::BaseMatCost() const {
    static constexpr int kCosts[] = {20, 30, 40, 50, 60};
    // Indexed by quality 0 to 4; the range check guards the array, and any other quality costs 30.
    return Quality >= 0 && Quality <= 4 ? kCosts[Quality] : 30;
}

int RelicInfo::BaseGoldCost() const {
    static constexpr int kCosts[] = {100, 150, 200, 250, 300};
    // Quality 0 takes the fallback of 100, which equals the first entry, so the lower bound of 1
    // changes no price.
    return Quality >= 1 && Quality <= 4 ? kCosts[Quality] : 100;
}

// Quality 2 has a material base of 40; with a surcharge of 50 percent the next level costs 60.
int RelicInfo::UpgradeMat() { return LevelCost(LevelData().CostMat, BaseMatCost()); }
int RelicInfo::CostGD() { return LevelCost(LevelData().CostGD, BaseGoldCost()); }

bool RelicInfo::CanCombine(const BaseItemInfo& other) const {
    if (other.ItemType == BaseItemType::Weapon) return false;
    // Relics stop merging above quality 3, one step earlier than equipment, which stops above 4.
    if (Data->Quality > 3) return false;
    return other.ItemID() == Data->Id;
}

void RelicInfo::GetResolveMatsNum(int& gold, int& mat, bool resolve) {
    // Uses the same bases as UpgradeMat and CostGD, so the yield follows the prices charged for
    // the levels.
    AddLevelsCost(Level, BaseGoldCost(), BaseMatCost(), gold, mat, resolve);
}

}  // namespace game
