#pragma once
/// The properties a relic can carry: display format, number type, value ranges by relic
/// quality and the main-property values.
#include <string>
#include <string_view>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

struct RelicRandomPropertyData {
    /// The property id; an owned relic names its main property by it.
    int Id = 0;
    /// Chinese display format, {0} the value.
    std::string Name;
    std::string Name_enUS;
    /// "int" or "float".
    std::string RandomType;
    /// "min|max" of a rolled sub-property for a relic of that quality.
    std::string Quality_0;
    std::string Quality_1;
    std::string Quality_2;
    std::string Quality_3;
    std::string Quality_4;
    /// The main-property value at level 1, one per relic quality 0 to 4, joined by '|'.
    std::string Quality_Main;
    /// The main-property value added per level, one per relic quality.
    std::string Quality_Main_Add;

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("Name", Name)("Name_enUS", Name_enUS)("RandomType", RandomType)("Quality_0", Quality_0);
        v("Quality_1", Quality_1)("Quality_2", Quality_2)("Quality_3", Quality_3)("Quality_4", Quality_4);
        v("Quality_Main", Quality_Main)("Quality_Main_Add", Quality_Main_Add);
    }

    /// `Name` for "Chinese" and "Chinese2", else `Name_enUS`.
    const std::string& Name_Local() const;
    /// The range of that quality; `Quality_1` also for any quality outside 0-4.
    const std::string& GetQualityRange(int quality) const;
};

class RefRelicRandomPropertyList
    : public BaseRefDataSingleton<RefRelicRandomPropertyList, RelicRandomPropertyData> {
public:
    std::string_view AssetPath() const override { return "RelicRandomProperty"; }

    RelicRandomPropertyData* Get(int Id) { return First(&RelicRandomPropertyData::Id, Id); }

    void CheckRows(TableCheck& check) override;
};

}  // namespace game
