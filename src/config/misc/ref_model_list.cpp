/*
 * Picks a lobby model's texts by system language, draws a model near a rank level and checks the
 * model rows. The draw clamps its result to the row count and then uses it as an id, which fits
 * only while ids run from 1 without gaps, the rule that `CheckRows` tests.
 */
#include "config/misc/ref_model_list.h"

#include <fmt/format.h>

#include "config/text/system_language.h"
#include "engine/assets/resources.h"
#include "engine/model/model.h"
#include "foundation/core/random_tool.h"

namespace game {

namespace {

constexpr int kDefaultModelId = 1;
constexpr int kWidestDrawBelow = 15;
constexpr int kDrawAboveEnd = 6;

}  // namespace

const std::string& ModelData::GetName() const {
    return Language::ReadsEnglish(SystemLanguage.Get()) ? English : Name;
}

const std::string& ModelData::GetDesc() const {
    return Language::ReadsEnglish(SystemLanguage.Get()) ? DescriptionEnglish : DescriptionChinese;
}

int RefModelList::GetRandomModel(int rankLevel) {
    // At rank level 20 the offset runs from -15 to 5, so ids 5 to 25 are wanted; at rank level 5
    // it starts at -4, which gives 1 to 10. The lower bound keeps the sum from falling below 1.
    const int lowest = rankLevel > kWidestDrawBelow ? -kWidestDrawBelow : 1 - rankLevel;
    const int offset = RandomTool::Range(lowest, kDrawAboveEnd);
    // Clamped as to the lower bound first, so an empty table still asks for id 1 or 0.
    int wanted = rankLevel + offset;
    const int count = static_cast<int>(refList.size());
    if (wanted < 1) {
        wanted = 1;
    } else if (wanted > count) {
        wanted = count;
    }
    const ModelData* row = Get(wanted);
    return row ? row->Id : kDefaultModelId;
}

void RefModelList::CheckRows(TableCheck& check) {
    for (size_t i = 0; i < refList.size(); ++i) {
        const ModelData& row = refList[i];
        const std::string key = fmt::format("Id {}", row.Id);
        if (row.Id != static_cast<int>(i) + 1) {
            check.Fault(i, key, "Id",
                        fmt::format("must be {}: the models run gapless from 1 in file order", i + 1));
        }
        if (row.Name.empty()) check.Fault(i, key, "Name", "is empty, so Chinese players see no name");
        if (row.English.empty()) check.Fault(i, key, "English", "is empty, so English players see no name");
        if (row.IconName.empty()) check.Fault(i, key, "IconName", "is empty");
        if (row.RewardCT < 0) check.Fault(i, key, "RewardCT", "is below 0");
        const std::string model = fmt::format("Models/{}", row.ModelName);
        // The empty name is tested first, so no load is tried for the bare folder path.
        if (row.ModelName.empty() || !engine::Resources::Current().Load<engine::Model>(model)) {
            check.Fault(i, key, "ModelName", fmt::format("no model \"{}\"", model));
        }
    }
    // Stands outside the loop so that an empty table is reported too.
    if (!Get(kDefaultModelId))
        check.Fault(fmt::format("no row {}, the model of a new player", kDefaultModelId));
}

}  // namespace game
