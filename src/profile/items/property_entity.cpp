/*
 * Creates relic properties, either rolled from a table row or restored from JSON or from an id and
 * text, and then prints, stores and adds them. The value is kept as text throughout; randomType,
 * taken from the row together with the display format, decides how that text is rolled and summed.
 */
#include "profile/items/property_entity.h"

#include <exception>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/core/random_tool.h"
#include "foundation/core/value_parse_tool.h"
#include "foundation/json/json_utility_plus.h"

namespace game {

void PropertyEntity::TakeRow(const RelicRandomPropertyData& row) {
    Des = row.Name_Local();
    randomType = row.RandomType;
}

PropertyEntity::PropertyEntity(const RelicRandomPropertyData& rrpData, int Quality) : ID(rrpData.Id) {
    TakeRow(rrpData);
    const std::vector<float> range = ValueParseTool::ToFloats(rrpData.GetQualityRange(Quality), '|');
    const float min = range.empty() ? 0.0f : range.front();
    const float max = range.size() > 1 ? range[1] : min;
    if (randomType == "float") {
        // The extra 0.01 lets a draw land just above the maximum and still print as it: with a
        // range of 1.0 to 2.0, 2.005 becomes "2.0".
        Value = engine::Format("{0:F1}", RandomTool::Range(min, max + 0.01f));
    } else if (randomType == "int") {
        // The integer draw leaves out its upper bound, hence the + 1: the range "3|7" can give 3
        // up to and including 7.
        Value = std::to_string(RandomTool::Range(static_cast<int>(min), static_cast<int>(max) + 1));
    } else {
        engine::log::Error("副词条初始化出错！参数属性不明");
    }
}

PropertyEntity::PropertyEntity(const JsonPtr& jsonValue)
    : ID(JsonUtilityPlus::GetInt(jsonValue, "ID")), Value(JsonUtilityPlus::GetString(jsonValue, "Value")) {
    // When the id has no row, Des stays empty and randomType keeps its default "int".
    if (const RelicRandomPropertyData* row = RefRelicRandomPropertyList::Instance().Get(ID)) TakeRow(*row);
}

PropertyEntity::PropertyEntity(int id, std::string value) : ID(id), Value(std::move(value)) {
    if (const RelicRandomPropertyData* row = RefRelicRandomPropertyList::Instance().Get(ID)) TakeRow(*row);
}

PropertyEntity::PropertyEntity(int id, std::string value, const RelicRandomPropertyData& rrpData)
    : ID(id), Value(std::move(value)) {
    TakeRow(rrpData);
}

JsonPtr PropertyEntity::ToJsonValue() const {
    JsonPtr node = JsonValue::Object();
    node->Add("ID", JsonHeld(static_cast<int32_t>(ID)));
    node->Add("Value", JsonHeld(std::string_view(Value)));
    return node;
}

std::string PropertyEntity::ToString() const { return engine::Format(Des, Value); }

std::optional<PropertyEntity> operator+(const PropertyEntity& a, const PropertyEntity& b) {
    if (a.ID != b.ID) {
        engine::log::Error("不同类型词条不可相加！");
        return std::nullopt;
    }
    // Both operands are parsed before Value is assigned, so a failed parse leaves the "0" set
    // here. Two floats "1.5" and "2.0" give "3.5".
    PropertyEntity sum(a.ID, "0");
    try {
        if (a.randomType == b.randomType) {
            if (a.randomType == "int") {
                sum.Value = std::to_string(ValueParseTool::ToInt(a.Value) + ValueParseTool::ToInt(b.Value));
            } else if (a.randomType == "float") {
                sum.Value = engine::Format(
                    "{0:F1}", ValueParseTool::ToFloat(a.Value) + ValueParseTool::ToFloat(b.Value));
            }
        }
    } catch (const std::exception& error) {
        engine::log::Error("随机属性运算出错：{}", error.what());
    }
    return sum;
}

}  // namespace game
