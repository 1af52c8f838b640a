/*
 * Checks the chapter table against the item table and the level table. Each row's card-flip reward
 * must name hero shards that can be paid, and each chapter in the level table's index must have a
 * row. The second step needs the ids gathered by the first.
 */
#include "config/level/ref_chapter_list.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "config/level/ref_level_list.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

void RefChapterList::CheckRows(TableCheck& check) {
    std::set<int> seen;
    for (size_t i = 0; i < refList.size(); ++i) {
        const ChapterData& row = refList[i];
        const std::string key = fmt::format("Id {}", row.Id);
        check.FirstOfKey(seen, i, key, "Id", row.Id);
        check.Cell(i, key, "ChapterHeroFragment", [&] {
            const std::vector<int> fields = ValueParseTool::ToInts(row.ChapterHeroFragment, '|');
            // Guards the reads of fields[0] and fields[1] below. A third number is refused too.
            if (fields.size() != 2)
                throw std::out_of_range("must be \"itemId|count\": the card flip pays that many shards");
            const EquipData* item = RefEquipList::Instance().Get(fields[0]);
            // The null test must stay first, because the type name is read through the pointer.
            if (!item || EquipTypeByName(item->TypeString) != EquipType::HeroFragment)
                throw std::out_of_range(
                    fmt::format("names no HeroFragment item {}, so the card flip closes at once", fields[0]));
            if (fields[1] <= 0) throw std::out_of_range("pays no shards: the count must be above 0");
        });
    }
    // Works in one direction only: a chapter row without levels raises no fault.
    for (const auto& entry : RefLevelList::Instance().ChapterIndex()) {
        if (!seen.contains(entry.first)) {
            check.Fault(fmt::format("chapter {} of RefData/Level has no row", entry.first));
        }
    }
}

}  // namespace game
