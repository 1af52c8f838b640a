#pragma once
// A small, consistent set of the item, relic, reward and drop tables that passes every
// content rule, for tests that break one row of it or draw from it.
#include <string>
#include <utility>
#include <vector>

#include "support/game_world.h"

namespace test {

/// One table row as JSON members in order; values are raw JSON.
class JsonRow {
public:
    JsonRow() = default;
    JsonRow(std::initializer_list<std::pair<std::string, std::string>> cells) : cells_(cells) {}
    /// Sets (or adds) a member to a raw JSON value.
    JsonRow& Set(const std::string& key, const std::string& json);
    JsonRow& Set(const std::string& key, int value) { return Set(key, std::to_string(value)); }
    std::string Json() const;

private:
    std::vector<std::pair<std::string, std::string>> cells_;
};

/// A JSON string literal.
std::string Quote(const std::string& text);

struct GearTables {
    GearTables();

    /// Writes the tables and the art that their rows name.
    void Write(GameWorld& game) const;
    /// Loads the tables in the game's load order; the text table only when asked, since the
    /// item and reward rows may name no text.
    static void Load(bool withTexts = true);
    /// The faults of all of them.
    static std::vector<std::string> Check();

    std::vector<JsonRow> equip, equipLevel, equipEffect, relic, relicGroup, relicProperty, reward, drop,
        language;
};

/// The first row whose member `key` is `value`.
JsonRow& Find(std::vector<JsonRow>& rows, const std::string& key, int value);
/// A reward row of a kind and its parameter, without name or icon.
JsonRow Reward(int id, int type, const std::string& param);

}  // namespace test
