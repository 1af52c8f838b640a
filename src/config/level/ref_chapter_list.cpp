#include "config/level/ref_chapter_list.h"

#include <fmt/format.h>

#include <set>

#include "config/level/ref_level_list.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

void RefChapterList::CheckRows(TableCheck& check) {
    std::set<int> seen;
    for (size_t i = 0; i < refList.size(); ++i) {
        const ChapterData& row = refList[i];
        const std::string key = fmt::format("Id {}", row.Id);
        if (!seen.insert(row.Id).second) check.Fault(i, key, "Id", "repeats an earlier row, which hides it");
        check.Cell(i, key, "ChapterHeroFragment", [&] {
            if (!row.ChapterHeroFragment.empty()) ValueParseTool::ToInts(row.ChapterHeroFragment, '|');
        });
    }
    for (const auto& entry : RefLevelList::Instance().ChapterIndex()) {
        if (!seen.contains(entry.first)) {
            check.Fault(fmt::format("chapter {} of RefData/Level has no row", entry.first));
        }
    }
}

}  // namespace game
