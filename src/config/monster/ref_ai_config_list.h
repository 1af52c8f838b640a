#pragma once
/// The AI config table: AI id sets by level. A fight room copies it into a working list when
/// it starts; nothing else reads it.
#include <string>
#include <string_view>
#include <vector>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

struct AIConfigData {
    int ID = 0;
    int Level = 0;
    std::string AIIds;
    std::string Remark;

    void Fields(engine::FieldVisitor& v) { v("ID", ID)("Level", Level)("AIIds", AIIds)("Remark", Remark); }
};

class RefAIConfigList : public BaseRefDataSingleton<RefAIConfigList, AIConfigData> {
public:
    /// The working list: the table's rows themselves, in file order, after `ResetAIConfig`.
    std::vector<AIConfigData*> AIList;

    std::string_view AssetPath() const override { return "AIConfig"; }

    const AIConfigData* Get(int ID) const;
    /// Empties `AIList` and refills it with every row in file order.
    void ResetAIConfig();

    void CheckRows(TableCheck& check) override;
};

}  // namespace game
