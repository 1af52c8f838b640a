#pragma once
/// The compact text form of a `JsonValue`, as save entries store it: no spaces or line breaks,
/// members in member order, texts between double quotes exactly as held (nothing is escaped),
/// and a null or blank value as an empty quoted text:
///
///     {"id":"E1","Level":3,"x":"","list":[1,2]}
///
/// Together with the reader this gives a save entry back unchanged: an escape read in stays
/// two characters in memory and goes out again as it came.
#include <string>

#include "foundation/json/json_value.h"

namespace game {

class JsonWriter {
public:
    /// The builder's initial capacity in characters, enough for most save entries.
    static constexpr size_t BUILDER_CAPACITY = 2000;

    /// Empty text for no node, else the node's text.
    static std::string Write(const JsonPtr& node);
    static std::string Write(const JsonValue& node);
};

}  // namespace game
