#pragma once
/// The chapters of a map as a settings asset: per chapter the templates of its small bosses,
/// angels and bosses, and its mission draws. No code loads one.
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace game {

struct MissionConfigItem {
    /// Template paths.
    std::vector<std::string> SmallBoss;
    std::vector<std::string> Angel;
    std::vector<std::string> Boss;
    /// Mission draw cells.
    std::vector<std::string> MissionList;

    void Fields(engine::FieldVisitor& v) {
        v("SmallBoss", SmallBoss)("Angel", Angel)("Boss", Boss)("MissionList", MissionList);
    }
};

struct MapConfig {
    std::string Name;
    std::vector<MissionConfigItem> Chapters;

    /// Replaces the chapters with an empty list.
    void Clear() { Chapters = {}; }

    void Fields(engine::FieldVisitor& v) { v("Name", Name)("Chapters", Chapters); }
};

}  // namespace game
