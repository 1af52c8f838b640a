#pragma once
/// One relic property: an id of the relic property table, its value as text and its display
/// format. Two of one id add up, which the fight and the hero panel do with the main
/// properties of the worn relics.
#include <optional>
#include <string>

#include "config/gear/ref_relic_random_property_list.h"
#include "foundation/json/json_value.h"

namespace game {

class PropertyEntity {
public:
    PropertyEntity() = default;
    /// A rolled property of a relic of `Quality`: a value drawn from the row's range.
    PropertyEntity(const RelicRandomPropertyData& rrpData, int Quality);
    /// From a stored {"ID": int, "Value": text}.
    explicit PropertyEntity(const JsonPtr& jsonValue);
    /// Display format and number type from the property row of `id` (none when it has none).
    PropertyEntity(int id, std::string value);
    PropertyEntity(int id, std::string value, const RelicRandomPropertyData& rrpData);

    /// {"ID": int, "Value": text}.
    JsonPtr ToJsonValue() const;
    /// The display format with the value filled in.
    std::string ToString() const;

    int ID = 0;
    /// An integer in decimal, or a number with one decimal.
    std::string Value;
    /// The localised name, with {0} for the value.
    std::string Des;
    /// "int" or "float".
    std::string randomType = "int";

private:
    void TakeRow(const RelicRandomPropertyData& row);
};

/// The sum of two properties of one id; none, with an error logged, for different ids. A
/// value that does not parse is logged and the sum keeps what it had reached.
std::optional<PropertyEntity> operator+(const PropertyEntity& a, const PropertyEntity& b);

}  // namespace game
