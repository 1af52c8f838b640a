/*
 * Looks up AI config rows by `ID`, rebuilds the working list and checks ids.
 */
#include "config/monster/ref_ai_config_list.h"

#include <fmt/format.h>

#include <set>

namespace game {

const AIConfigData* RefAIConfigList::Get(int ID) const {
    for (const AIConfigData& row : refList) {
        if (row.ID == ID) return &row;
    }
    return nullptr;
}

void RefAIConfigList::ResetAIConfig() {
    AIList.clear();
    // The pointers lead into `refList` itself, so the list must be rebuilt whenever those rows are
    // replaced or moved.
    for (AIConfigData& row : refList) AIList.push_back(&row);
}

void RefAIConfigList::CheckRows(TableCheck& check) {
    std::set<int> seen;
    for (size_t i = 0; i < refList.size(); ++i) {
        check.FirstOfKey(seen, i, fmt::format("ID {}", refList[i].ID), "ID", refList[i].ID);
    }
}

}  // namespace game
